// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/extended.h"

#include <string_view>

namespace solver {

// Converts one coefficient field's text (UTF-8, not empty) to an extended value.
//
// The text is read by ReadDecimalNumber (solver/decimal_text.h) with the
// current DecimalSeparator(): the one reading of the grammar, which the
// lesson's exact values share.
//
// The value is the digits as one integer scaled by ten to the power
// (exponent - number of fraction digits), correctly rounded to nearest (ties
// to even) in the extended format, whatever the number of digits; the sign
// applies last, so "-0" and "-," are negative zero. Rounding reaches into
// the subnormals: a value at or below half the smallest subnormal 2^-16445
// rounds to zero silently, one above it to the smallest subnormal.
//
// With the separator ",":
//   " 12,5 "  -> 12.5         ","     -> 0          "-,"  -> -0
//   "3,"      -> 3            ",25"   -> 0.25       "7e"  -> 7
//   "1e-5000" -> invalid: "1e-500" is read, the last "0" is left over
//   "12.5", "-", "--1", "+", "1 2", "inf", "0x1p3" -> invalid
//   five thousand digits -> invalid: the value overflows the format
//
// Throws EConvertError, quoting the whole text, for an invalid text or a
// value too large for the format.
Extended ParseCoefficient(std::string_view text);

} // namespace solver
