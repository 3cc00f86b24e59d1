// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/exact.h"

#include <optional>

// The IEEE binary formats other programs compute in, emulated exactly on
// rationals: each operation's exact result rounded to nearest, ties to even,
// with subnormals, so that the digits are the same on every CPU and under
// every compiler, whatever its own double and float do.
namespace lesson {

struct BinaryFormat
{
    int precision; // significand bits, the leading one included
    int minExponent; // of the smallest normal number: 2^minExponent
    int maxExponent; // of the largest binade: values below 2^(maxExponent + 1)
    const char *name;
};

inline constexpr BinaryFormat kBinary64 { 53, -1022, 1023, "double (64 бита)" };
inline constexpr BinaryFormat kBinary32 { 24, -126, 127, "float (32 бита)" };

// x rounded to the format; nothing when it overflows to infinity.
//   Round(1/10, kBinary64) -> 3602879701896397/36028797018963968
//   Round(2^-1080, kBinary64) -> 0 (below half the smallest subnormal 2^-1074)
//   Round(2^1024, kBinary64) -> nothing
std::optional<Rational> Round(const Rational &x, const BinaryFormat &format);

// √x correctly rounded to the format (x ≥ 0):
//   SquareRoot(2, kBinary32) -> 11863283/8388608
Rational SquareRoot(const Rational &x, const BinaryFormat &format);

} // namespace lesson
