// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/graph.h"
#include "lesson/lesson.h"

#include "solver/decimal_separator.h"
#include "solver/solve.h"

#include <string>

// The compute action run on three texts in a comma locale and explained, as
// the window shows it; the point is the separator again afterwards.
inline lesson::Explanation Explained(const std::string &a, const std::string &b, const std::string &c)
{
    solver::SetDecimalSeparator(",");
    lesson::Recorder run;
    const solver::Solution solution = solver::Solve(a, b, c, run);
    lesson::Explanation explanation = lesson::Explain(solution, run, ",");
    solver::SetDecimalSeparator(".");
    return explanation;
}

// The graph's plan for the same.
inline lesson::graph::Plan Planned(const std::string &a, const std::string &b, const std::string &c)
{
    return lesson::graph::PlanOf(Explained(a, b, c).facts);
}
