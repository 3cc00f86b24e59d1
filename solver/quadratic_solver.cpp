// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/quadratic_solver.h"

namespace solver {

// Puts a run's texts into the window as far as its progress reached; the compute action throws a
// fault only after that, so texts already written stay.
void ShowSolution(const Solution &solution, QuadraticControls &controls)
{
    // Relies on Progress being declared in order of advance.
    if (solution.progress >= Progress::kDiscriminantShown)
        controls.SetEdit4Text(solution.discriminantText);
    if (solution.progress == Progress::kAllShown) {
        controls.SetLabel7Text(solution.firstRootText);
        controls.SetLabel8Text(solution.secondRootText);
        controls.SetLabel6Text(std::string(solution.verdict));
    }
}

void SolveQuadratic(QuadraticControls &controls)
{
    SolveAndShow(controls).RaiseFault();
}

} // namespace solver
