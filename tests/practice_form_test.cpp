// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The form «Проверить себя» as both front ends show it: what it asks, the
// equation it holds and where from, and where its controls stand.
#include "forms/practice_form.h"
#include "forms/practice_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace forms::practice_form;
using lesson::practice::Answers;
using lesson::practice::Equation;
using lesson::practice::Field;
using lesson::practice::Level;
using lesson::practice::Mark;
using lesson::practice::RootCount;

namespace {

// Puts the marks into one string in the order of checked.checks, each closed by a semicolon, so
// that a single comparison pins the marks, their order and their number: "✗;✓;" is two checks, the
// first of them wrong.
std::string marksOf(const CheckedForm &checked)
{
    std::string marks;
    for (const lesson::practice::Checked &check : checked.checks)
        marks += std::string(MarkText(check.mark)) + ";";
    return marks;
}

// Looks at the horizontal extent only. A right edge exactly at the width still counts as inside,
// and so does a rectangle of zero width.
bool inside(const forms::Rect &inner, int width)
{
    return inner.x >= 0 && inner.width >= 0 && inner.x + inner.width <= width;
}

// Compares vertical positions alone, so two rectangles side by side are not apart, while edges
// that just touch are.
bool apart(const forms::Rect &upper, const forms::Rect &lower)
{
    return upper.y + upper.height <= lower.y;
}

} // namespace

TEST(PracticeForm, NamesAsScreenReadersSayThem)
{
    EXPECT_EQ(FieldName(kDLabel), "D");
    EXPECT_EQ(FieldName(kD1Label), "D первое");
    EXPECT_EQ(FieldName(kX1Label), "x первое");
    EXPECT_EQ(FieldName(kX2Label), "x второе");
    EXPECT_EQ(ListName(kCountLabel), "Число корней");
    EXPECT_EQ(ListName(kLevelLabel), "Уровень");
}

TEST(PracticeForm, TheCountsOffered)
{
    // A choice without a count is tagged "(none)", which keeps the unset "не указано" from passing
    // for a choice that holds a RootCount.
    const auto texts = [](const Equation &equation) {
        std::string all;
        for (const CountChoice &choice : CountChoices(equation))
            all += choice.text + (choice.count ? "" : "(none)") + ";";
        return all;
    };
    // With a = 0 the equation is linear: "0" and "2" give way to any x and to no solutions.
    EXPECT_EQ(texts({ 1, -3, 2 }), "не указано(none);0;1;2;");
    EXPECT_EQ(texts({ 0, 2, 1 }), "не указано(none);1;любое x;нет решений;");
    // Index 0 is the unset choice, so 2 is "любое x" in the linear list and 3 is "2" in the
    // quadratic one.
    EXPECT_EQ(CountChoices({ 0, 0, 0 })[2].count, RootCount::kAnyX);
    EXPECT_EQ(CountChoices({ 1, 0, 1 })[3].count, RootCount::kTwo);
}

TEST(PracticeForm, TheRootsTheStudentsCountLeavesOpen)
{
    struct Case
    {
        std::optional<RootCount> count;
        bool x1, x2;
    } cases[] = {
        { std::nullopt, true, true },      { RootCount::kNone, true, true },
        { RootCount::kOne, true, false },  { RootCount::kTwo, true, true },
        { RootCount::kAnyX, false, false }, { RootCount::kNoSolution, false, false },
    };
    for (const Case &c : cases) {
        // kNone keeps both fields open, since an equation without real roots may still be answered
        // with complex ones; kAnyX and kNoSolution close both.
        const OpenRoots open = RootsOpenFor(c.count);
        EXPECT_EQ(open.x1, c.x1) << (c.count ? int(*c.count) : -1);
        EXPECT_EQ(open.x2, c.x2) << (c.count ? int(*c.count) : -1);
    }
}

TEST(PracticeForm, D1IsAskedForAnEvenB)
{
    // Half of -14 is the k = -7 of D₁ = k² − ac = 49 − 24 = 25. A b of zero counts as even too.
    EXPECT_TRUE(AsksD1({ 8, -14, 3 }));
    EXPECT_TRUE(AsksD1({ 1, 0, -4 }));
    EXPECT_FALSE(AsksD1({ 1, -3, 2 }));
    EXPECT_FALSE(AsksD1({ 0, 2, 1 })); // linear
    EXPECT_FALSE(AsksD1({ 1, lesson::Rational(7, 2), 1 }));
}

