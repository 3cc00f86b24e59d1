// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "lesson/properties.h"

namespace lesson {

namespace {

// A root as the inequalities write it: its exact text, or its name where
// the steps give only its decimals (the value is then not a root exactly).
// The steps' x₁ is (−b − √D)/(2a): the smaller root when a > 0, the larger
// when a < 0.
std::string rootName(const Facts &facts, std::size_t i)
{
    const Rational &x = facts.roots[i].value;
    if ((facts.a * x + facts.b) * x + facts.c == 0)
        return facts.roots[i].text;
    if (facts.roots.size() == 1)
        return "x₀";
    return (i == 0) == (facts.a > 0) ? "x₁" : "x₂";
}

std::string signs(const Facts &facts)
{
    const bool up = facts.a > 0;
    const std::string above = up ? "y > 0" : "y < 0", below = up ? "y < 0" : "y > 0";
    switch (facts.roots.size()) {
    case 0: return above + " при всех x";
    case 1: {
        const std::string r = rootName(facts, 0);
        return above + " при x ≠ " + r + "; y = 0 при x = " + r;
    }
    default: {
        const std::string r1 = rootName(facts, 0), r2 = rootName(facts, 1);
        return above + " при x < " + r1 + " и при x > " + r2 + "; " + below + " при " + r1 + " < x < " + r2;
    }
    }
}

} // namespace

Properties PropertiesOf(const Facts &facts)
{
    Properties p;
    if (!facts.x0 || !facts.y0)
        return p;
    // Written approximately («≈ −5·10⁻⁴⁹⁰¹»), the vertex goes by its name.
    const auto named = [](const std::string &text, const char *name) {
        return text.find("≈") == std::string::npos ? text : std::string(name);
    };
    const std::string x0 = named(facts.x0->text, "x₀"), y0 = named(facts.y0->text, "y₀");
    const bool up = facts.a > 0;
    p.monotony = std::string(up ? "убывает" : "возрастает") + " при x < " + x0 + ", "
            + (up ? "возрастает" : "убывает") + " при x > " + x0;
    p.extremum = std::string(up ? "наименьшее" : "наибольшее") + " значение y = " + y0 + " при x = " + x0;
    p.signs = signs(facts);
    return p;
}

} // namespace lesson
