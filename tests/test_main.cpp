// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/extended_arithmetic.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    solver::SetArithmeticEnvironment();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
