// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace cli {

// The form of a Russian noun after a count, the one place that chooses it:
// `one` after 1, 21, 101…; `few` after 2–4, 22–24…; `many` after 0, 5–20,
// 25–30, 111…
//   RussianPlural(1, "поле", "поля", "полей")  -> "поле"
//   RussianPlural(22, "поле", "поля", "полей") -> "поля"
//   RussianPlural(11, "поле", "поля", "полей") -> "полей"
std::string_view RussianPlural(unsigned long long count, std::string_view one, std::string_view few,
                               std::string_view many);

} // namespace cli
