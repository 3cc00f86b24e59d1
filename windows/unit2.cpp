// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/unit2.h"

#include "windows/modal_window.h"
#include "windows/report_error.h"
#include "windows/statement_picture.h"
#include "windows/window_procedure.h"

#include "forms/about_box.h"

#include <algorithm>

namespace {

namespace about_box = forms::about_box;

constexpr wchar_t kWindowClass[] = L"TAboutBox";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kExtendedStyle = WS_EX_DLGMODALFRAME;

RECT workAreaOf(const RECT &place)
{
    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

} // namespace

TAboutBox::~TAboutBox()
{
    if (IsWindow(m_window))
        DestroyWindow(m_window);
    if (m_picture)
        DeleteObject(m_picture);
}

void TAboutBox::create(HWND owner)
{
    RegisterWindowClass<TAboutBox>(kWindowClass);
    RECT outer { 0, 0, win32::Scaled(about_box::kClientWidth), win32::Scaled(about_box::kClientHeight) };
    AdjustWindowRectEx(&outer, kStyle, FALSE, kExtendedStyle);
    CreateWindowExW(kExtendedStyle, kWindowClass, win32::Wide(about_box::kCaption).c_str(), kStyle,
                    0, 0, outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                    GetModuleHandleW(nullptr), this);
}

void TAboutBox::createControls()
{
    auto make = [this](const wchar_t *windowClass, const about_box::Control &control,
                       forms::Point origin, DWORD style, int id, HFONT font) {
        return win32::CreateChild(m_window, windowClass, control, origin, style, id, font);
    };
    const HFONT font = win32::ProgramFont(forms::form1::kFontPixels);
    const HFONT titleFont = win32::ProgramFont(about_box::kProductNamePixels, true);
    const forms::Point dialog { 0, 0 };
    const forms::Point panel { about_box::Panel1.rect.x, about_box::Panel1.rect.y };
    // An etched frame: the outer bevel lowered, the inner raised.
    Panel1 = make(L"STATIC", about_box::Panel1, dialog, SS_ETCHEDFRAME, -1, font);
    ProductName = make(L"STATIC", about_box::ProductName, panel, SS_LEFT | SS_NOPREFIX, -1, titleFont);
    win32::SizeToText(ProductName, titleFont);
    Version = make(L"STATIC", about_box::Version, panel, SS_LEFT | SS_NOPREFIX, -1, font);
    win32::SizeToText(Version, font);
    OKButton = make(L"BUTTON", about_box::OKButton, dialog, BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, font);
    // The control takes the scaled picture's size at the area's top left; the
    // row the proportions leave over stays in the panel's colour.
    Image1 = make(L"STATIC", about_box::Image1, panel, SS_BITMAP, -1, font);
    const forms::Rect area = win32::Scaled(about_box::Image1.rect);
    m_picture = StatementPicture(area.width, area.height);
    if (m_picture)
        SendMessageW(Image1, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_picture));
    // The picture's words, for screen readers, which read a picture's window
    // text. A picture static keeps no text of its own (it drops WM_SETTEXT),
    // so the text is stored as any window's.
    DefWindowProcW(Image1, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(win32::Wide(about_box::kSpokenStatement).c_str()));
}

// Centred on the main window's screen the first time, where it last stood after that;
// kept on the screen's free area either way.
RECT TAboutBox::placeForShowing() const
{
    RECT outer {};
    GetWindowRect(m_window, &outer);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    if (!m_shownBefore) {
        MONITORINFO monitor {};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(GetWindow(m_window, GW_OWNER), MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT &screen = monitor.rcMonitor;
        const forms::Rect centred = forms::CentredOnScreen(
                { width, height }, { screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top });
        return { centred.x, centred.y, centred.x + centred.width, centred.y + centred.height };
    }
    const RECT work = workAreaOf(m_lastPlace);
    const forms::Rect kept = forms::KeptOnScreen(
            { m_lastPlace.left, m_lastPlace.top, width, height },
            { work.left, work.top, work.right - work.left, work.bottom - work.top });
    return { kept.x, kept.y, kept.x + kept.width, kept.y + kept.height };
}

int TAboutBox::ShowModal(HWND owner)
{
    if (m_window && IsWindowVisible(m_window))
        return mrNone; // already open
    if (!m_window)
        create(owner);
    const RECT place = placeForShowing();
    SetWindowPos(m_window, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    const ModalScope modal;
    m_modalResult = mrNone;
    EnableWindow(owner, FALSE);
    ShowWindow(m_window, SW_SHOW);
    SetFocus(OKButton);
    MSG message {};
    while (m_modalResult == mrNone && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(m_window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The place it stood, wherever the window manager moved it to.
    GetWindowRect(m_window, &m_lastPlace);
    m_shownBefore = true;
    EnableWindow(owner, TRUE);
    ShowWindow(m_window, SW_HIDE);
    SetActiveWindow(owner);
    if (message.message == WM_QUIT)
        PostQuitMessage(static_cast<int>(message.wParam));
    return m_modalResult;
}

LRESULT TAboutBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        createControls();
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK)
            m_modalResult = mrOk;
        return 0; // IDCANCEL from Esc does nothing: there is no cancel button
    case DM_GETDEFID:
        return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_CLOSE: // the close box, Alt+F4
        m_modalResult = mrCancel;
        return 0;
    default:
        return DefWindowProcW(m_window, message, wParam, lParam);
    }
}
