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
// "exit", "compute", "statement" or "clear". Made smaller by
// forms::AreaAveraged.
void SetButtonGlyph(HWND button, const char *kind);
