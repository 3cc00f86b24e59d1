// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/statement_picture.h"

#include "forms/geometry.h"
#include "forms/jpeg_frame.h"

#include <objbase.h>
#include <wincodec.h>

#include <vector>

namespace {

template<typename Interface> class Com
{
public:
    Com() = default;
    ~Com()
    {
        if (m_pointer)
            m_pointer->Release();
    }
    Com(const Com &) = delete;
    Com &operator=(const Com &) = delete;
    Interface **out() { return &m_pointer; }
    Interface *operator->() const { return m_pointer; }
    Interface *get() const { return m_pointer; }

private:
    Interface *m_pointer = nullptr;
};

bool resourceBytes(const wchar_t *name, const unsigned char *&bytes, DWORD &size)
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!resource)
        return false;
    HGLOBAL loaded = LoadResource(module, resource);
    bytes = static_cast<const unsigned char *>(LockResource(loaded));
    size = SizeofResource(module, resource);
    return bytes != nullptr;
}

HBITMAP decode(const unsigned char *bytes, DWORD size, int width, int height)
{
    Com<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void **>(factory.out()))))
        return nullptr;
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    if (FAILED(factory->CreateStream(stream.out()))
        || FAILED(stream->InitializeFromMemory(const_cast<BYTE *>(bytes), size))
        || FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr,
                                                   WICDecodeMetadataCacheOnDemand, decoder.out()))
        || FAILED(decoder->GetFrame(0, frame.out())))
        return nullptr;
    UINT pictureWidth = 0, pictureHeight = 0;
    if (FAILED(frame->GetSize(&pictureWidth, &pictureHeight)) || pictureWidth == 0 || pictureHeight == 0)
        return nullptr;
    const forms::Size shown = forms::ProportionalSize(
            { static_cast<int>(pictureWidth), static_cast<int>(pictureHeight) }, { width, height });
    width = shown.width;
    height = shown.height;
    Com<IWICBitmapScaler> scaler;
    Com<IWICFormatConverter> converter;
    if (FAILED(factory->CreateBitmapScaler(scaler.out()))
        || FAILED(scaler->Initialize(frame.get(), static_cast<UINT>(width), static_cast<UINT>(height),
                                     WICBitmapInterpolationModeFant))
        || FAILED(factory->CreateFormatConverter(converter.out()))
        || FAILED(converter->Initialize(scaler.get(), GUID_WICPixelFormat32bppBGR,
                                        WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom)))
        return nullptr;
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap)
        return nullptr;
    const UINT stride = static_cast<UINT>(width) * 4;
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * static_cast<UINT>(height),
                                     static_cast<BYTE *>(pixels)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

} // namespace

HBITMAP StatementPicture(int width, int height)
{
    // Drawn from the picture at 100 %, from its drawing twice as large on a
    // scaled screen, as on Linux.
    const bool large = win32::Scaled(100) > 100;
    const unsigned char *bytes = nullptr;
    DWORD size = 0;
    if (!resourceBytes(large ? L"STATEMENT2X" : L"STATEMENT", bytes, size)
        || !forms::IsAcceptedJpegFrame(bytes, size))
        return nullptr;
    return decode(bytes, size, width, height);
}
