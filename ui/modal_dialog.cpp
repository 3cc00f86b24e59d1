// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/modal_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWindow>

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// On Wayland, Qt 6.4 draws the title bars itself and gives every window a
// minimize button, modal ones included, whatever the window asks for (on
// X11 the window manager reads that a modal window has a title and a close
// box only). A minimized modal window would be gone for good, for a Wayland
// client cannot bring a window back from minimized, and the windows under it
// would stay blocked: so minimizing closes it, as its close box would.
QMetaObject::Connection closeWhenMinimized(QDialog &dialog)
{
    dialog.winId();
    return QObject::connect(dialog.windowHandle(), &QWindow::windowStateChanged, &dialog,
                            [&dialog](Qt::WindowState state) {
                                if (state != Qt::WindowMinimized)
                                    return;
                                // Once the title bar's own click handling is over.
                                QMetaObject::invokeMethod(
                                        &dialog, [&dialog] { dialog.close(); },
                                        Qt::QueuedConnection);
                            });
}

} // namespace

bool BlockedByModalWindow(const QWidget *window)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != window->window();
}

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
    QMetaObject::Connection minimizing;
    if (onWayland())
        minimizing = closeWhenMinimized(dialog);
    const int result = dialog.exec();
    QObject::disconnect(minimizing);

    if (activeWindow) {
        activeWindow->activateWindow();
        activeWindow->raise();
    }
    if (focusedControl)
        focusedControl->setFocus(Qt::ActiveWindowFocusReason);
    return result;
}
