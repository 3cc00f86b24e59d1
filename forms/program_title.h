// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace forms {

// Lower-cases a UTF-8 text by the platform's Unicode rules (Qt's, or
// Windows' CharLowerW).
using LowerCase = std::string (*)(std::string_view);

// The title the program shows on its error box: the program file's name
// (UTF-8, without its folder) without everything from its first "." on,
// every character after the first in lower case.
//   "SOLVER.EXE" -> "Solver"      "quadratic" -> "quadratic"   "" -> ""
std::string TitleFromFileName(std::string_view fileName, LowerCase lowerCase);

} // namespace forms
