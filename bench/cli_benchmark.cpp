// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// --batch against the bare compute action, side by side in one run: per
// line, a worksheet of varied equations read, solved as the window does and
// written as CSV, beside solver::Solve alone on the same texts. The goal:
// the batch at most 3 × the bare action.
#include "cli/batch.h"

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"
#include "solver/solve.h"

#include <benchmark/benchmark.h>

#include <array>
#include <sstream>
#include <string>

namespace {

const std::array<std::array<const char *, 3>, 6> kEquations { {
    { "1", "-3", "2" }, { "1", "2", "1" }, { "1", "0", "1" },
    { "2,5", "-7,25", "1,125" }, { "-1", "3", "-2" }, { "0", "1", "1" }, // a = 0 fails after D, as in a class
} };

void BareCompute(benchmark::State &state)
{
    solver::SetArithmeticEnvironment();
    solver::SetDecimalSeparator(",");
    std::size_t i = 0;
    for (auto _ : state) {
        const auto &e = kEquations[i++ % kEquations.size()];
        solver::NoObserver none;
        benchmark::DoNotOptimize(solver::Solve(e[0], e[1], e[2], none));
    }
}

// A counting sink: the rows are made and written, not kept.
class Discard : public std::streambuf
{
protected:
    std::streamsize xsputn(const char *, std::streamsize count) override { return count; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

void Batch(benchmark::State &state)
{
    solver::SetArithmeticEnvironment();
    solver::SetDecimalSeparator(",");
    const std::size_t lines = static_cast<std::size_t>(state.range(0));
    std::string sheet;
    for (std::size_t i = 0; i < lines; ++i) {
        const auto &e = kEquations[i % kEquations.size()];
        sheet += std::string(e[0]) + ";" + e[1] + ";" + e[2] + "\n";
    }
    Discard discard;
    std::ostream out(&discard);
    for (auto _ : state) {
        std::istringstream in(sheet);
        benchmark::DoNotOptimize(cli::SolveBatch(in, out));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines));
}

} // namespace

BENCHMARK(BareCompute);
BENCHMARK(Batch)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
