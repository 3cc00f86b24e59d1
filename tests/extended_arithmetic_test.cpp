// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "extended_bits.h"

#include "solver/errors.h"
#include "solver/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <functional>

using namespace solver;

namespace {

// The largest finite value, (2 - 2^-63) * 2^16383: the exponent field is one below the all-ones
// field of infinities and NaNs.
const Extended kMax = Bits(0x7FFE, 0xFFFFFFFFFFFFFFFF);
// 2^-16382, the last value with the integer bit set at exponent field 1; half of it is already
// subnormal.
const Extended kSmallestNormal = Bits(0x0001, 0x8000000000000000);
const Extended kInf = Extended::Infinity();
const Extended kNaN = Extended::QuietNaN();
const Extended kOne = Integer(1);

enum class Fault { None, ZeroDivide, InvalidOp, Overflow };

// Runs the operation and turns the exception it throws into a Fault. The result is assigned only
// when nothing is thrown; otherwise it keeps the caller's value. An exception of another type
// passes through and fails the test.
Fault faultOf(const std::function<Extended()> &operation, Extended &result)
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

// The thrown type depends on the operands as well as the result: 1 / 0 is a ZeroDivide but 0 / 0
// an InvalidOp. Overflow is judged after the calculation: 2^9000 is an ordinary value, but its
// square, 2^18000, is past the format's limit just under 2^16384. The square of 2^-9000 is far
// below the smallest subnormal, 2^-16445, and becomes a zero with the product's sign, with no
// exception.
TEST(ExtendedArithmetic, FaultsAreFoundFromOperandsAndResult)
{
    struct Case
    {
        const char *what;
        // Held as a function so that the exception is thrown inside faultOf, not while the table
        // is being built.
        std::function<Extended()> operation;
        Fault fault;
        // Compared only in rows whose fault is None; the others leave it as {}.
        Extended result;
    };
    // The lambdas capture these by reference, so they are declared before the table and live as
    // long as it does.
    const Extended zero = Integer(0), minusZero = Extended::Zero(true);
    // clang-format off
    const Case cases[] = {
        { "1 / 0",              [&] { return Divide(kOne, zero); },              Fault::ZeroDivide, {} },
        { "-1 / -0",            [&] { return Divide(Integer(-1), minusZero); },  Fault::ZeroDivide, {} },
        { "0 / 0",              [&] { return Divide(zero, zero); },              Fault::InvalidOp,  {} },
        { "-0 / 0",             [&] { return Divide(minusZero, zero); },         Fault::InvalidOp,  {} },
        { "max / 0.5",          [&] { return Divide(kMax, PowerOfTwo(-1)); },    Fault::Overflow,   {} },
        { "2^9000 * 2^9000",    [&] { return Multiply(PowerOfTwo(9000), PowerOfTwo(9000)); }, Fault::Overflow, {} },
        { "max + max",          [&] { return Add(kMax, kMax); },                 Fault::Overflow,   {} },
        { "-max - max",         [&] { return Subtract(kMax.Negated(), kMax); },  Fault::Overflow,   {} },
        { "sqrt(-1)",           [&] { return SquareRoot(Integer(-1)); },         Fault::InvalidOp,  {} },
        { "inf * 0",            [&] { return Multiply(kInf, zero); },            Fault::InvalidOp,  {} },
        { "NaN operand",        [&] { return Add(kNaN, kOne); },                 Fault::InvalidOp,  {} },
        { "-NaN",               [&] { return Negate(kNaN); },                    Fault::InvalidOp,  {} },
        // underflow is silent: the rounded subnormal, or zero
        { "2^-9000 * 2^-9000",  [&] { return Multiply(PowerOfTwo(-9000), PowerOfTwo(-9000)); }, Fault::None, zero },
        { "-2^-9000 * 2^-9000", [&] { return Multiply(PowerOfTwo(-9000).Negated(), PowerOfTwo(-9000)); },
                                Fault::None, minusZero },
        { "min / 2",            [&] { return Divide(kSmallestNormal, Integer(2)); }, Fault::None,
                                Bits(0x0000, 0x4000000000000000) },
        { "min * 0.75",         [&] { return Multiply(kSmallestNormal, Bits(0x3FFE, 0xC000000000000000)); },
                                Fault::None, Bits(0x0000, 0x6000000000000000) },
        // a subnormal is rounded once, at its own precision: 1.5 and 2.5
        // times the smallest subnormal are ties, to even
        { "3 * 2^-16446",       [&] { return Multiply(Bits(0x0000, 3), PowerOfTwo(-1)); },
                                Fault::None, Bits(0x0000, 2) },
        { "5 * 2^-16446",       [&] { return Multiply(Bits(0x0000, 5), PowerOfTwo(-1)); },
                                Fault::None, Bits(0x0000, 2) },
        { "1 / 4",              [&] { return Divide(kOne, Integer(4)); },        Fault::None, PowerOfTwo(-2) },
        { "sqrt(16)",           [&] { return SquareRoot(Integer(16)); },         Fault::None, Integer(4) },
        { "sqrt(-0)",           [&] { return SquareRoot(minusZero); },           Fault::None, minusZero },
        { "-(2)",               [&] { return Negate(Integer(2)); },              Fault::None, Integer(-2) },
        { "1 + -1",             [&] { return Add(kOne, Integer(-1)); },          Fault::None, zero },
        { "-0 - 0",             [&] { return Subtract(minusZero, zero); },       Fault::None, minusZero },
        { "1 / 3",              [&] { return Divide(kOne, Integer(3)); },        Fault::None,
                                Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB) },
    };
    // clang-format on
    for (const Case &c : cases) {
        // No row expects -7, so a result that was never assigned cannot pass for a right one.
        Extended result = Integer(-7);
        EXPECT_EQ(faultOf(c.operation, result), c.fault) << c.what;
        if (c.fault == Fault::None) {
            EXPECT_EQ(result, c.result) << c.what;
        }
    }
}

