// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/win32.h"

#include <vector>

// The program's button on the task bar and in Alt+Tab, as the application
// the windows were designed for has one: a window titled with the program's
// title (ProgramTitle) and carrying its icon, of no size, never seen itself.
// It owns the main window, which so has no button of its own, while the main
// window's caption stays «Задача 4».
//   Clicking the button minimizes the program (this window, and the system
//   hides the windows it owns) and restores it; restored or activated, it
//   hands the activation to the main window, or to the modal window above it.
class TApplication
{
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    HWND Handle() const { return m_window; }
    // The window it owns and hands the activation and Close to.
    void SetMainWindow(HWND mainWindow) { m_mainWindow = mainWindow; }
    // Shown, without taking the activation from the main window.
    void Show();

    // For WindowProcedure (window_procedure.h).
    void Attach(HWND window) { m_window = window; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void activateMainWindow();
    bool isOwnedVisibleWindow(HWND window) const;
    static BOOL CALLBACK collectOwnedWindow(HWND window, LPARAM self);
    void hideOwnedWindows();
    void showOwnedWindowsAgain();

    HWND m_window = nullptr;
    HWND m_mainWindow = nullptr;
    std::vector<HWND> m_hidden; // while minimized: what it hid
};
