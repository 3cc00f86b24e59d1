// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "forms/access_keys.h"

namespace forms {

// Collects the controls carrying the key in ascending order and decides by their number: one is
// pressed, several only pass the focus along.
AccessKeyAction ActOnAccessKey(const std::vector<char32_t> &keys, char32_t key, int focused)
{
    // Zero marks controls without a key, so it must not match them.
    if (key == 0)
        return {};
    std::vector<int> carriers;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            carriers.push_back(static_cast<int>(i));
    if (carriers.empty())
        return {};
    if (carriers.size() == 1)
        return { carriers.front(), true };
    // With focused at -1 the first carrier already qualifies.
    for (int carrier : carriers)
        if (carrier > focused)
            return { carrier, false };
    return { carriers.front(), false };
}

} // namespace forms
