// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The solution explained, from Compute to its lines: the goal is 50 ms for
// any input the fields accept, the extremes of the format among them.
#include "lesson/graph.h"
#include "lesson/lesson.h"
#include "lesson/practice.h"
#include "lesson/sound.h"
#include "lesson/worksheet.h"

#include "solver/extended_arithmetic.h"
#include "solver/solve.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void Explanation(benchmark::State &state, std::string a, std::string b, std::string c)
{
    solver::SetArithmeticEnvironment();
    for (auto _ : state) {
        lesson::Recorder run;
        const solver::Solution solution = solver::Solve(a, b, c, run);
        benchmark::DoNotOptimize(lesson::Explain(solution, run, "."));
    }
}

lesson::graph::Plan planOf(const std::string &a, const std::string &b, const std::string &c)
{
    solver::SetArithmeticEnvironment();
    lesson::Recorder run;
    const solver::Solution solution = solver::Solve(a, b, c, run);
    return lesson::graph::PlanOf(lesson::Explain(solution, run, ".").facts);
}

// The view, the scene and its polyline at 200 % of the window's graph (goal: 5 ms).
void Scene(benchmark::State &state, std::string a, std::string b, std::string c)
{
    const lesson::graph::Plan plan = planOf(a, b, c);
    for (auto _ : state)
        benchmark::DoNotOptimize(lesson::graph::Draw(plan, plan.x, plan.y, 556, 862, ".", 2));
}

// Three seconds of the audio trace (goal: 20 ms).
void Trace(benchmark::State &state)
{
    const lesson::graph::Plan plan = planOf("1", "-3", "2");
    for (auto _ : state)
        benchmark::DoNotOptimize(lesson::sound::Trace(plan, { plan.x, plan.y }, 3));
}

// «Проверить» on a wrong D and root forms (goal: 50 ms for any equation).
void PracticeCheck(benchmark::State &state, std::string a, std::string b, std::string c)
{
    const lesson::practice::Equation e { lesson::ReadExactly(a, ",").value, lesson::ReadExactly(b, ",").value,
                                         lesson::ReadExactly(c, ",").value };
    const lesson::practice::Answers answers { .d = "5", .count = lesson::practice::RootCount::kTwo, .x1 = "1,5",
                                              .x2 = "(3+√5)/2", .d1 = "3" };
    for (auto _ : state)
        benchmark::DoNotOptimize(lesson::practice::Check(e, answers, ","));
}

// A worksheet of 30 variants × 10 tasks with graphs (goal: 2 s).
void Worksheet(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(lesson::worksheet::Html(
                lesson::worksheet::Make({ .variants = 30, .tasks = 10, .seed = 3, .graphs = true })));
}

} // namespace

BENCHMARK_CAPTURE(PracticeCheck, class_example, "1", "-3", "2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PracticeCheck, forty_digits, "7,123456789012345678901234567890123456",
                  "-3,141592653589793238462643383279502884", "2,718281828459045235360287471352662497")
        ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PracticeCheck, largest, "-9999999999999999999999999999999999999e3", "1",
                  "9999999999999999999999999999999999999e3")
        ->Unit(benchmark::kMillisecond);
BENCHMARK(Worksheet)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_CAPTURE(Scene, class_example, "1", "-3", "2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scene, both_ends, "1e-4900", "-9.87654321987654321e4900", "3e-4900")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scene, steep, "1e30", "1", "-1")->Unit(benchmark::kMillisecond);
BENCHMARK(Trace)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Explanation, class_example, "1", "-3", "2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Explanation, rounding_changes_the_verdict, "1", "0.2", "0.01")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Explanation, irrational_roots, "3", "-7", "1.5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Explanation, forty_digits, "1234567890123456789012345678901234567.1",
                  "1.234567890123456789012345678901234567e-30", "-9876543210987654321098765432109876543")
        ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Explanation, tiny_a, "1e-4900", "1", "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Explanation, huge_b, "1", "-1e4000", "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Explanation, thousands_of_digits, std::string(4900, '7'), "1", "1")->Unit(benchmark::kMillisecond);
// Exponents far apart: an exact D, b² − 4ac, of tens of thousands of bits.
BENCHMARK_CAPTURE(Explanation, exponents_apart, "1.2345678901234567890123456789e-2400", "-9.87654321987654321e2400",
                  "3.3333333333333333333e-2400")
        ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Explanation, both_ends, "1e-4900", "-9.87654321987654321e4900", "3e-4900")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Explanation, both_ends_no_roots, "1.5e-4900", "1e-4000", "3.7e4900")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
