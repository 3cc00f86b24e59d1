// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/console_fallback.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A font that has every character but those in missing.
std::function<bool(char32_t)> lacking(std::u32string missing)
{
    return [missing](char32_t c) { return missing.find(c) == std::u32string::npos; };
}

} // namespace

TEST(ConsoleFallback, OnlyWhatTheFontLacksIsWrittenAnotherWay)
{
    struct Case
    {
        const char *text;
        std::u32string missing;
        const char *shown;
    };
    // clang-format off
    const Case cases[] = {
        // The gaps a Windows console's font was found with.
        { "·10⁻²¹: его двоичная запись", U"⁻⁰₀₁₂₃", "·10^-21: его двоичная запись" },
        { "Вершина параболы: x₀ = −b/(2a) = 1,5", U"⁻⁰₀₁₂₃", "Вершина параболы: x0 = −b/(2a) = 1,5" },
        { "x₁,₂ = (−b ± √D)/(2a)", U"₁₂", "x1,2 = (−b ± √D)/(2a)" },
        { "x² − 3x + 2 = 0", U"", "x² − 3x + 2 = 0" },                // a font with them all: the same bytes
        { "x² − 3x + 2 = 0", U"²−", "x^2 - 3x + 2 = 0" },
        { "10⁻²¹", U"⁻", "10^-21" },                                   // a run as a whole
        { "10⁻²¹ и 10¹⁰", U"⁻", "10^-21 и 10¹⁰" },                     // each run for itself
        { "a⁴⁵⁶⁷⁸⁹³", U"⁴", "a^4567893" },
        { "(3 ± √1)/2 ≈ 2", U"±√≈", "(3 +- sqrt1)/2 ~ 2" },
        { "«Решение» — 1·2 ⇒ 2 ≠ 3…", U"«»—·⇒≠…", "\"Решение\" - 1*2 => 2 != 3..." },
        { "1\u00A02 −\u2060(x)", U"\u00A0\u2060", "1 2 −(x)" },
        { "0,25; 0,08; 010; ,5; 5,", U"⁻₀", "0,25; 0,08; 010; ,5; 5," },   // ASCII as it is
        { "ж\xC3", U"", "ж\xC3" },                                     // a cut sequence kept
        { "", U"₀", "" },
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(cli::ConsoleFallback(c.text, lacking(c.missing)), c.shown) << c.text;
}

// The font is asked only about characters there is another way for.
TEST(ConsoleFallback, AsksOnlyAboutWhatItCouldReplace)
{
    std::u32string asked;
    cli::ConsoleFallback("Ответ: x₁ = 1", [&asked](char32_t c) {
        asked += c;
        return true;
    });
    EXPECT_EQ(asked, U"₁");
}
