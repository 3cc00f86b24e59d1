# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

"""The steps' mathematical notation read into sympy expressions.

A number the steps write is a claim: exact («0,25», «1/3», «3√2/2»), cut
after its last shown digit («0,2000000000000000000027105…») or rounded
(«≈ 2,82843»). Only the claim is taken from the text; whether it holds is
for the model to say."""

import re
from fractions import Fraction

import sympy

SUPERSCRIPT_DIGITS = "⁰¹²³⁴⁵⁶⁷⁸⁹"
SUPERSCRIPT = str.maketrans(SUPERSCRIPT_DIGITS + "⁻", "0123456789-")
NAMES = {"x₁": "x1", "x₂": "x2", "x₀": "x0", "y₀": "y0", "D₁": "D1",
         "a": "a", "b": "b", "c": "c", "D": "D", "k": "k", "x": "x", "i": "I"}
SYMBOLS = {n: sympy.Symbol(n) for n in ("x1", "x2", "x0", "y0", "D1", "a", "b",
                                       "c", "D", "k", "x")}


class NotationError(Exception):
    pass


class Number:
    """A number as written: its exact value and what its digits claim."""

    def __init__(self, value, digits, cut, approximate, integer_form):
        self.value = value              # Fraction of the digits as shown
        self.digits = digits            # significant digits shown (stripped)
        self.cut = cut                  # ends in «…»
        self.approximate = approximate  # preceded by «≈»
        self.integer_form = integer_form  # no separator, no power of ten

    def half_width(self):
        """Half a unit of the last significant digit shown."""
        if self.value == 0:
            return Fraction(0)
        e = _exponent(self.value)
        return Fraction(1, 2) * Fraction(10) ** (e - self.digits + 1)


def _exponent(x):
    x = abs(x)
    e = int((x.numerator.bit_length() - x.denominator.bit_length()) * 0.30102999566398120)
    while Fraction(10) ** e > x:
        e -= 1
    while Fraction(10) ** (e + 1) <= x:
        e += 1
    return e


def number_pattern(separator):
    sep = re.escape(separator)
    return re.compile(
        r"(?P<mantissa>\d+(?:" + sep + r"\d*)?|" + sep + r"\d+)"
        r"(?P<cut>…)?"
        r"(?:·10(?P<power>[⁻]?[" + SUPERSCRIPT_DIGITS + r"]+))?")


def read_number(match, separator, approximate=False):
    mantissa = match.group("mantissa")
    integer, _, fraction = mantissa.partition(separator)
    digits = (integer + fraction)
    value = Fraction(int(digits or "0"), 10 ** len(fraction))
    power = match.group("power")
    if power:
        value *= Fraction(10) ** int(power.translate(SUPERSCRIPT))
    # Every digit written after the first nonzero one is a claim, a
    # fraction's trailing zeros too («2,0» says more than «2»).
    stripped = digits.lstrip("0")
    integer_form = not fraction and not power and separator not in mantissa
    return Number(value, max(len(stripped), 1), bool(match.group("cut")),
                  approximate, integer_form)


class Segment:
    """One side of an «=» or «≈»: a sympy expression, with the numbers it
    holds. Approximate numbers stand as symbols ≈0, ≈1, … with their claims."""

    def __init__(self, text, expression, numbers, approximations):
        self.text = text
        self.expression = expression
        self.numbers = numbers
        self.approximations = approximations   # {Symbol: Number}

    def single_number(self):
        """The one number the segment is, with its sign, or None."""
        return _single(self)


def _single(segment):
    t = segment.text.strip()
    return t if t else None


