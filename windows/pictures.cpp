// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/pictures.h"

#include "forms/geometry.h"

#include <objbase.h>
#include <wincodec.h>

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

} // namespace

HBITMAP TopDownBitmap(int width, int height, void *&pixels)
{
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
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
    Com<IWICBitmapScaler> scaler;
    Com<IWICFormatConverter> converter;
    if (FAILED(factory->CreateBitmapScaler(scaler.out()))
        || FAILED(scaler->Initialize(frame.get(), static_cast<UINT>(shown.width),
                                     static_cast<UINT>(shown.height), WICBitmapInterpolationModeFant))
        || FAILED(factory->CreateFormatConverter(converter.out()))
        || FAILED(converter->Initialize(scaler.get(), GUID_WICPixelFormat32bppPBGRA,
                                        WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom)))
        return nullptr;
    void *pixels = nullptr;
    HBITMAP bitmap = TopDownBitmap(shown.width, shown.height, pixels);
    if (!bitmap)
        return nullptr;
    const UINT stride = static_cast<UINT>(shown.width) * 4;
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * static_cast<UINT>(shown.height),
                                     static_cast<BYTE *>(pixels)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}
