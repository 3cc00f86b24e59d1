// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace forms {

// Rectangles in the windows' own pixels (at 100 %), as both front ends lay
// them out.
struct Point
{
    int x = 0, y = 0;
};

struct Rect
{
    int x = 0, y = 0, width = 0, height = 0;

    friend constexpr bool operator==(const Rect &, const Rect &) = default;
};

// Where a window's frame stands so that it is on the screen's free area: the
// designed place where it fits; else moved the least; on an axis where the
// window is larger than the area, at the area's start (its title bar stays
// reachable).
//   KeptOnScreen({900, 100, 200, 100}, {0, 0, 1024, 768}) -> {824, 100, 200, 100}
//   KeptOnScreen({50, 50, 2000, 100}, {0, 0, 1024, 768})  -> {0, 50, 2000, 100}
Rect KeptOnScreen(Rect frame, Rect available);

} // namespace forms
