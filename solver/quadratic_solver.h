// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/solve.h"

#include <string>
#include <utility>

namespace solver {

// What the compute action needs of a window: three coefficient texts to read
// and four texts to replace whole. An empty text shows nothing.
class QuadraticControls
{
public:
    virtual ~QuadraticControls() = default;

    virtual std::string Edit1Text() const = 0; // a
    virtual std::string Edit2Text() const = 0; // b
    virtual std::string Edit3Text() const = 0; // c
    virtual void SetEdit4Text(const std::string &text) = 0; // the discriminant
    virtual void SetLabel6Text(const std::string &text) = 0; // the verdict
    virtual void SetLabel7Text(const std::string &text) = 0; // the first root
    virtual void SetLabel8Text(const std::string &text) = 0; // the second root
};

// Writes what a solution gives the window, in the window's one order: D,
// then the first and the second root labels, then the verdict, each only as
// far as the computation got. A fault's texts are not shown here: what the
// window showed before stays shown.
void ShowSolution(const Solution &solution, QuadraticControls &controls);

// Solve on the window's three texts, then ShowSolution; the fault, if any,
// is returned in the solution, not thrown, for a caller that wants the
// solution as well as the error report.
template<typename Observer = NoObserver>
Solution SolveAndShow(QuadraticControls &controls, Observer &&observer = {})
{
    const Solution solution = Solve(controls.Edit1Text(), controls.Edit2Text(),
                                    controls.Edit3Text(), std::forward<Observer>(observer));
    ShowSolution(solution, controls);
    return solution;
}

// The compute action as the window runs it: SolveAndShow, then the fault
// thrown (EConvertError for the first bad text, nothing shown changed;
// EOverflow, EZeroDivide or EInvalidOp where the arithmetic failed, what was
// shown before it staying shown). So a = 0 shows D and then fails on the
// first division by a. An empty text ends the action silently.
void SolveQuadratic(QuadraticControls &controls);

} // namespace solver
