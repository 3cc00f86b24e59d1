// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "forms/jpeg_frame.h"

namespace forms {

namespace {

// Walks a JPEG's segments from the start marker to the first frame header, whose fields decide the
// answer without decoding anything. Both ends of the file are checked first; then each segment's
// length leads to the next marker.
constexpr unsigned kLargestSide = 8192;
constexpr unsigned long long kLargestImage = 64ULL * 1024 * 1024;

bool isStartOfFrame(unsigned char marker)
{
    // These three codes lie inside the range but announce tables or are reserved, so they must not
    // end the walk.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC;
}

bool acceptedFrame(unsigned char marker, const unsigned char *segment, std::size_t length)
{
    if (marker != 0xC0 && marker != 0xC1) // baseline, extended sequential
        return false;
    // The length no longer counts its own two bytes: segment[0] is the sample precision, then come
    // height and width, high byte first.
    if (length < 8 || segment[0] != 8)
        return false;
    const unsigned height = (unsigned { segment[1] } << 8) | segment[2];
    const unsigned width = (unsigned { segment[3] } << 8) | segment[4];
    // 3ULL makes the product 64 bits wide. Sides of 8192 × 8192 pass singly but need 201326592
    // bytes, over the limit of 67108864.
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide
            && 3ULL * width * height <= kLargestImage;
}

} // namespace

bool IsAcceptedJpegFrame(const unsigned char *bytes, std::size_t size)
{
    if (size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return false;
    if (bytes[size - 2] != 0xFF || bytes[size - 1] != 0xD9)
        return false;
    // Every segment before the frame header has a length; the header decides.
    for (std::size_t at = 2; at + 4 <= size;) {
        if (bytes[at] != 0xFF)
            return false;
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        const std::size_t length = (std::size_t { bytes[at + 2] } << 8) | bytes[at + 3];
        // The length counts its own two bytes, and the whole segment must lie in the file before
        // its fields are read.
        if (length < 2 || at + 2 + length > size)
            return false;
        if (isStartOfFrame(marker))
            return acceptedFrame(marker, bytes + at + 4, length - 2);
        if (marker == 0xDA || marker == 0xD9) // image data before any frame
            return false;
        at += 2 + length;
    }
    return false;
}

} // namespace forms
