// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/rounding.h"

namespace solver {

// The x87 unit itself, through long double, which is its format on x86 and
// x86-64 (and with MinGW on Windows). See ExtendedRounding for the contract.
struct X87Rounding
{
    static Extended Product(Extended left, Extended right);
    static Extended Sum(Extended left, Extended right);
    static Extended Difference(Extended left, Extended right);
    static Extended Quotient(Extended dividend, Extended divisor);
    static Extended SquareRoot(Extended value);
    static Extended FromDecimalText(const char *text);
    static EighteenDigits NearestDigits(Extended value);

    // x87 control word 0x037F: 64-bit precision, round to nearest, all
    // exceptions masked; SSE rounding to nearest as well.
    static void SetEnvironment();
};
static_assert(ExtendedRounding<X87Rounding>);

} // namespace solver
