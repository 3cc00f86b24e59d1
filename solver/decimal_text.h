// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solver {

// The number a coefficient's text denotes: the integer of `digits` times ten
// to the power `exponent10`, with the sign applied last. `digits` holds the
// significant digits only, so it never begins or ends with '0'; zero (of
// either sign) has no digits and exponent 0.
struct DecimalNumber
{
    bool negative = false;
    std::string digits;
    std::int64_t exponent10 = 0;

    // The power of ten of the leading digit; 0 for zero.
    std::int64_t LeadingPower() const
    {
        return digits.empty() ? 0 : exponent10 + static_cast<std::int64_t>(digits.size()) - 1;
    }
    friend bool operator==(const DecimalNumber &, const DecimalNumber &) = default;
};

// Exponent digits are read only while the exponent read so far is below this.
inline constexpr long kExponentReadLimit = 500;

// The one reading of a coefficient field's grammar, with this separator:
//   blanks* [+|-] digits* [separator digits*] [(E|e) [+|-] digits*] blanks*
// where a blank is the space character alone and at least one integer digit
// or the separator must be present. Exponent digits are read only while the
// exponent read so far is below kExponentReadLimit; a digit left unread
// makes the text invalid. An "E" with no digits means exponent zero.
// Nothing when the text is not of the grammar. With the separator ",":
//   "0,25"    -> {+, "25", -2}      "010"  -> {+, "1", 1}     ",5" -> {+, "5", -1}
//   "5,"      -> {+, "5", 0}        "-0,08e3" -> {−, "8", 1}  "-," -> {−, "", 0}
//   "1e-5000" -> nothing: "1e-500" is read, the last "0" is left over
//   "12.5", "-", "--1", "+", "1 2", "inf", "0x1p3" -> nothing
std::optional<DecimalNumber> ReadDecimalNumber(std::string_view text, std::string_view separator);

} // namespace solver
