// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/win32.h"

// The glyph buttons' pictures, left of the caption as on Linux: the same
// drawings (resources/glyphs), at the size nearest above 18 pixels scaled to
// the screen. kind is "exit", "compute", "statement" or "clear".
void SetButtonGlyph(HWND button, const char *kind);
