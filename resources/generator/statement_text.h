// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

// What the statement picture shows, written for the ear: screen readers
// speak it on opening the dialog and read it in the picture's place. The
// picture is drawn by drawStatement() in draw_resources.cpp, beside this
// file; a change to one is a change to both.
//   picture: "Даны вещественные числа a, b, c (a ≠ 0). Решить уравнение ax² + bx + c = 0."
inline constexpr char kSpokenStatement[]
        = "Даны вещественные числа a, b, c, причём a не равно нулю. "
          "Решить уравнение a x квадрат плюс b x плюс c равно нулю.";