TEST(PracticeForm, CoefficientsAsTheMainWindowReadsThem)
{
    // The minus is the ASCII one, unlike in the equation texts, and 7/2 stays a fraction, so the
    // text needs no decimal separator.
    EXPECT_EQ(CoefficientText(-14), "-14");
    EXPECT_EQ(CoefficientText(0), "0");
    EXPECT_EQ(CoefficientText(lesson::Rational(7, 2)), "7/2");
}

TEST(PracticeSession, FollowsTheMainWindowAndChecks)
{
    Session session;
    EXPECT_FALSE(session.HasEquation());
    // The result says whether the equation changed, not whether following succeeded: the same
    // coefficients give false further down.
    EXPECT_TRUE(session.FollowMainWindow({ 8, -14, 3 }));
    EXPECT_TRUE(session.IsFromMainWindow());
    EXPECT_EQ(std::string(session.HeadKind()), kFromMainWindow);
    EXPECT_EQ(session.EquationText(","), "8x² − 14x + 3 = 0");
    EXPECT_EQ(session.EquationAnnouncement(","), "Решите уравнение 8 x в квадрате минус 14x плюс 3 равно 0");
    EXPECT_FALSE(session.IsChecked());

    // As a student types: the roots as decimals with the comma, in either
    // order, and a D with (−14)² taken as −196.
    const CheckedForm checked = session.Check({ "-292", RootCount::kTwo, "1,5", "0,25", "" }, ",");
    EXPECT_TRUE(session.IsChecked());
    // D = 196 − 96 = 100 and the roots are (14 ± 10)/16, that is 0,25 and 1,5. The marks run D,
    // count, x₁, x₂; the D₁ left empty adds no fifth one.
    EXPECT_EQ(marksOf(checked), "✗;✓;✓;✓;");
    ASSERT_EQ(checked.lines.size(), 4u);
    EXPECT_EQ(checked.lines[0].text, "✗ D = 100, у вас −292. Вы забыли, что (−14)² = 196, а не −196.");
    EXPECT_EQ(checked.checks[0].field, Field::kD);
    EXPECT_EQ(checked.spoken, checked.lines[0].spoken + " " + checked.lines[1].spoken + " "
                      + checked.lines[2].spoken + " " + checked.lines[3].spoken);

    // The same equation again keeps the answers' check; another clears it.
    EXPECT_FALSE(session.FollowMainWindow({ 8, -14, 3 }));
    EXPECT_TRUE(session.IsChecked());
    EXPECT_TRUE(session.FollowMainWindow({ 1, -3, 1 }));
    EXPECT_FALSE(session.IsChecked());
    // Here D = 9 − 4 = 5, and the larger root typed into x₁ is right as well.
    EXPECT_EQ(marksOf(session.Check({ "5", RootCount::kTwo, "(3+sqrt5)/2", "(3-sqrt5)/2", "" }, ",")),
              "✓;✓;✓;✓;");
}

TEST(PracticeSession, ReadsWhatStudentsType)
{
    Session session;
    session.FollowMainWindow({ 2, -11, 5 }); // 0,5 and 5
    // D = 121 − 40 = 81 and the roots are (11 ± 9)/4. Digits may be missing on either side of the
    // separator.
    EXPECT_EQ(marksOf(session.Check({ "81", RootCount::kTwo, ",5", "5,", "" }, ",")), "✓;✓;✓;✓;");
    // A leading zero does not mean octal: 081 is 81 and right, 010 is ten and so no root.
    EXPECT_EQ(marksOf(session.Check({ "081", RootCount::kTwo, "010", "0,50", "" }, ",")), "✓;✓;✗;✓;");
    const CheckedForm unread = session.Check({ "", RootCount::kTwo, "abc", "5", "" }, ",");
    // Index 2 is x₁. Text that cannot be read and a field left empty have marks of their own,
    // apart from a wrong answer.
    EXPECT_EQ(unread.checks[2].mark, Mark::kUnreadable);
    EXPECT_EQ(unread.checks[0].mark, Mark::kEmpty);
}

