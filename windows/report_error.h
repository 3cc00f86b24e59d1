// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/guard.h"

#include <exception>

// The one place where failures reach the user: MessageBoxW with the stop
// icon and OK, owned by the active window and modal for the program, the
// program's title as caption and the text forms/error_text.h shapes. The
// control that had the focus has it again afterwards.
void ReportError(const std::exception &error);

// Runs an event handler under the one guard policy (forms/guard.h): no
// exception leaves it into a window procedure; an error ends the handler
// where it was raised and is shown.
template<typename Handler> void Guarded(Handler &&handler) noexcept
{
    forms::RunGuarded(handler, [](const std::exception &error) { ReportError(error); });
}
