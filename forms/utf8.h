// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forms {

// The window texts are UTF-8, as the solver's; these split one into its
// characters and join them again. A byte that begins no well-formed
// sequence is read as the character of its own value.
std::vector<char32_t> CodePoints(std::string_view text);
std::string Utf8(const std::vector<char32_t> &codePoints);
std::string Utf8(char32_t codePoint);

} // namespace forms
