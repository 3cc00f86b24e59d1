// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// ParseCoefficient and FormatResultNumber against MPFR, an independent
// multiple-precision reference set up as the extended format: 64 significand
// bits, its exponent range, and subnormals.
#include "separator_fixture.h"
#include "solver/x87_rounding.h"

#include "solver/errors.h"
#include "solver/format_result_number.h"
#include "solver/parse_coefficient.h"

#include <gmp.h>
#include <mpfr.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

using namespace solver;

namespace {

// Fixed seeds make a run repeatable with the same standard library. The order of the draws matters
// as well: one draw more or less changes the cases that follow it.
constexpr std::uint64_t kSeed = 20261222;
constexpr int kCases = 20000;

// The reference takes its precision and range from the LDBL_ constants, so it models the extended
// format only where long double has 64 significand bits. Both reference functions work in m_value,
// and each call overwrites it.
class ExtendedFormatOracle : public CommaSeparator
{
protected:
    // MPFR's exponent range is global state, so the old limits are saved before they are changed.
    // With LDBL_MIN_EXP = -16381 the lower limit is -16381 - 64 + 1 = -16444, and 0.1b * 2^-16444
    // is 2^-16445.
    void SetUp() override
    {
        CommaSeparator::SetUp();
        m_emin = mpfr_get_emin();
        m_emax = mpfr_get_emax();
        // MPFR writes values as 0.1b... * 2^e; the extended format's smallest
        // subnormal is 2^-16445 and its largest value is below 2^16384.
        mpfr_set_emin(LDBL_MIN_EXP - LDBL_MANT_DIG + 1);
        mpfr_set_emax(LDBL_MAX_EXP);
        mpfr_init2(m_value, LDBL_MANT_DIG);
    }
    void TearDown() override
    {
        mpfr_clear(m_value);
        // Without this, later MPFR work on the same thread would keep the narrowed range.
        mpfr_set_emin(m_emin);
        mpfr_set_emax(m_emax);
        CommaSeparator::TearDown();
    }

    // The correctly rounded extended value of a decimal text written with a
    // point; false when it overflows.
    bool referenceValue(const std::string &pointText, long double &value)
    {
        char *end = nullptr;
        int ternary = mpfr_strtofr(m_value, pointText.c_str(), &end, 10, MPFR_RNDN);
        EXPECT_EQ(*end, '\0') << pointText;
        // The ternary value tells on which side of the exact number the rounding fell.
        // mpfr_subnormalize needs it to cut a subnormal to fewer bits as if the text had been
        // rounded only once.
        ternary = mpfr_check_range(m_value, ternary, MPFR_RNDN);
        mpfr_subnormalize(m_value, ternary, MPFR_RNDN);
        if (mpfr_inf_p(m_value))
            return false;
        // Exact: the value already has the precision and range of the format.
        value = mpfr_get_ld(m_value, MPFR_RNDN);
        return true;
    }

    // The display text by an independent route: MPFR's exact conversion to
    // the 18 nearest digits, then integer arithmetic in units of 10^-4.
    std::string referenceText(long double value)
    {
        // True for negative zero too, so its sign is not shown.
        if (value == 0)
            return "0,0000";
        mpfr_set_ld(m_value, value, MPFR_RNDN);
        mpfr_exp_t exponent = 0;
        // The digits stand for 0.ddd... * 10^exponent. For 1.5 they are 15 followed by sixteen
        // zeros, with exponent 1: shift is -13, units becomes 15000 and the text "1,5000".
        char *digits = mpfr_get_str(nullptr, &exponent, 10, 18, m_value, MPFR_RNDN);
        const bool negative = digits[0] == '-';
        mpz_t units, scale, remainder;
        mpz_inits(units, scale, remainder, nullptr);
        mpz_set_str(units, digits + (negative ? 1 : 0), 10);
        mpfr_free_str(digits);
        // value ~ units * 10^(exponent - 18); want units of 10^-4.
        const long shift = static_cast<long>(exponent) - 18 + 4;
        if (shift >= 0) {
            mpz_ui_pow_ui(scale, 10, static_cast<unsigned long>(shift));
            mpz_mul(units, units, scale);
        } else if (shift < -18) {
            // Here exponent is at most -5, so the value is below 10^-5 and cannot reach half a
            // unit. At shift = -18 it still can: 0.00005 rounds up to one unit.
            mpz_set_ui(units, 0);
        } else {
            mpz_ui_pow_ui(scale, 10, static_cast<unsigned long>(-shift));
            mpz_tdiv_qr(units, remainder, units, scale);
            // Doubling the remainder compares it with half the divisor without leaving integers.
            mpz_mul_ui(remainder, remainder, 2);
            if (mpz_cmp(remainder, scale) >= 0) // half away from zero
                mpz_add_ui(units, units, 1);
        }
        std::string text;
        // Tested after rounding, so a small negative value such as -0.00001 gives "0,0000" without
        // a minus.
        if (mpz_sgn(units) == 0) {
            text = "0,0000";
        } else {
            char *unitDigits = mpz_get_str(nullptr, 10, units);
            std::string all = unitDigits;
            free(unitDigits);
            const std::string sign = negative ? "-" : "";
            if (all.size() > 22) { // at least 10^18
                // Units is not zero here, so a nonzero digit is always found. For 1.5 * 10^18
                // units has 23 digits, shown is 2 and power is 18: "1,5E0018".
                const std::size_t shown = all.find_last_not_of('0') + 1;
                const std::size_t power = all.size() - 1 - 4;
                std::string mantissa = all.substr(0, 1);
                if (shown > 1)
                    mantissa += "," + all.substr(1, shown - 1);
                char exponentText[32];
                std::snprintf(exponentText, sizeof exponentText, "E%04zu", power);
                text = sign + mantissa + exponentText;
            } else {
                // Leaves at least one digit before the comma: 5 units become "00005", then
                // "0,0005".
                if (all.size() < 5)
                    all.insert(0, 5 - all.size(), '0');
                text = sign + all.substr(0, all.size() - 4) + "," + all.substr(all.size() - 4);
            }
        }
        mpz_clears(units, scale, remainder, nullptr);
        return text;
    }

