// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The Windows main window driven from inside its own process, where a test
// can change the user's locale and tell the window so: under Wine a setting
// changed by another process never reaches a running program.
#include "lesson_fixture.h"
#include "sound_frames.h"

#include "windows/unit1.h"
#include "windows/graph_files.h"

#include "cli/command_line.h"
#include "lesson/lesson.h"
#include "lesson/graph_control.h"
#include "lesson/graph_page.h"

#include <psapi.h>
#include <richedit.h>
#include <shlobj.h>

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <utility>

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with a main window of its
// own. The window is a member and therefore exists before SetUp runs.
class Form1Test : public testing::Test
{
protected:
    void SetUp() override
    {
        solver::SetArithmeticEnvironment();
        // The separator is a setting of the user, not of the process, and would outlive the test;
        // it is kept here for TearDown to put back.
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, m_separator, 8);
    }
    // Runs after a failed ASSERT too, so a test that breaks off does not leave its separator
    // behind.
    void TearDown() override { setUserSeparator(m_separator); }

    // Changes the stored setting only. The window learns of it through settingChanged(), so tests
    // call the two in this order.
    static void setUserSeparator(const wchar_t *separator)
    {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
    }
    std::string text(int id) const { return win32::WindowText(GetDlgItem(m_form.Handle(), id)); }
    // Sends WM_CHAR to the field itself, so its input filter sees each character; setting the text
    // whole would not pass through WM_CHAR.
    void type(int id, const wchar_t *characters) const
    {
        for (const wchar_t *ch = characters; *ch; ++ch)
            SendMessageW(GetDlgItem(m_form.Handle(), id), WM_CHAR, *ch, 0);
    }
    void press(int id) const
    {
        SendMessageW(m_form.Handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(m_form.Handle(), id)));
    }
    // 1; −3; 2 computed and «Решение и график» opened: its graph.
    TGraphView &graphOfTheClassExample() { return graphOf(L"1", L"-3", L"2"); }
    // Enters the three coefficients, computes and opens the solution window. The view returned
    // belongs to that window, and a reference taken earlier is still used after another call, as
    // in TraceStoppedByHEscAndTheButton.
    TGraphView &graphOf(const wchar_t *a, const wchar_t *b, const wchar_t *c)
    {
        for (const auto &[id, text] : { std::pair { idEdit1, a }, { idEdit2, b }, { idEdit3, c } }) {
            // Typing adds to the text already there, so a repeated call must empty the field
            // first.
            SetWindowTextW(GetDlgItem(m_form.Handle(), id), L"");
            type(id, text);
        }
        press(idBitBtn2);
        m_form.OpenSolutionWindow();
        return m_form.SolutionWindow().Graph();
    }
    // The program's message loop, for the sound's end (MM_WOM_DONE).
    static void pumpWhile(const std::function<bool()> &going, DWORD milliseconds)
    {
        const DWORD start = GetTickCount();
        // The difference of unsigned ticks stays right even when the counter wraps to zero during
        // the wait.
        while (going() && GetTickCount() - start < milliseconds) {
            MSG message;
            // The null window takes messages for all windows of this thread, not just the main
            // one.
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            // Gives up the processor between rounds, so the wait does not spin.
            Sleep(5);
        }
    }
    // Handles Esc as a message loop would: the solution window is offered the key first, and it is
    // dispatched only if not taken there. The 50 ms afterwards let posted messages take effect
    // before the test looks.
    void escape(HWND to)
    {
        MSG message { to, WM_KEYDOWN, VK_ESCAPE, 0, 0, {} };
        if (!m_form.SolutionWindow().PreTranslateMessage(message))
            DispatchMessageW(&message);
        pumpWhile([] { return true; }, 50);
    }
    // "intl" is the name Windows sends with this message when regional settings change.
    void settingChanged() const
    {
        SendMessageW(m_form.Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    }

    TForm1 m_form;
    wchar_t m_separator[8] {};
};

} // namespace

TEST_F(Form1Test, RereadsTheSeparatorWhenWindowsSaysASettingChanged)
{
    setUserSeparator(L".");
    settingChanged();
    EXPECT_EQ(solver::DecimalSeparator(), ".");
    // D = 1 − 4·0.5·0 = 1 and 2a = 1, so the roots are 1 − 1 = 0 and 1 + 1 = 2. The point has to
    // be accepted on input and also used in the results.
    type(idEdit1, L"0.5");
    type(idEdit2, L"-1");
    type(idEdit3, L"0");
    press(idBitBtn2);
    EXPECT_EQ(text(idEdit4), "1.0000");
    EXPECT_EQ(text(idLabel7), "x1 = 0.0000");
    EXPECT_EQ(text(idLabel8), "x2 = 2.0000");

    setUserSeparator(L",");
    settingChanged();
    EXPECT_EQ(solver::DecimalSeparator(), ",");
    // The fields still hold the first equation, and typing would add to it.
    press(idBitBtn4);
    type(idEdit1, L"0.5"); // the point is no longer the separator: the filter drops it
    EXPECT_EQ(text(idEdit1), "05");
}

TEST_F(Form1Test, ClearEmptiesEveryFieldAndLabel)
{
    // D = 4 − 4·1·1 = 0, the case of a double root. The label is checked before clearing, so that
    // the empty texts below prove something.
    type(idEdit1, L"1");
    type(idEdit2, L"2");
    type(idEdit3, L"1");
    press(idBitBtn2);
    EXPECT_EQ(text(idLabel6), "Уравнение имеет 1 кратный корень! ");
    press(idBitBtn4);
    for (int id : { idEdit1, idEdit2, idEdit3, idEdit4, idLabel6, idLabel7, idLabel8 })
        EXPECT_EQ(text(id), "") << id;
}

