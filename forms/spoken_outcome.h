// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/solve.h"

#include <string>

namespace forms {

// The one sentence a screen reader says after the compute action, built from
// its solution, not read back from the window: the texts the window shows,
// each ended so that it is spoken as a sentence; or, when the action did
// nothing because a coefficient is empty, which ones are missing. (After a
// fault the error box speaks for itself: nothing is announced.)
//   1; -3; 2 -> "D = 1,0000. Существует 2 корня уравнения! x1 = 1,0000. x2 = 2,0000."
//   a and c empty -> "Не заданы коэффициенты a и c."
std::string SpokenOutcome(const solver::Solution &solution);

} // namespace forms
