// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace solver {

// The decimal separator that parsing and formatting use: one character, UTF-8,
// so it may be several bytes long (U+066B, the Arabic decimal separator, is two).
//
// SetDecimalSeparator takes a locale's whole decimal-point string and keeps
// its first character; an empty or malformed string gives ".". Malformed is
// any start that is not the shortest UTF-8 form of a Unicode scalar value:
// a stray or missing continuation byte, an overlong form, a surrogate, a
// code beyond U+10FFFF.
//   SetDecimalSeparator(",")   -> ","
//   SetDecimalSeparator("")    -> "."
//   SetDecimalSeparator("٫x")  -> "٫"
//   SetDecimalSeparator("\xC0\xAC") -> "."   (an overlong ",")
// Until it is called the separator is ".".
//
// The separator is the whole process's, as the locale is: set it before
// computing (the program does at start-up and on a settings change). Any
// thread may read it at any time; a reference from DecimalSeparator() stays
// valid for the life of the program.
void SetDecimalSeparator(std::string_view localeDecimalPoint);
const std::string &DecimalSeparator();

} // namespace solver
