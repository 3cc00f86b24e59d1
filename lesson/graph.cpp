// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "lesson/graph.h"

#include "lesson/properties.h"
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
    // Room for the longest case: a sign, the 309 integer digits of the largest double, a point and
    // 89 decimals make 400 characters.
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

// Splits a rational into a significand and a separate power of ten, so that values far outside a
// double's range still compare and scale. −7/3 gives the digits 23333333333333333 and power 0,
// hence {−2.33…, 0}. Zero has no leading digit and returns at once.
Decimal ToDecimal(const Rational &value)
{
    if (value == 0)
        return {};
    constexpr int kDigits = 17; // a double's worth
    const LeadingDigits leading = Leading(value, kDigits);
    // Seventeen digits stay below 10^17, which fits an unsigned 64-bit integer; dividing by 1e16
    // puts the point after the first digit.
    const double significand = static_cast<double>(leading.digits.convert_to<unsigned long long>()) / 1e16;
    return { value < 0 ? -significand : significand, leading.power };
}

// Divides the value by 10^power, working on the exponents first so that neither number has to fit
// a double by itself: 2.5·10^7 in units of 10^6 has shift 1 and gives 25.
double InUnits(const Decimal &value, long long power)
{
    const long long shift = value.exponent - power;
    // A significand of at most 10 times 10^−331 is below the smallest positive double, so the
    // result would be zero anyway.
    if (value.significand == 0 || shift < -330)
        return 0;
    // The cap at 300 keeps pow and the product finite; a value that large is far outside the
    // picture whatever its exact size.
    return value.significand * std::pow(10.0, static_cast<double>(std::min<long long>(shift, 300)));
}

