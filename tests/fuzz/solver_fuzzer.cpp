// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// Arbitrary bytes into the parser, the formatter and the whole compute
// action. Accepted outcomes are a value or one of the four declared errors,
// and each must agree with checks made here independently of the solver:
//  - a text is accepted exactly when a separate reading of the grammar
//    accepts it, and then its value is glibc's correctly rounded strtold of
//    the same number, or an EConvertError when that overflows;
//  - a value written with 21 significant digits parses back to itself;
//  - a shown result parses back to within one unit of its last decimal,
//    and never reads "INF" or "NAN".
// Anything else (a crash, a sanitizer report, a mismatch) is a finding.
#include "fuzz_input.h"

#include "solver/x87_rounding.h"

#include "solver/decimal_separator.h"
#include "solver/errors.h"
#include "solver/extended_arithmetic.h"
#include "solver/format_result_number.h"
#include "solver/parse_coefficient.h"
#include "solver/quadratic_solver.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void finding(const char *what, std::string_view text)
{
    std::fprintf(stderr, "finding: %s for \"%.*s\"\n", what, int(text.size()), text.data());
    std::abort();
}

bool isDeclaredError(const solver::ESolverError &error)
{
    return dynamic_cast<const solver::EConvertError *>(&error)
            || dynamic_cast<const solver::EZeroDivide *>(&error)
            || dynamic_cast<const solver::EInvalidOp *>(&error)
            || dynamic_cast<const solver::EOverflow *>(&error);
}

void requireShowable(const std::string &text)
{
    if (text.find("INF") != std::string::npos || text.find("NAN") != std::string::npos)
        finding("a non-finite text shown", text);
}

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The grammar read on its own: the same number as a C-locale strtold text
// ("-12.5e+3"), or nothing when the grammar rejects the text.
std::optional<std::string> canonicalText(std::string_view text, std::string_view separator)
{
    std::size_t at = 0;
    auto skipBlanks = [&] {
        while (at < text.size() && text[at] == ' ')
            ++at;
    };
    skipBlanks();
    std::string number;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        number += text[at++];
    std::string integer, fraction;
    while (at < text.size() && isDigit(text[at]))
        integer += text[at++];
    bool hasSeparator = false;
    if (text.substr(at, separator.size()) == separator) {
        hasSeparator = true;
        at += separator.size();
        while (at < text.size() && isDigit(text[at]))
            fraction += text[at++];
    }
    if (integer.empty() && !hasSeparator)
        return std::nullopt;
    number += integer.empty() ? "0" : integer;
    if (!fraction.empty())
        number += "." + fraction;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        std::string exponent = "e";
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            exponent += text[at++];
        // Digits are read while the exponent so far is below 500.
        int value = 0;
        bool anyDigit = false;
        while (at < text.size() && isDigit(text[at]) && value < 500) {
            value = value * 10 + (text[at] - '0');
            exponent += text[at++];
            anyDigit = true;
        }
        if (anyDigit)
            number += exponent;
    }
    skipBlanks();
    if (at != text.size())
        return std::nullopt;
    return number;
}

bool sameValue(long double x, long double y)
{
    return x == y && std::signbit(x) == std::signbit(y);
}

void checkParse(std::string_view text)
{
    const std::optional<std::string> canonical
            = canonicalText(text, solver::DecimalSeparator());
    std::optional<long double> value;
    try {
        value = solver::ToLongDouble(solver::ParseCoefficient(text));
    } catch (const solver::EConvertError &) {
    }
    if (!canonical) {
        if (value)
            finding("a text outside the grammar parsed", text);
        return;
    }
    errno = 0;
    const long double expected = std::strtold(canonical->c_str(), nullptr);
    const bool overflows = std::isinf(expected);
    if (overflows != !value)
        finding(overflows ? "an overflowing text parsed" : "a valid text refused", text);
    if (value && !sameValue(*value, expected))
        finding("a value differs from strtold", text);
}

// The text ParseCoefficient reads back: %Le's digits, its point replaced by
// the current separator.
std::string withSeparator(const char *cText)
{
    std::string text = cText;
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, solver::DecimalSeparator());
    return text;
}

void checkRoundTrips(long double value)
{
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.20Le", value);
    const std::string written = withSeparator(digits);
    long double back = 0;
    try {
        back = solver::ToLongDouble(solver::ParseCoefficient(written));
    } catch (const solver::EConvertError &) {
        finding("21 digits do not parse back", written);
    }
    if (!sameValue(back, value))
        finding("21 digits parse back to another value", written);

    const std::string shown = solver::FormatResultNumber(solver::FromLongDouble(value));
    requireShowable(shown);
    long double shownValue = 0;
    try {
        shownValue = solver::ToLongDouble(solver::ParseCoefficient(shown));
    } catch (const solver::EConvertError &) {
        finding("a shown result does not parse", shown);
    }
    // Four decimals in the fixed form, 18 significant digits in both.
    const bool scientific = shown.find('E') != std::string::npos;
    const long double unit = scientific ? 0 : 1e-4L;
    const long double slack = std::fabs(value) * 1e-16L;
    if (!(std::fabs(shownValue - value) <= unit + slack))
        finding("a shown result is off by more than its last digit", shown);
}

class FuzzControls : public solver::QuadraticControls
{
public:
    std::string a, b, c;
    std::string Edit1Text() const override { return a; }
    std::string Edit2Text() const override { return b; }
    std::string Edit3Text() const override { return c; }
    void SetEdit4Text(const std::string &text) override { requireShowable(text); }
    void SetLabel6Text(const std::string &) override { }
    void SetLabel7Text(const std::string &text) override { requireShowable(text); }
    void SetLabel8Text(const std::string &text) override { requireShowable(text); }
};

void checkSolve(std::string_view input)
{
    // Newlines split the input into the three coefficient fields.
    FuzzControls controls;
    std::string *fields[] = { &controls.a, &controls.b, &controls.c };
    std::size_t field = 0;
    for (char ch : input) {
        if (ch == '\n' && field < 2)
            ++field;
        else
            *fields[field] += ch;
    }
    try {
        solver::SolveQuadratic(controls);
    } catch (const solver::ESolverError &error) {
        if (!isDeclaredError(error))
            finding("an undeclared error", input);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input = FuzzInput(data, size);

    checkParse(input);
    try {
        checkRoundTrips(solver::ToLongDouble(solver::ParseCoefficient(input)));
    } catch (const solver::EConvertError &) {
    }
    checkSolve(input);
    return 0;
}
