// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string_view>

namespace solver {

// The one reader of UTF-8 in the program, strict: a sequence is well formed
// only as the shortest encoding of a Unicode scalar value, so no overlong
// form, no surrogate and nothing beyond U+10FFFF (Unicode's table 3-7).
// Returns the length of the well-formed sequence at the start of text, or 0.
//   "a"            -> 1       "ж"   -> 2        "٫x" -> 2
//   "\xE0\x80\xAC" -> 0 (an overlong ",")       "\xED\xA0\x80" -> 0 (a surrogate)
//   "\xC3"         -> 0 (cut short)             ""             -> 0
std::size_t WellFormedLength(std::string_view text);

// The scalar value of a well-formed sequence of `length` bytes at the start
// of text (length from WellFormedLength, not 0).
char32_t DecodeWellFormed(std::string_view text, std::size_t length);

} // namespace solver
