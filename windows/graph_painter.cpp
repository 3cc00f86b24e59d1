// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/graph_painter.h"

#include "forms/solution_window.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace graph = lesson::graph;

namespace graph_painter {

// Paints a graph scene onto a device context with GDI, back to front: strokes and arrow heads,
// label backgrounds, curve, dots, then texts. PaintScene runs these steps, and their order decides
// what covers what. Scene coordinates are fractional and become whole pixels in PixelOf, or in
// boxOf for label backgrounds; palette colours are hex text that Colour turns into a COLORREF.
// Pens and brushes are created for each step, while fonts come from a cache in GraphFont.
std::string Hex(COLORREF c)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const BYTE part : { GetRValue(c), GetGValue(c), GetBValue(c) }) {
        // High digit first: 171 gives 10 and 11, so "ab".
        text += digits[part / 16];
        text += digits[part % 16];
    }
    return text;
}

COLORREF Colour(const std::string &hex)
{
    // Expects "#rrggbb": in "#1a2b3c" part(1) starts at offset 3 and reads "2b", 43. std::stoi
    // throws when no hex digit is found there.
    const auto part = [&hex](int i) { return static_cast<BYTE>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)); };
    return RGB(part(0), part(1), part(2));
}

POINT PixelOf(const graph::Point &p)
{
    return { static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y)) };
}

HPEN Pen(const std::string &colour, double width, bool dashed)
{
    LOGBRUSH brush { BS_SOLID, Colour(colour), 0 };
    // Flat caps end a line at its end point instead of half a width beyond it. A geometric pen can
    // be dashed at widths above one.
    const DWORD style = PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_ROUND | (dashed ? PS_DASH : PS_SOLID);
    // A width of 0.4 rounds to 0 and is raised to 1.
    return ExtCreatePen(style, static_cast<DWORD>(std::max(1L, std::lround(width))), &brush, 0, nullptr);
}

// Fonts are kept by rounded height, so 15.8 and 16.2 share one. The handle stays in the map for
// later calls: callers must not delete it.
HFONT GraphFont(double pixels)
{
    // The family win32 finds installed (at 100 %), at the height asked for:
    // the screen's scale, or a PNG's twice it.
    static std::map<long, HFONT> fonts;
    const long height = std::max(1L, std::lround(pixels));
    if (auto found = fonts.find(height); found != fonts.end())
        return found->second;
    const auto &families = forms::solution_window::kStepsFontFamilies;
    LOGFONTW font {};
    GetObjectW(win32::FirstInstalledFont({ families[0], families[1] }, 12), sizeof font, &font);
    // Negative asks for character height; a positive value would mean the cell height, internal
    // leading included.
    font.lfHeight = -height;
    // Zero lets GDI choose the width to match the new height, rather than keep one belonging to
    // the size copied from.
    font.lfWidth = 0;
    return fonts.emplace(height, CreateFontIndirectW(&font)).first->second;
}

namespace {

// Rounds outwards so that the whole box is covered: 10.2 to 19.7 becomes 10 to 20.
RECT boxOf(const graph::Box &box)
{
    return { static_cast<LONG>(std::floor(box.left)), static_cast<LONG>(std::floor(box.top)),
             static_cast<LONG>(std::ceil(box.right)), static_cast<LONG>(std::ceil(box.bottom)) };
}

void paintStrokes(HDC dc, const graph::Scene &scene, const graph::Palette &palette)
{
    for (const graph::Stroke &s : scene.strokes) {
        const Selected stroke(dc, Pen(graph::InkColour(palette, s.ink), scene.WidthOf(s), s.dashed));
        const POINT ends[] = { PixelOf(s.from), PixelOf(s.to) };
        Polyline(dc, ends, 2);
    }
    const Selected fill(dc, CreateSolidBrush(Colour(palette.axis)));
    const Selected outline(dc, Pen(palette.axis, 1));
    for (const auto &head : scene.arrowHeads) {
        std::vector<POINT> points;
        for (const graph::Point &p : head)
            points.push_back(PixelOf(p));
        Polygon(dc, points.data(), static_cast<int>(points.size()));
    }
}

void paintCurve(HDC dc, const graph::Scene &scene, const graph::Palette &palette)
{
    if (scene.curve.size() < 2)
        return;
    // The clip to the plot area must not outlast the curve, since labels and dots are painted
    // later on the same context; RestoreDC takes it off.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, static_cast<int>(scene.plotLeft), static_cast<int>(scene.plotTop),
                      static_cast<int>(std::ceil(scene.plotRight)), static_cast<int>(std::ceil(scene.plotBottom)));
    std::vector<POINT> points;
    for (const graph::Point &p : scene.curve)
        points.push_back(PixelOf(p));
    {
        const Selected stroke(dc, Pen(palette.curve, scene.CurveWidth()));
        Polyline(dc, points.data(), static_cast<int>(points.size()));
    }
    RestoreDC(dc, saved);
}

void paintDots(HDC dc, const graph::Scene &scene, const graph::Palette &palette)
{
    const Selected fill(dc, CreateSolidBrush(Colour(palette.mark)));
    const Selected outline(dc, Pen(palette.mark, 1));
    const long r = std::lround(scene.DotRadius());
    for (const graph::Point &p : scene.dots) {
        const POINT c = PixelOf(p);
        // Ellipse leaves out the right and bottom edges, hence the + 1: with r = 3 and c.x = 10 it
        // spans 7 to 14 and fills pixels 7 to 13, centred on 10.
        Ellipse(dc, c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
    }
}

// Under the curve: a label beside a root hides the grid and the axes, never
// a piece of the parabola.
void paintTextBackgrounds(HDC dc, const graph::Scene &scene, const graph::Palette &palette)
{
    const Selected fill(dc, CreateSolidBrush(Colour(palette.background)));
    for (const graph::Text &t : scene.texts)
        if (!t.background.Empty()) {
            const RECT box = boxOf(t.background);
            FillRect(dc, &box, static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH)));
        }
}

void paintTexts(HDC dc, const graph::Scene &scene, const graph::Palette &palette)
{
    // The cached font is still selected on return.
    SelectObject(dc, GraphFont(scene.FontPixels()));
    for (const graph::Text &t : scene.texts) {
        const UINT align = t.anchor == graph::Anchor::kStart ? TA_LEFT : t.anchor == graph::Anchor::kMiddle ? TA_CENTER : TA_RIGHT;
        // The text's point lies on the baseline, and the anchor says which part of the text meets
        // it horizontally.
        SetTextAlign(dc, TA_BASELINE | align);
        SetTextColor(dc, Colour(graph::InkColour(palette, t.ink)));
        const std::wstring text = win32::Wide(t.text);
        const POINT p = PixelOf(t.at);
        TextOutW(dc, p.x, p.y, text.c_str(), static_cast<int>(text.size()));
    }
}

} // namespace

void PaintScene(HDC dc, const graph::Scene &scene, const graph::Palette &palette)
{
    // Otherwise TextOutW would fill the cell behind each label and cover the curve.
    SetBkMode(dc, TRANSPARENT);
    paintStrokes(dc, scene, palette);
    paintTextBackgrounds(dc, scene, palette);
    paintCurve(dc, scene, palette);
    paintDots(dc, scene, palette);
    paintTexts(dc, scene, palette);
}

} // namespace graph_painter