def parse_segment(text, separator, all_approximate=False):
    """Translate the steps' notation into a sympy expression. After a «≈»
    of the line every number is rounded (all_approximate)."""
    numbers = number_pattern(separator)
    out = []
    held = {}
    approximations = {}
    count = [0]
    i = 0
    n = len(text)
    previous = None   # kind of the last atom: 'value' ends a factor

    def emit(token, kind):
        nonlocal previous
        if kind in ("value", "open", "func") and previous == "value":
            out.append("*")
        out.append(token)
        previous = "value" if kind in ("value", "close") else kind

    pending_sqrt = []
    while i < n:
        ch = text[i]
        if ch == " ":
            i += 1
            continue
        if ch == "≈":
            i += 1
            while i < n and text[i] == " ":
                i += 1
            sign = 1
            if i < n and text[i] in "−-":
                sign = -1
                i += 1
            m = numbers.match(text, i)
            if not m:
                raise NotationError("«≈» not followed by a number")
            number = read_number(m, separator, approximate=True)
            name = "approx%d" % len(approximations)
            symbol = sympy.Symbol(name)
            number.value *= sign
            approximations[symbol] = number
            emit(name, "value")
            i = m.end()
            _close_sqrt(out, pending_sqrt)
            continue
        m = numbers.match(text, i)
        if m and m.end() > i:
            number = read_number(m, separator)
            if number.cut:
                raise NotationError("a cut number inside an expression")
            if all_approximate and number.value != 0:
                number.approximate = True
                name = "approx%d" % len(approximations)
                approximations[sympy.Symbol(name)] = number
                emit(name, "value")
                i = m.end()
                _close_sqrt(out, pending_sqrt)
                continue
            name = "num%d" % count[0]
            count[0] += 1
            held[name] = number
            emit(name, "value")
            i = m.end()
            _close_sqrt(out, pending_sqrt)
            continue
        if ch in SUPERSCRIPT_DIGITS or ch == "⁻":
            j = i
            while j < n and (text[j] in SUPERSCRIPT_DIGITS or text[j] == "⁻"):
                j += 1
            out.append("**(" + text[i:j].translate(SUPERSCRIPT) + ")")
            previous = "value"
            i = j
            continue
        if ch == "²":
            out.append("**2")
            i += 1
            continue
        name = None
        for written in ("x₁", "x₂", "x₀", "y₀", "D₁"):
            if text.startswith(written, i):
                name = written
                break
        if name is None and ch in NAMES:
            name = ch
        if name is not None:
            emit(NAMES[name], "value")
            i += len(name)
            _close_sqrt(out, pending_sqrt)
            continue
        if ch == "√":
            emit("sqrt", "func")
            if i + 1 < n and text[i + 1] == "(":
                pass
            else:
                out.append("(")
                pending_sqrt.append(len(out))
            i += 1
            continue
        if ch == "(":
            emit("(", "open")
            i += 1
            continue
        if ch == ")":
            out.append(")")
            previous = "value"
            i += 1
            _close_sqrt(out, pending_sqrt)
            continue
        if ch in "−-+":
            out.append("-" if ch != "+" else "+")
            previous = "op"
            i += 1
            continue
        if ch in "·/":
            out.append("*" if ch == "·" else "/")
            previous = "op"
            i += 1
            continue
        raise NotationError("unexpected «%s»" % ch)
    if pending_sqrt:
        raise NotationError("an unclosed √")
    source = "".join(out)
    local = dict(SYMBOLS)
    local["I"] = sympy.I
    local["sqrt"] = sympy.sqrt
    for name, number in held.items():
        local[name] = sympy.Rational(number.value.numerator, number.value.denominator)
    for symbol in approximations:
        local[str(symbol)] = symbol
    try:
        expression = sympy.sympify(source, locals=local, rational=True)
    except Exception as error:  # sympy's parser raises many kinds
        raise NotationError("unreadable: %s (%s)" % (source, error))
    return Segment(text, expression, held, approximations)


def _close_sqrt(out, pending):
    # √ binds to the one atom after it: «√13», «√D», «√(≈ 1)».
    if pending and pending[-1] == len(out) - 1:
        pending.pop()
        out.append(")")


def split_chain(text):
    """«D = … = … ≈ …» into its segments, each with the relation before it."""
    # «x + ≈ 1·10⁻⁴⁹⁰⁰» is a rounded term, not a relation.
    parts = re.split(r"(?<![+−±(·/-]) (=|≈) ", text)
    segments = [("", parts[0])]
    for k in range(1, len(parts), 2):
        segments.append((parts[k], parts[k + 1]))
    return segments


def split_top(text, separator):
    """Split at separators outside brackets."""
    parts, depth, start = [], 0, 0
    for i, ch in enumerate(text):
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        elif depth == 0 and text.startswith(separator, i):
            parts.append(text[start:i])
            start = i + len(separator)
    parts.append(text[start:])
    return parts


def expand_plus_minus(text):
    """A segment with «±» as its two readings: (minus, plus)."""
    return text.replace("±", "−"), text.replace("±", "+")
