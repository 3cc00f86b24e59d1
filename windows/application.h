// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Hands the user's decimal separator (GetLocaleInfoEx, LOCALE_SDECIMAL) to
// the solver; at start-up and whenever Windows says a setting changed.
void ReadLocaleSettings();

// The whole program, in start-up order; returns the exit code.
int RunProgram(int showCommand);
