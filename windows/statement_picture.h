// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/win32.h"

// The statement picture compiled into the program (resource "STATEMENT",
// the same JFIF as on Linux), decoded through WIC after the shared frame
// check and scaled to width × height keeping its proportions, at the top
// left. Null when the picture is refused or cannot be decoded: the dialog
// then shows an empty area.
HBITMAP StatementPicture(int width, int height);
