// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The number path against glibc's own conversions, which it builds on.
#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"
#include "solver/format_result_number.h"
#include "solver/parse_coefficient.h"
#include "solver/quadratic_solver.h"
#if QUADRATIC_BENCH_X87
#include "solver/x87_rounding.h"
#endif
#if QUADRATIC_BENCH_SOFTWARE
#include "solver/software_rounding.h"
#endif

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The comma in these texts is the separator the benchmarks below set, so they are read to their
// end.
const std::string kShort = "12,5";
const std::string kNineteenDigits = "1234567890,123456789";
// 4999 sevens after the leading zero make 5000 digits.
const std::string kFiveThousandDigits = "0," + std::string(4999, '7');
// In the 80-bit format 0xBFFF is the minus sign with the biased exponent 16383, a factor of 2^0,
// so this is about -1.618, the number GlibcSnprintf prints.
constexpr solver::Extended kMinusGoldenRatio = solver::Extended::FromBits(0xBFFF, 0xCF1BBCDCBFA53E0B);

void ParseCoefficientText(benchmark::State &state, const std::string &text)
{
    // Set before the loop, where the clock is not yet running.
    solver::SetDecimalSeparator(",");
    for (auto _ : state)
        benchmark::DoNotOptimize(solver::ParseCoefficient(text));
}
BENCHMARK_CAPTURE(ParseCoefficientText, short, kShort);
BENCHMARK_CAPTURE(ParseCoefficientText, nineteen_digits, kNineteenDigits);
BENCHMARK_CAPTURE(ParseCoefficientText, five_thousand_digits, kFiveThousandDigits);

// The text is taken by value because its comma is rewritten.
void GlibcStrtold(benchmark::State &state, std::string text)
{
    // In the "C" locale strtold stops at a comma: "12,5" would give 12, and the 5000 digits would
    // end after the zero, a much shorter job than the parser's.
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
    const solver::Extended value = kMinusGoldenRatio;
    for (auto _ : state)
        benchmark::DoNotOptimize(solver::FormatResultNumber(value));
}
BENCHMARK(FormatResultNumberValue);

void GlibcSnprintf(benchmark::State &state)
{
    // Volatile makes each pass load the value again, so the compiler cannot work the text out
    // beforehand.
    volatile long double value = -1.6180339887498948482L; // on x86 only, as glibc's %Le
    char text[64];
    for (auto _ : state) {
        // One digit before the point and 17 after it make 18 significant digits. With sign, point
        // and exponent the text stays below 30 characters.
        std::snprintf(text, sizeof text, "%.17Le", value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(GlibcSnprintf);

// Plain strings in place of a window, so no drawing is timed. The coefficients give D = 12,25 - 9
// = 3,25, positive and not a square, so there are two irrational roots to round.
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
    // One object serves all passes, so its strings can reuse their storage.
    BenchControls controls;
    for (auto _ : state) {
        solver::SolveQuadratic(controls);
        benchmark::DoNotOptimize(controls.label8.data());
    }
}
BENCHMARK(SolveQuadraticAction);

// The two ways of rounding side by side, one operation each: what the choice
// between the x87 and MPFR costs.
// The ways alone, each in its environment, as the solver's entry points
// run them.
template <typename Way>
void RoundedQuotient(benchmark::State &state)
{
    // Made before the loop, so its cost is not timed, and named, so that it lives until the last
    // operation is done. The three templates below do the same.
    const typename Way::EnvironmentScope environment;
    solver::Extended dividend = solver::Extended::FromInteger(1);
    const solver::Extended divisor = kMinusGoldenRatio;
    for (auto _ : state) {
        // Each quotient is the next dividend (1, then about -0.618, then 0.382), so a division has
        // to wait for the one before it.
        dividend = Way::Quotient(dividend, divisor);
        benchmark::DoNotOptimize(dividend);
    }
}

template <typename Way>
void RoundedSquareRoot(benchmark::State &state)
{
    const typename Way::EnvironmentScope environment;
    // The root of 2 is irrational, so the result has to be rounded.
    const solver::Extended value = solver::Extended::FromInteger(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(Way::SquareRoot(value));
}

template <typename Way>
void EighteenDigits(benchmark::State &state)
{
    const typename Way::EnvironmentScope environment;
    for (auto _ : state)
        benchmark::DoNotOptimize(Way::NearestDigits(kMinusGoldenRatio));
}

template <typename Way>
void DecimalText(benchmark::State &state)
{
    const typename Way::EnvironmentScope environment;
    // 23 digits, more than a 64-bit significand can hold, so the conversion has to round. The text
    // has no separator, so none is set here.
    for (auto _ : state)
        benchmark::DoNotOptimize(Way::FromDecimalText("12345678901234567890123e-22"));
}

// A benchmark template added above runs only once it is listed here, and then for each way built
// in. The last line has no semicolon, as the place of use supplies it.
#define ROUNDING_BENCHMARKS(Way)                 \
    BENCHMARK_TEMPLATE(RoundedQuotient, Way);    \
    BENCHMARK_TEMPLATE(RoundedSquareRoot, Way);  \
    BENCHMARK_TEMPLATE(EighteenDigits, Way);     \
    BENCHMARK_TEMPLATE(DecimalText, Way)
#if QUADRATIC_BENCH_X87
// Guarded by the same condition as the header that declares the way. With both conditions true,
// the two sets run in one program and can be compared.
ROUNDING_BENCHMARKS(solver::X87Rounding);
#endif
#if QUADRATIC_BENCH_SOFTWARE
ROUNDING_BENCHMARKS(solver::SoftwareRounding);
#endif

} // namespace

// Written out in place of BENCHMARK_MAIN so that the arithmetic environment is set before any
// benchmark runs: those that call the solver's entry points set only the separator themselves.
int main(int argc, char **argv)
{
    solver::SetArithmeticEnvironment();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
