// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/command_line.h"
#include "ui/window_loader.h"

// The executable itself links no Qt: the command line starts as a small
// tool does, and the window's module brings Qt in when it is wanted.
int main(int argc, char *argv[])
{
    // With arguments, the command line, which needs no display.
    if (argc > 1)
        return RunCommandLine(argc, argv);
    return RunWindow(argv[0]);
}
