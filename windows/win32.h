// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The small layer this front end puts over user32, gdi32 and comctl32:
// UTF-8 texts in and out, the windows' pixels scaled to the screen's dots
// per inch, fonts by the designed pixel height.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "forms/form1.h"
#include "forms/geometry.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The system's message for an error code, in the user's language, without
// its line end; "ошибка N" when the system has none.
std::string SystemMessage(DWORD code);

// The designed 96-dpi pixels at the screen's dots per inch (the program is
// system DPI aware: one scale for all its windows).
int Scaled(int pixels);
forms::Rect Scaled(forms::Rect rect);

// A window's whole text, and setting it (UTF-8).
std::string WindowText(HWND window);
void SetText(HWND window, std::string_view text);

// "MS Sans Serif" as designed where it is a scalable font, else the same
// fallbacks as on Linux (Liberation Sans, metric-compatible); pixels is the
// designed character height at 96 dpi.
HFONT ProgramFont(int pixels, bool bold = false);

// The first of the families this machine has, at the designed pixel height;
// the program's font when it has none of them.
HFONT FirstInstalledFont(std::initializer_list<const char *> families, int pixels);

// A designed control (forms/form1.h, forms/about_box.h) as a child window:
// its caption and its place, offset by the designed origin of the panel or
// group box it stands in and scaled to the screen, with its font.
HWND CreateChild(HWND parent, const wchar_t *windowClass, const forms::form1::Control &control,
                 forms::Point origin, DWORD style, int id, HFONT font, DWORD extendedStyle = 0);

// A label sized to its text, as labels size themselves on Linux.
void SizeToText(HWND label, HFONT font);

// Upper case by Windows' rules, for every alphabet.
wchar_t UpperCase(wchar_t key);
// A button's access key: the letter after the "&" of its caption,
// upper-cased; 0 for none.
wchar_t AccessKey(HWND button);
// Alt and a letter among buttons given in the order they were made, by
// forms::ActOnAccessKey: a key of one button presses it (a WM_COMMAND to
// its parent, as by its key: the focus stays), a shared one moves the
// focus. The case is folded here, for every alphabet (Wine's dialog
// manager folds only Latin letters). True when a button carried the key.
bool PressAccessKey(std::initializer_list<HWND> buttons, wchar_t key);

// The width and height of a text in a font, in device pixels.
SIZE TextExtent(HFONT font, std::string_view text);

// A top-level window's focus kept over its deactivation, as a dialog keeps
// it (a plain window would keep only itself focused): the control that had
// it has it again when the window is active again, first when none had it.
class KeptFocus
{
public:
    // For WM_ACTIVATE: the focused control remembered on a deactivation,
    // given back on an activation that is not a minimized window's.
    void Activated(HWND window, WPARAM wParam, HWND first);
    // The remembered control focused, else first (when there is one). An
    // activation while a control of the window has the focus leaves it
    // there: Wine sends them as the window manager's focus comes and goes.
    void GiveBack(HWND window, HWND first) const;
    void Forget() { m_control = nullptr; }

private:
    HWND m_control = nullptr;
};

} // namespace win32
