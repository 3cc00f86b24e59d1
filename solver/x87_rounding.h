// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/rounding.h"

#include <cstdint>
#include <cstring>

namespace solver {

static_assert(__LDBL_MANT_DIG__ == 64, "long double must be the x87 extended format");

// The x87 stores the significand in bytes 0-7 and the sign and exponent in
// bytes 8-9, little-endian: a long double and an Extended are the same bits.
inline long double ToLongDouble(Extended value)
{
    long double result = 0;
    const std::uint64_t significand = value.Significand();
    const std::uint16_t signAndExponent = value.SignAndExponent();
    auto *bytes = reinterpret_cast<unsigned char *>(&result);
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + 8, &signAndExponent, sizeof signAndExponent);
    return result;
}

inline Extended FromLongDouble(long double value)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(&value);
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    return Extended::FromBits(signAndExponent, significand);
}

// 64-bit precision, round to nearest, all six exceptions masked: faults are
// found in software (extended_arithmetic.h), never trapped.
inline constexpr std::uint16_t kX87ControlWord = 0x037F;

// fldcw with a memory clobber, so that no operation moves across it.
inline void LoadX87ControlWord(std::uint16_t controlWord)
{
    asm volatile("fldcw %0" : : "m"(controlWord) : "memory");
}

// Loads the control word only when the thread's differs from it (a new
// Windows thread starts at 0x027F, 53-bit precision), and loads the caller's
// again on leaving. fnstcw too has a memory clobber: no operation of the
// scope moves across it.
class X87EnvironmentScope
{
public:
    X87EnvironmentScope()
    {
        asm volatile("fnstcw %0" : "=m"(m_caller) : : "memory");
        if (m_caller != kX87ControlWord)
            LoadX87ControlWord(kX87ControlWord);
    }
    ~X87EnvironmentScope()
    {
        if (m_caller != kX87ControlWord)
            LoadX87ControlWord(m_caller);
    }
    X87EnvironmentScope(const X87EnvironmentScope &) = delete;
    X87EnvironmentScope &operator=(const X87EnvironmentScope &) = delete;

private:
    std::uint16_t m_caller = 0;
};

// The x87 unit itself, through long double, which is its format on x86 and
// x86-64 (and with MinGW on Windows). See ExtendedRounding for the contract.
struct X87Rounding
{
    static Extended Product(Extended left, Extended right);
    static Extended Sum(Extended left, Extended right);
    static Extended Difference(Extended left, Extended right);
    static Extended Quotient(Extended dividend, Extended divisor);
    static Extended SquareRoot(Extended value);
    static Extended FromDecimalText(const char *text);
    static EighteenDigits NearestDigits(Extended value);

    using EnvironmentScope = X87EnvironmentScope;

    // kX87ControlWord for good; SSE rounding to nearest as well.
    static void SetEnvironment();
};
static_assert(ExtendedRounding<X87Rounding>);

} // namespace solver
