// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "forms/spoken_outcome.h"

#include <string_view>
#include <utility>
#include <vector>

namespace forms {

namespace {

// Turns a solution into text for speech. Empty coefficient texts are looked for first, and if
// there are some, their names make the whole announcement. Otherwise the discriminant, verdict and
// roots are trimmed, ended as sentences and joined by spaces. This helper returns a view into its
// argument, so the argument must outlive it.
std::string_view trimmed(std::string_view text)
{
    const auto isBlank = [](char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string missingCoefficients(const std::vector<std::string> &missing)
{
    if (missing.size() == 1)
        return "Не задан коэффициент " + missing[0] + ".";
    std::string names;
    // Stops before the last name, which is joined by its own word: three names give "a, b и c".
    // The list must not be empty.
    for (std::size_t i = 0; i + 1 < missing.size(); ++i)
        names += (i == 0 ? "" : ", ") + missing[i];
    return "Не заданы коэффициенты " + names + " и " + missing.back() + ".";
}

} // namespace

std::string SpokenOutcome(const solver::Solution &solution)
{
    std::vector<std::string> missing;
    for (const auto &[text, name] : { std::pair { &solution.textA, "a" }, { &solution.textB, "b" },
                                      { &solution.textC, "c" } })
        if (text->empty())
            missing.emplace_back(name);
    if (!missing.empty())
        return missingCoefficients(missing);

    // Kept in a named string because the list below holds only views, which must stay valid
    // through the loop.
    const std::string discriminant = "D = " + solution.discriminantText;
    std::string summary;
    for (const std::string_view text :
         { std::string_view(discriminant), solution.verdict,
           std::string_view(solution.firstRootText), std::string_view(solution.secondRootText) }) {
        const std::string_view part = trimmed(text);
        // A blank text, such as that of an absent root, would otherwise add a lone full stop.
        if (part.empty())
            continue;
        if (!summary.empty())
            summary += ' ';
        summary += part;
        if (part.back() != '!' && part.back() != '.')
            summary += '.';
    }
    return summary;
}

} // namespace forms
