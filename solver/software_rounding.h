// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/rounding.h"

namespace solver {

// Sets the calling thread's MPFR exponent range to the format's where it
// differs (a new thread has MPFR's default, which knows no subnormals and
// no overflow at 2^16384), and the caller's range again on leaving.
class SoftwareEnvironmentScope
{
public:
    SoftwareEnvironmentScope();
    ~SoftwareEnvironmentScope();
    SoftwareEnvironmentScope(const SoftwareEnvironmentScope &) = delete;
    SoftwareEnvironmentScope &operator=(const SoftwareEnvironmentScope &) = delete;

private:
    long m_callerLeast = 0, m_callerGreatest = 0; // mpfr_exp_t is a long
    bool m_changed = false;
};

// The x87's results computed by GNU MPFR, for CPUs without an x87: 64-bit
// precision, MPFR's exponent range set to the extended format's
// (emin -16444, emax 16384), and every result passed through
// mpfr_check_range and mpfr_subnormalize, which round a subnormal once, at
// its own precision. See ExtendedRounding for the contract.
struct SoftwareRounding
{
    using EnvironmentScope = SoftwareEnvironmentScope;

    static Extended Product(Extended left, Extended right);
    static Extended Sum(Extended left, Extended right);
    static Extended Difference(Extended left, Extended right);
    static Extended Quotient(Extended dividend, Extended divisor);
    static Extended SquareRoot(Extended value);
    static Extended FromDecimalText(const char *text);
    static EighteenDigits NearestDigits(Extended value);

    // MPFR's exponent range is the calling thread's own: this sets it for good.
    static void SetEnvironment();
};
static_assert(ExtendedRounding<SoftwareRounding>);

} // namespace solver
