// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/exact.h"

#include "solver/solve.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The solution explained, for the window «Решение и график» and the command
// line: the steps a teacher writes, exact, and the computation as the
// 80-bit machine did it beside exact arithmetic. Toolkit-free: the front
// ends only show the lines.
namespace lesson {

// One line as shown, and as a screen reader should say it (formulas in
// words); spoken is the text itself where that reads well.
struct Line
{
    std::string text;
    std::string spoken;
    bool title = false; // a section's title, shown as a heading
};

// Every operation of one run of the compute action, as solver::Solve tells
// its observer; the one run that filled the main window.
struct Recorder
{
    std::vector<solver::Operation> operations;
    std::optional<solver::Step> faultStep;

    void OnOperation(const solver::Operation &operation) { operations.push_back(operation); }
    void OnFault(solver::Step step, const solver::ESolverError &) { faultStep = step; }
};

// What the graph is drawn from: the steps' own values, and their texts as
// the steps write them.
struct Facts
{
    bool known = false; // three coefficients were read
    Rational a, b, c; // exact; beyond the exact limits, the stored values
    std::string leftSide; // "x² − 3x + 2"
    struct Value
    {
        Rational value;
        std::string text;
    };
    std::vector<Value> roots; // the real roots, the smaller first; a double root once
    std::optional<Value> x0, y0; // the vertex, for a ≠ 0
    std::string cText;
};

struct Explanation
{
    std::vector<Line> steps; // «Решение»
    std::vector<Line> machine; // «Как считает программа»
    Facts facts;
};

// The explanation of a run that read three coefficients (progress beyond
// kCoefficientMissing), with the separator the texts were read with.
// A run that found a text missing explains nothing.
Explanation Explain(const solver::Solution &solution, const Recorder &run, std::string_view separator);

// The section titles, and the whole explanation as plain text, one line
// each, the sections under their titles (for the clipboard and the
// command line).
inline constexpr std::string_view kStepsTitle = "Решение";
inline constexpr std::string_view kMachineTitle = "Как считает программа";
std::string PlainText(const Explanation &explanation);
// Lines as plain text, each ended by a line feed: the one way the steps
// become text, for the clipboard and the command line.
std::string PlainText(const std::vector<Line> &lines);

// a·x² + b·x + c as the steps write it: the signs folded, zero terms and a
// unit coefficient before x left out, a fraction before x in brackets, each
// number as NumberText writes it. The equation's first line, and a practice
// task's head, are this and " = 0".
//   (2, −3, 1) -> "2x² − 3x + 1"   (−1, 0, 4) -> "−x² + 4"   (1/3, 1, 0) -> "(1/3)x² + x"
//   (0, 0, 0) -> "0"
std::string Polynomial(const Rational &a, const Rational &b, const Rational &c, std::string_view separator);

// x = p ± q·√r, or p ± q·i·√r where imaginary; r > 0 is square-free, and
// 1 only for an imaginary root (q·i).
struct RootExpression
{
    Rational p, q;
    Integer r;
    bool imaginary = false;
};

// Whether the written form's integers are short enough to show: more than
// 30 digits in one of them, and the roots are given in decimals only.
bool Writable(const RootExpression &x);

// The root written (u sign v√r)/w with integers in lowest terms, sign the one
// between the terms ("±", "+" or "−": q's own sign is not looked at); with
// u = 0 the sign leads, but for "+":
//   {3/2, 1/2, 5}, "±" -> "(3 ± √5)/2"   {0, 1, 2}, "−" -> "−√2"   {0, 1/2, 2}, "+" -> "√2/2"
//   {−1/2, 1/2, 3, imaginary}, "+" -> "(−1 + i√3)/2"   {1, 2, 1, imaginary}, "−" -> "1 − 2i"
std::string RootText(const RootExpression &x, std::string_view sign);

// A line's text as a window shows it, wrapped between whole terms only:
// blanks inside brackets and after a sign (=, ≈, −, +, ±, ·) become
// no-break spaces (U+00A0), so that «(x − 3)» and «= 3» are never split;
// a line may still break before a sign and between words.
//   "x₁ = (3 − √5)/2" -> "x₁ =\u00A0(3\u00A0−\u00A0√5)/2"
std::string WrappedBetweenTerms(const std::string &text);

// The explanation as the window «Решение и график» shows it, line by line:
// each section under its title, an empty line between the two. PlainText
// is these lines' texts.
std::vector<Line> Document(const Explanation &explanation);

// Shown before the first computation.
inline constexpr std::string_view kInvitation
        = "Введите коэффициенты a, b и c в главном окне и нажмите «Вычислить»: здесь появятся "
          "решение и то, как его вычислила программа.";

// What «Решение и график» follows: the last run of the compute action that
// read three coefficients, whether it then succeeded or failed. Both front
// ends feed it every run and show its lines.
// Shown in place of the steps when working them out failed in a way the
// program does not foresee: never the previous equation's steps.
inline constexpr std::string_view kStepsFailed
        = "Внутренняя ошибка программы: решение этого уравнения не построено.";

class LastSolution
{
public:
    // Remembers a run, with the separator its texts were read with; a run
    // that found a text missing changes nothing, and gives false.
    bool Follow(const solver::Solution &solution, const Recorder &run, std::string_view separator);

    // The remembered run's Document, worked out on the first call after
    // Follow (not before: a window never opened costs nothing); before any
    // run, kInvitation alone.
    const std::vector<Line> &Lines();
    // The remembered run's facts, for its graph (none known before any run).
    const Facts &GraphFacts();

private:
    void explain();

    std::optional<solver::Solution> m_solution;
    Recorder m_run;
    std::string m_separator;
    std::optional<std::vector<Line>> m_lines;
    Facts m_facts;
};

} // namespace lesson
