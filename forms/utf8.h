// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forms {

// The window texts are UTF-8, as the solver's; these split one into its
// characters and join them again. Sequences are read by the solver's strict
// reader (solver/utf8.h); a byte that begins no well-formed sequence (an
// overlong form, a surrogate, a stray byte) is read as the character of its
// own value:
//   "\xE0\x80\xAC" -> U+00E0, U+0080, U+00AC, never ','.
std::vector<char32_t> CodePoints(std::string_view text);
std::string Utf8(const std::vector<char32_t> &codePoints);
std::string Utf8(char32_t codePoint);

} // namespace forms
