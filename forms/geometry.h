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

struct Margins
{
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct Size
{
    int width = 0, height = 0;

    friend constexpr bool operator==(const Size &, const Size &) = default;
};

// The size a picture is drawn at in an area (it is never enlarged): for a
// picture wider than high the area's width first, then the height by the
// aspect, cut to a whole number; the other way round for a picture higher
// than wide, or when the first try does not fit.
//   266 × 128 in 217 × 105 -> 217 × 104      100 × 50 in 217 × 105 -> 100 × 50
Size ProportionalSize(Size picture, Size area);

// Where a window's frame stands so that it is on the screen's free area: the
// designed place where it fits; else moved the least; on an axis where the
// window is larger than the area, at the area's start (its title bar stays
// reachable).
//   KeptOnScreen({900, 100, 200, 100}, {0, 0, 1024, 768}) -> {824, 100, 200, 100}
//   KeptOnScreen({50, 50, 2000, 100}, {0, 0, 1024, 768})  -> {0, 50, 2000, 100}
Rect KeptOnScreen(Rect frame, Rect available);

// Where a dialog's frame first stands: centred on the screen that holds the
// main window (the whole screen, as designed, not its free area), at the
// screen's start on an axis where the dialog is larger.
//   CentredOnScreen({300, 200}, {0, 0, 1024, 768})     -> {362, 284, 300, 200}
//   CentredOnScreen({300, 200}, {1920, 0, 1280, 1024}) -> {2410, 412, 300, 200}
//   CentredOnScreen({2000, 200}, {0, 0, 1024, 768})    -> {0, 284, 2000, 200}
Rect CentredOnScreen(Size frame, Rect screen);

// Where a window's frame first stands beside another's (the main window's):
// to its right, top edges level, where it fits on the free area; else to its
// left; else below it, then above it, left edges level; where it fits on no
// side, to the right and kept on the screen (it then covers part of the other).
//   BesideWindow({205, 125, 740, 230}, {640, 480}, {0, 0, 1920, 1080}) -> {945, 125, 640, 480}
//   BesideWindow({700, 125, 740, 230}, {640, 480}, {0, 0, 1440, 900})  -> {60, 125, 640, 480}
//   BesideWindow({205, 125, 740, 230}, {640, 480}, {0, 0, 1280, 1024}) -> {205, 355, 640, 480}
//   BesideWindow({205, 125, 740, 230}, {640, 480}, {0, 0, 1024, 768})  -> {384, 125, 640, 480}
Rect BesideWindow(Rect other, Size frame, Rect available);

} // namespace forms
