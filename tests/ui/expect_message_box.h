// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs action (which opens a modal box) and inspects the box once it shows,
// then presses its OK button.
inline void expectMessageBox(const std::function<void()> &action,
                             const std::function<void(QMessageBox *)> &inspect)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || seen)
            return;
        seen = true;
        inspect(box);
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    action();
    poll.stop();
    QVERIFY2(seen, "no message box was shown");
}

