// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace solver {

// Checked arithmetic on the 80-bit extended format (long double on x86).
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
//   Divide(1, 3)       -> 0.333...  (nearest extended value)
//   Divide(1, 0)       -> throws EZeroDivide
//   Divide(0, 0)       -> throws EInvalidOp
//   Multiply(1e3000L, 1e3000L) -> throws EOverflow
//   Multiply(1e-3000L, 1e-3000L) -> 0
long double Multiply(long double left, long double right);
long double Add(long double left, long double right);
long double Subtract(long double left, long double right);
long double Negate(long double value);
long double Divide(long double dividend, long double divisor);
long double SquareRoot(long double value);

// Puts the processor into the environment the arithmetic above assumes:
// x87 precision control of 64 significand bits, round to nearest, every
// exception masked (faults are detected in software, see above), and SSE
// rounding to nearest as well. Called once by the program entry before any
// computation.
void SetArithmeticEnvironment();

} // namespace solver
