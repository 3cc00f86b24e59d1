// Arbitrary bytes into the parser and the whole compute action. Accepted
// outcomes are a finite value, a displayed result, or one of the four
// declared errors; anything else (a crash, another exception, a sanitizer
// report, an INF or NAN on screen) is a finding.
#include "solver/decimal_separator.h"
#include "solver/errors.h"
#include "solver/extended_arithmetic.h"
#include "solver/format_result_number.h"
#include "solver/parse_coefficient.h"
#include "solver/quadratic_solver.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool isDeclaredError(const solver::ESolverError &error)
{
    return dynamic_cast<const solver::EConvertError *>(&error)
            || dynamic_cast<const solver::EZeroDivide *>(&error)
            || dynamic_cast<const solver::EInvalidOp *>(&error)
            || dynamic_cast<const solver::EOverflow *>(&error);
}

void requireShowable(const std::string &text)
{
    if (text.find("INF") != std::string::npos || text.find("NAN") != std::string::npos)
        std::abort();
}

class FuzzControls : public solver::QuadraticControls
{
public:
    std::string a, b, c;
    std::string Edit1Text() const override { return a; }
    std::string Edit2Text() const override { return b; }
    std::string Edit3Text() const override { return c; }
    void SetEdit4Text(const std::string &text) override { requireShowable(text); }
    void SetLabel6Text(const std::string &) override { }
    void SetLabel7Text(const std::string &text) override { requireShowable(text); }
    void SetLabel8Text(const std::string &text) override { requireShowable(text); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool environmentSet = (solver::SetArithmeticEnvironment(), true);
    (void)environmentSet;
    std::string_view input(reinterpret_cast<const char *>(data), size);

    // The first byte picks the separator: comma, point, or a two-byte one.
    const char *separators[] = { ",", ".", "\xD9\xAB" };
    solver::SetDecimalSeparator(
            separators[input.empty() ? 0 : static_cast<std::uint8_t>(input[0]) % 3]);
    if (!input.empty())
        input.remove_prefix(1);

    try {
        const long double value = solver::ParseCoefficient(input);
        if (!std::isfinite(value))
            std::abort();
        requireShowable(solver::FormatResultNumber(value));
    } catch (const solver::ESolverError &error) {
        if (!isDeclaredError(error))
            std::abort();
    }

    // Newlines split the rest into the three coefficient fields.
    FuzzControls controls;
    std::string *fields[] = { &controls.a, &controls.b, &controls.c };
    std::size_t field = 0;
    for (char ch : input) {
        if (ch == '\n' && field < 2)
            ++field;
        else
            *fields[field] += ch;
    }
    try {
        solver::SolveQuadratic(controls);
    } catch (const solver::ESolverError &error) {
        if (!isDeclaredError(error))
            std::abort();
    }
    return 0;
}
