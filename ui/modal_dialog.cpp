// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/modal_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWindow>

int ExecApplicationModal(QDialog &dialog)
{
    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QPointer<QWidget> focusedControl = QApplication::focusWidget();

    dialog.setWindowModality(Qt::ApplicationModal);
    // Owned by no window, yet stacked above the one it was opened from.
    if (activeWindow && activeWindow->windowHandle()) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(activeWindow->windowHandle());
    }
    const int result = dialog.exec();

    if (activeWindow) {
        activeWindow->activateWindow();
        activeWindow->raise();
    }
    if (focusedControl)
        focusedControl->setFocus(Qt::ActiveWindowFocusReason);
    return result;
}
