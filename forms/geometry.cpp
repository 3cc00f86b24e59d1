// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "forms/geometry.h"

#include <algorithm>

namespace forms {

namespace {

// Works out sizes and positions by integer arithmetic on the values passed in, keeping nothing
// between calls. The placing functions change only a frame's position, while ProportionalSize
// gives a size with no position. BesideWindow tries the four sides and falls back on KeptOnScreen,
// which settles each axis on its own through this helper.
int keptOnAxis(int start, int size, int areaStart, int areaSize)
{
    // Tested first: with a larger size the upper bound below would drop under the lower one, which
    // std::clamp does not allow.
    if (size > areaSize)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaSize - size);
}

} // namespace

Size ProportionalSize(Size picture, Size area)
{
    int width = picture.width;
    int height = picture.height;
    // A height of zero leaves here, before it can divide; an area without extent gives the picture
    // back at its own size.
    if ((width <= area.width && height <= area.height) || area.width <= 0 || area.height <= 0
        || height == 0)
        return picture;
    const double aspect = double(width) / double(height);
    if (width > height) {
        width = area.width;
        height = int(area.width / aspect);
        // A height too large at full width means a width that fits at full height: 300 × 200 in
        // 200 × 100 first gives 200 × 133, then 150 × 100.
        if (height > area.height) {
            height = area.height;
            width = int(area.height * aspect);
        }
    } else {
        height = area.height;
        width = int(area.height * aspect);
        if (width > area.width) {
            width = area.width;
            height = int(area.width / aspect);
        }
    }
    return { width, height };
}

Rect KeptOnScreen(Rect frame, Rect available)
{
    return { keptOnAxis(frame.x, frame.width, available.x, available.width),
             keptOnAxis(frame.y, frame.height, available.y, available.height), frame.width,
             frame.height };
}

Rect CentredOnScreen(Size frame, Rect screen)
{
    const auto centred = [](int start, int length, int size) {
        return start + std::max(0, (length - size) / 2);
    };
    return { centred(screen.x, screen.width, frame.width), centred(screen.y, screen.height, frame.height),
             frame.width, frame.height };
}

Rect BesideWindow(Rect other, Size frame, Rect available)
{
    const auto fits = [&available](const Rect &r) {
        return r.x >= available.x && r.y >= available.y && r.x + r.width <= available.x + available.width
                && r.y + r.height <= available.y + available.height;
    };
    const Rect right { other.x + other.width, other.y, frame.width, frame.height };
    // The order is the preference, as the first side that fits is taken.
    const Rect sides[] = {
        right,
        { other.x - frame.width, other.y, frame.width, frame.height },
        { other.x, other.y + other.height, frame.width, frame.height },
        { other.x, other.y - frame.height, frame.width, frame.height },
    };
    for (const Rect &side : sides)
        if (fits(side))
            return side;
    return KeptOnScreen(right, available);
}

} // namespace forms
