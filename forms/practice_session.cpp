// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "forms/practice_session.h"

#include "forms/practice_form.h"
#include "lesson/spoken.h"
#include "solver/solve.h"

#include <chrono>
#include <random>

namespace forms::practice_form {

namespace practice = lesson::practice;

namespace {

// Keeps one practice equation and turns it into choices, spoken text and checked answers for a
// front end. An equation enters through FollowMainWindow or NewEquation, and both store it through
// take, which also withdraws the checked state. Check then compares the answers with the stored
// equation and sets that state again. Until an equation is stored, the text methods and Check
// return empty results.
bool sameEquation(const practice::Equation &x, const practice::Equation &y)
{
    return x.a == y.a && x.b == y.b && x.c == y.c;
}

} // namespace

std::string FieldName(const char *label)
{
    std::string name(label);
    // A label that is nothing but " =" is left whole, so the name is not cut to nothing.
    if (name.size() > 2 && name.ends_with(" ="))
        name.resize(name.size() - 2);
    return lesson::Spoken(name);
}

std::string ListName(const char *label)
{
    std::string name;
    // Working byte by byte is fine for UTF-8: "&" is ASCII and never occurs inside a multibyte
    // character.
    for (const char *c = label; *c; ++c)
        if (*c != '&')
            name += *c;
    if (name.ends_with(':'))
        name.pop_back();
    return name;
}

std::string_view MarkText(practice::Mark mark)
{
    switch (mark) {
    case practice::Mark::kRight: return "✓";
    case practice::Mark::kWrong: return "✗";
    case practice::Mark::kUnreadable: return "?";
    case practice::Mark::kEmpty: break;
    }
    return {};
}

std::vector<CountChoice> CountChoices(const practice::Equation &equation)
{
    using practice::RootCount;
    if (equation.a == 0)
        return { { kCountNotGiven, {} }, { "1", RootCount::kOne }, { kCountAnyX, RootCount::kAnyX },
                 { kCountNoSolution, RootCount::kNoSolution } };
    return { { kCountNotGiven, {} }, { "0", RootCount::kNone }, { "1", RootCount::kOne }, { "2", RootCount::kTwo } };
}

OpenRoots RootsOpenFor(std::optional<practice::RootCount> count)
{
    using practice::RootCount;
    // An empty optional equals none of these values, so with no count given both flags are false
    // and both roots stay open.
    const bool none = count == RootCount::kAnyX || count == RootCount::kNoSolution;
    const bool one = count == RootCount::kOne;
    return { !none, !none && !one };
}

bool AsksD1(const practice::Equation &equation)
{
    // b = -6 passes and b = 3/2 fails on its denominator; b = 0 passes too, with k = 0. An odd
    // negative b leaves remainder -1, which is also not 0.
    return denominator(equation.b) == 1 && numerator(equation.b) % 2 == 0 && equation.a != 0;
}

std::string CoefficientText(const lesson::Rational &value)
{
    if (denominator(value) == 1)
        return numerator(value).str();
    return value.str();
}

std::vector<lesson::Line> InvitationLines()
{
    return { { kChecksInvitation, kChecksInvitation } };
}

std::uint64_t SessionSeed()
{
    std::random_device device;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    // Two draws fill the high and low halves; the clock still varies the seed where random_device
    // repeats its sequence.
    return (std::uint64_t(device()) << 32) ^ std::uint64_t(device()) ^ std::uint64_t(now);
}

bool Session::FollowMainWindow(const practice::Equation &equation)
{
    // Only the origin changes here: m_checked stays, so answers already checked remain so.
    if (m_equation && sameEquation(*m_equation, equation)) {
        m_fromMainWindow = true;
        return false;
    }
    take(equation, true);
    return true;
}

void Session::NewEquation(practice::Level level, std::string_view separator)
{
    // The generator is kept between calls, since a fresh one would lose track of the equations
    // already given.
    if (!m_tasks)
        m_tasks.emplace(SessionSeed());
    take(m_tasks->Next(level).equation, false);
    // Replaced before Follow, so nothing of the previous equation's run is carried over.
    m_ownSolution = lesson::LastSolution();
    const std::array<std::string, 3> coefficients = CoefficientTexts();
    lesson::Recorder run;
    const solver::Solution solution = solver::Solve(coefficients[0], coefficients[1], coefficients[2], run);
    m_ownSolution.Follow(solution, run, separator);
}

// m_ownSolution is not touched: after a main window equation it still holds the last generated
// one's run.
void Session::take(const practice::Equation &equation, bool fromMainWindow)
{
    m_equation = equation;
    m_fromMainWindow = fromMainWindow;
    m_checked = false;
}

const char *Session::HeadKind() const
{
    return m_fromMainWindow ? kFromMainWindow : kNewEquation;
}

std::string Session::EquationText(std::string_view separator) const
{
    return m_equation ? practice::EquationText(*m_equation, separator) : std::string();
}

std::string Session::EquationAnnouncement(std::string_view separator) const
{
    if (!m_equation)
        return {};
    return std::string(kSolveSpoken) + ' ' + lesson::Spoken(EquationText(separator));
}

std::array<std::string, 3> Session::CoefficientTexts() const
{
    if (!m_equation)
        return {};
    return { CoefficientText(m_equation->a), CoefficientText(m_equation->b), CoefficientText(m_equation->c) };
}

CheckedForm Session::Check(const practice::Answers &answers, std::string_view separator)
{
    CheckedForm result;
    if (!m_equation)
        return result;
    result.checks = practice::Check(*m_equation, answers, separator);
    for (const practice::Checked &checked : result.checks) {
        result.lines.push_back({ checked.text, checked.spoken });
        // The space goes before every text but the first.
        result.spoken += (result.spoken.empty() ? "" : " ") + checked.spoken;
    }
    // Set whatever the marks are, even when answers are wrong or empty.
    m_checked = true;
    return result;
}

} // namespace forms::practice_form
