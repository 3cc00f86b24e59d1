// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// libFuzzer on what «Решение и график» makes of any three texts the fields
// may hold: the steps and the machine's computation, the graph's plan, its
// scene moved and traced, and the SVG file. Nothing may throw but the
// solver's own errors, every text must be well-formed UTF-8, and each step
// stays within its time (-timeout).
#include "fuzz_input.h"

#include "lesson/graph.h"
#include "lesson/lesson.h"

#include "solver/decimal_separator.h"
#include "solver/errors.h"
#include "solver/solve.h"
#include "solver/utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void finding(const char *what, std::string_view input)
{
    std::fprintf(stderr, "lesson_fuzzer: %s for «%.*s»\n", what, static_cast<int>(input.size()), input.data());
    std::abort();
}

void requireText(const std::string &text, std::string_view input)
{
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t length = solver::WellFormedLength(rest);
        if (length == 0)
            finding("a text that is not UTF-8", input);
        rest.remove_prefix(length);
    }
}

void explainAndDraw(std::string_view input)
{
    std::string fields[3];
    std::size_t field = 0;
    for (char ch : input) {
        if (ch == '\n' && field < 2)
            ++field;
        else
            fields[field] += ch;
    }
    lesson::Recorder run;
    const solver::Solution solution = solver::Solve(fields[0], fields[1], fields[2], run);
    lesson::LastSolution last;
    if (!last.Follow(solution, run, solver::DecimalSeparator()))
        return;
    for (const lesson::Line &line : last.Lines()) {
        requireText(line.text, input);
        requireText(line.spoken, input);
    }
    if (last.Lines().size() == 1 && last.Lines()[0].text == lesson::kStepsFailed)
        finding("the steps were not worked out", input);
    const lesson::graph::Plan plan = lesson::graph::PlanOf(last.GraphFacts());
    if (plan.description.empty())
        return;
    requireText(plan.description, input);
    lesson::graph::View view { plan.x, plan.y };
    const lesson::graph::View first = view;
    std::optional<lesson::graph::Point> traced;
    for (const auto key : { lesson::graph::ViewKey::kZoomIn, lesson::graph::ViewKey::kPanLeft,
                            lesson::graph::ViewKey::kZoomOut, lesson::graph::ViewKey::kZoomOut }) {
        const lesson::graph::Scene scene = lesson::graph::Draw(plan, view.x, view.y, 278, 431, solver::DecimalSeparator());
        for (const lesson::graph::Text &text : scene.texts)
            requireText(text.text, input);
        for (const auto traceKey : { lesson::graph::TraceKey::kNextRoot, lesson::graph::TraceKey::kRight }) {
            const lesson::graph::Traced point
                    = lesson::graph::Trace(plan, view, traced, traceKey, solver::DecimalSeparator());
            requireText(point.spoken, input);
            traced = point.at;
            view = point.view;
        }
        view = lesson::graph::Moved(view, first, key, traced).view;
    }
    const lesson::graph::Scene scene = lesson::graph::Draw(plan, plan.x, plan.y, 278, 431, solver::DecimalSeparator());
    if (lesson::graph::Svg(scene, lesson::graph::PaperPalette()).find("</svg>") == std::string::npos)
        finding("an SVG without its end", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input = FuzzInput(data, size);
    try {
        explainAndDraw(input);
    } catch (const solver::ESolverError &) {
        // The solver's own faults are results, not findings.
    } catch (const std::exception &error) {
        finding(error.what(), input);
    }
    return 0;
}
