// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/guard.h"

#include <exception>

// The one place where failures reach the user: a modal error box with the
// program's title as caption and the error's message, shaped as
// forms/error_text.h says (a closing period, control characters as their
// pictures, a too wide field text shortened in its middle). Returns when the
// box is closed; the window that was active is active again and the control
// that had the focus has it again.
void ReportError(const std::exception &error);

// Runs an event handler, or the body of an event override, under the one
// guard policy (forms/guard.h): nothing it throws leaves into Qt's event
// loop; an error ends it where it was raised and is shown by ReportError.
// An override that returns a value returns the handler's (false after an error).
template<typename Handler> auto RunGuarded(Handler &&handler) noexcept -> decltype(handler())
{
    return forms::RunGuarded(handler, [](const std::exception &error) { ReportError(error); });
}

// A handler to connect, guarded as above. Every connected handler of the
// program goes through this.
template<typename Handler> auto Guarded(Handler handler)
{
    return [handler]() { RunGuarded(handler); };
}
