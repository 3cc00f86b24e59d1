// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/russian_plural.h"

namespace cli {

// Chooses a noun's form from the count's last two digits, testing the teens first: 112 ends in 2
// but takes `many`, as 12 does.
std::string_view RussianPlural(unsigned long long count, std::string_view one, std::string_view few,
                               std::string_view many)
{
    const unsigned long long lastTwo = count % 100, last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return many;
    if (last == 1)
        return one;
    if (last >= 2 && last <= 4)
        return few;
    return many;
}

} // namespace cli
