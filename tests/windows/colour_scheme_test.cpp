// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The main window under a dark colour scheme, as a high-contrast theme sets
// the system's colours, with the default visual style left on (the common
// controls of version 6, as in the program): every text
// it shows must read against what is behind it. SetSysColors changes the
// colours for the test's own process under Wine; they are put back after.
#include "windows/unit1.h"

#include "lesson/graph.h"

#include "solver/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr std::array kDarkScheme {
    std::pair { COLOR_WINDOW, RGB(32, 32, 32) },       std::pair { COLOR_WINDOWTEXT, RGB(235, 235, 235) },
    std::pair { COLOR_3DFACE, RGB(48, 48, 48) },       std::pair { COLOR_BTNTEXT, RGB(235, 235, 235) },
    std::pair { COLOR_3DHILIGHT, RGB(80, 80, 80) },    std::pair { COLOR_3DSHADOW, RGB(20, 20, 20) },
    std::pair { COLOR_GRAYTEXT, RGB(160, 160, 160) },
};

std::string hex(COLORREF colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

class DarkScheme
{
public:
    DarkScheme()
    {
        std::vector<int> elements;
        std::vector<COLORREF> dark;
        for (const auto &[element, colour] : kDarkScheme) {
            elements.push_back(element);
            dark.push_back(colour);
            m_before.push_back(GetSysColor(element));
        }
        SetSysColors(static_cast<int>(elements.size()), elements.data(), dark.data());
        m_elements = elements;
    }
    ~DarkScheme() { SetSysColors(static_cast<int>(m_elements.size()), m_elements.data(), m_before.data()); }
    DarkScheme(const DarkScheme &) = delete;
    DarkScheme &operator=(const DarkScheme &) = delete;

private:
    std::vector<int> m_elements;
    std::vector<COLORREF> m_before;
};

// The common controls of version 6, which the program's manifest asks for:
// a visual style draws the controls made while they are active.
class CommonControls6
{
public:
    CommonControls6()
    {
        wchar_t folder[MAX_PATH + 1] {};
        GetTempPathW(MAX_PATH + 1, folder);
        m_path = std::wstring(folder) + L"quadratic-colour-scheme-test.manifest";
        const char manifest[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <dependency><dependentAssembly>
    <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
                      processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
  </dependentAssembly></dependency>
</assembly>
)";
        HANDLE file = CreateFileW(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(file, manifest, sizeof manifest - 1, &written, nullptr);
        CloseHandle(file);
        ACTCTXW context {};
        context.cbSize = sizeof context;
        context.lpSource = m_path.c_str();
        m_context = CreateActCtxW(&context);
        m_active = m_context != INVALID_HANDLE_VALUE && ActivateActCtx(m_context, &m_cookie);
    }
    ~CommonControls6()
    {
        if (m_active)
            DeactivateActCtx(0, m_cookie);
        if (m_context != INVALID_HANDLE_VALUE)
            ReleaseActCtx(m_context);
        DeleteFileW(m_path.c_str());
    }
    CommonControls6(const CommonControls6 &) = delete;
    CommonControls6 &operator=(const CommonControls6 &) = delete;
    bool Active() const { return m_active; }

private:
    std::wstring m_path;
    HANDLE m_context = INVALID_HANDLE_VALUE;
    ULONG_PTR m_cookie = 0;
    bool m_active = false;
};

std::vector<HWND> groupBoxesOf(HWND window)
{
    std::vector<HWND> groups;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] {};
        GetClassNameW(child, name, 16);
        if (lstrcmpiW(name, L"Button") == 0
            && (GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX)
            groups.push_back(child);
    }
    return groups;
}

// The pixels of a group box's title, as it paints itself into a bitmap,
// that stand out from background by 4.5 : 1 and more. Only the columns of
// the title's own text are looked at, which the frame's top line stops short of.
int legibleTitlePixels(HWND group, COLORREF background)
{
    RECT box {};
    GetClientRect(group, &box);
    HDC screen = GetDC(group);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, box.right, box.bottom);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    SendMessageW(group, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(group, WM_GETFONT, 0, 0)));
    const std::wstring title = win32::Wide(win32::WindowText(group));
    SIZE extent {};
    GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &extent);
    int legible = 0;
    for (int y = 0; y < extent.cy && y < box.bottom; ++y)
        for (int x = win32::Scaled(10); x < extent.cx && x < box.right; ++x)
            legible += lesson::graph::ContrastRatio(hex(GetPixel(dc, x, y)), hex(background)) >= 4.5;
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(group, screen);
    return legible;
}

} // namespace

// «Дано:», «Дискриминант:» and «Решение:» in the scheme's text colour: a
// visual style's own (black in Wine's and Windows' light ones) was black
// on the dark face, 1.6 : 1.
TEST(ColourSchemeTest, GroupTitlesReadUnderADarkScheme)
{
    solver::SetArithmeticEnvironment();
    DarkScheme scheme;
    CommonControls6 styled;
    ASSERT_TRUE(styled.Active());
    TForm1 form;
    const std::vector<HWND> groups = groupBoxesOf(form.Handle());
    ASSERT_EQ(groups.size(), 3u);
    for (HWND group : groups)
        EXPECT_GE(legibleTitlePixels(group, GetSysColor(COLOR_3DFACE)), 20) << win32::WindowText(group);
}
