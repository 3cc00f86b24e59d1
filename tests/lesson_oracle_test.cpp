// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The lesson's exact arithmetic against an independent reference: MPFR
// converting the same binary values to decimal, and taking square roots at
// a far higher precision.
#include "lesson/exact.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdint>
#include <random>
#include <string>

using namespace lesson;

namespace {

// An MPFR number set exactly to a finite extended value's bits.
void setExactly(mpfr_t target, solver::Extended value)
{
    const int exponent = value.BiasedExponent() == 0 ? 1 - 16383 - 63 : value.BiasedExponent() - 16383 - 63;
    mpfr_set_uj_2exp(target, value.Significand(), exponent, MPFR_RNDN); // 64 bits: exact at 64
    if (value.IsNegative())
        mpfr_neg(target, target, MPFR_RNDN);
}

// The first 25 significant digits by MPFR, cut towards zero, and the power
// of ten of the first.
std::string mpfrDigits(solver::Extended value, long &power)
{
    mpfr_t x;
    mpfr_init2(x, 64);
    setExactly(x, value);
    mpfr_exp_t exponent = 0;
    char *digits = mpfr_get_str(nullptr, &exponent, 10, 25, x, MPFR_RNDZ);
    std::string result(digits[0] == '-' ? digits + 1 : digits);
    mpfr_free_str(digits);
    mpfr_clear(x);
    power = static_cast<long>(exponent) - 1;
    return result;
}

// The digits of a StoredValueText, without sign, separator, "…" or power.
std::string shownDigits(const std::string &text, long &power)
{
    std::string digits;
    const std::size_t times = text.find("·10");
    const std::string mantissa = text.substr(0, times);
    for (char c : mantissa)
        if (c >= '0' && c <= '9')
            digits += c;
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    const std::size_t comma = mantissa.find(',');
    // The power of the first significant digit from where it stands.
    std::size_t digitsBeforeComma = 0;
    for (std::size_t i = 0; i < (comma == std::string::npos ? mantissa.size() : comma); ++i)
        if (mantissa[i] >= '0' && mantissa[i] <= '9')
            ++digitsBeforeComma;
    power = static_cast<long>(digitsBeforeComma) - 1 - static_cast<long>(firstNonZero);
    if (times != std::string::npos) {
        const std::string superscript = text.substr(times + std::string("·10").size());
        static const char *kDigits[] = { "⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹" };
        long exponent = 0;
        bool negative = false;
        for (std::size_t i = 0; i < superscript.size();) {
            if (superscript.compare(i, std::string("⁻").size(), "⁻") == 0) {
                negative = true;
                i += std::string("⁻").size();
                continue;
            }
            for (int d = 0; d < 10; ++d) {
                const std::string s = kDigits[d];
                if (superscript.compare(i, s.size(), s) == 0) {
                    exponent = exponent * 10 + d;
                    i += s.size();
                    break;
                }
            }
        }
        power += negative ? -exponent : exponent;
    }
    digits.erase(0, firstNonZero);
    return digits;
}

} // namespace

// Every stored value's decimal, over the whole range, subnormals too.
TEST(ExactOracle, StoredValuesHaveMpfrsDigits)
{
    std::mt19937_64 random(4936);
    for (int i = 0; i < 3000; ++i) {
        const auto exponent = static_cast<std::uint16_t>(random() % 0x7FFF);
        std::uint64_t significand = random();
        if (exponent != 0)
            significand |= solver::Extended::kIntegerBit;
        else
            significand &= ~solver::Extended::kIntegerBit;
        if (significand == 0)
            continue;
        const auto value = solver::Extended::FromBits(
                static_cast<std::uint16_t>(exponent | (i % 2 ? 0x8000 : 0)), significand);
        long expectedPower = 0, shownPower = 0;
        std::string expected = mpfrDigits(value, expectedPower);
        const std::string text = StoredValueText(value, ",");
        std::string shown = shownDigits(text, shownPower);
        // MPFR writes 25 digits always; ours drops trailing zeros of an exact end.
        shown.resize(25, '0');
        ASSERT_EQ(shown, expected) << text;
        ASSERT_EQ(shownPower, expectedPower) << text;
        ASSERT_EQ(text.rfind("−", 0) == 0, value.IsNegative()) << text;
    }
}

// √(p/q) to 80 digits against MPFR's square root at 1,000 bits.
TEST(ExactOracle, SquareRootsAgreeWithMpfr)
{
    std::mt19937_64 random(31);
    mpfr_t expected, shown, denominatorValue;
    mpfr_inits2(1000, expected, shown, denominatorValue, static_cast<mpfr_ptr>(nullptr));
    auto setRational = [&denominatorValue](mpfr_t target, const Rational &x) {
        mpfr_set_str(target, numerator(x).str().c_str(), 10, MPFR_RNDN);
        mpfr_set_str(denominatorValue, denominator(x).str().c_str(), 10, MPFR_RNDN);
        mpfr_div(target, target, denominatorValue, MPFR_RNDN);
    };
    for (int i = 0; i < 300; ++i) {
        const Rational value(Integer(random() % 1000000007 + 1) * Integer(random()) * Integer(random()),
                             Integer(random() % 999983 + 1));
        setRational(expected, value);
        mpfr_sqrt(expected, expected, MPFR_RNDN);
        setRational(shown, ApproximateSquareRoot(value, 80));
        mpfr_sub(shown, shown, expected, MPFR_RNDN);
        mpfr_div(shown, shown, expected, MPFR_RNDN);
        mpfr_abs(shown, shown, MPFR_RNDN);
        ASSERT_LT(mpfr_get_d(shown, MPFR_RNDN), 1e-75) << value.str();
    }
    mpfr_clears(expected, shown, denominatorValue, static_cast<mpfr_ptr>(nullptr));
}
