// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/pictures.h"

#include "windows/com.h"

#include "forms/area_average.h"
#include "forms/geometry.h"

#include <objbase.h>
#include <wincodec.h>

#include <cstdint>
#include <cstring>
#include <vector>

// Turns an encoded picture held in memory into a GDI bitmap of a wanted size. ResourceBytes finds
// the bytes inside the running module; DecodedPicture has WIC decode them, averages the pixels
// down and copies them into a section made by TopDownBitmap. COM must already be initialised on
// the calling thread. The caller owns the bitmap and frees it with DeleteObject.
HBITMAP TopDownBitmap(int width, int height, void *&pixels)
{
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory, the order in which WIC delivers rows.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
}

bool ResourceBytes(const wchar_t *name, const unsigned char *&bytes, std::size_t &size)
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!resource)
        return false;
    // The pointer leads into the loaded module itself, so it is not freed and stays valid while
    // the program runs.
    bytes = static_cast<const unsigned char *>(LockResource(LoadResource(module, resource)));
    size = SizeofResource(module, resource);
    return bytes != nullptr;
}

HBITMAP DecodedPicture(const unsigned char *bytes, std::size_t size, int width, int height)
{
    Com<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void **>(factory.out()))))
        return nullptr;
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    // The stream reads the caller's bytes in place, without a copy, so they must stay valid until
    // CopyPixels below has run.
    if (FAILED(factory->CreateStream(stream.out()))
        || FAILED(stream->InitializeFromMemory(const_cast<BYTE *>(bytes), static_cast<DWORD>(size)))
        || FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr,
                                                   WICDecodeMetadataCacheOnDemand, decoder.out()))
        || FAILED(decoder->GetFrame(0, frame.out())))
        return nullptr;
    UINT pictureWidth = 0, pictureHeight = 0;
    if (FAILED(frame->GetSize(&pictureWidth, &pictureHeight)) || pictureWidth == 0 || pictureHeight == 0)
        return nullptr;
    const forms::Size shown = forms::ProportionalSize(
            { static_cast<int>(pictureWidth), static_cast<int>(pictureHeight) }, { width, height });
    // Decoded at its own size, then made smaller by our own area averaging:
    // Wine's WIC scaler samples single pixels whatever mode is asked for,
    // and drops whole strokes (one of the "=" among them) at 100 %.
    Com<IWICFormatConverter> converter;
    // Premultiplied colour lets transparent pixels weigh nothing in the averaging, so their hidden
    // colour does not tint the edges.
    if (FAILED(factory->CreateFormatConverter(converter.out()))
        || FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA,
                                        WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom)))
        return nullptr;
    // Four bytes a pixel, with no padding: 300 × 200 pixels take rows of 1200 bytes, 240000 in
    // all.
    const UINT stride = pictureWidth * 4;
    std::vector<std::uint8_t> decoded(static_cast<std::size_t>(stride) * pictureHeight);
    if (FAILED(converter->CopyPixels(nullptr, stride, static_cast<UINT>(decoded.size()), decoded.data())))
        return nullptr;
    const std::vector<std::uint8_t> scaled = forms::AreaAveraged(
            decoded.data(), { static_cast<int>(pictureWidth), static_cast<int>(pictureHeight) }, shown);
    void *pixels = nullptr;
    HBITMAP bitmap = TopDownBitmap(shown.width, shown.height, pixels);
    // One copy is enough because 32-bit rows of a section have no padding either.
    if (bitmap)
        std::memcpy(pixels, scaled.data(), scaled.size());
    return bitmap;
}
