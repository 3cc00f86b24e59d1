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

void PlaceOnScreen(QWidget &window, QPoint frameTopLeft, const QMargins &expectedFrame)
{
    const bool framed = window.frameGeometry().size() != window.geometry().size();
    const QSize frameSize = framed ? window.frameGeometry().size()
                                   : window.size().grownBy(expectedFrame);
    const QScreen *screen = QGuiApplication::screenAt(frameTopLeft);
    if (!screen)
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect frame(frameTopLeft, frameSize);
    window.move(screen ? KeptOnScreen(frame, screen->availableGeometry()).topLeft() : frameTopLeft);
}
