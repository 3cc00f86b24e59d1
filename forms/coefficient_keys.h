// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace forms {

// Whether a typed character reaches a coefficient field (the fields' key
// filter, Edit1KeyPress): the digits, "-", ",", backspace, and the decimal
// separator (UTF-8) when it is one character. Every other is dropped.
//   '7', '-', ',', '\b' pass;  '.' passes only where it is the separator;
//   'e', '+', ' ' are dropped
bool PassesCoefficientFilter(char32_t key, std::string_view separator);

} // namespace forms
