// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>

namespace forms {

// Whether a JPEG file is one the statement dialog shows, read from its
// markers before any decoder sees it, so that the two front ends' decoders
// (libjpeg, WIC) are given the same pictures: sequential Huffman coding only
// (baseline or extended, as JFIF files are; not progressive, lossless,
// hierarchical or arithmetic-coded), 8-bit samples, at most 8192 pixels on a
// side and 64 MiB decoded, and the file whole up to its end-of-image marker.
//   the statement picture -> true;  the same file cut short -> false
bool IsAcceptedJpegFrame(const unsigned char *bytes, std::size_t size);

} // namespace forms
