// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// Practice: the answers as students type them, each slip named, random
// answers against an exact computation of the test's own, and the tasks.
#include "lesson_fixture.h"

#include "lesson/practice.h"
#include "lesson/worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

using namespace lesson;
using namespace lesson::practice;

namespace {

// Returns a copy, so the temporary vector of a Check call may be passed in. A missing field
// throws, which fails the test with a reason instead of reading past the end.
Checked fieldOf(const std::vector<Checked> &checks, Field field)
{
    const auto found = std::find_if(checks.begin(), checks.end(), [&](const Checked &c) { return c.field == field; });
    if (found == checks.end())
        throw std::runtime_error("the field was not checked");
    return *found;
}

} // namespace

TEST(PracticeReading, TheFormsStudentsType)
{
    struct Case
    {
        const char *typed;
        const char *read; // SurdText of the value
        // The digits typed after the separator, which later set the place a rounded answer is
        // compared at. It is -1 when there are none, as in "5,", and for fractions, even those
        // that come out as a finite decimal, such as 7/2.
        int decimals;
    };
    const Case cases[] = {
        { "0,25", "0,25", 2 },
        { ",5", "0,5", 1 },
        { "5,", "5", -1 },
        { "010", "10", -1 }, // ten, not eight
        { "0,08", "0,08", 2 }, // not an octal digit error
        { "-0,08", "−0,08", 2 },
        { "  12 ", "12", -1 },
        { "7/2", "3,5", -1 },
        { "7/3", "7/3", -1 },
        { "1 1/2", "1,5", -1 }, // a mixed number
        { "−2 1/3", "−7/3", -1 },
        { "1 1/2 + √2", "(3 + 2√2)/2", -1 },
        { "−1/2", "−0,5", -1 },
        { "-1/2", "−0,5", -1 },
        { "(3 + √5)/2", "(3 + √5)/2", -1 },
        { "(3+sqrt5)/2", "(3 + √5)/2", -1 },
        { "(3 + sqrt(5))/2", "(3 + √5)/2", -1 },
        { "(3 + корень(5))/2", "(3 + √5)/2", -1 },
        { "(3+v5)/2", "(3 + √5)/2", -1 },
        { "3/2 + √5/2", "(3 + √5)/2", -1 },
        { "(6 − 2√20)/4", "(3 − 2√5)/2", -1 }, // simplified, as the steps write it
        { "√8", "2√2", -1 },
        { "√(1/8)", "√2/4", -1 },
        { "√9", "3", -1 },
        { "2·√2*3", "6√2", -1 },
        { "1 − 2i", "1 − 2i", -1 },
        { "-1+2i", "−1 + 2i", -1 },
        { "(−1 + i√3)/2", "(−1 + i√3)/2", -1 },
        { "√(−16)", "4i", -1 },
        { "1/(1+√2)", "−1 + √2", -1 },
        // The field's label copied with the answer.
        { "x₁ = 2", "2", -1 },
        { "x2=−0,5", "−0,5", 1 },
        { "D = 17", "17", -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const Answer answer = ReadAnswer(c.typed, ",");
        // The value means something only for kValue, so the row stops here otherwise and shows the
        // reader's own complaint.
        ASSERT_EQ(answer.typed, Typed::kValue) << answer.problem;
        // Comparing the written form also tests the simplification: (6 − 2√20)/4 has √20 = 2√5, so
        // it is (6 − 4√5)/4 and comes back as (3 − 2√5)/2.
        EXPECT_EQ(SurdText(answer.value, ","), c.read);
        EXPECT_EQ(answer.decimals, c.decimals);
    }
    EXPECT_EQ(ReadAnswer("0.25", ".").value, FromRational(Rational(1, 4)));
    // Blanks alone count as nothing typed, not as something unreadable.
    EXPECT_EQ(ReadAnswer("   ", ",").typed, Typed::kEmpty);
}

// What cannot be read says what was expected, and is never marked wrong.
TEST(PracticeReading, WhatItCannotReadItSaysWhy)
{
    struct Case
    {
        const char *typed;
        // Only the beginning of the message; the reader may add more after it.
        const char *problem;
    };
    const Case cases[] = {
        { "1.62", "десятичная дробь пишется через запятую, например 1,62" },
        { "abc", "не понятно, что значит «abc»" },
        { "1/0", "деление на ноль" },
        { "(1 + √5", "не хватает закрывающей скобки" },
        { "√2 + √3", "здесь корни из разных чисел" },
        { "-", "после знака не хватает числа" },
        { "(3 ± √5)/2", "в поле пишется один корень: в x₁ со знаком −, в x₂ со знаком +" },
        { "x", "не понятно, что значит «x»" },
        { "1 3/2", "не понятно, что значит «3/2»" }, // not a proper fraction
        { "1 2", "не понятно, что значит «2»" },
        { "1,2,3", "не понятно, что значит «,3»" },
        { "1234567890123456789012345678901", "число длиннее 30 цифр" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const Answer answer = ReadAnswer(c.typed, ",");
        EXPECT_EQ(answer.typed, Typed::kUnreadable);
        // rfind with position 0 can match at the start alone, so this is a prefix test.
        EXPECT_EQ(answer.problem.rfind(c.problem, 0), 0u) << answer.problem;
        EXPECT_NE(answer.problem.find("ожидается число"), std::string::npos);
        // Takes the same text through the whole check as an answer for D, to see that an
        // unreadable answer reaches the student as such and does not turn into a wrong one.
        const Checked checked = fieldOf(Check({ 1, -3, 2 }, { .d = c.typed }, ","), Field::kD);
        EXPECT_EQ(checked.mark, Mark::kUnreadable);
    }
}

// One row per slip, with the message the student reads.
TEST(PracticeCheck, EverySlipNamed)
{
    struct Case
    {
        int a, b, c;
        Answers answers;
        Field field;
        Slip slip;
        const char *text;
    };
    // Each wrong number is what its slip really yields. For x² − 3x + 2, where D = 9 − 8 = 1: −9 −
    // 8 = −17, 9 − 2 = 7 and 9 − 4 = 5. For x² − 4x + 3, where k = −2 and D₁ = 4 − 3 = 1: 4 − 12 =
    // −8, 16 − 3 = 13 and −4 − 3 = −7. A new row needs numbers that no other slip also explains,
    // or the expected name becomes a matter of which one is tried first.
    const Case cases[] = {
        { 1, -3, 2, { .d = "−17" }, Field::kD, Slip::kSquareSign,
          "✗ D = 1, у вас −17. Вы забыли, что (−3)² = 9, а не −9." },
        { 1, -3, 2, { .d = "7" }, Field::kD, Slip::kFourLost,
          "✗ D = 1, у вас 7. В D = b² − 4ac пропущен множитель 4: 4ac = 4·1·2 = 8, а не 2." },
        { 1, -3, 2, { .d = "5" }, Field::kD, Slip::kTwoForFour,
          "✗ D = 1, у вас 5. В D = b² − 4ac взято 2ac вместо 4ac: 4ac = 4·1·2 = 8, а не 4." },
        { 1, 1, -6, { .d = "−23" }, Field::kD, Slip::kFourAcSignLost,
          "✗ D = 25, у вас −23. Потерян знак: −4ac = −4·1·(−6) = 24, а не −24." },
        { 1, -3, 2, { .d = "17", .x1 = "(3 - √17)/2", .x2 = "(3+sqrt17)/2" }, Field::kX2, Slip::kWrongDFollowed,
          "✗ x₂ = 2, у вас (3 + √17)/2. Корни найдены верно для вашего D = 17; ошибка в D." },
        { 1, 2, 5, { .d = "24", .x1 = "−1 − √6" }, Field::kX1, Slip::kWrongDFollowed,
          "✗ x₁: действительных корней нет, D = −16 < 0. Корень найден верно для вашего D = 24; ошибка в D." },
        { 1, -3, 2, { .d = "−17", .count = RootCount::kNone }, Field::kCount, Slip::kWrongDFollowed,
          "✗ число корней: 2, у вас 0. Число корней верно для вашего D = −17; ошибка в D." },
        { 1, -3, 2, { .x1 = "(3 − √7)/2", .x2 = "(3 + √7)/2" }, Field::kX1, Slip::kRootsFromSlippedD,
          "✗ x₁ = 1, у вас (3 − √7)/2. Корни найдены для D = 7, а D = 1: В D = b² − 4ac пропущен множитель 4: "
          "4ac = 4·1·2 = 8, а не 2." },
        { 2, 3, -5, { .d = "49", .x1 = "−5", .x2 = "2" }, Field::kX1, Slip::kDividedByTwo,
          "✗ x₁ = −2,5, у вас −5. Числитель разделён на 2, а делить нужно на 2a = 4." },
        { 3, -7, 2, { .d = "25", .x1 = "2/3", .x2 = "4" }, Field::kX2, Slip::kDividedByA,
          "✗ x₂ = 2, у вас 4. Числитель разделён на a = 3, а делить нужно на 2a = 6." },
        { 1, -3, 2, { .d = "1", .x1 = "−2", .x2 = "−1" }, Field::kX1, Slip::kMinusBAsB,
          "✗ x₁ = 1, у вас −2. В числителе −b = 3, а взято b = −3." },
        { 1, -3, 2, { .d = "1", .x1 = "2,5", .x2 = "3,5" }, Field::kX2, Slip::kFractionBarShort,
          "✗ x₂ = 2, у вас 3,5. На 2a = 2 делится весь числитель −b ± √D, а не только √D." },
        { 1, -5, 4, { .d = "9", .x1 = "0,25", .x2 = "4,75" }, Field::kX1, Slip::kRootAsHalf,
          "✗ x₁ = 1, у вас 0,25. √D = √9 = 3, а не D/2 = 4,5." },
        { 2, -5, 3, { .d = "1", .x1 = "2/3", .x2 = "1" }, Field::kX1, Slip::kAcSwapped,
          "✗ x₁ = 1,5, у вас 2/3. a и c перепутаны: в знаменателе 2a = 4, а не 2c = 6." },
        { 1, -4, 3, { .d1 = "4" }, Field::kD1, Slip::kD1AsD, "✗ D₁ = 1, у вас 4. Это D, а D₁ = k² − ac = D/4." },
        { 1, -4, 3, { .d1 = "−8" }, Field::kD1, Slip::kD1WithFour,
          "✗ D₁ = 1, у вас −8. В D₁ = k² − ac нет множителя 4: ac = 3." },
        { 1, -4, 3, { .d1 = "13" }, Field::kD1, Slip::kD1WithB,
          "✗ D₁ = 1, у вас 13. В D₁ возводится в квадрат k = b/2 = −2, а не b = −4." },
        { 1, -4, 3, { .d1 = "−7" }, Field::kD1, Slip::kD1SquareSign,
          "✗ D₁ = 1, у вас −7. Вы забыли, что (−2)² = 4, а не −4." },
        // Nothing matches: the step that first differs, no guess.
        { 1, -3, 2, { .d = "3" }, Field::kD, Slip::kNone,
          "✗ D = 1, у вас 3. Проверьте вычисление: D = b² − 4ac = (−3)² − 4·1·2 = 9 − 8 = 1." },
        { 1, -3, 2, { .d = "1", .x1 = "7", .x2 = "2" }, Field::kX1, Slip::kNone,
          "✗ x₁ = 1, у вас 7. D верно, ошибка в корнях: x₁,₂ = (−b ± √D)/(2a) = (3 ± 1)/2; x₁ = 1, x₂ = 2." },
        { 1, -3, 2, { .d = "3", .x1 = "7" }, Field::kX1, Slip::kNone,
          "✗ x₁ = 1, у вас 7. Ошибка уже в D: D = 1, а не 3; и из вашего D такие корни не получаются." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(EquationText({ c.a, c.b, c.c }, ",") + " " + c.text);
        // The fields a row does not set stay empty, and only the field it names is compared, so a
        // row with a wrong D can still be about the roots or the count that follow from it.
        const Checked checked = fieldOf(Check({ c.a, c.b, c.c }, c.answers, ","), c.field);
        EXPECT_EQ(checked.mark, Mark::kWrong);
        EXPECT_EQ(checked.slip, c.slip);
        EXPECT_EQ(checked.text, c.text);
        // The spoken text says the verdict in words where the written one has the sign ✗.
        EXPECT_EQ(checked.spoken.rfind("Неверно: ", 0), 0u) << checked.spoken;
    }
}

TEST(PracticeCheck, RightAnswersInTheirForms)
{
    struct Case
    {
        int a, b, c;
        Answers answers;
        Field field;
        const char *text;
    };
    // Decimals are judged at the number of places typed: (1 + √5)/2 = 1,61803… rounds to 1,62 at
    // two places. The roots may come in either order, but one root does not count twice: after x₁
    // = 2, another 2 in x₂ is wrong. With D < 0, "no solutions" is taken as a count of zero.
    const Case cases[] = {
        { 1, -1, -1, { .x1 = "1,62" }, Field::kX1,
          "✓ x₁: 1,62 засчитано как (1 + √5)/2 ≈ 1,618 с округлением до сотых" },
        { 1, -1, -1, { .x1 = "(1+sqrt5)/2", .x2 = "-0,618" }, Field::kX2,
          "✓ x₂: −0,618 засчитано как (1 − √5)/2 ≈ −0,6180 с округлением до тысячных" },
        { 1, -3, 2, { .x1 = "2", .x2 = "1" }, Field::kX2, "✓ x₂ = 1" }, // either order
        { 1, -3, 2, { .x1 = "2", .x2 = "2" }, Field::kX2, "✗ x₂ = 1: у вас тот же корень, что x₁." },
        { 4, -4, 1, { .d = "0", .count = RootCount::kOne, .x1 = "0,5" }, Field::kX1, "✓ x = 0,5" },
        { 1, 2, 5, { .count = RootCount::kNoSolution }, Field::kCount, "✓ число корней: 0" },
        { 1, 2, 5, { .x1 = "−1 − 2i" }, Field::kX1,
          "✓ x₁ = −1 − 2i (комплексный корень; действительных корней нет)" },
        { 1, 2, 5, { .x1 = "−1" }, Field::kX1, "✗ x₁: действительных корней нет, D = −16 < 0." },
        { 0, 0, 0, { .count = RootCount::kAnyX }, Field::kCount, "✓ число корней: любое x" },
        { 0, 0, 5, { .count = RootCount::kAnyX }, Field::kCount,
          "✗ число корней: нет решений, у вас любое x. a = 0: уравнение линейное, bx + c = 0; 5 = 0 неверно: "
          "решений нет." },
        { 0, 2, 3, { .x1 = "-1,5" }, Field::kX1, "✓ x = −1,5" },
        { 1, -4, 3, { .d1 = "1" }, Field::kD1, "✓ D₁ = 1" },
        { 1, -3, 2, {}, Field::kX2, "x₂ = 2 (не заполнено)" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(EquationText({ c.a, c.b, c.c }, ","));
        // Compares the entire text, so a row here may be right, wrong or not filled in; the sign
        // at its start tells which.
        EXPECT_EQ(fieldOf(Check({ c.a, c.b, c.c }, c.answers, ","), c.field).text, c.text);
    }
    // A point separator, in the texts too.
    EXPECT_EQ(fieldOf(Check({ 1, -1, -1 }, { .x1 = "1.62" }, "."), Field::kX1).text,
              "✓ x₁: 1.62 засчитано как (1 + √5)/2 ≈ 1.618 с округлением до сотых");
}

// Random equations and answers, right and wrong, against the test's own
// exact arithmetic: integer square roots and rationals only, not the reader.
TEST(PracticeCheck, RandomAnswersNeverMisjudged)
{
    // The fixed seed repeats the same rounds on each run, so a failure can be traced by the
    // coefficients in its message.
    Random random(20270102);
    int checkedRight = 0, checkedWrong = 0;
    for (int round = 0; round < 3000; ++round) {
        int a = 0;
        // Draws again on zero: the roots below divide by 2a, and a linear equation has no D to ask
        // for.
        while (a == 0)
            a = random.Between(-6, 6);
        const int b = random.Between(-20, 20), c = random.Between(-20, 20);
        const long long d = static_cast<long long>(b) * b - 4LL * a * c;
        SCOPED_TRACE(std::to_string(a) + "; " + std::to_string(b) + "; " + std::to_string(c));
        // Runs the complete check but keeps one mark, so each expectation below checks its answers
        // afresh.
        const auto mark = [&](const Answers &answers, Field field) { return fieldOf(Check({ a, b, c }, answers, ","), field).mark; };
        // D as typed with an ASCII minus, and one off by a few.
        const int off = random.Between(1, 5) * (random.Between(0, 1) ? 1 : -1);
        // The offset is 1 to 5 either way and never zero, so the second of these two answers is
        // certain to be wrong.
        EXPECT_EQ(mark({ .d = std::to_string(d) }, Field::kD), Mark::kRight);
        EXPECT_EQ(mark({ .d = std::to_string(d + off) }, Field::kD), Mark::kWrong);
        // The rest needs two different real roots; with D = 0 they coincide, and below zero there
        // is no real square root to take.
        if (d <= 0)
            continue;
        // The integer square root rounds down, so squaring it gives D back only for a perfect
        // square: 49 gives 7 and 49, while 17 gives 4 and 16.
        const Integer root = sqrt(Integer(d));
        const bool rational = root * root == d;
        // The roots written plainly, unsimplified, in either order.
        const std::string den = "(2*" + std::to_string(a) + ")";
        const std::string sqrtD = rational ? root.str() : "sqrt(" + std::to_string(d) + ")";
        const std::string minusB = "(" + std::to_string(-b) + ")";
        // The brackets around the denominator matter: without them "/2*a" would divide by 2 and
        // then multiply by a. The names go by the sign before the root, not by size, for with a
        // negative a the minus form is the larger root.
        const std::string low = "(" + minusB + "-" + sqrtD + ")/" + den, high = "(" + minusB + "+" + sqrtD + ")/" + den;
        const bool swapped = random.Between(0, 1) == 1;
        Answers right { .x1 = swapped ? high : low, .x2 = swapped ? low : high };
        EXPECT_EQ(mark(right, Field::kX1), Mark::kRight) << right.x1;
        EXPECT_EQ(mark(right, Field::kX2), Mark::kRight) << right.x2;
        ++checkedRight;
        // A root shifted by 1/7: for irrational roots it is neither of
        // them; for rational ones the test tells itself.
        Answers wrong = right;
        wrong.x2 = right.x2 + " + 1/7";
        bool stillARoot = false;
        if (rational) {
            // x1 is the minus form and x2 the plus form, as in low and high. When swapped, the
            // answer for x₂ was the minus form, so the shift of 1/7 belongs to x1.
            const Rational x1 = Rational(Integer(-b) - root) / (2 * a), x2 = Rational(Integer(-b) + root) / (2 * a);
            const Rational typed = (swapped ? x1 : x2) + Rational(1, 7);
            stillARoot = typed == x1 || typed == x2;
        }
        if (!stillARoot) {
            EXPECT_EQ(mark(wrong, Field::kX2), Mark::kWrong) << wrong.x2;
            ++checkedWrong;
        }
        // Decimals: the larger root rounded to k places by integer square
        // roots of D·10^(2(k + 8)), then off by two units.
        const int k = random.Between(1, 5);
        // Eight digits more than the answer shows, so that cutting √D off below stays far too
        // small to disturb the rounding.
        Integer scale = 1;
        for (int i = 0; i < k + 8; ++i)
            scale *= 10;
        const Integer scaledRoot = sqrt(Integer(d) * scale * scale); // √D·10^(k+8), floor
        // Dividing by a negative 2a turns the order of the roots round, so the larger one takes
        // the minus sign then. The numerator is scaled as √D was, and the division removes the
        // scale again.
        const Rational larger = (a > 0 ? Rational(-b * scale + scaledRoot) : Rational(-b * scale - scaledRoot))
                / Rational(2 * a * scale);
        Integer tenK = 1;
        for (int i = 0; i < k; ++i)
            tenK *= 10;
        // Counts in units of the last place and adds a half, so that rounding down gives the
        // nearest unit. For (1 + √5)/2 and k = 2 that is 161,8… + 0,5 = 162,3…, hence 162 units,
        // written 1,62.
        const Rational shifted = larger * Rational(tenK) + Rational(1, 2);
        Integer units = numerator(shifted) / denominator(shifted);
        // Integer division cuts towards zero, which is one too high for a negative with a
        // remainder: −2,4 gives −2, while its floor is −3. An exact integer has no remainder and
        // must stay as it is.
        if (shifted < 0 && units * denominator(shifted) != numerator(shifted))
            units -= 1; // floor, for negatives too
        const auto decimalText = [&](Integer n) {
            const bool negative = n < 0;
            std::string digits = (negative ? Integer(-n) : n).str();
            // Pads with zeros until one digit stands before the separator: with k = 2, 5 units
            // become "005" and then "0,05". The sign is taken off beforehand, or the zeros would
            // land in front of it.
            if (digits.size() <= static_cast<std::size_t>(k))
                digits.insert(0, static_cast<std::size_t>(k) + 1 - digits.size(), '0');
            digits.insert(digits.size() - static_cast<std::size_t>(k), ",");
            return (negative ? "-" : "") + digits;
        };
        // Near a half unit the rounding of the test's own approximation
        // could go either way: such cases are left out.
        const Rational fraction = larger * Rational(tenK) - Rational(units);
        // An exact half is left out as well: 0,25 at one place is 2,5 units and goes up to 3, a
        // fraction of −1/2. The jump also skips the wrong decimal of this round.
        if (abs(abs(fraction) - Rational(1, 2)) < Rational(1, 1000))
            continue;
        // The larger root goes into x₁ whatever the sign of a, and x₂ stays empty; this is right
        // only because either root may stand in either field.
        Answers roundedRight { .x1 = decimalText(units) };
        EXPECT_EQ(mark(roundedRight, Field::kX1), Mark::kRight) << roundedRight.x1;
        Answers roundedWrong { .x1 = decimalText(units + 2) };
        const Rational smaller = (a > 0 ? Rational(-b * scale - scaledRoot) : Rational(-b * scale + scaledRoot))
                / Rational(2 * a * scale);
        // x₁ would also accept the smaller root, so the answer two units off is called wrong only
        // when it lies more than one unit from that root too.
        if (abs(smaller * Rational(tenK) - Rational(units + 2)) > Rational(1)) {
            EXPECT_EQ(mark(roundedWrong, Field::kX1), Mark::kWrong) << roundedWrong.x1;
        }
    }
    // Guards the loop itself: if the skips above took over, the test would pass without having
    // checked much.
    EXPECT_GT(checkedRight, 1000);
    EXPECT_GT(checkedWrong, 1000);
}

// The check's exact roots and equation texts are the steps' own.
TEST(PracticeCheck, RootsAreTheStepsOwn)
{
    Random random(7);
    for (int round = 0; round < 200; ++round) {
        int a = 0;
        while (a == 0)
            a = random.Between(-6, 6);
        const int b = random.Between(-20, 20), c = random.Between(-20, 20);
        // Gives the same coefficients to the explanation as text and to Solve as numbers, so two
        // separate paths have to agree.
        const Explanation explained = Explained(std::to_string(a), std::to_string(b), std::to_string(c));
        const Solution solution = Solve({ a, b, c });
        EXPECT_EQ(explained.steps.front().text, EquationText({ a, b, c }, ","));
        // Stops on a difference in number, since the loop below uses one index for both lists.
        ASSERT_EQ(explained.facts.roots.size(), solution.roots.size());
        for (std::size_t i = 0; i < solution.roots.size(); ++i) {
            const Surd &x = solution.roots[i];
            // A rational root is shown exactly; an irrational one to six significant digits, as in
            // 5 − √29 ≈ −0,385165.
            const std::string shown
                    = x.IsRational() ? SurdText(x, ",") : SurdApproximately(x, 6, ",");
            EXPECT_EQ(explained.facts.roots[i].text, shown);
            if (!x.IsRational()) {
                const std::string line = SurdText(x, ",") + " ≈ " + shown;
                // Looks for the exact form and its decimals together, right after an equals sign,
                // so a step that shows just one of them, or only part of the form, does not count.
                EXPECT_TRUE(std::any_of(explained.steps.begin(), explained.steps.end(),
                                        [&](const Line &l) { return l.text.find(" = " + line) != std::string::npos; }))
                        << line;
            }
        }
    }
}

// A check of coefficients of every size the window takes: the longest and
// the largest; its time is printed, its budget (50 ms) held by
// bench/lesson_benchmark.cpp.
TEST(PracticeCheck, CoefficientsOfEverySize)
{
    // Kept as text because several of these have more digits than a built-in number holds;
    // ReadExactly turns them into exact values before the clock starts.
    const char *const coefficients[][3] = {
        { "1", "-3", "2" },
        { "1,234567890123456789", "98765432109876543210,12345", "0,000000000000000000123456789" },
        { "1e-40", "1e40", "1e40" },
        { "7,123456789012345678901234567890123456", "-3,141592653589793238462643383279502884", "2,718281828459045235360287471352662497" },
        { "-9999999999999999999999999999999999999e3", "1", "9999999999999999999999999999999999999e3" },
    };
    double slowest = 0;
    for (const auto &text : coefficients) {
        SCOPED_TRACE(std::string(text[0]) + "; " + text[1] + "; " + text[2]);
        const Equation e { ReadExactly(text[0], ",").value, ReadExactly(text[1], ",").value,
                           ReadExactly(text[2], ",").value };
        const auto start = std::chrono::steady_clock::now();
        // All five fields are filled, so the time includes the work on each of them and not just
        // on the empty-field case.
        const std::vector<Checked> checks
                = Check(e, { .d = "5", .count = RootCount::kTwo, .x1 = "1,5", .x2 = "(3+√5)/2", .d1 = "3" }, ",");
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        EXPECT_GE(checks.size(), 3u);
        // The roots of huge forms are given in decimals, and close ones
        // keep their digits: x₁·x₂ = c/a.
        for (const Checked &c : checks)
            EXPECT_LT(c.text.size(), 600u) << c.text;
    }
    std::cout << "slowest check: " << slowest << " ms\n";
    // a is 10^-20, so √D = √(1 − 4·10^-20) differs from 1 only near the twentieth decimal. In
    // double arithmetic −1 + √D would vanish and the root come out as 0; the true one lies just
    // beside −1.
    const Solution s = Solve({ Rational(1, 10) * Rational(Integer(1), Integer(10) * Integer(1000000000) * Integer(1000000000)), 1, 1 });
    ASSERT_EQ(s.roots.size(), 2u);
    EXPECT_EQ(SurdApproximately(s.roots[1], 6, ","), "−1");
}

TEST(PracticeTasks, SameSeedSameTasksEverywhere)
{
    // Fixed here, so that a standard library or CPU that drew otherwise fails.
    TaskGenerator generator(1);
    std::string drawn;
    // The texts are joined in the order drawn, so one random number more or less in an early task
    // shows in those after it. The first three are also the tasks of variant 1 in TextForPasting,
    // which uses the same seed.
    for (int i = 0; i < 7; ++i)
        drawn += EquationText(generator.Next(Level::kMixed).equation, ",") + "\n";
    EXPECT_EQ(drawn,
              "x² − 10x + 21 = 0\n2x² − 13x + 20 = 0\nx² − 10x − 4 = 0\n−x² − 8x − 17 = 0\n−3x² − 10x = 0\n"
              "x² − 8x + 15 = 0\nx² + 14x + 48 = 0\n");
}

TEST(PracticeTasks, EachLevelGivesWhatItSays)
{
    const Level levels[] = { Level::kIntegerRoots, Level::kRationalRoots, Level::kIrrationalRoots, Level::kNoRealRoots,
                             Level::kIncomplete, Level::kEvenB, Level::kMixed };
    for (Level level : levels) {
        SCOPED_TRACE(std::string(LevelName(level)));
        // The name must lead back to its level, so no two of these levels can share one.
        EXPECT_EQ(LevelNamed(LevelName(level)), level);
        // Each level starts from the same seed with an empty list, so repeats are looked for
        // within a level and not between levels.
        TaskGenerator generator(42);
        std::vector<std::string> seen;
        for (int i = 0; i < 150; ++i) {
            const Task task = generator.Next(level);
            const Equation &e = task.equation;
            // For kMixed the task carries the kind really drawn, and the switch below tests it by
            // that kind. A task that called itself kMixed would have nothing to be tested against,
            // so that case fails.
            EXPECT_EQ(task.kind, KindAt(level, i));
            ASSERT_NE(e.a, 0);
            EXPECT_LE(abs(e.a), 5);
            EXPECT_LE(abs(e.b), 99);
            EXPECT_LE(abs(e.c), 99);
            const Solution s = Solve(e);
            const bool allRational = std::all_of(s.roots.begin(), s.roots.end(), [](const Surd &x) { return x.IsRational(); });
            switch (task.kind) {
            case Level::kIntegerRoots:
                EXPECT_TRUE(std::all_of(s.roots.begin(), s.roots.end(),
                                        [](const Surd &x) { return x.IsRational() && denominator(x.p) == 1; }));
                // Needed beside the test above, because all_of is true for an empty list.
                EXPECT_FALSE(s.roots.empty());
                break;
            case Level::kRationalRoots:
                EXPECT_TRUE(allRational && !s.roots.empty());
                // One root that is not whole is enough; the other may be an integer, as in 2,5 and
                // 4.
                EXPECT_TRUE(std::any_of(s.roots.begin(), s.roots.end(), [](const Surd &x) { return denominator(x.p) != 1; }));
                break;
            case Level::kIrrationalRoots:
                EXPECT_EQ(s.roots.size(), 2u);
                EXPECT_FALSE(allRational);
                break;
            case Level::kNoRealRoots:
                EXPECT_LT(s.d, 0);
                break;
            case Level::kIncomplete:
                // The inequality of the two conditions is an exclusive or: exactly one of b and c
                // is zero, so ax² = 0 does not qualify.
                EXPECT_TRUE((e.b == 0) != (e.c == 0));
                break;
            case Level::kEvenB:
                // Zero is even but belongs to the incomplete equations, so it is ruled out here.
                EXPECT_TRUE(e.b != 0 && numerator(e.b) % 2 == 0);
                EXPECT_GE(s.d, 0);
                break;
            case Level::kMixed:
                ADD_FAILURE();
            }
            // No equation twice, a multiple counting as the same.
            const Integer g = gcd(gcd(numerator(e.a), numerator(e.b)), numerator(e.c)) * (e.a < 0 ? -1 : 1);
            // The divisor carries the sign of a, so the first number of the key is positive: 2x² −
            // 6x + 4 and −x² + 3x − 2 both become "1;-3;2". The numerators suffice because the
            // tasks have whole coefficients.
            const std::string key = (numerator(e.a) / g).str() + ";" + (numerator(e.b) / g).str() + ";" + (numerator(e.c) / g).str();
            EXPECT_EQ(std::find(seen.begin(), seen.end(), key), seen.end()) << key;
            seen.push_back(key);
        }
    }
}

TEST(Worksheet, VariantsAlikeInKindDifferentInNumbers)
{
    const worksheet::Sheet sheet = worksheet::Make({ .variants = 30, .tasks = 10, .seed = 5 });
    // Shared by all variants, so none of the 300 equations may return anywhere on the sheet. Texts
    // are compared here, so a multiple of an equation would pass as a different one.
    std::vector<std::string> seen;
    for (const auto &variant : sheet.variants) {
        ASSERT_EQ(variant.size(), 10u);
        for (std::size_t t = 0; t < variant.size(); ++t) {
            // The kind depends on the place alone, which gives task t the same kind in each
            // variant.
            EXPECT_EQ(variant[t].kind, KindAt(Level::kMixed, static_cast<int>(t)));
            const std::string text = EquationText(variant[t].equation, ",");
            EXPECT_EQ(std::find(seen.begin(), seen.end(), text), seen.end()) << text;
            seen.push_back(text);
        }
    }
    // The same seed, the same bytes.
    EXPECT_EQ(worksheet::Html(sheet), worksheet::Html(worksheet::Make({ .variants = 30, .tasks = 10, .seed = 5 })));
}

TEST(Worksheet, TextForPasting)
{
    // x₁ is the root with the minus sign and need not be the smaller: −x² − 3x + 28 = 0 has D =
    // 121, so x₁ = (3 − 11)/(−2) = 4 and x₂ = (3 + 11)/(−2) = −7. Answers follow after all the
    // variants, with decimals only beside irrational roots.
    EXPECT_EQ(worksheet::Text(worksheet::Make({ .variants = 2, .tasks = 3, .seed = 1 })),
              "Квадратные уравнения. Вариант 1\nРешите уравнения.\n1) x² − 10x + 21 = 0\n2) 2x² − 13x + 20 = 0\n"
              "3) x² − 10x − 4 = 0\n\nКвадратные уравнения. Вариант 2\nРешите уравнения.\n"
              "1) −x² − 3x + 28 = 0\n2) 5x² + 28x + 15 = 0\n3) −x² + 9x − 7 = 0\n\n"
              "Ответы\nВариант 1\n1) x² − 10x + 21 = 0: D = 16; x₁ = 3, x₂ = 7\n"
              "2) 2x² − 13x + 20 = 0: D = 9; x₁ = 2,5, x₂ = 4\n"
              "3) x² − 10x − 4 = 0: D = 116; x₁ = 5 − √29 ≈ −0,385165, x₂ = 5 + √29 ≈ 10,3852\n\n"
              "Вариант 2\n1) −x² − 3x + 28 = 0: D = 121; x₁ = 4, x₂ = −7\n"
              "2) 5x² + 28x + 15 = 0: D = 484; x₁ = −5, x₂ = −0,6\n"
              "3) −x² + 9x − 7 = 0: D = 53; x₁ = (9 + √53)/2 ≈ 8,14005, x₂ = (9 − √53)/2 ≈ 0,859945\n");
}

// The same bytes on every CPU and under Windows: a digest of the program's
// own (FNV-1a), since std::hash differs between standard libraries. The
// graphs are left out: their coordinates are the graph's doubles.
TEST(Worksheet, SameBytesEverywhere)
{
    const std::string html = worksheet::Html(worksheet::Make({ .variants = 30, .tasks = 10, .seed = 2027 }));
    std::uint64_t digest = 14695981039346656037ULL;
    // The cast matters: where char is signed, the bytes of Cyrillic letters would be negative, and
    // their sign would spread over the upper bits of the digest. The product may overflow, as
    // unsigned arithmetic wraps round by definition.
    for (const char c : html)
        digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    // Any change to the page, even one blank, gives another digest, so an intended change needs a
    // new number here. The size in the message helps to see how far the pages differ.
    EXPECT_EQ(digest, 11786657548413754805ULL) << html.size() << " bytes";
}

// 30 variants of 10 tasks with graphs: whole, its time printed; its budget
// (2 s) is held by bench/lesson_benchmark.cpp, not here, where an emulated
// CPU or a loaded machine would fail it for nothing.
TEST(Worksheet, ThirtyVariantsWithGraphs)
{
    const auto start = std::chrono::steady_clock::now();
    const std::string html = worksheet::Html(worksheet::Make({ .variants = 30, .tasks = 10, .seed = 3, .graphs = true }));
    // Covers both making the tasks and writing the page, but not the searches through it below.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "30 × 10 with graphs: " << seconds << " s, " << html.size() << " bytes\n";
    // A zero byte would cut the page short for a reader that takes it as a C string, and the
    // closing tag below shows that the writing got as far as the end.
    EXPECT_EQ(std::count(html.begin(), html.end(), '\0'), 0);
    EXPECT_NE(html.find("</html>"), std::string::npos);
}
