// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QPoint>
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

// Places a top-level window so that its frame's top-left corner is at
// frameTopLeft, or as near as KeptOnScreen allows on the screen there.
// The frame is the window manager's when the window has been shown, else
// `expectedFrame` around the client area.
void PlaceOnScreen(QWidget &window, QPoint frameTopLeft, const QMargins &expectedFrame);
