#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

"""Checks every line of `quadratic --solve A B C --steps` against a model
of its own: exact arithmetic on the typed coefficients (fractions, sympy for
the surds) and an emulation of the 80-bit format.

    check_steps.py PROGRAM A B C [--locale LANG]

Prints one line per fault, «kind: line: what is wrong»; status 1 when there
is one. A line it does not recognise is a fault too, so that a new line is
checked rather than passed over; purely verbal lines are listed in
VERBAL_LINES."""

import os
import re
import subprocess
import sys
from fractions import Fraction
from math import gcd

import sympy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import decimal_text  # noqa: E402
import extended as ext  # noqa: E402
import model  # noqa: E402
import notation  # noqa: E402
from notation import NotationError  # noqa: E402

sys.set_int_max_str_digits(0)

VERBAL_LINES = {
    "",
    "Решение",
    "Как считает программа",
    "Числа хранятся в 80-битном двоичном формате: 64 двоичных знака.",
    "Те же действия в других форматах:",
}
VERDICTS = {
    "two": "Существует 2 корня уравнения!",
    "one": "Уравнение имеет 1 кратный корень!",
    "none": "Уравнение не имеет корней!",
}
ROUNDED_FLAG = "результат округлён до 64 двоичных знаков"
UNDERFLOW_FLAG = "результат меньше наименьшего числа формата и стал нулём"
LONG_REASONS = (
    "текст длиннее 40 значащих цифр или с порядком больше 40, "
    "точная сторона считает с этим значением",
    "текст длиннее 40 значащих цифр или с порядком больше 40 по модулю, "
    "точная сторона считает с этим значением")
GLOSS = r"(?: — [^«»]+?)?"      # the Russian gloss after a library's message
STORED_REASONS = (
    "в двоичной записи это число бесконечно, хранится ближайшее",
    "его двоичная запись бесконечна, хранится ближайшее",
)
LONG_HEADERS = (
    "Коэффициенты длиннее 40 значащих цифр или с порядком больше 40: "
    "ниже точные действия над значениями, которые хранит программа.",
    "Коэффициенты длиннее 40 значащих цифр или с порядком больше 40 по модулю: "
    "ниже точные действия над значениями, которые хранит программа.")
POINTERS = {
    "verdict": "Внимание: из-за округления программа нашла другое число корней, чем точное "
               "решение ниже; почему — в разделе «Как считает программа».",
    "digits": "Внимание: один из корней в главном окне потерял значащие цифры при округлении; "
              "почему и как этого избежать — в разделе «Как считает программа».",
}
FORMATS = {"80 бит (как в программе)": ext.EXTENDED, "double (64 бита)": ext.DOUBLE,
           "float (32 бита)": ext.SINGLE}
MINUS = "−"
# A number as the steps write it, with its sign: for the Surd checks.
SQUARE_FACTOR_LIMIT = 10 ** 5


class Faults:
    def __init__(self):
        self.items = []

    def add(self, kind, line, message):
        self.items.append((kind, line, message))


def fraction_of(value):
    """A sympy number as a Fraction: exact for rationals, else 400 bits."""
    value = sympy.nsimplify(value) if isinstance(value, float) else value
    if value.is_Rational:
        return Fraction(int(value.p), int(value.q))
    f = sympy.Float(value.evalf(140), 140)
    sign, man, exponent, _ = f._mpf_
    result = Fraction(int(man)) * Fraction(2) ** int(exponent)
    return -result if sign else result


def close(a, b):
    """Equal up to the numeric evaluation of surds (140 digits)."""
    if a == b:
        return True
    scale = max(abs(a), abs(b))
    return abs(a - b) <= scale * Fraction(1, 10 ** 120)


def rounded_matches(true, number):
    """Whether a rounded number's digits are the true value's, to as many
    digits as it shows (trailing zeros of a fraction may have been dropped;
    the zeros of a whole number count as digits)."""
    true = Fraction(true)
    shown = number.value
    if true == 0:
        return shown == 0
    if shown == 0 or (true < 0) != (shown < 0):
        return False
    low = number.digits
    high = number.digits if number.integer_form else max(number.digits, 40)
    for count in range(low, high + 1):
        # A tie may go either way: the school rounds a 5 up.
        for mode in ("nearest", "half-up"):
            digits, e = decimal_text.significant_digits(true, count, mode)
            candidate = Fraction(int(digits)) * Fraction(10) ** (e - count + 1)
            if candidate == abs(shown):
                return True
    return False


def cut_matches(true, number):
    """Whether a number ending in «…» is the true value cut after its digits
    (and the true value does go on)."""
    true = Fraction(true)
    shown = number.value
    if true == 0 or (true < 0) != (shown < 0):
        return False
    digits, e = decimal_text.significant_digits(true, number.digits, "cut")
    candidate = Fraction(int(digits)) * Fraction(10) ** (e - number.digits + 1)
    return candidate == abs(shown) and candidate != abs(true)


def squared_factor(n):
    p = 2
    while p * p <= n and p <= SQUARE_FACTOR_LIMIT:
        if n % (p * p) == 0:
            return p
        p += 1
    return None


