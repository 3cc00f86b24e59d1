// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/extended_arithmetic.h"

#include "solver/errors.h"
#include "solver/rounding_path.h"

namespace solver {

namespace {

// Every operation ends here: the result of finite operands is either a value
// or one of the faults.
Extended checkedResult(Extended result, bool operandsFinite)
{
    // The callers reject not-a-number operands first, so one found here comes from the operation
    // itself, such as infinity minus infinity.
    if (result.IsNaN())
        throw EInvalidOp();
    // An infinity that came from an infinite operand is a proper result and passes through.
    if (result.IsInfinite() && operandsFinite)
        throw EOverflow();
    return result;
}

void rejectNotANumber(Extended value)
{
    if (value.IsNaN())
        throw EInvalidOp();
}

bool bothFinite(Extended left, Extended right)
{
    return left.IsFinite() && right.IsFinite();
}

} // namespace

Extended Multiply(Extended left, Extended right)
{
    const RoundingPath::EnvironmentScope environment;
    rejectNotANumber(left);
    rejectNotANumber(right);
    return checkedResult(RoundingPath::Product(left, right), bothFinite(left, right));
}

Extended Add(Extended left, Extended right)
{
    const RoundingPath::EnvironmentScope environment;
    rejectNotANumber(left);
    rejectNotANumber(right);
    return checkedResult(RoundingPath::Sum(left, right), bothFinite(left, right));
}

Extended Subtract(Extended left, Extended right)
{
    const RoundingPath::EnvironmentScope environment;
    rejectNotANumber(left);
    rejectNotANumber(right);
    return checkedResult(RoundingPath::Difference(left, right), bothFinite(left, right));
}

Extended Negate(Extended value)
{
    // This flips the sign bit and rounds nothing, so it needs no environment scope; +0 becomes -0.
    rejectNotANumber(value);
    return value.Negated();
}

Extended Divide(Extended dividend, Extended divisor)
{
    const RoundingPath::EnvironmentScope environment;
    rejectNotANumber(dividend);
    rejectNotANumber(divisor);
    // A zero divisor of either sign is settled before dividing: a finite value over zero gives an
    // infinity, which checkedResult would report as EOverflow.
    if (divisor.IsZero()) {
        if (dividend.IsZero())
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return checkedResult(RoundingPath::Quotient(dividend, divisor), bothFinite(dividend, divisor));
}

Extended SquareRoot(Extended value)
{
    const RoundingPath::EnvironmentScope environment;
    rejectNotANumber(value);
    if (value.IsNegative() && !value.IsZero()) // the root of -0 is -0, as on the x87
        throw EInvalidOp();
    // No checkedResult is needed: not-a-numbers and negative values are already refused, and the
    // root of a finite value is finite.
    return RoundingPath::SquareRoot(value);
}

void SetArithmeticEnvironment()
{
    RoundingPath::SetEnvironment();
}

} // namespace solver
