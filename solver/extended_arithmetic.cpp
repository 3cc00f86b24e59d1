// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/extended_arithmetic.h"

#include "solver/errors.h"

#include <cfenv>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace solver {

namespace {

bool isFinite(long double value)
{
    return std::isfinite(value);
}

// Every operation ends here: the result of finite operands is either a value
// or one of the faults.
long double checkedResult(long double result, bool operandsFinite)
{
    if (std::isnan(result))
        throw EInvalidOp();
    if (std::isinf(result) && operandsFinite)
        throw EOverflow();
    return result;
}

void rejectNotANumber(long double value)
{
    if (std::isnan(value))
        throw EInvalidOp();
}

} // namespace

long double Multiply(long double left, long double right)
{
    rejectNotANumber(left);
    rejectNotANumber(right);
    return checkedResult(left * right, isFinite(left) && isFinite(right));
}

long double Add(long double left, long double right)
{
    rejectNotANumber(left);
    rejectNotANumber(right);
    return checkedResult(left + right, isFinite(left) && isFinite(right));
}

long double Subtract(long double left, long double right)
{
    rejectNotANumber(left);
    rejectNotANumber(right);
    return checkedResult(left - right, isFinite(left) && isFinite(right));
}

long double Negate(long double value)
{
    rejectNotANumber(value);
    return -value;
}

long double Divide(long double dividend, long double divisor)
{
    rejectNotANumber(dividend);
    rejectNotANumber(divisor);
    if (divisor == 0.0L) {
        if (dividend == 0.0L)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return checkedResult(dividend / divisor, isFinite(dividend) && isFinite(divisor));
}

long double SquareRoot(long double value)
{
    rejectNotANumber(value);
    if (value < 0.0L) // -0 is not below zero: its root is -0, as on the x87
        throw EInvalidOp();
    return std::sqrt(value);
}

void SetArithmeticEnvironment()
{
#if defined(__x86_64__) || defined(__i386__)
    // 0x037F: 64-bit precision, round to nearest, all six exceptions masked
    // (faults are detected in software).
    fpu_control_t controlWord = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM
            | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM | 0x0040;
    _FPU_SETCW(controlWord);
#endif
    std::fesetround(FE_TONEAREST);
}

} // namespace solver
