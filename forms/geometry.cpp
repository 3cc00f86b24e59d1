// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "forms/geometry.h"

#include <algorithm>

namespace forms {

namespace {

int keptOnAxis(int start, int size, int areaStart, int areaSize)
{
    if (size > areaSize)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaSize - size);
}

} // namespace

Rect KeptOnScreen(Rect frame, Rect available)
{
    return { keptOnAxis(frame.x, frame.width, available.x, available.width),
             keptOnAxis(frame.y, frame.height, available.y, available.height), frame.width,
             frame.height };
}

} // namespace forms
