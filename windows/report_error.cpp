// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/report_error.h"

#include "windows/modal_window.h"
#include "windows/program_title.h"
#include "windows/win32.h"

#include "forms/error_text.h"

#include <algorithm>

namespace {

HFONT messageFont()
{
    static HFONT font = [] {
        NONCLIENTMETRICSW metrics {};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        return CreateFontIndirectW(&metrics.lfMessageFont);
    }();
    return font;
}

// A message box is at most about five eighths of the work area wide; a line
// no wider than that, less the icon and the margins, is shown whole.
int widestMessage(HWND owner)
{
    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const int areaWidth = monitor.rcWork.right - monitor.rcWork.left;
    return std::max(win32::Scaled(200), areaWidth * 5 / 8 - win32::Scaled(96));
}

} // namespace

void ReportError(const std::exception &error)
{
    HWND owner = GetActiveWindow();
    HWND focused = GetFocus();
    auto width = [](const std::string &text) {
        return static_cast<int>(win32::TextExtent(messageFont(), text).cx);
    };
    const std::wstring text = win32::Wide(forms::ShownErrorMessage(error, width, widestMessage(owner)));
    const std::wstring title = win32::Wide(ProgramTitle());
    {
        const ModalScope modal;
        MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONSTOP | MB_APPLMODAL);
    }
    if (focused && IsWindow(focused))
        SetFocus(focused);
}
