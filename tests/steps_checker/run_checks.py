#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

"""Runs check_steps on a table of cases and on random equations, in
parallel, and fails on any fault that known_faults.txt does not list.

    run_checks.py PROGRAM [--random N] [--seed S] [--jobs J] [--mutations]

With --mutations it instead takes real outputs, spoils them (a digit, a
sign, a fraction unreduced, a flag flipped) and fails unless every spoilt
output gets a fault of its own."""

import argparse
import os
import random
import re
import sys
from concurrent.futures import ProcessPoolExecutor
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_steps  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
RU = "ru_RU.UTF-8"
C = "C.UTF-8"

# (a, b, c) as typed, with the locale; the comma cases in the Russian one.
TABLE = [
    ("1", "-3", "2"), ("1", "0,2", "0,01"), ("2", "-7", "3"), ("1", "0", "-8"),
    ("-4", "0", "18"), ("1", "2", "5"), ("0", "2", "4"), ("0", "0", "5"),
    ("0", "0", "0"), ("0", "-3", "0"), ("3", "1", "0"), ("1", "10000000000", "1"),
    ("3", "1", "-1"), ("1", "4", "4"), ("1", "0,25", "0"), ("1", ",5", "5,"),
    ("0,25", "1", "1"), ("0,75", "1", "0"), ("010", "1", "-3"), ("0,18", "-0,9", "010"),
    ("0,08", "1", "-1"), ("-0,9", "0,08", "0,18"), ("1", "-0,9", "0,18"),
    ("-,5", "5,", ",5"), ("00,50", "-0,0", "-2"), ("1", "0", "0"), ("2", "0", "0"),
    ("1", "0", "4"), ("1", "0", "-4"), ("-1", "-2", "3"), ("2", "4", "-6"),
    ("0,1", "0,2", "0,1"), ("1", "2", "1"), ("4", "-4", "1"), ("1", "2,5e-3", "1"),
    ("1e4900", "1", "1"), ("1e-4900", "1", "1e-4900"), ("1", "1", "1e-4950"),
    ("1e-4950", "1", "1"), ("1e4931", "1", "1"), ("1", "1e2466", "1"),
    ("1", "1e2467", "1"), ("1e-2470", "1e-2470", "1e-2470"), ("1e40", "1", "1"),
    ("1e41", "1", "1"), ("1e-41", "1", "1"), ("1", "0", "1e-41"),
    ("1234567890123456789012345678901234567890", "1", "1"),
    ("12345678901234567890123456789012345678901", "1", "1"),
    ("1", "-7", "-12345,678"), ("5", "0", "1e4932"), ("1", "1e-4951", "0"),
    ("1e4932", "1", "1"), ("1", "1,5e2466", "1"), ("3", "0", "-1"),
    ("1", "1", "1e-20"), ("1", "-1e10", "1"), (" 2", "3 ", "+1"), ("0", "1e-4940", "1"),
    ("-1", "3", "-2"), ("9", "-12", "4"), ("1", "0", "-1e-30"),
    ("-1,18e40", "-0,01", "-0"), ("0,6368", "642460", "1,5"), ("0063", "410582", ",18"),
    ("8", "207019", "0,5"),
]
C_TABLE = [("1", "0.2", "0.01"), ("2", "-7", "3"), (".5", "5.", "-0.08"),
           ("0.18", "-0.9", "010"), ("1", "0", "-8"), ("1e-4900", "1", "1e-4900"),
           ("1", "1,5", "2")]

SCHOOL = ["0,25", "0,08", "0,18", "-0,9", "010", ",5", "5,", "-,5", "0,5", "1,5",
          "-2,5", "0,75", "0,01", "0,1", "0,2", "-0,04", "00,3", "0,125", "12,5",
          "0", "-0", "0,0", "3,", "-1,25"]


def random_decimal(rng):
    kind = rng.random()
    if kind < 0.3:
        return rng.choice(SCHOOL)
    if kind < 0.6:
        return str(rng.randint(-20, 20))
    sign = rng.choice(["", "-", ""])
    integer = rng.choice(["", "0", "00", str(rng.randint(0, 99))])
    fraction = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 4)))
    if not integer and not fraction:
        integer = "1"
    return sign + integer + "," + fraction if rng.random() < 0.8 else sign + integer + fraction


