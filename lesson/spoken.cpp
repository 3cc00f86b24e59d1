// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "lesson/spoken.h"

#include "lesson/exact.h"

#include <utility>

namespace lesson {

namespace {

// Longest first where one is the start of another.
constexpr std::pair<std::string_view, std::string_view> kWords[] = {
        { "x₁,₂", " x первое и второе " },
        { "x₁", " x первое " },
        { "x₂", " x второе " },
        { "x₀", " x нулевое " },
        { "y₀", " y нулевое " },
        { "D₁", " D первое " },
        { "t₁", " t один " },
        { "t₂", " t два " },
        { "t₃", " t три " },
        { "x²", " x в квадрате " },
        { "b²", " b в квадрате " },
        { "k²", " k в квадрате " },
        { ")²", " в квадрате " },
        { ")(", " умножить на " },
        { "²", " в квадрате " },
        { "4ac", " 4 a c " },
        { "2a", " 2 a " },
        { "4a", " 4 a " },
        { "·", " умножить на " },
        { "i√", " i корень из " },
        { "√", " корень из " },
        { "±", " плюс-минус " },
        { "−", " минус " },
        { "+", " плюс " },
        { "≈", " примерно " },
        { ">", " больше " },
        { "<", " меньше " },
        { ")/", ", делённое на " },
        { "/", " делить на " },
        { "⁰", "0" }, { "¹", "1" }, { "³", "3" }, { "⁴", "4" }, { "⁵", "5" },
        { "⁶", "6" }, { "⁷", "7" }, { "⁸", "8" }, { "⁹", "9" },
        { "…", " и так далее" },
};

// The digits of a power written in superscripts from at, as plain digits;
// at moves past them. Empty where none stands there.
std::string superscriptDigits(std::string_view text, std::size_t &at)
{
    std::string digits;
    for (bool more = true; more;) {
        more = false;
        for (int d = 0; d < 10; ++d) {
            const std::string_view digit = kSuperscriptDigits[d];
            if (text.substr(at, digit.size()) == digit) {
                digits += char('0' + d);
                at += digit.size();
                more = true;
                break;
            }
        }
    }
    return digits;
}

// "·10⁻²¹" and "·10¹⁵" from at: a power of ten, whose exponent is read as a
// number (its "²" is no square); at moves past it. False elsewhere.
bool powerOfTen(std::string_view text, std::size_t &at, std::string &result)
{
    constexpr std::string_view times = "·10", minus = "⁻";
    if (text.substr(at, times.size()) != times)
        return false;
    std::size_t next = at + times.size();
    const bool negative = text.substr(next, minus.size()) == minus;
    if (negative)
        next += minus.size();
    const std::string exponent = superscriptDigits(text, next);
    if (exponent.empty())
        return false;
    result += " умножить на 10 в степени " + std::string(negative ? "минус " : "") + exponent + " ";
    at = next;
    return true;
}

std::string collapsedBlanks(const std::string &text)
{
    std::string result;
    for (char c : text) {
        if (c == ' ' && (result.empty() || result.back() == ' '))
            continue;
        if ((c == ',' || c == ':' || c == '.' || c == ';') && !result.empty() && result.back() == ' ')
            result.pop_back();
        result += c;
    }
    while (!result.empty() && result.back() == ' ')
        result.pop_back();
    return result;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t digitsFrom(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - at;
}

// "17/14" from at, a fraction of two whole numbers standing alone: read
// with its decimal, «17 делить на 14, примерно 1,21», as a student would
// check it; at moves past it. A minus just before it counts for the
// decimal too. False elsewhere ("c/a", "(3 ± 1)/2", "2,5/3").
bool fractionWithItsDecimal(std::string_view text, std::size_t &at, std::string &result)
{
    constexpr std::string_view minus = "−";
    if (at > 0) {
        const char before = text[at - 1];
        if (isDigit(before) || before == ',' || before == '.' || before == '/'
            || (before >= 'a' && before <= 'z') || (before >= 'A' && before <= 'Z'))
            return false;
    }
    const std::size_t numerator = digitsFrom(text, at);
    if (numerator == 0 || at + numerator >= text.size() || text[at + numerator] != '/')
        return false;
    const std::size_t denominator = digitsFrom(text, at + numerator + 1);
    const std::size_t end = at + numerator + 1 + denominator;
    if (denominator == 0 || (end < text.size() && std::string_view(" );,.").find(text[end]) == std::string_view::npos))
        return false;
    const Integer p(std::string(text.substr(at, numerator))), q(std::string(text.substr(at + numerator + 1, denominator)));
    if (q == 0)
        return false;
    const bool negative = at >= minus.size() && text.substr(at - minus.size(), minus.size()) == minus;
    const std::string decimal = ApproximateText(Rational(p, q), 3, ",");
    result += std::string(text.substr(at, numerator)) + " делить на " + std::string(text.substr(at + numerator + 1, denominator))
            + ", примерно " + (negative ? "минус " : "") + decimal + " ";
    at = end;
    return true;
}

} // namespace

std::string Spoken(std::string_view text)
{
    std::string result;
    int equalsSeen = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (powerOfTen(text, at, result) || fractionWithItsDecimal(text, at, result))
            continue;
        bool replaced = false;
        for (const auto &[symbol, words] : kWords) {
            if (text.substr(at, symbol.size()) == symbol) {
                // An opening bracket is not read; the closing one is read as
                // a pause, the grouping being said by "делённое на".
                result += words;
                at += symbol.size();
                replaced = true;
                break;
            }
        }
        if (replaced)
            continue;
        // The first "=" follows the name; each later one goes on the sentence.
        if (text.substr(at, 3) == " = ") {
            result += equalsSeen++ == 0 ? " равно " : ", равно ";
            at += 3;
            continue;
        }
        const char c = text[at++];
        // A new clause names its own quantity: after «;», after a comma
        // with a blank («a = 1, b = −3»), which a decimal comma never has,
        // and after a word («y = −0,25 при x = 1,5»: Cyrillic letters begin
        // with 0xD0 or 0xD1 in UTF-8; a formula's names are Latin).
        const auto byte = static_cast<unsigned char>(c);
        if (c == ';' || (c == ',' && at < text.size() && text[at] == ' ') || byte == 0xD0 || byte == 0xD1)
            equalsSeen = 0;
        if (c == '(')
            continue;
        if (c == ')') {
            result += ' ';
            continue;
        }
        result += c;
    }
    std::string spoken = collapsedBlanks(result);
    return spoken;
}

} // namespace lesson