// The system menu's last item opens «Решение и график», with the steps of
// the last computation; a second time it is the same window.
TEST_F(Form1Test, SystemMenuOpensTheSolutionWindow)
{
    HMENU menu = GetSystemMenu(m_form.Handle(), FALSE);
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    wchar_t item[64] {};
    GetMenuStringW(menu, static_cast<UINT>(count - 1), item, 64, MF_BYPOSITION);
    EXPECT_EQ(win32::Utf8(item), "Решение и график…");
    EXPECT_EQ(GetMenuState(menu, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));

    type(idEdit1, L"1");
    type(idEdit2, L"-3");
    type(idEdit3, L"2");
    press(idBitBtn2);
    EXPECT_FALSE(m_form.SolutionWindow().Created());
    SendMessageW(m_form.Handle(), WM_SYSCOMMAND, GetMenuItemID(menu, count - 1), 0);
    HWND window = m_form.SolutionWindow().Handle();
    ASSERT_TRUE(window);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetWindow(window, GW_OWNER), m_form.Handle());
    EXPECT_EQ(win32::WindowText(window), "Решение и график");
    // Shown wrapped between whole terms: no-break spaces after the signs.
    const std::string steps = win32::WindowText(GetDlgItem(window, idSteps));
    EXPECT_EQ(steps.substr(0, steps.find("\r\n", steps.find("\r\n") + 2)),
              "Решение\r\n" + lesson::WrappedBetweenTerms("x² − 3x + 2 = 0"));
    SendMessageW(m_form.Handle(), WM_SYSCOMMAND, GetMenuItemID(menu, count - 1), 0);
    EXPECT_EQ(m_form.SolutionWindow().Handle(), window);
}

// The graph read from the screen's pixels: every mark in the mark's colour,
// the curve's colour along the curve.
// Alt with a button's letter presses it, in either case (Wine's dialog
// manager folds only Latin letters): «Копировать решение» and «Закрыть».
TEST_F(Form1Test, SolutionWindowButtonsByTheirAccessKeys)
{
    graphOfTheClassExample();
    TSolutionWindow &window = m_form.SolutionWindow();
    const auto altKey = [&window](wchar_t letter) {
        MSG message { GetDlgItem(window.Handle(), idSteps), WM_SYSCHAR, letter, 0, 0, {} };
        return window.PreTranslateMessage(message);
    };
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    EXPECT_TRUE(altKey(L'к'));
    std::string copied;
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            copied = win32::Utf8(static_cast<const wchar_t *>(GlobalLock(data)));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    EXPECT_EQ(copied.rfind("Решение\r\n", 0), 0u) << copied;
    EXPECT_EQ(GetFocus(), GetDlgItem(window.Handle(), idSteps)) << "pressed as by its key: the focus stays";
    altKey(L'ж'); // no button's letter
    pumpWhile([] { return true; }, 100);
    EXPECT_TRUE(IsWindowVisible(window.Handle()));
    EXPECT_TRUE(altKey(L'З'));
    pumpWhile([] { return true; }, 100);
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
}

// The sections' titles bold in the steps, as on Linux; the other lines not.
TEST_F(Form1Test, StepsTitlesBold)
{
    graphOfTheClassExample();
    HWND steps = GetDlgItem(m_form.SolutionWindow().Handle(), idSteps);
    const std::wstring text = win32::Wide(win32::WindowText(steps));
    const auto boldAt = [steps, &text](const std::wstring &line) {
        // The control's own positions: its lines end in one character.
        std::wstring own = text;
        for (std::size_t at; (at = own.find(L"\r\n")) != std::wstring::npos;)
            own.erase(at, 1);
        const std::size_t at = own.find(line + L"\n");
        EXPECT_NE(at, std::wstring::npos) << win32::Utf8(line);
        SendMessageW(steps, EM_SETSEL, at, static_cast<LPARAM>(at + line.size()));
        CHARFORMAT2W format {};
        format.cbSize = sizeof format;
        SendMessageW(steps, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        SendMessageW(steps, EM_SETSEL, 0, 0);
        return (format.dwMask & CFM_BOLD) && (format.dwEffects & CFE_BOLD);
    };
    EXPECT_TRUE(boldAt(L"Решение"));
    EXPECT_TRUE(boldAt(L"Как считает программа"));
    EXPECT_FALSE(boldAt(win32::Wide(lesson::WrappedBetweenTerms("x² − 3x + 2 = 0"))));
}

// Before any computation the graph says so in its middle, as on Linux.
TEST_F(Form1Test, EmptyGraphsTextInItsMiddle)
{
    m_form.OpenSolutionWindow();
    HWND graph = m_form.SolutionWindow().Graph().Handle();
    pumpWhile([] { return true; }, 300);
    RedrawWindow(graph, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT client {};
    GetClientRect(graph, &client);
    HDC dc = GetDC(graph);
    const COLORREF background = GetPixel(dc, 2, 2);
    long top = -1, bottom = -1, left = client.right, right = -1;
    for (int y = 2; y < client.bottom - 2; ++y)
        for (int x = 2; x < client.right - 2; ++x)
            if (GetPixel(dc, x, y) != background) {
                top = top < 0 ? y : top;
                bottom = y;
                left = std::min<long>(left, x);
                right = std::max<long>(right, x);
            }
    ReleaseDC(graph, dc);
    ASSERT_GE(top, 0) << "no text drawn";
    EXPECT_NEAR((top + bottom) / 2.0, client.bottom / 2.0, 3) << "rows " << top << " to " << bottom;
    EXPECT_NEAR((left + right) / 2.0, client.right / 2.0, 3) << "columns " << left << " to " << right;
}

TEST_F(Form1Test, GraphDrawnThroughItsMarks)
{
    TGraphView &graph = graphOfTheClassExample();
    ASSERT_TRUE(graph.Handle());
    UpdateWindow(graph.Handle());
    EXPECT_EQ(graph.Plan().marks.size(), 4u);
    const lesson::graph::Scene scene = graph.CurrentScene();
    const lesson::graph::Palette palette = graph.ScreenPalette();
    HDC dc = GetDC(graph.Handle());
    const auto looksLike = [dc](const lesson::graph::Point &p, const std::string &hex, int tolerance) {
        const int r = std::stoi(hex.substr(1, 2), nullptr, 16), g = std::stoi(hex.substr(3, 2), nullptr, 16),
                  b = std::stoi(hex.substr(5, 2), nullptr, 16);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const COLORREF c = GetPixel(dc, static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                if (std::abs(GetRValue(c) - r) + std::abs(GetGValue(c) - g) + std::abs(GetBValue(c) - b) <= tolerance)
                    return true;
            }
        return false;
    };
    ASSERT_EQ(scene.dots.size(), 4u);
    for (const auto &dot : scene.dots)
        EXPECT_TRUE(looksLike(dot, palette.mark, 30)) << dot.x << "," << dot.y;
    // No gap in the curve, beside the roots' tick labels too: every point of
    // it inside the plot has the curve's colour, but where a dot covers it.
    const auto underADot = [&scene](const lesson::graph::Point &p) {
        return std::any_of(scene.dots.begin(), scene.dots.end(), [&](const lesson::graph::Point &dot) {
            return std::hypot(p.x - dot.x, p.y - dot.y) < scene.DotRadius() + 2;
        });
    };
    int onCurve = 0;
    for (std::size_t i = 1; i < scene.curve.size(); ++i) {
        const auto &from = scene.curve[i - 1], &to = scene.curve[i];
        const int pieces = std::max(1, static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.y - from.y))));
        for (int k = 0; k < pieces; ++k) {
            const double t = static_cast<double>(k) / pieces;
            const lesson::graph::Point p { from.x + t * (to.x - from.x), from.y + t * (to.y - from.y) };
            if (p.y > scene.plotTop + 3 && p.y < scene.plotBottom - 3 && p.x > scene.plotLeft + 3
                && p.x < scene.plotRight - 3 && !underADot(p)) {
                EXPECT_TRUE(looksLike(p, palette.curve, 30)) << "a gap in the curve at " << p.x << "," << p.y;
                ++onCurve;
            }
        }
    }
    ReleaseDC(graph.Handle(), dc);
    EXPECT_GE(onCurve, 10);
    EXPECT_GE(lesson::graph::ContrastRatio(palette.curve, palette.background), 3);
}

