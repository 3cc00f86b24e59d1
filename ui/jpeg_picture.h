// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a sequential Huffman-coded JPEG (baseline or extended, as JFIF
// files are) held in memory with libjpeg's standard decompression interface,
// to an RGB image.
//
// A damaged picture never ends the program: any error libjpeg reports —
// including the warnings it gives for truncated or corrupt data, after which
// it would go on with made-up pixels — yields a null image. So do
// arithmetic-coded and progressive pictures (libjpeg cannot tell a cut
// arithmetic scan from a whole one, and a progressive picture keeps every
// coefficient in memory), pictures that end before their last line, pictures
// larger than 8192 pixels on a side, and pictures that would take more than
// 64 MiB, decoded or while decoding.
QImage DecodeJpeg(const QByteArray &bytes);
