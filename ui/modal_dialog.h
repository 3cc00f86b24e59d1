// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QDialog;
class QWidget;

// True while a modal window other than the given window is open over it.
bool BlockedByModalWindow(const QWidget *window);

// Runs a dialog modally over every window of the program, kept above the
// window that was active. When it closes, that window is active again and the
// control that had the focus has it again. On Wayland, where Qt's own title
// bar offers minimize on every window, minimizing the dialog closes it as
// its close box would. Returns the dialog's result.
int ExecApplicationModal(QDialog &dialog);
