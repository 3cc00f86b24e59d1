// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <bit>
#include <cstdint>

namespace solver {

// A value of the 80-bit extended format, held as its bits whatever the CPU:
// a sign bit, a 15-bit biased exponent (bias 16383) and a 64-bit significand
// whose top bit, the integer bit, is written out (it is 0 only in zeros and
// subnormals). A normal value is significand * 2^(exponent - 16383 - 63); a
// subnormal (exponent field 0) is significand * 2^(1 - 16383 - 63). Exponent
// field 0x7FFF holds the infinities (significand 0x8000000000000000) and the
// not-a-numbers (any other significand).
//
// The type does no arithmetic of its own: that is in extended_arithmetic.h,
// which rounds every operation as the x87 does. The operations here only
// read or build bit patterns, so they are exact on every CPU.
//
//   Extended::FromInteger(1)  -> bits 0x3FFF 8000000000000000
//   Extended::FromInteger(10) -> bits 0x4002 A000000000000000
//   Extended::FromBits(0x0000, 1) is the smallest subnormal, 2^-16445
class Extended
{
public:
    static constexpr std::uint16_t kExponentBias = 16383;
    static constexpr std::uint16_t kExponentAllOnes = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t { 1 } << 63;

    constexpr Extended() = default; // +0

    static constexpr Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand)
    {
        return Extended(signAndExponent, significand);
    }

    // Every integer below 2^64 is exact in the format.
    static constexpr Extended FromInteger(std::uint64_t integer)
    {
        if (integer == 0)
            return Extended();
        const int shift = std::countl_zero(integer);
        return Extended(static_cast<std::uint16_t>(kExponentBias + 63 - shift), integer << shift);
    }

    // The value times 2^power, for a normal value whose result stays normal.
    constexpr Extended TimesPowerOfTwo(int power) const
    {
        return Extended(static_cast<std::uint16_t>(m_signAndExponent + power), m_significand);
    }

    static constexpr Extended Infinity(bool negative = false)
    {
        return Extended(signBit(negative) | kExponentAllOnes, kIntegerBit);
    }
    static constexpr Extended QuietNaN()
    {
        return Extended(kExponentAllOnes, kIntegerBit | (kIntegerBit >> 1));
    }
    static constexpr Extended Zero(bool negative = false) { return Extended(signBit(negative), 0); }

    constexpr std::uint16_t SignAndExponent() const { return m_signAndExponent; }
    constexpr std::uint16_t BiasedExponent() const { return m_signAndExponent & kExponentAllOnes; }
    constexpr std::uint64_t Significand() const { return m_significand; }

    constexpr bool IsNegative() const { return (m_signAndExponent & 0x8000) != 0; }
    constexpr bool IsZero() const { return BiasedExponent() == 0 && m_significand == 0; }
    constexpr bool IsInfinite() const
    {
        return BiasedExponent() == kExponentAllOnes && m_significand == kIntegerBit;
    }
    constexpr bool IsNaN() const
    {
        return BiasedExponent() == kExponentAllOnes && m_significand != kIntegerBit;
    }
    constexpr bool IsFinite() const { return BiasedExponent() != kExponentAllOnes; }

    constexpr Extended Negated() const
    {
        return Extended(static_cast<std::uint16_t>(m_signAndExponent ^ 0x8000), m_significand);
    }
    constexpr Extended Magnitude() const
    {
        return Extended(static_cast<std::uint16_t>(m_signAndExponent & 0x7FFF), m_significand);
    }

    // The same bits: +0 and -0 differ, and so do two not-a-numbers' payloads.
    friend constexpr bool operator==(const Extended &, const Extended &) = default;

private:
    constexpr Extended(std::uint16_t signAndExponent, std::uint64_t significand)
        : m_significand(significand), m_signAndExponent(signAndExponent)
    { }

    static constexpr std::uint16_t signBit(bool negative) { return negative ? 0x8000 : 0; }

    std::uint64_t m_significand = 0;
    std::uint16_t m_signAndExponent = 0;
};

} // namespace solver
