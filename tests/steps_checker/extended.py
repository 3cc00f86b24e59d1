# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

"""The 80-bit extended format modelled with Python integers.

Every finite value of the format is a dyadic rational, so a value is held as
an exact Fraction and a flag for the sign of zero; rounding takes the exact
rational result of an operation to the nearest representable value, ties to
even, with the format's subnormals and its overflow.
"""

from fractions import Fraction
from math import isqrt

SIGNIFICAND_BITS = 64
MIN_NORMAL_EXPONENT = -16382          # 2**-16382 is the least normal value
MAX_EXPONENT = 16383                  # values stay below 2**16384
LARGEST = Fraction((1 << 64) - 1) * Fraction(2) ** (MAX_EXPONENT - 63)

OVERFLOW = "Floating point overflow."
ZERO_DIVIDE = "Floating point division by zero."
INVALID = "Invalid floating point operation."


class Format:
    """A binary format: significand bits, least normal and greatest exponent."""

    def __init__(self, bits, min_normal_exponent, max_exponent):
        self.bits = bits
        self.min_normal_exponent = min_normal_exponent
        self.max_exponent = max_exponent
        self.largest = Fraction((1 << bits) - 1) * Fraction(2) ** (max_exponent - bits + 1)


EXTENDED = Format(64, -16382, 16383)
DOUBLE = Format(53, -1022, 1023)
SINGLE = Format(24, -126, 127)


class Fault(Exception):
    """An arithmetic fault the program reports in its error box."""

    def __init__(self, message):
        super().__init__(message)
        self.message = message


class Ext:
    __slots__ = ("value", "negative_zero")

    def __init__(self, value, negative_zero=False):
        self.value = Fraction(value)
        self.negative_zero = bool(negative_zero) and self.value == 0

    def is_zero(self):
        return self.value == 0

    def sign_bit(self):
        return self.value < 0 or self.negative_zero

    def __eq__(self, other):
        return (isinstance(other, Ext) and self.value == other.value
                and self.negative_zero == other.negative_zero)

    def __repr__(self):
        return f"Ext({'-0' if self.negative_zero else self.value})"


def _floor_log2(x):
    """floor(log2(x)) for a positive Fraction."""
    n, d = x.numerator, x.denominator
    e = n.bit_length() - d.bit_length()
    # 2**e <= n/d < 2**(e+1), corrected by one step at most.
    if e >= 0:
        if n < d << e:
            e -= 1
    else:
        if n << -e < d:
            e -= 1
    return e


def _quantum_exponent(magnitude, fmt):
    e = max(_floor_log2(magnitude), fmt.min_normal_exponent)
    return e - (fmt.bits - 1)


def _scale(x, k):
    """x * 2**k exactly."""
    return x * (Fraction(2) ** k)


def round_to_format(exact, sign_if_zero=False, fmt=EXTENDED):
    """The representable value nearest to an exact rational (ties to even).

    Raises Fault(OVERFLOW) when the result is beyond the format."""
    exact = Fraction(exact)
    if exact == 0:
        return Ext(0, sign_if_zero)
    negative = exact < 0
    magnitude = -exact if negative else exact
    q = _quantum_exponent(magnitude, fmt)
    scaled = _scale(magnitude, -q)
    m, remainder = divmod(scaled.numerator, scaled.denominator)
    twice = 2 * remainder
    if twice > scaled.denominator or (twice == scaled.denominator and m & 1):
        m += 1
    result = _scale(Fraction(m), q)
    if result > fmt.largest:
        raise Fault(OVERFLOW)
    return Ext(-result if negative else result, negative)


def representable(x):
    return round_to_format(x).value == Fraction(x)


def mul(x, y, fmt=EXTENDED):
    return round_to_format(x.value * y.value, x.sign_bit() != y.sign_bit(), fmt)


def add(x, y, fmt=EXTENDED):
    exact = x.value + y.value
    if exact == 0:
        # Round to nearest: an exact zero sum is +0 unless both are -0.
        return Ext(0, x.sign_bit() and y.sign_bit() and x.is_zero() and y.is_zero())
    return round_to_format(exact, False, fmt)


def neg(x):
    return Ext(-x.value, not x.sign_bit() if x.is_zero() else False)


def sub(x, y, fmt=EXTENDED):
    return add(x, neg(y), fmt)


def div(x, y, fmt=EXTENDED):
    if y.is_zero():
        raise Fault(INVALID if x.is_zero() else ZERO_DIVIDE)
    return round_to_format(x.value / y.value, x.sign_bit() != y.sign_bit(), fmt)


def sqrt(x, fmt=EXTENDED):
    if x.is_zero():
        return Ext(0, x.negative_zero)
    if x.value < 0:
        raise Fault(INVALID)
    exact_magnitude_exponent = _floor_log2(x.value) // 2
    q = max(exact_magnitude_exponent, fmt.min_normal_exponent) - (fmt.bits - 1)
    scaled = _scale(x.value, -2 * q)          # sqrt(x)/2**q = sqrt(scaled)
    floor_scaled = scaled.numerator // scaled.denominator
    m = isqrt(floor_scaled)                   # floor(sqrt(scaled)), exactly
    # Nearest: compare scaled with (m + 1/2)**2 = m*m + m + 1/4.
    half_square = Fraction(4 * m * m + 4 * m + 1, 4)
    if scaled > half_square or (scaled == half_square and m & 1):
        m += 1
    return round_to_format(_scale(Fraction(m), q), False, fmt)


def op_exact(name, *operands):
    """The exact result of an operation on the stored operands (None for √
    of a non-square)."""
    v = [o.value for o in operands]
    if name == "mul":
        return v[0] * v[1]
    if name == "add":
        return v[0] + v[1]
    if name == "sub":
        return v[0] - v[1]
    if name == "neg":
        return -v[0]
    if name == "div":
        return v[0] / v[1]
    if name == "sqrt":
        n, d = v[0].numerator, v[0].denominator
        rn, rd = isqrt(n), isqrt(d)
        return Fraction(rn, rd) if rn * rn == n and rd * rd == d else None
    raise ValueError(name)