// Works in two passes, since the units must be settled before the values can be compared as
// doubles: the first finds the power of ten, the second the range in those units. An eighth of the
// span is then added at both ends, so 0 and 4 give −0.5 to 4.5. An empty list gives −1.25 to 1.25.
Axis FitAxis(const std::vector<Decimal> &values)
{
    Axis axis;
    long long largest = 0;
    bool any = false;
    for (const Decimal &v : values) {
        // Zeros are passed over because their exponent says nothing about size. The flag lets a
        // negative exponent replace the initial 0: for 0 and 3·10^−5 the largest is −5, and the
        // axis counts in units of 10^−5.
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
    // Equal values would make an axis of no length, by which the mapping to pixels divides. The
    // range is widened by the value's own size: a lone 4 becomes 2 to 6, and 1.5 to 6.5 with the
    // margins. All zeros get a span of 2.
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

// The smallest step of the form 1, 2 or 5 times a power of ten that cuts the span into no more
// than `most` intervals. For a span of 7 and at most 5 intervals raw is 1.4, so 1 is too small and
// 2 is returned. For raw = 7 the factors 1, 2 and 5 all fail, and the next round gives 10.
double NiceStep(double span, int most)
{
    // Written as a negation so that NaN is turned away too; log10 below needs a positive number.
    if (!(span > 0) || most < 1)
        return 1;
    const double raw = span / most;
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (;;) {
        for (const double factor : { 1.0, 2.0, 5.0 }) {
            // The slack accepts a step that rounding in the division has left a hair below raw,
            // instead of jumping to the next larger one.
            if (factor * power >= raw * (1 - 1e-12))
                return factor * power;
        }
        power *= 10;
    }
}

// Multiples of the step within the range, ends included: −1.25 to 1.25 by 0.5 gives −1, −0.5, 0,
// 0.5, 1. The slack of 1e-9 of a step keeps a tick that rounding pushes just past an end, and the
// limit of 1000 ends the loop even when the step is tiny beside the range.
std::vector<double> TickPositions(double from, double to, double step)
{
    std::vector<double> ticks;
    if (!(step > 0) || !(to >= from))
        return ticks;
    const double first = std::ceil(from / step - 1e-9);
    // Each tick is computed from its index, not by adding up steps, so errors don't accumulate.
    // Zero comes out as exactly 0.0, on which Draw's comparison with 0 relies.
    for (double k = first; k * step <= to + step * 1e-9 && ticks.size() < 1000; ++k)
        ticks.push_back(std::abs(k) < 0.5 ? 0.0 : k * step); // exact multiples, no −0
    return ticks;
}

std::string TickLabel(double value, double step, std::string_view separator)
{
    // A step of nothing (a view of no width) has no decimals to give.
    const double digits = step > 0 && std::isfinite(step) ? std::ceil(-std::log10(step) - 1e-9) : 0;
    const int decimals = static_cast<int>(std::clamp(digits, 0.0, 30.0));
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

// Rewrites y = ax² + bx + c for scaled axes. With x = X·10^p and y = Y·10^q, a is multiplied by
// 10^(2p−q), b by 10^(p−q) and c by 10^−q. For p = 2, q = 6 and a = 3 the new a is 0.03, as
// 3·(100X)² = 0.03X²·10^6.
Curve InUnits(const Decimal &a, const Decimal &b, const Decimal &c, const Axis &x, const Axis &y)
{
    return { InUnits(a, y.power - 2 * x.power), InUnits(b, y.power - x.power), InUnits(c, y.power) };
}

namespace {

// Halves a stretch of the curve until its chord can't be told from it on the screen. The curve
// works in axis units, while the tolerance is in pixels, hence the two units-per-pixel factors.
class Sampler
{
public:
    // Heights are held within one view height above and below the view. The coordinates stay
    // moderate however steep the curve is, yet the line still leaves the view instead of stopping
    // at its edge.
    Sampler(const Curve &curve, const Axis &y, double xPerPixel, double yPerPixel, double tolerance)
        : m_curve(curve), m_low(y.from - (y.to - y.from)), m_high(y.to + (y.to - y.from)),
          m_xPerPixel(xPerPixel), m_yPerPixel(yPerPixel), m_tolerance(tolerance)
    { }

    Point At(double x) const { return { x, std::clamp(m_curve.At(x), m_low, m_high) }; }

    // Adds the points after `from` up to and with `to`.
    void Segment(const Point &from, const Point &to, int depth, std::vector<Point> &points) const
    {
        const Point middle = At((from.x + to.x) / 2);
        // A parabola is farthest from its chord at the middle x, so one test there covers the
        // whole stretch. Halving divides the gap by four: 16 pixels take three levels to come down
        // to 0.25.
        const double off = std::abs(middle.y - (from.y + to.y) / 2) / m_yPerPixel;
        const bool wide = (to.x - from.x) / m_xPerPixel > 1;
        // A stretch no wider than a pixel is not split, since nothing more could be seen, and the
        // depth limit bounds the recursion in any case.
        if (depth < 20 && wide && off > m_tolerance) {
            Segment(from, middle, depth + 1, points);
            Segment(middle, to, depth + 1, points);
            return;
        }
        // Only the end is added; the start was added by the previous stretch, so a shared point
        // appears once and the order stays left to right.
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
    // Without a width, a height or a range in both directions the units per pixel would be zero or
    // undefined, so the result is empty. NaN ends up here too.
    if (!(width > 0) || !(height > 0) || !(x.to > x.from) || !(y.to > y.from))
        return points;
    const Sampler sampler(curve, y, (x.to - x.from) / width, (y.to - y.from) / height, tolerance);
    // A few even steps first: a parabola's turn can hide between two points
    // that lie level.
    constexpr int kFirstSteps = 16;
    // The first point is added by hand, because Segment adds only what comes after its start.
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
    // The wording for one root is that of a parabola touching the axis; a line, which crosses it,
    // has its own text in describedLine. The last case reads two roots.
    switch (facts.roots.size()) {
    case 0: return "не пересекает ось x";
    case 1: return "касается оси x в точке " + facts.roots[0].text;
    default: return "пересекает ось x в точках " + facts.roots[0].text + " и " + facts.roots[1].text;
    }
}

// The function's properties, as «Решение» writes them.
std::string describedProperties(const Facts &facts)
{
    const Properties properties = PropertiesOf(facts);
    return "Функция " + properties.monotony + "; " + properties.extremum + ". Знаки функции: " + properties.signs;
}

std::string describedParabola(const Facts &facts)
{
    const std::string yAxis = facts.roots.size() == 2 ? ", ось y в точке " : ", пересекает ось y в точке ";
    return "Парабола y = " + facts.leftSide + ", ветви направлены " + (facts.a > 0 ? "вверх" : "вниз")
            + ", вершина (" + facts.x0->text + "; " + facts.y0->text + "), " + crossingsOfTheXAxis(facts) + yAxis
            + facts.cText + ". " + describedProperties(facts);
}

// The order of the tests matters: y = 0 is a special case of b = 0, and the last return reads the
// first root, which exists only when b is not zero.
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
                { Mark::Kind::kRoot, { InUnits(ToDecimal(root.value), plan.x.power), 0 }, root.text, root.text, "0",
                  ToDecimal(root.value), {} });
    if (facts.x0) {
        const Point vertex { InUnits(ToDecimal(facts.x0->value), plan.x.power),
                             InUnits(ToDecimal(facts.y0->value), plan.y.power) };
        plan.marks.push_back({ Mark::Kind::kVertex, vertex, "(" + facts.x0->text + "; " + facts.y0->text + ")",
                               facts.x0->text, facts.y0->text, ToDecimal(facts.x0->value), ToDecimal(facts.y0->value) });
        plan.symmetry = vertex.x;
    }
    plan.marks.push_back(
            { Mark::Kind::kYIntercept, { 0, InUnits(ToDecimal(facts.c), plan.y.power) }, "(0; " + facts.cText + ")",
              "0", facts.cText, {}, ToDecimal(facts.c) });
    plan.description = plan.line ? describedLine(facts) : describedParabola(facts);
    plan.spokenDescription = Spoken(plan.description);
    return plan;
}

View Zoomed(const View &view, double factor, const Point &about)
{
    const auto zoomed = [factor](const Axis &axis, double at) {
        const double span = axis.to - axis.from;
        const double wanted = std::clamp(span * factor, kSmallestSpan, kLargestSpan);
        const double f = wanted / span;
        Axis result = axis;
        result.from = at - (at - axis.from) * f;
        result.to = result.from + wanted;
        return result;
    };
    return { zoomed(view.x, about.x), zoomed(view.y, about.y) };
}

// The shifts are fractions of the current span, so a key press moves the picture by the same share
// at any zoom. Positive values move the view towards larger x and y.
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

namespace {

// Whether a zoom by factor asks either axis for a span beyond the limits,
// where Zoomed holds it.
bool heldAtTheLimit(const View &view, double factor)
{
    const auto held = [factor](const Axis &axis) {
        const double asked = (axis.to - axis.from) * factor;
        return asked < kSmallestSpan * (1 - 1e-6) || asked > kLargestSpan * (1 + 1e-6);
    };
    return held(view.x) || held(view.y);
}

} // namespace

ViewMove Moved(const View &view, const View &first, ViewKey key, const std::optional<Point> &trace)
{
    const Point about = trace ? *trace : Point { (view.x.from + view.x.to) / 2, (view.y.from + view.y.to) / 2 };
    const auto zoomed = [&](double factor) {
        const View result = Zoomed(view, factor, about);
        return ViewMove { result, heldAtTheLimit(view, factor) ? kZoomLimit : std::string_view() };
    };
    switch (key) {
    case ViewKey::kZoomIn: return zoomed(1 / 1.25);
    case ViewKey::kZoomOut: return zoomed(1.25);
    case ViewKey::kPanLeft: return { Panned(view, -0.1, 0), {} };
    case ViewKey::kPanRight: return { Panned(view, 0.1, 0), {} };
    case ViewKey::kPanUp: return { Panned(view, 0, 0.1), {} };
    case ViewKey::kPanDown: return { Panned(view, 0, -0.1), {} };
    case ViewKey::kFirstView: break;
    }
    return { first, {} };
}

namespace {

// The size of a character in ems, at least DejaVu Sans's advance.
double emsOf(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return 0.64;
    switch (c) {
    case U' ': case U',': case U'.': case U';': case U':': case U'·': case U'\u00A0': case U'\'':
        return 0.34;
    case U'(': case U')': case U'[': case U']':
        return 0.4;
    case U'⁰': case U'¹': case U'²': case U'³': case U'⁴': case U'⁵': case U'⁶': case U'⁷': case U'⁸': case U'⁹':
        return 0.42;
    case U'⁻':
        return 0.56;
    case U'm': case U'w': case U'M': case U'W':
    case U'ж': case U'ш': case U'щ': case U'ы': case U'ю': case U'м':
        return 0.92;
    case U'−': case U'×': case U'≈': case U'<': case U'>': case U'=': case U'+':
        return 0.84;
    default: break;
    }
    if ((c >= U'a' && c <= U'z') || (c >= U'а' && c <= U'я') || c == U'ё')
        return 0.72;
    if ((c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я') || c == U'Ё')
        return c == U'Ж' || c == U'Ш' || c == U'Щ' || c == U'Ю' || c == U'Ы' || c == U'Ф' || c == U'М' ? 1.1 : 0.92;
    return 0.86;
}

} // namespace

double TextWidth(std::string_view text, double fontPixels)
{
    double ems = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        ems += emsOf(c);
        i += length;
    }
    return ems * fontPixels * 1.05;
}

long long ShownPower(const Axis &axis)
{
    const double largest = std::max(std::abs(axis.from), std::abs(axis.to));
    if (!(largest > 0) || !std::isfinite(largest))
        return axis.power;
    const long long power = axis.power + static_cast<long long>(std::floor(std::log10(largest) + 1e-12));
    return power < -3 || power >= 5 ? power : 0;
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
        // Pixels count downwards and y upwards, hence the distance is taken off the bottom edge.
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

    // A reference, so the scene must outlive the mapping and have its plot edges set before the
    // first call. The view is copied because Draw passes a temporary.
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

// (dx, dy) is a unit vector towards the tip, and (−dy, dx) is perpendicular to it. A tip at (100,
// 50) pointing right at scale 1 gets its other corners at (91, 54) and (91, 46).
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

// A coordinate in a mark's label: as the steps write it when that is short,
// else to four significant digits, with a power of ten below 10⁻³ and from
// 10⁵ on: «500000» -> «5·10⁵», «−249999999999» -> «−2,5·10¹¹».
std::string coordinateLabel(const std::string &text, const Decimal &value, std::string_view separator)
{
    constexpr std::size_t kShortest = 9; // characters
    const bool plain = value.significand == 0 || (value.exponent >= -3 && value.exponent < 5);
    std::size_t characters = 0;
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (plain && characters <= kShortest)
        return text;
    double significand = std::abs(value.significand);
    long long exponent = value.exponent;
    if (std::round(significand * 1000) >= 10000) { // 9,9996 to four digits is 10
        significand /= 10;
        ++exponent;
    }
    const auto trimmed = [&separator](std::string digits) {
        if (digits.find('.') != std::string::npos) {
            while (digits.back() == '0')
                digits.pop_back();
            if (digits.back() == '.')
                digits.pop_back();
        }
        if (const std::size_t point = digits.find('.'); point != std::string::npos)
            digits.replace(point, 1, separator);
        return digits;
    };
    const std::string sign = value.significand < 0 ? "−" : "";
    if (exponent >= -3 && exponent < 5)
        return sign + trimmed(fixed(significand * std::pow(10.0, static_cast<double>(exponent)),
                                    static_cast<int>(3 - exponent)));
    return sign + trimmed(fixed(significand, 3)) + "·10" + Superscript(exponent);
}

std::string markLabel(const Mark &mark, std::string_view separator)
{
    const std::string x = coordinateLabel(mark.xText, mark.xValue, separator);
    if (mark.kind == Mark::Kind::kRoot)
        return x;
    return "(" + x + "; " + coordinateLabel(mark.yText, mark.yValue, separator) + ")";
}

// Whether the segment from p to q passes through the box (Liang and
// Barsky's clipping).
// How far a point lies from a box: 0 inside it.
double distanceTo(const Point &p, const Box &box)
{
    const double dx = std::max({ box.left - p.x, 0.0, p.x - box.right });
    const double dy = std::max({ box.top - p.y, 0.0, p.y - box.bottom });
    return std::hypot(dx, dy);
}

bool crosses(const Point &p, const Point &q, const Box &box)
{
    double t0 = 0, t1 = 1;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double edges[4][2] = { { -dx, p.x - box.left }, { dx, box.right - p.x }, { -dy, p.y - box.top },
                                 { dy, box.bottom - p.y } };
    for (const auto &[towards, room] : edges) {
        if (towards == 0) {
            if (room < 0)
                return false;
            continue;
        }
        const double t = room / towards;
        if (towards < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// The texts of a scene, each put where its box is free of the others' and
// of the dots: a text that finds no free place among its candidates is
// left out rather than written over another.
class Layout
{
public:
    explicit Layout(Scene &scene)
        : m_scene(scene), m_picture { 0, 0, scene.width, scene.height },
          m_plot { scene.plotLeft, scene.plotTop, scene.plotRight, scene.plotBottom }
    { }

    const Box &Picture() const { return m_picture; }
    const Box &Plot() const { return m_plot; }
    double LineHeight() const { return 15 * m_scene.scale; }

    Text Made(const Point &at, std::string text, Anchor anchor, Ink ink = Ink::kText) const
    {
        const double width = TextWidth(text, m_scene.FontPixels());
        const double left = anchor == Anchor::kStart ? at.x : anchor == Anchor::kMiddle ? at.x - width / 2 : at.x - width;
        const double font = m_scene.FontPixels(), pad = m_scene.scale;
        return { at, std::move(text), anchor, ink,
                 { left - 2 * pad, at.y - 0.8 * font - pad, left + width + 2 * pad, at.y + 0.25 * font + pad } };
    }

    bool Free(const Box &box, const Box &within) const
    {
        const auto overlaps = [&box](const Box &taken) { return taken.Overlaps(box); };
        return within.Holds(box) && std::none_of(m_taken.begin(), m_taken.end(), overlaps)
                && std::none_of(m_reserved.begin(), m_reserved.end(), overlaps);
    }
    // Kept free of what is put until released: the rows of the ticks' labels.
    void Reserve(const Box &box) { m_reserved.push_back(box); }
    void Release() { m_reserved.clear(); }

    // Whatever is there: the axes' names and notes, which belong where they are.
    void Put(Text text)
    {
        m_taken.push_back(text.background);
        m_scene.texts.push_back(std::move(text));
    }
    bool PutIfFree(const Text &text, const Box &within)
    {
        if (!Free(text.background, within))
            return false;
        Put(text);
        return true;
    }
    // The first free candidate; with none free, the first inside `within`
    // when `always`, else none.
    void PutFirstFree(std::vector<Text> candidates, const Box &within, bool always)
    {
        for (const Text &t : candidates)
            if (PutIfFree(t, within))
                return;
        if (always)
            for (Text &t : candidates)
                if (within.Holds(t.background)) {
                    Put(std::move(t));
                    return;
                }
    }
    // The first free candidate clear of the lines too, else the first free.
    void PutClearOf(std::vector<Text> candidates, const std::vector<std::pair<Point, Point>> &lines)
    {
        const auto clear = [&lines](const Box &box) {
            return std::none_of(lines.begin(), lines.end(),
                                [&box](const auto &line) { return crosses(line.first, line.second, box); });
        };
        for (Text &t : candidates)
            if (Free(t.background, m_plot) && clear(t.background)) {
                Put(std::move(t));
                return;
            }
        PutFirstFree(std::move(candidates), m_plot, false);
    }
    // The first group of candidates whose texts are all free, put together.
    void PutTogether(std::vector<std::vector<Text>> groups, const Box &within)
    {
        for (std::vector<Text> &group : groups) {
            const bool free = std::all_of(group.begin(), group.end(),
                                          [&](const Text &t) { return Free(t.background, within); });
            if (!free)
                continue;
            for (Text &t : group)
                Put(std::move(t));
            return;
        }
        // Nowhere free: left out rather than written over another text.
    }
    void Obstacle(const Box &box) { m_taken.push_back(box); }

private:
    Scene &m_scene;
    Box m_picture, m_plot;
    std::vector<Box> m_taken, m_reserved;
};

// The next smaller step of the 1–2–5 series.
double smallerStep(double step)
{
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double leading = std::round(step / power);
    return leading >= 5 ? 2 * power : leading >= 2 ? power : power / 2;
}

// The labels of an axis's ticks in a view, with its shown power: the
// values in units of 10^ShownPower, as TickLabel writes them.
class TickTexts
{
public:
    TickTexts(const Axis &axis, std::string_view separator)
        : m_power(ShownPower(axis)), m_factor(std::pow(10.0, static_cast<double>(axis.power - m_power))),
          m_separator(separator)
    { }
    long long Power() const { return m_power; }
    std::string operator()(double tick, double step) const
    {
        return TickLabel(tick * m_factor, step * m_factor, m_separator);
    }

private:
    long long m_power;
    double m_factor;
    std::string_view m_separator;
};

// The grid's step for an axis of `pixels`: the densest of the 1–2–5 series
// with its ticks `spacing` apart at least and their labels clear of each
// other, or a denser one still until three ticks are labelled. `extent`
// is a step's labels' size along the axis; `labelled` how many of its
// ticks are labelled.
template<class Extent, class Labelled>
double gridStep(const Axis &axis, double pixels, double spacing, const Extent &extent, const Labelled &labelled)
{
    const double span = axis.to - axis.from;
    double chosen = NiceStep(span, 1);
    for (double step = smallerStep(chosen); step > span * 1e-6; step = smallerStep(step)) {
        const double apart = step / span * pixels;
        if (apart < extent(step))
            break;
        if (apart < spacing && labelled(chosen) >= 3)
            break;
        chosen = step;
    }
    return chosen;
}

} // namespace

Scene Draw(const Plan &plan, const Axis &x, const Axis &y, double width, double height, std::string_view separator,
           double scale)
{
    Scene scene;
    scene.scale = scale;
    scene.description = plan.description;
    scene.title = plan.description.substr(0, plan.description.find(", "));
    const double u = scale; // a pixel at 100 %
    const double margin = kMargin * u;
    scene.width = width;
    scene.height = height;
    scene.plotTop = margin / 2;
    scene.plotBottom = std::max(scene.plotTop + 1, height - margin);
    const double plotHeight = scene.plotBottom - scene.plotTop;
    const double font = scene.FontPixels(), lineHeight = 15 * u;
    const TickTexts yTexts(y, separator), xTexts(x, separator);
    const bool xAxisShown = inView(y), yAxisShown = inView(x);

    // The y axis's labels first: the widest of a step's labels, or a finer
    // step's for want of three, sets the left margin, so that none is cut
    // whatever its length.
    const auto yCount = [&](double step) {
        std::size_t n = 0;
        for (double t : TickPositions(y.from, y.to, step))
            n += t != 0 || !xAxisShown;
        return n;
    };
    const double yRoughStep = gridStep(y, plotHeight, 45 * u, [&](double) { return lineHeight; }, yCount);
    double widestY = 0;
    for (const double step : { yRoughStep, smallerStep(yRoughStep) })
        for (double t : TickPositions(y.from, y.to, step))
            widestY = std::max(widestY, TextWidth(yTexts(t, step), font));
    scene.plotLeft = std::max(margin, widestY + 10 * u);
    scene.plotRight = std::max(scene.plotLeft + 1, width - margin / 2);
    const double plotWidth = scene.plotRight - scene.plotLeft;
    const Mapping map(scene, { x, y });
    Layout layout(scene);

    // The tick labels run along an axis, or along the edge nearer to it.
    const double xAxisY = map.Y(crossing(y)), yAxisX = map.X(crossing(x));
    const double xLabelsY = xAxisY + 16 * u, yLabelsX = yAxisX - 7 * u;

    std::vector<Stroke> axes; // drawn over the grid
    // Lines a mark's label had better not cover: the axes and the curve.
    std::vector<std::pair<Point, Point>> lines;
    if (xAxisShown) {
        axes.push_back({ { scene.plotLeft, xAxisY }, { scene.plotRight, xAxisY }, Ink::kAxis });
        lines.push_back({ axes.back().from, axes.back().to });
        scene.arrowHeads.push_back(arrowHead({ scene.plotRight, xAxisY }, 1, 0, u));
    }
    if (yAxisShown) {
        axes.push_back({ { yAxisX, scene.plotBottom }, { yAxisX, scene.plotTop }, Ink::kAxis });
        lines.push_back({ axes.back().from, axes.back().to });
        scene.arrowHeads.push_back(arrowHead({ yAxisX, scene.plotTop }, 0, -1, u));
    }
    if (plan.symmetry && *plan.symmetry > x.from && *plan.symmetry < x.to)
        axes.push_back({ { map.X(*plan.symmetry), scene.plotTop }, { map.X(*plan.symmetry), scene.plotBottom },
                         Ink::kSymmetry, true });

    const std::vector<Mark> marks = shownMarks(plan, map, x, y, 2 * scale);
    const double r = scene.DotRadius() + 0.5 * u;
    for (const Mark &mark : marks) {
        const Point at = map.At(mark.at);
        scene.dots.push_back(at);
        layout.Obstacle({ at.x - r, at.y - r, at.x + r, at.y + r });
    }

    // The ticks' labels' row and column are kept for them.
    const Box xRow = layout.Made({ 0, xLabelsY }, "0", Anchor::kStart).background;
    const Box xLabelsRow { scene.plotLeft - 2 * u, xRow.top, scene.plotRight + 2 * u, xRow.bottom };
    layout.Reserve(xLabelsRow);
    layout.Reserve({ yLabelsX - widestY - 2 * u, scene.plotTop, yLabelsX + 2 * u, scene.plotBottom + 4 * u });

    // The axes' names at their arrows; the notes of two lines at the edge
    // nearer the axis they stand for, on the side away from the other, or
    // else on the other side.
    // The candidates further on: rows from `baseline` on, `rise` apart,
    // each slid from `from` by 8 px steps up to `to`.
    const auto along = [&](const std::string &text, double baseline, double rise, double from, double to,
                           Anchor anchor, std::vector<Text> candidates) {
        for (int row = 0; row < 6; ++row)
            for (double at = from; (to - at) * (to - from) >= 0; at += (to > from ? 8 : -8) * u)
                candidates.push_back(layout.Made({ at, baseline + row * rise }, text, anchor));
        return candidates;
    };
    if (xAxisShown) {
        const double end = scene.plotRight - 2 * u;
        const double side = xAxisY > scene.plotTop + 3 * lineHeight ? -lineHeight : lineHeight;
        layout.PutFirstFree(along("x", xAxisY + (side < 0 ? -6 : 16) * u, side, end, scene.plotLeft, Anchor::kEnd,
                                  { layout.Made({ end, xAxisY - 6 * u }, "x", Anchor::kEnd),
                                    layout.Made({ end, xAxisY - 14 * u }, "x", Anchor::kEnd) }),
                            layout.Picture(), true);
    }
    if (yAxisShown) {
        const double top = scene.plotTop + 10 * u;
        const bool rightward = yAxisX < (scene.plotLeft + scene.plotRight) / 2;
        layout.PutFirstFree(along("y", top, lineHeight, rightward ? yAxisX + 6 * u : yAxisX - 6 * u,
                                  rightward ? scene.plotRight : scene.plotLeft, rightward ? Anchor::kStart : Anchor::kEnd,
                                  { layout.Made({ yAxisX + 6 * u, top }, "y", Anchor::kStart),
                                    layout.Made({ yAxisX - 6 * u, top }, "y", Anchor::kEnd) }),
                            layout.Picture(), true);
    }
    const auto note = [&](const AxisNote &text, bool upwards, std::vector<std::pair<Point, Anchor>> places) {
        std::vector<std::vector<Text>> candidates;
        const double second = upwards ? -lineHeight : lineHeight;
        for (const auto &[at, anchor] : places)
            candidates.push_back(
                    { layout.Made(at, std::string(upwards ? text.where : text.meaning), anchor),
                      layout.Made({ at.x, at.y + second }, std::string(upwards ? text.meaning : text.where), anchor) });
        layout.PutTogether(std::move(candidates), layout.Plot());
    };
    // Clear of the y axis's labels when they run along the same edge, and
    // under the x axis's when they run along the top.
    const Point leftEdge { scene.plotLeft + 6 * u, 0 };
    const bool labelsAtRight = yAxisX > (scene.plotLeft + scene.plotRight) / 2;
    const Point rightEdge { scene.plotRight - 6 * u - (labelsAtRight ? scene.plotRight - yLabelsX + widestY : 0), 0 };
    const bool labelsAtTop = xRow.top < scene.plotTop + 3 * lineHeight;
    const double topLine = labelsAtTop ? xRow.bottom + 12 * u : scene.plotTop + 16 * u;
    if (!xAxisShown) {
        const bool below = y.from > 0;
        const bool atLeft = yAxisX > (scene.plotLeft + scene.plotRight) / 2;
        const double at = below ? scene.plotBottom - 6 * u : topLine + 12 * u;
        const std::pair<Point, Anchor> left { { leftEdge.x, at }, Anchor::kStart }, right { { rightEdge.x, at }, Anchor::kEnd };
        std::vector<std::pair<Point, Anchor>> places = atLeft ? std::vector { left, right } : std::vector { right, left };
        // Else slid along its edge, and away from it.
        for (int row = 0; row < 4; ++row)
            for (double along = leftEdge.x; along < rightEdge.x; along += 8 * u)
                places.push_back({ { along, at + (below ? -1 : 1) * row * lineHeight }, Anchor::kStart });
        note(below ? kXAxisBelow : kXAxisAbove, below, std::move(places));
    }
    if (!yAxisShown) {
        const bool left = x.from > 0;
        const bool atTop = xAxisY > (scene.plotTop + scene.plotBottom) / 2;
        const double top = topLine, bottom = scene.plotBottom - 6 * u - lineHeight;
        const Point edge = left ? leftEdge : rightEdge;
        const Anchor anchor = left ? Anchor::kStart : Anchor::kEnd;
        std::vector<std::pair<Point, Anchor>> places { { { edge.x, atTop ? top : bottom }, anchor },
                                                       { { edge.x, atTop ? bottom : top }, anchor } };
        for (int column = 0; column < 4; ++column)
            for (double along = top; along < bottom; along += 8 * u)
                places.push_back({ { edge.x + (left ? 1 : -1) * column * 24 * u, along }, anchor });
        note(left ? kYAxisLeft : kYAxisRight, false, std::move(places));
    }

    // The powers of ten, inside the picture and clear of the ticks' labels:
    // x's under its labels, or over the axis before «x»; y's under «y», or
    // beside it, or for want of room in the place of a y label.
    layout.Release();
    layout.Reserve(xLabelsRow);
    if (xTexts.Power() != 0) {
        const std::string power = PowerLabel(xTexts.Power());
        const double beforeName = scene.plotRight - (xAxisShown ? TextWidth("x", font) + 10 * u : 6 * u);
        const double above = xAxisY - 6 * u;
        const double side = xAxisY > scene.plotTop + 3 * lineHeight ? -lineHeight : lineHeight;
        layout.PutFirstFree(along(power, above, side, beforeName, scene.plotLeft, Anchor::kEnd,
                                  { layout.Made({ scene.plotRight, xLabelsY + lineHeight }, power, Anchor::kEnd),
                                    layout.Made({ beforeName, above }, power, Anchor::kEnd),
                                    layout.Made({ beforeName, above - lineHeight }, power, Anchor::kEnd),
                                    layout.Made({ beforeName, xLabelsY + lineHeight }, power, Anchor::kEnd) }),
                            layout.Picture(), true);
    }
    if (yTexts.Power() != 0) {
        const std::string power = PowerLabel(yTexts.Power());
        const double top = scene.plotTop + 10 * u;
        const double besideName = yAxisX + 6 * u + (yAxisShown ? TextWidth("y", font) + 6 * u : 0);
        const bool rightward = yAxisX < (scene.plotLeft + scene.plotRight) / 2;
        layout.PutFirstFree(along(power, top, lineHeight, rightward ? yAxisX + 6 * u : yAxisX - 6 * u,
                                  rightward ? scene.plotRight : scene.plotLeft,
                                  rightward ? Anchor::kStart : Anchor::kEnd,
                                  { layout.Made({ yAxisX + 6 * u, top + lineHeight }, power, Anchor::kStart),
                                    layout.Made({ besideName, top }, power, Anchor::kStart),
                                    layout.Made({ yAxisX - 6 * u, top + lineHeight }, power, Anchor::kEnd) }),
                            layout.Picture(), true);
    }

    layout.Release();

    for (const Point &p : Polyline(plan.curve, x, y, plotWidth, plotHeight, 0.25 * scale))
        scene.curve.push_back(map.At(p));
    for (std::size_t i = 1; i < scene.curve.size(); ++i)
        lines.push_back({ scene.curve[i - 1], scene.curve[i] });

    // The ticks' steps, with what is already placed: the densest readable,
    // counting only the labels that find room.
    // Where the axes cross, one «0» before the y axis stands for both.
    const auto xLabel = [&](double t, double step) {
        if (t == 0 && yAxisShown)
            return layout.Made({ map.X(0) - 3 * u, xLabelsY }, "0", Anchor::kEnd);
        return layout.Made({ map.X(t), xLabelsY }, xTexts(t, step), Anchor::kMiddle);
    };
    const auto yLabel = [&](double t, double step) {
        return layout.Made({ yLabelsX, map.Y(t) + 4 * u }, yTexts(t, step), Anchor::kEnd);
    };
    const auto labelled = [&](const Axis &axis, bool otherShown, const auto &label) {
        return [&, otherShown](double step) {
            std::size_t n = 0;
            for (double t : TickPositions(axis.from, axis.to, step))
                n += (t != 0 || !otherShown) && layout.Free(label(t, step).background, layout.Picture());
            return n;
        };
    };
    const auto xExtent = [&](double step) {
        double widest = 0;
        for (double t : TickPositions(x.from, x.to, step))
            widest = std::max(widest, TextWidth(xTexts(t, step), font));
        return widest + 2 * u;
    };
    // Of the labels that find room, those over the curve are left out while
    // three others remain, so that the curve shows no gap where it can.
    const auto putLabels = [&](std::vector<Text> labels) {
        std::erase_if(labels, [&](const Text &t) { return !layout.Free(t.background, layout.Picture()); });
        const auto overCurve = [&](const Text &t) {
            for (std::size_t i = 1; i < scene.curve.size(); ++i)
                if (crosses(scene.curve[i - 1], scene.curve[i], t.background))
                    return true;
            return false;
        };
        const auto clear = std::count_if(labels.begin(), labels.end(), [&](const Text &t) { return !overCurve(t); });
        for (const Text &t : labels)
            if (clear < 3 || !overCurve(t))
                layout.PutIfFree(t, layout.Picture());
    };
    const double xStep = gridStep(x, plotWidth, 70 * u, xExtent, labelled(x, false, xLabel));
    const std::vector<double> xTicks = TickPositions(x.from, x.to, xStep);
    std::vector<Text> xLabels;
    for (double t : xTicks)
        xLabels.push_back(xLabel(t, xStep));
    putLabels(std::move(xLabels));
    const double yStep = gridStep(y, plotHeight, 45 * u, [&](double) { return lineHeight; },
                                  labelled(y, xAxisShown, yLabel));
    const std::vector<double> yTicks = TickPositions(y.from, y.to, yStep);
    std::vector<Text> yLabels;
    for (double t : yTicks)
        if (t != 0 || !xAxisShown)
            yLabels.push_back(yLabel(t, yStep));
    putLabels(std::move(yLabels));
    scene.xStep = xStep;
    scene.yStep = yStep;
    for (double t : xTicks)
        scene.strokes.push_back({ { map.X(t), scene.plotTop }, { map.X(t), scene.plotBottom }, Ink::kGrid });
    for (double t : yTicks)
        scene.strokes.push_back({ { scene.plotLeft, map.Y(t) }, { scene.plotRight, map.Y(t) }, Ink::kGrid });
    scene.strokes.insert(scene.strokes.end(), axes.begin(), axes.end());


    // Each mark's label at the first free place around its dot, clear of the
    // axes and the curve where it can be: the vertex of a parabola opening
    // upwards below it, every other above.
    for (const Mark &mark : marks) {
        const Point at = map.At(mark.at);
        // A root at the vertex (a double one) is labelled by the vertex.
        if (mark.kind == Mark::Kind::kRoot && plan.symmetry && std::abs(map.X(*plan.symmetry) - at.x) < 2 * u)
            continue;
        const std::string label = markLabel(mark, separator);
        const double side = 6 * u, up = at.y - 8 * u, down = at.y + 16 * u;
        const auto made = [&](double dx, double baseline, Anchor anchor) {
            return layout.Made({ at.x + dx, baseline }, label, anchor, Ink::kMark);
        };
        std::vector<Text> above { made(side, up, Anchor::kStart), made(-side, up, Anchor::kEnd),
                                  made(0, up - 3 * u, Anchor::kMiddle) };
        std::vector<Text> below { made(side, down, Anchor::kStart), made(-side, down, Anchor::kEnd),
                                  made(0, down + 3 * u, Anchor::kMiddle) };
        const bool belowFirst = mark.kind == Mark::Kind::kVertex && plan.curve.a > 0;
        std::vector<Text> candidates = belowFirst ? below : above;
        const std::vector<Text> &then = belowFirst ? above : below;
        candidates.insert(candidates.end(), then.begin(), then.end());
        candidates.push_back(made(side + 3 * u, at.y + 4 * u, Anchor::kStart));
        candidates.push_back(made(-side - 3 * u, at.y + 4 * u, Anchor::kEnd));
        // Farther, as near as there is room, but never twice as near
        // another dot as its own: a root's value beside the other root
        // names the wrong point.
        const auto nearestIsOwn = [&](const Text &t) {
            const double own = distanceTo(at, t.background);
            return std::none_of(marks.begin(), marks.end(), [&](const Mark &other) {
                return &other != &mark && 2 * distanceTo(map.At(other.at), t.background) < own;
            });
        };
        const auto addFarther = [&](Text t) {
            if (nearestIsOwn(t))
                candidates.push_back(std::move(t));
        };
        for (int far = 1; far <= 4; ++far) {
            const double lift = lineHeight * far;
            for (double dx = side; dx <= side + 96 * u; dx += 8 * u) {
                addFarther(made(dx, up - lift, Anchor::kStart));
                addFarther(made(-dx, up - lift, Anchor::kEnd));
                addFarther(made(dx, down + lift, Anchor::kStart));
                addFarther(made(-dx, down + lift, Anchor::kEnd));
            }
        }
        layout.PutClearOf(std::move(candidates), lines);
    }
    return scene;
}

namespace {

// A coordinate of the trace point to the given precision in the axis's
// units, its trailing zeros dropped, in the units of the axis's shown power
// with that power.
std::string coordinate(double value, double precision, const Axis &axis, std::string_view separator)
{
    const long long power = ShownPower(axis);
    const double factor = std::pow(10.0, static_cast<double>(axis.power - power));
    std::string text = TickLabel(value * factor, precision * factor, separator);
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

// The leftmost mark of a kind strictly to the right of `after`, whatever the order of the list;
// null when there is none. The pointer is into the plan and lives no longer than its marks.
const Mark *markOf(const Plan &plan, Mark::Kind kind, double after = -HUGE_VAL)
{
    const Mark *found = nullptr;
    for (const Mark &m : plan.marks)
        if (m.kind == kind && m.at.x > after && (!found || m.at.x < found->at.x))
            found = &m;
    return found;
}

// The view moved just enough to hold the point a twentieth inside its edge,
// if the point lies outside it; a value too far for the view's precision
// leaves that axis where it is.
View following(const View &view, const Point &at)
{
    const auto follow = [](Axis axis, double value) {
        const double span = axis.to - axis.from, inset = span / 20;
        if (!std::isfinite(value) || std::abs(value) * 1e-12 > span || (value >= axis.from && value <= axis.to))
            return axis;
        const double shift = value < axis.from ? value - inset - axis.from : value + inset - axis.to;
        axis.from += shift;
        axis.to = axis.from + span;
        return axis;
    };
    return { follow(view.x, at.x), follow(view.y, at.y) };
}

Traced traced(const Point &at, std::string text, const View &view)
{
    return { at, text, Spoken(text), following(view, at) };
}

} // namespace

Traced Trace(const Plan &plan, const View &view, const std::optional<Point> &from, TraceKey key,
             std::string_view separator)
{
    const Mark *vertex = markOf(plan, Mark::Kind::kVertex);
    const Point start = from ? *from : vertex ? vertex->at : Point { 0, plan.curve.At(0) };
    const auto named = [&](const char *name, const Mark &mark) {
        return traced(mark.at, std::string(name) + ": x = " + mark.xText + "; y = " + mark.yText, view);
    };
    const double width = view.x.to - view.x.from;
    const auto moved = [&](double share) {
        const double step = width * share;
        const double grain = std::pow(10.0, std::floor(std::log10(std::abs(step) / 10)));
        const double x = std::round((start.x + step) / grain) * grain;
        const Point at { x, plan.curve.At(x) };
        const double yPrecision = std::pow(10.0, std::floor(std::log10((view.y.to - view.y.from) / 1e5)));
        return traced(at, "x = " + coordinate(at.x, grain, view.x, separator)
                                  + "; y = " + coordinate(at.y, yPrecision, view.y, separator), view);
    };
    switch (key) {
    case TraceKey::kLeft: return moved(-1.0 / 20);
    case TraceKey::kRight: return moved(1.0 / 20);
    case TraceKey::kFineLeft: return moved(-1.0 / 200);
    case TraceKey::kFineRight: return moved(1.0 / 200);
    case TraceKey::kNextRoot: {
        const Mark *root = markOf(plan, Mark::Kind::kRoot, start.x + width * 1e-9);
        if (!root)
            root = markOf(plan, Mark::Kind::kRoot); // from the first again
        if (!root)
            return traced(start, "корней нет", view);
        return named("корень", *root);
    }
    case TraceKey::kVertex:
        if (!vertex)
            return traced(start, "у прямой нет вершины", view);
        return named("вершина", *vertex);
    case TraceKey::kYAxis:
        break;
    }
    const Mark *yAxis = markOf(plan, Mark::Kind::kYIntercept);
    if (!yAxis)
        return traced(start, "графика нет", view);
    return named("точка на оси y", *yAxis);
}

// The view must be the one the scene was drawn with, or the pixels and units won't match.
Point UnitsAt(const Scene &scene, const View &view, const Point &pixel)
{
    return Mapping(scene, view).UnitsAt(pixel);
}

Point PixelAt(const Scene &scene, const View &view, const Point &units)
{
    return Mapping(scene, view).At(units);
}

// The reference points into the palette, which must outlive its use.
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

// Expects «#rrggbb» and gives each channel as 0 to 1; std::stoi throws if a pair doesn't begin
// with a hex digit.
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

// The relative luminance of WCAG: the channels are made linear first, then weighted by the eye's
// sensitivity. Black gives 0 and white 1.
double luminance(const std::string &hex)
{
    const Rgb c = rgb(hex);
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// A share of 0 gives a and 1 gives b. White with 0.14 of black is 0.86·255 ≈ 219, that is
// «#dbdbdb».
std::string blended(const std::string &a, const std::string &b, double share)
{
    const Rgb x = rgb(a), y = rgb(b);
    return hexOf({ x.r + (y.r - x.r) * share, x.g + (y.g - x.g) * share, x.b + (y.b - x.b) * share });
}

} // namespace

// From 1 for equal colours to 1.05/0.05 = 21 for black on white, in either order of the arguments.
double ContrastRatio(const std::string &a, const std::string &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Palette ScreenPalette(const std::string &background, const std::string &text, const std::string &highlight)
{
    // Near 0.18 black and white contrast about equally with the background. Below it white reaches
    // at least 1.05/0.23 ≈ 4.57, from it on black reaches at least 4.6, so the fallback for the
    // text meets the 4.5 asked for.
    const bool dark = luminance(background) < 0.18;
    // The first candidate with enough contrast wins, so the order is the preference; the fallback
    // is returned untested.
    const auto readable = [&](std::initializer_list<std::string> candidates, const std::string &fallback,
                              double ratio) {
        for (const std::string &c : candidates)
            if (ContrastRatio(c, background) >= ratio)
                return c;
        return fallback;
    };
    Palette p;
    p.background = background;
    // Chosen first, because the axis, the grid and the symmetry line are derived from it and the
    // curve and marks fall back on it. The ratios 4.5 for text and 3 for graphics are those of
    // WCAG level AA.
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
    // Going byte by byte is enough for UTF-8: the bytes of a multi-byte character never equal one
    // of these ASCII signs.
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
    if (!scene.title.empty())
        svg += "<title>" + escaped(scene.title) + "</title>\n";
    if (!scene.description.empty())
        svg += "<desc>" + escaped(scene.description) + "</desc>\n";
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
    for (const Text &t : scene.texts)
        if (!t.background.Empty())
            svg += "<rect x=\"" + number(t.background.left) + "\" y=\"" + number(t.background.top) + "\" width=\""
                    + number(t.background.right - t.background.left) + "\" height=\""
                    + number(t.background.bottom - t.background.top) + "\" fill=\"" + palette.background + "\"/>\n";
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
