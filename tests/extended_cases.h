// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Operands, decimal texts and values aimed at the places where a rounding
// goes wrong: subnormals, the overflow threshold, exact ties, cancellation,
// zeros of both signs, powers of ten. The same seed gives the same cases on
// every CPU: only mt19937_64's raw output (fixed by the C++ standard) and
// integer arithmetic choose them, and no two draws share an expression (the
// order in which a call's arguments are evaluated differs between CPUs).
#include "solver/extended.h"

#include <gmp.h>

#include <cstdint>
#include <random>
#include <string>

namespace cases {

using solver::Extended;

class CaseSource
{
public:
    explicit CaseSource(std::uint64_t seed) : m_random(seed) { }

    long exactMidpoints = 0; // how many decimal texts were exact ties

    std::uint64_t bits() { return m_random(); }
    std::uint64_t below(std::uint64_t bound) { return m_random() % bound; }
    bool coin() { return (m_random() & 1) != 0; }
    bool oneIn(std::uint64_t n) { return below(n) == 0; }

    // A finite value of one of the kinds that matter.
    Extended operand()
    {
        const std::uint16_t sign = coin() ? 0x8000 : 0;
        switch (below(8)) {
        case 0: // anywhere in the format
            return normalOrSubnormal(sign, below(Extended::kExponentAllOnes));
        case 1: { // ordinary sizes
            const std::uint64_t exponent = Extended::kExponentBias - 64 + below(128);
            return normal(sign, exponent, bits());
        }
        case 2: // subnormal, or the smallest normals
            return normalOrSubnormal(sign, below(66));
        case 3: { // just below the overflow threshold
            const std::uint64_t exponent = 0x7FFE - below(66);
            return normal(sign, exponent, bits());
        }
        case 4:
            return Extended::Zero(sign != 0);
        case 5: // small integers: exact results, ties and cancellation
            return sign ? Extended::FromInteger(1 + below(1000)).Negated()
                        : Extended::FromInteger(1 + below(1000));
        case 6: { // few significand bits: exact products and ties
            const std::uint64_t exponent = Extended::kExponentBias - 40 + below(80);
            return normal(sign, exponent, bits() & ~(~0ULL >> 20));
        }
        default: { // significands of all ones and of one bit: carries
            const std::uint64_t exponent = Extended::kExponentBias - 70 + below(140);
            const std::uint64_t significand = coin() ? ~0ULL : Extended::kIntegerBit | below(4);
            return normal(sign, exponent, significand);
        }
        }
    }

    // A second operand made to meet the first where results are exact ties,
    // cancel, or cross the ends of the format; otherwise independent.
    Extended partner(Extended first)
    {
        switch (below(6)) {
        case 0: { // the same magnitude, nearly: cancellation in sums
            const auto sign = static_cast<std::uint16_t>(coin() ? 0x8000 : 0);
            const std::uint64_t lastBits = below(8);
            return Extended::FromBits(first.SignAndExponent() ^ sign, first.Significand() ^ lastBits);
        }
        case 1: // 63 to 66 binary places lower: sums that round at a tie
            return shifted(first, -static_cast<int>(63 + below(4)));
        case 2: { // odd 32-bit significands: products of 64 or 65 bits, ties
            const std::uint16_t sign = coin() ? 0x8000 : 0;
            return normal(sign, first.BiasedExponent() > 0x4000 ? 0x3F00 : 0x4000,
                          ((bits() >> 32) | 1) << 32 | (1ULL << 63));
        }
        case 3: { // a power of two: quotients that round only in the subnormals
            const std::uint16_t sign = coin() ? 0x8000 : 0;
            return normal(sign, Extended::kExponentBias + below(130) - 30, Extended::kIntegerBit);
        }
        default:
            return operand();
        }
    }

    // A decimal text "[-]digits e [-]exponent" for a rounding to the format.
    // Exact midpoints far from 1 have thousands of digits, so most are near it.
    std::string decimalText()
    {
        const std::uint16_t sign = coin() ? 0x8000 : 0;
        switch (below(8)) {
        case 0:
        case 1:
        case 2: {
            const std::uint64_t exponent = Extended::kExponentBias - 200 + below(400);
            return midpointText(normal(sign, exponent, bits()));
        }
        case 3:
            if (oneIn(16)) // the overflow threshold; subnormals
                return midpointText(coin() ? normal(sign, 0x7FFE, ~0ULL)
                                           : normalOrSubnormal(sign, below(3)));
            return midpointText(operand6Bits(sign));
        default:
            return randomDecimal();
        }
    }

    // Two operands whose product has 64 or 65 significant bits: when 65, the
    // last is 1 and the rounding is an exact tie.
    void tiePair(Extended &left, Extended &right)
    {
        const std::uint64_t a = (bits() >> 31) | (1ULL << 32) | 1; // odd, 33 bits
        const std::uint64_t b = (bits() >> 32) | (1ULL << 31) | 1; // odd, 32 bits
        const std::uint64_t exponent = coin() ? Extended::kExponentBias - 40 + below(80)
                                              : 8192 - 40 + below(80); // products near the subnormals
        const std::uint16_t leftSign = coin() ? 0x8000 : 0;
        const std::uint16_t rightSign = coin() ? 0x8000 : 0;
        left = normal(leftSign, exponent, a << 31);
        right = normal(rightSign, Extended::kExponentBias * 2 - exponent - below(64), b << 32);
    }

