// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace cli {

// The program's UTF-8 as a console can show it whose font lacks some of
// its characters (hasGlyph false): each of those is written another way,
// in ASCII, so that nothing comes out as a box or a "?". Only a console
// gets this; a file or a pipe keeps the real characters.
//   superscripts as a power, a run as a whole when any of it lacks a glyph:
//       "·10⁻²¹" -> "·10^-21"     "x²" -> "x^2"
//   subscripts as digits:  "x₀" -> "x0"     "x₁,₂" -> "x1,2"
//   "−" -> "-"   "√" -> "sqrt"   "±" -> "+-"   "≈" -> "~"   "·" "⋅" -> "*"
//   "«" "»" -> "\""   "—" "–" -> "-"   "…" -> "..."   "⇒" -> "=>"   "≠" -> "!="
//   "×" -> "x"   "÷" -> "/"   "→" -> "->"   "←" -> "<-"   "✓" -> "+"   "✗" -> "x"
//   a no-break space -> " "   a word joiner -> nothing
// Anything else is left as it is, had or not (Cyrillic is in every console
// font). hasGlyph is asked only about the characters above.
std::string ConsoleFallback(std::string_view utf8, const std::function<bool(char32_t)> &hasGlyph);

} // namespace cli
