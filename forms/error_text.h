// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <functional>
#include <string>

namespace forms {

// How wide a text is in the error box's font, in pixels.
using TextWidth = std::function<int(const std::string &)>;

// The text the error box shows for an error, UTF-8:
//   - a period is appended unless the message already ends in ".", "!", ")",
//     a quote or a blank (any character up to code 46);
//   - control characters appear as their Unicode pictures (U+2400 to
//     U+241F, U+2421), so that the message is shown whole and on one line;
//   - a conversion error whose message would be wider than `widest` pixels
//     has its quoted field text shortened in the middle to "start…end", just
//     enough to fit; the rest of the message stays as it is.
//   "'12.5' is not a valid floating point value" -> the same with "."
//   "Floating point overflow"                    -> "Floating point overflow."
std::string ShownErrorMessage(const std::exception &error, const TextWidth &width, int widest);

// The pieces, for the tests.
std::string WithClosingPeriod(std::string message);
std::string WithControlPictures(const std::string &text);

} // namespace forms
