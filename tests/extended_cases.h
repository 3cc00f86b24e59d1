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

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace cases {

using solver::Extended;

// A natural number in base 10^9, lowest limb first: just enough arithmetic
// to write a midpoint's exact decimal, with no library (the cases are made
// the same way where there is no GMP, as on Windows).
class Natural
{
public:
    explicit Natural(std::uint64_t value)
    {
        do {
            m_limbs.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    void multiplyBy(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : m_limbs) {
            const std::uint64_t product = std::uint64_t { limb } * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        for (; carry != 0; carry /= kBase)
            m_limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
    }

    Natural times(const Natural &other) const
    {
        Natural product(0);
        product.m_limbs.assign(m_limbs.size() + other.m_limbs.size(), 0);
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < other.m_limbs.size() || carry != 0; ++j) {
                const std::uint64_t term = product.m_limbs[i + j] + carry
                        + (j < other.m_limbs.size()
                                   ? std::uint64_t { m_limbs[i] } * other.m_limbs[j]
                                   : 0);
                product.m_limbs[i + j] = static_cast<std::uint32_t>(term % kBase);
                carry = term / kBase;
            }
        }
        product.trim();
        return product;
    }

    void addOne() { step(+1); }
    void subtractOne() { step(-1); } // the number is not zero

    // base^exponent, remembered: the same few powers come back again and again.
    static const Natural &power(std::uint32_t base, std::uint64_t exponent)
    {
        static std::map<std::pair<std::uint32_t, std::uint64_t>, Natural> powers;
        const auto key = std::make_pair(base, exponent);
        if (auto found = powers.find(key); found != powers.end())
            return found->second;
        Natural result(1);
        for (std::uint64_t i = 0; i < exponent; ++i)
            result.multiplyBy(base);
        return powers.emplace(key, result).first->second;
    }

    std::string text() const
    {
        std::string digits = std::to_string(m_limbs.back());
        for (std::size_t i = m_limbs.size() - 1; i-- > 0;) {
            const std::string limb = std::to_string(m_limbs[i]);
            digits += std::string(9 - limb.size(), '0') + limb;
        }
        return digits;
    }

private:
    static constexpr std::uint64_t kBase = 1000000000;

    void step(int direction)
    {
        for (std::uint32_t &limb : m_limbs) {
            if (direction > 0 && limb + 1 < kBase) {
                ++limb;
                return;
            }
            if (direction < 0 && limb > 0) {
                --limb;
                trim();
                return;
            }
            limb = direction > 0 ? 0 : static_cast<std::uint32_t>(kBase - 1);
        }
        m_limbs.push_back(1);
    }

    void trim()
    {
        while (m_limbs.size() > 1 && m_limbs.back() == 0)
            m_limbs.pop_back();
    }

    std::vector<std::uint32_t> m_limbs;
};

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
        Natural digits(value.Significand());
        digits.multiplyBy(2);
        digits.addOne();
        long decimalExponent = 0;
        if (power - 1 >= 0) {
            digits = digits.times(Natural::power(2, static_cast<std::uint64_t>(power - 1)));
        } else {
            digits = digits.times(Natural::power(5, static_cast<std::uint64_t>(1 - power)));
            decimalExponent = power - 1;
        }
        const std::uint64_t nudge = below(3); // 0: the midpoint, 1: above, 2: below
        exactMidpoints += nudge == 0;
        if (nudge != 0) {
            digits.multiplyBy(1000);
            decimalExponent -= 3;
            if (nudge == 1)
                digits.addOne();
            else
                digits.subtractOne();
        }
        const std::string result = (value.IsNegative() ? "-" : "") + digits.text() + "e"
                + std::to_string(decimalExponent);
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
