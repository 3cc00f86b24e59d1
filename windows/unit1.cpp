// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/unit1.h"

#include "windows/accessibility.h"
#include "windows/application.h"
#include "windows/glyphs.h"
#include "windows/modal_window.h"
#include "windows/report_error.h"
#include "windows/window_procedure.h"

#include "forms/coefficient_keys.h"
#include "forms/solution_window.h"
#include "forms/spoken_outcome.h"

#include "solver/decimal_separator.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <windowsx.h>

#include <algorithm>

namespace {

namespace form1 = forms::form1;

constexpr wchar_t kWindowClass[] = L"TForm1";
constexpr UINT_PTR kKeyFilterId = 1;
constexpr UINT_PTR kFocusWatchId = 2;
// Posted when a control has taken the focus: the default button's frame is
// set after whatever moved the focus (the dialog manager's Tab among them)
// has finished with the buttons' styles.
constexpr UINT kFocusMoved = WM_APP + 1;
// The system menu's item: below 0xF000, its low four bits clear, as the
// system's own commands leave them.
constexpr UINT kSystemMenuSolution = 0x0010;

// The coefficient fields' key filter (Edit1KeyPress): a dropped character
// never reaches the edit control.
LRESULT CALLBACK coefficientField(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR, DWORD_PTR)
{
    if (message == WM_CHAR
        && !forms::PassesCoefficientFilter(static_cast<char32_t>(wParam), solver::DecimalSeparator()))
        return 0;
    return DefSubclassProc(field, message, wParam, lParam);
}

// Tells the main window of every control that takes the focus.
LRESULT CALLBACK focusWatch(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_SETFOCUS)
        PostMessageW(GetAncestor(control, GA_ROOT), kFocusMoved, 0, 0);
    return DefSubclassProc(control, message, wParam, lParam);
}

bool isPlainKey(const MSG &message, WPARAM key)
{
    return message.message == WM_KEYDOWN && message.wParam == key && GetKeyState(VK_SHIFT) >= 0
            && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
}

bool isMinimizing(int showCommand)
{
    return showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINIMIZED
            || showCommand == SW_SHOWMINNOACTIVE || showCommand == SW_FORCEMINIMIZE;
}

} // namespace

