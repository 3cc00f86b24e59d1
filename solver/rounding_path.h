// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The one place that decides how this build rounds: the x87 where there is
// one, MPFR elsewhere. The choice is a header CMake writes once for the
// whole build, so no file can include this one and silently get the other way.
#include "solver/rounding_choice.h"

#ifndef QUADRATIC_X87_ROUNDING
#error "solver/rounding_choice.h does not say how this build rounds"
#endif

#if QUADRATIC_X87_ROUNDING
#include "solver/x87_rounding.h"
namespace solver {
using RoundingPath = X87Rounding;
}
#else
#include "solver/software_rounding.h"
namespace solver {
using RoundingPath = SoftwareRounding;
}
#endif
