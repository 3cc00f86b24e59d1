#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

"""Decodes a button glyph (an 8-bit RGBA PNG, not interlaced) into the form
the Windows program draws without decoding anything at start-up: its width
and height (two little-endian 32-bit integers), then its pixels, top row
first, as blue, green, red and alpha with the colours premultiplied by the
alpha (rounded to nearest), which is what a 32-bit DIB section in an image
list holds:
    make_glyph.py OUTPUT.bgra INPUT.png
"""
import struct
import sys
import zlib


def chunks(data):
    position = 8
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        yield kind, data[position + 8:position + 8 + length]
        position += 12 + length


def paeth(left, up, up_left):
    estimate = left + up - up_left
    distances = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
    if distances[0] <= distances[1] and distances[0] <= distances[2]:
        return left
    return up if distances[1] <= distances[2] else up_left


def rgba_rows(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("not a PNG file")
    compressed = b""
    for kind, body in chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                sys.exit("not an 8-bit RGBA PNG without interlacing")
        elif kind == b"IDAT":
            compressed += body
    raw = zlib.decompress(compressed)
    stride = width * 4
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up = previous[x]
            up_left = previous[x - 4] if x >= 4 else 0
            predicted = (0, left, up, (left + up) // 2, paeth(left, up, up_left))[kind]
            line[x] = (line[x] + predicted) & 0xFF
        rows.append(line)
        previous = line
    return width, height, rows


def main(output, source):
    width, height, rows = rgba_rows(open(source, "rb").read())
    pixels = bytearray(struct.pack("<II", width, height))
    for line in rows:
        for x in range(0, len(line), 4):
            red, green, blue, alpha = line[x:x + 4]
            pixels += bytes(((colour * alpha + 127) // 255 for colour in (blue, green, red))) + bytes([alpha])
    open(output, "wb").write(pixels)


if __name__ == "__main__":
    main(*sys.argv[1:])
