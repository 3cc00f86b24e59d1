// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/win32.h"

#include "lesson/graph.h"

#include <string>

// The graph's scene painted with GDI, on the screen and into a PNG: a
// painter of its own, which neither the window control nor the files
// depend on beyond it.
namespace graph_painter {

// "#rrggbb", as lesson::graph's palettes name colours, and back.
COLORREF Colour(const std::string &hex);
std::string Hex(COLORREF colour);
// The device pixel nearest to a point of the scene.
POINT PixelOf(const lesson::graph::Point &point);

// A GDI object for as long as it is selected into a device context, then
// deleted.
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

// A solid (or dashed) pen with flat ends, at least a pixel wide.
HPEN Pen(const std::string &colour, double width, bool dashed = false);
// The steps' typeface at a height in device pixels; kept for the program's
// run, never to be deleted.
HFONT GraphFont(double pixels);

// Paints a scene in a palette: the strokes, the arrow heads, the curve, the
// dots and the texts, each on its background.
void PaintScene(HDC dc, const lesson::graph::Scene &scene, const lesson::graph::Palette &palette);

} // namespace graph_painter
