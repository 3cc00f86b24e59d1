// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/errors.h"
#include "solver/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fpu_control.h>
#include <functional>
#include <limits>

using namespace solver;

namespace {

constexpr long double kMax = std::numeric_limits<long double>::max();
constexpr long double kInf = std::numeric_limits<long double>::infinity();
const long double kNaN = std::numeric_limits<long double>::quiet_NaN();

enum class Fault { None, ZeroDivide, InvalidOp, Overflow };

Fault faultOf(const std::function<long double()> &operation, long double &result)
{
    try {
        result = operation();
        return Fault::None;
    } catch (const EZeroDivide &) {
        return Fault::ZeroDivide;
    } catch (const EInvalidOp &) {
        return Fault::InvalidOp;
    } catch (const EOverflow &) {
        return Fault::Overflow;
    }
}

} // namespace

TEST(ExtendedArithmetic, FaultsAreFoundFromOperandsAndResult)
{
    struct Case
    {
        const char *what;
        std::function<long double()> operation;
        Fault fault;
        long double result;
    };
    // clang-format off
    const Case cases[] = {
        { "1 / 0",            [] { return Divide(1, 0); },               Fault::ZeroDivide, 0 },
        { "-1 / -0",          [] { return Divide(-1, -0.0L); },          Fault::ZeroDivide, 0 },
        { "0 / 0",            [] { return Divide(0, 0); },               Fault::InvalidOp,  0 },
        { "-0 / 0",           [] { return Divide(-0.0L, 0); },           Fault::InvalidOp,  0 },
        { "max / tiny",       [] { return Divide(kMax, 0.5L); },         Fault::Overflow,   0 },
        { "1e3000 * 1e3000",  [] { return Multiply(1e3000L, 1e3000L); }, Fault::Overflow,   0 },
        { "max + max",        [] { return Add(kMax, kMax); },            Fault::Overflow,   0 },
        { "-max - max",       [] { return Subtract(-kMax, kMax); },      Fault::Overflow,   0 },
        { "sqrt(-1)",         [] { return SquareRoot(-1); },             Fault::InvalidOp,  0 },
        { "inf * 0",          [] { return Multiply(kInf, 0); },          Fault::InvalidOp,  0 },
        { "NaN operand",      [] { return Add(kNaN, 1); },               Fault::InvalidOp,  0 },
        { "-NaN",             [] { return Negate(kNaN); },               Fault::InvalidOp,  0 },
        // underflow is silent: the rounded subnormal, or zero
        { "1e-3000 * 1e-3000", [] { return Multiply(1e-3000L, 1e-3000L); }, Fault::None, 0 },
        { "min / 2",          [] { return Divide(std::numeric_limits<long double>::min(), 2); },
                              Fault::None, std::numeric_limits<long double>::min() / 2 },
        { "1 / 4",            [] { return Divide(1, 4); },               Fault::None,       0.25L },
        { "sqrt(16)",         [] { return SquareRoot(16); },             Fault::None,       4 },
        { "-(2)",             [] { return Negate(2); },                  Fault::None,       -2 },
    };
    // clang-format on
    for (const Case &c : cases) {
        long double result = -1;
        EXPECT_EQ(faultOf(c.operation, result), c.fault) << c.what;
        if (c.fault == Fault::None) {
            EXPECT_EQ(result, c.result) << c.what;
        }
    }
}

TEST(ExtendedArithmetic, SquareRootOfNegativeZeroIsNegativeZero)
{
    const long double root = SquareRoot(-0.0L);
    EXPECT_EQ(root, 0.0L);
    EXPECT_TRUE(std::signbit(root));
}

TEST(ExtendedArithmetic, EnvironmentRestoresFullPrecisionAndNearestRounding)
{
    // Start from a double-precision, round-up control word, as foreign code
    // might leave it, and check that the start-up setting brings back
    // 64 significand bits rounded to nearest.
    fpu_control_t degraded = (_FPU_DEFAULT & ~_FPU_EXTENDED & ~0x0C00) | _FPU_DOUBLE | _FPU_RC_UP;
    _FPU_SETCW(degraded);
    SetArithmeticEnvironment();

    fpu_control_t controlWord = 0;
    _FPU_GETCW(controlWord);
    EXPECT_EQ(controlWord & 0x1F3F, 0x033F);

    volatile long double one = 1;
    EXPECT_EQ(Add(one, 0x1p-63L), 1 + 0x1p-63L); // needs the 64-bit significand
    EXPECT_EQ(Add(one, 0x1p-64L), 1.0L); // a tie, to even
    EXPECT_EQ(Add(one, 0x1.8p-64L), 1 + 0x1p-63L); // above half an ulp rounds up
    EXPECT_EQ(Divide(one, 3), 1.0L / 3);
}
