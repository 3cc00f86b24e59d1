// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/parse_coefficient.h"

#include "solver/decimal_separator.h"
#include "solver/errors.h"
#include "solver/rounding_path.h"

#include <array>
#include <cstdint>
#include <string>

namespace solver {

namespace {

constexpr long kExponentReadLimit = 500;

// The number a valid text denotes: the integer of all its digits times ten to
// the power exponent10.
struct DecimalNumber
{
    bool negative = false;
    std::string digits; // significant digits only: no leading or trailing zeros
    std::int64_t exponent10 = 0;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

class CoefficientReader
{
public:
    CoefficientReader(std::string_view text, std::string_view separator)
        : m_text(text), m_separator(separator)
    { }

    // Follows the grammar of ParseCoefficient; false when the text is invalid.
    bool read(DecimalNumber &number)
    {
        skipBlanks();
        number.negative = readSign();
        const std::string_view integerDigits = readDigits();
        bool hasSeparator = false;
        std::string_view fractionDigits;
        if (m_text.substr(m_position).starts_with(m_separator)) {
            hasSeparator = true;
            m_position += m_separator.size();
            fractionDigits = readDigits();
        }
        if (integerDigits.empty() && !hasSeparator)
            return false;
        const long exponent = readExponent();
        skipBlanks();
        if (m_position != m_text.size())
            return false;
        collectSignificantDigits(integerDigits, fractionDigits, exponent, number);
        return true;
    }

private:
    bool atEnd() const { return m_position >= m_text.size(); }
    char current() const { return m_text[m_position]; }

    void skipBlanks()
    {
        while (!atEnd() && current() == ' ')
            ++m_position;
    }

    bool readSign()
    {
        if (atEnd() || (current() != '+' && current() != '-'))
            return false;
        return m_text[m_position++] == '-';
    }

    std::string_view readDigits()
    {
        const std::size_t begin = m_position;
        while (!atEnd() && isDigit(current()))
            ++m_position;
        return m_text.substr(begin, m_position - begin);
    }

    long readExponent()
    {
        if (atEnd() || (current() != 'E' && current() != 'e'))
            return 0;
        ++m_position;
        const bool negative = readSign();
        long exponent = 0;
        while (!atEnd() && isDigit(current()) && exponent < kExponentReadLimit)
            exponent = exponent * 10 + (m_text[m_position++] - '0');
        return negative ? -exponent : exponent;
    }

    static void collectSignificantDigits(std::string_view integerDigits,
                                         std::string_view fractionDigits, long exponent,
                                         DecimalNumber &number)
    {
        std::string all;
        all.reserve(integerDigits.size() + fractionDigits.size());
        all.append(integerDigits).append(fractionDigits);
        const std::size_t first = all.find_first_not_of('0');
        if (first == std::string::npos) {
            number.digits.clear();
            number.exponent10 = 0;
            return;
        }
        const std::size_t last = all.find_last_not_of('0');
        number.digits = all.substr(first, last - first + 1);
        const auto trailingZeros = static_cast<std::int64_t>(all.size() - 1 - last);
        number.exponent10
                = exponent - static_cast<std::int64_t>(fractionDigits.size()) + trailingZeros;
    }

    std::string_view m_text;
    std::string_view m_separator;
    std::size_t m_position = 0;
};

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
    const std::int64_t leadingExponent
            = number.exponent10 + static_cast<std::int64_t>(number.digits.size()) - 1;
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
    DecimalNumber number;
    CoefficientReader reader(text, DecimalSeparator());
    Extended value;
    if (!reader.read(number) || !roundToExtended(number, value))
        throw EConvertError(text);
    return value;
}

} // namespace solver
