// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/extended.h"

#include <cstdint>
#include <cstdio>
#include <ostream>

// Expected values are written as the format's bits, not as long double
// literals: a literal is rounded to whatever long double is on the CPU that
// compiles it, and a table must check the same 80-bit result on every CPU.
inline solver::Extended Bits(std::uint16_t signAndExponent, std::uint64_t significand)
{
    return solver::Extended::FromBits(signAndExponent, significand);
}

inline solver::Extended Integer(std::int64_t integer)
{
    const auto magnitude = solver::Extended::FromInteger(
            integer < 0 ? 0 - static_cast<std::uint64_t>(integer) : static_cast<std::uint64_t>(integer));
    return integer < 0 ? magnitude.Negated() : magnitude;
}

// 2^power, for a power in the normal range.
inline solver::Extended PowerOfTwo(int power)
{
    return Bits(static_cast<std::uint16_t>(solver::Extended::kExponentBias + power),
                solver::Extended::kIntegerBit);
}

namespace solver {

// How GoogleTest shows a value: its bits, "0x3FFF'8000000000000000".
inline void PrintTo(const Extended &value, std::ostream *stream)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%04X'%016llX", static_cast<unsigned>(value.SignAndExponent()),
                  static_cast<unsigned long long>(value.Significand()));
    *stream << text;
}

} // namespace solver
