// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/glyphs.h"

#include "windows/pictures.h"

#include <commctrl.h>

#include <string>

void SetButtonGlyph(HWND button, const char *kind)
{
    const int wanted = win32::Scaled(18);
    int drawn = 18;
    for (int size : { 27, 36, 54 })
        if (drawn < wanted)
            drawn = size;
    const std::wstring name = win32::Wide("GLYPH_" + std::string(kind) + "_" + std::to_string(drawn));
    const unsigned char *bytes = nullptr;
    std::size_t size = 0;
    if (!ResourceBytes(name.c_str(), bytes, size))
        return;
    HBITMAP picture = DecodedPicture(bytes, size, wanted, wanted);
    if (!picture)
        return;
    // The list and its picture live as long as the program.
    HIMAGELIST list = ImageList_Create(wanted, wanted, ILC_COLOR32, 1, 0);
    ImageList_Add(list, picture, nullptr);
    DeleteObject(picture);
    BUTTON_IMAGELIST glyph { list, { win32::Scaled(4), 0, 0, 0 }, BUTTON_IMAGELIST_ALIGN_LEFT };
    SendMessageW(button, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&glyph));
}
