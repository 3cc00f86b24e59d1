// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The lesson's emulated double and float against MPFR set up as each
// format: precision, exponent range and subnormals. Products, quotients,
// sums and square roots of random values of every size, subnormals among
// them, rounded the same to the last bit.
#include "lesson/binary_format.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdint>
#include <random>
#include <string>

using namespace lesson;

namespace {

class MpfrFormat
{
public:
    explicit MpfrFormat(const BinaryFormat &format)
        : m_emin(mpfr_get_emin()), m_emax(mpfr_get_emax()), m_precision(format.precision)
    {
        // MPFR writes values as 0.1b… · 2^e.
        mpfr_set_emin(format.minExponent - format.precision + 2);
        mpfr_set_emax(format.maxExponent + 1);
    }
    ~MpfrFormat()
    {
        mpfr_set_emin(m_emin);
        mpfr_set_emax(m_emax);
    }
    MpfrFormat(const MpfrFormat &) = delete;
    MpfrFormat &operator=(const MpfrFormat &) = delete;

    // The operation in MPFR, as a rational; nothing on overflow.
    template<typename Operation>
    std::optional<Rational> Apply(Operation operation)
    {
        mpfr_t result;
        mpfr_init2(result, m_precision);
        const int ternary = operation(result);
        mpfr_subnormalize(result, mpfr_check_range(result, ternary, MPFR_RNDN), MPFR_RNDN);
        std::optional<Rational> value;
        if (!mpfr_inf_p(result))
            value = rationalOf(result);
        mpfr_clear(result);
        return value;
    }

    static Rational rationalOf(const mpfr_t x)
    {
        if (mpfr_zero_p(x))
            return 0;
        mpz_t significand;
        mpz_init(significand);
        const mpfr_exp_t exponent = mpfr_get_z_2exp(significand, x);
        char *digits = mpz_get_str(nullptr, 10, significand);
        std::string text = digits;
        free(digits);
        mpz_clear(significand);
        const bool negative = text.front() == '-';
        Integer magnitude = IntegerFromDigits(negative ? text.substr(1) : text);
        const Integer one = 1;
        Rational value = exponent >= 0 ? Rational(magnitude << static_cast<unsigned>(exponent))
                                       : Rational(magnitude, one << static_cast<unsigned>(-exponent));
        return negative ? Rational(-value) : value;
    }

private:
    mpfr_exp_t m_emin, m_emax;
    int m_precision;
};

// A random value of the format, every binade and subnormals included.
Rational randomValue(std::mt19937_64 &random, const BinaryFormat &format)
{
    const Integer one = 1;
    const Integer significand = (random() >> (64 - format.precision)) | (one << (format.precision - 1));
    const long long span = format.maxExponent - format.minExponent + format.precision + 2;
    const long long exponent = static_cast<long long>(random() % static_cast<std::uint64_t>(span))
            + format.minExponent - format.precision;
    Rational value = exponent >= 0 ? Rational(significand << static_cast<unsigned>(exponent))
                                   : Rational(significand, one << static_cast<unsigned>(-exponent));
    const std::optional<Rational> representable = Round(value, format);
    value = representable ? *representable : Rational(0);
    return random() % 2 ? Rational(-value) : value;
}

void setExactly(mpfr_t target, const Rational &value)
{
    mpq_t q;
    mpq_init(q);
    const std::string text = numerator(value).str() + "/" + denominator(value).str();
    mpq_set_str(q, text.c_str(), 10);
    mpfr_set_q(target, q, MPFR_RNDN); // exact: the value is of the format
    mpq_clear(q);
}

} // namespace

TEST(BinaryFormat, EveryOperationRoundedAsMpfrRoundsIt)
{
    std::mt19937_64 random(20270102);
    for (const BinaryFormat &format : { kBinary64, kBinary32 }) {
        MpfrFormat mpfr(format);
        mpfr_t x, y;
        mpfr_inits2(format.precision + 2, x, y, nullptr);
        for (int i = 0; i < 4000; ++i) {
            const Rational a = randomValue(random, format), b = randomValue(random, format);
            setExactly(x, a);
            setExactly(y, b);
            SCOPED_TRACE(format.name + std::string(": ") + a.str() + " and " + b.str());
            EXPECT_EQ(Round(a * b, format), mpfr.Apply([&](mpfr_t r) { return mpfr_mul(r, x, y, MPFR_RNDN); }));
            EXPECT_EQ(Round(a + b, format), mpfr.Apply([&](mpfr_t r) { return mpfr_add(r, x, y, MPFR_RNDN); }));
            if (b != 0) {
                EXPECT_EQ(Round(a / b, format), mpfr.Apply([&](mpfr_t r) { return mpfr_div(r, x, y, MPFR_RNDN); }));
            }
            if (a > 0) {
                EXPECT_EQ(SquareRoot(a, format), *mpfr.Apply([&](mpfr_t r) { return mpfr_sqrt(r, x, MPFR_RNDN); }));
            }
        }
        mpfr_clears(x, y, nullptr);
    }
}

// The worked examples of the header, and the format's edges.
TEST(BinaryFormat, Edges)
{
    EXPECT_EQ(Round(Rational(1, 10), kBinary64), Rational(Integer(3602879701896397), Integer(36028797018963968)));
    EXPECT_EQ(SquareRoot(2, kBinary32), Rational(11863283, 8388608));
    const Integer one = 1;
    EXPECT_EQ(Round(Rational(one, one << 1080), kBinary64), Rational(0));
    EXPECT_EQ(Round(Rational(one, one << 1074), kBinary64), Rational(one, one << 1074)); // the smallest subnormal
    EXPECT_EQ(Round(Rational(one, one << 1075), kBinary64), Rational(0)); // half of it: a tie, to even zero
    EXPECT_FALSE(Round(Rational(one << 1024), kBinary64).has_value());
    EXPECT_FALSE(Round(Rational(one << 128), kBinary32).has_value());
    EXPECT_TRUE(Round(Rational(one << 127), kBinary32).has_value());
}
