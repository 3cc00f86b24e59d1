// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/geometry.h"

// «Проверить себя» in the window «Решение и график», for every front end:
// the form that takes the steps' place, and its texts. What it reads and
// how it checks is lesson/practice.h; a front end only shows the lines.
namespace forms::practice_form {

// The button under the steps that turns them into the form, and the form
// back into the steps; Ctrl+P does the same both ways. Access keys are
// shared with nothing else in the window (П, С, К and З are the buttons'
// below): О and Р here; В, Н, Г, У and Ч in the form.
inline constexpr const char *kPracticeButton = "Пр&оверить себя";
inline constexpr const char *kSolutionButton = "Показать &решение";
inline constexpr const char *kToggleShortcut = "Ctrl+P";

// The form's head: the equation being solved, and what it is.
inline constexpr const char *kFromMainWindow = "Уравнение из главного окна:";
inline constexpr const char *kNewEquation = "Новое уравнение:";
// Said to screen readers when the form opens or takes a new equation,
// followed by the equation in words.
inline constexpr const char *kSolveSpoken = "Решите уравнение";

inline constexpr const char *kLevelLabel = "&Уровень:";
inline constexpr const char *kNewButton = "&Новое уравнение";

// The answers' labels; D₁ is asked for an even b only, and may stay empty.
inline constexpr const char *kDLabel = "D =";
inline constexpr const char *kD1Label = "D₁ =";
inline constexpr const char *kD1Optional = "необязательно";
inline constexpr const char *kCountLabel = "&Число корней:";
inline constexpr const char *kX1Label = "x₁ =";
inline constexpr const char *kX2Label = "x₂ =";
// The choices of the count, the first of them "not answered". A quadratic
// is offered 0, 1 and 2; an equation with a = 0 one root, «любое x» and
// «нет решений».
inline constexpr const char *kCountNotGiven = "не указано";
inline constexpr const char *kCountAnyX = "любое x";
inline constexpr const char *kCountNoSolution = "нет решений";

// Enter in any answer presses it.
inline constexpr const char *kCheckButton = "Про&верить";
// Copies a, b and c into the main window's fields, as if typed there; only
// for an equation the main window does not have.
inline constexpr const char *kSolveInMainWindow = "Решить в &главном окне";

// The checks' lines, as screen readers name them, and what stands in the
// graph's place until the answers are checked (the graph shows the roots).
inline constexpr const char *kChecksName = "Проверка";
inline constexpr const char *kGraphAfterCheck = "График появится после проверки ответов";
// Shown in the checks' place before the first check.
inline constexpr const char *kChecksInvitation
        = "Решите уравнение, впишите ответы и нажмите «Проверить» (Enter). Корни можно "
          "вписать в любом порядке; для двойного корня — одно поле x₁.";

// The toggle stands under the steps, across their width, and the form
// takes the steps' place above it:
//   SplitSteps({8, 8, 338, 431}) -> steps {8, 8, 338, 400}, toggle {8, 414, 338, 25}
struct StepsSide
{
    Rect steps, toggle;
};
inline constexpr int kToggleHeight = 25;
inline constexpr int kToggleGap = 6;
constexpr StepsSide SplitSteps(const Rect &steps)
{
    const int shown = steps.height - kToggleHeight - kToggleGap;
    const int height = shown > 0 ? shown : 0;
    return { { steps.x, steps.y, steps.width, height },
             { steps.x, steps.y + steps.height - kToggleHeight, steps.width, kToggleHeight } };
}

// Where the form's controls stand in the steps' place, for a front end
// that places them itself (Qt's layouts place the Linux form's): a row
// each, the labels in a column on the left and the marks on the right, the
// checks' lines taking what is left below the buttons, and never less than
// four lines. D₁'s row only when it is asked. height is what the whole form
// takes, the area's height or more: an area less high scrolls it.
//   LaidOutForm(338, 400, false) -> headKind {0, 0, 338, 16}, level {74, 44, 120, 23},
//       newButton {198, 44, 140, 23}, d.field {104, 71, 206, 23}, count.field {104, 98, 206, 23},
//       checkButton {0, 179, 100, 25}, checks {0, 208, 338, 192}, height 400
struct AnswerRow
{
    Rect label, field, mark;
};
struct FormLayout
{
    Rect headKind, headEquation;
    Rect levelLabel, level, newButton;
    AnswerRow d, d1, count, x1, x2;
    Rect checkButton, mainWindowButton, checks;
    int height = 0;
};
inline constexpr int kChecksMinimumHeight = 72;
FormLayout LaidOutForm(int width, int height, bool asksD1);

} // namespace forms::practice_form
