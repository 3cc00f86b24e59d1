# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# A toolchain for Debian's MinGW-w64 cross compilers (the -posix ones: the
# win32 thread model has no std::mutex, which GoogleTest needs), with the
# tests run under Wine. Set QUADRATIC_WINDOWS_CPU to i686 (the program as
# first described, 32-bit) or x86_64. Everything is linked statically, so an
# executable needs nothing but Windows' own DLLs.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUADRATIC_WINDOWS_CPU)
if(NOT QUADRATIC_WINDOWS_CPU MATCHES "^(i686|x86_64)$")
    message(FATAL_ERROR "QUADRATIC_WINDOWS_CPU must be i686 or x86_64")
endif()

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${QUADRATIC_WINDOWS_CPU})
set(CMAKE_C_COMPILER ${QUADRATIC_WINDOWS_CPU}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUADRATIC_WINDOWS_CPU}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${QUADRATIC_WINDOWS_CPU}-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${QUADRATIC_WINDOWS_CPU}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A format that does not match its argument is an error, not a warning (the
# solver asks for MinGW's own printf itself); no build path in the binaries.
get_filename_component(quadratic_source_dir ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(CMAKE_CXX_FLAGS_INIT "-Werror=format -ffile-prefix-map=${quadratic_source_dir}=.")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Wine with its prefix in the build tree, warmed before the tests run
# (tests/harness/with-wine.sh); no menu files written into the host's home.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/../tests/harness/with-wine.sh --run)
