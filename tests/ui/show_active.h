// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QTest>
#include <QWidget>

// Shows a window and waits until the window manager has made it the active
// one, asking again now and then: a manager may keep the focus where it was
// for a window that appears while the machine is busy.
inline bool ShowActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window, 10000))
        return false;
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (QTest::qWaitForWindowActive(window, 500))
            return true;
        window->activateWindow();
        window->raise();
    }
    return false;
}
