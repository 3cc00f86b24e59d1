// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/exact.h"
#include "lesson/lesson.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parabola's graph in «Решение и график», free of any toolkit: numbers
// of any size the solver accepts on axes that carry their own power of ten,
// the first view and its moves, the scene every painter paints and the SVG
// file holds, the palettes, and the trace point. The front ends only paint
// the scene and pass on keys.
namespace lesson::graph {

// significand·10^exponent, 1 <= |significand| < 10 (0 for zero): a value of
// any size the lesson knows, with a double's precision and without a
// double's range.
//   Rational(1, 400)      -> {2.5, -3}
//   −(3/2)·10⁴⁹⁰⁰         -> {-1.5, 4900}
struct Decimal
{
    double significand = 0;
    long long exponent = 0;
};
Decimal ToDecimal(const Rational &value);

// The value in units of 10^power, as a double: 0 where it is too small for
// those units to show, ±HUGE_VAL never (a value is at most 10³⁰⁰ units).
//   {2.5, -3} in units of 10⁻³ -> 2.5       {2.5, -3} in units of 1 -> 0.0025
double InUnits(const Decimal &value, long long power);

// One axis of a view: the range shown, in units of 10^power; power is 0
// unless the values are too large or too small to write plainly (their
// largest magnitude at 10⁶ or more, or below 10⁻³), when the axis carries
// «× 10^power».
struct Axis
{
    long long power = 0;
    double from = -1, to = 1;
};

// The axis that shows every value with a margin of an eighth of the span on
// each side; a span of nothing (one value, or all alike) is widened to the
// value's own size, or to ±1 around zero, so that a curve has room.
//   {1, 2, 1.5}  -> power 0, from 0.875, to 2.125
//   {0}          -> power 0, from -1.25, to 1.25
//   {1.5·10⁴⁹⁰⁰, −2·10⁴⁹⁰⁰} -> power 4900, from −2.4375, to 1.9375
Axis FitAxis(const std::vector<Decimal> &values);

// The distance between ticks: 1, 2 or 5 times a power of ten, the smallest
// that puts at most `most` steps across the span.
//   NiceStep(10, 10) -> 1     NiceStep(7, 5) -> 2     NiceStep(0.03, 4) -> 0.01
double NiceStep(double span, int most);

// The ticks' places, every multiple of step within [from, to].
std::vector<double> TickPositions(double from, double to, double step);

// A tick's label with as many decimals as the step needs, the given
// separator, and the minus sign of the steps:
//   TickLabel(-0.5, 0.5, ",") -> "−0,5"     TickLabel(2, 1, ",") -> "2"
std::string TickLabel(double value, double step, std::string_view separator);

// «× 10⁴⁹⁰⁰», the axis's power as the steps write powers; empty for 0.
std::string PowerLabel(long long power);

// y = a·x² + b·x + c in the units of a view's two axes:
//   y/10^py = (a·10^(2px−py))·(x/10^px)² + (b·10^(px−py))·(x/10^px) + c/10^py
// so that the view's numbers stay a double's size whatever the
// coefficients' own. A term too small for the units is 0; one too large is
// capped, far beyond any view.
struct Curve
{
    double a = 0, b = 0, c = 0;

