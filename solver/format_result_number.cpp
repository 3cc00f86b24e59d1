// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/format_result_number.h"

#include "solver/decimal_separator.h"
#include "solver/rounding_path.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace solver {

namespace {

// Turns an extended value into display text in stages: the rounding path gives the nearest
// eighteen digits, the cut shortens and rounds them in place, and what is left selects the zero,
// scientific or fixed form. The stages share one DecimalDigits, whose exponent the cut may raise,
// so the text is built only afterwards.
constexpr int kSignificantDigits = 18;
constexpr int kFractionDigits = 4;
constexpr int kLargestFixedExponent = 18;

// value = 0.digits * 10^exponent; digits holds no trailing zeros once cut.
struct DecimalDigits
{
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

DecimalDigits nearestDecimalDigits(Extended value)
{
    const EighteenDigits nearest = RoundingPath::NearestDigits(value);
    DecimalDigits result;
    result.negative = value.IsNegative();
    result.digits.assign(nearest.digits.begin(), nearest.digits.end());
    result.exponent = nearest.exponent;
    return result;
}

// Keeps the digits up to position exponent + 4, rounding half away from zero
// on the digit string; drops trailing zeros.
void cutAfterFourDecimals(DecimalDigits &number)
{
    const int cut = number.exponent + kFractionDigits;
    // Here the value is below 0.00001, too small to round up to 0.0001. A cut of exactly 0 goes
    // on, since the first digit still decides: 0.00005 is 0.5 times 10^-4 and becomes 0.0001.
    if (cut < 0) {
        number.digits.clear();
        return;
    }
    if (cut < kSignificantDigits) {
        const auto keep = static_cast<std::size_t>(cut);
        const bool roundUp = number.digits[keep] >= '5';
        number.digits.resize(keep);
        if (roundUp) {
            std::size_t position = keep;
            // The carry runs left through the nines. If it passes the first digit, the number
            // becomes a lone 1 one place higher: 9.99996 keeps 99999, turns into 1 with exponent
            // 2, and shows as 10.0000.
            while (position > 0 && number.digits[position - 1] == '9')
                number.digits[--position] = '0';
            if (position == 0) {
                number.digits.assign(1, '1');
                ++number.exponent;
            } else {
                ++number.digits[position - 1];
            }
        }
    }
    // Finding no such digit means the string is empty, as for 0.00001, whose only digit was cut
    // without rounding up.
    const std::size_t last = number.digits.find_last_not_of('0');
    number.digits.resize(last == std::string::npos ? 0 : last + 1);
}

std::string zeroText()
{
    return "0" + DecimalSeparator() + std::string(kFractionDigits, '0');
}

std::string scientificText(const DecimalDigits &number)
{
    std::string text = number.negative ? "-" : "";
    text += number.digits[0];
    if (number.digits.size() > 1)
        text += DecimalSeparator() + number.digits.substr(1);
    std::array<char, 16> exponent {};
    // The stored form is 0.d1d2..., the shown one d1.d2..., hence one less: 1.5e18 is stored with
    // exponent 19 and ends in E0018.
    std::snprintf(exponent.data(), exponent.size(), "E%04d", number.exponent - 1);
    return text + exponent.data();
}

std::string fixedText(const DecimalDigits &number)
{
    std::string text = number.negative ? "-" : "";
    const std::size_t count = number.digits.size();
    if (number.exponent <= 0) {
        text += '0';
    } else {
        const auto integerLength = static_cast<std::size_t>(number.exponent);
        text += number.digits.substr(0, integerLength);
        // Puts back the integer zeros dropped as trailing: 100 is held as the digit 1 with
        // exponent 3.
        if (integerLength > count)
            text.append(integerLength - count, '0');
    }
    text += DecimalSeparator();
    std::string fraction;
    if (number.exponent < 0) {
        fraction.append(static_cast<std::size_t>(std::min(-number.exponent, kFractionDigits)), '0');
        fraction += number.digits;
    } else if (static_cast<std::size_t>(number.exponent) < count) {
        fraction = number.digits.substr(static_cast<std::size_t>(number.exponent));
    }
    // After the cut the fraction has at most four digits, so this only pads and never truncates.
    fraction.resize(kFractionDigits, '0');
    return text + fraction;
}

} // namespace

std::string FormatResultNumber(Extended value)
{
    const RoundingPath::EnvironmentScope environment;
    if (value.IsNaN())
        return "NAN";
    if (value.IsInfinite())
        return value.IsNegative() ? "-INF" : "INF";
    if (value.IsZero())
        return zeroText();

    DecimalDigits number = nearestDecimalDigits(value);
    cutAfterFourDecimals(number);
    // Must come before the text builders, as scientificText reads the first digit; it also drops
    // the sign of a negative value that rounds to nothing.
    if (number.digits.empty())
        return zeroText();
    if (number.exponent > kLargestFixedExponent)
        return scientificText(number);
    return fixedText(number);
}

} // namespace solver
