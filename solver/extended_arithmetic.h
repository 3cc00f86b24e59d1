// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/extended.h"

namespace solver {

// Checked arithmetic on the 80-bit extended format, with the x87's bits on
// every CPU (the build's RoundingPath computes them).
//
// Each function is exactly one extended operation, rounded to nearest with
// ties to even. Faults are found from the operands and the result, never from
// hardware traps or status flags (the optimiser moves and merges those):
//   - a finite computation with an infinite result raises EOverflow;
//   - a nonzero finite value divided by zero raises EZeroDivide;
//   - zero by zero, the root of a negative number, or any not-a-number
//     operand or result raises EInvalidOp.
// Underflow is silent: the result is the rounded subnormal value or zero.
// A faulting result is never returned, so it can be stored nowhere.
//
// Each function, like every entry point of the solver (parsing, formatting,
// the compute action), holds the thread in the environment it needs while it
// runs and gives the caller's back after: any thread, in any x87 or MPFR
// state, gets the same bits with no call made before.
//
//   Divide(1, 3)       -> 0.333...  (nearest extended value)
//   Divide(1, 0)       -> throws EZeroDivide
//   Divide(0, 0)       -> throws EInvalidOp
//   Multiply(1e3000, 1e3000)   -> throws EOverflow
//   Multiply(1e-3000, 1e-3000) -> 0
Extended Multiply(Extended left, Extended right);
Extended Add(Extended left, Extended right);
Extended Subtract(Extended left, Extended right);
Extended Negate(Extended value);
Extended Divide(Extended dividend, Extended divisor);
Extended SquareRoot(Extended value);

// Puts the calling thread into the environment the arithmetic above uses,
// for good: with the x87, precision control of 64 significand bits, round to
// nearest, every exception masked (faults are detected in software, see
// above), and SSE rounding to nearest as well; with MPFR, the format's
// exponent range. The program entry calls it once; nothing depends on it,
// since every entry point sets the environment for itself.
void SetArithmeticEnvironment();

} // namespace solver
