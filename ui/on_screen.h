// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where a window's frame goes on a screen's available area: where it was
// asked to go when it fits there; else moved the least distance that makes
// it fit; along a side where it is larger than the area, at the area's start,
// so that the left end of its title bar stays on the screen.
//   frame 740 × 230 at 205,125 on 1280 × 1024 ->  205,125   (fits: as asked)
//   frame 740 × 230 at 205,125 on  800 ×  600 ->   60,125   (least move left)
//   frame 740 × 230 at 205,125 on  640 ×  512 ->    0,125   (wider than the screen)
QRect KeptOnScreen(const QRect &frame, const QRect &available);

// KeptOnScreen on the screen the frame's centre is on, or the primary screen
// when it is on none (the screen it stood on is gone, or it was off all of
// them). The frame as it is when there is no screen at all.
QRect KeptOnItsScreen(const QRect &frame);

// Where a window's frame of the given size first stands beside another
// window's frame (forms::BesideWindow), on the screen that one is on.
QRect BesideWindowOnItsScreen(const QRect &other, const QSize &frame);

// The window manager's frame around a top-level window, as Qt last knew it;
// Qt keeps it while the window is hidden. None before the first showing.
QMargins FrameMargins(const QWidget &window);
