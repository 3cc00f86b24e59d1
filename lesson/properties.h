// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/lesson.h"

#include <string>

// The function's properties as the 8th and 9th grades name them, from the
// parabola's facts (a ≠ 0), for «Решение» and for the graph's description
// alike. For y = x² − 3x + 2:
//   monotony  "убывает при x < 1,5, возрастает при x > 1,5"
//   extremum  "наименьшее значение y = −0,25 при x = 1,5"
//   signs     "y > 0 при x < 1 и при x > 2; y < 0 при 1 < x < 2"
// A root the steps give only approximately is named as the steps name it,
// x₁ or x₂ («y < 0 при x₁ < x < x₂»; for a < 0, «… при x₂ < x < x₁»).
namespace lesson {

struct Properties
{
    std::string monotony, extremum, signs;
};

Properties PropertiesOf(const Facts &facts);

} // namespace lesson
