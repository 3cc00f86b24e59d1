// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The software rounding (MPFR) against the x87 hardware, bit for bit: every
// operation, decimal rounding and 18-digit conversion on aimed and random
// cases. Equal results mean equal faults as well, since the faults are read
// from the results (extended_arithmetic.cpp). --cases=N sets how many cases
// each test runs.
#include "extended_bits.h"
#include "extended_cases.h"

#include "solver/extended_arithmetic.h"
#include "solver/software_rounding.h"
#include "solver/x87_rounding.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

using solver::Extended;
using solver::SoftwareRounding;
using solver::X87Rounding;

namespace {

// The number of cases per test. main may change it before the tests run, and the minimum counts
// that the tests demand scale with it.
long gCases = 1000000;

// Two not-a-numbers agree whatever their payloads: the program never shows one.
bool same(Extended x87, Extended software)
{
    return x87 == software || (x87.IsNaN() && software.IsNaN());
}

std::string bits(Extended value)
{
    std::ostringstream text;
    solver::PrintTo(value, &text);
    return text.str();
}

// What a set of results reached, so that a test can show its cases hit the
// hard places and not only ordinary values.
struct Reached
{
    // count() fills all of these except tie. Whether a result was an exact tie cannot be read from
    // the rounded value, so the tests set that one themselves.
    long subnormal = 0, zero = 0, overflow = 0, invalid = 0, tie = 0;

    void count(Extended result)
    {
        // A biased exponent of 0 is shared by zero and the subnormals, so zero has to be excluded
        // here.
        subnormal += result.BiasedExponent() == 0 && !result.IsZero();
        zero += result.IsZero();
        overflow += result.IsInfinite();
        invalid += result.IsNaN();
    }
    std::string report() const
    {
        return "subnormal " + std::to_string(subnormal) + ", zero " + std::to_string(zero)
                + ", overflow " + std::to_string(overflow) + ", invalid "
                + std::to_string(invalid) + ", exact ties " + std::to_string(tie);
    }
};

// Whether the exact result of a binary operation lies halfway between two
// neighbours of the format (found with MPFR at a higher precision; only
// for results in the normal range whose exact value is cheap to hold).
class TieFinder
{
public:
    // 2200 bits hold the exact sum of two 64-bit significands whose exponents are up to 2000
    // apart, which needs about 2065 bits. The list of numbers ends with a null pointer, and the
    // cast gives it the pointer type that a variadic call needs.
    TieFinder()
    {
        mpfr_inits2(2200, m_left, m_right, m_exact, static_cast<mpfr_ptr>(nullptr));
    }
    ~TieFinder() { mpfr_clears(m_left, m_right, m_exact, static_cast<mpfr_ptr>(nullptr)); }

    using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
    // Gives false whenever a tie cannot be established cheaply, so a count of its true answers is
    // a lower bound.
    bool isTie(Operation operation, Extended left, Extended right)
    {
        if (!left.IsFinite() || !right.IsFinite() || left.IsZero() || right.IsZero()
            || left.BiasedExponent() == 0 || right.BiasedExponent() == 0)
            return false;
        // Beyond this distance an exact sum might no longer fit the 2200 bits.
        const int apart = left.BiasedExponent() - right.BiasedExponent();
        if (apart > 2000 || apart < -2000)
            return false;
        set(m_left, left);
        set(m_right, right);
        // A nonzero return means that even 2200 bits did not hold the result, as for the quotient
        // 1 / 3, so it cannot be a tie. MPFR keeps its significand in [1/2, 1), so its exponents
        // -16381 to 16384 are exactly the normal range of the format.
        if (operation(m_exact, m_left, m_right, MPFR_RNDN) != 0 || mpfr_zero_p(m_exact)
            || mpfr_get_exp(m_exact) < -16381 || mpfr_get_exp(m_exact) > 16384)
            return false;
        mpfr_t probe;
        mpfr_init2(probe, 65);
        // A tie is a value that needs exactly 65 bits. For example, 2^64 + 1 fits in 65 bits but
        // not in 64, and lies halfway between 2^64 and 2^64 + 2.
        const bool exactAt65 = mpfr_set(probe, m_exact, MPFR_RNDN) == 0;
        // Changing the precision discards the probe's value, so it is set again from m_exact and
        // not from itself.
        mpfr_set_prec(probe, 64);
        const bool inexactAt64 = mpfr_set(probe, m_exact, MPFR_RNDN) != 0;
        mpfr_clear(probe);
        return exactAt65 && inexactAt64;
    }

private:
    static void set(mpfr_ptr number, Extended value)
    {
        // The significand is taken as a 64-bit integer and then scaled by 2^(exponent - bias -
        // 63). For 1.0 that is 2^63 * 2^-63. The target has 2200 bits, so nothing is rounded in
        // either step.
        mpfr_set_uj(number, value.Significand(), MPFR_RNDN);
        mpfr_mul_2si(number, number, value.BiasedExponent() - Extended::kExponentBias - 63,
                     MPFR_RNDN);
        if (value.IsNegative())
            mpfr_neg(number, number, MPFR_RNDN);
    }

