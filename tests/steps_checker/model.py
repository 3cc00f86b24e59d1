# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

"""What the steps should say for one equation, worked out apart from the
program: exact values of the typed coefficients and the machine's run of the
compute action, operation by operation, in the emulated 80-bit format."""

from fractions import Fraction
from math import isqrt

import mpmath

import decimal_text
import extended as ext

mpmath.mp.prec = 480
LONG_DIGITS = 40          # the lesson's limit for exact work on typed texts


def to_fraction(x):
    """An mpf (or a Fraction) as an exact Fraction."""
    if isinstance(x, Fraction):
        return x
    x = mpmath.mpf(x)
    if x == 0:
        return Fraction(0)
    man, exp = mpmath.frexp(x)
    man = int(mpmath.ldexp(man, mpmath.mp.prec))
    return Fraction(man) * Fraction(2) ** (int(exp) - mpmath.mp.prec)


def mp(x):
    x = Fraction(x)
    return mpmath.mpf(x.numerator) / x.denominator


def rational_sqrt(x):
    """√x as a Fraction when x is a square of a rational, else None."""
    x = Fraction(x)
    if x < 0:
        return None
    n, d = x.numerator, x.denominator
    rn, rd = isqrt(n), isqrt(d)
    return Fraction(rn, rd) if rn * rn == n and rd * rd == d else None


class Surd:
    """p + q·√r with rationals p, q, r (r ≥ 0): the roots' exact values."""

    def __init__(self, p, q=Fraction(0), r=Fraction(0)):
        root = rational_sqrt(r)
        if root is not None:
            p, q, r = Fraction(p) + Fraction(q) * root, Fraction(0), Fraction(0)
        self.p, self.q, self.r = Fraction(p), Fraction(q), Fraction(r)

    def rational(self):
        return self.p if self.q == 0 else None

    def value(self):
        """Fraction when rational, else a 480-bit approximation as Fraction."""
        if self.q == 0:
            return self.p
        root = mp(self.q) * mpmath.sqrt(mp(self.r))
        if self.p != 0 and (self.p > 0) != (self.q > 0):
            # p and q√r nearly cancel: p + q√r = (p² − q²r)/(p − q√r).
            return to_fraction(mp(self.p * self.p - self.q * self.q * self.r)
                               / (mp(self.p) - root))
        return to_fraction(mp(self.p) + root)

    def sign(self):
        if self.q == 0:
            return (self.p > 0) - (self.p < 0)
        # p + q√r against 0 without approximation.
        qr = self.q * self.q * self.r
        if self.p >= 0 and self.q > 0:
            return 1
        if self.p <= 0 and self.q < 0:
            return -1
        if self.p > 0:          # q < 0
            return 1 if self.p * self.p > qr else -1
        return 1 if qr > self.p * self.p else -1


class Operation:
    def __init__(self, name, result, exact_value, op_exact, fault=None):
        self.name = name              # as the steps name it, e.g. "t₁"
        self.result = result          # Ext, or None when it faulted
        self.exact_value = exact_value  # Surd: the same quantity, exactly
        self.op_exact = op_exact      # exact op on the stored operands
        self.fault = fault


