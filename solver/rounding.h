// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/extended.h"

#include <array>
#include <concepts>

namespace solver {

// The 18 significant decimal digits nearest to a nonzero finite magnitude:
// value = 0.d1 d2 ... d18 * 10^exponent, d1 not zero.
struct EighteenDigits
{
    std::array<char, 18> digits {};
    int exponent = 0;
};

// What a way of rounding to the extended format supplies. Two exist: the x87
// hardware (x87_rounding.h) and MPFR in software (software_rounding.h); the
// build picks one in rounding_path.h, and both give the same bits.
//
// Every operation is the exactly rounded result, to nearest with ties to
// even, with subnormals, as the x87 gives it at 64-bit precision with every
// exception masked: an overflow is an infinity, an invalid operation a
// not-a-number, an underflow the rounded subnormal or zero. None of them
// raises anything; extended_arithmetic.h finds the faults.
//   - FromDecimalText reads "[-]digits e [-]exponent" (no blanks, no point,
//     at most a few thousand digits) to the nearest value, ties to even;
//   - NearestDigits rounds to nearest with ties to even, as C's printf does;
//   - EnvironmentScope, for as long as it lives, holds the calling thread
//     in the state the operations assume, whatever the thread's state
//     before (a new thread, foreign code, another precision), and gives the
//     caller's state back when it ends; it changes the state only when it
//     differs, so that a scope inside a scope costs a comparison. Every
//     entry point of the solver opens one: no caller has to prepare a thread.
//   - SetEnvironment puts the calling thread into that state for good, for a
//     caller that wants it set once; nothing depends on it.
template <typename Way>
concept ExtendedRounding = std::default_initializable<typename Way::EnvironmentScope>
        && requires(Extended x, const char *text) {
    { Way::Product(x, x) } -> std::same_as<Extended>;
    { Way::Sum(x, x) } -> std::same_as<Extended>;
    { Way::Difference(x, x) } -> std::same_as<Extended>;
    { Way::Quotient(x, x) } -> std::same_as<Extended>;
    { Way::SquareRoot(x) } -> std::same_as<Extended>;
    { Way::FromDecimalText(text) } -> std::same_as<Extended>;
    { Way::NearestDigits(x) } -> std::same_as<EighteenDigits>;
    { Way::SetEnvironment() } -> std::same_as<void>;
};

} // namespace solver
