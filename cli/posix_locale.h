// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

// The user's locale for numbers on a POSIX system, read without any
// toolkit, so that the command line need not load one.
namespace cli::posix {

// The name that decides the decimal point: the first of LC_ALL, LC_NUMERIC
// and LANG that is set; empty when none is.
std::string NumericLocaleName();

// The decimal point of an installed locale, as the C library has it;
// nothing when the system does not have the locale:
//   "ru_RU.UTF-8" -> ","     "C", "" -> "."     "xx_YY.UTF-8" -> nothing
std::optional<std::string> InstalledDecimalPoint(const std::string &localeName);

} // namespace cli::posix
