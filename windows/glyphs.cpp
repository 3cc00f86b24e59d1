// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/glyphs.h"

#include "windows/pictures.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// The part of the source pixel [source, source + 1) that the new pixel
// covering [start, end) of the source overlaps.
double overlap(int source, double start, double end)
{
    return std::max(0.0, std::min(end, source + 1.0) - std::max(start, static_cast<double>(source)));
}

HBITMAP bitmapOf(const std::vector<std::uint8_t> &pixels, int size)
{
    void *bits = nullptr;
    HBITMAP bitmap = TopDownBitmap(size, size, bits);
    if (bitmap)
        std::memcpy(bits, pixels.data(), pixels.size());
    return bitmap;
}

} // namespace

std::vector<std::uint8_t> AreaAveraged(const std::uint8_t *pixels, int pictureSize, int size)
{
    std::vector<std::uint8_t> result(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    const double scale = static_cast<double>(pictureSize) / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double top = y * scale, bottom = (y + 1) * scale;
            const double left = x * scale, right = (x + 1) * scale;
            double sums[4] {};
            for (int sy = static_cast<int>(top); sy < std::min(pictureSize, static_cast<int>(std::ceil(bottom))); ++sy)
                for (int sx = static_cast<int>(left); sx < std::min(pictureSize, static_cast<int>(std::ceil(right))); ++sx) {
                    const double weight = overlap(sx, left, right) * overlap(sy, top, bottom);
                    const std::uint8_t *source = pixels + (static_cast<std::size_t>(sy) * pictureSize + sx) * 4;
                    for (int channel = 0; channel < 4; ++channel)
                        sums[channel] += weight * source[channel];
                }
            std::uint8_t *target = result.data() + (static_cast<std::size_t>(y) * size + x) * 4;
            for (int channel = 0; channel < 4; ++channel)
                target[channel] = static_cast<std::uint8_t>(std::lround(sums[channel] / (scale * scale)));
        }
    return result;
}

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
    if (!ResourceBytes(name.c_str(), bytes, size) || size < 8)
        return;
    std::uint32_t width = 0, height = 0;
    std::memcpy(&width, bytes, 4);
    std::memcpy(&height, bytes + 4, 4);
    if (width != static_cast<std::uint32_t>(drawn) || height != width || size != 8 + std::size_t { width } * height * 4)
        return;
    // Above the largest drawing (over 288 dots per inch), it is drawn at its own size.
    const int shown = std::min(wanted, drawn);
    HBITMAP picture = bitmapOf(AreaAveraged(bytes + 8, drawn, shown), shown);
    if (!picture)
        return;
    // The list and its picture live as long as the program.
    HIMAGELIST list = ImageList_Create(shown, shown, ILC_COLOR32, 1, 0);
    ImageList_Add(list, picture, nullptr);
    DeleteObject(picture);
    BUTTON_IMAGELIST glyph { list, { win32::Scaled(4), 0, 0, 0 }, BUTTON_IMAGELIST_ALIGN_LEFT };
    SendMessageW(button, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&glyph));
}
