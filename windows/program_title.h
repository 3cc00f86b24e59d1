// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// This program's title, by the rule of forms/program_title.h, from the
// executable's own file name (UTF-8).
std::string ProgramTitle();
