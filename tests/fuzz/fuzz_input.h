// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// A fuzzer's input made ready for the code under test: the arithmetic
// environment set (once, as the program sets it at start-up), and the
// decimal separator picked by the first byte, so that a seed's first
// character names it: "," the comma, "." the point, "0" the two-byte U+066B.
// Returns the bytes after that first one.
//   "1\n-3\n2" with "," first -> "1\n-3\n2" read with the comma
inline std::string_view FuzzInput(const std::uint8_t *data, std::size_t size)
{
    static const bool environmentSet = (solver::SetArithmeticEnvironment(), true);
    (void)environmentSet;
    std::string_view input(reinterpret_cast<const char *>(data), size);
    static constexpr const char *kSeparators[] = { "\xD9\xAB", ".", "," };
    solver::SetDecimalSeparator(kSeparators[input.empty() ? 2 : static_cast<std::uint8_t>(input[0]) % 3]);
    if (!input.empty())
        input.remove_prefix(1);
    return input;
}
