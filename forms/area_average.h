// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/geometry.h"

#include <cstdint>
#include <vector>

namespace forms {

// A picture of premultiplied four-byte pixels (blue, green, red, alpha on
// Windows; any order of channels works alike), top row first, made
// `size` by averaging over the area each new pixel covers: a box filter,
// exact for premultiplied colours, and the same on every system, where a
// toolkit's scaler may sample single pixels whatever mode is asked for.
//   2 × 2 of one opaque white and three transparent pixels, to 1 × 1
//     -> one pixel 64, 64, 64, 64 (a quarter of white, a quarter covered)
// Rounded to nearest. The same size gives the picture back; it only ever
// makes a picture smaller (a larger drawing is taken instead).
std::vector<std::uint8_t> AreaAveraged(const std::uint8_t *pixels, Size picture, Size size);

} // namespace forms
