// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/form1.h"

// The statement dialog as designed, for every front end (see form1.h).
namespace forms::about_box {

using form1::Control;

inline constexpr const char *kCaption = "Условие задачи";
inline constexpr int kClientWidth = 298, kClientHeight = 213;
inline constexpr int kProductNamePixels = 13; // bold

// clang-format off
inline constexpr Control Panel1      { "Panel1",      "",                     { 8, 8, 281, 161 } };
inline constexpr Control OKButton    { "OKButton",    "OK",                   { 111, 180, 75, 25 } };
// In Panel1:
inline constexpr Control ProductName { "ProductName", "Квадратное уравнение", { 8, 8, 0, 0 } };
inline constexpr Control Version     { "Version",     "[Учебная программа]",  { 8, 24, 0, 0 } };
inline constexpr Control Image1      { "Image1",      "",                     { 32, 48, 217, 105 } };
// clang-format on

// What the statement picture (Image1) shows, line by line: the resource
// generator (resources/generator/draw_resources.cpp) draws these lines and
// checks its styled runs against them. Then the same written for the ear:
// screen readers speak it on opening the dialog and read it in the picture's
// place. A change to one is a change to the other.
inline constexpr const char *kStatementLines[] = {
    "Даны вещественные числа",
    "a, b, c (a ≠ 0).",
    "Решить уравнение",
    "ax² + bx + c = 0.",
};
inline constexpr char kSpokenStatement[]
        = "Даны вещественные числа a, b, c, причём a не равно нулю. "
          "Решить уравнение a x квадрат плюс b x плюс c равно нулю.";

} // namespace forms::about_box