    double At(double x) const { return (a * x + b) * x + c; }
};
Curve InUnits(const Decimal &a, const Decimal &b, const Decimal &c, const Axis &x, const Axis &y);

struct Point
{
    double x = 0, y = 0;
};

// The curve across the x axis's range as a polyline in the axes' units,
// for a view of width × height pixels: points where it bends, few where it
// is straight, so that between two points the curve is never more than
// tolerance pixels from the chord. Beyond the y range the points are held
// to a span above and below it, so a painter's clip never sees a huge
// number; the chord there is drawn outside the view anyway.
std::vector<Point> Polyline(const Curve &curve, const Axis &x, const Axis &y, double width, double height,
                            double tolerance = 0.25);

// A marked point of the graph, labelled as the steps write it.
struct Mark
{
    enum class Kind { kRoot, kVertex, kYIntercept };
    Kind kind;
    Point at; // in the axes' units
    std::string label; // "2", "(1,5; −0,25)", "(0; 2)"
    std::string xText, yText; // its coordinates as the steps write them
    Decimal xValue, yValue; // for the picture's shorter form of long ones
};

// What to draw for a solution, before any move of the view.
struct Plan
{
    // The first view: the vertex, the real roots and (0; c), with margins;
    // always x = 0, and y = 0 unless the curve's rise across the view is
    // below 10⁻¹⁰ of its distance from the x axis.
    Axis x, y;
    Curve curve;
    bool line = false; // a = 0: the straight line the steps solve instead
    std::vector<Mark> marks;
    std::optional<double> symmetry; // the axis of symmetry's x, dashed
    std::string description; // the graph in words, for the screen reader
    std::string spokenDescription;
};

// The plan for the facts of a run that read three coefficients.
//   1; −3; 2 -> «Парабола y = x² − 3x + 2, ветви направлены вверх, вершина
//               (1,5; −0,25), пересекает ось x в точках 1 и 2, ось y в точке 2»
Plan PlanOf(const Facts &facts);

// The part of the plane shown; the first is the plan's.
struct View
{
    Axis x, y;
};

// The view's spans are kept between these, in the axes' units.
inline constexpr double kSmallestSpan = 1e-9, kLargestSpan = 1e9;

// The view zoomed by factor (below 1 closer, above 1 farther) about a point
// in the axes' units, which stays where it is on the screen; the spans kept
// between 10⁻⁹ and 10⁹ of the units, so that a view never collapses or
// runs beyond a double.
//   x −1..1 zoomed by 0.5 about 1 -> 0..1
View Zoomed(const View &view, double factor, const Point &about);

// The view moved by fractions of its spans (right and up positive).
View Panned(const View &view, double right, double up);

// The keys of the graph, however a toolkit names them: + and − zoom about
// the trace point when there is one, else about the centre; Shift with an
// arrow pans by a tenth, 0 goes back to the first view.
enum class ViewKey { kZoomIn, kZoomOut, kPanLeft, kPanRight, kPanUp, kPanDown, kFirstView };
// What a key did to the view, and what to tell the user of it: a zoom that
// could not go on, for a span at its limit, says kZoomLimit.
inline constexpr std::string_view kZoomLimit = "Предел масштаба";
struct ViewMove
{
    View view;
    std::string_view said; // empty, or kZoomLimit
};
ViewMove Moved(const View &view, const View &first, ViewKey key, const std::optional<Point> &trace = std::nullopt);

// An axis is drawn only where its coordinate is 0. When that lies outside
// the view, a note of two lines at the edge nearer to it, on the side away
// from the other axis, says what that means for the curve and where it is.
struct AxisNote
{
    std::string_view meaning, where;
};
inline constexpr AxisNote kXAxisBelow { "y > 0 всюду", "ось x ниже ↓" };
inline constexpr AxisNote kXAxisAbove { "y < 0 всюду", "ось x выше ↑" };
inline constexpr AxisNote kYAxisLeft { "x > 0 всюду", "← ось y левее" };
inline constexpr AxisNote kYAxisRight { "x < 0 всюду", "ось y правее →" };

// The picture of a view as toolkit-free primitives in pixels, (0, 0) at the
// top left: what both front ends paint and the SVG file holds.
enum class Ink { kGrid, kAxis, kSymmetry, kCurve, kMark, kText };
enum class Anchor { kStart, kMiddle, kEnd };

struct Stroke
{
    Point from, to;
    Ink ink;
    bool dashed = false;
};

// A rectangle in pixels.
struct Box
{
    double left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return !(right > left && bottom > top); }
    bool Overlaps(const Box &other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Holds(const Box &other) const
    {
        return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
    }
};

struct Text
{
    Point at; // the baseline's anchor point
    std::string text;
    Anchor anchor = Anchor::kStart;
    Ink ink = Ink::kText;
    // Filled in the background's colour before the curve is drawn, so that
    // no grid line or axis runs through the text: the text's estimated
    // extent with a little room. No two texts' boxes of a scene overlap.
    Box background;
};

// The width of a text in the graph's font, estimated from its characters
// alone (the scene knows no font): each character counted at least as wide
// as DejaVu Sans draws it, the widest of the fonts a painter uses (Segoe UI
// and Noto Sans are narrower), and 5 % more, so that the real text always
// lies within. Digits count 0.64 of the font's size, the space and the
// marks , . ; · 0.34, brackets 0.4, superscript digits 0.42, Latin and most
// Cyrillic small letters 0.72, ж ш щ ы ю м and capitals 0.92 (Ж Ш Щ Ю Ы Ф
// М 1.1), − × ≈ < > = + 0.84, the rest (the arrows) 0.86.
double TextWidth(std::string_view text, double fontPixels);

// Painted in this order, by every painter: the strokes, the arrow heads,
// the texts' backgrounds, the curve, the dots, the texts. The boxes lie under
// the curve, so that a label beside a root hides the grid and the axes but
// leaves no gap in the parabola.
struct Scene
{
    double width = 0, height = 0;
    double plotLeft = 0, plotTop = 0, plotRight = 0, plotBottom = 0; // the curve's clip
    std::vector<Stroke> strokes; // grid first, then the axes and the axis of symmetry
    std::vector<std::vector<Point>> arrowHeads; // filled triangles, in the axis ink
    std::vector<Point> curve;
    std::vector<Point> dots; // the marked points
    std::vector<Text> texts; // the tick labels, the axes' names, notes and powers, the marks' labels
    // The graph in words, for a saved file's <title> and <desc>: the plan's
    // description, and its first clause («Парабола y = x² − 3x + 2»).
    std::string title, description;
    double xStep = 1, yStep = 1; // the grid's, in the axes' units
    double scale = 1;
    double FontPixels() const { return 12 * scale; }
    double CurveWidth() const { return 2.5 * scale; }
    double WidthOf(const Stroke &stroke) const { return (stroke.ink == Ink::kGrid ? 1 : 1.5) * scale; }
    double DotRadius() const { return 4 * scale; }
};

// The scene of a plan's curve in the view x × y, on width × height pixels;
// ticks' labels with the given decimal separator. scale is the screen's
// (1 at 100 %): the margins, the text, the lines and the marks grow with it
// where a painter counts the screen's own pixels (GDI).
Scene Draw(const Plan &plan, const Axis &x, const Axis &y, double width, double height, std::string_view separator,
           double scale = 1);

// A pixel of a scene drawn for the view, in the axes' units (for zooming
// about the pointer and dragging).
Point UnitsAt(const Scene &scene, const View &view, const Point &pixel);
// And back: the pixel of a point in the axes' units.
Point PixelAt(const Scene &scene, const View &view, const Point &units);

// The power of ten an axis's labels carry in a view («× 10ⁿ»), by one rule
// for the first view and every other: the power of the largest magnitude in
// view when that is 10⁵ or more (a label of six digits would not leave room
// for three on a narrow graph), or below 10⁻³; else none.
long long ShownPower(const Axis &axis);

// The trace point: where it stands on the curve, and what a screen reader
// is told of it.
struct Traced
{
    Point at; // in the axes' units
    std::string text; // "x = 1,5; y = −0,25", "вершина: x = 1,5; y = −0,25"
    std::string spoken;
    View view; // the view it is seen in: the one given, moved along when the point left it
};

// The trace point's keys: Left and Right by a twentieth of the view's
// width, with Ctrl by a two-hundredth; R to the next root, V to the
// vertex, Y to the point on the y axis.
enum class TraceKey { kLeft, kRight, kFineLeft, kFineRight, kNextRoot, kVertex, kYAxis };

// Where a key takes the trace point from `from` (none: it starts at the
// vertex, or for a line at x = 0) in the view. A step lands on a multiple of
// a tenth of the step's power of ten, so that what is said is where it is.
// A point outside the view moves the view with it, to a twentieth inside
// its edge. A point the plan lacks (a root of a parabola above the axis, the
// vertex of a line) leaves it where it is and says so: «корней нет», «у
// прямой нет вершины».
Traced Trace(const Plan &plan, const View &view, const std::optional<Point> &from, TraceKey key,
             std::string_view separator);

// The colours, as "#rrggbb", for each ink and the background.
struct Palette
{
    std::string background, grid, axis, symmetry, curve, mark, text;
};
// The palette's colour for an ink.
const std::string &InkColour(const Palette &palette, Ink ink);

// The printed page's: white paper, dark ink, the curve at 7 : 1 and more.
Palette PaperPalette();

// The screen's, from the desktop's window background, text and selection
// colours: the curve at 3 : 1 and the text at 4.5 : 1 against the
// background, dark themes included (a colour that does not read is
// replaced by one that does, or by the text's).
Palette ScreenPalette(const std::string &background, const std::string &text, const std::string &highlight);

// The contrast of two "#rrggbb" colours as WCAG reckons it, 1 to 21.
double ContrastRatio(const std::string &a, const std::string &b);

// The scene as an SVG 1.1 document.
std::string Svg(const Scene &scene, const Palette &palette);

} // namespace lesson::graph
