// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The rules both front ends share, without a window: run on every CPU and
// under Wine as well as the solver's tests.
#include "forms/access_keys.h"
#include "forms/area_average.h"
#include "forms/coefficient_keys.h"
#include "forms/error_text.h"
#include "forms/geometry.h"
#include "forms/guard.h"
#include "forms/jpeg_frame.h"
#include "forms/program_title.h"
#include "forms/solution_window.h"
#include "forms/spoken_outcome.h"
#include "forms/utf8.h"

#include "solver/decimal_separator.h"
#include "solver/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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

// Built from the compute action's own solution, for what the window shows.
TEST(Forms, SpokenOutcome)
{
    struct Case
    {
        const char *a, *b, *c, *spoken;
    };
    // clang-format off
    const Case cases[] = {
        { "1", "-3", "2", "D = 1,0000. Существует 2 корня уравнения! x1 = 1,0000. x2 = 2,0000." },
        { "1", "2",  "1", "D = 0,0000. Уравнение имеет 1 кратный корень! x  = -1,0000." },
        { "1", "0",  "1", "D = -4,0000. Уравнение не имеет корней!" },
        { "",  "1",  "1", "Не задан коэффициент a." },
        { "",  "1",  "",  "Не заданы коэффициенты a и c." },
        { "",  "",   "",  "Не заданы коэффициенты a, b и c." },
    };
    // clang-format on
    solver::SetDecimalSeparator(",");
    for (const Case &c : cases)
        EXPECT_EQ(SpokenOutcome(solver::Solve(c.a, c.b, c.c)), c.spoken) << c.a << "; " << c.b << "; " << c.c;
    solver::SetDecimalSeparator(".");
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

// The solver's strict reader: what it refuses is read byte by byte, so an
// overlong "," or a surrogate never becomes a character it is not.
TEST(Forms, Utf8RefusesOverlongFormsAndSurrogates)
{
    struct Case
    {
        const char *text;
        std::vector<char32_t> read;
    };
    // clang-format off
    const Case cases[] = {
        { "\xE0\x80\xAC",     { 0xE0, 0x80, 0xAC } },        // an overlong ","
        { "\xC0\xAC",         { 0xC0, 0xAC } },              // the same in two bytes
        { "\xED\xA0\x80",     { 0xED, 0xA0, 0x80 } },        // a surrogate, U+D800
        { "\xF4\x90\x80\x80", { 0xF4, 0x90, 0x80, 0x80 } },  // beyond U+10FFFF
        { "\xED\x9F\xBF",     { 0xD7FF } },                  // just below the surrogates
        { "\xEF\xBF\xBF",     { 0xFFFF } },
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(CodePoints(c.text), c.read) << c.text;
}

TEST(Forms, SharedAccessKeyMovesTheFocusAndPressesNothing)
{
    // The main window's buttons in the order they were made: Выход, Вычислить, Условие, Очистить.
    const std::vector<char32_t> keys { U'В', U'В', U'У', U'О' };
    struct Case
    {
        char32_t key;
        int focused;
        AccessKeyAction action;
    };
    // clang-format off
    const Case cases[] = {
        { U'У', -1, { 2, true } },   // a key of its own: pressed, wherever the focus is
        { U'О',  1, { 3, true } },
        { U'В', -1, { 0, false } },  // from a field: to Выход, nothing pressed
        { U'В',  0, { 1, false } },  // on to Вычислить
        { U'В',  1, { 0, false } },  // round to Выход
        { U'В',  2, { 0, false } },  // from a button after both
        { U'Ж', -1, { -1, false } }, // no such key
        { 0,    -1, { -1, false } },
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(ActOnAccessKey(keys, c.key, c.focused), c.action) << static_cast<unsigned>(c.key) << " " << c.focused;
}

// «Решение и график»'s buttons, in the order they are made: each has a key
// of its own, so that Alt and it presses that button and no other.
TEST(Forms, SolutionWindowButtonsEachHaveTheirOwnAccessKey)
{
    namespace window = forms::solution_window;
    const char *captions[] = { window::kListenButton, window::kSaveButton, window::kCopyButton, window::kCloseButton };
    std::vector<char32_t> keys;
    for (const char *caption : captions) {
        const std::vector<char32_t> characters = CodePoints(caption);
        const auto marker = std::find(characters.begin(), characters.end(), U'&');
        ASSERT_TRUE(marker != characters.end() && marker + 1 != characters.end()) << caption;
        keys.push_back(*(marker + 1));
    }
    for (int i = 0; i < static_cast<int>(keys.size()); ++i)
        for (const int focused : { -1, 0, 3 })
            EXPECT_EQ(ActOnAccessKey(keys, keys[static_cast<std::size_t>(i)], focused), (AccessKeyAction { i, true }))
                    << captions[i];
}

// A name's own extension decides the saved graph's format; any other gets
// the chosen type's added.
TEST(Forms, SavedGraphsFileName)
{
    using forms::solution_window::IsSvgName;
    using forms::solution_window::SavedFileName;
    struct Case
    {
        const char *name;
        bool svgChosen;
        const char *saved;
        bool svg;
    };
    const Case cases[] = {
        { "график.png", false, "график.png", false },
        { "график", false, "график.png", false },
        { "график", true, "график.svg", true },
        { "g.jpg", false, "g.jpg.png", false },
        { "g.jpg", true, "g.jpg.svg", true },
        { "g.SVG", false, "g.SVG", true },      // the name's own, whatever was chosen
        { "g.Png", true, "g.Png", false },
        { "отчёт.2024", false, "отчёт.2024.png", false },
        { "C:\\папка.svg\\g", false, "C:\\папка.svg\\g.png", false },
        { "g.svg.", true, "g.svg..svg", true },
        { "png", false, "png.png", false },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SavedFileName(c.name, c.svgChosen), c.saved) << c.name;
        EXPECT_EQ(IsSvgName(SavedFileName(c.name, c.svgChosen)), c.svg) << c.name;
    }
}

TEST(Forms, CentredOnScreen)
{
    struct Case
    {
        Size frame;
        Rect screen, placed;
    };
    // clang-format off
    const Case cases[] = {
        { { 300, 200 },  { 0, 0, 1024, 768 },      { 362, 284, 300, 200 } },
        { { 300, 200 },  { 1920, 0, 1280, 1024 },  { 2410, 412, 300, 200 } }, // the main window's second monitor
        { { 300, 200 },  { -1280, 0, 1280, 1024 }, { -790, 412, 300, 200 } }, // a monitor left of the primary
        { { 2000, 200 }, { 0, 0, 1024, 768 },      { 0, 284, 2000, 200 } },   // wider: at the screen's start
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(CentredOnScreen(c.frame, c.screen), c.placed);
}

TEST(Forms, BesideWindow)
{
    struct Case
    {
        Rect other, available, placed;
    };
    const Size frame { 640, 480 };
    // clang-format off
    const Case cases[] = {
        { { 205, 125, 740, 230 }, { 0, 0, 1920, 1080 },     { 945, 125, 640, 480 } },   // right
        { { 205, 125, 740, 230 }, { 0, 0, 1585, 605 },      { 945, 125, 640, 480 } },   // right, exactly to the edges
        { { 700, 125, 740, 230 }, { 0, 0, 1440, 900 },      { 60, 125, 640, 480 } },    // left
        { { 205, 125, 740, 230 }, { 0, 0, 1280, 1024 },     { 205, 355, 640, 480 } },   // below
        { { 205, 600, 740, 230 }, { 0, 0, 1280, 1024 },     { 205, 120, 640, 480 } },   // above
        { { 205, 125, 740, 230 }, { 0, 0, 1024, 768 },      { 384, 125, 640, 480 } },   // nowhere: kept on the screen
        { { 205, 125, 740, 230 }, { 0, 0, 600, 400 },       { 0, 0, 640, 480 } },       // larger than the screen
        { { 2125, 125, 740, 230 }, { 1920, 0, 1920, 1080 }, { 2865, 125, 640, 480 } },  // the second monitor
        { { 1300, 40, 740, 230 }, { 0, 32, 2560, 1408 },    { 660, 40, 640, 480 } },    // left, under a top panel
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(BesideWindow(c.other, frame, c.available), c.placed) << c.other.x << "," << c.other.y;
}

TEST(Forms, SolutionWindowLayout)
{
    using forms::solution_window::LaidOut;
    struct Case
    {
        Size client;
        bool message;
        Rect steps, graph, copy, close, soundMessage;
    };
    // clang-format off
    const Case cases[] = {
        { { 640, 480 },  false, { 8, 8, 338, 431 }, { 354, 8, 278, 431 }, { 386, 447, 150, 25 }, { 542, 447, 90, 25 }, {} },
        { { 1000, 700 }, false, { 8, 8, 536, 651 }, { 552, 8, 440, 651 }, { 746, 667, 150, 25 }, { 902, 667, 90, 25 }, {} },
        { { 540, 200 },  false, { 8, 8, 283, 151 }, { 299, 8, 233, 151 }, { 286, 167, 150, 25 }, { 442, 167, 90, 25 }, {} }, // the smallest
        // The sound's message takes a line of both panes, never the buttons'.
        { { 640, 480 },  true,  { 8, 8, 338, 407 }, { 354, 8, 278, 407 }, { 386, 447, 150, 25 }, { 542, 447, 90, 25 }, { 8, 421, 624, 18 } },
        { { 540, 200 },  true,  { 8, 8, 283, 127 }, { 299, 8, 233, 127 }, { 286, 167, 150, 25 }, { 442, 167, 90, 25 }, { 8, 141, 524, 18 } },
    };
    // clang-format on
    for (const Case &c : cases) {
        const auto layout = LaidOut(c.client, c.message);
        const std::string which = std::to_string(c.client.width) + (c.message ? " with the message" : "");
        EXPECT_EQ(layout.steps, c.steps) << which;
        EXPECT_EQ(layout.graph, c.graph) << which;
        EXPECT_EQ(layout.copyButton, c.copy) << which;
        EXPECT_EQ(layout.saveButton, (Rect { c.copy.x - 156, c.copy.y, 150, 25 })) << which;
        EXPECT_EQ(layout.listenButton, (Rect { c.copy.x - 272, c.copy.y, 110, 25 })) << which;
        EXPECT_EQ(layout.closeButton, c.close) << which;
        EXPECT_EQ(layout.soundMessage, c.soundMessage) << which;
        EXPECT_GE(layout.listenButton.x, 8) << which; // the row fits the smallest window
    }
}

// Below the smallest size (which Wine does not always hold a window to),
// nothing is cut in half while the buttons can stand whole: they keep
// their size, in more rows, inside the window and over nothing; the steps
// and the graph take what is left, never a negative size.
TEST(Forms, SolutionWindowLayoutBelowTheSmallest)
{
    using forms::solution_window::LaidOut;
    const auto inside = [](const Rect &r, Size client) {
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= client.width && r.y + r.height <= client.height;
    };
    const auto apart = [](const Rect &a, const Rect &b) {
        return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    };
    for (const Size client : { Size { 539, 200 }, Size { 533, 199 }, Size { 400, 150 }, Size { 300, 140 },
                               Size { 170, 140 }, Size { 540, 60 }, Size { 640, 41 } }) {
        for (const bool message : { false, true }) {
            const auto l = LaidOut(client, message);
            const std::string which = std::to_string(client.width) + " × " + std::to_string(client.height);
            const Rect buttons[] = { l.listenButton, l.saveButton, l.copyButton, l.closeButton };
            EXPECT_EQ(l.listenButton.width, 110) << which;
            EXPECT_EQ(l.saveButton.width, 150) << which;
            EXPECT_EQ(l.copyButton.width, 150) << which;
            EXPECT_EQ(l.closeButton.width, 90) << which;
            for (const Rect &b : buttons) {
                EXPECT_EQ(b.height, 25) << which;
                EXPECT_TRUE(inside(b, client)) << which << ": a button at " << b.x << ", " << b.y;
                for (const Rect &other : buttons)
                    EXPECT_TRUE(&b == &other || apart(b, other)) << which;
                EXPECT_TRUE(apart(b, l.steps) && apart(b, l.graph)) << which;
            }
            EXPECT_GE(l.steps.height, 0) << which;
            EXPECT_GE(l.graph.width, 0) << which;
            EXPECT_LE(l.steps.y + l.steps.height, l.listenButton.y) << which;
        }
    }
    // Too narrow for the row: two, each right-aligned.
    const auto l = LaidOut({ 400, 150 });
    EXPECT_EQ(l.listenButton, (Rect { 126, 86, 110, 25 }));
    EXPECT_EQ(l.saveButton, (Rect { 242, 86, 150, 25 }));
    EXPECT_EQ(l.copyButton, (Rect { 146, 117, 150, 25 }));
    EXPECT_EQ(l.closeButton, (Rect { 302, 117, 90, 25 }));
    EXPECT_EQ(l.steps, (Rect { 8, 8, 206, 70 }));
    EXPECT_EQ(l.graph, (Rect { 222, 8, 170, 70 }));
}

TEST(Forms, SoundUnavailableTextGivesTheReason)
{
    using namespace forms::solution_window;
    EXPECT_EQ(SoundUnavailableText(kNoSoundDevice), "Звук недоступен: не найдено устройство вывода звука.");
}

TEST(Forms, SaveFailedTextNamesTheFileAndTheReason)
{
    using forms::solution_window::SaveFailedText;
    EXPECT_EQ(SaveFailedText("/nope/г.png", "Нет доступа"), "Не удалось сохранить график в файл «/nope/г.png»: Нет доступа.");
    EXPECT_EQ(SaveFailedText("C:\\a.svg", "Disk full."), "Не удалось сохранить график в файл «C:\\a.svg»: Disk full.");
    EXPECT_EQ(SaveFailedText("a.png", ""), "Не удалось сохранить график в файл «a.png».");
}

TEST(Forms, GuardReportsWhateverEscapesAHandler)
{
    std::vector<std::string> reported;
    const auto report = [&reported](const std::exception &error) { reported.emplace_back(error.what()); };
    bool ranOn = false;
    RunGuarded([] { throw solver::EZeroDivide(); }, report);
    RunGuarded([] { throw 42; }, report); // no std::exception: still shown, never swallowed
    // A library's English never reaches the error box.
    RunGuarded([] { throw std::runtime_error("Unexpected content found while parsing character string."); }, report);
    RunGuarded([] { throw std::bad_alloc(); }, report);
    RunGuarded([&ranOn] { ranOn = true; }, report);
    EXPECT_EQ(reported, (std::vector<std::string> { "Floating point division by zero",
                                                    "Внутренняя ошибка программы", "Внутренняя ошибка программы",
                                                    "Внутренняя ошибка программы" }));
    EXPECT_TRUE(ranOn);

    // An event override's value comes back; after an error, not handled.
    EXPECT_TRUE(RunGuarded([] { return true; }, report));
    EXPECT_FALSE(RunGuarded([]() -> bool { throw solver::EOverflow(); }, report));
    EXPECT_EQ(reported.back(), "Floating point overflow");
}

namespace {

using Pixels = std::vector<std::uint8_t>;

Pixels opaque(Size size, std::uint8_t blue, std::uint8_t green, std::uint8_t red)
{
    Pixels pixels;
    for (int i = 0; i < size.width * size.height; ++i)
        pixels.insert(pixels.end(), { blue, green, red, 255 });
    return pixels;
}

} // namespace

TEST(AreaAveraged, KeepsAPictureOfTheSameSize)
{
    const Pixels picture { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
    EXPECT_EQ(AreaAveraged(picture.data(), { 2, 2 }, { 2, 2 }), picture);
}

TEST(AreaAveraged, AveragesTheAreaEachPixelCovers)
{
    // clang-format off
    const Pixels quarterCovered { 255, 255, 255, 255,   0, 0, 0, 0,
                                    0,   0,   0,   0,   0, 0, 0, 0 };
    // clang-format on
    EXPECT_EQ(AreaAveraged(quarterCovered.data(), { 2, 2 }, { 1, 1 }), (Pixels { 64, 64, 64, 64 }));
    // 27 to 22 (125 %): pixels straddle two source pixels; a plain colour stays plain and opaque.
    EXPECT_EQ(AreaAveraged(opaque({ 27, 27 }, 10, 200, 30).data(), { 27, 27 }, { 22, 22 }),
              opaque({ 22, 22 }, 10, 200, 30));
    // Each axis on its own, as the statement picture's 266 × 128 to 217 × 104.
    EXPECT_EQ(AreaAveraged(opaque({ 266, 128 }, 1, 2, 3).data(), { 266, 128 }, { 217, 104 }),
              opaque({ 217, 104 }, 1, 2, 3));
}

// A thin dark stroke, as in the statement's "=", is never lost by the
// averaging, where sampling single pixels drops every fifth row.
TEST(AreaAveraged, KeepsAOnePixelStroke)
{
    const Size picture { 10, 10 }, shown { 8, 8 };
    for (int strokeRow = 0; strokeRow < picture.height; ++strokeRow) {
        Pixels white = opaque(picture, 255, 255, 255);
        for (int x = 0; x < picture.width; ++x)
            for (int channel = 0; channel < 3; ++channel)
                white[(static_cast<std::size_t>(strokeRow) * 10 + static_cast<std::size_t>(x)) * 4
                      + static_cast<std::size_t>(channel)] = 0;
        const Pixels averaged = AreaAveraged(white.data(), picture, shown);
        int darkest = 255;
        for (std::size_t i = 0; i < averaged.size(); i += 4)
            darkest = std::min<int>(darkest, averaged[i]);
        EXPECT_LE(darkest, 255 - 255 * 8 / 10 / 2) << "stroke in row " << strokeRow;
    }
}

namespace {

// A JPEG file's markers without image data, enough for the frame check:
// SOI, an APP0 segment, the frame header (SOFn) and the end of the image.
std::vector<unsigned char> jpegWithFrame(unsigned char frameMarker, unsigned char precision,
                                         unsigned width, unsigned height)
{
    std::vector<unsigned char> bytes { 0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'J', 'F' };
    const std::vector<unsigned char> frame {
        0xFF, frameMarker, 0x00, 0x0B, precision,
        static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height),
        static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width),
        0x01, 0x01, 0x11, 0x00,
    };
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    bytes.insert(bytes.end(), { 0xFF, 0xD9 });
    return bytes;
}

} // namespace

TEST(Forms, JpegFrameCheck)
{
    struct Case
    {
        std::vector<unsigned char> bytes;
        bool accepted;
        const char *what;
    };
    std::vector<unsigned char> cutShort = jpegWithFrame(0xC0, 8, 266, 128);
    cutShort.pop_back();
    std::vector<unsigned char> segmentPastTheEnd = jpegWithFrame(0xC0, 8, 266, 128);
    segmentPastTheEnd[5] = 0x40; // APP0 claims more bytes than the file has
    // clang-format off
    const Case cases[] = {
        { jpegWithFrame(0xC0, 8, 266, 128),   true,  "baseline" },
        { jpegWithFrame(0xC1, 8, 266, 128),   true,  "extended sequential" },
        { jpegWithFrame(0xC2, 8, 266, 128),   false, "progressive" },
        { jpegWithFrame(0xC3, 8, 266, 128),   false, "lossless" },
        { jpegWithFrame(0xC9, 8, 266, 128),   false, "arithmetic-coded" },
        { jpegWithFrame(0xC1, 12, 266, 128),  false, "12-bit samples" },
        { jpegWithFrame(0xC0, 8, 8192, 2730), true,  "8192 on a side, under 64 MiB decoded" },
        { jpegWithFrame(0xC0, 8, 8193, 10),   false, "wider than 8192" },
        { jpegWithFrame(0xC0, 8, 8192, 2731), false, "over 64 MiB decoded" },
        { jpegWithFrame(0xC0, 8, 0, 128),     false, "no width" },
        { cutShort,                           false, "cut short" },
        { segmentPastTheEnd,                  false, "a segment past the end" },
        { { 0xFF, 0xD8, 0xFF, 0xD9 },         false, "no frame" },
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(IsAcceptedJpegFrame(c.bytes.data(), c.bytes.size()), c.accepted) << c.what;
}