// From 1 up to 2 neighbouring values are 2^-63 apart, so adding 2^-64 lands exactly halfway. The
// even neighbour is the one whose last significand bit is 0.
TEST(ExtendedArithmetic, RoundsToSixtyFourBitsTiesToEven)
{
    // clang-format off
    EXPECT_EQ(Add(kOne, PowerOfTwo(-63)),  Bits(0x3FFF, 0x8000000000000001)); // needs the 64-bit significand
    EXPECT_EQ(Add(kOne, PowerOfTwo(-64)),  kOne);                             // a tie, to even
    // The exponent field 0x3FBF is 64 below that of 1, and the significand 0xC0... is 1.5. The sum
    // lies three quarters of the way to the next value, so it goes up.
    EXPECT_EQ(Add(kOne, Bits(0x3FBF, 0xC000000000000000)),                    // 1.5 * 2^-64: above the tie
              Bits(0x3FFF, 0x8000000000000001));
    // The same half step as in the tie above, but from an odd significand: the neighbours end in 1
    // and 2, and 2 is even.
    EXPECT_EQ(Add(Bits(0x3FFF, 0x8000000000000001), PowerOfTwo(-64)),         // a tie, to even: up
              Bits(0x3FFF, 0x8000000000000002));
    // Below 1 the spacing halves to 2^-64. The result lies between 1 and the all-ones significand
    // beneath it, which is odd, so 1 wins.
    EXPECT_EQ(Subtract(kOne, PowerOfTwo(-65)), kOne);                         // below 1 the tie is at 2^-65
    // The exact square is 1 - 2^-63 + 2^-128. The first two terms fit the format, and the last is
    // far less than half a step.
    EXPECT_EQ(Multiply(Bits(0x3FFE, 0xFFFFFFFFFFFFFFFF), Bits(0x3FFE, 0xFFFFFFFFFFFFFFFF)),
              Bits(0x3FFE, 0xFFFFFFFFFFFFFFFE));                              // (1 - 2^-64)^2, rounded down
    // The low 11 bits, 0x484, are not zero, so a root rounded to 53 bits would fail here.
    EXPECT_EQ(SquareRoot(Integer(2)), Bits(0x3FFF, 0xB504F333F9DE6484));
    // clang-format on
}