TForm1::TForm1(HWND owner)
{
    RegisterWindowClass<TForm1>(kWindowClass);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME;
    RECT outer { 0, 0, win32::Scaled(form1::kClientWidth), win32::Scaled(form1::kClientHeight) };
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    const POINT corner { win32::Scaled(form1::kDesignedCorner.x), win32::Scaled(form1::kDesignedCorner.y) };
    GetMonitorInfoW(MonitorFromPoint(corner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT &work = monitor.rcWork;
    const forms::Rect placed = forms::KeptOnScreen(
            { corner.x, corner.y, width, height },
            { work.left, work.top, work.right - work.left, work.bottom - work.top });
    m_window = CreateWindowExW(0, kWindowClass, win32::Wide(form1::kCaption).c_str(), style,
                               placed.x, placed.y, width, height, owner, nullptr,
                               GetModuleHandleW(nullptr), this);
    ACCEL f2 { FVIRTKEY, VK_F2, idOpenSolution };
    m_accelerators = CreateAcceleratorTableW(&f2, 1);
}

TForm1::~TForm1()
{
    if (IsWindow(m_window))
        DestroyWindow(m_window);
    if (m_accelerators)
        DestroyAcceleratorTable(m_accelerators);
}

void TForm1::Show(int showCommand)
{
    // Owned, the window is minimized with its owner, the task bar's button:
    // shown first, it is hidden with the owner and comes back with it.
    HWND owner = GetWindow(m_window, GW_OWNER);
    if (owner && isMinimizing(showCommand)) {
        ShowWindow(m_window, SW_SHOWNORMAL);
        ShowWindow(owner, SW_SHOWMINNOACTIVE);
    } else {
        ShowWindow(m_window, showCommand);
    }
    UpdateWindow(m_window);
    SetFocus(Edit1);
}

HWND TForm1::createControl(const wchar_t *windowClass, const form1::Control &control,
                           forms::Point origin, DWORD style, int id, HFONT font,
                           DWORD extendedStyle)
{
    return win32::CreateChild(m_window, windowClass, control, origin, style, id, font, extendedStyle);
}

// A label sizes itself to its text, in its group box's bold font.
HWND TForm1::createLabel(const form1::Control &control, forms::Point origin, int id)
{
    HWND label = createControl(L"STATIC", control, origin, SS_LEFT | SS_NOPREFIX, id,
                               win32::ProgramFont(form1::kGroupFontPixels, true));
    setLabel(label, control.caption);
    return label;
}

void TForm1::setLabel(HWND label, const std::string &text)
{
    win32::SetText(label, text);
    win32::SizeToText(label, win32::ProgramFont(form1::kGroupFontPixels, true));
    InvalidateRect(GetParent(label), nullptr, TRUE);
}

// In the order of the tab stops (the z-order), each field after its label,
// which screen readers name it by.
void TForm1::createControls()
{
    const HFONT groupFont = win32::ProgramFont(form1::kGroupFontPixels, true);
    const HFONT windowFont = win32::ProgramFont(form1::kFontPixels);
    const DWORD group = BS_GROUPBOX;
    const DWORD field = ES_AUTOHSCROLL | WS_TABSTOP;
    const forms::Point window { 0, 0 };
    GroupBox1 = createControl(L"BUTTON", form1::GroupBox1, window, group, -1, groupFont);
    const forms::Point given { form1::GroupBox1.rect.x, form1::GroupBox1.rect.y };
    Label1 = createLabel(form1::Label1, given);
    Edit1 = createControl(L"EDIT", form1::Edit1, given, field, idEdit1, groupFont, WS_EX_CLIENTEDGE);
    Label2 = createLabel(form1::Label2, given);
    Edit2 = createControl(L"EDIT", form1::Edit2, given, field, idEdit2, groupFont, WS_EX_CLIENTEDGE);
    Label3 = createLabel(form1::Label3, given);
    Edit3 = createControl(L"EDIT", form1::Edit3, given, field, idEdit3, groupFont, WS_EX_CLIENTEDGE);
    GroupBox2 = createControl(L"BUTTON", form1::GroupBox2, window, group, -1, groupFont);
    const forms::Point discriminant { form1::GroupBox2.rect.x, form1::GroupBox2.rect.y };
    Label4 = createLabel(form1::Label4, discriminant);
    Label5 = createLabel(form1::Label5, discriminant);
    Edit4 = createControl(L"EDIT", form1::Edit4, discriminant, ES_AUTOHSCROLL | WS_DISABLED,
                          idEdit4, groupFont, WS_EX_CLIENTEDGE);
    GroupBox3 = createControl(L"BUTTON", form1::GroupBox3, window, group, idGroupBox3, groupFont);
    const forms::Point solution { form1::GroupBox3.rect.x, form1::GroupBox3.rect.y };
    Label6 = createLabel(form1::Label6, solution, idLabel6);
    Label7 = createLabel(form1::Label7, solution, idLabel7);
    Label8 = createLabel(form1::Label8, solution, idLabel8);
    const DWORD button = BS_PUSHBUTTON | WS_TABSTOP;
    BitBtn1 = createControl(L"BUTTON", form1::BitBtn1, window, button, idBitBtn1, windowFont);
    BitBtn2 = createControl(L"BUTTON", form1::BitBtn2, window, BS_DEFPUSHBUTTON | WS_TABSTOP,
                            idBitBtn2, windowFont);
    BitBtn3 = createControl(L"BUTTON", form1::BitBtn3, window, button, idBitBtn3, windowFont);
    BitBtn4 = createControl(L"BUTTON", form1::BitBtn4, window, button, idBitBtn4, windowFont);

    // A visual style draws a group box's title in its own colour (black in
    // the light ones), which a dark or high-contrast scheme leaves close to
    // unreadable on the scheme's face: drawn as without a style, the titles
    // take the colours every static text has (WM_CTLCOLORSTATIC, the
    // scheme's), and the frame the scheme's 3-D ones. (A blank names no
    // style; Wine takes an empty name for none given.)
    for (HWND group : { GroupBox1, GroupBox2, GroupBox3 })
        SetWindowTheme(group, L" ", L" ");

    SetButtonGlyph(BitBtn1, "exit");
    SetButtonGlyph(BitBtn2, "compute");
    SetButtonGlyph(BitBtn3, "statement");
    SetButtonGlyph(BitBtn4, "clear");

    for (HWND coefficient : { Edit1, Edit2, Edit3 })
        SetWindowSubclass(coefficient, coefficientField, kKeyFilterId, 0);
    for (HWND focusable : { Edit1, Edit2, Edit3, BitBtn1, BitBtn2, BitBtn3, BitBtn4 })
        SetWindowSubclass(focusable, focusWatch, kFocusWatchId, 0);

    accessibility::SetName(Label4, form1::kFormulaSpoken);
    accessibility::MakeLiveRegion(GroupBox3);
    addSystemMenuItem();
}

void TForm1::addSystemMenuItem()
{
    HMENU menu = GetSystemMenu(m_window, FALSE);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kSystemMenuSolution,
                win32::Wide(forms::solution_window::kSystemMenuItem).c_str());
}

// On the free area, the group boxes, the labels and the buttons; the fields
// show their own edit menu and never pass the message on. From the
// keyboard (Shift+F10, the menu key) the menu opens at the focused control.
void TForm1::showContextMenu(HWND clicked, LPARAM where)
{
    if (BlockedByModalWindow() || (clicked != m_window && !IsChild(m_window, clicked)))
        return;
    POINT at { GET_X_LPARAM(where), GET_Y_LPARAM(where) };
    if (where == -1) {
        RECT focused {};
        GetWindowRect(GetFocus() ? GetFocus() : m_window, &focused);
        at = { focused.left + 4, focused.bottom };
    }
    HMENU menu = CreatePopupMenu();
    const std::wstring item = win32::Wide(forms::solution_window::kMenuItem) + L"\tF2";
    AppendMenuW(menu, MF_STRING, idOpenSolution, item.c_str());
    const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, m_window, nullptr);
    DestroyMenu(menu);
    if (chosen == idOpenSolution)
        onCommand(idOpenSolution);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        createControls();
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED || lParam == 0)
            onCommand(LOWORD(wParam));
        return 0;
    case WM_GETMINMAXINFO: {
        // Never held smaller than designed, even on a screen narrower than
        // the scaled window (the title bar stays reachable: see the placing).
        auto *limits = reinterpret_cast<MINMAXINFO *>(lParam);
        RECT outer { 0, 0, win32::Scaled(form1::kClientWidth), win32::Scaled(form1::kClientHeight) };
        AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(m_window, GWL_STYLE)), FALSE, 0);
        limits->ptMaxTrackSize.x = std::max<LONG>(limits->ptMaxTrackSize.x, outer.right - outer.left);
        limits->ptMaxTrackSize.y = std::max<LONG>(limits->ptMaxTrackSize.y, outer.bottom - outer.top);
        return 0;
    }
    case DM_GETDEFID: // Enter on a control that is not a button presses Compute
        return MAKELRESULT(idBitBtn2, DC_HASDEFID);
    case kFocusMoved:
        showDefaultButton();
        return 0;
    case WM_SIZE:
        // Restored from a minimized start: the window was active with no
        // control focused, and the first key would go nowhere.
        if (wParam != SIZE_MINIMIZED && GetActiveWindow() == m_window
            && (GetFocus() == m_window || GetFocus() == nullptr))
            m_focus.GiveBack(m_window, Edit1);
        break;
    case WM_ACTIVATE:
        // The control that had the focus has it again when the window is
        // active again (after the dialog or the error box, or another
        // program), as in a dialog; a plain window would keep it itself.
        // The first activation, however the program was started, puts the
        // focus in a; a minimized window takes no focus until it is restored.
        m_focus.Activated(m_window, wParam, Edit1);
        return 0;
    case WM_SETTINGCHANGE:
        ReadLocaleSettings();
        break;
    case WM_CONTEXTMENU:
        showContextMenu(reinterpret_cast<HWND>(wParam), lParam);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == kSystemMenuSolution) {
            onCommand(idOpenSolution);
            return 0;
        }
        // The program is minimized as a whole, by its task bar's button.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            if (HWND owner = GetWindow(m_window, GW_OWNER)) {
                ShowWindow(owner, SW_MINIMIZE);
                return 0;
            }
        }
        break;
    case WM_CLOSE:
        if (BlockedByModalWindow())
            return 0;
        DestroyWindow(m_window);
        return 0;
    case WM_DESTROY:
        for (HWND annotated : { Label4, GroupBox3 })
            accessibility::Forget(annotated);
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