    mpfr_t m_value;

private:
    mpfr_exp_t m_emin = 0, m_emax = 0;
};

// Builds only texts the parser's grammar accepts: at least one digit, and the separator may come
// first or last.
std::string randomDecimalText(std::mt19937_64 &random)
{
    std::uniform_int_distribution<int> digitCount(1, 40), digit(0, 9), coin(0, 1),
            wayOfChoosing(0, 2);
    const int count = digitCount(random);
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + digit(random));
    std::string text = coin(random) ? "-" : "";
    // The separator somewhere, or nowhere.
    std::uniform_int_distribution<int> separatorAt(-1, count);
    const int at = separatorAt(random);
    if (at < 0)
        text += digits;
    else
        text += digits.substr(0, static_cast<std::size_t>(at)) + ","
                + digits.substr(static_cast<std::size_t>(at));
    // Exponents across the whole range, crowded at the two ends of the format
    // and around ordinary values.
    using Exponents = std::uniform_int_distribution<int>;
    // Exponents stay within 4999 either way because the parser refuses a longer one such as 1e5000
    // as text, whatever its value.
    const int kind = wayOfChoosing(random);
    const int exponent = kind == 0 ? Exponents(-4999, 4999)(random)
            : kind == 1            ? Exponents(-30, 30)(random)
            : coin(random)         ? Exponents(4900, 4960)(random)
                                   : Exponents(-4999, -4930)(random);
    text += (coin(random) ? "e" : "E") + std::to_string(exponent);
    return text;
}

long double randomExtended(std::mt19937_64 &random)
{
    // The top bit is set to make the significand normalized, so the value lies from 2^exponent up
    // to, but not including, 2^(exponent + 1).
    const std::uint64_t significand = random() | (std::uint64_t { 1 } << 63);
    std::uniform_int_distribution<int> wayOfChoosing(0, 2), coin(0, 1);
    using Exponents = std::uniform_int_distribution<int>;
    const int kind = wayOfChoosing(random);
    // The lowest exponents round to subnormals or zero in ldexp. The second range passes 10^18,
    // about 2^59.8, so it reaches the E form too.
    const int exponent = kind == 0 ? Exponents(-16445 - 63, 16383)(random) // the whole format
            : kind == 1            ? Exponents(-20, 64)(random) // the fixed form
                                   : Exponents(-40, -10)(random); // around the cut
    const long double value = std::ldexp(static_cast<long double>(significand), exponent - 63);
    return coin(random) ? -value : value;
}

} // namespace

TEST_F(ExtendedFormatOracle, ParseCoefficientIsCorrectlyRounded)
{
    std::mt19937_64 random(kSeed);
    int overflows = 0, zeros = 0;
    for (int i = 0; i < kCases; ++i) {
        const std::string text = randomDecimalText(random);
        std::string pointText = text;
        std::replace(pointText.begin(), pointText.end(), ',', '.');
        long double expected = 0;
        if (!referenceValue(pointText, expected)) {
            ++overflows;
            // A value too large for the format must be refused, not returned as infinity.
            EXPECT_THROW(ParseCoefficient(text), EConvertError) << text;
            continue;
        }
        zeros += expected == 0;
        long double parsed = 0;
        ASSERT_NO_THROW(parsed = ToLongDouble(ParseCoefficient(text))) << text;
        ASSERT_EQ(parsed, expected) << text;
        // The comparison above holds for 0 and -0 alike, so the sign is checked separately.
        ASSERT_EQ(std::signbit(parsed), std::signbit(expected)) << text;
    }
    // The generator must reach both ends of the range.
    EXPECT_GT(overflows, kCases / 50);
    // At least 401 of the 20000 cases must give zero, or the low end was hardly tested.
    EXPECT_GT(zeros, kCases / 50);
}

TEST_F(ExtendedFormatOracle, FormatResultNumberShowsTheNearestEighteenDigits)
{
    std::mt19937_64 random(kSeed + 1);
    for (int i = 0; i < kCases; ++i) {
        const long double value = randomExtended(random);
        ASSERT_EQ(FormatResultNumber(FromLongDouble(value)), referenceText(value))
                << std::hexfloat << static_cast<double>(value);
    }
}
