#include "solver/extended_arithmetic.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    solver::SetArithmeticEnvironment();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