// As a dialog's own procedure does: the focused push button shows the
// default frame, and when the focus is anywhere else Compute does, the
// button Enter presses.
void TForm1::showDefaultButton()
{
    HWND focused = GetFocus();
    const bool onButton = focused == BitBtn1 || focused == BitBtn2 || focused == BitBtn3 || focused == BitBtn4;
    HWND framed = onButton ? focused : BitBtn2;
    for (HWND button : { BitBtn1, BitBtn2, BitBtn3, BitBtn4 }) {
        const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
        const LONG_PTR wanted = button == framed ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        if ((style & BS_TYPEMASK) != wanted)
            SendMessageW(button, BM_SETSTYLE, static_cast<WPARAM>(wanted), TRUE);
    }
}

void TForm1::onCommand(int id)
{
    if (BlockedByModalWindow())
        return;
    switch (id) {
    case idBitBtn1:
        PostMessageW(m_window, WM_CLOSE, 0, 0);
        break;
    case idBitBtn2:
        Guarded([this] { BitBtn2Click(); });
        break;
    case idBitBtn3:
        Guarded([this] { BitBtn3Click(); });
        break;
    case idBitBtn4:
        Guarded([this] { BitBtn4Click(); });
        break;
    case idOpenSolution:
        Guarded([this] { OpenSolutionWindow(); });
        break;
    default: // IDCANCEL from Esc among them: the window has no cancel button
        break;
    }
}

