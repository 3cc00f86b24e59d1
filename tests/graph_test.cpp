// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The graph's geometry as numbers: values of any size on axes that carry
// their power of ten, the first view, and ticks at 1–2–5 steps. Run on every
// CPU and under Wine with the lesson: each libm's last bits may differ, so
// values are compared within a relative 10⁻¹².
#include "lesson_fixture.h"

#include "lesson/graph.h"
#include "lesson/spoken.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <locale>
#include <random>
#include <sstream>

using namespace lesson;
using namespace lesson::graph;

namespace {

Rational power10(long long exponent)
{
    const Rational ten = boost::multiprecision::pow(Integer(10), static_cast<unsigned>(std::llabs(exponent)));
    return exponent >= 0 ? ten : Rational(1) / ten;
}

Decimal decimal(double significand, long long exponent)
{
    return { significand, exponent };
}

} // namespace

TEST(Graph, ValuesOfAnySizeAsDecimals)
{
    struct Case
    {
        Rational value;
        double significand;
        long long exponent;
    };
    const Case cases[] = {
        { Rational(1, 400), 2.5, -3 },
        { Rational(-3, 2) * power10(4900), -1.5, 4900 },
        { Rational(7) * power10(-4930), 7, -4930 },
        { Rational(1000), 1, 3 },          // a power of ten exactly: not 10·10²
        { Rational(999999999, 1000), 9.99999999, 5 },
        { Rational(1, 3), 3.333333333333333, -1 },
    };
    for (const Case &c : cases) {
        const Decimal d = ToDecimal(c.value);
        EXPECT_EQ(d.exponent, c.exponent) << c.significand;
        EXPECT_NEAR(d.significand, c.significand, std::abs(c.significand) * 1e-12) << c.exponent;
    }
    EXPECT_EQ(ToDecimal(Rational(0)).significand, 0);

    EXPECT_NEAR(InUnits(decimal(2.5, -3), -3), 2.5, 1e-12);
    EXPECT_NEAR(InUnits(decimal(2.5, -3), 0), 0.0025, 1e-15);
    EXPECT_NEAR(InUnits(decimal(-1.5, 4900), 4900), -1.5, 1e-12);
    EXPECT_EQ(InUnits(decimal(7, -4930), 4900), 0); // nothing at that scale, and no flush to a denormal's noise
    EXPECT_TRUE(std::isfinite(InUnits(decimal(9, 4900), -4930)));
}

TEST(Graph, AxesHoldEveryValueWithMargins)
{
    struct Case
    {
        std::vector<Decimal> values;
        long long power;
        double from, to;
    };
    const Case cases[] = {
        { { decimal(1, 0), decimal(2, 0), decimal(1.5, 0) }, 0, 0.875, 2.125 },  // 1; −3; 2: roots and vertex
        { { decimal(0, 0) }, 0, -1.25, 1.25 },                                   // one value, zero
        { { decimal(3, 0), decimal(3, 0) }, 0, 1.125, 4.875 },                   // all alike: widened to its size
        { { decimal(1.5, 4900), decimal(-2, 4900) }, 4900, -2.4375, 1.9375 },    // the format's end
        { { decimal(2, -4000), decimal(-1, -4000), decimal(0, 0) }, -4000, -1.375, 2.375 },
        { { decimal(5, 5), decimal(-2, 0) }, 0, -62502.25, 562500.25 },          // below 10⁶: written plainly
        { { decimal(1, 6), decimal(0, 0) }, 6, -0.125, 1.125 },                  // 10⁶: with a power
        { { decimal(5, -4), decimal(1, -4) }, -4, 0.5, 5.5 },
    };
    for (const Case &c : cases) {
        const Axis axis = FitAxis(c.values);
        EXPECT_EQ(axis.power, c.power) << c.from;
        EXPECT_NEAR(axis.from, c.from, std::abs(c.from) * 1e-12 + 1e-12) << c.power;
        EXPECT_NEAR(axis.to, c.to, std::abs(c.to) * 1e-12 + 1e-12) << c.power;
        for (const Decimal &v : c.values) {
            const double x = InUnits(v, axis.power);
            EXPECT_GT(x, axis.from);
            EXPECT_LT(x, axis.to);
        }
    }
}

TEST(Graph, TicksAtOneTwoFiveSteps)
{
    struct Case
    {
        double span;
        int most;
        double step;
    };
    const Case cases[] = {
        { 10, 10, 1 }, { 7, 5, 2 }, { 0.03, 4, 0.01 }, { 11, 10, 2 }, { 24, 5, 5 },
        { 1.25, 8, 0.2 }, { 3e-300, 6, 5e-301 }, { 999, 10, 100 },
    };
    for (const Case &c : cases)
        EXPECT_NEAR(NiceStep(c.span, c.most), c.step, c.step * 1e-12) << c.span;

    const std::vector<double> ticks = TickPositions(-1.25, 1.25, 0.5);
    ASSERT_EQ(ticks.size(), 5u);
    EXPECT_EQ(ticks[0], -1);
    EXPECT_EQ(ticks[2], 0);
    EXPECT_FALSE(std::signbit(ticks[2])); // never "−0"
    EXPECT_EQ(ticks[4], 1);
    EXPECT_EQ(TickPositions(0.875, 2.125, 0.2).size(), 6u); // 1, 1.2, … 2
    EXPECT_TRUE(TickPositions(1, 0, 1).empty());

    struct Label
    {
        double value, step;
        const char *text;
    };
    const Label labels[] = {
        { -0.5, 0.5, "−0,5" }, { 2, 1, "2" }, { 0, 0.2, "0,0" }, { 1.2000000000000002, 0.2, "1,2" },
        { -1e-17, 0.5, "0,0" }, // a rounding's trace of zero has no sign
        { 250, 50, "250" }, { 0.05, 0.01, "0,05" },
    };
    for (const Label &l : labels)
        EXPECT_EQ(TickLabel(l.value, l.step, ","), l.text) << l.value;
    EXPECT_EQ(TickLabel(0.5, 0.5, "."), "0.5");
    EXPECT_EQ(PowerLabel(4900), "× 10⁴⁹⁰⁰");
    EXPECT_EQ(PowerLabel(-4), "× 10⁻⁴");
    EXPECT_EQ(PowerLabel(0), "");
}

