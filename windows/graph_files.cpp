// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/graph_files.h"

#include "windows/com.h"
#include "windows/graph_painter.h"
#include "windows/win32.h"

#include "lesson/graph_page.h"

#include <wincodec.h>

#include <algorithm>
#include <cmath>

namespace graph = lesson::graph;

namespace {

// The bitmap as PNG bytes, through WIC's encoder into memory, at a
// resolution in dots an inch: the file is written by WriteFileWhole, which
// checks every write.
HRESULT encodePng(HBITMAP bitmap, double dotsPerInch, std::string &bytes)
{
    Com<IWICImagingFactory> factory;
    HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(factory.out()));
    Com<IWICBitmap> source;
    if (SUCCEEDED(hr))
        hr = factory->CreateBitmapFromHBITMAP(bitmap, nullptr, WICBitmapIgnoreAlpha, source.out());
    if (SUCCEEDED(hr))
        hr = source->SetResolution(dotsPerInch, dotsPerInch);
    Com<IStream> stream;
    if (SUCCEEDED(hr))
        hr = CreateStreamOnHGlobal(nullptr, TRUE, stream.out());
    Com<IWICBitmapEncoder> encoder;
    if (SUCCEEDED(hr))
        hr = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out());
    if (SUCCEEDED(hr))
        hr = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache);
    Com<IWICBitmapFrameEncode> frame;
    if (SUCCEEDED(hr))
        hr = encoder->CreateNewFrame(frame.out(), nullptr);
    if (SUCCEEDED(hr))
        hr = frame->Initialize(nullptr);
    if (SUCCEEDED(hr))
        hr = frame->SetResolution(dotsPerInch, dotsPerInch);
    if (SUCCEEDED(hr))
        hr = frame->WriteSource(source.get(), nullptr);
    if (SUCCEEDED(hr))
        hr = frame->Commit();
    if (SUCCEEDED(hr))
        hr = encoder->Commit();
    STATSTG about {};
    if (SUCCEEDED(hr))
        hr = stream->Stat(&about, STATFLAG_NONAME);
    HGLOBAL memory = nullptr;
    if (SUCCEEDED(hr))
        hr = GetHGlobalFromStream(stream.get(), &memory);
    if (SUCCEEDED(hr)) {
        const auto *data = static_cast<const char *>(GlobalLock(memory));
        bytes.assign(data, static_cast<std::size_t>(about.cbSize.QuadPart));
        GlobalUnlock(memory);
    }
    return hr;
}

// The page painted into a new bitmap of the screen's format.
HBITMAP painted(const graph::Scene &page)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    const RECT area { 0, 0, std::max(1L, std::lround(page.width)), std::max(1L, std::lround(page.height)) };
    HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const graph::Palette paper = graph::PaperPalette();
    HBRUSH background = CreateSolidBrush(graph_painter::Colour(paper.background));
    FillRect(memory, &area, background);
    DeleteObject(background);
    graph_painter::PaintScene(memory, page, paper);
    SelectObject(memory, previous);
    DeleteDC(memory);
    return bitmap;
}

} // namespace

bool GraphPng(const graph::Scene &scene, double screenRatio, std::string &bytes, std::string &reason)
{
    const double factor = graph::PageFactor(screenRatio);
    HBITMAP bitmap = painted(graph::Scaled(scene, factor));
    // WIC takes dots an inch, and writes them as dots a metre in pHYs.
    const HRESULT hr = encodePng(bitmap, 96 * factor, bytes);
    DeleteObject(bitmap);
    if (FAILED(hr)) {
        reason = win32::SystemMessage(static_cast<DWORD>(hr));
        return false;
    }
    return true;
}

bool WritePng(const graph::Scene &scene, const std::wstring &path, std::string &reason)
{
    std::string bytes;
    return GraphPng(scene, 1, bytes, reason) && WriteFileWhole(path, bytes, reason);
}

bool WriteFileWhole(const std::wstring &path, const std::string &bytes, std::string &reason)
{
    // Written whole to a file beside it, then put in its place: a failure
    // leaves no half-written file, nor spoils one already there. Every
    // write is checked, then the bytes flushed to the disk and the file's
    // size compared before it takes the name: a full disk is a failure,
    // never a short file.
    const std::wstring temporary = path + L".part";
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reason = win32::SystemMessage(GetLastError());
        return false;
    }
    DWORD error = ERROR_SUCCESS;
    for (std::size_t done = 0; done < bytes.size() && error == ERROR_SUCCESS;) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, piece, &written, nullptr))
            error = GetLastError();
        else if (written == 0)
            error = ERROR_DISK_FULL;
        done += written;
    }
    LARGE_INTEGER size {};
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file))
        error = GetLastError();
    if (error == ERROR_SUCCESS && !GetFileSizeEx(file, &size))
        error = GetLastError();
    if (error == ERROR_SUCCESS && static_cast<unsigned long long>(size.QuadPart) != bytes.size())
        error = ERROR_DISK_FULL;
    if (!CloseHandle(file) && error == ERROR_SUCCESS)
        error = GetLastError();
    if (error == ERROR_SUCCESS && !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
        error = GetLastError();
    if (error != ERROR_SUCCESS) {
        reason = win32::SystemMessage(error);
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}
