// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

// For the tests that compare with the x87's own long double (x86 only).
#include "solver/extended.h"

#include <cstdint>
#include <cstring>

// Moves values between solver::Extended and long double by copying their bits, so no conversion
// rounds on the way. Both directions rely on the format checked here: with another one, the fixed
// byte offsets would pick out the wrong fields.
static_assert(__LDBL_MANT_DIG__ == 64, "long double must be the x87 extended format");

inline long double ToLongDouble(solver::Extended value)
{
    long double result = 0;
    const std::uint64_t significand = value.Significand();
    const std::uint16_t signAndExponent = value.SignAndExponent();
    // The significand, its leading 1 stored explicitly, fills bytes 0 to 7, and sign and exponent
    // bytes 8 and 9: 1 is 0x8000000000000000 with 0x3FFF.
    std::memcpy(reinterpret_cast<unsigned char *>(&result), &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char *>(&result) + 8, &signAndExponent, 2);
    return result;
}

inline solver::Extended FromLongDouble(long double value)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, reinterpret_cast<const unsigned char *>(&value), 8);
    // The value ends with these two bytes; the rest of a long double is padding, whose content is
    // unspecified, so it is not read.
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char *>(&value) + 8, 2);
    return solver::Extended::FromBits(signAndExponent, significand);
}