// Between two points of the polyline the curve is within the tolerance of
// the chord, in pixels; the points are few where the curve is straight.
TEST(Graph, PolylineFollowsTheCurveWithinAQuarterPixel)
{
    struct Case
    {
        Curve curve;
        Axis x, y;
    };
    const Case cases[] = {
        { { 1, -3, 2 }, { 0, 0.875, 2.125 }, { 0, -0.5, 2.5 } },     // 1; −3; 2
        { { -1, 3, -2 }, { 0, 0.875, 2.125 }, { 0, -2.5, 0.5 } },    // −1; 3; −2, upside down
        { { 0, 2, 4 }, { 0, -3, 1 }, { 0, -2, 6 } },                 // a = 0: a straight line
        { { 1e6, 0, 0 }, { 0, -1, 1 }, { 0, -0.1, 1 } },             // steep walls leaving the view
    };
    constexpr double width = 400, height = 300;
    for (const Case &c : cases) {
        const std::vector<Point> points = Polyline(c.curve, c.x, c.y, width, height);
        ASSERT_GE(points.size(), 2u);
        EXPECT_DOUBLE_EQ(points.front().x, c.x.from);
        EXPECT_DOUBLE_EQ(points.back().x, c.x.to);
        const double xPerPixel = (c.x.to - c.x.from) / width, yPerPixel = (c.y.to - c.y.from) / height;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Point &p = points[i - 1], &q = points[i];
            ASSERT_GT(q.x, p.x);
            const bool inside = [&] {
                for (double y : { p.y, q.y })
                    if (y < c.y.from || y > c.y.to)
                        return false;
                return true;
            }();
            if (!inside)
                continue; // held beyond the view: drawn outside it
            for (int k = 1; k < 8; ++k) {
                const double x = p.x + (q.x - p.x) * k / 8;
                const double chord = p.y + (q.y - p.y) * k / 8;
                EXPECT_LE(std::abs(c.curve.At(x) - chord) / yPerPixel, 0.26) << x;
            }
            EXPECT_LE((q.x - p.x) / xPerPixel, 400.0 / 16 + 1e-9);
        }
    }
    // The straight line needs no more than the first even steps.
    EXPECT_EQ(Polyline({ 0, 2, 4 }, { 0, -3, 1 }, { 0, -2, 6 }, width, height).size(), 17u);
}

TEST(Graph, CurveInTheAxesUnits)
{
    // 10⁻⁴⁹⁰⁰·x² − 10⁴⁹⁰⁰: x in units of 10⁴⁹⁰⁰, y in units of 10⁴⁹⁰⁰.
    const Axis x { 4900, -2, 2 }, y { 4900, -1.5, 3.5 };
    const Curve curve = InUnits({ 1, -4900 }, { 0, 0 }, { -1, 4900 }, x, y);
    EXPECT_NEAR(curve.a, 1, 1e-12);
    EXPECT_EQ(curve.b, 0);
    EXPECT_NEAR(curve.c, -1, 1e-12);
    EXPECT_NEAR(curve.At(1), 0, 1e-12); // a root at x = 1·10⁴⁹⁰⁰
    // A term far below the units vanishes, one far above stays finite.
    const Curve lopsided = InUnits({ 1, -4930 }, { 1, 4930 }, { 1, 0 }, Axis { 0, -1, 1 }, Axis { 0, -1, 1 });
    EXPECT_EQ(lopsided.a, 0);
    EXPECT_TRUE(std::isfinite(lopsided.b));
}

namespace {

bool inside(const Plan &plan, const Point &p)
{
    return p.x > plan.x.from && p.x < plan.x.to && p.y > plan.y.from && p.y < plan.y.to;
}

} // namespace

