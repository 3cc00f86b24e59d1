// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/win32.h"

#include <string>
#include <unordered_map>

// Which characters a console's font draws, asked of the font itself
// (GetGlyphIndicesW) once for each character: a Windows console's font was
// found with ² and √ but not ⁻ or x₀'s subscript. A raster font draws its code
// page's characters, the OEM one (the font itself says which it is: Wine's
// console reports no TrueType flag). Where the font cannot be found out,
// every character is taken as drawn: the real ones are written.
class ConsoleGlyphs
{
public:
    // The font of the console behind handle (GetCurrentConsoleFontEx).
    explicit ConsoleGlyphs(HANDLE console);
    // A font by its face name.
    explicit ConsoleGlyphs(const std::wstring &faceName);
    ~ConsoleGlyphs();
    ConsoleGlyphs(const ConsoleGlyphs &) = delete;
    ConsoleGlyphs &operator=(const ConsoleGlyphs &) = delete;

    bool Has(char32_t character);
    // The face name asked about, empty when none was found.
    const std::wstring &FaceName() const { return m_faceName; }
    bool Raster() const { return m_raster; }

private:
    void open(const std::wstring &faceName);
    bool asked(char32_t character) const;

    std::wstring m_faceName;
    bool m_raster = false;
    HDC m_dc = nullptr;
    HFONT m_font = nullptr;
    HGDIOBJ m_previousFont = nullptr;
    std::unordered_map<char32_t, bool> m_known;
};
