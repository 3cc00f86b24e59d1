// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/outcome.h"

#include "forms/error_text.h"
#include "forms/spoken_outcome.h"

namespace cli {

// Turns one solver run into the texts the command line shows. Compute solves while recording the
// operations, then words the error, which stays empty without a missing coefficient or a fault;
// Trimmed and RootValue cut the window's labels down.
Outcome Compute(const std::string &a, const std::string &b, const std::string &c)
{
    Outcome outcome;
    outcome.solution = solver::Solve(a, b, c, outcome.run);
    const solver::Solution &s = outcome.solution;
    if (s.progress == solver::Progress::kCoefficientMissing)
        outcome.error = forms::SpokenOutcome(s); // «Не задан коэффициент b.»
    else if (s.fault)
        outcome.error = forms::WithClosingPeriod(forms::WithControlPictures(s.fault->message));
    return outcome;
}

std::string Trimmed(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(' ');
    // An empty or all-blank text gives npos and so an empty string.
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

std::string RootValue(const std::string &label)
{
    const std::size_t equals = label.find("= ");
    // The 2 steps over "= " itself.
    return equals == std::string::npos ? std::string() : label.substr(equals + 2);
}

} // namespace cli