// The first view holds every marked point; the curve passes through them;
// the description says what the picture shows.
TEST(Graph, PlannedFromTheSteps)
{
    struct Case
    {
        const char *a, *b, *c;
        const char *description;
        std::size_t marks;
        long long xPower, yPower;
    };
    const Case cases[] = {
        { "1", "-3", "2",
          "Парабола y = x² − 3x + 2, ветви направлены вверх, вершина (1,5; −0,25), пересекает ось x в точках 1 "
          "и 2, ось y в точке 2. Функция убывает при x < 1,5, возрастает при x > 1,5; наименьшее значение "
          "y = −0,25 при x = 1,5. Знаки функции: y > 0 при x < 1 и при x > 2; y < 0 при 1 < x < 2", 4, 0, 0 },
        { "-1", "3", "-2",
          "Парабола y = −x² + 3x − 2, ветви направлены вниз, вершина (1,5; 0,25), пересекает ось x в точках 1 "
          "и 2, ось y в точке −2. Функция возрастает при x < 1,5, убывает при x > 1,5; наибольшее значение "
          "y = 0,25 при x = 1,5. Знаки функции: y < 0 при x < 1 и при x > 2; y > 0 при 1 < x < 2", 4, 0, 0 },
        { "1", "2", "1",
          "Парабола y = x² + 2x + 1, ветви направлены вверх, вершина (−1; 0), касается оси x в точке −1, "
          "пересекает ось y в точке 1. Функция убывает при x < −1, возрастает при x > −1; наименьшее значение "
          "y = 0 при x = −1. Знаки функции: y > 0 при x ≠ −1; y = 0 при x = −1", 3, 0, 0 },
        { "1", "0", "4",
          "Парабола y = x² + 4, ветви направлены вверх, вершина (0; 4), не пересекает ось x, пересекает ось y "
          "в точке 4. Функция убывает при x < 0, возрастает при x > 0; наименьшее значение y = 4 при x = 0. "
          "Знаки функции: y > 0 при всех x", 2, 0, 0 },
        { "1", "-3", "1",
          "Парабола y = x² − 3x + 1, ветви направлены вверх, вершина (1,5; −1,25), пересекает ось x в точках "
          "0,381966 и 2,61803, ось y в точке 1. Функция убывает при x < 1,5, возрастает при x > 1,5; "
          "наименьшее значение y = −1,25 при x = 1,5. Знаки функции: y > 0 при x < x₁ и при x > x₂; "
          "y < 0 при x₁ < x < x₂", 4, 0, 0 },
        { "0", "2", "4", "Прямая y = 2x + 4, пересекает ось x в точке −2, ось y в точке 4", 2, 0, 0 },
        { "0", "0", "5", "Прямая y = 5, параллельна оси x, пересекает ось y в точке 5", 1, 0, 0 },
        { "0", "0", "0", "Прямая y = 0 — это сама ось x", 1, 0, 0 },
        { "1e-4900", "0", "-1e4900", nullptr, 4, 4900, 4900 }, // roots at ±10⁴⁹⁰⁰
    };
    for (const Case &c : cases) {
        const Plan plan = Planned(c.a, c.b, c.c);
        if (c.description) {
            EXPECT_EQ(plan.description, c.description);
        }
        EXPECT_EQ(plan.spokenDescription, Spoken(plan.description));
        EXPECT_EQ(plan.line, std::string(c.a) == "0");
        EXPECT_EQ(plan.marks.size(), c.marks) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(plan.x.power, c.xPower) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(plan.y.power, c.yPower) << c.a << " " << c.b << " " << c.c;
        const double xSpan = plan.x.to - plan.x.from, ySpan = plan.y.to - plan.y.from;
        for (const Mark &mark : plan.marks) {
            EXPECT_TRUE(inside(plan, mark.at)) << mark.label;
            EXPECT_NEAR(plan.curve.At(mark.at.x), mark.at.y, ySpan * 1e-9) << mark.label; // on the curve
        }
        EXPECT_GT(xSpan, 0);
        EXPECT_GT(ySpan, 0);
    }
    // The vertex is marked with its coordinates, the axis of symmetry through it.
    const Plan plan = Planned("1", "-3", "2");
    EXPECT_EQ(plan.marks[2].label, "(1,5; −0,25)");
    EXPECT_EQ(plan.marks[3].label, "(0; 2)");
    ASSERT_TRUE(plan.symmetry);
    EXPECT_DOUBLE_EQ(*plan.symmetry, 1.5);
    EXPECT_FALSE(Planned("0", "2", "4").symmetry);
}

namespace {

// The points of the SVG's one path, read back from its text.
std::vector<Point> pathPoints(const std::string &svg)
{
    std::vector<Point> points;
    const std::size_t d = svg.find(" d=\"M");
    if (d == std::string::npos)
        return points;
    const std::size_t end = svg.find('"', d + 4);
    std::string path = svg.substr(d + 5, end - d - 5);
    for (char &c : path)
        if (c == 'L')
            c = ' ';
    std::istringstream in(path);
    in.imbue(std::locale::classic());
    Point p;
    while (in >> p.x >> p.y)
        points.push_back(p);
    return points;
}

} // namespace

// The saved picture: a white page, the curve as one path whose points lie on
// the parabola within a pixel and open the right way, the labels escaped.
TEST(Graph, SvgHoldsTheCurveThatWasDrawn)
{
    for (const char *b : { "-3", "3" }) {
        const bool upward = std::string(b) == "-3";
        const Plan plan = Planned(upward ? "1" : "-1", b, upward ? "2" : "-2");
        constexpr double width = 480, height = 360;
        const Scene scene = Draw(plan, plan.x, plan.y, width, height, ",");
        const std::string svg = Svg(scene, PaperPalette());
        EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
        EXPECT_NE(svg.find("fill=\"#ffffff\""), std::string::npos);
        EXPECT_NE(svg.find(">(1,5; " + std::string(upward ? "−0,25" : "0,25") + ")</text>"), std::string::npos);
        EXPECT_EQ(svg.find(">−0,0<"), std::string::npos);
        const std::vector<Point> points = pathPoints(svg);
        ASSERT_GE(points.size(), 17u);
        // Back from pixels to the axes' units, each point on the curve.
        const double xScale = (plan.x.to - plan.x.from) / (scene.plotRight - scene.plotLeft);
        const double yScale = (plan.y.to - plan.y.from) / (scene.plotBottom - scene.plotTop);
        for (const Point &p : points) {
            const double x = plan.x.from + (p.x - scene.plotLeft) * xScale;
            const double y = plan.y.from + (scene.plotBottom - p.y) * yScale;
            if (y >= plan.y.from && y <= plan.y.to) {
                EXPECT_LE(std::abs(plan.curve.At(x) - y) / yScale, 1.0) << x;
            }
        }
        // Through every marked point within a pixel, read off the path.
        for (std::size_t m = 0; m < plan.marks.size(); ++m) {
            const Point mark = scene.dots[m];
            std::size_t i = 1;
            while (i + 1 < points.size() && points[i].x < mark.x)
                ++i;
            const Point &p = points[i - 1], &q = points[i];
            const double y = p.y + (q.y - p.y) * (mark.x - p.x) / (q.x - p.x);
            EXPECT_LE(std::abs(y - mark.y), 1.0) << plan.marks[m].label;
        }
        // Opening upward, the screen's y (growing downward) is greatest at the vertex.
        const Point vertex = scene.dots[2], leftEnd = points.front();
        EXPECT_EQ(vertex.y > leftEnd.y, upward) << b;
    }
    // A label's "<" or "&" never breaks the document.
    Scene scene;
    scene.width = scene.height = 10;
    scene.texts.push_back({ { 1, 1 }, "a < b & c", Anchor::kStart, Ink::kText, {} });
    EXPECT_NE(Svg(scene, PaperPalette()).find(">a &lt; b &amp; c</text>"), std::string::npos);
}

