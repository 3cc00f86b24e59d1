#pragma once

#include <string>
#include <string_view>

namespace solver {

// The decimal separator that parsing and formatting use: one character, UTF-8,
// so it may be several bytes long (U+066B, the Arabic decimal separator, is two).
//
// SetDecimalSeparator takes a locale's whole decimal-point string and keeps
// its first character; an empty or malformed string gives ".".
//   SetDecimalSeparator(",")   -> ","
//   SetDecimalSeparator("")    -> "."
//   SetDecimalSeparator("٫x")  -> "٫"
// Until it is called the separator is ".".
void SetDecimalSeparator(std::string_view localeDecimalPoint);
const std::string &DecimalSeparator();

} // namespace solver