class Equation:
    def __init__(self, texts, separator):
        self.texts = texts
        self.separator = separator
        self.read = [decimal_text.read_coefficient(t, separator) for t in texts]
        # The fields are converted a, b, c in turn; the first that fails
        # ends the computation.
        self.stored = []
        self.failed_index = None
        for index, read in enumerate(self.read):
            try:
                if read is None:
                    raise ext.Fault("invalid")
                self.stored.append(ext.round_to_format(read.exact, read.negative))
            except ext.Fault:
                self.failed_index = index
                break
        self.machine_D = None
        self.machine_fault = None
        self.operations = []
        self.long = any(self._is_long(r) for r in self.read[:len(self.stored)])
        if self.failed_index is not None:
            return
        # A long text is worked on with its stored value, the others exactly.
        values = [s.value if self._is_long(r) else r.exact
                  for s, r in zip(self.stored, self.read)]
        self.a, self.b, self.c = values
        self.D = self.b * self.b - 4 * self.a * self.c
        self._exact_solution()
        self._machine_run()

    @staticmethod
    def _is_long(read):
        if read.significant_digits > LONG_DIGITS:
            return True
        if read.exact == 0:
            return False
        return abs(decimal_text.decimal_exponent(read.exact)) > LONG_DIGITS

    def _exact_solution(self):
        a, b, c, D = self.a, self.b, self.c, self.D
        self.x1 = self.x2 = self.x = None
        if a == 0:
            self.linear_root = -c / b if b != 0 else None
            return
        if D > 0:
            self.x1 = Surd(-b / (2 * a), -1 / (2 * a), D)
            self.x2 = Surd(-b / (2 * a), 1 / (2 * a), D)
        elif D == 0:
            self.x = Surd(-b / (2 * a))
        self.x0 = -b / (2 * a)
        self.y0 = -D / (4 * a)

    def exact_named(self):
        """Values of the names the formulas use, for substitution."""
        named = {"a": self.a, "b": self.b, "c": self.c, "D": self.D}
        if self.b.denominator == 1 and self.b.numerator % 2 == 0:
            k = self.b / 2
            named["k"] = k
            named["D1"] = k * k - self.a * self.c
        return named

    def _machine_run(self):
        A, B, C = self.stored
        a, b, c, D = self.a, self.b, self.c, self.D
        ops = self.operations = []
        self.machine_fault = None

        def run(name, fn, operands, opname, exact_value):
            try:
                result = fn(*operands)
            except ext.Fault as fault:
                ops.append(Operation(name, None, exact_value, None, fault.message))
                self.machine_fault = fault.message
                raise
            exact = ext.op_exact(opname, *operands) if opname else None
            ops.append(Operation(name, result, exact_value, exact))
            return result

        four = ext.Ext(4)
        two = ext.Ext(2)
        self.X1 = self.X2 = None
        self.machine_D = None
        try:
            t1 = run("t₁", ext.mul, (B, B), "mul", Surd(b * b))
            t2 = run("t₂", ext.mul, (A, four), "mul", Surd(4 * a))
            t3 = run("t₃", ext.mul, (t2, C), "mul", Surd(4 * a * c))
            Dm = run("D", ext.sub, (t1, t3), "sub", Surd(D))
            self.machine_D = Dm
            if Dm.value > 0:
                sqrt_exact = Surd(0, 1, D) if D >= 0 else None
                for which in (1, 2):
                    s = run("s", ext.sqrt, (Dm,), "sqrt", sqrt_exact)
                    minus_b = run("−B", ext.neg, (B,), "neg", Surd(-b))
                    if which == 1:
                        n = run("n", ext.sub, (minus_b, s), "sub",
                                Surd(-b, -1, D) if D >= 0 else None)
                    else:
                        n = run("n", ext.add, (s, minus_b), "add",
                                Surd(-b, 1, D) if D >= 0 else None)
                    half = run("n/2", ext.div, (n, two), "div",
                               Surd(-b / 2, (-1 if which == 1 else 1) * Fraction(1, 2), D)
                               if D >= 0 else None)
                    root = (None if a == 0 or D < 0 else
                            Surd(-b / (2 * a), (-1 if which == 1 else 1) / (2 * a), D))
                    X = run("X%d" % which, ext.div, (half, A), "div", root)
                    if which == 1:
                        self.X1 = X
                    else:
                        self.X2 = X
            elif Dm.value == 0:
                minus_b = run("−B", ext.neg, (B,), "neg", Surd(-b))
                half = run("(−B)/2", ext.div, (minus_b, two), "div", Surd(-b / 2))
                self.X1 = run("X", ext.div, (half, A), "div",
                              Surd(-b / (2 * a)) if a != 0 else None)
        except ext.Fault:
            pass

    def in_format(self, fmt):
        """The compute action once more in another binary format: (D,
        verdict, roots) or the fault's message."""
        try:
            A, B, C = (ext.round_to_format(r.exact, r.negative, fmt) for r in self.read)
            D = ext.sub(ext.mul(B, B, fmt), ext.mul(ext.mul(A, ext.Ext(4), fmt), C, fmt), fmt)
            two = ext.Ext(2)
            if D.value > 0:
                roots = []
                for which in (1, 2):
                    s = ext.sqrt(D, fmt)
                    n = (ext.sub(ext.neg(B), s, fmt) if which == 1
                         else ext.add(s, ext.neg(B), fmt))
                    roots.append(ext.div(ext.div(n, two, fmt), A, fmt))
                return D, "two", roots
            if D.value == 0:
                return D, "one", [ext.div(ext.div(ext.neg(B), two, fmt), A, fmt)]
            return D, "none", []
        except ext.Fault as fault:
            return fault.message

    def verdict(self):
        """The main window's verdict from the machine's D."""
        if self.machine_D.value > 0:
            return "two"
        if self.machine_D.value == 0:
            return "one"
        return "none"