// The palettes' contrast against their background (WCAG's ratio, checked
// here from its own formula): on paper the curve at 4.5 : 1 and the text at
// 7 : 1; on a screen, light or dark, the curve at 3 : 1 and the text at
// 4.5 : 1, a theme's colour that does not read replaced.
TEST(Graph, PalettesRead)
{
    const auto luminance = [](const std::string &hex) {
        double l[3];
        for (int i = 0; i < 3; ++i) {
            const double c = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
            l[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
    };
    const auto contrast = [&](const std::string &a, const std::string &b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    EXPECT_NEAR(ContrastRatio("#6d6d6d", "#f0f0f0"), 4.54, 0.01); // Windows' grey text on its button face
    EXPECT_NEAR(ContrastRatio("#000000", "#ffffff"), 21, 1e-9);

    const Palette paper = PaperPalette();
    EXPECT_GE(contrast(paper.curve, paper.background), 4.5);
    EXPECT_GE(contrast(paper.text, paper.background), 7);
    EXPECT_GE(contrast(paper.mark, paper.background), 4.5);
    EXPECT_GE(contrast(paper.axis, paper.background), 7);

    struct Theme
    {
        const char *background, *text, *highlight;
        bool highlightKept;
    };
    const Theme themes[] = {
        { "#ffffff", "#000000", "#308cc6", true },  // Fusion's light
        { "#2a2a2a", "#ffffff", "#2a82da", true },  // a dark theme's
        { "#ffffff", "#000000", "#cfe8ff", false }, // a pale selection: replaced
        { "#000000", "#ffffff", "#0000aa", false }, // navy on black: replaced
        { "#ffffe0", "#777777", "#ffd700", false }, // even the text too faint: black instead
    };
    for (const Theme &t : themes) {
        const Palette p = ScreenPalette(t.background, t.text, t.highlight);
        EXPECT_GE(contrast(p.curve, p.background), 3) << t.background;
        EXPECT_GE(contrast(p.text, p.background), 4.5) << t.background;
        EXPECT_GE(contrast(p.mark, p.background), 3) << t.background;
        EXPECT_EQ(p.curve == t.highlight, t.highlightKept) << t.background;
        EXPECT_EQ(p.background, t.background);
    }
}

// Zooming keeps the point under the pointer where it is; the keys move the
// view by the fractions they promise, and 0 goes back.
TEST(Graph, ViewZoomsAboutAPointAndPans)
{
    const View first { { 0, -1, 1 }, { 0, -2, 2 } };
    const View closer = Zoomed(first, 0.5, { 1, 0 });
    EXPECT_DOUBLE_EQ(closer.x.from, 0);
    EXPECT_DOUBLE_EQ(closer.x.to, 1);
    EXPECT_DOUBLE_EQ(closer.y.from, -1);
    EXPECT_DOUBLE_EQ(closer.y.to, 1);
    // The point keeps its fraction of the view.
    const View about = Zoomed(first, 0.3, { -0.5, 1 });
    EXPECT_NEAR((-0.5 - about.x.from) / (about.x.to - about.x.from), 0.25, 1e-12);
    EXPECT_NEAR((1 - about.y.from) / (about.y.to - about.y.from), 0.75, 1e-12);
    // Never a collapsed view, however far in.
    View deep = first;
    for (int i = 0; i < 400; ++i)
        deep = Moved(deep, first, ViewKey::kZoomIn).view;
    EXPECT_GE(deep.x.to - deep.x.from, 1e-9 * 0.999);
    EXPECT_LT(deep.x.from, deep.x.to);
    View far = first;
    for (int i = 0; i < 400; ++i)
        far = Moved(far, first, ViewKey::kZoomOut).view;
    EXPECT_LE(far.x.to - far.x.from, 1e9 * 1.001);

    const View right = Moved(first, first, ViewKey::kPanRight).view;
    EXPECT_DOUBLE_EQ(right.x.from, -0.8);
    EXPECT_DOUBLE_EQ(right.y.from, -2);
    const View up = Moved(first, first, ViewKey::kPanUp).view;
    EXPECT_DOUBLE_EQ(up.y.to, 2.4);
    const View in = Moved(first, first, ViewKey::kZoomIn).view;
    EXPECT_DOUBLE_EQ((in.x.from + in.x.to) / 2, 0); // about the centre
    EXPECT_DOUBLE_EQ(Moved(Moved(in, first, ViewKey::kPanLeft).view, first, ViewKey::kFirstView).view.x.from, -1);

    // A marked point's pixel reads back as its units.
    const Plan plan = Planned("1", "-3", "2");
    const Scene scene = Draw(plan, plan.x, plan.y, 400, 300, ",");
    const Point vertex = UnitsAt(scene, { plan.x, plan.y }, scene.dots[2]);
    EXPECT_NEAR(vertex.x, 1.5, 1e-9);
    EXPECT_NEAR(vertex.y, -0.25, 1e-9);
    const Point back = PixelAt(scene, { plan.x, plan.y }, vertex);
    EXPECT_NEAR(back.x, scene.dots[2].x, 1e-9);
    EXPECT_NEAR(back.y, scene.dots[2].y, 1e-9);
}

// The trace point's keys and what a screen reader is told: a step is a
// twentieth of the view's width (Ctrl: a two-hundredth), landing on what is
// said; a point beyond the view takes the view along.
TEST(Graph, TracePointMovesAndSaysWhereItIs)
{
    const Plan plan = Planned("1", "-3", "2");
    const View view { plan.x, plan.y };
    const double width = plan.x.to - plan.x.from; // 3,75: a step of 0,1875, said to 0,01
    ASSERT_DOUBLE_EQ(width, 3.75);
    const Traced vertex = Trace(plan, view, std::nullopt, TraceKey::kVertex, ",");
    EXPECT_EQ(vertex.text, "вершина: x = 1,5; y = −0,25");
    EXPECT_EQ(vertex.spoken, "вершина: x равно 1,5; y равно минус 0,25");
    const Traced right = Trace(plan, view, vertex.at, TraceKey::kRight, ",");
    EXPECT_EQ(right.text, "x = 1,69; y = −0,2139");
    EXPECT_DOUBLE_EQ(right.at.x, 1.69);
    EXPECT_NEAR(right.at.y, plan.curve.At(1.69), 1e-12); // each CPU's own last bits
    const Traced fine = Trace(plan, view, vertex.at, TraceKey::kFineLeft, ",");
    EXPECT_EQ(fine.text, "x = 1,481; y = −0,24964");
    EXPECT_NEAR(fine.at.y, plan.curve.At(1.481), 1e-12);
    EXPECT_DOUBLE_EQ(fine.view.x.from, view.x.from); // within the view: it stays
    // Twenty steps right from the vertex: every point in the view, the view
    // moved along once the point reached its edge.
    Traced at = vertex;
    for (int i = 0; i < 20; ++i) {
        const Traced next = Trace(plan, at.view, at.at, TraceKey::kRight, ",");
        EXPECT_NEAR(next.at.x - at.at.x, width / 20, 0.006) << i;
        EXPECT_GE(next.at.x, next.view.x.from);
        EXPECT_LE(next.at.x, next.view.x.to);
        EXPECT_GE(next.at.y, next.view.y.from);
        EXPECT_LE(next.at.y, next.view.y.to);
        EXPECT_NEAR(next.view.x.to - next.view.x.from, width, 1e-12); // moved, never zoomed
        at = next;
    }
    EXPECT_GT(at.view.x.from, view.x.from);
    EXPECT_GT(at.view.y.to, view.y.to); // y = 13,75 at x = 5,25: up with it
    // The next root from the vertex, then round to the first.
    const Traced second = Trace(plan, view, vertex.at, TraceKey::kNextRoot, ",");
    EXPECT_EQ(second.text, "корень: x = 2; y = 0");
    EXPECT_EQ(Trace(plan, view, second.at, TraceKey::kNextRoot, ",").text, "корень: x = 1; y = 0");
    EXPECT_EQ(Trace(plan, view, std::nullopt, TraceKey::kYAxis, ",").text, "точка на оси y: x = 0; y = 2");
    // A jump to a point out of the view brings the view to it.
    const View elsewhere = Panned(view, 5, 0);
    const Traced back = Trace(plan, elsewhere, std::nullopt, TraceKey::kVertex, ",");
    EXPECT_GE(back.at.x, back.view.x.from);
    EXPECT_LE(back.at.x, back.view.x.to);
    // Without such a point the trace stays and says so.
    const Plan above = Planned("1", "0", "4");
    const Traced none = Trace(above, { above.x, above.y }, std::nullopt, TraceKey::kNextRoot, ",");
    EXPECT_EQ(none.text, "корней нет");
    EXPECT_DOUBLE_EQ(none.at.x, 0); // at the vertex, where it started
    const Plan line = Planned("0", "2", "4");
    EXPECT_EQ(Trace(line, { line.x, line.y }, std::nullopt, TraceKey::kVertex, ",").text, "у прямой нет вершины");
    EXPECT_EQ(Trace(line, { line.x, line.y }, std::nullopt, TraceKey::kNextRoot, ",").text, "корень: x = −2; y = 0");
    // At the format's ends the coordinates carry the axis's power.
    const Plan huge = Planned("1e-4900", "0", "-1e4900");
    const Traced moved = Trace(huge, { huge.x, huge.y }, std::nullopt, TraceKey::kRight, ",");
    EXPECT_NE(moved.text.find("·10⁴⁹⁰⁰"), std::string::npos) << moved.text;
}

// + and − zoom about the trace point, which stays where it is on the
// screen; at the limit they say so.
TEST(Graph, ZoomAboutTheTracePointUpToTheLimit)
{
    const View first { { 0, -1, 3 }, { 0, -2, 2 } };
    const Point trace { 2, 1 };
    const ViewMove in = Moved(first, first, ViewKey::kZoomIn, trace);
    EXPECT_TRUE(in.said.empty());
    EXPECT_NEAR((trace.x - in.view.x.from) / (in.view.x.to - in.view.x.from), 0.75, 1e-12);
    EXPECT_NEAR((trace.y - in.view.y.from) / (in.view.y.to - in.view.y.from), 0.75, 1e-12);
    View view = first;
    std::string_view said;
    int steps = 0;
    for (; steps < 400 && said.empty(); ++steps) {
        const ViewMove move = Moved(view, first, ViewKey::kZoomIn, trace);
        view = move.view;
        said = move.said;
    }
    EXPECT_EQ(said, kZoomLimit);
    EXPECT_LT(steps, 400);
    EXPECT_NEAR(view.x.to - view.x.from, kSmallestSpan, kSmallestSpan * 0.25);
    EXPECT_EQ(Moved(view, first, ViewKey::kZoomIn, trace).said, kZoomLimit); // and again
    EXPECT_TRUE(Moved(view, first, ViewKey::kZoomOut, trace).said.empty());
    view = first;
    said = {};
    for (steps = 0; steps < 400 && said.empty(); ++steps) {
        const ViewMove move = Moved(view, first, ViewKey::kZoomOut);
        view = move.view;
        said = move.said;
    }
    EXPECT_EQ(said, kZoomLimit);
    EXPECT_LE(view.x.to - view.x.from, kLargestSpan * (1 + 1e-9));
    EXPECT_TRUE(Moved(first, first, ViewKey::kPanLeft).said.empty());
}

namespace {

// The horizontal and vertical axis lines of a scene, by their ink.
std::vector<Stroke> axisLines(const Scene &scene, bool horizontal)
{
    std::vector<Stroke> lines;
    for (const Stroke &s : scene.strokes)
        if (s.ink == Ink::kAxis && (s.from.y == s.to.y) == horizontal)
            lines.push_back(s);
    return lines;
}

bool saysText(const Scene &scene, std::string_view text)
{
    return std::any_of(scene.texts.begin(), scene.texts.end(), [&](const Text &t) { return t.text == text; });
}

} // namespace

// An axis is drawn only where its coordinate is 0; else the edge says where
// it lies. The first view holds y = 0 (so a parabola without roots is seen
// not to reach the x axis) unless the curve's rise is below 10⁻¹⁰ of its
// distance from it, and x = 0 always.
TEST(Graph, AxesOnlyWhereTheirCoordinateIsZero)
{
    struct Case
    {
        const char *a, *b, *c;
        bool holdsYZero;
    };
    const Case cases[] = {
        { "1", "0", "1", true },          { "-2", "1", "-3", true },  { "1", "-3", "2", true },
        { "0,25", "1", "1", true },       { "0,18", "1", "1", true }, { "1", "1", "0", true },
        { "2", "0", "-8", true },         { "1e-20", "1", "1", true }, { "0", "0", "5", true },
        { "1", "-1000000", "1", true },   { "1", "0", "1e20", false }, { "-1", "0", "-1e20", false },
        { "1", "0", "1e9", true }, // a rise of 1,5 against 10⁹: still drawn with the axis
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + "; " + c.b + "; " + c.c);
        const Plan plan = Planned(c.a, c.b, c.c);
        EXPECT_EQ(plan.y.from <= 0 && plan.y.to >= 0, c.holdsYZero);
        EXPECT_TRUE(plan.x.from <= 0 && plan.x.to >= 0);
        const Scene first = Draw(plan, plan.x, plan.y, 480, 360, ",");
        const View view { plan.x, plan.y };
        const std::vector<Stroke> xAxis = axisLines(first, true);
        ASSERT_EQ(xAxis.size(), c.holdsYZero ? 1u : 0u);
        if (c.holdsYZero) {
            EXPECT_NEAR(xAxis[0].from.y, PixelAt(first, view, { 0, 0 }).y, 1e-9);
        } else {
            EXPECT_TRUE(saysText(first, plan.y.from > 0 ? kXAxisBelow.meaning : kXAxisAbove.meaning));
        }
        ASSERT_EQ(axisLines(first, false).size(), 1u);

        // Panned away from both axes: no line anywhere, the edges say where.
        const View away = Panned(Panned(view, 3, 0), 0, 3);
        const Scene moved = Draw(plan, away.x, away.y, 480, 360, ",");
        EXPECT_TRUE(axisLines(moved, true).empty());
        EXPECT_TRUE(axisLines(moved, false).empty());
        EXPECT_TRUE(moved.arrowHeads.empty());
        EXPECT_TRUE(saysText(moved, kXAxisBelow.where));
        EXPECT_TRUE(saysText(moved, kYAxisLeft.where));
    }
}

// Marks on one point are one dot with one label: the vertex and (0; c)
// when b = 0, a root and the origin when c = 0.
TEST(Graph, MarksOnOnePointAreDrawnOnce)
{
    struct Case
    {
        const char *a, *b, *c;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        { "2", "0", "-8", { "−2", "2", "(0; −8)" } },
        { "1", "1", "0", { "−1", "(0; 0)", "(−0,5; −0,25)" } },
        { "1", "0", "0", { "(0; 0)" } },
        { "1", "2", "1", { "(−1; 0)", "(0; 1)" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + "; " + c.b + "; " + c.c);
        const Plan plan = Planned(c.a, c.b, c.c);
        const Scene scene = Draw(plan, plan.x, plan.y, 480, 360, ",");
        std::vector<std::string> labels;
        for (const Text &t : scene.texts)
            if (t.ink == Ink::kMark)
                labels.push_back(t.text);
        std::sort(labels.begin(), labels.end());
        std::vector<std::string> expected = c.labels;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(labels, expected);
        EXPECT_EQ(scene.dots.size(), c.labels.size());
    }
}

namespace {

bool isTickLabel(const Text &t)
{
    return t.ink == Ink::kText && !t.text.empty() && t.text.find_first_not_of("0123456789,.\xE2\x88\x92") == std::string::npos;
}

// The tick labels of a scene on one axis: numbers written by a grid line,
// the y axis's 4 px under its line's height, the x axis's about it (the
// «0» where the axes cross just before the y axis).
std::size_t tickLabels(const Scene &scene, bool xAxis)
{
    const auto byGrid = [&scene](const Text &t, bool horizontal) {
        return std::any_of(scene.strokes.begin(), scene.strokes.end(), [&](const Stroke &s) {
            if (s.ink != Ink::kGrid || (s.from.y == s.to.y) != horizontal)
                return false;
            if (horizontal)
                return std::abs(s.from.y + 4 * scene.scale - t.at.y) < 1e-9 && t.anchor == Anchor::kEnd;
            return t.background.left <= s.from.x && s.from.x <= t.background.right + 4 * scene.scale;
        });
    };
    std::size_t n = 0;
    for (const Text &t : scene.texts)
        if (isTickLabel(t))
            n += xAxis ? !byGrid(t, true) && byGrid(t, false) : byGrid(t, true);
    return n;
}

// The scene's texts and where they are, for a failure's message.
std::string listed(const Scene &scene)
{
    std::ostringstream out;
    out << "step " << scene.xStep << " × " << scene.yStep << ", plot " << scene.plotLeft << ".." << scene.plotRight;
    for (const Text &t : scene.texts)
        out << "\n  «" << t.text << "» at " << t.at.x << ", " << t.at.y << " in " << t.background.left << ".."
            << t.background.right << " × " << t.background.top << ".." << t.background.bottom;
    return out.str();
}

// What every view of a scene must hold; `context` names it in a failure.
void expectReadable(const Plan &plan, const View &view, const Scene &scene, const std::string &context,
                    bool everyMarkLabelled)
{
    SCOPED_TRACE(context);
    const Box picture { 0, 0, scene.width, scene.height };
    const Box plot { scene.plotLeft, scene.plotTop, scene.plotRight, scene.plotBottom };
    std::size_t markLabels = 0;
    for (std::size_t i = 0; i < scene.texts.size(); ++i) {
        const Text &t = scene.texts[i];
        ASSERT_FALSE(t.background.Empty()) << t.text;
        // The estimate holds the text, however wide the font draws it.
        EXPECT_GE(t.background.right - t.background.left, TextWidth(t.text, scene.FontPixels())) << t.text;
        EXPECT_TRUE(picture.Holds(t.background)) << t.text << listed(scene);
        if (t.ink == Ink::kMark) {
            ++markLabels;
            EXPECT_TRUE(plot.Holds(t.background)) << t.text;
        }
        for (std::size_t k = i + 1; k < scene.texts.size(); ++k)
            EXPECT_FALSE(t.background.Overlaps(scene.texts[k].background)) << t.text << " and " << scene.texts[k].text << listed(scene);
        for (const Point &dot : scene.dots) {
            const double r = scene.DotRadius();
            EXPECT_FALSE(t.background.Overlaps({ dot.x - r, dot.y - r, dot.x + r, dot.y + r })) << t.text << listed(scene);
        }
    }
    if (everyMarkLabelled) {
        std::size_t doubleRoot = 0;
        for (const Mark &m : plan.marks)
            doubleRoot += m.kind == Mark::Kind::kRoot && plan.symmetry && *plan.symmetry == m.at.x;
        EXPECT_GE(markLabels + doubleRoot, scene.dots.size()) << listed(scene);
    }
    // On the narrowest plot, a moved view's labels of five characters
    // («−0,15») may leave room for two at 1–2–5 steps, not three.
    const bool narrow = scene.plotRight - scene.plotLeft < 240 * scene.scale;
    EXPECT_GE(tickLabels(scene, true), narrow && !everyMarkLabelled ? 2u : 3u) << listed(scene);
    EXPECT_GE(tickLabels(scene, false), 3u) << listed(scene);
    const bool yZeroInView = view.y.from <= 0 && view.y.to >= 0;
    const std::vector<Stroke> xAxis = axisLines(scene, true);
    ASSERT_EQ(xAxis.size(), yZeroInView ? 1u : 0u);
    if (yZeroInView) {
        EXPECT_NEAR(xAxis[0].from.y, PixelAt(scene, view, { 0, 0 }).y, 1e-6);
    }
}

std::string described(const std::string &a, const std::string &b, const std::string &c, const char *what, int step)
{
    return a + "; " + b + "; " + c + ": " + what + " " + std::to_string(step);
}

// The first view, and each of ten steps in, out and across, readable at
// the window's first size, at a wider one, and at 200 %.
void expectEveryViewReadable(const std::string &a, const std::string &b, const std::string &c)
{
    const Plan plan = Planned(a, b, c);
    ASSERT_TRUE(plan.x.to > plan.x.from) << a << "; " << b << "; " << c;
    const View first { plan.x, plan.y };
    struct Size
    {
        double width, height, scale;
    };
    for (const Size size : { Size { 278, 431, 1 }, Size { 480, 360, 1 }, Size { 556, 862, 2 } }) {
        const auto check = [&](const View &view, const char *what, int step) {
            const Scene scene = Draw(plan, view.x, view.y, size.width, size.height, ",", size.scale);
            expectReadable(plan, view, scene,
                           described(a, b, c, what, step) + " at " + std::to_string(int(size.width)), step == 0);
        };
        check(first, "first view", 0);
        for (const ViewKey key : { ViewKey::kZoomIn, ViewKey::kZoomOut, ViewKey::kPanLeft, ViewKey::kPanRight,
                                   ViewKey::kPanUp, ViewKey::kPanDown }) {
            View view = first;
            for (int step = 1; step <= 10; ++step) {
                view = Moved(view, first, key).view;
                check(view, key == ViewKey::kZoomIn ? "zoomed in" : key == ViewKey::kZoomOut ? "zoomed out" : "panned",
                      step);
            }
        }
    }
}

} // namespace

// Each root's value beside its own dot, in the window's graph: nearer it
// than the other root (0,5; 5; 10 once put «−2,76393» beside the root
// −7,236).
TEST(Graph, EachRootLabelBesideItsOwnRoot)
{
    const struct
    {
        const char *a, *b, *c;
    } cases[] = { { "0,5", "5", "10" }, { "1", "-3", "1" }, { "1", "-3", "2" }, { ",5", "5,", "010" },
                  { "0,25", "-1", "-3" } };
    const auto boxDistance = [](const Point &p, const Box &box) {
        return std::hypot(std::max({ box.left - p.x, 0.0, p.x - box.right }),
                          std::max({ box.top - p.y, 0.0, p.y - box.bottom }));
    };
    for (const auto &c : cases)
        for (const auto &[width, height] : { std::pair { 278.0, 431.0 }, std::pair { 480.0, 360.0 } }) {
            SCOPED_TRACE(std::string(c.a) + "; " + c.b + "; " + c.c + " at " + std::to_string(int(width)));
            const Plan plan = Planned(c.a, c.b, c.c);
            const Scene scene = Draw(plan, plan.x, plan.y, width, height, ",");
            // The two roots are the two dots on one height, the x axis's.
            std::vector<Point> roots;
            for (const Point &d : scene.dots)
                for (const Point &e : scene.dots)
                    if (&d != &e && std::abs(d.y - e.y) < 1e-9)
                        roots.push_back(d);
            ASSERT_EQ(roots.size(), 2u) << listed(scene);
            std::sort(roots.begin(), roots.end(), [](const Point &p, const Point &q) { return p.x < q.x; });
            std::vector<std::pair<double, Box>> labels; // value, box
            for (const Text &t : scene.texts)
                if (t.ink == Ink::kMark && t.text.find('(') == std::string::npos) {
                    std::string plain = t.text;
                    for (std::size_t at; (at = plain.find("\xE2\x88\x92")) != std::string::npos;)
                        plain.replace(at, 3, "-");
                    std::replace(plain.begin(), plain.end(), ',', '.');
                    labels.emplace_back(std::stod(plain), t.background);
                }
            ASSERT_EQ(labels.size(), 2u) << listed(scene);
            std::sort(labels.begin(), labels.end(), [](const auto &p, const auto &q) { return p.first < q.first; });
            for (std::size_t i = 0; i < 2; ++i) {
                const Box &box = labels[i].second;
                EXPECT_LT(boxDistance(roots[i], box), boxDistance(roots[1 - i], box)) << listed(scene);
            }
        }
}

// Labels that never collide nor run off, ticks that are always read, and
// the x axis only where y = 0 is: the cases the picture went wrong on, and
// a few hundred random ones.
TEST(Graph, EveryViewIsReadable)
{
    const char *cases[][3] = {
        { "1", "-3", "2" },         { "1", "0", "1" },        { "1", "-1000000", "1" },  { "1e-20", "1", "1" },
        { "1e-300", "1", "1e300" }, { "1", "1e300", "1" },    { "2", "0", "-8" },        { "1", "1", "0" },
        { "1", "0,2", "0,01" },     { "-2", "1", "-3" },      { "1000", "0", "-1" },     { "0,001", "0", "-1" },
        { "2e7", "-3e8", "1e9" },   { "-1", "3", "-2" },      { "1", "-5", "0" },        { "0", "2", "4" },
        { "0", "0", "5" },          { "0", "0", "0" },        { "1", "0", "0" },         { "0,25", "1", "1" },
        { "1e-4900", "0", "-1e4900" },
    };
    for (const auto &c : cases)
        expectEveryViewReadable(c[0], c[1], c[2]);
}

TEST(Graph, RandomViewsAreReadable)
{
    std::mt19937 random(20270102);
    const auto coefficient = [&random](bool mayBeZero) {
        std::uniform_int_distribution<int> kind(0, 9), digits(1, 999), sign(0, 1), power(-30, 30);
        const int k = kind(random);
        if (mayBeZero && k == 0)
            return std::string("0");
        std::string text = (sign(random) ? "-" : "") + std::to_string(digits(random));
        if (k >= 7)
            text.insert(text.size() - 1, ","); // 12,5
        if (k == 9 || k == 8)
            text += "e" + std::to_string(power(random));
        return text;
    };
    for (int i = 0; i < 300; ++i) {
        const std::string a = coefficient(i % 10 == 0), b = coefficient(true), c = coefficient(true);
        const Plan plan = Planned(a, b, c);
        const View first { plan.x, plan.y };
        const Scene scene = Draw(plan, first.x, first.y, 480, 360, ",");
        expectReadable(plan, first, scene, described(a, b, c, "first view", 0), true);
        View view = first;
        for (const ViewKey key : { ViewKey::kZoomIn, ViewKey::kZoomOut }) {
            for (int step = 1; step <= 10; ++step) {
                view = Moved(view, first, key).view;
                expectReadable(plan, view, Draw(plan, view.x, view.y, 480, 360, ","),
                               described(a, b, c, "zoomed", step), false);
            }
        }
        view = Moved(Moved(first, first, ViewKey::kPanUp).view, first, ViewKey::kPanLeft).view;
        expectReadable(plan, view, Draw(plan, view.x, view.y, 480, 360, ","), described(a, b, c, "panned", 1), false);
    }
}

// Long coordinates are labelled with a power of ten.
TEST(Graph, LongCoordinatesWithAPowerOfTen)
{
    struct Case
    {
        const char *a, *b, *c;
        const char *label;
    };
    const Case cases[] = {
        { "1", "-1000000", "1", "(5·10⁵; −2,5·10¹¹)" },
        { "1", "-3", "2", "(1,5; −0,25)" },
        { "1", "0,2", "0,01", "(−0,1; 0)" },
        { "1", "0", "999999,6", "(0; 1·10⁶)" }, // 9,999996 to four digits: 10
        { "1", "0", "123456", "(0; 1,235·10⁵)" },
        { "1", "0", "0,00012", "(0; 1,2·10⁻⁴)" },
        { "1", "0", "0,001", "(0; 0,001)" },
    };
    for (const Case &c : cases) {
        const Plan plan = Planned(c.a, c.b, c.c);
        const Scene scene = Draw(plan, plan.x, plan.y, 480, 360, ",");
        EXPECT_TRUE(saysText(scene, c.label)) << c.a << "; " << c.b << "; " << c.c << listed(scene);
    }
}

// Out to the zoom's limit, the labels carry a power of ten as the first
// view's do («400000000» had none); forty steps in, the long labels
// («0,87497515») fit the margin, which widens for them.
TEST(Graph, FarZoomsKeepTheirLabelsShortOrWhole)
{
    const Plan plan = Planned("1", "-3", "2");
    const View first { plan.x, plan.y };
    for (const ViewKey key : { ViewKey::kZoomOut, ViewKey::kZoomIn }) {
        View view = first;
        for (int step = 1; step <= (key == ViewKey::kZoomOut ? 100 : 40); ++step)
            view = Moved(view, first, key, Point { 1.25, plan.curve.At(1.25) }).view;
        const Scene scene = Draw(plan, view.x, view.y, 278, 431, ",");
        expectReadable(plan, view, scene, key == ViewKey::kZoomOut ? "out to the limit" : "in 40", false);
        bool powered = false;
        for (const Text &t : scene.texts) {
            powered = powered || t.text.rfind("× 10", 0) == 0;
            if (isTickLabel(t) && key == ViewKey::kZoomOut) {
                const std::string whole = t.text.substr(0, t.text.find(','));
                EXPECT_LE(whole.size(), std::string("−10000").size()) << t.text; // five digits at most
            }
        }
        EXPECT_EQ(powered, key == ViewKey::kZoomOut) << listed(scene);
    }
}
