// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/x87_rounding.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#ifndef _WIN32
#include <locale.h>
#endif

namespace solver {

namespace {

// The C library's conversions follow its locale; they must read and write
// as in the C locale whatever the program's is.
#ifdef _WIN32
// MinGW's own strtold and printf (__USE_MINGW_ANSI_STDIO; msvcrt's would
// take long double for double). The program never changes the C library's
// locale on Windows, so it stays "C".
class CLocaleScope
{
public:
    CLocaleScope() { } // user-provided, so that a scope is no unused variable
};

long double strtoldInC(const char *text)
{
    return std::strtold(text, nullptr);
}
#else
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

class CLocaleScope
{
public:
    CLocaleScope() : m_previous(uselocale(cLocale())) { }
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    locale_t m_previous;
};

long double strtoldInC(const char *text)
{
    return strtold_l(text, nullptr, cLocale());
}
#endif

} // namespace

Extended X87Rounding::Product(Extended left, Extended right)
{
    return FromLongDouble(ToLongDouble(left) * ToLongDouble(right));
}

Extended X87Rounding::Sum(Extended left, Extended right)
{
    return FromLongDouble(ToLongDouble(left) + ToLongDouble(right));
}

Extended X87Rounding::Difference(Extended left, Extended right)
{
    return FromLongDouble(ToLongDouble(left) - ToLongDouble(right));
}

Extended X87Rounding::Quotient(Extended dividend, Extended divisor)
{
    return FromLongDouble(ToLongDouble(dividend) / ToLongDouble(divisor));
}

Extended X87Rounding::SquareRoot(Extended value)
{
    return FromLongDouble(std::sqrt(ToLongDouble(value)));
}

// strtold (glibc's, MinGW's) is correctly rounded for any number of digits.
Extended X87Rounding::FromDecimalText(const char *text)
{
    return FromLongDouble(strtoldInC(text));
}

// printf converts the exact binary value and rounds to nearest, ties to even.
EighteenDigits X87Rounding::NearestDigits(Extended value)
{
    char text[48] {};
    {
        const CLocaleScope inC;
        std::snprintf(text, sizeof text, "%.17Le", ToLongDouble(value.Magnitude()));
    }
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
    // Written with fldcw itself: the same on Linux and Windows.
    LoadX87ControlWord(kX87ControlWord);
    std::fesetround(FE_TONEAREST);
}

} // namespace solver
