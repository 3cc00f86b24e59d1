#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a baseline or progressive JPEG held in memory with libjpeg's
// standard decompression interface, to an RGB image.
//
// A damaged picture never ends the program: any error libjpeg reports —
// including the warnings it gives for truncated or corrupt data, after which
// it would go on with made-up pixels — yields a null image. So do pictures
// larger than 8192 pixels on a side.
QImage DecodeJpeg(const QByteArray &bytes);
