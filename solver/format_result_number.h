// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/extended.h"

#include <string>

namespace solver {

// The display text of a result, with the current DecimalSeparator().
//
// The value is first reduced to the 18 significant decimal digits nearest to
// its exact binary value, 0.d1...d18 times ten to the e; a value exactly
// halfway between two such strings takes the one whose d18 is even (round
// half to even, as C's printf rounds). That digit string is
// then cut after four decimals (position e + 4) and rounded there half away
// from zero — on the decimal string, not on the binary value: a value just
// below 0.00005 whose 18 digits already read 5000... shows as 0,0001.
// Trailing zeros are dropped.
//   - nothing left (including zero of either sign): "0,0000", never "-0,0000";
//   - at least ten to the eighteenth (e > 18): short scientific form, the
//     digits, "E" and e - 1 with at least four digits, no "+";
//   - otherwise fixed form with exactly four decimals, no grouping.
//
// With the separator ",":
//   2/3       -> "0,6667"      -1/20000 -> "-0,0001"    -1/100000 -> "0,0000"
//   12.5      -> "12,5000"     1e20     -> "1E0020"     1.5e18    -> "1,5E0018"
//   1e18 - 1  -> "999999999999999999,0000"
//
// Results are always finite; should an infinity or not-a-number ever arrive,
// it shows as "INF", "-INF" or "NAN" rather than as garbage.
std::string FormatResultNumber(Extended value);

} // namespace solver
