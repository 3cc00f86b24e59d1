// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/application.h"
#include "ui/command_line.h"

int main(int argc, char *argv[])
{
    // With arguments, the command line, which needs no display.
    if (argc > 1)
        return RunCommandLine(argc, argv);
    return RunProgram(argv[0]);
}
