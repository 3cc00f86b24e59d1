// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "extended_bits.h"

#include "solver/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace solver;

TEST(X87Environment, RestoresFullPrecisionAndNearestRounding)
{
    // Start from a double-precision, round-up control word, as foreign code
    // might leave it, and check that the start-up setting brings back
    // 64 significand bits rounded to nearest.
    const std::uint16_t degraded = 0x0A7F; // 53-bit precision, rounding up
    asm volatile("fldcw %0" : : "m"(degraded));
    SetArithmeticEnvironment();

    std::uint16_t controlWord = 0;
    asm volatile("fnstcw %0" : "=m"(controlWord));
    EXPECT_EQ(controlWord & 0x1F3F, 0x033F);

    EXPECT_EQ(Add(Integer(1), PowerOfTwo(-63)), Bits(0x3FFF, 0x8000000000000001));
    EXPECT_EQ(Divide(Integer(1), Integer(3)), Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB));
}
