// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "separator_fixture.h"

#include "solver/format_result_number.h"

#include <clocale>
#include <limits>
#include <string>

using namespace solver;

namespace {

struct FormatCase
{
    long double value;
    const char *text;
};

} // namespace

using FormatResultNumberWithComma = CommaSeparator;

TEST_F(FormatResultNumberWithComma, FixedFormWithFourDecimals)
{
    // clang-format off
    const FormatCase cases[] = {
        { 2.0L / 3,          "0,6667" },
        { 1.0L / 3,          "0,3333" },
        { 12.5L,             "12,5000" },
        { -2.5L,             "-2,5000" },
        { 1,                 "1,0000" },
        { 0,                 "0,0000" },
        { -0.0L,             "0,0000" },   // no sign on zero
        { -1.0L / 20000,     "-0,0001" },  // 18 digits 500..., rounded half away from zero
        { -1.0L / 100000,    "0,0000" },   // rounds to zero: the sign goes too
        { 0.00005L,          "0,0001" },
        { 0.0000499999L,     "0,0000" },
        { 0.000049999999999999999999L, "0,0001" }, // 18 digits already read 5000...
        { 0.99995L,          "1,0000" },   // carry into the integer part
        { 9999.99995L,       "10000,0000" }, // carry out of the first digit
        { 0.0001L,           "0,0001" },
        { 0.00001L,          "0,0000" },   // the cut lies before the first digit
        { 1e-4000L,          "0,0000" },
        { std::numeric_limits<long double>::denorm_min(), "0,0000" },
        { 123456789012345.6789L, "123456789012345,6790" }, // 18 digits, then padded
        { 1e17L,             "100000000000000000,0000" },  // integer part padded with zeros
        { 999999999999999999.0L, "999999999999999999,0000" },
        { -999999999999999999.0L, "-999999999999999999,0000" },
        { 1.6180339887498948482L, "1,6180" },
    };
    // clang-format on
    for (const FormatCase &c : cases)
        EXPECT_EQ(FormatResultNumber(c.value), c.text) << static_cast<double>(c.value);
}

TEST_F(FormatResultNumberWithComma, ShortScientificFromTenToTheEighteenth)
{
    // clang-format off
    const FormatCase cases[] = {
        { 1e18L,              "1E0018" },
        { 1.5e18L,            "1,5E0018" },
        { -1.5e18L,           "-1,5E0018" },
        { 1e20L,              "1E0020" },
        { 999999999999999999.6L, "1E0018" }, // the 18-digit rounding carries past 10^18
        { 1.23456789012345678901234e23L, "1,23456789012345679E0023" },
        { 1e4000L,            "1E4000" },
        { std::numeric_limits<long double>::max(), "1,18973149535723177E4932" },
    };
    // clang-format on
    for (const FormatCase &c : cases)
        EXPECT_EQ(FormatResultNumber(c.value), c.text) << static_cast<double>(c.value);
}

TEST(FormatResultNumberSeparator, UsesTheSettingWhateverTheProcessLocale)
{
    // A process locale with a comma must not leak into the digits.
    const bool haveRussian = std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") != nullptr;

    solver::SetDecimalSeparator(".");
    EXPECT_EQ(FormatResultNumber(12.5L), "12.5000");
    EXPECT_EQ(FormatResultNumber(1.5e18L), "1.5E0018");
    solver::SetDecimalSeparator("\xD9\xAB");
    const std::string arabic = "\xD9\xAB";
    EXPECT_EQ(FormatResultNumber(-2.25L), "-2" + arabic + "2500");

    std::setlocale(LC_NUMERIC, "C");
    solver::SetDecimalSeparator(".");
    if (!haveRussian)
        GTEST_SKIP() << "locale ru_RU.UTF-8 is not generated on this machine";
}

TEST(FormatResultNumberSeparator, NonFiniteValuesShowAsWords)
{
    EXPECT_EQ(FormatResultNumber(std::numeric_limits<long double>::infinity()), "INF");
    EXPECT_EQ(FormatResultNumber(-std::numeric_limits<long double>::infinity()), "-INF");
    EXPECT_EQ(FormatResultNumber(std::numeric_limits<long double>::quiet_NaN()), "NAN");
}
