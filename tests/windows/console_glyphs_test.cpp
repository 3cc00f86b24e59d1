// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// What quadratic.com asks a console's font, asked of fonts that Wine finds
// through fontconfig, whose gaps are known (fc-list :charset=207b): Liberation
// Mono has x₀'s subscript and ² but no ⁻, Nimbus Mono PS neither
// subscripts nor ⁻, DejaVu Sans Mono all of them. A raster font draws its
// OEM code page, 866 in a Russian Windows: √ but no ².
#include "windows/console_glyphs.h"

#include "cli/console_fallback.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string shown(ConsoleGlyphs &glyphs, const char *text)
{
    return cli::ConsoleFallback(text, [&glyphs](char32_t c) { return glyphs.Has(c); });
}

} // namespace

TEST(ConsoleGlyphs, AskedOfTheFontItself)
{
    struct Case
    {
        const wchar_t *face;
        const char *line, *shown;
    };
    const char *line = "x₀ = −b/(2a); 1,000000000000000000015796…·10⁻²¹; x² ≈ √D";
    // clang-format off
    const Case cases[] = {
        { L"DejaVu Sans Mono", line, line },
        { L"Liberation Mono",  line, "x₀ = −b/(2a); 1,000000000000000000015796…·10^-21; x² ≈ √D" },
        { L"Nimbus Mono PS",   line, "x0 = −b/(2a); 1,000000000000000000015796…·10^-21; x² ≈ √D" },
    };
    // clang-format on
    for (const Case &c : cases) {
        ConsoleGlyphs glyphs(c.face);
        ASSERT_EQ(glyphs.FaceName(), c.face) << "not installed";
        EXPECT_TRUE(glyphs.Has(U'x'));
        EXPECT_TRUE(glyphs.Has(U'ж'));
        EXPECT_EQ(shown(glyphs, c.line), c.shown) << win32::Utf8(c.face);
    }
}

TEST(ConsoleGlyphs, ARasterFontByItsCodePage)
{
    for (const wchar_t *face : { L"Terminal", L"Fixedsys", L"Courier" }) {
        ConsoleGlyphs raster(face);
        if (raster.FaceName().empty() || !raster.Raster())
            continue;
        EXPECT_TRUE(raster.Has(U'ж'));
        EXPECT_FALSE(raster.Has(U'₀'));
        if (GetOEMCP() == 866) {
            EXPECT_TRUE(raster.Has(U'√'));
            EXPECT_FALSE(raster.Has(U'²'));
        }
        return;
    }
    GTEST_SKIP() << "no raster font here (Debian's Wine has none)";
}

// A font this machine lacks is not stood in for by another's glyphs: the
// real characters are written.
TEST(ConsoleGlyphs, AnUnknownFontTakenAsHavingThemAll)
{
    ConsoleGlyphs missing(L"No Such Console Font");
    EXPECT_EQ(missing.FaceName(), L"");
    EXPECT_TRUE(missing.Has(U'⁻'));
    EXPECT_EQ(shown(missing, "10⁻²¹"), "10⁻²¹");
}

// quadratic.com writing into a console of its own whose font is Nimbus Mono
// PS: what the console holds, read back from its screen buffer.
TEST(ConsoleGlyphs, QuadraticComInAConsole)
{
    std::wstring program = L"Z:" + win32::Wide(QUADRATIC_CONSOLE_PROGRAM);
    for (wchar_t &c : program)
        c = c == L'/' ? L'\\' : c;
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(screen, INVALID_HANDLE_VALUE);
    CONSOLE_FONT_INFOEX font {};
    font.cbSize = sizeof font;
    GetCurrentConsoleFontEx(screen, FALSE, &font);
    lstrcpynW(font.FaceName, L"Nimbus Mono PS", LF_FACESIZE);
    font.FontFamily = FF_MODERN | TMPF_TRUETYPE | TMPF_VECTOR;
    ASSERT_TRUE(SetCurrentConsoleFontEx(screen, FALSE, &font));
    CONSOLE_FONT_INFOEX set {};
    set.cbSize = sizeof set;
    ASSERT_TRUE(GetCurrentConsoleFontEx(screen, FALSE, &set));
    ASSERT_STREQ(set.FaceName, L"Nimbus Mono PS");
    std::wstring commandLine = L"\"" + program + L"\" --separator , --solve 1e-21 1 1 --steps";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started {};
    ASSERT_TRUE(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &started));
    WaitForSingleObject(started.hProcess, 30000);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    CONSOLE_SCREEN_BUFFER_INFO info {};
    GetConsoleScreenBufferInfo(screen, &info);
    std::wstring cells(static_cast<std::size_t>(info.dwSize.X) * static_cast<std::size_t>(info.dwCursorPosition.Y + 1), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, cells.data(), static_cast<DWORD>(cells.size()), { 0, 0 }, &read);
    const std::string text = win32::Utf8(cells);
    EXPECT_NE(text.find("10^-21"), std::string::npos) << text.substr(0, 2000);
    EXPECT_NE(text.find("x0 ="), std::string::npos);
    EXPECT_EQ(text.find("⁻"), std::string::npos);
    EXPECT_EQ(text.find("₀"), std::string::npos);
    EXPECT_NE(text.find("x² + x + 1 = 0"), std::string::npos); // glyphs it has
    EXPECT_NE(text.find("(−b ± √D)/(2a)"), std::string::npos);
    CloseHandle(screen);
    FreeConsole();
}
