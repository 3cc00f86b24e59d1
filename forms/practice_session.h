// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/lesson.h"
#include "lesson/practice.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the form «Проверить себя» holds and decides, whichever toolkit
// shows it (forms/practice_form.h has its texts and geometry): the
// equation and where it came from, which answers it asks, the checks'
// lines and what screen readers are told. A front end shows what it gives.
namespace forms::practice_form {

// A label's text as a screen reader names its field: "x₁ =" -> "x 1",
// "D₁ =" -> "D 1".
std::string FieldName(const char *label);
// A list's name: its label without the access key's mark and the colon,
// "&Число корней:" -> "Число корней".
std::string ListName(const char *label);

// ✓, ✗ or ? beside a checked answer; nothing beside one left empty.
std::string_view MarkText(lesson::practice::Mark mark);

// One choice of the number of roots: its text, and the count it answers
// (none for «не указано», the first).
struct CountChoice
{
    std::string text;
    std::optional<lesson::practice::RootCount> count;
};
// The choices for an equation: 0, 1 and 2 for a quadratic; 1, «любое x»
// and «нет решений» for a = 0.
std::vector<CountChoice> CountChoices(const lesson::practice::Equation &equation);

// Which roots the student's own count leaves to answer, never the right
// count's: one root leaves x₂ out, «любое x» and «нет решений» both; no
// count, or 0 (complex roots may still be given), keeps both.
struct OpenRoots
{
    bool x1 = true, x2 = true;
};
OpenRoots RootsOpenFor(std::optional<lesson::practice::RootCount> count);

// D₁ = k² − ac is asked where b = 2k, k an integer, of a quadratic.
bool AsksD1(const lesson::practice::Equation &equation);

// The text the main window reads for a coefficient: "−3" as "-3", a task's
// being integers.
std::string CoefficientText(const lesson::Rational &value);

// The checks' place before the first check.
std::vector<lesson::Line> InvitationLines();

// Every answer checked: the lines the checks' view shows, the whole of them
// in words for one announcement, and each field's mark.
struct CheckedForm
{
    std::vector<lesson::practice::Checked> checks;
    std::vector<lesson::Line> lines;
    std::string spoken;
};

// A seed of its own every session: the equations differ from one lesson
// to the next, and never repeat within one (the generator sees to that).
std::uint64_t SessionSeed();

// The form's equation and its state, from opening to closing the window.
class Session
{
public:
    // The main window's last equation: taken, the answers and checks to be
    // cleared, when it is not the one the form has already (true then).
    bool FollowMainWindow(const lesson::practice::Equation &equation);
    // A new equation at a level, from the session's own generator, made on
    // the first call; its own run of the compute action made for its graph.
    void NewEquation(lesson::practice::Level level, std::string_view separator);

    bool HasEquation() const { return m_equation.has_value(); }
    const lesson::practice::Equation &Equation() const { return *m_equation; }
    bool IsFromMainWindow() const { return m_fromMainWindow; }
    // True once the answers to this equation were checked: the graph may
    // show it.
    bool IsChecked() const { return m_checked; }
    // The equation's own run, for its graph: for an equation the main
    // window has not computed.
    lesson::LastSolution &OwnSolution() { return m_ownSolution; }

    // «Уравнение из главного окна:» or «Новое уравнение:».
    const char *HeadKind() const;
    std::string EquationText(std::string_view separator) const;
    // «Решите уравнение» and the equation in words.
    std::string EquationAnnouncement(std::string_view separator) const;
    // a, b and c as they are typed in the main window's fields.
    std::array<std::string, 3> CoefficientTexts() const;

    // The answers checked; the graph may show the equation from now on.
    CheckedForm Check(const lesson::practice::Answers &answers, std::string_view separator);

private:
    void take(const lesson::practice::Equation &equation, bool fromMainWindow);

    std::optional<lesson::practice::Equation> m_equation;
    bool m_fromMainWindow = false;
    bool m_checked = false;
    std::optional<lesson::practice::TaskGenerator> m_tasks;
    lesson::LastSolution m_ownSolution;
};

} // namespace forms::practice_form