class Checker:
    def __init__(self, equation, separator, faults):
        self.eq = equation
        self.sep = separator
        self.faults = faults
        self.line = ""
        self.numbers = notation.number_pattern(separator)

    # --- claims -----------------------------------------------------------

    def fault(self, kind, message):
        # With a long text the lesson's own arithmetic is at stake: its
        # faults are kept apart from those of exact work.
        if self.eq.long and kind in ("value", "simplest", "rounding"):
            kind = "long." + kind
        self.faults.add(kind, self.line, message)

    def segment(self, text, approximate=False):
        try:
            return notation.parse_segment(text, self.sep, approximate)
        except NotationError as error:
            self.fault("unreadable", "«%s»: %s" % (text, error))
            return None

    def substitute(self, expression, roots=None):
        named = self.eq.exact_named()
        values = {}
        for name, value in named.items():
            values[notation.SYMBOLS[name]] = sympy.Rational(value.numerator, value.denominator)
        if roots:
            for name, value in roots.items():
                values[notation.SYMBOLS[name]] = value
        return expression.subs(values)

    def root_values(self):
        eq = self.eq
        out = {}
        for name, surd in (("x1", eq.x1), ("x2", eq.x2)):
            if surd is not None:
                out[name] = self.sympy_of(surd)
        return out

    @staticmethod
    def sympy_of(surd):
        # Irrational roots stand as 480-bit rationals: sums and products of
        # them are then compared to 120 digits.
        v = surd.value()
        return sympy.Rational(v.numerator, v.denominator)

    def check_signs(self, body):
        """«y > 0 при x < 1 и при x > 2; y < 0 при 1 < x < 2», read against
        a's sign and the roots in order (a root named x₁ or x₂ stands for
        the steps' own)."""
        eq = self.eq
        outside, inside = (">", "<") if eq.a > 0 else ("<", ">")
        if eq.D < 0:
            if body != "y %s 0 при всех x" % outside:
                self.fault("value", "the sign where there are no roots")
            return
        if eq.D == 0:
            m = re.fullmatch(r"y ([<>]) 0 при x ≠ (.+); y = 0 при x = (.+)", body)
            if not m:
                self.fault("unrecognised", "the signs for a double root")
                return
            if m.group(1) != outside:
                self.fault("value", "the sign beside the double root")
            for k in (2, 3):
                if m.group(k) != "x₀":
                    self.check_value(self.segment(m.group(k)), eq.x0, "=", "the double root")
            return
        m = re.fullmatch(r"y ([<>]) 0 при x < (.+) и при x > (.+); y ([<>]) 0 при (.+) < x < (.+)", body)
        if not m:
            self.fault("unrecognised", "the signs for two roots")
            return
        if m.group(1) != outside or m.group(4) != inside:
            self.fault("value", "the signs outside and between the roots")
        roots = sorted((self.sympy_of(eq.x1), self.sympy_of(eq.x2)))
        for k, root in ((2, roots[0]), (3, roots[1]), (5, roots[0]), (6, roots[1])):
            self.check_value(self.segment(m.group(k)), Fraction(int(root.p), int(root.q)), "=", "a root")

    def check_value(self, segment, true, relation, what):
        """A segment's claim against the true value (Fraction)."""
        if segment is None:
            return
        expression = self.substitute(segment.expression, self.root_values())
        if expression.free_symbols - set(segment.approximations):
            self.fault("unreadable", "«%s» for %s has names left over" % (segment.text, what))
            return
        if segment.approximations or relation == "≈":
            self.check_approximate(segment, expression, true, relation, what)
            return
        shown = fraction_of(expression)
        if not close(shown, Fraction(true)):
            self.fault("value", "«%s» for %s: is %s, should be %s"
                       % (segment.text, what, _show(shown), _show(true)))
        if not getattr(self, "simplest_checked", False):
            self.check_simplest(segment.text)

    def check_approximate(self, segment, expression, true, relation, what):
        single = self.single_number(segment.text)
        if single is not None:
            if single.cut:
                ok = cut_matches(true, single)
            else:
                ok = rounded_matches(true, single)
            if not ok:
                self.fault("rounding", "«%s» for %s: the true value is %s"
                           % (segment.text, what, _digits(true)))
            return
        # An expression of rounded numbers: the true value must lie in the
        # range its numbers allow.
        symbols = list(segment.approximations)[:4]
        low = high = None
        for corner in range(1 << len(symbols)):
            values = {}
            for k, symbol in enumerate(symbols):
                number = segment.approximations[symbol]
                h = number.half_width() * (1 if corner >> k & 1 else -1)
                v = number.value + h
                values[symbol] = sympy.Rational(v.numerator, v.denominator)
            try:
                v = fraction_of(expression.subs(values))
            except (TypeError, ValueError):
                self.fault("value", "«%s» for %s is not a real number" % (segment.text, what))
                return
            low = v if low is None else min(low, v)
            high = v if high is None else max(high, v)
        true = Fraction(true)
        slack = abs(true) * Fraction(1, 10 ** 30)
        if not (low - slack <= true <= high + slack):
            self.fault("value", "«%s» for %s: its rounded numbers allow %s … %s, the true value is %s"
                       % (segment.text, what, _digits(low), _digits(high), _digits(true)))

    def single_number(self, text, approximate=True):
        t = text.strip()
        if t.startswith("≈"):
            t = t[1:].strip()
        if t.startswith("(≈") and t.endswith(")"):
            t = t[2:-1].strip()
        sign = 1
        if t[:1] in (MINUS, "-"):
            sign, t = -1, t[1:]
        m = self.numbers.fullmatch(t)
        if not m:
            if t.startswith("10") and all(ch in notation.SUPERSCRIPT_DIGITS + "⁻" for ch in t[2:]) and len(t) > 2:
                value = Fraction(10) ** int(t[2:].translate(notation.SUPERSCRIPT))
                return notation.Number(sign * value, 1, False, approximate, False)
            return None
        number = notation.read_number(m, self.sep, approximate)
        number.value *= sign
        return number

    def check_simplest(self, text):
        for m in re.finditer(r"√(\d+)", text):
            n = int(m.group(1))
            p = squared_factor(n)
            if p is not None:
                self.fault("simplest", "√%d holds the square %d²" % (n, p))
        for m in re.finditer(r"(?<![\d,.·√])(\d+)/(\d+)(?![\d,.])", text):
            p, q = int(m.group(1)), int(m.group(2))
            if gcd(p, q) != 1:
                self.fault("simplest", "%d/%d is not in lowest terms" % (p, q))
        for m in re.finditer(r"(?<![\d,.(])(\d*)√(\d+)/(\d+)(?![\d,.])", text):
            k, q = int(m.group(1) or "1"), int(m.group(3))
            if gcd(k, q) != 1:
                self.fault("simplest", "%s is not in lowest terms" % m.group(0))
        for m in re.finditer(r"\((−?\d*)\s*[±+−]\s*(\d*)i?√(\d+)\)/(\d+)", text):
            p = int(m.group(1).replace(MINUS, "-") or "1") if m.group(1) not in ("", MINUS) else 1
            q = int(m.group(2) or "1")
            d = int(m.group(4))
            if gcd(gcd(abs(p), q), d) != 1:
                self.fault("simplest", "«%s» has a common factor" % m.group(0))

    def check_polynomial(self, segment, what, coefficients=None):
        if segment is None:
            return
        x = notation.SYMBOLS["x"]
        expression = self.substitute(segment.expression)
        roots = {notation.SYMBOLS["x1"], notation.SYMBOLS["x2"]}
        if expression.free_symbols & roots:
            expression = self.by_vieta(expression)
            if expression is None:
                return
        if coefficients is None:
            coefficients = (self.eq.a, self.eq.b, self.eq.c)
        try:
            poly = sympy.Poly(sympy.expand(expression), x)
        except sympy.PolynomialError:
            self.fault("unreadable", "«%s» is not a polynomial in x" % segment.text)
            return
        shown = poly.all_coeffs()
        shown = [0] * (3 - len(shown)) + list(shown)
        if len(shown) != 3:
            self.fault("value", "«%s» for %s is not of degree 2" % (segment.text, what))
            return
        for power, (s, true) in zip((2, 1, 0), zip(shown, coefficients)):
            s = sympy.sympify(s)
            if s.free_symbols:
                if s.free_symbols - set(segment.approximations):
                    self.fault("unreadable", "«%s» has names left over" % segment.text)
                    continue
                sub = notation.Segment(str(s), s, {}, segment.approximations)
                lone = list(s.free_symbols)
                if len(lone) == 1 and (s == lone[0] or s == -lone[0]):
                    number = segment.approximations[lone[0]]
                    number = notation.Number(number.value * (1 if s == lone[0] else -1),
                                             number.digits, False, True, number.integer_form)
                    if not rounded_matches(true, number):
                        self.fault("rounding", "«%s»: the x^%d coefficient is %s"
                                   % (segment.text, power, _digits(true)))
                else:
                    self.check_approximate(sub, s, true, "≈", "x^%d in %s" % (power, what))
                continue
            alternatives = [Fraction(true)]
            if self.eq.long:
                k = 2 - power
                alternatives += [self.eq.read[k].exact, self.eq.stored[k].value,
                                 -self.eq.read[k].exact, -self.eq.stored[k].value]
            shown_value = fraction_of(s)
            # With long texts a coefficient may be written as typed or as
            # stored, and the factors' product is then the stored one to the
            # format's precision.
            near = [t for t in alternatives[1:]
                    if abs(shown_value - t) <= abs(t) * Fraction(1, 10 ** 15)]
            if not close(shown_value, alternatives[0]) and not near:
                self.fault("value", "«%s» for %s: the x^%d coefficient is %s, should be %s"
                           % (segment.text, what, power, _show(fraction_of(s)), _show(true)))
        self.check_simplest(segment.text)

    # --- chains -------------------------------------------------------------

    def by_vieta(self, expression):
        """x₁ and x₂ left as names, replaced through their sum and product
        (exactly, however near the roots are to cancelling)."""
        x = notation.SYMBOLS["x"]
        x1, x2 = notation.SYMBOLS["x1"], notation.SYMBOLS["x2"]
        eq = self.eq
        total = sympy.Rational(*_pair(-eq.b / eq.a))
        product = sympy.Rational(*_pair(eq.c / eq.a))
        poly = sympy.Poly(sympy.expand(expression), x)
        result = 0
        for (power,), coefficient in poly.terms():
            symmetric, remainder, definitions = sympy.polys.polyfuncs.symmetrize(
                coefficient, [x1, x2], formal=True)
            if remainder != 0:
                self.fault("value", "«%s» does not hold x₁ and x₂ alike" % self.line)
                return None
            values = {}
            for name, definition in definitions:
                values[name] = total if definition == x1 + x2 else product
            result += symmetric.subs(values) * x ** power
        return result

    def check_chain(self, text, targets):
        """«NAME = seg = seg ≈ seg»: every segment after the name is the
        target's value. targets maps a name to a Fraction/Surd, or to a
        pair (minus, plus) for «±»."""
        parts = notation.split_chain(text)
        name = parts[0][1].strip()
        if name not in targets:
            self.fault("unrecognised", "no value known for «%s»" % name)
            return
        target = targets[name]
        if target is None:
            self.fault("value", "«%s» should not be there" % name)
            return
        self.check_segments(parts[1:], target, name)

    def check_segments(self, parts, target, name):
        exact = [text for relation, text in parts
                 if relation != "≈" and "≈" not in text]
        if exact:
            self.check_simplest(exact[-1])
        self.simplest_checked = True
        try:
            self._check_segments(parts, target, name)
        finally:
            self.simplest_checked = False

    def _check_segments(self, parts, target, name):
        formula_names = ("b² − 4ac", "−b/(2a)", "−D/(4a)", "−b/a", "c/a", "−c/b",
                         "(−b ± √D)/(2a)", "(−k ± √D₁)/a", "k² − ac", "b/2", "−k/a")
        rounded = False
        for relation, text in parts:
            text = text.strip()
            # «≈» said once: what follows it is rounded, to the line's end.
            rounded = rounded or relation == "≈"
            relation = "≈" if rounded else relation
            if text in formula_names:
                continue      # the formula itself, as the textbook writes it
            if isinstance(target, tuple):
                if "±" not in text:
                    self.fault("value", "«%s»: one value for «±»" % text)
                    continue
                readings = notation.expand_plus_minus(text)
                # x₁,₂ = ±… names the pair: either order is the pair.
                mark = len(self.faults.items)
                for reading, value, label in zip(readings, target, ("−", "+")):
                    self.check_value(self.segment(reading, rounded), _true(value), relation,
                                     "%s with %s" % (name, label))
                if len(self.faults.items) > mark:
                    swapped = list(self.faults.items[mark:])
                    del self.faults.items[mark:]
                    for reading, value, label in zip(readings, reversed(target), ("−", "+")):
                        self.check_value(self.segment(reading, rounded), _true(value), relation,
                                         "%s with %s" % (name, label))
                    if len(self.faults.items) > mark:
                        del self.faults.items[mark:]
                        self.faults.items.extend(swapped)
                continue
            if text in formula_names:
                continue      # the formula itself, as the textbook writes it
            self.check_value(self.segment(text, rounded), _true(target), relation, name)

    # --- the lines ---------------------------------------------------------

    def check(self, lines):
        eq = self.eq
        self.pointers = set()
        self.loss_shown = False
        self.changed_verdict_shown = False
        section = "window"
        machine_lines = []
        for raw in lines:
            self.line = raw
            if raw == "Решение":
                section = "solution"
                continue
            if raw == "Как считает программа":
                section = "machine"
                continue
            if section == "machine":
                machine_lines.append(raw)
                continue
            if raw in VERBAL_LINES:
                continue
            if section == "window":
                self.check_window_line(raw)
            else:
                self.check_solution_line(raw)
        self.check_machine(machine_lines)
        self.line = "(the pointers at the top)"
        if eq.machine_D is not None and not eq.machine_fault and eq.a != 0:
            exact_sign = (eq.D > 0) - (eq.D < 0)
            machine_sign = (eq.machine_D.value > 0) - (eq.machine_D.value < 0)
            if ("verdict" in self.pointers) != (exact_sign != machine_sign):
                self.fault("value", "the pointer to a changed verdict is %s"
                           % ("wrong" if "verdict" in self.pointers else "missing"))
            if self.changed_verdict_shown != (exact_sign != machine_sign):
                self.fault("value", "the line «Округление изменило ответ» is %s"
                           % ("wrong" if self.changed_verdict_shown else "missing"))
        if ("digits" in self.pointers) != self.loss_shown:
            self.fault("value", "the pointer to lost digits and the loss line disagree")

    def check_unread(self, lines, message):
        """The steps when a coefficient's text is no number."""
        eq = self.eq
        letter = "abc"[eq.failed_index]
        section = "window"
        stored = 0
        for raw in lines:
            self.line = raw
            if raw in VERBAL_LINES:
                section = {"Решение": "solution", "Как считает программа": "machine"}.get(raw, section)
                continue
            if section == "solution" and re.fullmatch(
                    re.escape("Коэффициент %s не прочитан: «%s.»" % (letter, message)) + GLOSS + r"\.?", raw):
                continue
            if section == "machine":
                if re.fullmatch(re.escape("Текст коэффициента %s не прочитан как число: "
                                          "сообщение об ошибке «%s.»" % (letter.upper(), message))
                                + GLOSS + r"\.?", raw):
                    if stored != eq.failed_index:
                        self.fault("machine", "the coefficients before it are not all shown")
                    continue
                m = re.fullmatch(r"([ABC])( [=≈] (.+?):? | )хранится (точно|как (.+?): (.+))",
                                 raw[:-1] if raw.endswith(".") else raw)
                if m and "ABC".index(m.group(1)) == stored and stored < eq.failed_index:
                    self.check_stored(m, stored)
                    stored += 1
                    continue
            self.fault("unrecognised", "a line for a text that is no number")

    def check_window_line(self, line):
        eq = self.eq
        m = re.fullmatch(r"(D|x1|x2|x ) = (\S+)", line)
        if m:
            name, shown = m.group(1), m.group(2)
            value = {"D": eq.machine_D, "x1": eq.X1, "x2": eq.X2, "x ": eq.X1}[name]
            if name == "x " and eq.verdict() != "one" or name in ("x1", "x2") and eq.verdict() != "two":
                self.fault("window", "«%s» shown for the verdict %s" % (line, eq.verdict()))
                return
            if value is None:
                self.fault("window", "«%s» shown, yet the machine has no value" % line)
                return
            right = decimal_text.format_result_number(value, self.sep)
            if shown != right:
                self.fault("window", "shows %s, should be %s" % (shown, right))
            return
        for verdict, text in VERDICTS.items():
            if line == text:
                if eq.machine_fault:
                    self.fault("window", "a verdict after the fault «%s»" % eq.machine_fault)
                elif eq.verdict() != verdict:
                    self.fault("window", "verdict «%s», the machine's D gives %s" % (line, eq.verdict()))
                return
        self.fault("unrecognised", "a line of the main window")

    def check_solution_line(self, raw):
        eq = self.eq
        line = raw[:-1] if raw.endswith(".") else raw
        if raw in LONG_HEADERS:
            if not eq.long:
                self.fault("value", "the long-text header for texts within the limit")
            return
        if re.search(MINUS + r" " + MINUS + r"|\+ " + MINUS + r"\d|" + MINUS + " " + MINUS, line):
            self.fault("notation.double-sign", "two signs in a row")
        if re.search(r"\(" + MINUS + r"[\d,.]+\)\(", line):
            self.fault("notation.bracketed-leading", "a leading coefficient in brackets")
        if "= ≈" in line or "± ≈" in line or "(x − ≈" in line or "(x + ≈" in line:
            self.fault("notation.approx-twice", "«≈» inside an equality")
        m = re.fullmatch(r"([^=]+) = 0", line)
        # A coefficient beyond the exact forms is written «(≈ 1·10⁻¹⁰⁰)x²»:
        # checked as a rounding of what was typed.
        if (m and "x" in m.group(1) and ":" not in line and "⇒" not in line
                and not re.search("x[₀₁₂]", m.group(1))):
            typed = tuple(r.exact for r in eq.read)
            self.check_polynomial(self.segment(m.group(1)), "the equation", typed)
            self.check_typed(m.group(1))
            return
        if line.startswith("D = b² − 4ac = ") or line.startswith("D = b² − 4ac ≈ "):
            self.check_discriminant(line)
            return
        m = re.fullmatch(r"D ([><=]) 0, (.+)", line)
        if m:
            sign = {">": 1, "=": 0, "<": -1}[m.group(1)]
            true_sign = (eq.D > 0) - (eq.D < 0)
            words = {1: "уравнение имеет два корня", 0: "уравнение имеет один корень (два равных)",
                     -1: "действительных корней нет"}
            if sign != true_sign:
                self.fault("value", "D's sign is %d" % true_sign)
            if m.group(2) != words[sign]:
                self.fault("unrecognised", "verdict words «%s»" % m.group(2))
            return
        if eq.a == 0:
            if self.check_linear_line(line):
                return
        m = re.fullmatch(r"(x₁,₂ = .+?): (x₁ [=≈] .+)", line)
        if m:
            self.check_chain(m.group(1), {"x₁,₂": (eq.x1, eq.x2)})
            for part in re.split(r", |; ", m.group(2)):
                self.check_chain(part, {"x₁": eq.x1, "x₂": eq.x2})
            return
        if line.startswith("x₁,₂ = "):
            self.check_chain(line, {"x₁,₂": (eq.x1, eq.x2)})
            return
        m = re.fullmatch(r"(x₁|x₂|x)( = | ≈ )(.+)", line)
        if m and eq.a != 0:
            self.check_chain(line, {"x₁": eq.x1, "x₂": eq.x2, "x": eq.x})
            return
        if line.startswith("Проверка по теореме Виета: "):
            body = line[len("Проверка по теореме Виета: "):]
            body = re.sub(r" — верно$", "", body)
            for part in re.split(r", |; ", body):
                self.check_chain(part, {"x₁ + x₂": -eq.b / eq.a, "x₁·x₂": eq.c / eq.a})
            return
        if line.startswith("Разложение на множители: "):
            body = line[len("Разложение на множители: "):]
            sides = notation.split_chain(body)
            if len(sides) == 2 and sides[0][1].strip() == sides[1][1].strip():
                self.fault("notation.useless-factoring", "the factored form is the equation itself")
            if re.search(r"\)x(?:$|\))", body):
                self.fault("notation.trailing-x", "«(…)x» where «x(…)» is written")
            if re.search(r"\(x [−+] \(−[^()]+\)\)", body):
                self.fault("notation.double-sign", "«(x − (−r))» where «(x + r)» is written")
            for k, (relation, part) in enumerate(notation.split_chain(body)):
                self.check_polynomial(self.segment(part), "the factored form")
            return
        if line.startswith("Вершина параболы: "):
            body = line[len("Вершина параболы: "):]
            for part in re.split(r", |; ", body):
                part = part.replace("ось симметрии x", "x₀")
                self.check_chain(part, {"x₀": eq.x0, "y₀": eq.y0})
            return
        m = re.fullmatch(r"a < 0: уравнение можно сначала умножить на −1: ([^=]+) = 0\. Ниже оно решено как есть", line)
        if m:
            if eq.a >= 0:
                self.fault("value", "a is not negative")
            typed = tuple(-r.exact for r in eq.read)
            self.check_polynomial(self.segment(m.group(1)), "the equation times −1", typed)
            return
        m = re.fullmatch(r"a ([><]) 0: ветви параболы направлены (вверх|вниз)", line)
        if m:
            if (m.group(1) == ">") != (eq.a > 0) or (m.group(2) == "вверх") != (eq.a > 0):
                self.fault("value", "a's sign or the branches' direction")
            return
        m = re.fullmatch(r"Парабола пересекает ось y в точке \(0; (.+)\)", line)
        if m:
            self.check_value(self.segment(m.group(1)), eq.c, "=", "c")
            return
        m = re.fullmatch(r"Функция (убывает|возрастает) при x < (.+), (убывает|возрастает) при x > (.+); "
                         r"(наименьшее|наибольшее) значение y = (.+) при x = (.+)", line)
        if m:
            up = eq.a > 0
            if (m.group(1) == "убывает") != up or (m.group(3) == "возрастает") != up \
                    or (m.group(5) == "наименьшее") != up:
                self.fault("value", "where the function falls and rises, or its least or greatest value")
            # The vertex by its name where the steps give it approximately.
            for k in (2, 4, 7):
                if m.group(k) != "x₀":
                    self.check_value(self.segment(m.group(k)), eq.x0, "=", "the vertex's x")
            if m.group(6) != "y₀":
                self.check_value(self.segment(m.group(6)), eq.y0, "=", "the vertex's y")
            return
        if line.startswith("Знаки функции: "):
            self.check_signs(line[len("Знаки функции: "):])
            return
        m = re.fullmatch(r"b чётное: (.+)", line)
        if m:
            named = eq.exact_named()
            if "k" not in named:
                self.fault("value", "b is not an even whole number")
                return
            for part in re.split(r", |; ", m.group(1)):
                self.check_chain(part, {"k": named["k"], "D₁": named["D1"]})
            return
        if line.startswith("x₁,₂ = (−k ± √D₁)/a"):
            self.check_chain(line, {"x₁,₂": (eq.x1, eq.x2)})
            return
        m = re.fullmatch(r"За пределами школьного курса — комплексные корни: x = (.+)", line)
        if m:
            self.check_complex(m.group(1))
            return
        if re.fullmatch(r"a [=≈] .+, b [=≈] .+, c [=≈] .+", line):
            for part in line.split(", "):
                self.check_chain(part, {"a": eq.a, "b": eq.b, "c": eq.c})
            return
        m = re.fullmatch(r"Неполное уравнение \((b [=≈] 0|c [=≈] 0|b [=≈] 0, c [=≈] 0)\): (.+)", line)
        if m:
            self.check_incomplete(m.group(1).replace("≈", "="), m.group(2))
            return
        for kind, text in POINTERS.items():
            if raw == text:
                self.pointers.add(kind)
                return
        m = re.fullmatch(r"Ответ: (.+)", line)
        if m:
            self.check_answer(m.group(1))
            return
        self.fault("unrecognised", "a line of the solution")

    def check_incomplete(self, condition, text):
        eq = self.eq
        zero = {"b = 0": eq.b == 0 and eq.c != 0, "c = 0": eq.c == 0 and eq.b != 0,
                "b = 0, c = 0": eq.b == 0 and eq.c == 0}[condition]
        if not zero:
            self.fault("value", "the equation is not «%s»" % condition)
        x = notation.SYMBOLS["x"]
        true = sympy.Rational(*_pair(eq.a)) * x ** 2 + sympy.Rational(*_pair(eq.b)) * x \
            + sympy.Rational(*_pair(eq.c))
        for step in text.split(" ⇒ "):
            no_roots = step.endswith(": корней нет, квадрат не бывает отрицательным")
            if no_roots:
                step = step[:step.index(":")]
                if eq.D >= 0:
                    self.fault("value", "it has real roots")
            if " или " in step:
                shown = set()
                roots = [_true(r) for r in (eq.x1, eq.x2)]
                for part in step.split(" или "):
                    m = re.fullmatch(r"x ([=≈]) (.+)", part)
                    if m and m.group(1) == "≈":
                        number = self.single_number(m.group(2))
                        if number is None or not any(rounded_matches(r, number) for r in roots):
                            self.fault("value", "«%s» is not a root" % part)
                        shown.add(None)
                        continue
                    segment = self.segment(m.group(2)) if m else None
                    if segment is None:
                        self.fault("unrecognised", "«%s» among the roots" % part)
                        return
                    self.check_simplest(m.group(2))
                    shown.add(fraction_of(self.substitute(segment.expression)))
                exact = set(shown) - {None}
                if not exact <= set(roots) or len(shown) != 2:
                    self.fault("value", "the roots are %s" % ", ".join(sorted(map(_show, roots))))
                continue
            m = re.fullmatch(r"x² ([=≈]) ([^=≈]+)", step)
            if m and "x" not in m.group(2):
                self.check_value(self.segment(m.group(2), m.group(1) == "≈"), -eq.c / eq.a,
                                 m.group(1), "x²")
                continue
            m = re.fullmatch(r"x = (.*±.*)", step)
            if m:
                self.check_chain(step, {"x": (eq.x1, eq.x2)})
                continue
            m = re.fullmatch(r"x = (.+)", step)
            if m:
                self.check_chain(step, {"x": eq.x})
                continue
            m = re.fullmatch(r"([^=]+) = ([^=]+)", step)
            if not m:
                self.fault("unrecognised", "the step «%s»" % step)
                continue
            left, right = self.segment(m.group(1)), self.segment(m.group(2))
            if left is None or right is None:
                continue
            shown = sympy.expand(left.expression - right.expression)
            # The same equation: its polynomial a multiple of ax² + bx + c.
            try:
                ps, pt = sympy.Poly(shown, x), sympy.Poly(true, x)
            except sympy.PolynomialError:
                self.fault("unreadable", "«%s» is not an equation in x" % step)
                continue
            typed = sum(sympy.Rational(*_pair(r.exact)) * x ** (2 - k) for k, r in enumerate(eq.read))
            candidates = [pt] + ([sympy.Poly(typed, x)] if eq.long else [])
            if all(sympy.expand(ps.as_expr() * c.LC() - c.as_expr() * ps.LC()) != 0
                   for c in candidates):
                self.fault("value", "«%s» is not the equation" % step)

    def check_typed(self, text):
        # The coefficients as typed: each decimal the equation shows is one
        # the student typed (or the exact value of one).
        typed = {r.exact for r in self.eq.read}
        typed |= {-v for v in typed}
        text = re.sub(r"≈ [−-]?" + self.numbers.pattern, "", text)
        for m in self.numbers.finditer(text):
            number = notation.read_number(m, self.sep)
            if number.value not in typed and number.value != 1 and not self.eq.long:
                self.fault("value", "%s was not typed" % m.group(0))

    def check_discriminant(self, line):
        eq = self.eq
        parts = notation.split_chain(line)
        # D = b² − 4ac = B² − 4·A·C = t1 ∓ t3 = D
        texts = [p[1] for p in parts]
        if len(texts) < 4:
            self.fault("unrecognised", "a short chain for D")
            return
        substituted = texts[2]
        rounded_substitution = parts[2][0] == "≈"
        m = re.fullmatch(r"(.+?)² − (.+)", substituted)
        factors = notation.split_top(m.group(2), "·") if m else []
        if len(factors) != 3 or factors[0] != "4":
            self.fault("unrecognised", "D's substitution «%s»" % substituted)
        else:
            for text, value, what in zip((m.group(1), factors[1], factors[2]),
                                         (eq.b, eq.a, eq.c), "bac"):
                self.check_value(self.segment(text, rounded_substitution), value,
                                 "≈" if rounded_substitution else "=", what)
        rounded = any(relation == "≈" for relation, _ in parts[:3])
        for relation, text in parts[3:]:
            rounded = rounded or relation == "≈"
            relation = "≈" if rounded else relation
            segment = self.segment(text, rounded)
            if segment is not None and re.fullmatch(r"(.+) ([−+]) (.+)", text.strip()) and "(" not in text[:1]:
                m2 = re.fullmatch(r"(.+?) ([−+]) (.+)", text.strip())
                first, op, second = m2.groups()
                self.check_value(self.segment(first, rounded), eq.b * eq.b, relation, "b²")
                four_ac = 4 * eq.a * eq.c
                self.check_value(self.segment(second, rounded), four_ac if op == MINUS else -four_ac,
                                 relation, "4ac")
            self.check_value(segment, eq.D, relation, "D")

    def check_linear_line(self, line):
        eq = self.eq
        if line == "a = 0: уравнение не квадратное, а линейное: bx + c = 0":
            return True
        m = re.fullmatch(r"(.+) = 0 неверно: решений нет", line)
        if m:
            self.check_value(self.segment(m.group(1)), eq.c, "=", "c")
            if eq.b != 0 or eq.c == 0:
                self.fault("value", "the linear equation does have solutions")
            return True
        if line == "0 = 0: уравнению подходит любое x":
            if eq.b != 0 or eq.c != 0:
                self.fault("value", "not every x solves it")
            return True
        m = re.fullmatch(r"(.+) = 0", line)
        if m and "x" not in m.group(1):
            self.check_value(self.segment(m.group(1)), eq.c, "=", "c")
            return True
        if line.startswith("x = ") and eq.b != 0:
            self.check_chain(line, {"x": eq.linear_root})
            return True
        m = re.fullmatch(r"Программа находит корни делением на a, а при a = 0 делить нельзя\. "
                         r"Поэтому появилось сообщение об ошибке: «(.+?)»" + GLOSS + r"\.?", line)
        if m:
            if m.group(1) != eq.machine_fault:
                self.fault("machine", "the message is «%s», the emulation gives «%s»"
                           % (m.group(1), eq.machine_fault))
            return True
        return False

    def check_complex(self, text):
        eq = self.eq
        if eq.D >= 0:
            self.fault("value", "complex roots for D ≥ 0")
            return
        minus, plus = notation.expand_plus_minus(text)
        true = sympy.solve(sympy.Rational(eq.a.numerator, eq.a.denominator) * notation.SYMBOLS["x"] ** 2
                           + sympy.Rational(eq.b.numerator, eq.b.denominator) * notation.SYMBOLS["x"]
                           + sympy.Rational(eq.c.numerator, eq.c.denominator), notation.SYMBOLS["x"])
        shown = []
        for reading in (minus, plus):
            segment = self.segment(reading)
            if segment is None:
                return
            shown.append(segment.expression)
        for s in shown:
            if not any(sympy.simplify(s - t) == 0 for t in true):
                self.fault("value", "«%s» is not a root" % text)
                return
        if sympy.simplify(shown[0] - shown[1]) == 0:
            self.fault("value", "the two complex roots are one")
        self.check_simplest(text)

    def check_answer(self, text):
        eq = self.eq
        if text == "решений нет":
            if eq.a != 0 or eq.b != 0 or eq.c == 0:
                self.fault("value", "it has solutions")
            return
        if text == "x — любое число":
            if eq.a != 0 or eq.b != 0 or eq.c != 0:
                self.fault("value", "not every x solves it")
            return
        if text == "действительных корней нет":
            if eq.a != 0 and eq.D >= 0:
                self.fault("value", "the equation has real roots")
            return
        for part in text.split("; "):
            target = {"x₁": eq.x1, "x₂": eq.x2, "x": eq.x if eq.a != 0 else eq.linear_root}
            self.check_chain(part, target)

    # --- the machine's section ---------------------------------------------

    def check_machine(self, lines):
        eq = self.eq
        ops = list(eq.operations)
        stored_seen = 0
        for raw in lines:
            self.line = raw
            if raw in VERBAL_LINES:
                continue
            line = raw[:-1] if raw.endswith(".") else raw
            m = re.fullmatch(r"([ABC])( [=≈] (.+?):? | )хранится (точно|как (.+?): (.+))", line)
            if m:
                self.check_stored(m, "ABC".index(m.group(1)))
                stored_seen += 1
                continue
            m = re.fullmatch(r"Операция «(.+?) = (.+?)» не выполнена: сообщение об ошибке «(.+?)»"
                             + GLOSS + r"\.?", raw)
            if m:
                op = ops.pop(0) if ops else None
                if op is None or op.fault is None or op.name != m.group(1):
                    self.fault("machine", "the emulation does not fail at «%s»" % m.group(1))
                elif op.fault != m.group(3):
                    self.fault("machine", "the emulation's message is «%s»" % op.fault)
                continue
            if line.startswith("Главное окно: "):
                self.check_window_summary(line[len("Главное окно: "):])
                continue
            if line.startswith("Округление изменило ответ: "):
                self.check_changed_verdict(line[len("Округление изменило ответ: "):])
                self.changed_verdict_shown = True
                continue
            if line.startswith("Потеря точности в "):
                self.check_loss(line)
                self.loss_shown = True
                continue
            if line.startswith("Как сохранить цифры: "):
                self.check_remedy(line)
                continue
            m = re.fullmatch(r"(точно|80 бит \(как в программе\)|double \(64 бита\)|float \(32 бита\)): (.+)", line)
            if m:
                self.check_format_line(m.group(1), m.group(2))
                continue
            if line in (ext.OVERFLOW, ext.ZERO_DIVIDE, ext.INVALID) or raw in (
                    ext.OVERFLOW, ext.ZERO_DIVIDE, ext.INVALID):
                continue
            m = re.fullmatch(r"(t₁|t₂|t₃|D|s|−B|n|n/2|X1|X2|X|\(−B\)/2) = (.+)", line)
            if m:
                op = ops.pop(0) if ops else None
                self.check_operation(op, m.group(1), m.group(2))
                continue
            self.fault("unrecognised", "a line of the machine's section")
        if ops and ops[0].fault is None:
            self.line = "(end)"
            self.fault("machine", "the steps stop before «%s»" % ops[0].name)

    def check_stored(self, m, index):
        eq = self.eq
        stored = eq.stored[index]
        read = eq.read[index]
        typed_text, how, shown, reason = m.group(3), m.group(4), m.group(5), m.group(6)
        if typed_text is not None and m.group(2).startswith(" ≈"):
            typed_text = "≈ " + typed_text
        if typed_text is not None and typed_text.startswith("≈"):
            number = self.single_number(typed_text)
            if number is None or not rounded_matches(read.exact, number):
                self.fault("rounding", "the typed value is %s" % _digits(read.exact))
        elif typed_text is not None:
            number = self.single_number(typed_text, approximate=False)
            if number is None or number.value != read.exact:
                self.fault("value", "the typed value is %s" % _show(read.exact))
        if how == "точно":
            if stored.value != read.exact:
                self.fault("flag", "stored exactly? it is %s" % _digits(stored.value))
            return
        number = self.single_number(shown, approximate=False)
        if number is None:
            self.fault("unreadable", "the stored value «%s»" % shown)
            return
        if number.cut:
            if not cut_matches(stored.value, number):
                self.fault("machine", "stored %s, its digits are %s" % (shown, _digits(stored.value)))
        elif number.value != stored.value:
            self.fault("machine", "stored %s, it is %s" % (shown, _digits(stored.value)))
        if reason in STORED_REASONS:
            if stored.value == read.exact:
                self.fault("flag", "it is stored exactly")
            if decimal_text.exact_decimal(read.exact) is None:
                pass
        elif reason in LONG_REASONS:
            if not model.Equation._is_long(read):
                self.fault("flag", "the text is within the limit")
        else:
            self.fault("unrecognised", "the reason «%s»" % reason)

    def check_operation(self, op, name, rest):
        eq = self.eq
        if op is None or op.name != name:
            self.fault("machine", "«%s» out of the order the emulation computes%s"
                       % (name, "" if op is None else " (it expects «%s»)" % op.name))
            return
        if op.result is None:
            self.fault("machine", "the emulation fails here: %s" % op.fault)
            return
        expressions = {"t₁": "B·B", "t₂": "A·4", "t₃": "t₂·C", "D": "t₁ − t₃", "s": "√D",
                       "n": ("(−B) − s", "s + (−B)"), "n/2": None, "X1": "(n/2)/A",
                       "X2": "(n/2)/A", "X": "((−B)/2)/A", "−B": None, "(−B)/2": None}
        expected = expressions[name]
        if expected is not None:
            head, sep, rest = rest.partition(" = ")
            options = expected if isinstance(expected, tuple) else (expected,)
            if head not in options or not sep:
                self.fault("machine", "the operation «%s» for «%s»" % (head, name))
                return
        m = re.fullmatch(r"(.+?)(?: \((точно)\)|; точно(?:е значение)? (.+?))?(?: — (.+))?", rest)
        if not m:
            self.fault("unrecognised", "an operation line")
            return
        shown, exactly, exact_side, flag = m.groups()
        number = self.single_number(shown, approximate=False)
        if number is None:
            self.fault("unreadable", "the machine's value «%s»" % shown)
            return
        result = op.result
        if number.cut:
            if not cut_matches(result.value, number):
                self.fault("machine", "%s = %s, its digits are %s" % (name, shown, _digits(result.value)))
        elif number.value != result.value:
            self.fault("machine", "%s = %s, the emulation gives %s" % (name, shown, _digits(result.value)))
        if result.is_zero() and (shown.startswith(MINUS) != result.negative_zero):
            self.fault("machine", "the sign of zero: the emulation gives %s0"
                       % ("−" if result.negative_zero else ""))
        # «(точно)»: the machine's value is the exact one.
        true = op.exact_value
        if true is None:
            if exactly:
                self.fault("flag", "«точно» where the exact value is not real")
        elif exactly:
            if true.rational() is None or true.rational() != result.value:
                self.fault("flag", "«(точно)», but exactly %s = %s" % (name, _digits(true.value())))
        else:
            if exact_side is None:
                self.fault("flag", "no exact value given")
            elif true.rational() is not None and true.rational() == result.value:
                self.fault("flag", "the machine's value is the exact one; «(точно)» expected")
            else:
                self.check_exact_side(exact_side, true, name)
        # The flag says whether this one operation rounded.
        rounded = op.op_exact is None or op.op_exact != result.value
        underflowed = result.is_zero() and rounded
        if flag is None:
            if rounded:
                self.fault("flag", "%s was rounded, no flag says so" % name)
        elif flag == ROUNDED_FLAG:
            if not rounded or underflowed:
                self.fault("flag", "«%s», but the operation %s"
                           % (flag, "underflowed" if underflowed else "is exact"))
        elif flag == UNDERFLOW_FLAG:
            if not underflowed:
                self.fault("flag", "«%s», but the result is not an underflow to zero" % flag)
        else:
            self.fault("unrecognised", "the flag «%s»" % flag)

    def check_exact_side(self, text, true, name):
        approximate = text.startswith("≈")
        number = self.single_number(text, approximate)
        if number is not None and not approximate:
            if true.rational() is None or number.value != true.rational():
                self.fault("value", "exactly %s = %s, not %s" % (name, _digits(true.value()), text))
            return
        if number is not None:
            if not rounded_matches(true.value(), number):
                self.fault("rounding", "exactly %s ≈ %s, not %s" % (name, _digits(true.value()), text))
            return
        self.check_value(self.segment(text), true.value(), "=", "exactly " + name)

    def check_remedy(self, line):
        eq = self.eq
        m = re.fullmatch(r"Как сохранить цифры: (x1|x2) = C/\(A·(x1|x2)\) — .+?\. В той же 80-битной арифметике: "
                         r"A·(x1|x2) = (.+?); (x1|x2) = (.+?); точное значение (.+?); в главном окне (x1|x2) = (\S+)", line)
        if not m or len({m.group(1), m.group(5), m.group(8)}) != 1 or m.group(2) != m.group(3) \
                or m.group(1) == m.group(2):
            self.fault("unrecognised", "the remedy")
            return
        lost, kept = m.group(1), m.group(2)
        X = {"x1": eq.X1, "x2": eq.X2}
        try:
            product = ext.mul(eq.stored[0], X[kept])
            remedied = ext.div(eq.stored[2], product)
        except ext.Fault as fault:
            self.fault("machine", "the remedy faults: %s" % fault.message)
            return
        for text, value, what in ((m.group(4), product, "A·" + kept), (m.group(6), remedied, lost)):
            number = self.single_number(text, approximate=False)
            if number is None or not (cut_matches(value.value, number) if number.cut
                                      else number.value == value.value):
                self.fault("machine", "%s = %s, the emulation gives %s" % (what, text, _digits(value.value)))
        true = eq.x1 if lost == "x1" else eq.x2
        self.check_exact_side(m.group(7), true, lost)
        if m.group(9) != decimal_text.format_result_number(X[lost], self.sep):
            self.fault("window", "the main window's %s is %s" % (lost, decimal_text.format_result_number(X[lost], self.sep)))

    def check_format_line(self, name, text):
        eq = self.eq
        words = {"two": "два корня", "one": "один корень", "none": "корней нет"}
        if name == "точно":
            D = eq.D
            verdict = "two" if D > 0 else "one" if D == 0 else "none"
            roots = {"two": [eq.x1, eq.x2], "one": [eq.x], "none": []}[verdict]
            roots = [_true(r) for r in roots]
        else:
            result = eq.in_format(FORMATS[name])
            # Where the run stops at its division, D found before it is shown.
            stopped = re.match(r"D = ([^;]+); (?=(?:[abc] в этом формате|деление|недопустимая))", text)
            if stopped and isinstance(result, str):
                text = text[stopped.end():]
            m = re.match(r"([abc]) в этом формате становится нулём: ", text)
            if m:
                read = eq.read["abc".index(m.group(1))]
                try:
                    zero = ext.round_to_format(read.exact, False, FORMATS[name]).is_zero()
                except ext.Fault:
                    zero = False
                if not zero or read.exact == 0:
                    self.fault("machine", "%s: %s does not become zero" % (name, m.group(1)))
                text = text[m.end():]
            if isinstance(result, str):
                expected = {ext.OVERFLOW: "переполнение: число больше наибольшего в формате",
                            ext.ZERO_DIVIDE: "деление на ноль", ext.INVALID: "недопустимая операция"}[result]
                if not text.startswith(expected.split(":")[0]):
                    self.fault("formats.fault", "%s: the emulation faults: %s" % (name, result))
                elif text.removesuffix(" (0/0)") not in (expected, expected.split(":")[0]):
                    self.fault("unrecognised", "the fault «%s»" % text)
                return
            D, verdict, values = result
            D = D.value
            roots = [v.value for v in values]
        m = re.fullmatch(r"D = (.+?); (два корня|один корень|корней нет)(?:: (.+))?", text)
        if not m:
            if not text.startswith("переполнение") and not text.startswith("деление") \
                    and not text.startswith("недопустимая"):
                self.fault("unrecognised", "the line of %s" % name)
            else:
                self.fault("machine", "%s: the emulation computes it" % name)
            return
        self.check_rounded_claim(m.group(1), D, name + " D")
        if m.group(2) != words[verdict]:
            self.fault("machine", "%s: the verdict is «%s»" % (name, words[verdict]))
            return
        names = {"two": ["x1", "x2"], "one": ["x"], "none": []}[verdict]
        parts = m.group(3).split(", ") if m.group(3) else []
        if len(parts) != len(names):
            self.fault("machine", "%s: %d roots shown" % (name, len(parts)))
            return
        for part, root_name, value in zip(parts, names, roots):
            if not part.startswith(root_name + " = "):
                self.fault("unrecognised", "«%s»" % part)
                continue
            self.check_rounded_claim(part[len(root_name) + 3:], value, name + " " + root_name)

    def check_rounded_claim(self, text, true, what):
        """A value written to some digits, without «≈»: right to as many
        digits as it shows."""
        number = self.single_number(text, approximate=False)
        if number is None:
            self.fault("unreadable", "«%s» for %s" % (text, what))
        elif number.value != Fraction(true) and not rounded_matches(true, number):
            self.fault("formats.rounding", "%s = %s, its digits are %s" % (what, text, _digits(true)))

    def check_window_summary(self, text):
        eq = self.eq
        for part in text.split("; "):
            m = re.fullmatch(r"(D|x1|x2|x ) = (\S+)", part)
            if not m:
                self.fault("unrecognised", "«%s» in the summary" % part)
                continue
            value = {"D": eq.machine_D, "x1": eq.X1, "x2": eq.X2, "x ": eq.X1}[m.group(1)]
            if value is None:
                self.fault("window", "«%s»: the machine has no such value" % part)
                continue
            right = decimal_text.format_result_number(value, self.sep)
            if m.group(2) != right:
                self.fault("window", "%s shows %s, should be %s" % (m.group(1), m.group(2), right))

    def check_changed_verdict(self, text):
        eq = self.eq
        m = re.fullmatch(r"точно D [=≈] (.+?) — (один корень|два корня|нет корней|корней нет); "
                         r"в машине D = (.+?) — (один корень|два корня|нет корней|корней нет)", text)
        if not m:
            self.fault("unrecognised", "the changed verdict")
            return
        words = {1: "два корня", 0: "один корень", -1: "нет корней"}
        exact_sign = (eq.D > 0) - (eq.D < 0)
        machine = eq.machine_D.value
        machine_sign = (machine > 0) - (machine < 0)
        if m.group(2) != words[exact_sign] or m.group(4) != words[machine_sign]:
            self.fault("value", "the verdicts are %s and %s" % (words[exact_sign], words[machine_sign]))
        if exact_sign == machine_sign:
            self.fault("value", "rounding did not change the verdict")
        self.check_exact_side(("≈ " if "точно D ≈" in text else "") + m.group(1), model.Surd(eq.D), "D")
        number = self.single_number(m.group(3), approximate=False)
        if number is None or not (cut_matches(machine, number) if number.cut else number.value == machine):
            self.fault("machine", "the machine's D is %s" % _digits(machine))

    def check_loss(self, line):
        eq = self.eq
        m = re.fullmatch(r"Потеря точности в (x1|x2): .*?Точно (x1|x2) ≈ (.+?), а программа получила (.+?)"
                         r"(?:\. Формула (x1|x2) = c/\(a·(x1|x2)\) сохранила бы их)?", line)
        if m and (m.group(1) != m.group(2) or m.group(5) and (
                m.group(1) != m.group(5) or m.group(5) == m.group(6))):
            self.fault("value", "the line names different roots")
        if not m:
            self.fault("unrecognised", "the loss of digits")
            return
        which = m.group(2)
        true = (eq.x1 if which == "x1" else eq.x2)
        machine = eq.X1 if which == "x1" else eq.X2
        if true is None or machine is None:
            self.fault("value", "no such root")
            return
        number = self.single_number("≈ " + m.group(3))
        if number is None or not rounded_matches(true.value(), number):
            self.fault("rounding", "exactly %s ≈ %s" % (which, _digits(true.value())))
        got = self.single_number(m.group(4), approximate=False)
        if got is None or not (cut_matches(machine.value, got) if got.cut else
                               got.value == machine.value or rounded_matches(machine.value, got)):
            self.fault("machine", "the program got %s" % _digits(machine.value))


