// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/decimal_text.h"

namespace solver {

namespace {

// Reads a whole string as one decimal number in a single pass from left to right, without going
// through floating point. ReadDecimalNumber makes a reader for one call, and its read() runs the
// helpers in the order of the grammar, each moving the shared position past what it accepts. The
// digits found are then reduced to a significant part and a power of ten. Digits are the ASCII
// ones only, whatever the locale.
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

    std::optional<DecimalNumber> read()
    {
        skipBlanks();
        DecimalNumber number;
        number.negative = readSign();
        const std::string_view integerDigits = readDigits();
        bool hasSeparator = false;
        std::string_view fractionDigits;
        // Compared as a string, because a separator may take several bytes.
        if (m_text.substr(m_position).starts_with(m_separator)) {
            hasSeparator = true;
            m_position += m_separator.size();
            fractionDigits = readDigits();
        }
        // Digits may be missing on either side of the separator, so ",5" and "5," are both read,
        // but "-" or "E5" alone is refused.
        if (integerDigits.empty() && !hasSeparator)
            return std::nullopt;
        const long exponent = readExponent();
        skipBlanks();
        // Whatever is left over refuses the whole text, as in "1 2".
        if (m_position != m_text.size())
            return std::nullopt;
        collectSignificantDigits(integerDigits, fractionDigits, exponent, number);
        return number;
    }

private:
    bool atEnd() const { return m_position >= m_text.size(); }
    char current() const { return m_text[m_position]; }

    void skipBlanks()
    {
        while (!atEnd() && current() == ' ')
            ++m_position;
    }

    // Consumes either sign but returns true only for a minus; the exponent uses it too.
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

    // An E without digits gives 0. The limit is checked before each digit, so the value stays
    // below ten times the limit.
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

    // "0012,500E2" joins to "0012500" and trims to "125" with 2 trailing zeros; the exponent is 2
    // − 3 + 2 = 1, and 125 · 10 is 1250.
    static void collectSignificantDigits(std::string_view integerDigits,
                                         std::string_view fractionDigits, long exponent,
                                         DecimalNumber &number)
    {
        std::string all;
        all.reserve(integerDigits.size() + fractionDigits.size());
        all.append(integerDigits).append(fractionDigits);
        const std::size_t first = all.find_first_not_of('0');
        // With only zeros, digits and exponent10 keep their initial values and the written
        // exponent is ignored.
        if (first == std::string::npos)
            return;
        const std::size_t last = all.find_last_not_of('0');
        number.digits = all.substr(first, last - first + 1);
        const auto trailingZeros = static_cast<std::int64_t>(all.size() - 1 - last);
        number.exponent10
                = exponent - static_cast<std::int64_t>(fractionDigits.size()) + trailingZeros;
    }

    // Views only: the caller's text and separator must outlive the reader.
    std::string_view m_text;
    std::string_view m_separator;
    std::size_t m_position = 0;
};

} // namespace

std::optional<DecimalNumber> ReadDecimalNumber(std::string_view text, std::string_view separator)
{
    return CoefficientReader(text, separator).read();
}

} // namespace solver