// The graph's keys and wheel move its view as on Linux.
TEST_F(Form1Test, GraphViewMovesByKeysAndWheel)
{
    TGraphView &graph = graphOfTheClassExample();
    // The width of the visible x range: smaller means zoomed in, larger zoomed out.
    const auto span = [&graph] { return graph.View().x.to - graph.View().x.from; };
    const double first = span(), from = graph.View().x.from;
    SendMessageW(graph.Handle(), WM_KEYDOWN, VK_ADD, 0);
    EXPECT_LT(span(), first * 0.9);
    // Two steps, because the first mostly undoes the zoom in above; the second takes the view
    // wider than it began.
    SendMessageW(graph.Handle(), WM_KEYDOWN, VK_OEM_MINUS, 0);
    SendMessageW(graph.Handle(), WM_KEYDOWN, VK_OEM_MINUS, 0);
    EXPECT_GT(span(), first * 1.1);
    SendMessageW(graph.Handle(), WM_KEYDOWN, '0', 0);
    // Compared exactly: the key must bring back the first range itself, not one reached by
    // scaling, which could differ by rounding.
    EXPECT_EQ(span(), first);
    SendMessageW(graph.Handle(), WM_KEYDOWN, VK_RIGHT, 0); // without Shift: not a pan
    EXPECT_EQ(graph.View().x.from, from);
    // Stops the test here if there is no trace point, since the lines below dereference it.
    ASSERT_TRUE(graph.TracePoint()); // but the trace point's step
    SendMessageW(graph.Handle(), WM_KEYDOWN, 'V', 0);
    // The vertex is at x = 3/2 = 1.5, where y = 2.25 − 4.5 + 2 = −0.25.
    EXPECT_EQ(graph.TracePoint()->text, "вершина: x = 1,5; y = −0,25");
    // The roots are 1 and 2; from the vertex between them the key goes to 2.
    SendMessageW(graph.Handle(), WM_KEYDOWN, 'R', 0);
    EXPECT_EQ(graph.TracePoint()->text, "корень: x = 2; y = 0");

    const lesson::graph::Scene scene = graph.CurrentScene();
    // The third dot is the vertex. Its position is cut to whole pixels, so the units are taken
    // from that pixel and not from the dot.
    POINT vertex { static_cast<LONG>(scene.dots[2].x), static_cast<LONG>(scene.dots[2].y) };
    const lesson::graph::Point before = lesson::graph::UnitsAt(scene, graph.View(), { double(vertex.x), double(vertex.y) });
    // A wheel message carries screen coordinates, unlike the scene, so the point is converted for
    // it and back again afterwards.
    ClientToScreen(graph.Handle(), &vertex);
    SendMessageW(graph.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(vertex.x, vertex.y));
    EXPECT_LT(span(), first);
    ScreenToClient(graph.Handle(), &vertex);
    const lesson::graph::Point after
            = lesson::graph::UnitsAt(graph.CurrentScene(), graph.View(), { double(vertex.x), double(vertex.y) });
    // The units under the pointer must be the same before and after: the wheel zooms about the
    // pointer, not about the middle. The tolerance covers rounding only.
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
}