def _pair(x):
    return x.numerator, x.denominator


def _true(value):
    if isinstance(value, model.Surd):
        return value.value()
    return Fraction(value)


def _show(x):
    x = Fraction(x)
    return str(x) if x.denominator != 1 or abs(x) < 10 ** 30 else _digits(x)


def _digits(x):
    x = Fraction(x)
    if x == 0:
        return "0"
    digits, e = decimal_text.significant_digits(x, 25, "cut")
    return "%s%s.%s…e%d" % ("-" if x < 0 else "", digits[0], digits[1:], e)


def run_program(program, texts, lang):
    env = dict(os.environ, LANG=lang, LC_ALL=lang)
    completed = subprocess.run([program, "--solve", *texts, "--steps"], env=env,
                               capture_output=True, text=True, timeout=60)
    return completed.returncode, completed.stdout, completed.stderr


def check_output(texts, separator, status, stdout, stderr):
    """The faults of one run's output."""
    faults = Faults()
    equation = model.Equation(texts, separator)
    if equation.failed_index is not None:
        bad = texts[equation.failed_index]
        message = "'%s' is not a valid floating point value" % bad
        if status != 1 or message not in stderr:
            faults.add("conversion", stderr.strip(), "expected «%s», status 1" % message)
        checker = Checker(equation, separator, faults)
        try:
            checker.check_unread(stdout.split("\n"), message)
        except Exception as error:
            faults.add("checker", checker.line, "%s: %s" % (type(error).__name__, error))
        return faults.items
    if equation.machine_D is None:
        if equation.machine_fault and equation.machine_fault.rstrip(".") not in stderr:
            faults.add("machine", stderr.strip(), "expected «%s»" % equation.machine_fault)
    expected_status = 1 if equation.machine_fault else 0
    if status != expected_status:
        faults.add("status", stderr.strip(), "status %d, expected %d" % (status, expected_status))
    checker = Checker(equation, separator, faults)
    lines = stdout.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    try:
        checker.check(lines)
    except Exception as error:  # a crash of the checker is a fault to see
        faults.add("checker", checker.line, "%s: %s" % (type(error).__name__, error))
    return faults.items


def main(argv):
    program = argv[1]
    lang = "ru_RU.UTF-8"
    args = argv[2:]
    if "--locale" in args:
        k = args.index("--locale")
        lang = args[k + 1]
        del args[k:k + 2]
    separator = "," if lang.startswith("ru") else "."
    status, stdout, stderr = run_program(program, args, lang)
    faults = check_output(args, separator, status, stdout, stderr)
    for kind, line, message in faults:
        print("%s: «%s»: %s" % (kind, line, message))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
