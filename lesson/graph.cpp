// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "lesson/graph.h"

#include "lesson/spoken.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lesson::graph {

namespace {

// Not printf: the program runs in the user's locale, whose separator may
// be a comma, and SVG's numbers have a point.
std::string fixed(double v, int decimals)
{
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

// Below 10⁻³ or from 10⁶ on, a magnitude is written with a power.
bool wantsPower(long long exponent)
{
    return exponent < -3 || exponent >= 6;
}

} // namespace

Decimal ToDecimal(const Rational &value)
{
    if (value == 0)
        return {};
    constexpr int kDigits = 17; // a double's worth
    const LeadingDigits leading = Leading(value, kDigits);
    const double significand = static_cast<double>(leading.digits.convert_to<unsigned long long>()) / 1e16;
    return { value < 0 ? -significand : significand, leading.power };
}

double InUnits(const Decimal &value, long long power)
{
    const long long shift = value.exponent - power;
    if (value.significand == 0 || shift < -330)
        return 0;
    return value.significand * std::pow(10.0, static_cast<double>(std::min<long long>(shift, 300)));
}

Axis FitAxis(const std::vector<Decimal> &values)
{
    Axis axis;
    long long largest = 0;
    bool any = false;
    for (const Decimal &v : values) {
        if (v.significand != 0 && (!any || v.exponent > largest)) {
            largest = v.exponent;
            any = true;
        }
    }
    axis.power = any && wantsPower(largest) ? largest : 0;
    double low = 0, high = 0;
    bool first = true;
    for (const Decimal &v : values) {
        const double x = InUnits(v, axis.power);
        low = first ? x : std::min(low, x);
        high = first ? x : std::max(high, x);
        first = false;
    }
    double span = high - low;
    if (span <= std::abs(high) * 1e-12) { // nothing, or a rounding's width
        const double size = std::max(std::abs(low), std::abs(high));
        span = size > 0 ? size : 2;
        low -= span / 2;
        high += span / 2;
    }
    axis.from = low - span / 8;
    axis.to = high + span / 8;
    return axis;
}

double NiceStep(double span, int most)
{
    if (!(span > 0) || most < 1)
        return 1;
    const double raw = span / most;
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (;;) {
        for (const double factor : { 1.0, 2.0, 5.0 }) {
            if (factor * power >= raw * (1 - 1e-12))
                return factor * power;
        }
        power *= 10;
    }
}

std::vector<double> TickPositions(double from, double to, double step)
{
    std::vector<double> ticks;
    if (!(step > 0) || !(to >= from))
        return ticks;
    const double first = std::ceil(from / step - 1e-9);
    for (double k = first; k * step <= to + step * 1e-9 && ticks.size() < 1000; ++k)
        ticks.push_back(std::abs(k) < 0.5 ? 0.0 : k * step); // exact multiples, no −0
    return ticks;
}

std::string TickLabel(double value, double step, std::string_view separator)
{
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    std::string label = fixed(std::abs(value), decimals);
    if (const std::size_t point = label.find('.'); point != std::string::npos)
        label.replace(point, 1, separator);
    const bool zero = label.find_first_not_of("0.,") == std::string::npos;
    return (value < 0 && !zero ? "−" : "") + label;
}

std::string PowerLabel(long long power)
{
    return power == 0 ? std::string() : "× 10" + Superscript(power);
}

Curve InUnits(const Decimal &a, const Decimal &b, const Decimal &c, const Axis &x, const Axis &y)
{
    return { InUnits(a, y.power - 2 * x.power), InUnits(b, y.power - x.power), InUnits(c, y.power) };
}

namespace {

class Sampler
{
public:
    Sampler(const Curve &curve, const Axis &y, double xPerPixel, double yPerPixel, double tolerance)
        : m_curve(curve), m_low(y.from - (y.to - y.from)), m_high(y.to + (y.to - y.from)),
          m_xPerPixel(xPerPixel), m_yPerPixel(yPerPixel), m_tolerance(tolerance)
    { }

    Point At(double x) const { return { x, std::clamp(m_curve.At(x), m_low, m_high) }; }

