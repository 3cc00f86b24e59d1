// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>

// The one place where failures reach the user: a modal error box with the
// program's title as caption and the error's message, shaped as
// forms/error_text.h says (a closing period, control characters as their
// pictures, a too wide field text shortened in its middle). Returns when the
// box is closed; the window that was active is active again and the control
// that had the focus has it again.
void ReportError(const std::exception &error);

// Wraps an event handler so that no exception leaves it into Qt's event loop:
// an error ends the handler where it was raised (what it changed before
// stays changed) and is shown by ReportError. Every handler of the program is
// connected through this.
template<typename Handler> auto Guarded(Handler handler)
{
    return [handler]() {
        try {
            handler();
        } catch (const std::exception &error) {
            ReportError(error);
        }
    };
}
