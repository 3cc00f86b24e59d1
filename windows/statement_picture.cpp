// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/statement_picture.h"

#include "windows/pictures.h"

#include "forms/jpeg_frame.h"

HBITMAP StatementPicture(int width, int height)
{
    // Drawn from the picture at 100 %, from its drawing twice as large on a
    // scaled screen, as on Linux.
    const bool large = win32::Scaled(100) > 100;
    const unsigned char *bytes = nullptr;
    std::size_t size = 0;
    if (!ResourceBytes(large ? L"STATEMENT2X" : L"STATEMENT", bytes, size)
        || !forms::IsAcceptedJpegFrame(bytes, size))
        return nullptr;
    return DecodedPicture(bytes, size, width, height);
}
