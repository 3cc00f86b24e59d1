// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/graph_view.h"

#include "windows/accessibility.h"
#include "windows/com.h"
#include "windows/window_procedure.h"

#include "forms/solution_window.h"

#include "lesson/sound.h"

#include "solver/decimal_separator.h"

#include <wincodec.h>
#include <windowsx.h>

#include <cmath>
#include <optional>
#include <vector>

namespace graph = lesson::graph;

namespace {

constexpr wchar_t kWindowClass[] = L"TGraphView";

std::string hex(COLORREF c)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const BYTE part : { GetRValue(c), GetGValue(c), GetBValue(c) }) {
        text += digits[part / 16];
        text += digits[part % 16];
    }
    return text;
}

COLORREF colour(const std::string &hex)
{
    const auto part = [&hex](int i) { return static_cast<BYTE>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)); };
    return RGB(part(0), part(1), part(2));
}

POINT at(const graph::Point &p)
{
    return { static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y)) };
}

// A GDI object for as long as it is selected into a device context.
class Selected
{
public:
    Selected(HDC dc, HGDIOBJ object) : m_dc(dc), m_object(object), m_previous(SelectObject(dc, object)) { }
    ~Selected()
    {
        SelectObject(m_dc, m_previous);
        DeleteObject(m_object);
    }
    Selected(const Selected &) = delete;
    Selected &operator=(const Selected &) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_object, m_previous;
};

HPEN pen(const std::string &colour_, double width, bool dashed = false)
{
    LOGBRUSH brush { BS_SOLID, colour(colour_), 0 };
    const DWORD style = PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_ROUND | (dashed ? PS_DASH : PS_SOLID);
    return ExtCreatePen(style, static_cast<DWORD>(std::max(1L, std::lround(width))), &brush, 0, nullptr);
}

HFONT graphFont()
{
    const auto &families = forms::solution_window::kStepsFontFamilies;
    return win32::FirstInstalledFont({ families[0], families[1] }, 12);
}

// The bitmap as PNG bytes, through WIC's encoder into memory: the file is
// written by WriteFileWhole, which checks every write.
HRESULT encodePng(HBITMAP bitmap, std::string &bytes)
{
    Com<IWICImagingFactory> factory;
    HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(factory.out()));
    Com<IWICBitmap> source;
    if (SUCCEEDED(hr))
        hr = factory->CreateBitmapFromHBITMAP(bitmap, nullptr, WICBitmapIgnoreAlpha, source.out());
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

} // namespace

