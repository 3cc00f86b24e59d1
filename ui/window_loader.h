// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/command_line.h"

#include "lesson/graph.h"

#include <string>

// The executable's side of the window module (ui/window_module.h): it is
// loaded the first time one of these needs Qt, from lib/quadratic/ beside
// bin/ (the build tree is laid out the same way), and stays loaded. Free of
// Qt itself. A module that is missing or broken is a message and a status,
// never a crash.

// The window; when the module cannot be loaded, one line on standard error
// and the status 1, as when there is no display.
int RunWindow(const char *programPath);

// The scene as PNG bytes; false with the reason, in the run's language,
// when the module cannot be loaded or cannot paint.
bool GraphPng(const lesson::graph::Scene &scene, std::string &bytes, std::string &reason, cli::Language language);

// The user's decimal point: the C library's for an installed locale, and
// Qt's locale data (through the module, as the window reads it) for one
// the system lacks; "." when it cannot be read.
std::string LocaleDecimalPoint();
