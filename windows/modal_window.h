// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

// While a modal window (the error box, the statement dialog) is open, a
// press that reaches the main window another way than by its own input — a
// message sent by another program, a click queued before the window opened
// — does nothing, as on Linux.
class ModalScope
{
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;
};

bool BlockedByModalWindow();