bool TForm1::PreTranslateMessage(MSG &message)
{
    if (m_solutionWindow.PreTranslateMessage(message))
        return true;
    if (GetAncestor(message.hwnd, GA_ROOT) == m_window && TranslateAcceleratorW(m_window, m_accelerators, &message))
        return true;
    if (message.message == WM_SYSCHAR && GetAncestor(message.hwnd, GA_ROOT) == m_window)
        return pressAccessKey(static_cast<wchar_t>(message.wParam));
    // Enter with Shift, Ctrl or Alt presses nothing.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && !isPlainKey(message, VK_RETURN))
        return true;
    return IsDialogMessageW(m_window, &message) != FALSE;
}

// The buttons in the order they were made: a key of one button presses it;
// Alt+В, shared by Выход and Вычислить, moves the focus between them and
// presses neither (forms::ActOnAccessKey).
bool TForm1::pressAccessKey(wchar_t key)
{
    return win32::PressAccessKey({ BitBtn1, BitBtn2, BitBtn3, BitBtn4 }, key);
}

std::string TForm1::Edit1Text() const
{
    return win32::WindowText(Edit1);
}
std::string TForm1::Edit2Text() const
{
    return win32::WindowText(Edit2);
}
std::string TForm1::Edit3Text() const
{
    return win32::WindowText(Edit3);
}

void TForm1::SetEdit4Text(const std::string &text)
{
    win32::SetText(Edit4, text);
}

void TForm1::SetLabel6Text(const std::string &text)
{
    setLabel(Label6, text);
}

void TForm1::SetLabel7Text(const std::string &text)
{
    setLabel(Label7, text);
}

void TForm1::SetLabel8Text(const std::string &text)
{
    setLabel(Label8, text);
}

void TForm1::BitBtn2Click()
{
    lesson::Recorder run;
    const solver::Solution solution = solver::SolveAndShow(*this, run);
    // The steps are up to date before an error box opens over them.
    if (m_lastSolution.Follow(solution, run, solver::DecimalSeparator()) && m_solutionWindow.Created())
        m_solutionWindow.ShowSolution(m_lastSolution);
    solution.RaiseFault();
    // Reached only without an error: the error box speaks for itself.
    accessibility::Announce(GroupBox3, forms::SpokenOutcome(solution));
}

void TForm1::OpenSolutionWindow()
{
    if (!m_solutionWindow.Created())
        m_solutionWindow.ShowSolution(m_lastSolution);
    m_solutionWindow.Open(m_window);
}

void TForm1::BitBtn3Click()
{
    m_aboutBox.ShowModal(m_window);
}

void TForm1::BitBtn4Click()
{
    for (HWND control : { Edit1, Edit2, Edit3, Edit4 })
        win32::SetText(control, "");
    for (HWND label : { Label6, Label7, Label8 })
        setLabel(label, "");
    accessibility::SetName(GroupBox3, form1::GroupBox3.caption);
}
