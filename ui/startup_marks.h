// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Ends of the start-up phases, for the benchmark's copy of the program
// (bench/startup_marks.cpp), which records them. The program itself records
// nothing: a mark is then one test of a null pointer.
using StartupMarkRecorder = void (*)(const char *phase);
void SetStartupMarkRecorder(StartupMarkRecorder recorder);
void StartupMark(const char *phase);
