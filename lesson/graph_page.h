// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/graph.h"

// The saved PNG's page, for a worksheet, the same from every front end: at
// least twice the scene's size (a denser screen's ratio where that is more),
// its resolution recorded so that it prints as large as on the screen, and
// as sharp as a screen at 200 %.
namespace lesson::graph {

// How many of the PNG's pixels each of the scene's takes: the screen's
// pixel ratio (1 at 100 %, and on the command line), but at least 2.
double PageFactor(double screenRatio);

// The resolution the PNG records (pHYs), in dots a metre: 96 dots an inch
// times the factor, 7559 at 2.
int PageDotsPerMetre(double factor);

// A scene drawn at the factor: every place, size and width times it (for a
// painter that counts pixels, as GDI does; Qt scales by itself).
Scene Scaled(const Scene &scene, double factor);

} // namespace lesson::graph
