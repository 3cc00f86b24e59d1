// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/console_glyphs.h"

// Puts a face into a memory device context and asks GDI whether it draws given characters. Both
// constructors lead to open, which sets m_faceName only if GDI really selected that face; Has asks
// nothing while the name is empty, and otherwise keeps what asked returns in m_known.
ConsoleGlyphs::ConsoleGlyphs(HANDLE console)
{
    CONSOLE_FONT_INFOEX font {};
    font.cbSize = sizeof font;
    if (GetCurrentConsoleFontEx(console, FALSE, &font) && font.FaceName[0] != L'\0')
        open(font.FaceName);
}

ConsoleGlyphs::ConsoleGlyphs(const std::wstring &faceName)
{
    open(faceName);
}

ConsoleGlyphs::~ConsoleGlyphs()
{
    // A font still selected into a context cannot be deleted, so the previous one goes back first.
    if (m_dc) {
        SelectObject(m_dc, m_previousFont);
        DeleteDC(m_dc);
    }
    if (m_font)
        DeleteObject(m_font);
}

void ConsoleGlyphs::open(const std::wstring &faceName)
{
    LOGFONTW wanted {};
    wanted.lfHeight = -16;
    wanted.lfCharSet = DEFAULT_CHARSET;
    // Cuts a name to 31 characters; a longer one then fails the comparison below and leaves
    // m_faceName empty.
    lstrcpynW(wanted.lfFaceName, faceName.c_str(), LF_FACESIZE);
    m_font = CreateFontIndirectW(&wanted);
    m_dc = CreateCompatibleDC(nullptr);
    if (!m_font || !m_dc)
        return;
    m_previousFont = SelectObject(m_dc, m_font);
    // Another font stood in for one this machine lacks: its glyphs say nothing.
    wchar_t given[LF_FACESIZE] {};
    GetTextFaceW(m_dc, LF_FACESIZE, given);
    if (lstrcmpiW(given, faceName.c_str()) == 0)
        m_faceName = faceName;
    TEXTMETRICW metrics {};
    m_raster = GetTextMetricsW(m_dc, &metrics) && (metrics.tmPitchAndFamily & TMPF_VECTOR) == 0;
}

bool ConsoleGlyphs::Has(char32_t character)
{
    // Beyond 0xFFFF a character needs two UTF-16 units, and asked passes only one.
    if (m_faceName.empty() || character > 0xFFFF)
        return true;
    const auto known = m_known.find(character);
    if (known != m_known.end())
        return known->second;
    return m_known[character] = asked(character);
}

bool ConsoleGlyphs::asked(char32_t character) const
{
    const wchar_t wide = static_cast<wchar_t>(character);
    if (m_raster) {
        char bytes[8];
        BOOL replaced = FALSE;
        // With best fit allowed, a look-alike could be substituted without setting replaced.
        return WideCharToMultiByte(GetOEMCP(), WC_NO_BEST_FIT_CHARS, &wide, 1, bytes, sizeof bytes, nullptr, &replaced) > 0
                && !replaced;
    }
    WORD index = 0;
    return GetGlyphIndicesW(m_dc, &wide, 1, &index, GGI_MARK_NONEXISTING_GLYPHS) == 1 && index != 0xFFFF;
}
