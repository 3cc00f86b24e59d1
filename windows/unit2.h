// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/win32.h"

// The statement dialog "Условие задачи", as the Linux program's
// (forms/about_box.h): modal, centred on its first showing and shown where
// it last stood after that, kept on the screen; OK or Enter closes it with
// OK, the close box with Cancel, Esc does nothing.
class TAboutBox
{
public:
    TAboutBox() = default;
    ~TAboutBox();
    TAboutBox(const TAboutBox &) = delete;
    TAboutBox &operator=(const TAboutBox &) = delete;

    enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };
    int ShowModal(HWND owner);

    // For WindowProcedure (window_procedure.h).
    void Attach(HWND window) { m_window = window; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void create(HWND owner);
    void createControls();
    RECT placeForShowing() const;

    HWND m_window = nullptr;
    HWND Panel1 = nullptr, ProductName = nullptr, Version = nullptr, OKButton = nullptr, Image1 = nullptr;
    HBITMAP m_picture = nullptr;
    int m_modalResult = mrNone;
    bool m_shownBefore = false;
    RECT m_lastPlace {};
};
