// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/glyphs.h"

#include "windows/pictures.h"

#include "forms/area_average.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// Sets a button's picture from a drawing kept in the program's resources. SetButtonGlyph chooses
// among the stored sizes, checks the resource against its own header, reduces the pixels to the
// size wanted, and passes them through a bitmap into an image list for the button. On a missing or
// malformed resource it returns early, leaving the button as it was.
HBITMAP bitmapOf(const std::vector<std::uint8_t> &pixels, int size)
{
    void *bits = nullptr;
    HBITMAP bitmap = TopDownBitmap(size, size, bits);
    if (bitmap)
        std::memcpy(bits, pixels.data(), pixels.size());
    return bitmap;
}

} // namespace

void SetButtonGlyph(HWND button, const char *kind)
{
    // With 30 pixels wanted the loop goes from 18 to 27 to 36 and stops, and the 36-pixel drawing
    // is reduced to 30. With 60 wanted it ends at 54.
    const int wanted = win32::Scaled(18);
    int drawn = 18;
    for (int size : { 27, 36, 54 })
        if (drawn < wanted)
            drawn = size;
    const std::wstring name = win32::Wide("GLYPH_" + std::string(kind) + "_" + std::to_string(drawn));
    const unsigned char *bytes = nullptr;
    std::size_t size = 0;
    if (!ResourceBytes(name.c_str(), bytes, size) || size < 8)
        return;
    std::uint32_t width = 0, height = 0;
    std::memcpy(&width, bytes, 4);
    std::memcpy(&height, bytes + 4, 4);
    // The header is two 32-bit numbers, width and height, followed by four bytes a pixel: a
    // drawing of 18 takes 8 + 18 * 18 * 4 = 1304 bytes. An exact match is demanded because
    // AreaAveraged is told only the dimensions.
    if (width != static_cast<std::uint32_t>(drawn) || height != width || size != 8 + std::size_t { width } * height * 4)
        return;
    // Above the largest drawing (over 288 dots per inch), it is drawn at its own size.
    const int shown = std::min(wanted, drawn);
    HBITMAP picture = bitmapOf(forms::AreaAveraged(bytes + 8, { drawn, drawn }, { shown, shown }), shown);
    if (!picture)
        return;
    // The list and its picture live as long as the program.
    HIMAGELIST list = ImageList_Create(shown, shown, ILC_COLOR32, 1, 0);
    // The list keeps a copy of the picture, so the bitmap can be deleted right after.
    ImageList_Add(list, picture, nullptr);
    DeleteObject(picture);
    BUTTON_IMAGELIST glyph { list, { win32::Scaled(4), 0, 0, 0 }, BUTTON_IMAGELIST_ALIGN_LEFT };
    SendMessageW(button, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&glyph));
}
