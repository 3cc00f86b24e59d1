# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Every result is rounded as the x87 rounds the 80-bit extended format. Where
# long double is that format (x86-64 and x86) the hardware does it; on every
# other CPU (binary128, double-double or plain double long doubles) GNU MPFR
# does it in software, to the same bits. QUADRATIC_ROUNDING can force either;
# "software" on x86 is for comparing the two.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([=[
#include <limits>
#if !defined(__x86_64__) && !defined(__i386__)
#error "no x87"
#endif
static_assert(std::numeric_limits<long double>::digits == 64, "significand");
static_assert(std::numeric_limits<long double>::max_exponent == 16384, "exponent");
int main() { return 0; }
]=] QUADRATIC_HAS_X87)

set(QUADRATIC_ROUNDING auto CACHE STRING "How results are rounded: auto, x87 or software")
set_property(CACHE QUADRATIC_ROUNDING PROPERTY STRINGS auto x87 software)
if(QUADRATIC_ROUNDING STREQUAL "auto")
    if(QUADRATIC_HAS_X87)
        set(quadratic_rounding x87)
    else()
        set(quadratic_rounding software)
    endif()
else()
    set(quadratic_rounding ${QUADRATIC_ROUNDING})
endif()
if(quadratic_rounding STREQUAL "x87" AND NOT QUADRATIC_HAS_X87)
    message(FATAL_ERROR "QUADRATIC_ROUNDING=x87, but this target has no x87 extended long double")
endif()

# MPFR and GMP, for the software rounding and for the tests' reference.
find_library(MPFR_LIBRARY mpfr)
find_library(GMP_LIBRARY gmp)
find_path(MPFR_INCLUDE_DIR mpfr.h)
if(MPFR_LIBRARY AND GMP_LIBRARY AND MPFR_INCLUDE_DIR)
    add_library(Quadratic::Mpfr INTERFACE IMPORTED)
    target_include_directories(Quadratic::Mpfr INTERFACE ${MPFR_INCLUDE_DIR})
    target_link_libraries(Quadratic::Mpfr INTERFACE ${MPFR_LIBRARY} ${GMP_LIBRARY})
elseif(quadratic_rounding STREQUAL "software")
    message(FATAL_ERROR "This target has no x87, and its rounding needs GNU MPFR: "
                        "install libmpfr-dev and libgmp-dev for it")
endif()
message(STATUS "Extended results rounded by: ${quadratic_rounding}")
