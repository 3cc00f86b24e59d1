// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/rounding.h"

namespace solver {

// The x87's results computed by GNU MPFR, for CPUs without an x87: 64-bit
// precision, MPFR's exponent range set to the extended format's
// (emin -16444, emax 16384), and every result passed through
// mpfr_check_range and mpfr_subnormalize, which round a subnormal once, at
// its own precision. See ExtendedRounding for the contract.
struct SoftwareRounding
{
    static Extended Product(Extended left, Extended right);
    static Extended Sum(Extended left, Extended right);
    static Extended Difference(Extended left, Extended right);
    static Extended Quotient(Extended dividend, Extended divisor);
    static Extended SquareRoot(Extended value);
    static Extended FromDecimalText(const char *text);
    static EighteenDigits NearestDigits(Extended value);

    // MPFR's exponent range is the calling thread's own.
    static void SetEnvironment();
};
static_assert(ExtendedRounding<SoftwareRounding>);

} // namespace solver
