// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "lesson/worksheet.h"

#include "lesson/graph.h"
#include "lesson/lesson.h"

#include "solver/solve.h"

#include <algorithm>

namespace lesson::worksheet {

namespace {

using practice::Equation;
using practice::Task;

// Make draws the tasks of all variants into a Sheet, and Html and Text each turn that Sheet into
// one document without changing it. Both walk the variants twice, first for the tasks and then for
// the answers, so the key comes last and its numbering matches. The answers come from KeyText in
// both; Html alone adds escaping, a height for each task and the optional graphs. The Sheet
// carries its own Request, which gives both writers the separator and Html the task count and the
// graphs switch.
constexpr std::string_view kTitle = "Квадратные уравнения";
constexpr std::string_view kTaskHead = "Решите уравнения.";
constexpr std::string_view kKeyTitle = "Ответы";
// The key's graphs, in CSS pixels.
constexpr double kGraphWidth = 200, kGraphHeight = 120;

// Takes the zero-based index of a variant: 0 gives "Вариант 1".
std::string variantTitle(int variant)
{
    return "Вариант " + std::to_string(variant + 1);
}

// One pass over the input, so the "&" of an entity just written is not escaped again. Bytes of
// multi-byte UTF-8 characters never equal the four ASCII ones and pass through unchanged.
std::string escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Gives plain digits, with a sign if negative, for solver::Solve, which takes its coefficients as
// text. The denominator is dropped: 3/2 would come out as "3".
std::string coefficientText(const Rational &x)
{
    return numerator(x).str(); // the tasks' coefficients are integers
}

// The graph of the window's SVG for one equation, inline: without its XML
// declaration, and its clip under a name of its own, since every graph of
// the page shares one document.
std::string graphSvg(const Equation &e, const std::string &id, std::string_view separator)
{
    // Solve goes first, because Explain needs both its solution and what the recorder gathered
    // during the run; the plan is then built from the facts Explain returns.
    Recorder run;
    const solver::Solution solution = solver::Solve(coefficientText(e.a), coefficientText(e.b), coefficientText(e.c), run);
    const graph::Plan plan = graph::PlanOf(Explain(solution, run, separator).facts);
    std::string svg = graph::Svg(graph::Draw(plan, plan.x, plan.y, kGraphWidth, kGraphHeight, separator),
                                 graph::PaperPalette());
    // The declaration is cut through the end of its line, since it may not stand in the middle of
    // a document.
    if (svg.rfind("<?xml", 0) == 0)
        svg.erase(0, svg.find('\n') + 1);
    // The clip's definition and the references to it must be renamed together, or the curve would
    // point at a clip that does not exist. With id "plot-2-3" they become id="plot-2-3" and
    // url(#plot-2-3). Each search resumes after the text just inserted.
    for (const std::string_view from : { std::string_view("id=\"plot\""), std::string_view("url(#plot)") }) {
        const std::string to = from[0] == 'i' ? "id=\"" + id + "\"" : "url(#" + id + ")";
        for (std::size_t at = svg.find(from); at != std::string::npos; at = svg.find(from, at + to.size()))
            svg.replace(at, from.size(), to);
    }
    return svg;
}

// Room to write under each equation: the page's height, less the title,
// shared by the tasks.
int taskHeightMillimetres(int tasks)
{
    // Whole millimetres, rounded down: 10 tasks get 23 each, 12 get 19. From 13 tasks on the floor
    // of 18 takes over, and the total then exceeds 232. The inner max keeps a count of zero from
    // dividing by zero.
    return std::max(18, 232 / std::max(tasks, 1));
}

// border-box makes a task's padding and rule count inside its set height, so the heights add up as
// taskHeightMillimetres divides them. The last .page drops its break, which would otherwise leave
// an empty sheet after the key.
constexpr std::string_view kStyle = R"(
@page { size: A4; margin: 14mm 16mm; }
* { box-sizing: border-box; }
body { font-family: "DejaVu Serif", "Times New Roman", serif; font-size: 13pt; color: #000; margin: 0; }
h1 { font-size: 15pt; margin: 0 0 2mm 0; }
h2 { font-size: 13pt; margin: 0 0 4mm 0; font-weight: normal; }
.page { break-after: page; page-break-after: always; }
.page:last-child { break-after: auto; page-break-after: auto; }
.name { margin: 0 0 4mm 0; }
.task { break-inside: avoid; page-break-inside: avoid; border-bottom: 0.3mm solid #888; padding-top: 2mm; }
.task .equation { font-size: 14pt; }
.key .entry { break-inside: avoid; page-break-inside: avoid; display: flex; align-items: center; gap: 4mm;
  margin: 0 0 2mm 0; }
.key .variant { margin-bottom: 5mm; }
.key h2 { break-after: avoid; page-break-after: avoid; font-weight: bold; margin: 3mm 0 2mm 0; }
.key svg { flex: none; }
@media screen { body { max-width: 190mm; margin: 10mm auto; } .page { border-bottom: 1px dashed #aaa; margin-bottom: 10mm; } }
)";

} // namespace

// One generator serves all the variants, while t starts again at 0 in each, so the kinds repeat
// and the numbers go on. The order of the Next calls decides which equation lands where, so
// changing the loops changes the sheet a seed gives. A count of zero or less yields an empty list.
Sheet Make(const Request &request)
{
    Sheet sheet { request, {} };
    practice::TaskGenerator generator(request.seed);
    for (int v = 0; v < request.variants; ++v) {
        std::vector<Task> tasks;
        for (int t = 0; t < request.tasks; ++t)
            tasks.push_back(generator.Next(practice::KindAt(request.level, t)));
        sheet.variants.push_back(std::move(tasks));
    }
    return sheet;
}

std::string KeyText(const Equation &equation, std::string_view separator)
{
    const practice::Solution s = practice::Solve(equation);
    std::string text = "D = " + NumberText(s.d, separator) + "; ";
    // A rational root is shown exactly and alone; an irrational one also gets a decimal of 6
    // significant digits, such as 0,381966 or 2,61803.
    auto root = [&](const practice::Surd &x) {
        std::string shown = practice::SurdText(x, separator);
        if (!x.IsRational())
            shown += " ≈ " + practice::SurdApproximately(x, 6, separator);
        return shown;
    };
    if (s.roots.empty())
        return text + "действительных корней нет";
    if (s.roots.size() == 1)
        return text + "x = " + root(s.roots[0]);
    // x₁ = (−b − √D)/(2a), as the steps name them: the larger root for a < 0.
    const bool ascending = equation.a > 0;
    // The roots are held in ascending order, so the sign of a decides which is x₁. For −x² + 4x +
    // 5 = 0, x₁ = (−4 − 6)/(−2) = 5, the larger, taken from roots[1].
    return text + "x₁ = " + root(s.roots[ascending ? 0 : 1]) + ", x₂ = " + root(s.roots[ascending ? 1 : 0]);
}

std::string Html(const Sheet &sheet)
{
    const Request &r = sheet.request;
    const std::string sep = r.separator;
    std::string html = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
            + std::string(kTitle) + "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
    // Worked out from the requested count, which is also the number of tasks Make puts in each
    // variant.
    const std::string height = std::to_string(taskHeightMillimetres(r.tasks)) + "mm";
    for (std::size_t v = 0; v < sheet.variants.size(); ++v) {
        html += "<section class=\"page variant\">\n<h1>" + std::string(kTitle) + ". " + variantTitle(static_cast<int>(v))
                + "</h1>\n<p class=\"name\">Фамилия, имя: ____________________________ Класс: ______</p>\n<h2>"
                + std::string(kTaskHead) + "</h2>\n";
        for (std::size_t t = 0; t < sheet.variants[v].size(); ++t)
            html += "<div class=\"task\" style=\"height: " + height + "\"><span class=\"equation\">" + std::to_string(t + 1)
                    + ") " + escaped(practice::EquationText(sheet.variants[v][t].equation, sep)) + "</span></div>\n";
        html += "</section>\n";
    }
    html += "<section class=\"page key\">\n<h1>" + std::string(kKeyTitle) + "</h1>\n";
    for (std::size_t v = 0; v < sheet.variants.size(); ++v) {
        html += "<div class=\"variant\">\n<h2>" + variantTitle(static_cast<int>(v)) + "</h2>\n";
        for (std::size_t t = 0; t < sheet.variants[v].size(); ++t) {
            const Equation &e = sheet.variants[v][t].equation;
            html += "<div class=\"entry\">";
            // The variant and task numbers make the clip's name unique on the page, and the hyphen
            // keeps 1-12 apart from 11-2. The SVG is markup, so it goes in unescaped.
            if (r.graphs)
                html += graphSvg(e, "plot-" + std::to_string(v + 1) + "-" + std::to_string(t + 1), sep);
            html += "<span>" + std::to_string(t + 1) + ") " + escaped(practice::EquationText(e, sep)) + ": "
                    + escaped(KeyText(e, sep)) + "</span></div>\n";
        }
        html += "</div>\n";
    }
    html += "</section>\n</body>\n</html>\n";
    return html;
}

std::string Text(const Sheet &sheet)
{
    const std::string sep = sheet.request.separator;
    std::string text;
    for (std::size_t v = 0; v < sheet.variants.size(); ++v) {
        text += std::string(kTitle) + ". " + variantTitle(static_cast<int>(v)) + "\n" + std::string(kTaskHead) + "\n";
        for (std::size_t t = 0; t < sheet.variants[v].size(); ++t)
            text += std::to_string(t + 1) + ") " + practice::EquationText(sheet.variants[v][t].equation, sep) + "\n";
        // Written after the last variant too, which sets the key apart from the tasks.
        text += "\n";
    }
    text += std::string(kKeyTitle) + "\n";
    for (std::size_t v = 0; v < sheet.variants.size(); ++v) {
        text += variantTitle(static_cast<int>(v)) + "\n";
        for (std::size_t t = 0; t < sheet.variants[v].size(); ++t) {
            const Equation &e = sheet.variants[v][t].equation;
            text += std::to_string(t + 1) + ") " + practice::EquationText(e, sep) + ": " + KeyText(e, sep) + "\n";
        }
        // Here the blank line goes only between variants, so the text ends with a single line
        // break.
        if (v + 1 < sheet.variants.size())
            text += "\n";
    }
    return text;
}

} // namespace lesson::worksheet