    // Adds the points after `from` up to and with `to`.
    void Segment(const Point &from, const Point &to, int depth, std::vector<Point> &points) const
    {
        const Point middle = At((from.x + to.x) / 2);
        const double off = std::abs(middle.y - (from.y + to.y) / 2) / m_yPerPixel;
        const bool wide = (to.x - from.x) / m_xPerPixel > 1;
        if (depth < 20 && wide && off > m_tolerance) {
            Segment(from, middle, depth + 1, points);
            Segment(middle, to, depth + 1, points);
            return;
        }
        points.push_back(to);
    }

private:
    Curve m_curve;
    double m_low, m_high, m_xPerPixel, m_yPerPixel, m_tolerance;
};

} // namespace

std::vector<Point> Polyline(const Curve &curve, const Axis &x, const Axis &y, double width, double height,
                            double tolerance)
{
    std::vector<Point> points;
    if (!(width > 0) || !(height > 0) || !(x.to > x.from) || !(y.to > y.from))
        return points;
    const Sampler sampler(curve, y, (x.to - x.from) / width, (y.to - y.from) / height, tolerance);
    // A few even steps first: a parabola's turn can hide between two points
    // that lie level.
    constexpr int kFirstSteps = 16;
    Point previous = sampler.At(x.from);
    points.push_back(previous);
    for (int i = 1; i <= kFirstSteps; ++i) {
        const Point next = sampler.At(x.from + (x.to - x.from) * i / kFirstSteps);
        sampler.Segment(previous, next, 0, points);
        previous = next;
    }
    return points;
}

namespace {

std::string crossingsOfTheXAxis(const Facts &facts)
{
    switch (facts.roots.size()) {
    case 0: return "не пересекает ось x";
    case 1: return "касается оси x в точке " + facts.roots[0].text;
    default: return "пересекает ось x в точках " + facts.roots[0].text + " и " + facts.roots[1].text;
    }
}

std::string describedParabola(const Facts &facts)
{
    const std::string yAxis = facts.roots.size() == 2 ? ", ось y в точке " : ", пересекает ось y в точке ";
    return "Парабола y = " + facts.leftSide + ", ветви направлены " + (facts.a > 0 ? "вверх" : "вниз")
            + ", вершина (" + facts.x0->text + "; " + facts.y0->text + "), " + crossingsOfTheXAxis(facts) + yAxis
            + facts.cText;
}

std::string describedLine(const Facts &facts)
{
    if (facts.b == 0 && facts.c == 0)
        return "Прямая y = 0 — это сама ось x";
    if (facts.b == 0)
        return "Прямая y = " + facts.cText + ", параллельна оси x, пересекает ось y в точке " + facts.cText;
    return "Прямая y = " + facts.leftSide + ", пересекает ось x в точке " + facts.roots[0].text
            + ", ось y в точке " + facts.cText;
}

Rational powerOfTen(long long power)
{
    const Rational ten = boost::multiprecision::pow(Integer(10), static_cast<unsigned>(std::llabs(power)));
    return power < 0 ? Rational(1) / ten : ten;
}

Rational valueAt(const Facts &facts, const Rational &x)
{
    return (facts.a * x + facts.b) * x + facts.c;
}

// Whether the first view reaches down (or up) to y = 0, so that a parabola
// with no roots is seen not to reach the x axis. It gives that up only when
// the curve's own rise across the view is below 10⁻¹⁰ of its distance from
// the axis: with the axis in view, such a curve would be a flat line.
bool showsTheXAxis(const Facts &facts)
{
    if (!facts.roots.empty() || facts.c == 0)
        return true;
    Rational nearest = abs(facts.c), rise = 0;
    if (facts.x0) {
        nearest = std::min<Rational>(nearest, abs(facts.y0->value));
        // The view spans the vertex to its mirror of (0; c), or ±1 about it.
        const Rational halfWidth = std::max<Rational>(abs(facts.x0->value), Rational(1));
        rise = abs(facts.a) * halfWidth * halfWidth;
    }
    // A level line (rise 0) is given a view of its own size anyway.
    return nearest == 0 || rise == 0 || rise * Rational(10000000000) >= nearest;
}

} // namespace

Plan PlanOf(const Facts &facts)
{
    Plan plan;
    if (!facts.known)
        return plan;
    plan.line = facts.a == 0;
    const Decimal zero;
    std::vector<Decimal> xs { zero }, ys { ToDecimal(facts.c) };
    if (showsTheXAxis(facts))
        ys.push_back(zero);
    for (const Facts::Value &root : facts.roots) {
        xs.push_back(ToDecimal(root.value));
        ys.push_back(zero);
    }
    if (facts.x0) {
        xs.push_back(ToDecimal(facts.x0->value));
        ys.push_back(ToDecimal(facts.y0->value));
        // (0; c) mirrored in the axis of symmetry: both branches in view,
        // where the roots and the vertex alone would show one, or a point.
        xs.push_back(ToDecimal(2 * facts.x0->value));
    }
    plan.x = FitAxis(xs);
    // A curve that never meets the axis is shown up to the view's sides, so
    // that the gap between it and the axis is seen beside its bowl.
    if (facts.roots.empty())
        for (double end : { plan.x.from, plan.x.to })
            ys.push_back(ToDecimal(valueAt(facts, Rational(end) * powerOfTen(plan.x.power))));
    plan.y = FitAxis(ys);
    plan.curve = InUnits(ToDecimal(facts.a), ToDecimal(facts.b), ToDecimal(facts.c), plan.x, plan.y);
    for (const Facts::Value &root : facts.roots)
        plan.marks.push_back(
                { Mark::Kind::kRoot, { InUnits(ToDecimal(root.value), plan.x.power), 0 }, root.text, root.text, "0" });
    if (facts.x0) {
        const Point vertex { InUnits(ToDecimal(facts.x0->value), plan.x.power),
                             InUnits(ToDecimal(facts.y0->value), plan.y.power) };
        plan.marks.push_back({ Mark::Kind::kVertex, vertex, "(" + facts.x0->text + "; " + facts.y0->text + ")",
                               facts.x0->text, facts.y0->text });
        plan.symmetry = vertex.x;
    }
    plan.marks.push_back(
            { Mark::Kind::kYIntercept, { 0, InUnits(ToDecimal(facts.c), plan.y.power) }, "(0; " + facts.cText + ")",
              "0", facts.cText });
    plan.description = plan.line ? describedLine(facts) : describedParabola(facts);
    plan.spokenDescription = Spoken(plan.description);
    return plan;
}

View Zoomed(const View &view, double factor, const Point &about)
{
    const auto zoomed = [factor](const Axis &axis, double at) {
        const double span = axis.to - axis.from;
        const double wanted = std::clamp(span * factor, 1e-9, 1e9);
        const double f = wanted / span;
        Axis result = axis;
        result.from = at - (at - axis.from) * f;
        result.to = result.from + wanted;
        return result;
    };
    return { zoomed(view.x, about.x), zoomed(view.y, about.y) };
}

View Panned(const View &view, double right, double up)
{
    View result = view;
    const double dx = (view.x.to - view.x.from) * right, dy = (view.y.to - view.y.from) * up;
    result.x.from += dx;
    result.x.to += dx;
    result.y.from += dy;
    result.y.to += dy;
    return result;
}

View Moved(const View &view, const View &first, ViewKey key)
{
    const Point centre { (view.x.from + view.x.to) / 2, (view.y.from + view.y.to) / 2 };
    switch (key) {
    case ViewKey::kZoomIn: return Zoomed(view, 1 / 1.25, centre);
    case ViewKey::kZoomOut: return Zoomed(view, 1.25, centre);
    case ViewKey::kPanLeft: return Panned(view, -0.1, 0);
    case ViewKey::kPanRight: return Panned(view, 0.1, 0);
    case ViewKey::kPanUp: return Panned(view, 0, 0.1);
    case ViewKey::kPanDown: return Panned(view, 0, -0.1);
    case ViewKey::kFirstView: break;
    }
    return first;
}

namespace {

constexpr double kMargin = 28; // room for the tick labels and the axis names

// Between the view's units and the scene's plot area, both ways.
class Mapping
{
public:
    Mapping(const Scene &scene, const View &view) : m_scene(scene), m_view(view) { }