    mpfr_t m_left, m_right, m_exact;
};

class RoundingPaths : public testing::Test
{
protected:
    // Both environments are set again before each test, so a result does not depend on which tests
    // ran earlier.
    void SetUp() override
    {
        X87Rounding::SetEnvironment();
        SoftwareRounding::SetEnvironment();
    }
};

using Binary = Extended (*)(Extended, Extended);
// The three functions must stand for the same operation: exact is used only to recognise ties and
// does not judge the other two.
struct BinaryOperation
{
    const char *name;
    Binary x87, software;
    TieFinder::Operation exact;
};

void compareBinary(const BinaryOperation &operation, std::uint64_t seed)
{
    cases::CaseSource source(seed);
    TieFinder ties;
    Reached reached;
    long mismatches = 0;
    for (long i = 0; i < gCases; ++i) {
        Extended left = source.operand();
        Extended right = source.coin() ? source.partner(left) : source.operand();
        // Applied after the ordinary choice, so about one pair in eight is replaced by one aimed
        // at a tie; hence left and right are not const.
        if (source.oneIn(8))
            source.tiePair(left, right);
        const Extended x87 = operation.x87(left, right);
        const Extended software = operation.software(left, right);
        reached.count(x87);
        // The tie search is sampled because it is slow next to the operations: every 16th case,
        // and about half of the others. oneIn draws from the same source, so changing this
        // condition also changes the cases that follow.
        if (i % 16 == 0 || source.oneIn(2))
            reached.tie += ties.isTie(operation.exact, left, right);
        // The counter rises only on a difference, since && skips it otherwise. All differences are
        // counted, but only the first ten are printed.
        if (!same(x87, software) && ++mismatches <= 10)
            ADD_FAILURE() << operation.name << "(" << bits(left) << ", " << bits(right)
                          << "): x87 " << bits(x87) << ", software " << bits(software);
    }
    EXPECT_EQ(mismatches, 0) << operation.name;
    std::printf("%s: %ld cases, %ld differ; %s\n", operation.name, gCases, mismatches,
                reached.report().c_str());
    // Guards against a case source that no longer reaches the subnormals. With fewer than 1000
    // cases the quotient is 0, so at least one subnormal result is still required.
    EXPECT_GT(reached.subnormal, gCases / 1000) << operation.name;
}

} // namespace

TEST_F(RoundingPaths, BinaryOperationsGiveTheX87sBits)
{
    const BinaryOperation operations[] = {
        { "product",    X87Rounding::Product,    SoftwareRounding::Product,    mpfr_mul },
        { "sum",        X87Rounding::Sum,        SoftwareRounding::Sum,        mpfr_add },
        { "difference", X87Rounding::Difference, SoftwareRounding::Difference, mpfr_sub },
        { "quotient",   X87Rounding::Quotient,   SoftwareRounding::Quotient,   mpfr_div },
    };
    // Each operation gets its own fixed seed, so its cases stay the same from run to run.
    std::uint64_t seed = 20261224;
    for (const BinaryOperation &operation : operations)
        compareBinary(operation, seed++);
}

