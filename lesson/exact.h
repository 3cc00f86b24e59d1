// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/decimal_text.h"
#include "solver/extended.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <string>
#include <string_view>

// Exact arithmetic for the lesson: the coefficients as typed, the stored
// values as they are, and the texts a teacher writes them in. Every text
// uses the typographic minus «−» (U+2212) and the separator it is given.
namespace lesson {

using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// The exact forms are shown for coefficients of at most this many
// significant digits, with the leading digit's power of ten within ± this.
inline constexpr int kExactDigits = 40;
inline constexpr int kExactPowerOfTen = 40;

enum class Reading : unsigned char {
    kExact, // value holds the text's exact value
    kBeyondLimits, // a valid number, but longer or larger than the limits
    kInvalid, // not a number by solver::ParseCoefficient's grammar
};

struct ExactReading
{
    Reading reading = Reading::kInvalid;
    Rational value;
};

// A decimal digit string as an integer, read in base ten whatever its first
// digit: "010" -> 10, "0,25"'s digits "025" -> 25.
Integer IntegerFromDigits(std::string_view digits);

// The exact value of a number as solver::ReadDecimalNumber reads it.
Rational ExactDecimal(const solver::DecimalNumber &number);

// A coefficient's text read exactly, through solver::ReadDecimalNumber, the
// reading solver::ParseCoefficient rounds, with this separator:
//   "0,2" -> 1/5    "0,25" -> 1/4    "0,08" -> 2/25    "010" -> 10
//   " -1,5e2 " -> −150    ",5" -> 1/2    "5," -> 5    "7e" -> 7
//   "1e41" -> kBeyondLimits    "1,2,3" -> kInvalid
ExactReading ReadExactly(std::string_view text, std::string_view separator);

// The exact value of a finite extended value (every one is a binary
// fraction): Extended::FromInteger(3) -> 3, the value stored for 0,2 ->
// 14757395258967641293/73786976294838206464.
Rational ExactValue(solver::Extended value);

// A number in the simplest exact form: an integer, a terminating decimal or
// a fraction in lowest terms; one of more than 30 digits is shortened, with
// «≈» before it:  1/5 -> "0,2"   −7/3 -> "−7/3"   10^40 -> "≈ 1·10⁴⁰"
std::string NumberText(const Rational &value, std::string_view separator);

// The value rounded to `significant` digits, trailing zeros dropped, in
// plain decimals for powers of ten from −6 to 14, otherwise as m·10ⁿ, and
// so too for a whole number whose rounding would pad it with zeros:
//   (1/3, 6) -> "0,333333"   (−1/10^10, 6) -> "−1·10⁻¹⁰"
//   (1008888,19, 6) -> "1,00889·10⁶"   (1000000, 6) -> "1000000"
std::string ApproximateText(const Rational &value, int significant, std::string_view separator);

// A stored value's exact decimal, cut after 25 significant digits with «…»:
//   the value stored for 0,2 -> "0,2000000000000000000027105…"
std::string StoredValueText(solver::Extended value, std::string_view separator);

// A value's magnitude rounded to `significant` digits (ties away from zero)
// and the power of ten of its leading digit: |value| ≈ digits·10^(power −
// significant + 1). Quick for parts of any length. Zero: {0, 0}.
//   Leading(Rational(-1, 3), 4) -> {3333, -1}     Leading(9999, 2) -> {10, 4}
struct LeadingDigits
{
    Integer digits;
    long long power = 0;
};
LeadingDigits Leading(const Rational &value, int significant);

// Superscript digits and minus for a power of ten: −21 -> "⁻²¹".
std::string Superscript(long long power);
inline constexpr std::string_view kSuperscriptDigits[] = { "⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹" };

// Whether a rational is the square of a rational, and its root if it is.
bool IsSquare(const Rational &value, Rational &root);

// √n as s·√r with r free of square factors where that can be told: fully
// below 10¹⁸ (trial division to the cube root, then the rest tested for a
// square); above, factors up to 10⁶ and the rest tested for a square. The
// form is always right, and the simplest in the first case.
struct RootForm
{
    Integer outside; // s
    Integer inside; // r
};
RootForm SimplestRoot(const Integer &n);

// value with its numerator and denominator each cut to its leading 256 bits:
// within 2⁻²⁵⁰ of it, its sign kept, and quick to compute with however
// long its parts were (an exact D of coefficients near the format's ends
// has tens of thousands of bits).
Rational LeadingBits(const Rational &value);

// √value to about `digits` significant digits, as a rational.
Rational ApproximateSquareRoot(const Rational &value, int digits);

} // namespace lesson
