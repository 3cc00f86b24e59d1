// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/parse_coefficient.h"

#include "solver/decimal_separator.h"
#include "solver/decimal_text.h"
#include "solver/errors.h"
#include "solver/rounding_path.h"

#include <array>
#include <cstdint>
#include <string>

namespace solver {

namespace {

// Decimal exponents of the leading digit beyond which the value surely
// overflows (above 1.19e4932) or surely rounds to zero (below 3.6e-4951).
constexpr std::int64_t kSurelyOverflows = 4940;
constexpr std::int64_t kSurelyZero = -4960;

constexpr std::size_t kExactIntegerDigits = 19; // below 2^64: exact in the format
constexpr int kExactPowersOfTen = 27; // 5^27 < 2^64: 10^27 is exact in the format

// 10^k = 5^k * 2^k, and 5^k has at most 64 bits.
constexpr std::array<Extended, kExactPowersOfTen + 1> exactPowersOfTen()
{
    std::array<Extended, kExactPowersOfTen + 1> powers {};
    std::uint64_t powerOfFive = 1;
    for (int k = 0; k <= kExactPowersOfTen; ++k) {
        powers[static_cast<std::size_t>(k)] = Extended::FromInteger(powerOfFive).TimesPowerOfTwo(k);
        powerOfFive *= 5;
    }
    return powers;
}

// An exact integer times or divided by an exact power of ten is one correctly
// rounded operation: the common short texts need no string conversion.
bool roundShortNumber(const DecimalNumber &number, Extended &value)
{
    if (number.digits.size() > kExactIntegerDigits || number.exponent10 > kExactPowersOfTen
        || number.exponent10 < -kExactPowersOfTen)
        return false;
    std::uint64_t integer = 0;
    for (char digit : number.digits)
        integer = integer * 10 + static_cast<std::uint64_t>(digit - '0');
    static constexpr auto powers = exactPowersOfTen();
    const Extended significand = Extended::FromInteger(integer);
    const Extended magnitude = number.exponent10 >= 0
            ? RoundingPath::Product(significand, powers[static_cast<std::size_t>(number.exponent10)])
            : RoundingPath::Quotient(significand,
                                     powers[static_cast<std::size_t>(-number.exponent10)]);
    value = number.negative ? magnitude.Negated() : magnitude;
    return true;
}

// Rounds the number to the extended format; false on overflow. The rounding
// path only ever sees the canonical text made here.
bool roundToExtended(const DecimalNumber &number, Extended &value)
{
    if (number.digits.empty()) {
        value = Extended::Zero(number.negative);
        return true;
    }
    const std::int64_t leadingExponent = number.LeadingPower();
    if (leadingExponent > kSurelyOverflows)
        return false;
    if (leadingExponent < kSurelyZero) {
        value = Extended::Zero(number.negative);
        return true;
    }
    if (roundShortNumber(number, value))
        return true;
    std::string canonical;
    canonical.reserve(number.digits.size() + 24);
    if (number.negative)
        canonical += '-';
    canonical += number.digits;
    canonical += 'e';
    canonical += std::to_string(number.exponent10);
    value = RoundingPath::FromDecimalText(canonical.c_str());
    return value.IsFinite();
}

} // namespace

Extended ParseCoefficient(std::string_view text)
{
    const RoundingPath::EnvironmentScope environment;
    const std::optional<DecimalNumber> number = ReadDecimalNumber(text, DecimalSeparator());
    Extended value;
    if (!number || !roundToExtended(*number, value))
        throw EConvertError(text);
    return value;
}

} // namespace solver
