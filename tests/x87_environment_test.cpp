// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "extended_bits.h"

#include "solver/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <fpu_control.h>

using namespace solver;

TEST(X87Environment, RestoresFullPrecisionAndNearestRounding)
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

    EXPECT_EQ(Add(Integer(1), PowerOfTwo(-63)), Bits(0x3FFF, 0x8000000000000001));
    EXPECT_EQ(Divide(Integer(1), Integer(3)), Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB));
}
