// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/on_screen.h"

#include "forms/geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Here forms::Rect takes x, y, width and height, so QRect's inclusive right and bottom edges never
// enter the placement arithmetic.
forms::Rect toForms(const QRect &rect)
{
    return { rect.x(), rect.y(), rect.width(), rect.height() };
}

} // namespace

QRect KeptOnScreen(const QRect &frame, const QRect &available)
{
    const forms::Rect kept = forms::KeptOnScreen(toForms(frame), toForms(available));
    return QRect(kept.x, kept.y, kept.width, kept.height);
}

QRect KeptOnItsScreen(const QRect &frame)
{
    // The centre alone decides, so a frame lying across two screens is fitted to the one that
    // holds its centre.
    const QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? KeptOnScreen(frame, screen->availableGeometry()) : frame;
}

QRect BesideWindowOnItsScreen(const QRect &other, const QSize &frame)
{
    const QScreen *screen = QGuiApplication::screenAt(other.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // QRect's right edge is its last column, so one more is the first column beyond it: a window
    // at x 100, 300 wide, has its right at 399 and the new frame starts at 400.
    if (!screen)
        return QRect(other.topRight() + QPoint(1, 0), frame);
    const forms::Rect placed = forms::BesideWindow(toForms(other), { frame.width(), frame.height() },
                                                   toForms(screen->availableGeometry()));
    return QRect(placed.x, placed.y, placed.width, placed.height);
}

QMargins FrameMargins(const QWidget &window)
{
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    // The subtractions run from the outer edge inwards: a client area at 104,130 in a frame at
    // 100,100 gives left 4 and top 30.
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}
