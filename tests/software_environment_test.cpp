// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "extended_bits.h"

#include "solver/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <mpfr.h>
#include <thread>

using namespace solver;

namespace {

const Extended kSmallestNormal = Bits(0x0001, 0x8000000000000000);

} // namespace

TEST(SoftwareEnvironment, RestoresTheFormatsExponentRange)
{
    // MPFR's own default range knows no subnormals: min / 2 would stay normal.
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    SetArithmeticEnvironment();
    EXPECT_EQ(Divide(kSmallestNormal, Integer(2)), Bits(0x0000, 0x4000000000000000));
}

TEST(SoftwareEnvironment, IsEachThreadsOwn)
{
    std::thread([] {
        SetArithmeticEnvironment();
        EXPECT_EQ(Divide(kSmallestNormal, Integer(4)), Bits(0x0000, 0x2000000000000000));
        EXPECT_EQ(Multiply(PowerOfTwo(-9000), PowerOfTwo(-9000)), Integer(0));
    }).join();
}