// Every key of the graph does what lesson::graph_keys's Control does, key
// for key: the same view, trace point and speed, and the same sentence for
// the screen reader, which is what Linux does too.
TEST_F(Form1Test, GraphKeysAsTheSharedKeyMapSays)
{
    setUserSeparator(L",");
    settingChanged();
    TGraphView &graph = graphOfTheClassExample();
    HWND window = m_form.SolutionWindow().Handle();
    const auto said = [window] { return win32::WindowText(GetDlgItem(window, idTraceAnnouncer)); };
    lesson::graph_keys::Control expected;
    expected.SetPlan(graph.Plan());
    struct Case
    {
        WPARAM key;
        int held; // VK_SHIFT, VK_CONTROL or 0
        lesson::graph_keys::Key shared;
        const char *sentence; // what is said, when the case names it
    };
    using lesson::graph_keys::NamedKey;
    const Case cases[] = {
        { VK_SPACE, 0, { U' ' }, lesson::graph_keys::kNoPoint },
        { 'U', 0, { U'U' }, lesson::graph_keys::kNoPoint },
        { 'V', 0, { U'V' }, "вершина: x равно 1,5; y равно минус 0,25" },
        { 'U', 0, { U'U' }, "y равно минус 0,25" },
        { VK_SPACE, 0, { U' ' }, "вершина: x равно 1,5; y равно минус 0,25" },
        { VK_RIGHT, 0, { 0, NamedKey::kRight }, nullptr },
        { VK_RIGHT, VK_CONTROL, { 0, NamedKey::kRight, false, true }, nullptr },
        { VK_LEFT, VK_CONTROL, { 0, NamedKey::kLeft, false, true }, nullptr },
        { VK_LEFT, 0, { 0, NamedKey::kLeft }, nullptr },
        { 'R', 0, { U'R' }, nullptr },
        { 'Y', 0, { U'Y' }, nullptr },
        { VK_OEM_4, 0, { U'[' }, "обход графика за 6 секунд" },
        { VK_OEM_4, 0, { U'[' }, "самый медленный обход: 6 секунд" },
        { VK_OEM_6, 0, { U']' }, "обход графика за 3 секунды" },
        { VK_OEM_6, 0, { U']' }, "обход графика за 1,5 секунды" },
        { VK_OEM_6, 0, { U']' }, "самый быстрый обход: 1,5 секунды" },
        { VK_ADD, 0, { U'+' }, nullptr },
        { VK_OEM_PLUS, 0, { U'=' }, nullptr },
        { VK_SUBTRACT, 0, { U'-' }, nullptr },
        { VK_OEM_MINUS, 0, { U'-' }, nullptr },
        { VK_RIGHT, VK_SHIFT, { 0, NamedKey::kRight, true }, nullptr },
        { VK_UP, VK_SHIFT, { 0, NamedKey::kUp, true }, nullptr },
        { VK_DOWN, VK_SHIFT, { 0, NamedKey::kDown, true }, nullptr },
        { VK_LEFT, VK_SHIFT, { 0, NamedKey::kLeft, true }, nullptr },
        { '0', 0, { U'0' }, nullptr },
        { VK_NUMPAD0, 0, { U'0' }, nullptr },
    };
    BYTE keyboard[256] {};
    for (const Case &c : cases) {
        GetKeyboardState(keyboard);
        if (c.held)
            keyboard[c.held] = 0x80;
        SetKeyboardState(keyboard);
        SendMessageW(graph.Handle(), WM_KEYDOWN, c.key, 0);
        if (c.held)
            keyboard[c.held] = 0;
        SetKeyboardState(keyboard);
        const lesson::graph_keys::Outcome outcome = expected.Press(c.shared, false, ",");
        const std::string what = "key " + std::to_string(c.key) + (c.held ? " held " + std::to_string(c.held) : "");
        ASSERT_TRUE(outcome.handled) << what;
        EXPECT_EQ(said(), outcome.said) << what;
        if (c.sentence) {
            EXPECT_EQ(said(), c.sentence) << what;
        }
        EXPECT_EQ(graph.View().x.from, expected.View().x.from) << what;
        EXPECT_EQ(graph.View().x.to, expected.View().x.to) << what;
        EXPECT_EQ(graph.View().y.from, expected.View().y.from) << what;
        EXPECT_EQ(graph.View().y.to, expected.View().y.to) << what;
        ASSERT_EQ(graph.TracePoint().has_value(), expected.TracePoint().has_value()) << what;
        if (graph.TracePoint()) {
            EXPECT_EQ(graph.TracePoint()->text, expected.TracePoint()->text) << what;
        }
        EXPECT_EQ(graph.Speed().Seconds(), expected.Speed().Seconds()) << what;
    }
    // The speeds chosen and the zoom's limit said, not silence.
    EXPECT_EQ(graph.Speed().Seconds(), 1.5);
    bool limit = false;
    for (int i = 0; i < 400 && !limit; ++i) {
        SendMessageW(graph.Handle(), WM_KEYDOWN, VK_ADD, 0);
        limit = said() == lesson::graph::kZoomLimit;
    }
    EXPECT_TRUE(limit) << "the last zoom said «" << said() << "»";
    // A key not the graph's goes on to the window: Tab, a digit, a letter.
    for (const WPARAM key : { WPARAM(VK_TAB), WPARAM('7'), WPARAM('Q') }) {
        const std::string before = said();
        const lesson::graph::View view = graph.View();
        SendMessageW(graph.Handle(), WM_KEYDOWN, key, 0);
        EXPECT_EQ(said(), before) << key;
        EXPECT_EQ(graph.View().x.from, view.x.from) << key;
    }
}

// A file's whole content, or nothing when it cannot be read.
std::string fileBytes(const std::wstring &path)
{
    std::string content;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return content;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        content.append(buffer, read);
    CloseHandle(file);
    return content;
}

