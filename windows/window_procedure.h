// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/report_error.h"
#include "windows/win32.h"

// The window procedure of a window class whose messages an object handles:
// the object comes with CreateWindowExW's last argument and is found again
// in the window's user data. No exception leaves it: an error is shown by
// ReportError and the message counts as handled.
//   Window::Attach(HWND) and LRESULT Window::HandleMessage(UINT, WPARAM, LPARAM)
template<typename Window>
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *object = static_cast<Window *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        object->Attach(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    }
    auto *object = reinterpret_cast<Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!object)
        return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    Guarded([&] { result = object->HandleMessage(message, wParam, lParam); });
    return result;
}

// The program's icon MAINICON at the system's size for a big icon
// (SM_CXICON, SM_CYICON) or a small one (SM_CXSMICON, SM_CYSMICON).
inline HICON ProgramIcon(int widthMetric, int heightMetric)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                         GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric),
                                         LR_SHARED));
}

// Registers a window class of the program's own once, with the button-face
// background its windows have and the program's icon, big and small.
template<typename Window> void RegisterWindowClass(const wchar_t *name)
{
    static const ATOM registered = [name] {
        WNDCLASSEXW windowClass {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProcedure<Window>;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = ProgramIcon(SM_CXICON, SM_CYICON);
        windowClass.hIconSm = ProgramIcon(SM_CXSMICON, SM_CYSMICON);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = name;
        return RegisterClassExW(&windowClass);
    }();
    (void)registered;
}