    double X(double x) const
    {
        return m_scene.plotLeft + share(x, m_view.x) * (m_scene.plotRight - m_scene.plotLeft);
    }
    double Y(double y) const
    {
        return m_scene.plotBottom - share(y, m_view.y) * (m_scene.plotBottom - m_scene.plotTop);
    }
    Point At(const Point &p) const { return { X(p.x), Y(p.y) }; }
    Point UnitsAt(const Point &pixel) const
    {
        const double fx = (pixel.x - m_scene.plotLeft) / (m_scene.plotRight - m_scene.plotLeft);
        const double fy = (m_scene.plotBottom - pixel.y) / (m_scene.plotBottom - m_scene.plotTop);
        return { m_view.x.from + fx * (m_view.x.to - m_view.x.from), m_view.y.from + fy * (m_view.y.to - m_view.y.from) };
    }

private:
    static double share(double v, const Axis &axis) { return (v - axis.from) / (axis.to - axis.from); }

    const Scene &m_scene;
    View m_view;
};

// Where an axis crosses the other: at its zero when that is in view, else
// at the nearer edge.
double crossing(const Axis &other)
{
    return std::clamp(0.0, other.from, other.to);
}

// Whether an axis's zero, where the other axis lies, is in view.
bool inView(const Axis &axis)
{
    return axis.from <= 0 && axis.to >= 0;
}

std::vector<Point> arrowHead(const Point &tip, double dx, double dy, double scale)
{
    const double length = 9 * scale, half = 4 * scale;
    const Point back { tip.x - dx * length, tip.y - dy * length };
    return { tip, { back.x - dy * half, back.y + dx * half }, { back.x + dy * half, back.y - dx * half } };
}

// The marks in view, one for each dot: marks that fall on one point (the
// vertex and (0; c) when b = 0, a root and (0; 0) when c = 0) are drawn
// once, named by their coordinates.
std::vector<Mark> shownMarks(const Plan &plan, const Mapping &map, const Axis &x, const Axis &y, double apart)
{
    std::vector<Mark> shown;
    for (const Mark &mark : plan.marks) {
        if (mark.at.x < x.from || mark.at.x > x.to || mark.at.y < y.from || mark.at.y > y.to)
            continue;
        const Point at = map.At(mark.at);
        const auto same = std::find_if(shown.begin(), shown.end(), [&](const Mark &other) {
            const Point there = map.At(other.at);
            return std::abs(there.x - at.x) < apart && std::abs(there.y - at.y) < apart;
        });
        if (same == shown.end())
            shown.push_back(mark);
        else if (mark.kind != Mark::Kind::kRoot && same->kind == Mark::Kind::kRoot)
            *same = mark;
    }
    return shown;
}

} // namespace

Scene Draw(const Plan &plan, const Axis &x, const Axis &y, double width, double height, std::string_view separator,
           double scale)
{
    Scene scene;
    scene.scale = scale;
    const double margin = kMargin * scale;
    scene.width = width;
    scene.height = height;
    scene.plotLeft = margin;
    scene.plotTop = margin / 2;
    scene.plotRight = std::max(scene.plotLeft + 1, width - margin / 2);
    scene.plotBottom = std::max(scene.plotTop + 1, height - margin);
    const Mapping map(scene, { x, y });
    const double plotWidth = scene.plotRight - scene.plotLeft, plotHeight = scene.plotBottom - scene.plotTop;

    const double xStep = NiceStep(x.to - x.from, std::max(2, static_cast<int>(plotWidth / (70 * scale))));
    const double yStep = NiceStep(y.to - y.from, std::max(2, static_cast<int>(plotHeight / (45 * scale))));
    scene.xStep = xStep;
    scene.yStep = yStep;
    const std::vector<double> xTicks = TickPositions(x.from, x.to, xStep), yTicks = TickPositions(y.from, y.to, yStep);
    for (double t : xTicks)
        scene.strokes.push_back({ { map.X(t), scene.plotTop }, { map.X(t), scene.plotBottom }, Ink::kGrid });
    for (double t : yTicks)
        scene.strokes.push_back({ { scene.plotLeft, map.Y(t) }, { scene.plotRight, map.Y(t) }, Ink::kGrid });

    // The tick labels run along an axis, or along the edge nearer to it.
    const double xAxisY = map.Y(crossing(y)), yAxisX = map.X(crossing(x));
    const double u = scale; // a pixel at 100 %
    const double lineHeight = 15 * u;
    const auto note = [&](const AxisNote &text, Point at, Anchor anchor, bool upwards) {
        const double second = upwards ? -lineHeight : lineHeight;
        scene.texts.push_back({ at, std::string(upwards ? text.where : text.meaning), anchor });
        scene.texts.push_back({ { at.x, at.y + second }, std::string(upwards ? text.meaning : text.where), anchor });
    };
    if (inView(y)) {
        scene.strokes.push_back({ { scene.plotLeft, xAxisY }, { scene.plotRight, xAxisY }, Ink::kAxis });
        scene.arrowHeads.push_back(arrowHead({ scene.plotRight, xAxisY }, 1, 0, u));
        scene.texts.push_back({ { scene.plotRight - 2 * u, xAxisY - 6 * u }, "x", Anchor::kEnd });
    } else {
        const bool below = y.from > 0;
        const bool atLeft = yAxisX > (scene.plotLeft + scene.plotRight) / 2;
        note(below ? kXAxisBelow : kXAxisAbove,
             { atLeft ? scene.plotLeft + 6 * u : scene.plotRight - 6 * u,
               below ? scene.plotBottom - 6 * u : scene.plotTop + 28 * u },
             atLeft ? Anchor::kStart : Anchor::kEnd, below);
    }
    if (inView(x)) {
        scene.strokes.push_back({ { yAxisX, scene.plotBottom }, { yAxisX, scene.plotTop }, Ink::kAxis });
        scene.arrowHeads.push_back(arrowHead({ yAxisX, scene.plotTop }, 0, -1, u));
        scene.texts.push_back({ { yAxisX + 6 * u, scene.plotTop + 10 * u }, "y", Anchor::kStart });
    } else {
        const bool left = x.from > 0;
        const bool atTop = xAxisY > (scene.plotTop + scene.plotBottom) / 2;
        note(left ? kYAxisLeft : kYAxisRight,
             { left ? scene.plotLeft + 6 * u : scene.plotRight - 6 * u,
               atTop ? scene.plotTop + 16 * u : scene.plotBottom - 6 * u - lineHeight },
             left ? Anchor::kStart : Anchor::kEnd, false);
    }
    for (double t : xTicks)
        if (t != 0 || crossing(x) != 0)
            scene.texts.push_back({ { map.X(t), xAxisY + 14 * u }, TickLabel(t, xStep, separator), Anchor::kMiddle });
    for (double t : yTicks)
        if (t != 0 || crossing(y) != 0)
            scene.texts.push_back({ { yAxisX - 4 * u, map.Y(t) + 4 * u }, TickLabel(t, yStep, separator), Anchor::kEnd });
    if (x.power != 0)
        scene.texts.push_back({ { scene.plotRight, xAxisY + 26 * u }, PowerLabel(x.power), Anchor::kEnd });
    if (y.power != 0)
        scene.texts.push_back({ { yAxisX + 6 * u, scene.plotTop + 24 * u }, PowerLabel(y.power), Anchor::kStart });

    if (plan.symmetry && *plan.symmetry > x.from && *plan.symmetry < x.to)
        scene.strokes.push_back({ { map.X(*plan.symmetry), scene.plotTop }, { map.X(*plan.symmetry), scene.plotBottom },
                                  Ink::kSymmetry, true });
    for (const Point &p : Polyline(plan.curve, x, y, plotWidth, plotHeight, 0.25 * scale))
        scene.curve.push_back(map.At(p));
    for (const Mark &mark : shownMarks(plan, map, x, y, 2 * scale)) {
        const Point at = map.At(mark.at);
        scene.dots.push_back(at);
        // A root at the vertex (a double one) is labelled by the vertex.
        if (mark.kind == Mark::Kind::kRoot && plan.symmetry && std::abs(map.X(*plan.symmetry) - at.x) < 2 * u)
            continue;
        const bool below = mark.kind == Mark::Kind::kVertex && plan.curve.a > 0;
        // Near the right edge the label goes to the dot's left.
        const bool left = at.x > scene.plotRight - 70 * u;
        scene.texts.push_back({ { left ? at.x - 6 * u : at.x + 6 * u, below ? at.y + 16 * u : at.y - 8 * u }, mark.label,
                                left ? Anchor::kEnd : Anchor::kStart, Ink::kMark });
    }
    return scene;
}

namespace {

// A coordinate of the trace point to the given precision (x to a tenth of
// its grid's step, y finer: a parabola's values rarely fall on the grid),
// its trailing zeros dropped, with the axis's power of ten.
std::string coordinate(double value, double precision, long long power, std::string_view separator)
{
    std::string text = TickLabel(value, precision, separator);
    if (const std::size_t point = text.find(separator); point != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.size() == point + separator.size())
            text.resize(point);
        if (text == "−0")
            text = "0";
    }
    if (power != 0 && text != "0")
        text += "·10" + Superscript(power);
    return text;
}

const Mark *markOf(const Plan &plan, Mark::Kind kind, double after = -HUGE_VAL)
{
    const Mark *found = nullptr;
    for (const Mark &m : plan.marks)
        if (m.kind == kind && m.at.x > after && (!found || m.at.x < found->at.x))
            found = &m;
    return found;
}

Traced traced(const Point &at, std::string text)
{
    return { at, text, Spoken(text) };
}

} // namespace