// Saved as PNG (by WIC) and SVG; a file that cannot be written gets a
// message naming it and the reason, and leaves nothing behind.
TEST_F(Form1Test, GraphSavedAsPngAndSvg)
{
    const TGraphView &graph = graphOfTheClassExample();
    wchar_t temporary[MAX_PATH] {};
    GetTempPathW(MAX_PATH, temporary);
    const std::wstring folder = std::wstring(temporary) + L"quadratic-graph-test\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    const auto bytes = fileBytes;
    std::string message;
    const std::wstring png = folder + L"график.png", svg = folder + L"график.svg";
    ASSERT_TRUE(graph.SaveTo(png, message)) << message;
    EXPECT_EQ(bytes(png).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(GetFileAttributesW((png + L".part").c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(graph.SaveTo(svg, message)) << message;
    const std::string text = bytes(svg);
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find("<path"), std::string::npos);
    EXPECT_NE(text.find("(1,5; −0,25)"), std::string::npos);

    // The command line writes the same files for the same equation (the
    // window at its first size, as here).
    std::ostringstream out, err;
    cli::Environment environment;
    environment.separator = solver::DecimalSeparator();
    environment.out = &out;
    environment.err = &err;
    environment.writeFile = [](const std::string &path, const std::string &bytes, std::string &reason) {
        return WriteFileWhole(win32::Wide(path), bytes, reason);
    };
    environment.writePng = [](const lesson::graph::Scene &scene, const std::string &path, std::string &reason) {
        return WritePng(scene, win32::Wide(path), reason);
    };
    const std::wstring cliPng = folder + L"cli.png", cliSvg = folder + L"cli.svg";
    ASSERT_EQ(cli::Run({ "--solve", "1", "-3", "2", "--svg", win32::Utf8(cliSvg), "--png", win32::Utf8(cliPng) },
                       environment),
              0)
            << err.str();
    EXPECT_EQ(bytes(cliSvg), text);
    EXPECT_EQ(bytes(cliPng), bytes(png));
    // For a worksheet, as on Linux: twice the window's logical size (at
    // least), 7559 dots a metre (192 an inch) recorded.
    RECT client {};
    GetClientRect(graph.Handle(), &client);
    const double ratio = win32::Scaled(96) / 96.0, factor = lesson::graph::PageFactor(ratio);
    const std::string saved = bytes(png);
    ASSERT_GT(saved.size(), 33u);
    const auto bigEndian = [&saved](std::size_t at) {
        unsigned long value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(saved[at + i]);
        return value;
    };
    EXPECT_EQ(bigEndian(16), static_cast<unsigned long>(std::lround(client.right / ratio * factor)));
    EXPECT_EQ(bigEndian(20), static_cast<unsigned long>(std::lround(client.bottom / ratio * factor)));
    const std::size_t resolution = saved.find("pHYs");
    ASSERT_NE(resolution, std::string::npos) << "no resolution recorded";
    EXPECT_EQ(bigEndian(resolution + 4), static_cast<unsigned long>(lesson::graph::PageDotsPerMetre(factor)));
    EXPECT_EQ(bigEndian(resolution + 8), static_cast<unsigned long>(lesson::graph::PageDotsPerMetre(factor)));
    EXPECT_EQ(saved[resolution + 12], 1) << "in metres";
    EXPECT_EQ(lesson::graph::PageDotsPerMetre(2), 7559);
    DeleteFileW(cliPng.c_str());
    DeleteFileW(cliSvg.c_str());

    const std::wstring nowhere = folder + L"нет такой папки\\график.png";
    EXPECT_FALSE(graph.SaveTo(nowhere, message));
    const std::string named = "Не удалось сохранить график в файл «" + win32::Utf8(nowhere) + "»: ";
    EXPECT_EQ(message.substr(0, named.size()), named);
    EXPECT_GT(message.size(), named.size() + 1);
    EXPECT_EQ(GetFileAttributesW(nowhere.c_str()), INVALID_FILE_ATTRIBUTES);
    for (const std::wstring &file : { png, svg })
        DeleteFileW(file.c_str());
    RemoveDirectoryW(folder.c_str());
}

// The save dialog opens in Documents, then in the folder last saved into;
// the name's extension decides the format, another gets the chosen type's.
TEST_F(Form1Test, GraphSavedByItsNamesExtension)
{
    graphOfTheClassExample();
    TSolutionWindow &window = m_form.SolutionWindow();
    PWSTR documents = nullptr;
    ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &documents)));
    EXPECT_EQ(window.SaveFolder(), documents);
    CoTaskMemFree(documents);
    wchar_t temporary[MAX_PATH] {};
    GetTempPathW(MAX_PATH, temporary);
    const std::wstring folder = std::wstring(temporary) + L"quadratic-имена\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::string png("\x89PNG\r\n\x1a\n", 8);
    struct Case
    {
        const wchar_t *chosen;
        bool svgChosen;
        const wchar_t *written;
        bool svg;
    };
    const Case cases[] = {
        { L"g.jpg", false, L"g.jpg.png", false },
        { L"g.jpg", true, L"g.jpg.svg", true },
        { L"h.SVG", false, L"h.SVG", true },
        { L"i.png", true, L"i.png", false },
        { L"график", true, L"график.svg", true },
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(window.SaveGraphAs(folder + c.chosen, c.svgChosen)) << win32::Utf8(c.chosen);
        const std::string bytes = fileBytes(folder + c.written);
        EXPECT_EQ(c.svg ? bytes.substr(0, 5) : bytes.substr(0, 8), c.svg ? "<?xml" : png) << win32::Utf8(c.written);
        EXPECT_EQ(window.SaveFolder(), folder);
        DeleteFileW((folder + c.written).c_str());
    }
    RemoveDirectoryW(folder.c_str());
}

