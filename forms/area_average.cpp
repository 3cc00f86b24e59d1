// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "forms/area_average.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace forms {

namespace {

// The part of the source pixel [source, source + 1) that the new pixel
// covering [start, end) of the source overlaps.
double overlap(int source, double start, double end)
{
    // For source 1 and the span [0, 1.5) this is min(1.5, 2) - max(0, 1) = 0.5. The outer max
    // turns a negative gap into 0 for pixels that do not meet.
    return std::max(0.0, std::min(end, source + 1.0) - std::max(start, static_cast<double>(source)));
}

std::size_t offset(int x, int y, int width)
{
    // Widened to size_t before multiplying, so a large picture does not overflow int.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

} // namespace

std::vector<std::uint8_t> AreaAveraged(const std::uint8_t *pixels, Size picture, Size size)
{
    // The offset of the row just past the last is the whole picture's size in bytes.
    std::vector<std::uint8_t> result(offset(0, size.height, size.width));
    const double scaleX = static_cast<double>(picture.width) / size.width;
    const double scaleY = static_cast<double>(picture.height) / size.height;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const double top = y * scaleY, bottom = (y + 1) * scaleY;
            const double left = x * scaleX, right = (x + 1) * scaleX;
            // Rounding in the scale can push ceil one past the edge; min keeps the reads inside
            // the picture.
            const int lastRow = std::min(picture.height, static_cast<int>(std::ceil(bottom)));
            const int lastColumn = std::min(picture.width, static_cast<int>(std::ceil(right)));
            double sums[4] {};
            for (int sy = static_cast<int>(top); sy < lastRow; ++sy)
                for (int sx = static_cast<int>(left); sx < lastColumn; ++sx) {
                    // Shrinking 3 columns to 2 gives a scale of 1.5, so new column 0 takes column
                    // 0 with weight 1 and column 1 with weight 0.5.
                    const double weight = overlap(sx, left, right) * overlap(sy, top, bottom);
                    const std::uint8_t *source = pixels + offset(sx, sy, picture.width);
                    for (int channel = 0; channel < 4; ++channel)
                        sums[channel] += weight * source[channel];
                }
            std::uint8_t *target = result.data() + offset(x, y, size.width);
            for (int channel = 0; channel < 4; ++channel)
                target[channel] = static_cast<std::uint8_t>(std::lround(sums[channel] / (scaleX * scaleY)));
        }
    return result;
}

} // namespace forms
