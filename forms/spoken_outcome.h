// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace forms {

// What the main window shows after the compute action, as its texts stand.
struct ShownOutcome
{
    std::string a, b, c; // the coefficient fields
    std::string d; // Edit4
    std::string verdict, firstRoot, secondRoot; // Label6, Label7, Label8
};

// The one sentence a screen reader says after the compute action: the texts
// as shown, each ended so that it is spoken as a sentence; or, when the
// action did nothing because a coefficient is empty, which ones are missing.
//   D "1,0000", "Существует 2 корня уравнения! ", " x1 = 1,0000", " x2 = 2,0000"
//     -> "D = 1,0000. Существует 2 корня уравнения! x1 = 1,0000. x2 = 2,0000."
//   a and c empty -> "Не заданы коэффициенты a и c."
std::string SpokenOutcome(const ShownOutcome &shown);

} // namespace forms
