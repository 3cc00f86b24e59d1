// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace lesson {

// A line of formulas as a screen reader should say it, in Russian words:
//   "D = b² − 4ac = 9 − 8 = 1"
//     -> "D равно b в квадрате минус 4 a c, равно 9 минус 8, равно 1"
//   "x₁,₂ = (3 ± √5)/2" -> "x первое и второе равно: 3 плюс-минус корень из 5, делённое на 2"
// Plain words are left as they are.
std::string Spoken(std::string_view text);

} // namespace lesson
