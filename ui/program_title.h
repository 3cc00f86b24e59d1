// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The title the program shows on its error box: the program file's name
// without its folder and without everything from its first "." on, every
// character after the first in lower case.
//   "/opt/x/SOLVER.EXE" -> "Solver"      "quadratic" -> "quadratic"
QString TitleFromProgramFile(const QString &path);

// This program's title, from its own file; needs the application object.
QString ProgramTitle();
