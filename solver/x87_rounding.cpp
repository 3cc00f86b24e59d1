// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/x87_rounding.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fpu_control.h>
#include <locale.h>

namespace solver {

namespace {

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "long double must be the x87 extended format");

// The x87 stores the significand in bytes 0-7 and the sign and exponent in
// bytes 8-9, little-endian.
long double toLongDouble(Extended value)
{
    long double result = 0;
    const std::uint64_t significand = value.Significand();
    const std::uint16_t signAndExponent = value.SignAndExponent();
    auto *bytes = reinterpret_cast<unsigned char *>(&result);
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + 8, &signAndExponent, sizeof signAndExponent);
    return result;
}

Extended fromLongDouble(long double value)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(&value);
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    return Extended::FromBits(signAndExponent, significand);
}

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

Extended X87Rounding::Product(Extended left, Extended right)
{
    return fromLongDouble(toLongDouble(left) * toLongDouble(right));
}

Extended X87Rounding::Sum(Extended left, Extended right)
{
    return fromLongDouble(toLongDouble(left) + toLongDouble(right));
}

Extended X87Rounding::Difference(Extended left, Extended right)
{
    return fromLongDouble(toLongDouble(left) - toLongDouble(right));
}

Extended X87Rounding::Quotient(Extended dividend, Extended divisor)
{
    return fromLongDouble(toLongDouble(dividend) / toLongDouble(divisor));
}

Extended X87Rounding::SquareRoot(Extended value)
{
    return fromLongDouble(std::sqrt(toLongDouble(value)));
}

// glibc's strtold is correctly rounded for any number of digits; the C
// locale keeps the process's own out of it.
Extended X87Rounding::FromDecimalText(const char *text)
{
    return fromLongDouble(strtold_l(text, nullptr, cLocale()));
}

// glibc's printf converts the exact binary value and rounds to nearest; it
// follows the thread's LC_NUMERIC, hence the C locale around it.
EighteenDigits X87Rounding::NearestDigits(Extended value)
{
    char text[40] {};
    const locale_t previous = uselocale(cLocale());
    std::snprintf(text, sizeof text, "%.17Le", toLongDouble(value.Magnitude()));
    uselocale(previous);

    // "d.ddddddddddddddddde[+-]x..."
    EighteenDigits result;
    const char *cursor = text;
    result.digits[0] = *cursor++;
    ++cursor; // the point
    for (std::size_t i = 1; i < result.digits.size(); ++i)
        result.digits[i] = *cursor++;
    ++cursor; // the "e"
    result.exponent = static_cast<int>(std::strtol(cursor, nullptr, 10)) + 1;
    return result;
}

void X87Rounding::SetEnvironment()
{
    // 0x037F: 64-bit precision, round to nearest, all six exceptions masked
    // (faults are detected in software).
    fpu_control_t controlWord = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM
            | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM | 0x0040;
    _FPU_SETCW(controlWord);
    std::fesetround(FE_TONEAREST);
}

} // namespace solver