void PaintScene(HDC dc, const graph::Scene &scene, const graph::Palette &palette)
{
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, graphFont());
    for (const graph::Stroke &s : scene.strokes) {
        const Selected stroke(dc, pen(graph::InkColour(palette, s.ink), scene.WidthOf(s), s.dashed));
        const POINT ends[] = { at(s.from), at(s.to) };
        Polyline(dc, ends, 2);
    }
    {
        const Selected fill(dc, CreateSolidBrush(colour(palette.axis)));
        const Selected outline(dc, pen(palette.axis, 1));
        for (const auto &head : scene.arrowHeads) {
            std::vector<POINT> points;
            for (const graph::Point &p : head)
                points.push_back(at(p));
            Polygon(dc, points.data(), static_cast<int>(points.size()));
        }
    }
    if (scene.curve.size() >= 2) {
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, static_cast<int>(scene.plotLeft), static_cast<int>(scene.plotTop),
                          static_cast<int>(std::ceil(scene.plotRight)), static_cast<int>(std::ceil(scene.plotBottom)));
        std::vector<POINT> points;
        for (const graph::Point &p : scene.curve)
            points.push_back(at(p));
        const Selected stroke(dc, pen(palette.curve, scene.CurveWidth()));
        Polyline(dc, points.data(), static_cast<int>(points.size()));
        RestoreDC(dc, saved);
    }
    {
        const Selected fill(dc, CreateSolidBrush(colour(palette.mark)));
        const Selected outline(dc, pen(palette.mark, 1));
        const long r = std::lround(scene.DotRadius());
        for (const graph::Point &p : scene.dots) {
            const POINT c = at(p);
            Ellipse(dc, c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
        }
    }
    for (const graph::Text &t : scene.texts) {
        const UINT align = t.anchor == graph::Anchor::kStart ? TA_LEFT : t.anchor == graph::Anchor::kMiddle ? TA_CENTER : TA_RIGHT;
        SetTextAlign(dc, TA_BASELINE | align);
        SetTextColor(dc, colour(graph::InkColour(palette, t.ink)));
        if (!t.background.Empty()) {
            const RECT box { static_cast<LONG>(std::floor(t.background.left)), static_cast<LONG>(std::floor(t.background.top)),
                             static_cast<LONG>(std::ceil(t.background.right)), static_cast<LONG>(std::ceil(t.background.bottom)) };
            HBRUSH fill = CreateSolidBrush(colour(palette.background));
            FillRect(dc, &box, fill);
            DeleteObject(fill);
        }
        const std::wstring text = win32::Wide(t.text);
        const POINT p = at(t.at);
        TextOutW(dc, p.x, p.y, text.c_str(), static_cast<int>(text.size()));
    }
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

bool WritePng(const graph::Scene &scene, const std::wstring &path, std::string &reason)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    const RECT page { 0, 0, std::max(1L, std::lround(scene.width)), std::max(1L, std::lround(scene.height)) };
    HBITMAP bitmap = CreateCompatibleBitmap(screen, page.right, page.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const graph::Palette paper = graph::PaperPalette();
    HBRUSH background = CreateSolidBrush(colour(paper.background));
    FillRect(memory, &page, background);
    DeleteObject(background);
    PaintScene(memory, scene, paper);
    SelectObject(memory, previous);
    DeleteDC(memory);
    std::string bytes;
    const HRESULT hr = encodePng(bitmap, bytes);
    DeleteObject(bitmap);
    if (FAILED(hr)) {
        reason = win32::SystemMessage(static_cast<DWORD>(hr));
        return false;
    }
    return WriteFileWhole(path, bytes, reason);
}

bool TGraphView::SaveTo(const std::wstring &path, std::string &message) const
{
    std::string reason;
    const graph::Scene scene = CurrentScene();
    const bool saved = forms::solution_window::IsSvgName(win32::Utf8(path)) ? WriteFileWhole(path, graph::Svg(scene, graph::PaperPalette()), reason)
                                         : WritePng(scene, path, reason);
    if (!saved)
        message = forms::solution_window::SaveFailedText(win32::Utf8(path), reason);
    return saved;
}

void TGraphView::Create(HWND parent, int id, int announcerId)
{
    // Nothing to see: a static text whose changes screen readers read out.
    m_announcer = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(announcerId)),
                                  GetModuleHandleW(nullptr), nullptr);
    accessibility::MakeLiveRegion(m_announcer);
    RegisterWindowClass<TGraphView>(kWindowClass);
    // Its text is what screen readers name a window of its own class by.
    CreateWindowExW(0, kWindowClass, win32::Wide(forms::solution_window::kGraphName).c_str(),
                    WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0, parent,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), this);
}

void TGraphView::SetPlan(const graph::Plan &plan)
{
    m_plan = plan;
    m_view = { plan.x, plan.y };
    m_trace.reset();
    m_player.Stop();
    if (m_window) {
        InvalidateRect(m_window, nullptr, FALSE);
        TControlAccessible::DescriptionChanged(m_window);
    }
}

std::string TGraphView::AccessibleName() const
{
    return forms::solution_window::kGraphName;
}

std::string TGraphView::AccessibleDescription() const
{
    return m_plan.spokenDescription;
}

void TGraphView::ToggleListening()
{
    if (m_plan.description.empty() || !m_window)
        return;
    if (IsListening())
        m_player.Stop();
    else
        play(lesson::sound::Trace(m_plan, m_view), true);
}

void TGraphView::play(const std::vector<std::int16_t> &samples, bool sayWhyNot)
{
    std::string reason, message;
    if (!m_player.Play(m_window, samples, reason)) {
        message = forms::solution_window::SoundUnavailableText(reason);
        if (sayWhyNot)
            announce(message);
    }
    if (message == m_soundMessage)
        return;
    m_soundMessage = message;
    SendMessageW(GetParent(m_window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_window), kSoundChanged),
                 reinterpret_cast<LPARAM>(m_window));
}

