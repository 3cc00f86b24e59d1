// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/utf8.h"

namespace solver {

// Measures, then decodes, the UTF-8 sequence at the start of a text; the decoder checks nothing
// itself and relies on a nonzero length measured on the same text.
std::size_t WellFormedLength(std::string_view text)
{
    if (text.empty())
        return 0;
    // Plain char may be signed, which would make bytes from 0x80 up negative in the comparisons.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            secondLow = 0xA0; // below is overlong
        else if (lead == 0xED)
            secondHigh = 0x9F; // above are the surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            secondLow = 0x90; // below is overlong
        else if (lead == 0xF4)
            secondHigh = 0x8F; // above is beyond U+10FFFF
    }
    // Length is still 0 for a stray continuation byte, C0, C1, or F5 and above.
    if (length == 0 || text.size() < length)
        return 0;
    if (byte(1) < secondLow || byte(1) > secondHigh)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

char32_t DecodeWellFormed(std::string_view text, std::size_t length)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (length == 1)
        return byte(0);
    // The mask drops the length marker: for D0 B6, 0x7F >> 2 is 0x1F, leaving 0x10; the loop then
    // gives 0x400 | 0x36 = 0x436.
    char32_t codePoint = byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    return codePoint;
}

} // namespace solver
