// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "forms/coefficient_keys.h"

#include "forms/utf8.h"

namespace forms {

// Passes a fixed set of keys first, and otherwise only a key equal to the separator; an empty or
// longer separator adds no key.
bool PassesCoefficientFilter(char32_t key, std::string_view separator)
{
    if (key == U'\b' || key == U',' || key == U'-' || (key >= U'0' && key <= U'9'))
        return true;
    const std::vector<char32_t> separatorCharacters = CodePoints(separator);
    return separatorCharacters.size() == 1 && key == separatorCharacters[0];
}

} // namespace forms