TEST(PracticeSession, ANewEquationIsItsOwn)
{
    Session session;
    session.FollowMainWindow({ 1, -3, 2 });
    // The casts step through the levels by number, so kIntegerRoots must stay the first enumerator
    // and kMixed the last, with no gaps between them.
    for (int level = int(Level::kIntegerRoots); level <= int(Level::kMixed); ++level) {
        session.NewEquation(Level(level), ",");
        EXPECT_FALSE(session.IsFromMainWindow());
        EXPECT_EQ(std::string(session.HeadKind()), kNewEquation);
        // Its own run of the compute action, for its graph, of the
        // coefficients the main window would be given.
        const lesson::Facts &facts = session.OwnSolution().GraphFacts();
        // Stops here if the facts are not known, as the three comparisons below would then say
        // nothing.
        ASSERT_TRUE(facts.known);
        EXPECT_EQ(facts.a, session.Equation().a);
        EXPECT_EQ(facts.b, session.Equation().b);
        EXPECT_EQ(facts.c, session.Equation().c);
        const auto texts = session.CoefficientTexts();
        EXPECT_EQ(texts[1], CoefficientText(session.Equation().b));
        // Taken by the main window, it is the main window's.
        EXPECT_FALSE(session.FollowMainWindow(session.Equation()));
        // The call returned false because the equation is the same, yet the source changed: a
        // caller that watches the result alone would miss it.
        EXPECT_TRUE(session.IsFromMainWindow());
    }
}

TEST(PracticeFormLayout, RowsInOrderAtAnyWidth)
{
    for (const int width : { 338, 240, 120, 600 }) {
        for (const bool asksD1 : { false, true }) {
            const FormLayout form = LaidOutForm(width, 400, asksD1);
            const std::vector<forms::Rect> column = { form.headKind, form.headEquation, form.level, form.d.field };
            for (std::size_t i = 1; i < column.size(); ++i)
                EXPECT_TRUE(apart(column[i - 1], column[i])) << width << " " << i;
            const AnswerRow *rows[] = { &form.d, &form.count, &form.x1, &form.x2 };
            for (const AnswerRow *row : rows) {
                EXPECT_TRUE(inside(row->label, width) && inside(row->field, width) && inside(row->mark, width)) << width;
                EXPECT_LE(row->field.x + row->field.width, row->mark.x) << width;
            }
            for (std::size_t i = 1; i < std::size(rows); ++i)
                EXPECT_TRUE(apart(rows[i - 1]->field, rows[i]->field)) << width;
            // A D₁ row that is not asked for collapses to zero height, so its place in the column
            // is checked only when it is asked.
            EXPECT_EQ(asksD1, form.d1.field.height > 0);
            if (asksD1) {
                EXPECT_TRUE(apart(form.d.field, form.d1.field));
                EXPECT_TRUE(apart(form.d1.field, form.count.field));
            }
            EXPECT_TRUE(apart(form.x2.field, form.checkButton));
            EXPECT_TRUE(apart(form.checkButton, form.checks));
            EXPECT_TRUE(inside(form.mainWindowButton, width) && inside(form.newButton, width)) << width;
            // The controls fit into 400 at these widths, so the form does not outgrow its area and
            // the checks fill it to the bottom.
            EXPECT_EQ(form.height, 400) << width;
            EXPECT_EQ(form.checks.y + form.checks.height, 400);
        }
    }
}

TEST(PracticeFormLayout, ALowAreaScrollsTheChecksKeepTheirLines)
{
    const FormLayout low = LaidOutForm(338, 120, true);
    // The rows alone leave too little of the 120, so the checks keep their minimum and the form
    // grows past the area instead.
    EXPECT_EQ(low.checks.height, kChecksMinimumHeight);
    EXPECT_GT(low.height, 120);
    EXPECT_EQ(low.height, low.checks.y + low.checks.height);
    const FormLayout designed = LaidOutForm(338, 400, false);
    // Pins the designed positions at width 338: the button starts 140 from the right edge, and the
    // checks get the remaining 400 − 208 = 192.
    EXPECT_EQ(designed.level.width, 120);
    EXPECT_EQ(designed.newButton.x, 198);
    EXPECT_EQ(designed.checks.y, 208);
}
