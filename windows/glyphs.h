// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/win32.h"

#include <cstdint>
#include <vector>

// The glyph buttons' pictures, left of the caption as on Linux: the same
// drawings (resources/glyphs), at the size nearest above 18 pixels scaled to
// the screen, made smaller to it where it falls between two. kind is
// "exit", "compute", "statement" or "clear".
void SetButtonGlyph(HWND button, const char *kind);

// A square picture of premultiplied blue, green, red and alpha bytes, top
// row first, made size × size by averaging over the area each new pixel
// covers (a box filter, exact for premultiplied colours):
//   2 × 2 of one opaque white and three transparent pixels, to 1 × 1
//     -> one pixel 64, 64, 64, 64 (a quarter of white, a quarter covered)
// Rounded to nearest. The same size gives the picture back; a larger one is
// not asked for (the next larger drawing is taken).
std::vector<std::uint8_t> AreaAveraged(const std::uint8_t *pixels, int pictureSize, int size);
