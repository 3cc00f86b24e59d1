// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/graph.h"

#include <string>

// The graph's files, for the window's «Сохранить график…» and quadratic.com
// alike: a PNG painted by graph_painter and encoded by WIC, an SVG from
// lesson::graph, and a file written whole or not at all.

// The scene (at the screen's logical pixels) as a PNG on a white page, for
// a worksheet: lesson::graph::PageFactor(screenRatio) times its size, that
// resolution recorded (pHYs), as on Linux. False, with the reason, when WIC
// fails.
bool GraphPng(const lesson::graph::Scene &scene, double screenRatio, std::string &bytes, std::string &reason);
// The same PNG written into a file, at the command line's ratio (1).
bool WritePng(const lesson::graph::Scene &scene, const std::wstring &path, std::string &reason);
// A file written whole beside path, then put in its place; on failure
// none is left and the reason is the system's.
bool WriteFileWhole(const std::wstring &path, const std::string &bytes, std::string &reason);
