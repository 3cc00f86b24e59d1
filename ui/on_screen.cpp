// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

int keptOnAxis(int start, int size, int areaStart, int areaSize)
{
    if (size > areaSize)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaSize - size);
}

} // namespace

QRect KeptOnScreen(const QRect &frame, const QRect &available)
{
    return QRect(QPoint(keptOnAxis(frame.x(), frame.width(), available.x(), available.width()),
                        keptOnAxis(frame.y(), frame.height(), available.y(), available.height())),
                 frame.size());
}

QRect KeptOnItsScreen(const QRect &frame)
{
    const QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? KeptOnScreen(frame, screen->availableGeometry()) : frame;
}

QMargins FrameMargins(const QWidget &window)
{
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}
