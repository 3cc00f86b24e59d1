// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "lesson/graph_page.h"

#include <algorithm>
#include <cmath>

namespace lesson::graph {

namespace {

// Enlarges a finished scene for a saved picture and works out the matching resolution. The same
// factor must go to Scaled and PageDotsPerMetre, or the printed size will differ from the
// screen's.
constexpr double kMetresAnInch = 0.0254;

Point scaled(const Point &p, double factor)
{
    return { p.x * factor, p.y * factor };
}

Box scaled(const Box &box, double factor)
{
    return { box.left * factor, box.top * factor, box.right * factor, box.bottom * factor };
}

} // namespace

double PageFactor(double screenRatio)
{
    // A ratio of 1.5 gives 2, while 3 stays 3.
    return std::max(2.0, screenRatio);
}

int PageDotsPerMetre(double factor)
{
    // At factor 2 this is 192 / 0.0254, about 7559.06, rounded to 7559.
    return static_cast<int>(std::lround(factor * 96 / kMetresAnInch));
}

Scene Scaled(const Scene &scene, double factor)
{
    Scene page = scene;
    page.width *= factor;
    page.height *= factor;
    page.plotLeft *= factor;
    page.plotTop *= factor;
    page.plotRight *= factor;
    page.plotBottom *= factor;
    // Font size, line widths and dot radius are computed from scale, so they grow through this one
    // line: text of 12 pixels becomes 24 at factor 2.
    page.scale *= factor;
    for (Stroke &s : page.strokes) {
        s.from = scaled(s.from, factor);
        s.to = scaled(s.to, factor);
    }
    for (auto &head : page.arrowHeads)
        for (Point &p : head)
            p = scaled(p, factor);
    for (Point &p : page.curve)
        p = scaled(p, factor);
    for (Point &p : page.dots)
        p = scaled(p, factor);
    for (Text &t : page.texts) {
        t.at = scaled(t.at, factor);
        t.background = scaled(t.background, factor);
    }
    return page;
}

} // namespace lesson::graph
