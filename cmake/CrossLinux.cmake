# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# A toolchain for Debian's cross compilers, with the tests run under
# qemu-user. Set QUADRATIC_CROSS_ARCH to a Debian architecture (arm64,
# armhf, s390x, ppc64el, i386) and QUADRATIC_CROSS_LIBRARIES to a folder holding that
# architecture's MPFR and GMP packages unpacked (tests/harness/cross-libraries.sh).
# Everything is linked statically, so qemu needs no target root at all.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUADRATIC_CROSS_ARCH QUADRATIC_CROSS_LIBRARIES)

set(arm64_triplet aarch64-linux-gnu)
set(arm64_processor aarch64)
set(arm64_qemu qemu-aarch64)
set(armhf_triplet arm-linux-gnueabihf)
set(armhf_processor armv7l)
set(armhf_qemu qemu-arm)
set(s390x_triplet s390x-linux-gnu)
set(s390x_processor s390x)
set(s390x_qemu qemu-s390x)
set(ppc64el_triplet powerpc64le-linux-gnu)
set(ppc64el_processor ppc64le)
set(ppc64el_qemu qemu-ppc64le)
set(i386_triplet i686-linux-gnu)
set(i386_processor i686)
set(i386_qemu qemu-i386)
# Debian keeps i386's libraries under i386-linux-gnu, its compiler under i686.
set(i386_multiarch i386-linux-gnu)

if(NOT DEFINED ${QUADRATIC_CROSS_ARCH}_triplet)
    message(FATAL_ERROR "QUADRATIC_CROSS_ARCH must be one of arm64, armhf, s390x, ppc64el, i386")
endif()
set(triplet ${${QUADRATIC_CROSS_ARCH}_triplet})
set(multiarch ${triplet})
if(DEFINED ${QUADRATIC_CROSS_ARCH}_multiarch)
    set(multiarch ${${QUADRATIC_CROSS_ARCH}_multiarch})
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${${QUADRATIC_CROSS_ARCH}_processor})
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR ${${QUADRATIC_CROSS_ARCH}_qemu})

set(CMAKE_FIND_ROOT_PATH ${QUADRATIC_CROSS_LIBRARIES})
set(CMAKE_LIBRARY_ARCHITECTURE ${multiarch})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CXX_FLAGS_INIT "-isystem ${QUADRATIC_CROSS_LIBRARIES}/usr/include/${multiarch}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