TEST_F(RoundingPaths, SquareRootAndNegationGiveTheX87sBits)
{
    cases::CaseSource source(20261230);
    long mismatches = 0;
    for (long i = 0; i < gCases; ++i) {
        const Extended value = source.operand();
        const Extended x87 = X87Rounding::SquareRoot(value);
        const Extended software = SoftwareRounding::SquareRoot(value);
        if (!same(x87, software) && ++mismatches <= 10)
            ADD_FAILURE() << "sqrt(" << bits(value) << "): x87 " << bits(x87) << ", software "
                          << bits(software);
        // Negation flips the sign bit in software; the x87's fchs must agree.
        const Extended negated = solver::FromLongDouble(-solver::ToLongDouble(value));
        // Shares the counter and the limit of ten messages with the square root, so one value can
        // add two differences.
        if (!same(negated, solver::Negate(value)) && ++mismatches <= 10)
            ADD_FAILURE() << "-(" << bits(value) << "): x87 " << bits(negated);
    }
    EXPECT_EQ(mismatches, 0);
    std::printf("square root and negation: %ld cases, %ld differ\n", gCases, mismatches);
}

TEST_F(RoundingPaths, DecimalTextsRoundToTheX87sBits)
{
    cases::CaseSource source(20261231);
    Reached reached;
    long mismatches = 0;
    for (long i = 0; i < gCases; ++i) {
        const std::string text = source.decimalText();
        const Extended x87 = X87Rounding::FromDecimalText(text.c_str());
        const Extended software = SoftwareRounding::FromDecimalText(text.c_str());
        reached.count(x87);
        if (!same(x87, software) && ++mismatches <= 10)
            ADD_FAILURE() << text.substr(0, 200) << ": x87 " << bits(x87) << ", software "
                          << bits(software);
    }
    EXPECT_EQ(mismatches, 0);
    // TieFinder handles only binary operations; for decimal texts the source itself counts the
    // exact midpoints it generates.
    reached.tie = source.exactMidpoints;
    std::printf("decimal texts: %ld cases, %ld differ; %s\n", gCases, mismatches,
                reached.report().c_str());
    EXPECT_GT(reached.overflow, gCases / 100);
    EXPECT_GT(reached.subnormal, gCases / 100);
}

TEST_F(RoundingPaths, EighteenDigitsAreTheX87Conversions)
{
    cases::CaseSource source(20270101);
    long mismatches = 0;
    for (long i = 0; i < gCases; ++i) {
        const Extended value = source.digitsValue();
        // Zero has no first significant digit and so no 18-digit form to compare. Skipped values
        // still count in the total printed at the end.
        if (value.IsZero())
            continue;
        const solver::EighteenDigits x87 = X87Rounding::NearestDigits(value);
        const solver::EighteenDigits software = SoftwareRounding::NearestDigits(value);
        // Digits and exponent must both agree. The digits are printed with an explicit length of
        // 18, so no terminating zero is relied on.
        if ((x87.digits != software.digits || x87.exponent != software.exponent)
            && ++mismatches <= 10)
            ADD_FAILURE() << bits(value) << ": x87 " << std::string(x87.digits.data(), 18) << "e"
                          << x87.exponent << ", software "
                          << std::string(software.digits.data(), 18) << "e" << software.exponent;
    }
    EXPECT_EQ(mismatches, 0);
    std::printf("18 digits: %ld cases, %ld differ\n", gCases, mismatches);
}

int main(int argc, char **argv)
{
    // GoogleTest takes its own flags out of argv first; the loop then looks for --cases=, whose 8
    // characters are skipped to reach the number. Other arguments are ignored, and if the option
    // is repeated the last one counts.
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--cases=", 8) == 0)
            gCases = std::atol(argv[i] + 8);
    return RUN_ALL_TESTS();
}
