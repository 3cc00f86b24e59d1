// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The program with arguments (cli::Run) on Linux: the locale's separator as
// the window reads it, the standard streams, files written whole, and the
// graph's PNG painted offscreen by the window module, the only mode that
// loads it. Never connects to a display.
int RunCommandLine(int argc, char *argv[]);
