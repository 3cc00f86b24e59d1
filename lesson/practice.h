// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/exact.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Practice: the student solves an equation, the program reads the answers
// as a student types them, marks each ✓ or ✗ with the exact value and names
// the likeliest slip; and equations for practice and for worksheets, built
// from chosen roots. Toolkit-free: a form only shows the lines. Every text
// uses the typographic minus «−» and the separator it is given.
namespace lesson::practice {

// p + q·√r exactly, r a square-free integer other than 0 and 1; a negative
// r is an imaginary root, q·i·√|r| (r = −1: q·i). A rational has q = 0 and
// r = 0. The form is canonical, so that == compares values:
//   (3 + √5)/2 -> {3/2, 1/2, 5}    √8 -> {0, 2, 2}    1 − 2i -> {1, −2, −1}
//   √9 -> {3, 0, 0}
struct Surd
{
    Rational p, q;
    Integer r;

    bool operator==(const Surd &) const = default;
    bool IsRational() const { return q == 0; }
    bool IsReal() const { return r >= 0; }
};

Surd FromRational(const Rational &value);

// √value, for any rational: √(1/8) -> √2/4,  √(−16) -> 4i,  √(9/4) -> 3/2.
Surd SquareRootOf(const Rational &value);

// Exact arithmetic where both sides share their root (or one is rational);
// none where they do not (√2 + √3), or for a division by zero.
std::optional<Surd> Sum(const Surd &x, const Surd &y);
std::optional<Surd> Difference(const Surd &x, const Surd &y);
std::optional<Surd> Product(const Surd &x, const Surd &y);
std::optional<Surd> Quotient(const Surd &x, const Surd &y);

// As the steps write roots: (u ± v√r)/w in lowest terms.
//   {3/2, 1/2, 5} -> "(3 + √5)/2"   {0, −1, 2} -> "−√2"   {1, −2, −1} -> "1 − 2i"
//   {−1/2, 1/2, −3} -> "(−1 + i√3)/2"   {7/2, 0, 0} -> "3,5"
std::string SurdText(const Surd &value, std::string_view separator);

// A real value to `digits` significant digits as the steps give decimals:
// (3 + √5)/2, 6 -> "2,61803".
std::string SurdApproximately(const Surd &value, int digits, std::string_view separator);

// A real value rounded (half away from zero) to `decimals` places after the
// separator, trailing zeros kept: ((1 + √5)/2, 3) -> "1,618"   (−1/3, 2) -> "−0,33".
std::string FixedText(const Surd &value, int decimals, std::string_view separator);

// The sign of x − y for real values, exact.
int Compare(const Surd &x, const Surd &y);

// ---------------------------------------------------------------- reading

// A student's answer as typed. Read are integers, decimals with the given
// separator, fractions, roots and i, with brackets, + − (both «-» and «−»),
// · * × / and a factor written next to a root or a bracket:
//   "0,25" -> 1/4   ",5" -> 1/2   "5," -> 5   "010" -> 10   "0,08" -> 2/25
//   "−1/2" and "-1/2" -> −1/2   "7/2" -> 7/2   "−2 1/3" (mixed) -> −7/3
//   "x₁ = 2", "D = 5": the field's label is skipped
//   "(3 ± √5)/2": unreadable, one root a field
//   "(3 + √5)/2" = "(3+sqrt5)/2" = "(3 + sqrt(5))/2" = "(3 + корень(5))/2"
//     = "(3+v5)/2" -> {3/2, 1/2, 5}
//   "1 − 2i" -> {1, −2, −1}    "(−1 + i√3)/2" -> {−1/2, 1/2, −3}
// A lone decimal with digits after the separator («1,62», «−0,4») counts as
// rounded to them: decimals is how many (2 and 1 here), −1 for any other
// form, whose value is taken as exact.
enum class Typed : unsigned char {
    kEmpty, // nothing but blanks: not answered
    kValue,
    kUnreadable, // problem says what was expected; never taken as wrong
};
struct Answer
{
    Typed typed = Typed::kEmpty;
    Surd value;
    int decimals = -1;
    std::string problem;
};
Answer ReadAnswer(std::string_view text, std::string_view separator);

// How a read answer stands to an exact value: equal; a decimal within half
// a unit of its last digit (1,62 for 1,618…, |1,62 − 1,618…| ≤ 0,005);
// or not.
enum class Agreement : unsigned char { kEqual, kRounded, kDifferent };
Agreement Agree(const Answer &answer, const Surd &exact);

// ---------------------------------------------------------------- checking

struct Equation
{
    Rational a, b, c;
};

// The number of roots as the form asks it: 0, 1 or 2 for a quadratic (and
// a linear equation with b ≠ 0 has 1), «любое x» or «нет решений» for 0 = 0
// and c = 0 with c ≠ 0. For D < 0 «нет решений» is as right as 0.
enum class RootCount : unsigned char { kNone, kOne, kTwo, kAnyX, kNoSolution };

// What the student typed; an empty text is a field left empty. x₂ stays
// empty for a double root (the form shows one field then).
struct Answers
{
    std::string d {};
    std::optional<RootCount> count {};
    std::string x1 {}, x2 {};
    std::string d1 {}; // for an even integer b, optional
};

// The slips a check recognises, by recomputing the step with each and
// matching the student's value.
enum class Slip : unsigned char {
    kNone,
    kSquareSign, // D: (−3)² taken as −9
    kFourLost, // D: b² − ac
    kTwoForFour, // D: b² − 2ac
    kFourAcSignLost, // D: b² + 4ac, a or c negative
    kWrongDFollowed, // roots (or the count) right for the student's own wrong D
    kRootsFromSlippedD, // roots of a D with one of the slips above, D not typed
    kDividedByTwo, // (−b ± √D)/2
    kDividedByA, // (−b ± √D)/a
    kMinusBAsB, // (b ± √D)/(2a)
    kFractionBarShort, // −b ± √D/(2a) or −b/(2a) ± √D: the bar under a part only
    kRootAsHalf, // (−b ± D/2)/(2a)
    kAcSwapped, // (−b ± √D)/(2c)
    kD1AsD, // D₁ given as D = b² − 4ac
    kD1WithFour, // D₁ = k² − 4ac
    kD1WithB, // D₁ = b² − ac
    kD1SquareSign, // D₁ = −k² − ac
};

enum class Field : unsigned char { kD, kCount, kX1, kX2, kD1 };
enum class Mark : unsigned char { kRight, kWrong, kUnreadable, kEmpty };

// One answer checked: "✓ D = 1", "✗ D = 1; у вас −17. Вы забыли, что
// (−3)² = 9, а не −9." A rounded decimal says so: "✓ x₂: 1,62 засчитано
// как (1 + √5)/2 ≈ 1,618 с округлением до сотых". An unread text:
// "? x₁: …what was expected". An empty field: "x₁ = 1" (the answer shown).
struct Checked
{
    Field field = Field::kD;
    Mark mark = Mark::kEmpty;
    Slip slip = Slip::kNone;
    std::string text {};
    std::string spoken {}; // the text in words, for a screen reader
};

// Every field's check in the form's order: D, the count, x₁, x₂ (only when
// there are two roots, or the student filled it), D₁ (only when b is an
// even integer and D₁ was typed). For a = 0 no D is asked: a D typed is
// answered that the equation is linear.
//   x² − 3x + 2, D "−17" -> ✗ D, kSquareSign
//   2x² + 3x − 5, x₁ "−5", x₂ "1" -> ✗ x₁ kDividedByTwo, ✓ x₂
std::vector<Checked> Check(const Equation &equation, const Answers &answers, std::string_view separator);

// The exact solution the check compares with.
struct Solution
{
    bool quadratic = true; // a ≠ 0
    Rational d; // b² − 4ac for a quadratic
    RootCount count = RootCount::kNone;
    std::vector<Surd> roots; // the real ones, the smaller first; a double root once
    std::vector<Surd> complexRoots; // for D < 0: p − qi, p + qi
};
Solution Solve(const Equation &equation);

// The equation as the steps write it: "2x² − 3x + 1 = 0", "−x² + 4 = 0".
std::string EquationText(const Equation &equation, std::string_view separator);

// ---------------------------------------------------------------- tasks

enum class Level : unsigned char {
    kIntegerRoots,
    kRationalRoots,
    kIrrationalRoots,
    kNoRealRoots,
    kIncomplete, // b = 0 or c = 0
    kEvenB,
    kMixed, // the six above in turn
};
// The levels' names, Russian for a form and short Latin ones for the
// command line ("integer", "rational", "irrational", "none", "incomplete",
// "even", "mixed").
std::string_view LevelTitle(Level level);
std::string_view LevelName(Level level);
std::optional<Level> LevelNamed(std::string_view name);
// The kind of the index-th task at a level: the level itself, or for
// kMixed the six kinds in turn from kIntegerRoots.
Level KindAt(Level level, int index);

struct Task
{
    Level kind;
    Equation equation; // integer coefficients, a ≠ 0
};

// splitmix64: the same numbers on every platform and standard library.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_state(seed) { }
    std::uint64_t Next();
    // A whole number from lo to hi, both included, uniform.
    int Between(int lo, int hi);

private:
    std::uint64_t m_state;
};

// Equations built as textbooks build them, from chosen roots with small
// coefficients (|a| ≤ 5, |b|, |c| ≤ 99); no equation twice in one
// generator's life, a multiple of an earlier one counting as the same.
// The same seed gives the same tasks everywhere.
//   TaskGenerator(1).Next(Level::kIntegerRoots) -> e.g. x² − x − 6 = 0
class TaskGenerator
{
public:
    explicit TaskGenerator(std::uint64_t seed) : m_random(seed) { }
    Task Next(Level level);

private:
    Equation draw(Level kind);
    bool isNew(const Equation &equation);

    Random m_random;
    int m_mixed = 0;
    std::set<std::tuple<Integer, Integer, Integer>> m_seen;
};

} // namespace lesson::practice
