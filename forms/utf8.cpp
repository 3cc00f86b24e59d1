// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "forms/utf8.h"

#include "solver/utf8.h"

namespace forms {

// Splits UTF-8 into code points and writes them back. The solver's reader judges each sequence,
// and the writers choose the byte count from the value's range. Malformed input does not come back
// byte for byte: a stray 0xE0 is read as U+00E0 and written as C3 A0.
std::vector<char32_t> CodePoints(std::string_view text)
{
    std::vector<char32_t> result;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const std::size_t length = solver::WellFormedLength(rest);
        if (length == 0) {
            // Only one byte is consumed, so the next gets its own try. The cast keeps bytes from
            // 0x80 up from turning negative where char is signed.
            result.push_back(static_cast<unsigned char>(text[at++]));
            continue;
        }
        result.push_back(solver::DecodeWellFormed(rest, length));
        at += length;
    }
    return result;
}

std::string Utf8(char32_t codePoint)
{
    std::string text;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // The lead byte takes the top four bits and the other two take six each: U+20AC becomes E2
        // 82 AC.
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return text;
}

std::string Utf8(const std::vector<char32_t> &codePoints)
{
    std::string text;
    for (char32_t codePoint : codePoints)
        text += Utf8(codePoint);
    return text;
}

} // namespace forms
