// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The graph control's window: its painting, the wheel and the drag, and
// saving what it shows. Its keys and what it says and plays are in
// graph_view_keys.cpp.
#include "windows/graph_view.h"

#include "windows/accessibility.h"
#include "windows/graph_files.h"
#include "windows/graph_painter.h"
#include "windows/window_procedure.h"

#include "forms/solution_window.h"

#include "solver/decimal_separator.h"

#include <windowsx.h>

#include <cmath>

namespace graph = lesson::graph;
using graph_painter::Colour;

namespace {

// Shows a plan's graph in a child window and lets the wheel and the mouse change the view.
// Messages enter through HandleMessage; a wheel turn or a drag works out a new view from the
// current scene and gives it to show, which stores it in m_control and asks for a repaint.
// WM_PAINT then draws everything from m_control into a bitmap and copies it to the window. No
// scene is kept: CurrentScene computes it from the plan, the view and the client size, so painting
// and pointer positions agree. The window has to exist before a scene is asked for.
constexpr wchar_t kWindowClass[] = L"TGraphView";

} // namespace

// The handle CreateWindowExW returns for the graph is not used: the object goes in as the creation
// parameter, and m_window is set through Attach.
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

// Without a window the plan is still stored and the first paint reads it; only the repaint and the
// notice to screen readers are skipped.
void TGraphView::SetPlan(const graph::Plan &plan)
{
    m_control.SetPlan(plan);
    m_player.Stop();
    if (m_window) {
        InvalidateRect(m_window, nullptr, FALSE);
        // The spoken description is part of the plan, so it changes with it; the name is constant.
        TControlAccessible::DescriptionChanged(m_window);
    }
}

std::string TGraphView::AccessibleName() const
{
    return forms::solution_window::kGraphName;
}

std::string TGraphView::AccessibleDescription() const
{
    return Plan().spokenDescription;
}

// Where 96 scales to 144 pixels, the ratio is 1.5.
double TGraphView::screenRatio() const
{
    return win32::Scaled(96) / 96.0;
}

graph::Scene TGraphView::CurrentScene() const
{
    RECT client {};
    GetClientRect(m_window, &client);
    // In device pixels: the client size goes in undivided, with the ratio beside it. SaveTo's PNG
    // branch divides by the ratio instead.
    return graph::Draw(Plan(), View().x, View().y, client.right, client.bottom, solver::DecimalSeparator(),
                       screenRatio());
}

bool TGraphView::SaveTo(const std::wstring &path, std::string &message) const
{
    std::string reason, bytes;
    bool saved = false;
    if (forms::solution_window::IsSvgName(win32::Utf8(path))) {
        saved = WriteFileWhole(path, graph::Svg(CurrentScene(), graph::PaperPalette()), reason);
    } else {
        // As Linux saves it: the scene at the screen's logical pixels, then
        // at least twice that on the page.
        RECT client {};
        GetClientRect(m_window, &client);
        const double ratio = screenRatio();
        // A client area of 900 × 600 at ratio 1.5 gives a scene of 600 × 400.
        const graph::Scene logical = graph::Draw(Plan(), View().x, View().y, client.right / ratio,
                                                 client.bottom / ratio, solver::DecimalSeparator());
        // Nothing is written when encoding fails, so a bad picture never reaches the path; both
        // steps report through the same reason.
        saved = GraphPng(logical, ratio, bytes, reason) && WriteFileWhole(path, bytes, reason);
    }
    if (!saved)
        message = forms::solution_window::SaveFailedText(win32::Utf8(path), reason);
    return saved;
}

graph::Palette TGraphView::ScreenPalette() const
{
    // Read from the system at each call, so changed window colours show at the next paint.
    return graph::ScreenPalette(graph_painter::Hex(GetSysColor(COLOR_WINDOW)),
                                graph_painter::Hex(GetSysColor(COLOR_WINDOWTEXT)),
                                graph_painter::Hex(GetSysColor(COLOR_HIGHLIGHT)));
}

// The caller owns the bitmap returned; WM_PAINT deletes it after copying.
HBITMAP TGraphView::drawn(HDC like, const graph::Palette &palette) const
{
    RECT client {};
    GetClientRect(m_window, &client);
    HDC memory = CreateCompatibleDC(like);
    // Made like the window's context, not the memory one: a new memory context holds a monochrome
    // bitmap, and one made to match it would lose the colours. The window starts at no size, hence
    // at least one pixel each way.
    HBITMAP bitmap = CreateCompatibleBitmap(like, std::max(1L, client.right), std::max(1L, client.bottom));
    HGDIOBJ previous = SelectObject(memory, bitmap);
    paint(memory, client, palette);
    // A bitmap can be selected into one context at a time, and WM_PAINT selects this one into its
    // own.
    SelectObject(memory, previous);
    DeleteDC(memory);
    return bitmap;
}

