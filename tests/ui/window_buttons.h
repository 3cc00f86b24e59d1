// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QTest>
#include <QWidget>

// A modal window asks for a title and a close box only: no minimize (hiding
// it would leave the blocked main window with nothing to answer), no
// maximize.
inline void verifyTitleAndCloseOnly(const QWidget *window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}
