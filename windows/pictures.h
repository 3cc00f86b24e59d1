// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/win32.h"

#include <cstddef>

// A picture compiled into the program as an RCDATA resource: its bytes, or
// false when there is no such resource.
bool ResourceBytes(const wchar_t *name, const unsigned char *&bytes, std::size_t &size);

// A 32-bit top-down DIB section of width × height, its pixels at pixels.
HBITMAP TopDownBitmap(int width, int height, void *&pixels);

// A JPEG or PNG decoded through WIC and made smaller to width × height
// keeping its proportions (forms::ProportionalSize) by forms::AreaAveraged,
// the same on Windows and under Wine; a 32-bit top-down DIB section with
// premultiplied alpha. Null when WIC cannot decode it.
HBITMAP DecodedPicture(const unsigned char *bytes, std::size_t size, int width, int height);