void TGraphView::paintPlaceholder(HDC dc, const RECT &client, const graph::Palette &palette) const
{
    // In the middle, as on Linux: DT_VCENTER centres a single line only,
    // and a narrow graph breaks the text into lines, so they are measured
    // first and placed in the middle together.
    SelectObject(dc, graph_painter::GraphFont(12 * screenRatio()));
    SetTextColor(dc, Colour(palette.text));
    const std::wstring text = win32::Wide(forms::solution_window::kGraphPlaceholder);
    RECT area = client;
    // DT_CALCRECT draws nothing and only sets area to the measured text.
    DrawTextW(dc, text.c_str(), -1, &area, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
    const int height = area.bottom - area.top;
    // Text 40 high in a client area of 200 starts at 80. The sides are set again because measuring
    // may have changed them.
    area = { client.left, client.top + (client.bottom - client.top - height) / 2, client.right, 0 };
    area.bottom = area.top + height;
    DrawTextW(dc, text.c_str(), -1, &area, DT_CENTER | DT_WORDBREAK);
}

void TGraphView::paint(HDC dc, const RECT &client, const graph::Palette &palette) const
{
    HBRUSH background = CreateSolidBrush(Colour(palette.background));
    FillRect(dc, &client, background);
    DeleteObject(background);
    SetBkMode(dc, TRANSPARENT);
    if (m_control.Empty()) {
        paintPlaceholder(dc, client, palette);
        return;
    }
    const graph::Scene scene = CurrentScene();
    graph_painter::PaintScene(dc, scene, palette);
    if (const auto &point = TracePoint()) {
        const POINT c = graph_painter::PixelOf(graph::PixelAt(scene, View(), point->at));
        // At scale 1.5 the radius 10.5 rounds to 11.
        const long r = std::lround(7 * scene.scale);
        const graph_painter::Selected ring(dc, graph_painter::Pen(palette.text, 2 * scene.scale));
        // A hollow brush keeps the curve visible inside the ring. Stock objects are not deleted,
        // only swapped out, while the pen is deleted by Selected at the end of the block.
        const HGDIOBJ hollow = SelectObject(dc, GetStockObject(NULL_BRUSH));
        // Ellipse leaves out the right and bottom edges, so the added 1 keeps the ring centred:
        // radius 7 covers 15 pixels.
        Ellipse(dc, c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
        SelectObject(dc, hollow);
    }
    if (GetFocus() == m_window) {
        RECT focus = client;
        InflateRect(&focus, -1, -1);
        SetTextColor(dc, Colour(palette.text));
        // DrawFocusRect inverts pixels, so a second call would erase it; each paint starts on a
        // fresh bitmap.
        DrawFocusRect(dc, &focus);
    }
}

void TGraphView::show(const graph::View &view)
{
    m_control.Show(view);
    InvalidateRect(m_window, nullptr, FALSE);
}

bool TGraphView::wheel(WPARAM wParam, LPARAM lParam)
{
    if (m_control.Empty())
        return true;
    POINT at { GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) }; // on the screen
    // UnitsAt is given client pixels, as the scene is laid out in them.
    ScreenToClient(m_window, &at);
    const graph::Point about = graph::UnitsAt(CurrentScene(), View(), { double(at.x), double(at.y) });
    // Kept as a fraction, so fine wheels zoom smoothly: a delta of 120 gives the factor 0.8, a
    // delta of 60 about 0.89.
    const double notches = GET_WHEEL_DELTA_WPARAM(wParam) / double(WHEEL_DELTA);
    show(graph::Zoomed(View(), std::pow(1.25, -notches), about));
    return true;
}

// Measured from the press and applied to the view held then, so rounding does not add up from move
// to move. In a plot 400 wide, 100 pixels to the right pass -0.25; y keeps its sign because pixels
// grow downwards.
void TGraphView::drag(LPARAM lParam)
{
    const graph::Scene scene = CurrentScene();
    const double dx = GET_X_LPARAM(lParam) - m_dragFrom.x, dy = GET_Y_LPARAM(lParam) - m_dragFrom.y;
    show(graph::Panned(m_dragView, -dx / (scene.plotRight - scene.plotLeft), dy / (scene.plotBottom - scene.plotTop)));
}

// A case that breaks goes on to DefWindowProcW; one that returns ends the message here.
LRESULT TGraphView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        if (keyDown(wParam))
            return 0;
        break;
    case WM_MOUSEWHEEL:
        wheel(wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        // The button is tested as well as the flag, so a release that never arrived here does not
        // leave the graph following the pointer.
        if (m_dragging && (wParam & MK_LBUTTON) && !m_control.Empty())
            drag(lParam);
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
    // The scene depends on the size and the focus frame on GetFocus, so each of these repaints the
    // whole window.
    case WM_SIZE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(m_window, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(m_window);
        // With the capture, moves and the release still arrive when the pointer leaves the window.
        SetCapture(m_window);
        m_dragging = true;
        m_dragFrom = { GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) };
        m_dragView = View();
        return 0;
    case WM_GETDLGCODE:
        // Keeps a dialog's keyboard handling from taking the arrows to move the focus; Tab is not
        // claimed, so it still leaves the graph.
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
        // Its timer goes with it: the fade is waited for here.
        m_player.Finish();
        m_accessible.Disconnect();
        if (m_announcer)
            accessibility::Forget(m_announcer);
        break;
    case WM_NCDESTROY: {
        // The default handling needs the handle, so it is cleared afterwards. From then on SetPlan
        // sees no window.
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