Traced Trace(const Plan &plan, const Scene &scene, const std::optional<Point> &from, TraceKey key,
             std::string_view separator)
{
    const Mark *vertex = markOf(plan, Mark::Kind::kVertex);
    const Point start = from ? *from : vertex ? vertex->at : Point { 0, plan.curve.At(0) };
    const auto named = [](const char *name, const Mark &mark) {
        return traced(mark.at, std::string(name) + ": x = " + mark.xText + "; y = " + mark.yText);
    };
    const auto moved = [&](double dx) {
        const double x = start.x + dx;
        const Point at { x, plan.curve.At(x) };
        return traced(at, "x = " + coordinate(at.x, scene.xStep / 10, plan.x.power, separator)
                                  + "; y = " + coordinate(at.y, scene.yStep / 10000, plan.y.power, separator));
    };
    switch (key) {
    case TraceKey::kLeft: return moved(-scene.xStep);
    case TraceKey::kRight: return moved(scene.xStep);
    case TraceKey::kFineLeft: return moved(-scene.xStep / 10);
    case TraceKey::kFineRight: return moved(scene.xStep / 10);
    case TraceKey::kNextRoot: {
        const Mark *root = markOf(plan, Mark::Kind::kRoot, start.x + scene.xStep * 1e-6);
        if (!root)
            root = markOf(plan, Mark::Kind::kRoot); // from the first again
        if (!root)
            return traced(start, "корней нет");
        return named("корень", *root);
    }
    case TraceKey::kVertex:
        if (!vertex)
            return traced(start, "у прямой нет вершины");
        return named("вершина", *vertex);
    case TraceKey::kYAxis:
        break;
    }
    const Mark *yAxis = markOf(plan, Mark::Kind::kYIntercept);
    if (!yAxis)
        return traced(start, "графика нет");
    return named("точка на оси y", *yAxis);
}

