// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "forms/program_title.h"

#include "forms/utf8.h"

namespace forms {

// Cuts the name at its first dot (a name that starts with one gives an empty title), keeps the
// first character as it stands and lower-cases the rest.
std::string TitleFromFileName(std::string_view fileName, LowerCase lowerCase)
{
    const std::string_view name = fileName.substr(0, fileName.find('.'));
    const std::vector<char32_t> characters = CodePoints(name);
    if (characters.empty())
        return {};
    const std::string first = Utf8(characters.front());
    return first + lowerCase(name.substr(first.size()));
}

} // namespace forms
