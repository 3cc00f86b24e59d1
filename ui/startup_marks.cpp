// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/startup_marks.h"

namespace {

StartupMarkRecorder recorder = nullptr;

} // namespace

void SetStartupMarkRecorder(StartupMarkRecorder newRecorder)
{
    recorder = newRecorder;
}

void StartupMark(const char *phase)
{
    if (recorder)
        recorder(phase);
}
