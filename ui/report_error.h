// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>

// The one place where failures reach the user: a modal error box with the
// program's title as caption and the error's message, a period appended
// unless the message already ends in ".", "!", ")", a quote or a blank (any
// character up to code 46). Returns when the box is closed; the window that
// was active is active again and the control that had the focus has it again.
//
// The message is shown whole, NUL characters included: control characters
// appear as their Unicode pictures (U+2400 to U+241F, U+2421), so it stays
// on one line. Only a field text too wide for the screen is shortened, in
// its middle, to "start…end"; the rest of the message stays as it is.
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
