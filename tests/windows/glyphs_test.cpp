// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The button glyphs as the program draws them: decoded at build time as
// Windows decodes them. (Their scaling, forms::AreaAveraged, is tested with
// the forms' rules, on every CPU.)
#include "windows/glyphs.h"
#include "windows/pictures.h"

#include "forms/about_box.h"
#include "forms/form1.h"
#include "forms/geometry.h"
#include "windows/win32.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Pixels = std::vector<std::uint8_t>;

Pixels fileBytes(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

// Wine reads the host's files through drive Z:.
std::string hostPath(const char *path)
{
    return std::string("Z:") + path;
}

} // namespace

// Against an independent decoder: Windows' own (WIC) reading the same PNG.
TEST(Glyphs, DecodedAtBuildTimeAsWindowsDecodesThem)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    for (const char *kind : { "exit", "compute", "statement", "clear" })
        for (int size : { 18, 27, 36, 54 }) {
            const std::string name = std::string(kind) + "-" + std::to_string(size);
            const Pixels png = fileBytes(hostPath(QUADRATIC_GLYPH_DRAWINGS) + "/" + name + ".png");
            const Pixels built = fileBytes(hostPath(QUADRATIC_BUILT_GLYPHS) + "/" + name + ".bgra");
            ASSERT_FALSE(png.empty()) << name;
            ASSERT_EQ(built.size(), 8 + std::size_t(size) * size * 4) << name;
            HBITMAP decoded = DecodedPicture(png.data(), png.size(), size, size);
            ASSERT_TRUE(decoded) << name;
            DIBSECTION section {};
            GetObjectW(decoded, sizeof section, &section);
            const auto *pixels = static_cast<const std::uint8_t *>(section.dsBm.bmBits);
            int differing = 0;
            for (std::size_t i = 0; i + 8 < built.size(); ++i)
                differing += std::abs(int(built[8 + i]) - int(pixels[i])) > 1;
            EXPECT_EQ(differing, 0) << name; // premultiplied colours may round either way
            DeleteObject(decoded);
        }
    CoUninitialize();
}

namespace {

// The statement's last line, "ax² + bx + c = 0.", has its "=" at columns
// 118 to 125 of the designed 266 × 128 picture, a one-pixel stroke on rows
// 106 and 110 (twice that in the drawing twice as large). Read in the middle
// column of the "=", the number of dark runs between rows 103 and 113 is
// the number of strokes a reader sees.
int equalsStrokes(const std::uint8_t *pixels, forms::Size shown)
{
    const double across = shown.width / 266.0;
    const double down = shown.height / 128.0;
    const int column = static_cast<int>((118 + 125) / 2.0 * across);
    int runs = 0;
    bool inRun = false;
    for (int y = static_cast<int>(103 * down); y <= static_cast<int>(113 * down); ++y) {
        const std::uint8_t *pixel = pixels + (static_cast<std::size_t>(y) * shown.width + column) * 4;
        const bool dark = (pixel[0] + pixel[1] + pixel[2]) / 3 < 170;
        runs += dark && !inRun;
        inRun = dark;
    }
    return runs;
}

// What Wine's WIC scaler does whatever mode is asked for: one source pixel each.
Pixels nearestPixels(const Pixels &picture, forms::Size size, forms::Size shown)
{
    Pixels result;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const int sx = x * size.width / shown.width, sy = y * size.height / shown.height;
            const auto *pixel = picture.data() + (static_cast<std::size_t>(sy) * size.width + sx) * 4;
            result.insert(result.end(), pixel, pixel + 4);
        }
    return result;
}

Pixels bitmapPixels(HBITMAP bitmap, forms::Size &size)
{
    DIBSECTION section {};
    GetObjectW(bitmap, sizeof section, &section);
    size = { section.dsBm.bmWidth, section.dsBm.bmHeight };
    const auto *bits = static_cast<const std::uint8_t *>(section.dsBm.bmBits);
    return Pixels(bits, bits + static_cast<std::size_t>(size.width) * size.height * 4);
}

} // namespace

// The statement picture as the dialog shows it at 100, 125, 150 and 200 %:
// the "=" keeps both strokes, and a nearest-pixel scaler would lose one.
TEST(StatementPicture, KeepsBothStrokesOfTheEqualsSignAtEveryScale)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::string folder = hostPath(QUADRATIC_STATEMENT_PICTURES);
    const Pixels designed = fileBytes(folder + "/statement.jpg");
    const Pixels twice = fileBytes(folder + "/statement@2x.jpg");
    ASSERT_FALSE(designed.empty());
    ASSERT_FALSE(twice.empty());
    struct Case
    {
        int percent;
        const Pixels &drawing;
    };
    // At 100 % the designed picture, above it the drawing twice as large.
    for (const Case &c : { Case { 100, designed }, Case { 125, twice }, Case { 150, twice }, Case { 200, twice } }) {
        const int width = 217 * c.percent / 100, height = 105 * c.percent / 100;
        HBITMAP shown = DecodedPicture(c.drawing.data(), c.drawing.size(), width, height);
        ASSERT_TRUE(shown) << c.percent;
        forms::Size size;
        const Pixels pixels = bitmapPixels(shown, size);
        EXPECT_EQ(equalsStrokes(pixels.data(), size), 2) << c.percent << " %";
        DeleteObject(shown);
    }

    // The same check against single-pixel sampling of the designed picture at 100 %.
    HBITMAP full = DecodedPicture(designed.data(), designed.size(), 266, 128);
    ASSERT_TRUE(full);
    forms::Size fullSize;
    const Pixels fullPixels = bitmapPixels(full, fullSize);
    DeleteObject(full);
    ASSERT_EQ(fullSize, (forms::Size { 266, 128 }));
    EXPECT_EQ(equalsStrokes(fullPixels.data(), fullSize), 2);
    const forms::Size atHundred { 217, 104 };
    EXPECT_EQ(equalsStrokes(nearestPixels(fullPixels, fullSize, atHundred).data(), atHundred), 1)
            << "a nearest-pixel scaler loses a stroke, and the check sees it";
    CoUninitialize();
}