// A disk that takes nothing (the .part beside each file is /dev/full, made
// so by the test's command in CMake): a failure, with the Russian message
// naming the file, no file left and none reported saved.
TEST_F(Form1Test, GraphOnAFullDisk)
{
    wchar_t folder[MAX_PATH] {};
    if (GetEnvironmentVariableW(L"QUADRATIC_FULL_DISK", folder, MAX_PATH) == 0)
        GTEST_SKIP() << "needs the folder windows.graph_on_a_full_disk makes";
    const TGraphView &graph = graphOfTheClassExample();
    for (const wchar_t *name : { L"\\full.svg", L"\\full.png" }) {
        const std::wstring path = std::wstring(folder) + name;
        std::string message;
        EXPECT_FALSE(graph.SaveTo(path, message)) << win32::Utf8(path);
        const std::string named = "Не удалось сохранить график в файл «" + win32::Utf8(path) + "»: ";
        EXPECT_EQ(message.substr(0, named.size()), named);
        EXPECT_GT(message.size(), named.size() + 1) << message;
        EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

// The trace played through a sound server of the test's own (see
// trace_heard.sh, which records it, and TraceRecordedAsTheCurve): both
// examples, one after the other, with silence between.
TEST_F(Form1Test, TracePlayedForTheRecording)
{
    // Only the variable's presence counts, not its value.
    if (!getenv("TRACE_PLAY"))
        GTEST_SKIP() << "played for trace_heard.sh's recording";
    // The second equation is the first with all signs turned: the same roots 1 and 2, but the
    // parabola opens downward.
    for (const auto &[a, b, c] : { std::tuple { L"1", L"-3", L"2" }, { L"-1", L"3", L"-2" } }) {
        TGraphView &graph = graphOf(a, b, c);
        SendMessageW(graph.Handle(), WM_KEYDOWN, 'H', 0);
        ASSERT_TRUE(graph.IsListening()) << graph.SoundMessage();
        // Ten seconds is the limit, not the length: the wait ends as soon as the trace does, and
        // the next line tells the two apart.
        pumpWhile([&graph] { return graph.IsListening(); }, 10000);
        EXPECT_FALSE(graph.IsListening()) << "the trace never ended";
        EXPECT_EQ(graph.SoundMessage(), "");
        // The silence that parts the traces in the recording; TraceRecordedAsTheCurve ends a trace
        // at its first quiet frame.
        pumpWhile([] { return true; }, 1000);
    }
}

// The pitch of the 50 ms from sample pair `from` on, by the period that
// best repeats itself (120 to 2000 Hz): the noise below the x axis has
// far more zero crossings than its tone.
double periodicPitch(const std::vector<std::int16_t> &samples, long from)
{
    const long length = sound_frames::kFrame, shortest = lesson::sound::kRate / 2000,
               longest = lesson::sound::kRate / 120;
    const auto mixed = [&samples](long n) { return double(samples[2 * n]) + samples[2 * n + 1]; };
    std::vector<double> likeness(static_cast<std::size_t>(longest + 2), 0.0);
    for (long lag = shortest; lag <= longest + 1; ++lag) {
        double match = 0, here = 0, there = 0;
        for (long n = from; n < from + length; ++n) {
            match += mixed(n) * mixed(n + lag);
            here += mixed(n) * mixed(n);
            there += mixed(n + lag) * mixed(n + lag);
        }
        likeness[static_cast<std::size_t>(lag)] = here > 0 && there > 0 ? match / std::sqrt(here * there) : 0;
    }
    const double best = *std::max_element(likeness.begin(), likeness.end());
    // The shortest period that repeats nearly as well as the best: its
    // multiples repeat as well as it does.
    for (long lag = shortest + 1; lag <= longest; ++lag) {
        const auto i = static_cast<std::size_t>(lag);
        if (likeness[i] >= 0.9 * best && likeness[i] >= likeness[i - 1] && likeness[i] >= likeness[i + 1])
            return double(lesson::sound::kRate) / double(lag);
    }
    return 0;
}

// The trace point's keys, one after another, each tone played to its end
// and followed by silence, for TraceRecordedAsTheCurve to find.
constexpr WPARAM kTracePointKeys[] = { 'V', 'R', VK_RIGHT };

// Every way the trace is stopped, 500 ms in (where 1; −3; 2's curve is
// above the axis: a clean tone), a second of silence after each, for
// TraceRecordedAsTheCurve to find each fade: the last sounds recorded.
constexpr const char *kStops[] = { "H", "Esc", "«Закрыть»", "the window closed", "a new Compute" };

TEST_F(Form1Test, TracePointTonesPlayedForTheRecording)
{
    if (!getenv("TRACE_PLAY"))
        GTEST_SKIP() << "played for trace_heard.sh's recording";
    TGraphView &graph = graphOfTheClassExample();
    for (const WPARAM key : kTracePointKeys) {
        const DWORD start = GetTickCount();
        SendMessageW(graph.Handle(), WM_KEYDOWN, key, 0);
        ASSERT_TRUE(graph.IsListening()) << graph.SoundMessage();
        pumpWhile([&graph] { return graph.IsListening(); }, 3000);
        EXPECT_FALSE(graph.IsListening()) << "the tone never ended";
        // Not given up before it could have been heard (its buffer comes
        // back from Wine's driver as soon as the driver has it).
        EXPECT_GE(GetTickCount() - start, 120u) << "key " << key;
        pumpWhile([] { return true; }, 500);
    }
}

// The sounds of a recording from sample pair `from` on, as [begin, end)
// pairs: apart where 300 ms of silence lie between.
std::vector<std::pair<long, long>> soundsIn(const std::vector<std::int16_t> &samples, long from)
{
    const long count = static_cast<long>(samples.size() / 2), gap = lesson::sound::kRate * 3 / 10;
    std::vector<std::pair<long, long>> sounds;
    long quietSince = from;
    for (long n = from; n < count; ++n) {
        const bool loud = std::abs(samples[2 * n]) > 327 || std::abs(samples[2 * n + 1]) > 327;
        if (!loud)
            continue;
        if (sounds.empty() || n - quietSince >= gap)
            sounds.push_back({ n, n + 1 });
        sounds.back().second = n + 1;
        quietSince = n + 1;
    }
    return sounds;
}

// Measured by its shape, not frame by frame: Wine's PulseAudio driver
// loses a few tenths of a second of a sound here and there.
TEST_F(Form1Test, TraceRecordedAsTheCurve)
{
    const char *recording = getenv("TRACE_RECORDING");
    if (!recording)
        GTEST_SKIP() << "reads trace_heard.sh's recording";
    using namespace sound_frames;
    const std::vector<std::int16_t> samples = ReadRaw(recording);
    long from = 0;
    for (const auto &[equation, shape] : { std::pair { "1; -3; 2", "fall noise rise" },
                                           { "-1; 3; -2", "noise rise fall noise" } }) {
        const long onset = Onset(samples, from);
        ASSERT_GE(onset, 0) << "the trace of " << equation << " was not heard";
        std::vector<Frame> frames = Frames(samples, onset);
        const auto end = std::find_if(frames.begin(), frames.end(), [](const Frame &f) { return f.peak < 0.01; });
        frames.erase(end, frames.end());
        ASSERT_GE(frames.size(), 30u) << equation;
        std::string pitches; // for a failure's report: what was heard, frame by frame
        for (const Frame &f : frames)
            pitches += std::to_string(static_cast<int>(f.pitch)) + (f.roughness > 0.2 ? "~ " : " ");
        EXPECT_EQ(TraceShape(frames), shape) << equation << ", heard (Hz; ~ noise): " << pitches;
        EXPECT_GT(frames[1].left, 2 * frames[1].right) << equation << ": heard on the left first";
        EXPECT_GT(frames[frames.size() - 2].right, 2 * frames[frames.size() - 2].left) << equation << ": on the right at the end";
        from = onset + static_cast<long>(frames.size()) * kFrame;
    }
    // Then V, R and Right's tones, each at its point's pitch, heard for as
    // long as it was made (120 ms: two whole frames at least).
    TGraphView &graph = graphOfTheClassExample();
    for (const WPARAM key : kTracePointKeys) {
        SendMessageW(graph.Handle(), WM_KEYDOWN, key, 0);
        ASSERT_TRUE(graph.TracePoint());
        const std::string point = graph.TracePoint()->text;
        const double pitch = lesson::sound::PitchFor(graph.TracePoint()->at.y, graph.View().y);
        const long onset = Onset(samples, from);
        ASSERT_GE(onset, 0) << "the tone of «" << point << "» was not heard";
        std::vector<Frame> frames = Frames(samples, onset);
        const auto end = std::find_if(frames.begin(), frames.end(), [](const Frame &f) { return f.peak < 0.01; });
        frames.erase(end, frames.end());
        ASSERT_GE(frames.size(), 2u) << "the tone of «" << point << "» was cut short";
        EXPECT_NEAR(periodicPitch(samples, onset + kFrame), pitch, pitch * 0.03) << "the tone of «" << point << "»";
        from = onset + static_cast<long>(frames.size()) * kFrame;
    }
    // And the stops, the last sounds: each faded out as on Linux, over 4 to
    // 12 ms from 90 % to 10 %, never by more than a third in a millisecond.
    const std::vector<std::pair<long, long>> sounds = soundsIn(samples, from);
    constexpr std::size_t stops = std::size(kStops);
    ASSERT_GE(sounds.size(), stops);
    for (std::size_t i = 0; i < stops; ++i) {
        const auto &[begin, end] = sounds[sounds.size() - stops + i];
        const long after = std::min(static_cast<long>(samples.size() / 2), end + lesson::sound::kRate / 10);
        const std::vector<std::int16_t> sound(samples.begin() + 2 * begin, samples.begin() + 2 * after);
        const Ending ending = EndingOf(sound, 0);
        ASSERT_TRUE(ending.heard) << kStops[i];
        EXPECT_LT(double(ending.end) * 1000 / lesson::sound::kRate, 1200) << kStops[i] << ": played on";
        EXPECT_GE(ending.milliseconds, 4) << kStops[i] << ": faded out over " << ending.milliseconds << " ms";
        EXPECT_LE(ending.milliseconds, 12) << kStops[i] << ": faded out over " << ending.milliseconds << " ms";
        EXPECT_LT(ending.steepest, 0.35) << kStops[i] << ": fell by " << ending.steepest << " of the level within 1 ms";
    }
}

TEST_F(Form1Test, TraceStoppedByHEscAndTheButton)
{
    if (!getenv("TRACE_PLAY"))
        GTEST_SKIP() << "needs trace_heard.sh's sound server";
    TGraphView &graph = graphOfTheClassExample();
    HWND window = m_form.SolutionWindow().Handle();
    SendMessageW(graph.Handle(), WM_KEYDOWN, 'H', 0);
    EXPECT_TRUE(graph.IsListening());
    // The same key starts and stops the trace.
    SendMessageW(graph.Handle(), WM_KEYDOWN, 'H', 0);
    EXPECT_FALSE(graph.IsListening());
    SendMessageW(graph.Handle(), WM_KEYDOWN, 'H', 0);
    escape(graph.Handle()); // stops the trace, not the window
    EXPECT_FALSE(graph.IsListening());
    EXPECT_TRUE(IsWindowVisible(window));
    // The button shares the state with the key: it starts the trace that H had started before and
    // Esc had stopped.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(idListenButton, BN_CLICKED), 0);
    EXPECT_TRUE(graph.IsListening());
    // The returned reference is not needed, as the window keeps the same view. Recomputing must
    // stop the trace, which would otherwise go on playing a curve no longer shown.
    graphOf(L"1", L"0", L"-4"); // a new graph silences the old one's trace
    EXPECT_FALSE(graph.IsListening());
    escape(graph.Handle()); // nothing plays: Esc closes as before
    EXPECT_FALSE(IsWindowVisible(window));
}

// A tone's buffer given back at once, as Wine's driver does when it has
// taken the data: the device stays open until its position says the tone
// was heard.
TEST_F(Form1Test, ToneHeardThoughItsBufferCameBackAtOnce)
{
    if (!getenv("TRACE_PLAY"))
        GTEST_SKIP() << "needs trace_heard.sh's sound server";
    TGraphView &graph = graphOfTheClassExample();
    const DWORD start = GetTickCount();
    SendMessageW(graph.Handle(), WM_KEYDOWN, 'V', 0);
    ASSERT_TRUE(graph.IsListening()) << graph.SoundMessage();
    SendMessageW(graph.Handle(), MM_WOM_DONE, reinterpret_cast<WPARAM>(graph.Player().Device()), 0);
    EXPECT_TRUE(graph.IsListening()) << "closed before the tone could be heard";
    pumpWhile([&graph] { return graph.IsListening(); }, 3000);
    EXPECT_FALSE(graph.IsListening()) << "the tone never ended";
    EXPECT_GE(GetTickCount() - start, 120u);
}

// Played after the other sounds, for the stops' fades (see kStops).
TEST_F(Form1Test, TraceStopsPlayedForTheRecording)
{
    if (!getenv("TRACE_PLAY"))
        GTEST_SKIP() << "played for trace_heard.sh's recording";
    pumpWhile([] { return true; }, 1000);
    for (const std::string stop : kStops) {
        TGraphView &graph = graphOfTheClassExample();
        HWND window = m_form.SolutionWindow().Handle();
        SendMessageW(graph.Handle(), WM_KEYDOWN, 'H', 0);
        ASSERT_TRUE(graph.IsListening()) << graph.SoundMessage();
        pumpWhile([] { return true; }, 500);
        ASSERT_TRUE(graph.IsListening()) << stop << ": stopped on its own";
        if (stop == "H")
            SendMessageW(graph.Handle(), WM_KEYDOWN, 'H', 0);
        else if (stop == "Esc")
            escape(graph.Handle());
        else if (stop == "«Закрыть»")
            SendMessageW(window, WM_COMMAND, MAKEWPARAM(idCloseButton, BN_CLICKED), 0);
        else if (stop == "the window closed")
            SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        else
            graphOf(L"1", L"0", L"-4");
        pumpWhile([] { return true; }, 20);
        EXPECT_FALSE(graph.IsListening()) << stop;
        pumpWhile([] { return true; }, 1000);
        EXPECT_FALSE(graph.Player().Device()) << stop << ": the device is still open";
    }
}

// Run with a sound server that is not there: H says so in the window and
// to screen readers; the trace point is still announced.
TEST_F(Form1Test, WithoutSoundTheWindowSaysWhy)
{
    // Needs a run of its own: the traces elsewhere need a sound server, and this one needs it
    // missing.
    if (!getenv("TRACE_SOUND_NONE"))
        GTEST_SKIP() << "for a run whose sound server is missing";
    // The expected texts below hold decimal commas, so the user's own separator must not decide
    // them.
    setUserSeparator(L",");
    settingChanged();
    TGraphView &graph = graphOfTheClassExample();
    HWND window = m_form.SolutionWindow().Handle();
    HWND message = GetDlgItem(window, idSoundMessage);
    EXPECT_FALSE(IsWindowVisible(message));
    // Kept to show at the end that neither the failure nor the trace point has changed the steps.
    const std::string steps = win32::WindowText(GetDlgItem(window, idSteps));
    SendMessageW(graph.Handle(), WM_KEYDOWN, 'H', 0);
    EXPECT_FALSE(graph.IsListening());
    EXPECT_TRUE(IsWindowVisible(message));
    const std::string text = win32::WindowText(message);
    EXPECT_EQ(text.rfind("Звук недоступен: ", 0), 0u) << text;
    // The announcer gets the same words as the visible message.
    EXPECT_EQ(win32::WindowText(GetDlgItem(window, idTraceAnnouncer)), text);
    RECT shown {}, buttons {}, drawn {};
    GetWindowRect(message, &shown);
    GetWindowRect(GetDlgItem(window, idListenButton), &buttons);
    GetWindowRect(graph.Handle(), &drawn);
    // Screen coordinates grow downward, so the two checks put the message strictly between the
    // graph above and the buttons below, overlapping neither.
    EXPECT_LT(shown.bottom, buttons.top);
    EXPECT_LT(drawn.bottom, shown.top);
    SendMessageW(graph.Handle(), WM_KEYDOWN, 'V', 0);
    ASSERT_TRUE(graph.TracePoint());
    EXPECT_EQ(graph.TracePoint()->text, "вершина: x = 1,5; y = −0,25");
    // The announced text spells out the signs that the shown text has as symbols: "равно" for the
    // equals sign and "минус" for the minus.
    EXPECT_EQ(win32::WindowText(GetDlgItem(window, idTraceAnnouncer)), "вершина: x равно 1,5; y равно минус 0,25");
    EXPECT_EQ(win32::WindowText(GetDlgItem(window, idSteps)), steps);
}

// A thousand computations with the window open and its graph painted after
// each, moved and traced now and then: the memory stays flat (the GDI
// objects too) and every step answers.
TEST_F(Form1Test, ThousandComputationsWithTheWindowOpen)
{
    TGraphView &graph = graphOfTheClassExample();
    const auto memory = [] {
        PROCESS_MEMORY_COUNTERS counters {};
        // The call needs the structure's size filled in beforehand.
        counters.cb = sizeof counters;
        K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
        return counters.WorkingSetSize;
    };
    // A fixed seed gives the same equations on each run, so a failure can be repeated.
    std::mt19937 random(20261225);
    // "0" stands last in the pool, at index 7, and is drawn only when zero is allowed; thus a is
    // never zero, while b and c may be. A new entry must go before it, with both bounds raised.
    const auto number = [&random](bool nonzero) {
        // 1e-4900 and -7e4900 are far outside the range of a double, which ends near 1e308, but
        // fit the 80-bit extended type. "2,5" needs the comma set below.
        static const wchar_t *const pool[] = { L"1", L"-1", L"2,5", L"-3", L"1e-4900", L"-7e4900", L"1e300", L"0" };
        return pool[std::uniform_int_distribution<int>(0, nonzero ? 6 : 7)(random)];
    };
    setUserSeparator(L",");
    settingChanged();
    SIZE_T settled = 0;
    DWORD settledObjects = 0;
    for (int i = 0; i < 1000; ++i) {
        graphOf(number(true), number(false), number(false));
        // Multiples of 7 zoom and multiples of 11 trace, 143 and 91 rounds in all, so both keys
        // meet many different graphs, and at times the same one, as in round 77.
        if (i % 7 == 0)
            SendMessageW(graph.Handle(), WM_KEYDOWN, VK_ADD, 0);
        if (i % 11 == 0)
            SendMessageW(graph.Handle(), WM_KEYDOWN, 'V', 0);
        // RDW_UPDATENOW paints before the call returns; a mere invalidation would wait for the
        // message loop, and several rounds could share one painting.
        RedrawWindow(graph.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        pumpWhile([] { return false; }, 0);
        // The first 100 rounds let heaps and caches fill; only the 900 after them are held against
        // these values.
        if (i == 99) {
            settled = memory();
            settledObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        }
    }
    EXPECT_LT(memory() - settled, 8u << 20) << "grew from " << settled << " bytes";
    // Allows five objects of slack over 900 rounds; a single pen or bitmap lost per painting would
    // add about 900.
    EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), settledObjects + 5);
    EXPECT_TRUE(IsWindowVisible(m_form.SolutionWindow().Handle()));
}
