// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The one place that decides how this build rounds: the x87 where there is
// one, MPFR elsewhere. CMake sets QUADRATIC_X87_ROUNDING (see solver/CMakeLists.txt).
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