Point UnitsAt(const Scene &scene, const View &view, const Point &pixel)
{
    return Mapping(scene, view).UnitsAt(pixel);
}

Point PixelAt(const Scene &scene, const View &view, const Point &units)
{
    return Mapping(scene, view).At(units);
}

const std::string &InkColour(const Palette &palette, Ink ink)
{
    switch (ink) {
    case Ink::kGrid: return palette.grid;
    case Ink::kAxis: return palette.axis;
    case Ink::kSymmetry: return palette.symmetry;
    case Ink::kCurve: return palette.curve;
    case Ink::kMark: return palette.mark;
    case Ink::kText: break;
    }
    return palette.text;
}

Palette PaperPalette()
{
    return { "#ffffff", "#e4e4e4", "#303030", "#707070", "#0b4fb3", "#b3260b", "#202020" };
}

namespace {

struct Rgb
{
    double r, g, b;
};

Rgb rgb(const std::string &hex)
{
    const auto part = [&hex](int i) { return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0; };
    return { part(0), part(1), part(2) };
}

std::string hexOf(const Rgb &c)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex = "#";
    for (double v : { c.r, c.g, c.b }) {
        const int byte = std::clamp(static_cast<int>(std::lround(v * 255)), 0, 255);
        hex += digits[byte / 16];
        hex += digits[byte % 16];
    }
    return hex;
}

