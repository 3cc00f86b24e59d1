// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "forms/practice_form.h"

#include <algorithm>

namespace forms::practice_form {

namespace {

constexpr int kLineHeight = 16;
constexpr int kEquationHeight = 20;
constexpr int kRowHeight = 23;
constexpr int kButtonHeight = 25;
constexpr int kGap = 4;
constexpr int kLabelWidth = 100; // «Число корней:», the widest
constexpr int kLevelLabelWidth = 70;
constexpr int kNewButtonWidth = 140;
constexpr int kMarkWidth = 24;
constexpr int kCheckButtonWidth = 100;
constexpr int kMainWindowButtonWidth = 180;

} // namespace

// Fills the form from the top down: `y` is the top of the next row, moved on by each row's height
// and kGap.
FormLayout LaidOutForm(int width, int height, bool asksD1)
{
    FormLayout form;
    int y = 0;
    form.headKind = { 0, y, width, kLineHeight };
    y += kLineHeight + kGap;
    form.headEquation = { 0, y, width, kEquationHeight };
    y += kEquationHeight + kGap;
    const int levelX = kLevelLabelWidth + kGap;
    // In a narrow area the button stops at levelX and the level gives way: at width 150 newX is
    // 74, the level's width 0 and the button's 76.
    const int newX = std::max(levelX, width - kNewButtonWidth);
    // 3 down centres a 16-pixel label in the 23-pixel row.
    form.levelLabel = { 0, y + 3, kLevelLabelWidth, kLineHeight };
    form.level = { levelX, y, std::max(0, newX - kGap - levelX), kRowHeight };
    form.newButton = { newX, y, width - newX, kRowHeight };
    y += kRowHeight + kGap;
    const int fieldX = kLabelWidth + kGap;
    const int markX = std::max(fieldX, width - kMarkWidth);
    // Moves the shared `y` itself, so the order of the calls below is the order on screen.
    const auto row = [&](AnswerRow &answer) {
        answer.label = { 0, y + 3, kLabelWidth, kLineHeight };
        answer.field = { fieldX, y, std::max(0, markX - kGap - fieldX), kRowHeight };
        answer.mark = { markX, y + 3, width - markX, kLineHeight };
        y += kRowHeight + kGap;
    };
    row(form.d);
    // When not asked, d1 keeps its zero rectangles and the later rows stand 27 pixels higher.
    if (asksD1)
        row(form.d1);
    row(form.count);
    row(form.x1);
    row(form.x2);
    form.checkButton = { 0, y, std::min(width, kCheckButtonWidth), kButtonHeight };
    // Right-aligned, but never over the check button: at width 200 it starts at 104 and is 96
    // wide.
    const int mainX = std::max(form.checkButton.width + kGap, width - kMainWindowButtonWidth);
    form.mainWindowButton = { mainX, y, std::max(0, width - mainX), kButtonHeight };
    y += kButtonHeight + kGap;
    // With D₁ and height 250, y is 235 and only 15 remain, so the checks get 72 and the form's
    // height becomes 307.
    form.checks = { 0, y, width, std::max(kChecksMinimumHeight, height - y) };
    form.height = y + form.checks.height;
    return form;
}

} // namespace forms::practice_form
