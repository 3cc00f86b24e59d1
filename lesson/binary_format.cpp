// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "lesson/binary_format.h"

namespace lesson {

namespace {

long long bitLength(const Integer &n)
{
    return n == 0 ? 0 : static_cast<long long>(boost::multiprecision::msb(n)) + 1;
}

Rational powerOfTwo(long long exponent)
{
    const Integer one = 1;
    return exponent >= 0 ? Rational(one << static_cast<unsigned>(exponent))
                         : Rational(one, one << static_cast<unsigned>(-exponent));
}

// floor(log2 x) for x > 0.
long long floorLog2(const Rational &x)
{
    long long e = bitLength(numerator(x)) - bitLength(denominator(x));
    if (x < powerOfTwo(e))
        --e;
    return e;
}

// The integer nearest to x ≥ 0, ties to even.
Integer nearestEven(const Rational &x)
{
    const Integer whole = numerator(x) / denominator(x);
    const Rational rest = x - Rational(whole);
    const Rational half(1, 2);
    if (rest > half || (rest == half && (whole & 1) != 0))
        return whole + 1;
    return whole;
}

// The exponent of the last significand bit for a value whose leading bit is 2^e.
long long quantumExponent(long long e, const BinaryFormat &format)
{
    return std::max<long long>(e, format.minExponent) - (format.precision - 1);
}

std::optional<Rational> fitted(const Integer &significand, long long quantum, bool negative,
                               const BinaryFormat &format)
{
    const Rational value = Rational(significand) * powerOfTwo(quantum);
    if (value >= powerOfTwo(format.maxExponent + 1))
        return std::nullopt;
    return negative ? Rational(-value) : value;
}

} // namespace

std::optional<Rational> Round(const Rational &x, const BinaryFormat &format)
{
    if (x == 0)
        return Rational(0);
    const bool negative = x < 0;
    const Rational magnitude = negative ? Rational(-x) : x;
    const long long quantum = quantumExponent(floorLog2(magnitude), format);
    return fitted(nearestEven(magnitude / powerOfTwo(quantum)), quantum, negative, format);
}

Rational SquareRoot(const Rational &x, const BinaryFormat &format)
{
    if (x <= 0)
        return Rational(0);
    const long long e = floorLog2(x);
    const long long rootExponent = e >= 0 ? e / 2 : -((-e + 1) / 2); // floor(e / 2)
    const long long quantum = quantumExponent(rootExponent, format);
    // √x / 2^q = √(x / 4^q): its floor from the integer root, then rounded
    // by comparing x / 4^q with (floor + 1/2)².
    const Rational scaled = x / powerOfTwo(2 * quantum);
    const Integer floorOfRoot = boost::multiprecision::sqrt(Integer(numerator(scaled) / denominator(scaled)));
    const Rational half = Rational(floorOfRoot) + Rational(1, 2);
    const Rational halfSquared = half * half;
    Integer significand = floorOfRoot;
    if (scaled > halfSquared || (scaled == halfSquared && (floorOfRoot & 1) != 0))
        significand += 1;
    return *fitted(significand, quantum, false, format);
}

} // namespace lesson
