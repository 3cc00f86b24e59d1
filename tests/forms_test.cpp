// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The rules both front ends share, without a window: run on every CPU and
// under Wine as well as the solver's tests.
#include "forms/coefficient_keys.h"
#include "forms/error_text.h"
#include "forms/geometry.h"
#include "forms/program_title.h"
#include "forms/spoken_outcome.h"
#include "forms/utf8.h"

#include "solver/errors.h"

#include <gtest/gtest.h>

#include <string>

using namespace forms;

namespace {

std::string asciiLowerCase(std::string_view text)
{
    std::string lower(text);
    for (char &ch : lower)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return lower;
}

// One pixel a character: widths a test can count.
int characters(const std::string &text)
{
    return static_cast<int>(CodePoints(text).size());
}

} // namespace

TEST(Forms, KeptOnScreen)
{
    const Rect screen { 0, 0, 1024, 768 };
    struct Case
    {
        Rect frame, kept;
    };
    // clang-format off
    const Case cases[] = {
        { { 205, 125, 740, 230 },  { 205, 125, 740, 230 } },   // fits: as designed
        { { 900, 100, 200, 100 },  { 824, 100, 200, 100 } },   // off the right: the least move
        { { -50, -20, 200, 100 },  { 0, 0, 200, 100 } },       // off the top left
        { { 300, 700, 200, 100 },  { 300, 668, 200, 100 } },   // off the bottom
        { { 50, 50, 2000, 100 },   { 0, 50, 2000, 100 } },     // wider than the screen: at its start
        { { 50, 50, 100, 1000 },   { 50, 0, 100, 1000 } },
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(KeptOnScreen(c.frame, screen), c.kept) << c.frame.x << "," << c.frame.y;
    // An area that does not start at the origin: a panel on top, a second screen.
    EXPECT_EQ(KeptOnScreen({ 0, 0, 100, 100 }, { 1024, 32, 800, 568 }), (Rect { 1024, 32, 100, 100 }));
}

TEST(Forms, ProportionalSize)
{
    // clang-format off
    EXPECT_EQ(ProportionalSize({ 266, 128 }, { 217, 105 }), (Size { 217, 104 })); // the statement
    EXPECT_EQ(ProportionalSize({ 532, 256 }, { 434, 210 }), (Size { 434, 208 })); // its larger drawing at 200 %
    EXPECT_EQ(ProportionalSize({ 100, 50 },  { 217, 105 }), (Size { 100, 50 }));  // never enlarged
    EXPECT_EQ(ProportionalSize({ 300, 200 }, { 217, 105 }), (Size { 157, 105 })); // the height decides
    EXPECT_EQ(ProportionalSize({ 128, 266 }, { 217, 105 }), (Size { 50, 105 }));  // higher than wide
    // clang-format on
}

TEST(Forms, TitleFromFileName)
{
    // clang-format off
    EXPECT_EQ(TitleFromFileName("SOLVER.EXE",      asciiLowerCase), "Solver");
    EXPECT_EQ(TitleFromFileName("quadratic",       asciiLowerCase), "quadratic");
    EXPECT_EQ(TitleFromFileName("Quadratic.1.exe", asciiLowerCase), "Quadratic"); // from the first "."
    EXPECT_EQ(TitleFromFileName(".hidden",         asciiLowerCase), "");
    EXPECT_EQ(TitleFromFileName("",                asciiLowerCase), "");
    EXPECT_EQ(TitleFromFileName("ЗАДАЧА.exe",      asciiLowerCase), "ЗАДАЧА"); // the lower case is the platform's
    // clang-format on
}

TEST(Forms, ErrorTextEndsAndShowsControls)
{
    // clang-format off
    EXPECT_EQ(WithClosingPeriod("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(WithClosingPeriod("Done."),   "Done.");
    EXPECT_EQ(WithClosingPeriod("Stop!"),   "Stop!");
    EXPECT_EQ(WithClosingPeriod("'x'"),     "'x'");   // a quote is below "."
    EXPECT_EQ(WithClosingPeriod("(a)"),     "(a)");
    EXPECT_EQ(WithClosingPeriod("ends "),   "ends ");
    EXPECT_EQ(WithClosingPeriod("корень"),  "корень.");
    EXPECT_EQ(WithClosingPeriod(""),        "");
    using namespace std::string_literals;
    EXPECT_EQ(WithControlPictures("1\0" "2"s), "1\u24002");  // NUL as its picture, not the end
    EXPECT_EQ(WithControlPictures("a\nb\tc"),  "a\u240Ab\u2409c");
    EXPECT_EQ(WithControlPictures("\x7F"),     "\u2421");
    EXPECT_EQ(WithControlPictures("12,5"),     "12,5");
    // clang-format on
}

TEST(Forms, ShownErrorMessageShortensOnlyTheFieldText)
{
    const std::string message = "'" + std::string(100, '7') + "' is not a valid floating point value.";
    const solver::EConvertError wide(std::string(100, '7'));
    EXPECT_EQ(ShownErrorMessage(wide, characters, 1000), message); // fits: whole

    // 60 characters: the message around the field text takes 38, so 10 of it
    // are kept at each end around "…" (21 in all).
    const std::string shortened = ShownErrorMessage(wide, characters, 60);
    EXPECT_EQ(shortened, "'" + std::string(10, '7') + "…" + std::string(10, '7')
                      + "' is not a valid floating point value.");

    EXPECT_EQ(ShownErrorMessage(solver::EZeroDivide(), characters, 10), "Floating point division by zero.");
    EXPECT_EQ(ShownErrorMessage(solver::EConvertError("1\n2"), characters, 1000),
              "'1\u240A2' is not a valid floating point value.");
}

TEST(Forms, SpokenOutcome)
{
    struct Case
    {
        ShownOutcome shown;
        const char *spoken;
    };
    // clang-format off
    const Case cases[] = {
        { { "1", "-3", "2", "1,0000", "Существует 2 корня уравнения! ", " x1 = 1,0000", " x2 = 2,0000" },
          "D = 1,0000. Существует 2 корня уравнения! x1 = 1,0000. x2 = 2,0000." },
        { { "1", "2", "1", "0,0000", "Уравнение имеет 1 кратный корень! ", " x  = -1,0000", " " },
          "D = 0,0000. Уравнение имеет 1 кратный корень! x  = -1,0000." },
        { { "1", "0", "1", "-4,0000", "Уравнение не имеет корней! ", " ", " " },
          "D = -4,0000. Уравнение не имеет корней!" },
        { { "", "1", "1", "", "", "", "" },  "Не задан коэффициент a." },
        { { "", "1", "", "", "", "", "" },   "Не заданы коэффициенты a и c." },
        { { "", "", "", "", "", "", "" },    "Не заданы коэффициенты a, b и c." },
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(SpokenOutcome(c.shown), c.spoken);
}

TEST(Forms, CoefficientFilter)
{
    // clang-format off
    for (char32_t key : { U'0', U'9', U'-', U',', U'\b' })
        EXPECT_TRUE(PassesCoefficientFilter(key, ",")) << static_cast<unsigned>(key);
    for (char32_t key : { U'.', U'e', U'E', U'+', U' ', U'a', U'б', U'\t', U'\x7F' })
        EXPECT_FALSE(PassesCoefficientFilter(key, ",")) << static_cast<unsigned>(key);
    EXPECT_TRUE(PassesCoefficientFilter(U'.', "."));         // the point where it is the separator
    EXPECT_TRUE(PassesCoefficientFilter(U'\u066B', "\xD9\xAB")); // a separator of two bytes
    EXPECT_FALSE(PassesCoefficientFilter(U'\xD9', "\xD9\xAB"));  // not half of it
    // clang-format on
}

TEST(Forms, Utf8RoundTrips)
{
    for (const char *text : { "", "abc", "Задача 4", "\xD9\xAB", "\xF0\x9F\x98\x80" })
        EXPECT_EQ(Utf8(CodePoints(text)), text);
    EXPECT_EQ(CodePoints("\xF0\x9F\x98\x80"), std::vector<char32_t> { U'\U0001F600' });
    EXPECT_EQ(CodePoints("\xC0"), std::vector<char32_t> { 0xC0 }); // no sequence: the byte's value
}
