# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

"""Numbers as text: the coefficient grammar read from its definition, the
main window's four-decimal form, and decimal digits of exact values."""

from fractions import Fraction

import extended

SUPERSCRIPT = str.maketrans("⁰¹²³⁴⁵⁶⁷⁸⁹⁻", "0123456789-")


class Coefficient:
    """A typed coefficient: its exact value and what the lesson needs of it."""

    def __init__(self, text, exact, negative, significant_digits):
        self.text = text
        self.exact = exact
        self.negative = negative
        self.significant_digits = significant_digits


def read_coefficient(text, separator):
    """The typed text's exact value, or None when the grammar rejects it."""
    i, n = 0, len(text)
    while i < n and text[i] == " ":
        i += 1
    negative = False
    if i < n and text[i] in "+-":
        negative = text[i] == "-"
        i += 1
    start = i
    while i < n and text[i].isdigit() and text[i].isascii():
        i += 1
    integer_digits = text[start:i]
    fraction_digits = ""
    took_separator = False
    if i < n and text[i] == separator:
        took_separator = True
        i += 1
        start = i
        while i < n and text[i].isdigit() and text[i].isascii():
            i += 1
        fraction_digits = text[start:i]
    if not integer_digits and not took_separator:
        return None
    exponent = 0
    if i < n and text[i] in "Ee":
        i += 1
        exponent_negative = False
        if i < n and text[i] in "+-":
            exponent_negative = text[i] == "-"
            i += 1
        while i < n and text[i].isdigit() and text[i].isascii() and exponent < 500:
            exponent = exponent * 10 + int(text[i])
            i += 1
        if exponent_negative:
            exponent = -exponent
    while i < n and text[i] == " ":
        i += 1
    if i != n:
        return None
    digits = integer_digits + fraction_digits
    # int() of a digit string is always base ten, leading zeros or not.
    mantissa = int(digits) if digits else 0
    exact = Fraction(mantissa) * Fraction(10) ** (exponent - len(fraction_digits))
    significant = digits.strip("0")
    return Coefficient(text, -exact if negative else exact, negative, len(significant))


def decimal_exponent(x):
    """e with 10**e <= |x| < 10**(e+1), for a nonzero Fraction."""
    x = abs(Fraction(x))
    n, d = x.numerator, x.denominator
    e = int((n.bit_length() - d.bit_length()) * 0.30102999566398120)
    while Fraction(10) ** e > x:
        e -= 1
    while Fraction(10) ** (e + 1) <= x:
        e += 1
    return e


def significant_digits(x, count, mode):
    """(digit string of |x| with `count` digits, exponent of the first
    digit); mode 'nearest' (ties to even), 'half-up' or 'cut'."""
    x = abs(Fraction(x))
    e = decimal_exponent(x)
    scaled = x / Fraction(10) ** (e - count + 1)
    m, r = divmod(scaled.numerator, scaled.denominator)
    if mode in ("nearest", "half-up"):
        tie_up = mode == "half-up" or m & 1
        if 2 * r > scaled.denominator or (2 * r == scaled.denominator and tie_up):
            m += 1
        if m == 10 ** count:
            m //= 10
            e += 1
    return str(m), e


def format_result_number(ext, separator):
    """The main window's text of a value: 18 digits, then four decimals."""
    x = ext.value
    if x == 0:
        return "0" + separator + "0000"
    digits, e1 = significant_digits(x, 18, "nearest")
    e = e1 + 1                       # the value is 0.d1d2... times 10**e
    p = e + 4
    if p < 0:
        return "0" + separator + "0000"
    if p < 18:
        kept = digits[:p]
        if digits[p] >= "5":
            bumped = str(int(kept or "0") + 1)
            if len(bumped) > p:
                kept, e = "1", e + 1     # the carry left the first digit
            else:
                kept = bumped.zfill(p)
        digits = kept
    digits = digits.rstrip("0")
    if not digits:
        return "0" + separator + "0000"
    sign = "-" if x < 0 else ""
    if e > 18:
        rest = digits[1:]
        return (sign + digits[0] + (separator + rest if rest else "") + "E"
                + str(e - 1).zfill(4))
    if e <= 0:
        integer = "0"
        fraction = "0" * min(-e, 4) + digits
    else:
        integer = (digits + "0" * e)[:e]
        fraction = digits[e:]
    return sign + integer + separator + (fraction + "0000")[:4]


def exact_decimal(x):
    """A terminating decimal's digits, or None: (digit string, places)."""
    x = Fraction(x)
    d = x.denominator
    twos = fives = 0
    while d % 2 == 0:
        d //= 2
        twos += 1
    while d % 5 == 0:
        d //= 5
        fives += 1
    if d != 1:
        return None
    places = max(twos, fives)
    return abs(x.numerator) * 10 ** places // x.denominator, places
