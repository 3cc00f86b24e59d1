// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The number path against glibc's own conversions, which it builds on.
#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"
#include "solver/format_result_number.h"
#include "solver/parse_coefficient.h"
#include "solver/quadratic_solver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const std::string kShort = "12,5";
const std::string kNineteenDigits = "1234567890,123456789";
const std::string kFiveThousandDigits = "0," + std::string(4999, '7');

void ParseCoefficientText(benchmark::State &state, const std::string &text)
{
    solver::SetDecimalSeparator(",");
    for (auto _ : state)
        benchmark::DoNotOptimize(solver::ParseCoefficient(text));
}
BENCHMARK_CAPTURE(ParseCoefficientText, short, kShort);
BENCHMARK_CAPTURE(ParseCoefficientText, nineteen_digits, kNineteenDigits);
BENCHMARK_CAPTURE(ParseCoefficientText, five_thousand_digits, kFiveThousandDigits);

void GlibcStrtold(benchmark::State &state, std::string text)
{
    for (char &ch : text)
        if (ch == ',')
            ch = '.';
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
}
BENCHMARK_CAPTURE(GlibcStrtold, short, kShort);
BENCHMARK_CAPTURE(GlibcStrtold, nineteen_digits, kNineteenDigits);
BENCHMARK_CAPTURE(GlibcStrtold, five_thousand_digits, kFiveThousandDigits);

void FormatResultNumberValue(benchmark::State &state)
{
    solver::SetDecimalSeparator(",");
    volatile long double value = -1.6180339887498948482L;
    for (auto _ : state)
        benchmark::DoNotOptimize(solver::FormatResultNumber(value));
}
BENCHMARK(FormatResultNumberValue);

void GlibcSnprintf(benchmark::State &state)
{
    volatile long double value = -1.6180339887498948482L;
    char text[64];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%.17Le", value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(GlibcSnprintf);

class BenchControls : public solver::QuadraticControls
{
public:
    std::string Edit1Text() const override { return "1"; }
    std::string Edit2Text() const override { return "-3,5"; }
    std::string Edit3Text() const override { return "2,25"; }
    void SetEdit4Text(const std::string &text) override { edit4 = text; }
    void SetLabel6Text(const std::string &text) override { label6 = text; }
    void SetLabel7Text(const std::string &text) override { label7 = text; }
    void SetLabel8Text(const std::string &text) override { label8 = text; }
    std::string edit4, label6, label7, label8;
};

void SolveQuadraticAction(benchmark::State &state)
{
    solver::SetDecimalSeparator(",");
    BenchControls controls;
    for (auto _ : state) {
        solver::SolveQuadratic(controls);
        benchmark::DoNotOptimize(controls.label8.data());
    }
}
BENCHMARK(SolveQuadraticAction);

} // namespace

int main(int argc, char **argv)
{
    solver::SetArithmeticEnvironment();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