    // A magnitude whose 18 nearest digits are hard to get right.
    Extended digitsValue()
    {
        switch (below(4)) {
        case 0: { // a 19-digit integer ending in 5: an exact tie at 18 digits
            const std::uint64_t tens = 100000000000000000ULL + below(1744674407370955161ULL);
            return Extended::FromInteger(tens * 10 + 5);
        }
        case 1: { // just below a power of ten, or a power of two apart: carries
            std::uint64_t power = 10;
            for (std::uint64_t k = below(19); k > 0; --k)
                power *= 10;
            return Extended::FromInteger(power - 1 - below(9))
                    .TimesPowerOfTwo(-static_cast<int>(below(40)));
        }
        default:
            return operand().Magnitude();
        }
    }

private:
    Extended normal(std::uint16_t sign, std::uint64_t biasedExponent, std::uint64_t significand)
    {
        if (biasedExponent == 0)
            biasedExponent = 1;
        return Extended::FromBits(static_cast<std::uint16_t>(sign | biasedExponent),
                                  significand | Extended::kIntegerBit);
    }

    // A value with a short significand, in a range whose decimals are short.
    Extended operand6Bits(std::uint16_t sign)
    {
        const std::uint64_t exponent = Extended::kExponentBias - 60 + below(120);
        return normal(sign, exponent, bits() & ~(~0ULL >> 12));
    }

    Extended normalOrSubnormal(std::uint16_t sign, std::uint64_t biasedExponent)
    {
        if (biasedExponent != 0)
            return normal(sign, biasedExponent, bits());
        const std::uint64_t significand = bits();
        return Extended::FromBits(sign, significand >> (1 + below(63)));
    }

    Extended shifted(Extended value, int places)
    {
        const int exponent = value.BiasedExponent() + places;
        if (exponent <= 0 || value.BiasedExponent() == 0)
            return operand();
        return Extended::FromBits(static_cast<std::uint16_t>(value.SignAndExponent() + places),
                                  value.Significand());
    }

    // The exact decimal of the midpoint above a value, or of a number a
    // hair above or below it.
    std::string midpointText(Extended value)
    {
        // midpoint = (2 * significand + 1) * 2^(power - 1)
        const int biased = value.BiasedExponent() == 0 ? 1 : value.BiasedExponent();
        const long power = biased - Extended::kExponentBias - 63;
        mpz_t digits, scale;
        mpz_init(digits);
        mpz_init(scale);
        mpz_set_ui(digits, static_cast<unsigned long>(value.Significand() >> 32));
        mpz_mul_2exp(digits, digits, 32);
        mpz_add_ui(digits, digits, static_cast<unsigned long>(value.Significand() & 0xFFFFFFFF));
        mpz_mul_2exp(digits, digits, 1);
        mpz_add_ui(digits, digits, 1);
        long decimalExponent = 0;
        if (power - 1 >= 0) {
            mpz_mul_2exp(digits, digits, static_cast<unsigned long>(power - 1));
        } else {
            mpz_ui_pow_ui(scale, 5, static_cast<unsigned long>(1 - power));
            mpz_mul(digits, digits, scale);
            decimalExponent = power - 1;
        }
        const std::uint64_t nudge = below(3); // 0: the midpoint, 1: above, 2: below
        exactMidpoints += nudge == 0;
        if (nudge != 0) {
            mpz_mul_ui(digits, digits, 1000);
            decimalExponent -= 3;
            if (nudge == 1)
                mpz_add_ui(digits, digits, 1);
            else
                mpz_sub_ui(digits, digits, 1);
        }
        char *text = mpz_get_str(nullptr, 10, digits);
        std::string result = (value.IsNegative() ? "-" : "") + std::string(text) + "e"
                + std::to_string(decimalExponent);
        void (*freeFunction)(void *, std::size_t) = nullptr;
        mp_get_memory_functions(nullptr, nullptr, &freeFunction);
        freeFunction(text, std::char_traits<char>::length(text) + 1);
        mpz_clear(digits);
        mpz_clear(scale);
        return result;
    }

    std::string randomDecimal()
    {
        const std::uint64_t count = 1 + below(40);
        std::string text = coin() ? "-" : "";
        text += static_cast<char>('1' + below(9));
        for (std::uint64_t i = 1; i < count; ++i)
            text += static_cast<char>('0' + below(10));
        long exponent = 0;
        switch (below(4)) {
        case 0:
            exponent = static_cast<long>(below(9999)) - 4999;
            break;
        case 1:
            exponent = static_cast<long>(below(61)) - 30;
            break;
        case 2: // the top of the range
            exponent = 4900 + static_cast<long>(below(40)) - static_cast<long>(count);
            break;
        default: // the subnormals and below
            exponent = -4990 + static_cast<long>(below(60)) - static_cast<long>(count);
            break;
        }
        return text + "e" + std::to_string(exponent);
    }

    std::mt19937_64 m_random;
};

} // namespace cases
