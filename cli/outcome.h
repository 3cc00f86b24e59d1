// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/lesson.h"

#include "solver/solve.h"

#include <string>
#include <string_view>

// One equation computed as the main window's Compute does, with the message
// the window would give: the error box's, or which coefficients are missing.
namespace cli {

struct Outcome
{
    solver::Solution solution;
    lesson::Recorder run; // every operation, for the steps
    std::string error; // empty when solved
};

// With solver::DecimalSeparator() as the separator, as the window does.
Outcome Compute(const std::string &a, const std::string &b, const std::string &c);

// A shown text without its trailing blanks:
//   "Существует 2 корня уравнения! " -> "Существует 2 корня уравнения!"
std::string Trimmed(std::string_view text);

// A root label's number:   "x1 = 1,0000" -> "1,0000"    "x  = -1,0000" -> "-1,0000"    "" -> ""
std::string RootValue(const std::string &label);

} // namespace cli