namespace {

struct Difference
{
    double mean = 0;  // per channel, over the common area
    int largest = 0;
};

// Close: on average within 4 levels of 255 per channel. Measured, both
// smooth scalers are within 3 at every scale; nearest pixels differ by 12.
constexpr double kClose = 4.0;

// Two pictures, 32-bit top-down, compared over their common top-left area.
Difference difference(const Pixels &a, forms::Size aSize, const Pixels &b, forms::Size bSize)
{
    const int width = std::min(aSize.width, bSize.width), height = std::min(aSize.height, bSize.height);
    Difference result;
    long total = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int channel = 0; channel < 3; ++channel) {
                const int d = std::abs(int(a[(std::size_t(y) * aSize.width + x) * 4 + channel])
                                       - int(b[(std::size_t(y) * bSize.width + x) * 4 + channel]));
                total += d;
                result.largest = std::max(result.largest, d);
            }
    result.mean = double(total) / (double(width) * height * 3);
    return result;
}

Pixels decodedFile(const std::string &path, forms::Size &size)
{
    const Pixels bytes = fileBytes(path);
    // An area larger than any picture: decoded at its own size.
    HBITMAP bitmap = DecodedPicture(bytes.data(), bytes.size(), 100000, 100000);
    if (!bitmap)
        return {};
    Pixels pixels = bitmapPixels(bitmap, size);
    DeleteObject(bitmap);
    return pixels;
}

} // namespace

// The statement picture as this program shows it, against the Linux
// program's at the same scale (its pixels committed, and redrawn by the
// Linux tests): the same but for the two JPEG decoders' and the two smooth
// scalers' rounding. A nearest-pixel scaler is far from it.
TEST(StatementPicture, IsTheLinuxProgramsPictureAtEveryScale)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::string folder = hostPath(QUADRATIC_STATEMENT_PICTURES);
    const Pixels designed = fileBytes(folder + "/statement.jpg");
    const Pixels twice = fileBytes(folder + "/statement@2x.jpg");
    for (int percent : { 100, 125, 150, 200 }) {
        SCOPED_TRACE(percent);
        forms::Size linuxSize;
        const Pixels linux = decodedFile(hostPath(QUADRATIC_SHOWN_STATEMENTS) + "/statement-shown-"
                                                 + std::to_string(percent) + ".png",
                                         linuxSize);
        ASSERT_FALSE(linux.empty());
        const Pixels &drawing = percent == 100 ? designed : twice;
        // The area as the dialog scales it (MulDiv, rounding to nearest).
        HBITMAP shown = DecodedPicture(drawing.data(), drawing.size(), (217 * percent + 50) / 100,
                                       (105 * percent + 50) / 100);
        ASSERT_TRUE(shown);
        forms::Size size;
        const Pixels pixels = bitmapPixels(shown, size);
        DeleteObject(shown);
        EXPECT_EQ(size, linuxSize);
        const Difference d = difference(pixels, size, linux, linuxSize);
        std::printf("%d %%: differs by %.2f on average, %d at most\n", percent, d.mean, d.largest);
        EXPECT_LT(d.mean, kClose);
        if (percent == 100) {
            forms::Size fullSize;
            HBITMAP full = DecodedPicture(designed.data(), designed.size(), 266, 128);
            const Pixels fullPixels = bitmapPixels(full, fullSize);
            DeleteObject(full);
            const Pixels nearest = nearestPixels(fullPixels, fullSize, size);
            const Difference n = difference(nearest, size, linux, linuxSize);
            std::printf("nearest pixels: differ by %.2f on average, %d at most\n", n.mean, n.largest);
            EXPECT_GT(n.mean, kClose) << "a nearest-pixel scaler is far from the Linux picture";
        }
    }
    CoUninitialize();
}

// The bold fonts are bold faces, not the regular one under a bold name: at
// the dialog's title size too, where the hinted bold face keeps one-pixel
// stems in most letters and is told from the regular by its width.
TEST(ProgramFont, BoldIsABoldFaceAtEverySizeTheWindowsUse)
{
    const std::string title = "Квадратное уравнение";
    for (int pixels : { forms::form1::kFontPixels, forms::about_box::kProductNamePixels, forms::form1::kGroupFontPixels }) {
        SCOPED_TRACE(pixels);
        HDC screen = GetDC(nullptr);
        HGDIOBJ previous = SelectObject(screen, win32::ProgramFont(pixels, true));
        TEXTMETRICW metrics {};
        GetTextMetricsW(screen, &metrics);
        SelectObject(screen, previous);
        ReleaseDC(nullptr, screen);
        EXPECT_GE(metrics.tmWeight, FW_BOLD);
        EXPECT_GT(win32::TextExtent(win32::ProgramFont(pixels, true), title).cx,
                  win32::TextExtent(win32::ProgramFont(pixels, false), title).cx);
    }
}
