// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/application_window.h"

#include "windows/program_title.h"
#include "windows/window_procedure.h"

namespace {

constexpr wchar_t kWindowClass[] = L"TApplication";
// Posted rather than done at once: the activation is handed on once the
// system has finished activating this window.
constexpr UINT kActivateMainWindow = WM_APP + 1;
constexpr UINT kMinimize = WM_APP + 2;

} // namespace

TApplication::TApplication()
{
    RegisterWindowClass<TApplication>(kWindowClass);
    // No size, in the middle of the primary screen: a visible window (the
    // task bar lists only those) that nothing on the screen shows.
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2, y = GetSystemMetrics(SM_CYSCREEN) / 2;
    CreateWindowExW(0, kWindowClass, win32::Wide(ProgramTitle()).c_str(),
                    WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                    x, y, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), this);
}

TApplication::~TApplication()
{
    if (IsWindow(m_window))
        DestroyWindow(m_window);
}

void TApplication::Show()
{
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
}

bool TApplication::isOwnedVisibleWindow(HWND window) const
{
    if (!window || window == m_window || !IsWindowVisible(window))
        return false;
    // The chain of owners: the main window's, and the modal windows' above it
    // (GA_ROOTOWNER follows an owner only from a pop-up window).
    for (HWND owner = GetWindow(window, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER)) {
        if (owner == m_window)
            return true;
    }
    return false;
}

BOOL CALLBACK TApplication::collectOwnedWindow(HWND window, LPARAM self)
{
    auto *application = reinterpret_cast<TApplication *>(self);
    if (application->isOwnedVisibleWindow(window))
        application->m_hidden.push_back(window);
    return TRUE;
}

// Windows hides the windows an owner owns when it is minimized, Wine does
// not: done here, for both. They are found in their order on the screen,
// topmost first.
void TApplication::hideOwnedWindows()
{
    m_hidden.clear();
    EnumThreadWindows(GetCurrentThreadId(), collectOwnedWindow, reinterpret_cast<LPARAM>(this));
    for (HWND window : m_hidden)
        ShowWindow(window, SW_HIDE);
}

void TApplication::showOwnedWindowsAgain()
{
    // The lowest first, so that each comes back above the one below it.
    for (auto window = m_hidden.rbegin(); window != m_hidden.rend(); ++window) {
        if (IsWindow(*window))
            ShowWindow(*window, SW_SHOWNOACTIVATE);
    }
    m_hidden.clear();
    PostMessageW(m_window, kActivateMainWindow, 0, 0);
}

void TApplication::activateMainWindow()
{
    if (!m_mainWindow || !IsWindow(m_mainWindow) || IsIconic(m_window))
        return;
    // The error box or the statement dialog, when one is open above it.
    // Within the program SetActiveWindow always holds; SetForegroundWindow
    // may be refused, and the focus would stay on this window of no size.
    HWND target = GetLastActivePopup(m_mainWindow);
    if (GetActiveWindow() == m_window)
        SetActiveWindow(target);
    SetForegroundWindow(target);
}

LRESULT TApplication::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            return 0;
        // Activated away from one of the program's own visible windows: the
        // user pressed the button of the program that was active, which
        // minimizes it. (Windows' task bar sends that as SC_MINIMIZE itself;
        // Wine's, and the panels of X desktops, activate the button's window.)
        PostMessageW(m_window, isOwnedVisibleWindow(reinterpret_cast<HWND>(lParam)) ? kMinimize
                                                                                    : kActivateMainWindow,
                     0, 0);
        return 0;
    case kActivateMainWindow:
        activateMainWindow();
        return 0;
    case kMinimize:
        ShowWindow(m_window, SW_MINIMIZE);
        return 0;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED)
            hideOwnedWindows();
        else if (!m_hidden.empty())
            showOwnedWindowsAgain();
        break;
    case WM_CLOSE: // from the task button's menu (DefWindowProc turns SC_CLOSE into it)
        if (m_mainWindow)
            PostMessageW(m_mainWindow, WM_CLOSE, 0, 0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}