void TGraphView::announce(const std::string &sentence)
{
    // Its text too: a static text is read by its text where annotations do
    // not reach (Wine's are a stub).
    win32::SetText(m_announcer, sentence);
    accessibility::Announce(m_announcer, sentence);
}

graph::Scene TGraphView::CurrentScene() const
{
    RECT client {};
    GetClientRect(m_window, &client);
    return graph::Draw(m_plan, m_view.x, m_view.y, client.right, client.bottom, solver::DecimalSeparator(),
                       win32::Scaled(96) / 96.0);
}

graph::Palette TGraphView::ScreenPalette() const
{
    return graph::ScreenPalette(hex(GetSysColor(COLOR_WINDOW)), hex(GetSysColor(COLOR_WINDOWTEXT)),
                                hex(GetSysColor(COLOR_HIGHLIGHT)));
}

HBITMAP TGraphView::drawn(HDC like, const graph::Palette &palette) const
{
    RECT client {};
    GetClientRect(m_window, &client);
    HDC memory = CreateCompatibleDC(like);
    HBITMAP bitmap = CreateCompatibleBitmap(like, std::max(1L, client.right), std::max(1L, client.bottom));
    HGDIOBJ previous = SelectObject(memory, bitmap);
    paint(memory, client, palette);
    SelectObject(memory, previous);
    DeleteDC(memory);
    return bitmap;
}

