// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The button glyphs as the program draws them: decoded at build time as
// Windows decodes them. (Their scaling, forms::AreaAveraged, is tested with
// the forms' rules, on every CPU.)
#include "windows/glyphs.h"
#include "windows/pictures.h"

#include <gtest/gtest.h>

#include <objbase.h>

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
