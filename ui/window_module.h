// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The program's window module (lib/quadratic/quadratic-window.so beside
// bin/): everything that needs Qt, loaded only when the window or a PNG is
// asked for, so that the command line starts as any small tool does. Its
// entry points are looked up by these names; the executable and the module
// are always built together, so they share these C++ types.
#include "lesson/graph.h"

#include <string>

extern "C" {
// The window, in start-up order; returns the exit status.
using TRunWindow = int (*)(const char *programPath);
// The scene painted on a white page as PNG bytes, with no display; false
// with the reason when it cannot be painted.
using TGraphPng = bool (*)(const lesson::graph::Scene *scene, std::string *bytes, std::string *reason);
// The decimal point of a locale as Qt's own locale data has it, for a
// locale the system does not have installed.
using TDecimalPoint = void (*)(const char *localeName, std::string *point);
}
inline constexpr const char *kRunWindowName = "QuadraticRunWindow";
inline constexpr const char *kGraphPngName = "QuadraticGraphPng";
inline constexpr const char *kDecimalPointName = "QuadraticDecimalPoint";