double luminance(const std::string &hex)
{
    const Rgb c = rgb(hex);
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

std::string blended(const std::string &a, const std::string &b, double share)
{
    const Rgb x = rgb(a), y = rgb(b);
    return hexOf({ x.r + (y.r - x.r) * share, x.g + (y.g - x.g) * share, x.b + (y.b - x.b) * share });
}

} // namespace

double ContrastRatio(const std::string &a, const std::string &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Palette ScreenPalette(const std::string &background, const std::string &text, const std::string &highlight)
{
    const bool dark = luminance(background) < 0.18;
    const auto readable = [&](std::initializer_list<std::string> candidates, const std::string &fallback,
                              double ratio) {
        for (const std::string &c : candidates)
            if (ContrastRatio(c, background) >= ratio)
                return c;
        return fallback;
    };
    Palette p;
    p.background = background;
    p.text = readable({ text }, dark ? "#ffffff" : "#000000", 4.5);
    p.axis = p.text;
    p.grid = blended(background, p.text, 0.14);
    p.symmetry = blended(background, p.text, 0.55);
    p.curve = readable({ highlight, dark ? "#6ea8ff" : "#0b4fb3" }, p.text, 3);
    p.mark = readable({ dark ? "#ff8a65" : "#b3260b" }, p.text, 3);
    return p;
}

namespace {

std::string number(double v)
{
    return fixed(v, 2);
}

std::string escaped(const std::string &text)
{
    std::string result;
    for (char c : text) {
        switch (c) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        default: result += c;
        }
    }
    return result;
}

} // namespace

