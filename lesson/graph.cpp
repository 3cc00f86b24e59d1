// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "lesson/graph.h"

#include "lesson/spoken.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lesson::graph {

namespace {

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
    if (span <= std::abs(high) * 1e-12 || span == 0) {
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
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::abs(value));
    std::string label = text;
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

} // namespace

Plan PlanOf(const Facts &facts)
{
    Plan plan;
    if (!facts.known)
        return plan;
    plan.line = facts.a == 0;
    const Decimal zero;
    std::vector<Decimal> xs { zero }, ys { ToDecimal(facts.c) };
    for (const Facts::Value &root : facts.roots) {
        xs.push_back(ToDecimal(root.value));
        ys.push_back(zero);
    }
    if (facts.x0) {
        xs.push_back(ToDecimal(facts.x0->value));
        ys.push_back(ToDecimal(facts.y0->value));
    }
    plan.x = FitAxis(xs);
    plan.y = FitAxis(ys);
    plan.curve = InUnits(ToDecimal(facts.a), ToDecimal(facts.b), ToDecimal(facts.c), plan.x, plan.y);
    for (const Facts::Value &root : facts.roots)
        plan.marks.push_back({ Mark::Kind::kRoot, { InUnits(ToDecimal(root.value), plan.x.power), 0 }, root.text });
    if (facts.x0) {
        const Point vertex { InUnits(ToDecimal(facts.x0->value), plan.x.power),
                             InUnits(ToDecimal(facts.y0->value), plan.y.power) };
        plan.marks.push_back({ Mark::Kind::kVertex, vertex, "(" + facts.x0->text + "; " + facts.y0->text + ")" });
        plan.symmetry = vertex.x;
    }
    plan.marks.push_back(
            { Mark::Kind::kYIntercept, { 0, InUnits(ToDecimal(facts.c), plan.y.power) }, "(0; " + facts.cText + ")" });
    plan.description = plan.line ? describedLine(facts) : describedParabola(facts);
    plan.spokenDescription = Spoken(plan.description);
    return plan;
}

} // namespace lesson::graph
