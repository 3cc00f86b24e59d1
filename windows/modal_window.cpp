// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/modal_window.h"

namespace {

int gOpenModalWindows = 0; // the program runs in one thread

} // namespace

ModalScope::ModalScope()
{
    ++gOpenModalWindows;
}

ModalScope::~ModalScope()
{
    --gOpenModalWindows;
}

bool BlockedByModalWindow()
{
    return gOpenModalWindows > 0;
}