void TGraphView::paint(HDC dc, const RECT &client, const graph::Palette &palette) const
{
    HBRUSH background = CreateSolidBrush(colour(palette.background));
    FillRect(dc, &client, background);
    DeleteObject(background);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, graphFont());
    if (m_plan.description.empty()) {
        // In the middle, as on Linux: DT_VCENTER centres a single line
        // only, and a narrow graph breaks the text into lines, so they are
        // measured first and placed in the middle together.
        SetTextColor(dc, colour(palette.text));
        const std::wstring text = win32::Wide(forms::solution_window::kGraphPlaceholder);
        RECT area = client;
        DrawTextW(dc, text.c_str(), -1, &area, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
        const int height = area.bottom - area.top;
        area = { client.left, client.top + (client.bottom - client.top - height) / 2, client.right, 0 };
        area.bottom = area.top + height;
        DrawTextW(dc, text.c_str(), -1, &area, DT_CENTER | DT_WORDBREAK);
        return;
    }
    const graph::Scene scene = CurrentScene();
    PaintScene(dc, scene, palette);
    if (m_trace) {
        const POINT c = at(graph::PixelAt(scene, m_view, m_trace->at));
        const long r = std::lround(7 * scene.scale);
        const Selected ring(dc, pen(palette.text, 2 * scene.scale));
        const HGDIOBJ hollow = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Ellipse(dc, c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
        SelectObject(dc, hollow);
    }
    if (GetFocus() == m_window) {
        RECT focus = client;
        InflateRect(&focus, -1, -1);
        SetTextColor(dc, colour(palette.text));
        DrawFocusRect(dc, &focus);
    }
}

void TGraphView::show(const graph::View &view)
{
    m_view = view;
    InvalidateRect(m_window, nullptr, FALSE);
}

bool TGraphView::keyDown(WPARAM key)
{
    if (m_plan.description.empty())
        return false;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    std::optional<graph::ViewKey> move;
    if (key == 'H') {
        ToggleListening();
        return true;
    }
    switch (key) {
    case VK_ADD:
    case VK_OEM_PLUS: move = graph::ViewKey::kZoomIn; break;
    case VK_SUBTRACT:
    case VK_OEM_MINUS: move = graph::ViewKey::kZoomOut; break;
    case '0':
    case VK_NUMPAD0: move = graph::ViewKey::kFirstView; break;
    case VK_LEFT: if (shift) move = graph::ViewKey::kPanLeft; break;
    case VK_RIGHT: if (shift) move = graph::ViewKey::kPanRight; break;
    case VK_UP: if (shift) move = graph::ViewKey::kPanUp; break;
    case VK_DOWN: if (shift) move = graph::ViewKey::kPanDown; break;
    default: break;
    }
    if (!move)
        return trace(key);
    std::optional<graph::Point> about;
    if (m_trace)
        about = m_trace->at;
    const graph::ViewMove moved = graph::Moved(m_view, { m_plan.x, m_plan.y }, *move, about);
    show(moved.view);
    if (!moved.said.empty())
        announce(std::string(moved.said));
    return true;
}

bool TGraphView::trace(WPARAM key)
{
    const bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    std::optional<graph::TraceKey> traceKey;
    switch (key) {
    case VK_LEFT: if (!shift) traceKey = ctrl ? graph::TraceKey::kFineLeft : graph::TraceKey::kLeft; break;
    case VK_RIGHT: if (!shift) traceKey = ctrl ? graph::TraceKey::kFineRight : graph::TraceKey::kRight; break;
    case 'R': traceKey = graph::TraceKey::kNextRoot; break;
    case 'V': traceKey = graph::TraceKey::kVertex; break;
    case 'Y': traceKey = graph::TraceKey::kYAxis; break;
    default: break;
    }
    if (!traceKey)
        return false;
    std::optional<graph::Point> from;
    if (m_trace)
        from = m_trace->at;
    m_trace = graph::Trace(m_plan, m_view, from, *traceKey, solver::DecimalSeparator());
    m_view = m_trace->view;
    InvalidateRect(m_window, nullptr, FALSE);
    announce(m_trace->spoken);
    // Its coordinates are what matters: a missing sound is only shown.
    play(lesson::sound::PointTone(m_trace->at.y, m_view.y), false);
    return true;
}

LRESULT TGraphView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        if (keyDown(wParam))
            return 0;
        break;
    case WM_MOUSEWHEEL: {
        if (m_plan.description.empty())
            return 0;
        POINT at { GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) }; // on the screen
        ScreenToClient(m_window, &at);
        const graph::Point about = graph::UnitsAt(CurrentScene(), m_view, { double(at.x), double(at.y) });
        const double notches = GET_WHEEL_DELTA_WPARAM(wParam) / double(WHEEL_DELTA);
        show(graph::Zoomed(m_view, std::pow(1.25, -notches), about));
        return 0;
    }
    case WM_MOUSEMOVE:
        if (m_dragging && (wParam & MK_LBUTTON)) {
            const graph::Scene scene = CurrentScene();
            const double dx = GET_X_LPARAM(lParam) - m_dragFrom.x, dy = GET_Y_LPARAM(lParam) - m_dragFrom.y;
            show(graph::Panned(m_dragView, -dx / (scene.plotRight - scene.plotLeft),
                               dy / (scene.plotBottom - scene.plotTop)));
        }
        return 0;
    case WM_LBUTTONUP:
        m_dragging = false;
        ReleaseCapture();
        return 0;
    case WM_ERASEBKGND:
        return 1; // painted whole, off the screen first
    case WM_PAINT: {
        PAINTSTRUCT ps {};
        HDC dc = BeginPaint(m_window, &ps);
        // Drawn into a bitmap, then copied: no flicker on a resize.
        HBITMAP bitmap = drawn(dc, ScreenPalette());
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        RECT client {};
        GetClientRect(m_window, &client);
        BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteDC(memory);
        DeleteObject(bitmap);
        EndPaint(m_window, &ps);
        return 0;
    }
    case WM_SIZE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(m_window, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(m_window);
        SetCapture(m_window);
        m_dragging = true;
        m_dragFrom = { GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) };
        m_dragView = m_view;
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case MM_WOM_DONE:
        m_player.Done(reinterpret_cast<HWAVEOUT>(wParam));
        return 0;
    case WM_TIMER:
        if (wParam == TTracePlayer::kTimer) {
            m_player.Poll();
            return 0;
        }
        break;
    case WM_GETOBJECT:
        return m_accessible.Answer(m_window, wParam, lParam);
    case WM_DESTROY:
        m_player.Stop();
        m_accessible.Disconnect();
        if (m_announcer)
            accessibility::Forget(m_announcer);
        break;
    case WM_NCDESTROY: {
        const LRESULT result = DefWindowProcW(m_window, message, wParam, lParam);
        m_window = nullptr;
        m_announcer = nullptr;
        return result;
    }
    default:
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}
