// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/application.h"

int main(int, char *argv[])
{
    return RunProgram(argv[0]);
}