def decimal_text(x, rng):
    """A rational with a terminating decimal as a student types it."""
    x = Fraction(x)
    places = 0
    while (x * 10 ** places).denominator != 1:
        places += 1
    digits = str(abs(x.numerator * 10 ** places // x.denominator)).rjust(places + 1, "0")
    text = digits[:len(digits) - places] + ("," + digits[len(digits) - places:] if places else "")
    if rng.random() < 0.1 and text.startswith("0,"):
        text = text[1:]
    return ("-" if x < 0 else "") + text


def from_roots(rng):
    """a·(x − r1)(x − r2) with r1, r2 chosen, as textbooks build them."""
    def root():
        q = rng.choice([1, 1, 1, 2, 4, 5, 10])
        return Fraction(rng.randint(-12, 12), q)
    r1, r2 = root(), root()
    a = Fraction(rng.choice([1, 1, 2, -1, 3, -2, 5])) * rng.choice([1, 1, Fraction(1, 2), Fraction(1, 10)])
    b, c = -a * (r1 + r2), a * r1 * r2
    return tuple(decimal_text(v, rng) for v in (a, b, c))


def format_end(rng):
    mantissa = rng.choice(["1", "3,5", "9,99", "1,18", "2", "5", "7,25"])
    exponent = rng.choice([4900, 4930, 4931, 4932, 4940, 4950, 4951, 2466, 2467, 2470, 40, 41, 100])
    return "%s%se%s%d" % (rng.choice(["", "-"]), mantissa, rng.choice(["", "-", "+"]), exponent)


def random_equations(count, seed):
    rng = random.Random(seed)
    out = []
    for k in range(count):
        kind = k % 4
        if kind == 0:
            out.append(tuple(random_decimal(rng) for _ in range(3)))
        elif kind == 1:
            out.append(from_roots(rng))
        elif kind == 2:
            texts = [random_decimal(rng) for _ in range(3)]
            texts[rng.randrange(3)] = format_end(rng)
            if rng.random() < 0.4:
                texts[rng.randrange(3)] = format_end(rng)
            out.append(tuple(texts))
        else:
            a = rng.randint(-9, 9)
            out.append((str(a), str(rng.randint(-30, 30)), str(rng.randint(-30, 30))))
    return out


def load_known_faults():
    """known_faults.txt: «kind<TAB>a;b;c or *<TAB>reason» per line."""
    known = []
    with open(os.path.join(HERE, "known_faults.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            kind, case, reason = line.split("\t", 2)
            known.append((kind, case, reason))
    return known


def is_known(known, kind, texts):
    key = ";".join(texts)
    return any(k == kind and (case == "*" or case == key) for k, case, _ in known)


def check_one(job):
    program, texts, lang = job
    separator = "," if lang == RU else "."
    status, stdout, stderr = check_steps.run_program(program, texts, lang)
    return texts, lang, check_steps.check_output(list(texts), separator, status, stdout, stderr)


def run_all(program, jobs, workers):
    known = load_known_faults()
    used = set()
    failures = 0
    total_lines = 0
    with ProcessPoolExecutor(max_workers=workers) as pool:
        for texts, lang, faults in pool.map(check_one, [(program, t, l) for t, l in jobs], chunksize=8):
            for kind, line, message in faults:
                if is_known(known, kind, texts):
                    used.add(kind)
                    continue
                failures += 1
                if failures <= int(os.environ.get("STEPS_CHECKER_SHOW", "200")):
                    print("FAULT %s [%s] %s: «%s»: %s" % (";".join(texts), lang, kind, line, message))
    for kind, case, reason in known:
        if kind not in used:
            print("note: the known fault %s (%s) did not occur: mended? remove it from known_faults.txt"
                  % (kind, case))
    print("%d equations checked, %d unlisted faults" % (len(jobs), failures))
    return failures


# --- mutations ----------------------------------------------------------------

FINAL = (r"(?:(?<=^)|(?<== )|(?<=≈ )|(?<=: )|(?<=\(0; ))"
         r"(?P<number>[−-]?(?:\d+(?:,\d*)?|,\d+)(?:…)?(?:·10[⁻]?[⁰¹²³⁴⁵⁶⁷⁸⁹]+)?)"
         r"(?=$|\.$|, |; | \(|:| —|\)\.$|\.\s)")


def final_numbers(line):
    """Numbers that stand as a whole result: after «=», «≈» or «:», before
    the end of their part. A sign or a digit changed there changes what
    the line claims; inside a substitution it may not (0·x, (−2)²)."""
    return [m for m in re.finditer(FINAL, line)
            if re.search(r"[1-9]", m.group("number"))]


def mutations(stdout, rng):
    """(description, spoilt output) pairs."""
    lines = stdout.split("\n")
    out = []

    def spoil(k, start, end, new, what):
        spoilt = lines[:]
        spoilt[k] = lines[k][:start] + new + lines[k][end:]
        out.append(("%s in «%s»" % (what, lines[k]), spoilt))

    finals = [(k, m) for k, l in enumerate(lines) if l not in check_steps.VERBAL_LINES
              for m in final_numbers(l)]
    if finals:
        k, m = rng.choice(finals)
        number = m.group("number")
        positions = [p for p, ch in enumerate(number) if ch in "0123456789"]
        p = rng.choice(positions)
        new = str((int(number[p]) + rng.randint(1, 9)) % 10)
        spoil(k, m.start() + p, m.start() + p + 1, new, "digit %s→%s" % (number[p], new))
        k, m = rng.choice(finals)
        number = m.group("number")
        if number[0] in "−-":
            spoil(k, m.start(), m.start() + 1, "", "sign dropped")
        else:
            spoil(k, m.start(), m.start(), "−" if number[0] != "0" or "," in number else "-",
                  "sign added")
    fractions = [(k, m) for k, l in enumerate(lines)
                 for m in re.finditer(r"(?:(?<== )|(?<=≈ )|(?<=: ))(−?)(\d+)/(\d+)(?=$|\.$|, |; |\)| \()", l)
                 if m.group(2) != "0"]
    if fractions:
        k, m = rng.choice(fractions)
        f = rng.choice([2, 3, 7])
        spoil(k, m.start(2), m.end(3), "%d/%d" % (int(m.group(2)) * f, int(m.group(3)) * f),
              "fraction unreduced")
    flagged = [k for k, l in enumerate(lines) if l.endswith(" (точно).") or check_steps.ROUNDED_FLAG in l
               or l.endswith(": хранится точно.")]
    if flagged:
        k = rng.choice(flagged)
        line = lines[k]
        if line.endswith(" (точно)."):
            new = line[:-len(" (точно).")] + " — " + check_steps.ROUNDED_FLAG + "."
        elif line.endswith(": хранится точно."):
            new = line[:-len(": хранится точно.")] + " хранится как " + line.split(" = ")[1].split(":")[0] + "…: " + check_steps.STORED_REASONS[0] + "."
        else:
            new = line.replace(" — " + check_steps.ROUNDED_FLAG, "")
        spoilt = lines[:]
        spoilt[k] = new
        out.append(("flag flipped in «%s»" % line, spoilt))
    return [(d, "\n".join(s)) for d, s in out]


def mutate_one(job):
    program, texts, seed = job
    rng = random.Random(seed)
    status, stdout, stderr = check_steps.run_program(program, texts, RU)
    before = len(check_steps.check_output(list(texts), ",", status, stdout, stderr))
    escaped = []
    tried = 0
    for description, spoilt in mutations(stdout, rng):
        tried += 1
        after = check_steps.check_output(list(texts), ",", status, spoilt, stderr)
        if len(after) <= before:
            escaped.append(description)
    return texts, tried, escaped


def run_mutations(program, cases, workers):
    tried = 0
    escaped = 0
    kinds = {}
    with ProcessPoolExecutor(max_workers=workers) as pool:
        jobs = [(program, t, k) for k, t in enumerate(cases)]
        for texts, n, lost in pool.map(mutate_one, jobs, chunksize=4):
            tried += n
            for description in lost:
                escaped += 1
                print("NOT CAUGHT %s: %s" % (";".join(texts), description))
    print("%d spoilt outputs, %d not caught" % (tried, escaped))
    return escaped


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--random", type=int, default=2400)
    parser.add_argument("--seed", type=int, default=33)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--mutations", action="store_true")
    args = parser.parse_args()
    if args.mutations:
        cases = [t for t in TABLE] + random_equations(300, args.seed + 1)
        return 1 if run_mutations(args.program, cases, args.jobs) else 0
    jobs = [(t, RU) for t in TABLE] + [(t, C) for t in C_TABLE]
    jobs += [(t, RU) for t in random_equations(args.random, args.seed)]
    return 1 if run_all(args.program, jobs, args.jobs) else 0


if __name__ == "__main__":
    sys.exit(main())
