// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/posix_locale.h"

#include <cstdlib>

#include <langinfo.h>
#include <locale.h>

namespace cli::posix {

// Finds the locale name for numbers in the environment and asks the C library for its decimal
// point, without changing the process's own locale.
std::string NumericLocaleName()
{
    for (const char *variable : { "LC_ALL", "LC_NUMERIC", "LANG" })
        if (const char *value = std::getenv(variable); value && *value)
            return value;
    return {};
}

std::optional<std::string> InstalledDecimalPoint(const std::string &localeName)
{
    if (localeName.empty())
        return ".";
    const locale_t numbers = newlocale(LC_NUMERIC_MASK, localeName.c_str(), locale_t(0));
    if (numbers == locale_t(0))
        return std::nullopt;
    // The text is copied before freelocale, because the pointer may lead into the locale's own
    // data.
    std::string point = nl_langinfo_l(RADIXCHAR, numbers);
    freelocale(numbers);
    return point;
}

} // namespace cli::posix
