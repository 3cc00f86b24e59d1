# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# The whole number path is x87 80-bit extended. On a platform where long double
# is something else (plain double on ARM, binary128 on others) every result
# would silently differ, so refuse to configure at all.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([=[
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64, "significand");
static_assert(std::numeric_limits<long double>::max_exponent == 16384, "exponent");
static_assert(std::numeric_limits<long double>::has_denorm == std::denorm_present, "subnormals");
int main() { return 0; }
]=] QUADRATIC_HAS_X87_EXTENDED)
if(NOT QUADRATIC_HAS_X87_EXTENDED)
    message(FATAL_ERROR
        "This program computes in the x87 80-bit extended format, but on this "
        "platform long double is not that format (64-bit significand, 15-bit "
        "exponent). Build it on x86-64 (or x86) with GCC or Clang.")
endif()
