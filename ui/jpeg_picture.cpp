// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/jpeg_picture.h"

#include "forms/jpeg_frame.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

constexpr JDIMENSION kLargestSide = 8192;
// The most memory one picture may take: libjpeg's working memory, and the
// decoded image on its own. The statement takes well under a megabyte.
constexpr long kMemoryBound = 64L * 1024 * 1024;

// libjpeg's default error exit ends the process; this one jumps back to the
// decoder. No C++ exception may unwind through libjpeg's C frames.
struct JumpingErrorManager
{
    jpeg_error_mgr standard;
    std::jmp_buf returnPoint;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JumpingErrorManager *>(info->err)->returnPoint, 1);
}

// Warnings (level -1) mean corrupt or truncated data: treat them as errors.
void failOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        jumpBack(info);
}

void discardMessage(j_common_ptr) { }

// Sequential Huffman coding only: libjpeg warns of nothing when arithmetic-
// coded data runs short, and a progressive picture holds all its
// coefficients in memory at once, however small its file. The size is
// bounded before anything is allocated.
bool isAcceptedFrame(const jpeg_decompress_struct &header)
{
    if (header.arith_code || header.progressive_mode)
        return false;
    if (header.image_width > kLargestSide || header.image_height > kLargestSide)
        return false;
    const long imageBytes = long(header.image_width) * long(header.image_height) * 3;
    return imageBytes <= kMemoryBound;
}

// Only plain C structs live in this frame, and no local changes between
// setjmp and a longjmp back to it, so the jump skips no destructor and needs
// no volatile.
bool decodeInto(const QByteArray &bytes, QImage &image)
{
    jpeg_decompress_struct decompressor {};
    JumpingErrorManager errors {};
    decompressor.err = jpeg_std_error(&errors.standard);
    errors.standard.error_exit = jumpBack;
    errors.standard.emit_message = failOnWarning;
    errors.standard.output_message = discardMessage;
    if (setjmp(errors.returnPoint)) {
        jpeg_destroy_decompress(&decompressor);
        return false;
    }
    jpeg_create_decompress(&decompressor);
    jpeg_mem_src(&decompressor, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    decompressor.mem->max_memory_to_use = kMemoryBound;
    jpeg_read_header(&decompressor, TRUE);
    if (!isAcceptedFrame(decompressor)) {
        jpeg_destroy_decompress(&decompressor);
        return false;
    }
    decompressor.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decompressor);
    image = QImage(int(decompressor.output_width), int(decompressor.output_height),
                   QImage::Format_RGB888);
    if (image.isNull()) {
        jpeg_destroy_decompress(&decompressor);
        return false;
    }
    while (decompressor.output_scanline < decompressor.output_height) {
        JSAMPROW row = image.scanLine(int(decompressor.output_scanline));
        // The memory source never suspends: no line means no more data.
        if (jpeg_read_scanlines(&decompressor, &row, 1) != 1) {
            jpeg_destroy_decompress(&decompressor);
            return false;
        }
    }
    jpeg_finish_decompress(&decompressor);
    jpeg_destroy_decompress(&decompressor);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray &bytes)
{
    QImage image;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    if (!forms::IsAcceptedJpegFrame(data, std::size_t(bytes.size())) || !decodeInto(bytes, image))
        return QImage();
    return image;
}