std::string Svg(const Scene &scene, const Palette &palette)
{
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
            + number(scene.width) + "\" height=\"" + number(scene.height) + "\" viewBox=\"0 0 "
            + number(scene.width) + " " + number(scene.height) + "\">\n";
    svg += "<defs><clipPath id=\"plot\"><rect x=\"" + number(scene.plotLeft) + "\" y=\"" + number(scene.plotTop)
            + "\" width=\"" + number(scene.plotRight - scene.plotLeft) + "\" height=\""
            + number(scene.plotBottom - scene.plotTop) + "\"/></clipPath></defs>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + palette.background + "\"/>\n";
    for (const Stroke &s : scene.strokes)
        svg += "<line x1=\"" + number(s.from.x) + "\" y1=\"" + number(s.from.y) + "\" x2=\"" + number(s.to.x)
                + "\" y2=\"" + number(s.to.y) + "\" stroke=\"" + InkColour(palette, s.ink) + "\" stroke-width=\""
                + number(scene.WidthOf(s)) + "\"" + (s.dashed ? " stroke-dasharray=\"6 4\"" : "") + "/>\n";
    for (const auto &head : scene.arrowHeads) {
        svg += "<polygon points=\"";
        for (const Point &p : head)
            svg += number(p.x) + "," + number(p.y) + " ";
        svg.back() = '"';
        svg += " fill=\"" + palette.axis + "\"/>\n";
    }
    if (!scene.curve.empty()) {
        svg += "<path clip-path=\"url(#plot)\" fill=\"none\" stroke=\"" + palette.curve + "\" stroke-width=\""
                + number(scene.CurveWidth()) + "\" stroke-linejoin=\"round\" d=\"";
        for (std::size_t i = 0; i < scene.curve.size(); ++i)
            svg += (i == 0 ? "M" : " L") + number(scene.curve[i].x) + " " + number(scene.curve[i].y);
        svg += "\"/>\n";
    }
    for (const Point &p : scene.dots)
        svg += "<circle cx=\"" + number(p.x) + "\" cy=\"" + number(p.y) + "\" r=\"" + number(scene.DotRadius())
                + "\" fill=\"" + palette.mark + "\"/>\n";
    for (const Text &t : scene.texts) {
        const char *anchor = t.anchor == Anchor::kStart ? "start" : t.anchor == Anchor::kMiddle ? "middle" : "end";
        svg += "<text x=\"" + number(t.at.x) + "\" y=\"" + number(t.at.y) + "\" text-anchor=\"" + anchor
                + "\" font-family=\"DejaVu Sans, Segoe UI, sans-serif\" font-size=\"" + number(scene.FontPixels())
                + "\" fill=\"" + InkColour(palette, t.ink) + "\">" + escaped(t.text) + "</text>\n";
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace lesson::graph
