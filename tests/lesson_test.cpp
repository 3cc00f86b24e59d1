// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The solution explained: the steps a teacher writes, exact, and the
// machine's computation beside exact arithmetic. Run on every CPU and under
// Wine as well as the solver's tests: the texts are the same everywhere.
#include "lesson_fixture.h"

#include "lesson/exact.h"
#include "lesson/lesson.h"
#include "lesson/spoken.h"

#include "solver/decimal_separator.h"
#include "solver/solve.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

using namespace lesson;

namespace {

std::string joined(const std::vector<Line> &lines)
{
    std::string text;
    for (const Line &line : lines)
        text += line.text + "\n";
    return text;
}

} // namespace

// The whole steps for the cases a teacher works through in class.
TEST(Steps, AsATeacherWritesThem)
{
    struct Case
    {
        const char *a, *b, *c;
        const char *steps;
    };
    const Case cases[] = {
        { "1", "-3", "2",
          "x² − 3x + 2 = 0\n"
          "a = 1, b = −3, c = 2.\n"
          "D = b² − 4ac = (−3)² − 4·1·2 = 9 − 8 = 1\n"
          "D > 0, уравнение имеет два корня.\n"
          "x₁,₂ = (−b ± √D)/(2a) = (3 ± √1)/2 = (3 ± 1)/2\n"
          "x₁ = (3 − 1)/2 = 1\n"
          "x₂ = (3 + 1)/2 = 2\n"
          "Проверка по теореме Виета: x₁ + x₂ = 1 + 2 = 3 = −b/a; x₁·x₂ = 1·2 = 2 = c/a — верно.\n"
          "Разложение на множители: x² − 3x + 2 = (x − 1)(x − 2).\n"
          "Вершина параболы: x₀ = −b/(2a) = 1,5, y₀ = −D/(4a) = −0,25; ось симметрии x = 1,5.\n"
          "a > 0: ветви параболы направлены вверх.\n"
          "Парабола пересекает ось y в точке (0; 2).\n"
          "Функция убывает при x < 1,5, возрастает при x > 1,5; наименьшее значение y = −0,25 при x = 1,5.\n"
          "Знаки функции: y > 0 при x < 1 и при x > 2; y < 0 при 1 < x < 2.\n"
          "Ответ: x₁ = 1; x₂ = 2.\n" },
        // Exactly D = 0: one root, whatever the machine finds.
        { "1", "0,2", "0,01",
          "Внимание: из-за округления программа нашла другое число корней, чем точное решение ниже; почему — "
          "в разделе «Как считает программа».\n"
          "x² + 0,2x + 0,01 = 0\n"
          "a = 1, b = 0,2, c = 0,01.\n"
          "D = b² − 4ac = 0,2² − 4·1·0,01 = 0,04 − 0,04 = 0\n"
          "D = 0, уравнение имеет один корень (два равных).\n"
          "x = −b/(2a) = (−0,2)/2 = −0,1\n"
          "Разложение на множители: x² + 0,2x + 0,01 = (x + 0,1)².\n"
          "Вершина параболы: x₀ = −b/(2a) = −0,1, y₀ = −D/(4a) = 0; ось симметрии x = −0,1.\n"
          "a > 0: ветви параболы направлены вверх.\n"
          "Парабола пересекает ось y в точке (0; 0,01).\n"
          "Функция убывает при x < −0,1, возрастает при x > −0,1; наименьшее значение y = 0 при x = −0,1.\n"
          "Знаки функции: y > 0 при x ≠ −0,1; y = 0 при x = −0,1.\n"
          "Ответ: x = −0,1.\n" },
        // Irrational roots in the simplest root form; fractions in lowest terms.
        { "3", "-7", "1,5",
          "3x² − 7x + 1,5 = 0\n"
          "a = 3, b = −7, c = 1,5.\n"
          "D = b² − 4ac = (−7)² − 4·3·1,5 = 49 − 18 = 31\n"
          "D > 0, уравнение имеет два корня.\n"
          "x₁,₂ = (−b ± √D)/(2a) = (7 ± √31)/6\n"
          "x₁ = (7 − √31)/6 ≈ 0,238706\n"
          "x₂ = (7 + √31)/6 ≈ 2,09463\n"
          "Проверка по теореме Виета: x₁ + x₂ = 2·(7/6) = 7/3 = −b/a; x₁·x₂ = (7/6)² − (1/6)²·31 = 0,5 = c/a — верно.\n"
          "Разложение на множители: 3x² − 7x + 1,5 = 3(x − (7 − √31)/6)(x − (7 + √31)/6).\n"
          "Вершина параболы: x₀ = −b/(2a) = 7/6, y₀ = −D/(4a) = −31/12; ось симметрии x = 7/6.\n"
          "a > 0: ветви параболы направлены вверх.\n"
          "Парабола пересекает ось y в точке (0; 1,5).\n"
          "Функция убывает при x < 7/6, возрастает при x > 7/6; наименьшее значение y = −31/12 при x = 7/6.\n"
          "Знаки функции: y > 0 при x < x₁ и при x > x₂; y < 0 при x₁ < x < x₂.\n"
          "Ответ: x₁ = (7 − √31)/6; x₂ = (7 + √31)/6.\n" },
        // No real roots; the complex ones as a remark. √(−D) = √16 = 4.
        { "1", "2", "5",
          "x² + 2x + 5 = 0\n"
          "a = 1, b = 2, c = 5.\n"
          "D = b² − 4ac = 2² − 4·1·5 = 4 − 20 = −16\n"
          "D < 0, действительных корней нет.\n"
          "За пределами школьного курса — комплексные корни: x = −1 ± 2i.\n"
          "Вершина параболы: x₀ = −b/(2a) = −1, y₀ = −D/(4a) = 4; ось симметрии x = −1.\n"
          "a > 0: ветви параболы направлены вверх.\n"
          "Парабола пересекает ось y в точке (0; 5).\n"
          "Функция убывает при x < −1, возрастает при x > −1; наименьшее значение y = 4 при x = −1.\n"
          "Знаки функции: y > 0 при всех x.\n"
          "Ответ: действительных корней нет.\n" },
        // An even b: the formula with k = b/2 as well; a negative a.
        { "-1", "4", "5",
          "−x² + 4x + 5 = 0\n"
          "a = −1, b = 4, c = 5.\n"
          "a < 0: уравнение можно сначала умножить на −1: x² − 4x − 5 = 0. Ниже оно решено как есть.\n"
          "D = b² − 4ac = 4² − 4·(−1)·5 = 16 + 20 = 36\n"
          "D > 0, уравнение имеет два корня.\n"
          "x₁,₂ = (−b ± √D)/(2a) = (−4 ± √36)/(−2) = (−4 ± 6)/(−2)\n"
          "x₁ = (−4 − 6)/(−2) = 5\n"
          "x₂ = (−4 + 6)/(−2) = −1\n"
          "b чётное: k = b/2 = 2, D₁ = k² − ac = 2² − (−1)·5 = 9\n"
          "x₁,₂ = (−k ± √D₁)/a = (−2 ± 3)/(−1): x₁ = 5, x₂ = −1\n"
          "Проверка по теореме Виета: x₁ + x₂ = 5 + (−1) = 4 = −b/a; x₁·x₂ = 5·(−1) = −5 = c/a — верно.\n"
          "Разложение на множители: −x² + 4x + 5 = −(x − 5)(x + 1).\n"
          "Вершина параболы: x₀ = −b/(2a) = 2, y₀ = −D/(4a) = 9; ось симметрии x = 2.\n"
          "a < 0: ветви параболы направлены вниз.\n"
          "Парабола пересекает ось y в точке (0; 5).\n"
          "Функция возрастает при x < 2, убывает при x > 2; наибольшее значение y = 9 при x = 2.\n"
          "Знаки функции: y < 0 при x < −1 и при x > 5; y > 0 при −1 < x < 5.\n"
          "Ответ: x₁ = 5; x₂ = −1.\n" },
        // a = 0: a linear equation, and why the error box appeared.
        { "0", "2", "3",
          "2x + 3 = 0\n"
          "a = 0: уравнение не квадратное, а линейное: bx + c = 0.\n"
          "x = −c/b = (−3)/2 = −1,5\n"
          "Программа находит корни делением на a, а при a = 0 делить нельзя. Поэтому появилось "
          "сообщение об ошибке: «Floating point division by zero.» — деление на ноль.\n"
          "Ответ: x = −1,5.\n" },
        { "0", "-2", "3",
          "−2x + 3 = 0\n"
          "a = 0: уравнение не квадратное, а линейное: bx + c = 0.\n"
          "x = −c/b = (−3)/(−2) = 1,5\n"
          "Программа находит корни делением на a, а при a = 0 делить нельзя. Поэтому появилось "
          "сообщение об ошибке: «Invalid floating point operation.» — недопустимая операция: деление нуля на "
          "ноль или корень из отрицательного числа.\n"
          "Ответ: x = 1,5.\n" },
        { "0", "0", "0",
          "0 = 0\n"
          "a = 0: уравнение не квадратное, а линейное: bx + c = 0.\n"
          "0 = 0: уравнению подходит любое x.\n"
          "Программа находит корни делением на a, а при a = 0 делить нельзя. Поэтому появилось "
          "сообщение об ошибке: «Invalid floating point operation.» — недопустимая операция: деление нуля на "
          "ноль или корень из отрицательного числа.\n"
          "Ответ: x — любое число.\n" },
        { "0", "0", "5",
          "5 = 0\n"
          "a = 0: уравнение не квадратное, а линейное: bx + c = 0.\n"
          "5 = 0 неверно: решений нет.\n"
          "Программа находит корни делением на a, а при a = 0 делить нельзя. Поэтому появилось "
          "сообщение об ошибке: «Invalid floating point operation.» — недопустимая операция: деление нуля на "
          "ноль или корень из отрицательного числа.\n"
          "Ответ: решений нет.\n" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + "; " + c.b + "; " + c.c);
        EXPECT_EQ(joined(Explained(c.a, c.b, c.c).steps), c.steps);
    }
}

// Lines of the steps that matter for harder cases, found among the others.
TEST(Steps, KeyLinesOfHarderCases)
{
    struct Case
    {
        const char *a, *b, *c;
        const char *line;
    };
    const Case cases[] = {
        // b = 10¹⁰: the small root exactly, by the root form.
        { "1", "1e10", "1", "x₂ = −5000000000 + √24999999999999999999 ≈ −1·10⁻¹⁰" },
        { "1", "1e10", "1", "x₁,₂ = (−k ± √D₁)/a = −5000000000 ± √24999999999999999999" },
        // A square factor taken out: √8 = 2√2.
        { "1", "0", "-2", "x₁,₂ = (−b ± √D)/(2a) = (0 ± √8)/2 = ±√2" },
        { "2", "1", "-1,5", "x₁,₂ = (−b ± √D)/(2a) = (−1 ± √13)/4" },
        // A coefficient of thousands of digits: beyond the exact forms, said so.
        { "1e-4900", "1", "1",
          "Коэффициенты длиннее 40 значащих цифр или с порядком больше 40 по модулю: ниже точные действия над "
          "значениями, которые хранит программа." },
        { "1e-4900", "1", "1", "x₂ ≈ −1" }, // by Vieta: no cancellation
        { "1", "-1e4000", "1", "x₁ ≈ 1·10⁻⁴⁰⁰⁰" },
        // An exact number longer than 30 digits is shortened.
        { "1", "123456789012345678901234567890", "1",
          "D = b² − 4ac = 123456789012345678901234567890² − 4·1·1 ≈ (1,52415787532·10⁵⁸) − 4 ≈ "
          "1,52415787532·10⁵⁸" },
        // Approximately said once for a line, never «= ≈» or «± ≈».
        { "1", "123456789012345678901234567890", "1",
          "x₁,₂ = (−b ± √D)/(2a) ≈ (−123456789012345678901234567890 ± √(1,52415787532·10⁵⁸))/2" },
        // No double minus in a factor; a negative leading factor unbracketed;
        // the bare x first; a factorisation that says nothing left out.
        { "1", "0", "-8", "Разложение на множители: x² − 8 = (x + 2√2)(x − 2√2)." },
        { "-4", "0", "18", "Разложение на множители: −4x² + 18 = −4(x − 3√2/2)(x + 3√2/2)." },
        { "1", "3", "0", "Разложение на множители: x² + 3x = x(x + 3)." },
        { "0,18", "1", "1", "Разложение на множители: 0,18x² + x + 1 = 0,18(x + (25 + 5√7)/9)(x + (25 − 5√7)/9)." },
        // Incomplete equations by the textbook's own method.
        { "2", "0", "-8", "Неполное уравнение (b = 0): 2x² − 8 = 0 ⇒ x² = 4 ⇒ x = ±2." },
        { "1", "0", "4", "Неполное уравнение (b = 0): x² + 4 = 0 ⇒ x² = −4: корней нет, квадрат не бывает отрицательным." },
        { "2", "0", "-9", "Неполное уравнение (b = 0): 2x² − 9 = 0 ⇒ x² = 4,5 ⇒ x = ±3√2/2." },
        { "2", "-7", "0", "Неполное уравнение (c = 0): x(2x − 7) = 0 ⇒ x = 0 или x = 3,5." },
        { "5", "0", "0", "Неполное уравнение (b = 0, c = 0): 5x² = 0 ⇒ x² = 0 ⇒ x = 0." },
        // The school's answer line, and the roots of the school's decimals.
        { "2", "-7", "3", "Ответ: x₁ = 0,5; x₂ = 3." },
        { "0,25", "1", "1", "Ответ: x = −2." },
        { "0,25", "1", "1", "a = 0,25, b = 1, c = 1." },
        { "010", "-0,08", ",5", "a = 10, b = −0,08, c = 0,5." },
        // Rounded numbers say so, and are never padded with invented zeros.
        { "0,6368", "642460", "1,5", "x₁ = (−200768750 − 25√64492945561903)/398 ≈ −1,00889·10⁶" },
        { "1234567890123456789012345678901234567890", "1", "1", "(≈ 1,23456789012·10³⁹)x² + x + 1 = 0" },
        // A D cut to its leading bits is no square: the roots keep their digits.
        { "1e-100", "-11", "-2,5", "x₁ ≈ −0,227273" },
        { "1e-100", "-11", "-2,5", "Ответ: x₁ ≈ −0,227273; x₂ ≈ 1,1·10¹⁰¹." },
        { "1,5", "x", "1", "Коэффициент b не прочитан: «'x' is not a valid floating point value.» — текст не читается как число." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + "; " + c.b + "; " + c.c);
        const std::string steps = joined(Explained(c.a, c.b, c.c).steps);
        EXPECT_NE(steps.find(std::string(c.line) + "\n"), std::string::npos) << steps;
    }
}

// The machine's side: the stored values, the rounded operations, and the
// sentences where the machine and exact arithmetic part.
TEST(Machine, PartsFromExactArithmeticWhereItRounds)
{
    struct Case
    {
        const char *a, *b, *c;
        const char *line;
    };
    const Case cases[] = {
        { "1", "0,2", "0,01",
          "B = 0,2 хранится как 0,2000000000000000000027105…: его двоичная запись бесконечна, "
          "хранится ближайшее." },
        { "1", "0,2", "0,01", "A = 1: хранится точно." },
        { "1", "0,2", "0,01",
          "t₁ = B·B = 0,04000000000000000000257498…; точное значение 0,04 — результат округлён до 64 двоичных "
          "знаков." },
        { "1", "0,2", "0,01", "D = t₁ − t₃ = 3,38813178901720135627329…·10⁻²¹; точное значение 0." },
        // The exact side with as many digits as the machine's: where they part shows.
        { "1", "1e10", "1", "s = √D = 10000000000; точное значение ≈ 9999999999,9999999998." },
        // The lesson of the exercise: the rounding changed the verdict.
        { "1", "0,2", "0,01",
          "Округление изменило ответ: точно D = 0 — один корень; в машине D = "
          "3,38813178901720135627329…·10⁻²¹ — два корня." },
        { "1", "0,2", "0,01", "Главное окно: D = 0,0000; x1 = -0,1000; x2 = -0,1000." },
        // A root lost to cancellation, and the formula that keeps it.
        { "1", "1e10", "1",
          "Потеря точности в x2: при сложении чисел разных знаков, почти равных по величине, пропали "
          "значащие цифры. Точно x2 ≈ −1·10⁻¹⁰, а программа получила 0." },
        // The remedy, in the same 80-bit arithmetic.
        { "1", "1e10", "1",
          "Как сохранить цифры: x2 = C/(A·x1) — умножение и деление ничего не вычитают, поэтому верные цифры "
          "не пропадают. В той же 80-битной арифметике: A·x1 = −10000000000; x2 = "
          "−1,000000000000000000018377…·10⁻¹⁰; точное значение ≈ −1,00000000000000000001·10⁻¹⁰; в главном окне "
          "x2 = 0,0000." },
        { "1", "1e10", "1", "n = s + (−B) = 0; точное значение ≈ −2,00000000000000000002·10⁻¹⁰." },
        // What each format concludes for the student's equation.
        { "1", "0,2", "0,01", "точно: D = 0; один корень: x = −0,1." },
        { "1", "0,2", "0,01", "80 бит (как в программе): D = 3,388131789·10⁻²¹; два корня: x1 = −0,1, x2 = −0,09999999997." },
        { "1", "0,2", "0,01", "double (64 бита): D = 6,938893904·10⁻¹⁸; два корня: x1 = −0,1000000013, x2 = −0,09999999868." },
        { "1", "0,2", "0,01", "float (32 бита): D = 3,725290298·10⁻⁹; два корня: x1 = −0,1000305191, x2 = −0,09996948391." },
        { "1", "1e10", "1", "точно: D = 1·10²⁰; два корня: x1 = −1·10¹⁰, x2 = −1·10⁻¹⁰." },
        { "1", "1e10", "1", "float (32 бита): D = 1,00000002·10²⁰; два корня: x1 = −10000000000, x2 = 0." },
        { "1e-300", "1", "1", "float (32 бита): D = 1; a в этом формате становится нулём: деление на ноль." },
        // 0/0 where a and b both vanish in the format: an invalid operation.
        { "1e-2470", "1e-2470", "-1e-2470",
          "double (64 бита): D = 0; a в этом формате становится нулём: недопустимая операция (0/0)." },
        { "1", "-3", "2", "X2 = (n/2)/A = 2 (точно)." },
        // A failure: the operation that failed and the error box's message.
        { "0", "2", "3",
          "Операция «X1 = (n/2)/A» не выполнена: сообщение об ошибке «Floating point division by zero.» — деление "
          "на ноль." },
        { "1e4000", "1", "1e4000",
          "Операция «t₃ = t₂·C» не выполнена: сообщение об ошибке «Floating point overflow.» — переполнение: "
          "результат больше наибольшего числа формата." },
        // A product below the format's smallest number: no rounding, a zero.
        { "1", "1e-3000", "1",
          "t₁ = B·B = 0; точное значение ≈ 9,999999999999999999175016·10⁻⁶⁰⁰¹ — результат меньше наименьшего "
          "числа формата и стал нулём." },
        // A failed reading names the text, not an operation.
        { "1", "1,,2", "1",
          "Текст коэффициента B не прочитан как число: сообщение об ошибке «'1,,2' is not a valid floating "
          "point value.» — текст не читается как число." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + "; " + c.b + "; " + c.c);
        const std::string machine = joined(Explained(c.a, c.b, c.c).machine);
        EXPECT_NE(machine.find(std::string(c.line) + "\n"), std::string::npos) << machine;
    }
}

// One computation, recorded as it goes: the machine's lines carry the
// solver's own bits, and its summary the main window's own texts.
TEST(Machine, IsTheRunThatFilledTheMainWindow)
{
    std::mt19937_64 random(20261225);
    std::uniform_int_distribution<int> digit(-999, 999);
    for (int i = 0; i < 200; ++i) {
        const std::string a = std::to_string(digit(random)) + ",5", b = std::to_string(digit(random)),
                          c = std::to_string(digit(random)) + "e-" + std::to_string(i % 7);
        solver::SetDecimalSeparator(",");
        Recorder run;
        const solver::Solution solution = solver::Solve(a, b, c, run);
        const Explanation explanation = Explain(solution, run, ",");
        solver::SetDecimalSeparator(".");
        ASSERT_FALSE(run.operations.empty());
        EXPECT_EQ(run.operations[3].result, solver::Multiply(solution.B, solution.B));
        if (solution.progress != solver::Progress::kAllShown)
            continue;
        const std::string summary = "Главное окно: D = " + solution.discriminantText
                + (solution.firstRootText.empty() ? "" : "; " + solution.firstRootText)
                + (solution.secondRootText.empty() ? "" : "; " + solution.secondRootText) + ".\n";
        EXPECT_NE(joined(explanation.machine).find(summary), std::string::npos) << a << " " << b << " " << c;
        EXPECT_EQ(run.operations.back().result,
                  solution.kind == solver::TRootsKind::rkTwoRoots ? solution.X2
                  : solution.kind == solver::TRootsKind::rkDoubleRoot ? solution.X1
                                                                      : solution.D);
    }
}

// The window follows every run that read three coefficients, failed ones
// too, and keeps the last when a text is missing.
TEST(Window, FollowsTheLastRunThatReadThreeCoefficients)
{
    LastSolution last;
    ASSERT_EQ(last.Lines().size(), 1u);
    EXPECT_EQ(last.Lines()[0].text, kInvitation);

    const auto follow = [&last](const char *a, const char *b, const char *c) {
        solver::SetDecimalSeparator(",");
        Recorder run;
        const solver::Solution solution = solver::Solve(a, b, c, run);
        const bool followed = last.Follow(solution, run, ",");
        solver::SetDecimalSeparator(".");
        return followed;
    };
    ASSERT_TRUE(follow("1", "-3", "2"));
    const std::vector<Line> lines = last.Lines();
    const Explanation explanation = Explained("1", "-3", "2");
    EXPECT_EQ(joined(lines), PlainText(explanation));
    EXPECT_EQ(lines.front().text, kStepsTitle);
    EXPECT_TRUE(lines.front().title);
    EXPECT_FALSE(lines[1].title);
    EXPECT_EQ(lines[1].text, "x² − 3x + 2 = 0");
    EXPECT_EQ(lines[explanation.steps.size() + 1].text, "");
    EXPECT_EQ(lines[explanation.steps.size() + 2].text, kMachineTitle);
    EXPECT_TRUE(lines[explanation.steps.size() + 2].title);
    EXPECT_EQ(lines.size(), explanation.steps.size() + explanation.machine.size() + 3);
    EXPECT_EQ(lines[2].spoken, Spoken(lines[2].text));

    EXPECT_FALSE(follow("1", "", "2")); // nothing read: the steps stay
    EXPECT_EQ(joined(last.Lines()), joined(lines));

    ASSERT_TRUE(follow("0", "2", "4")); // read, then failed on a = 0
    EXPECT_EQ(last.Lines()[1].text, "2x + 4 = 0");
    ASSERT_TRUE(follow("1", "x", "2")); // failed on reading b
    EXPECT_NE(joined(last.Lines()).find("x"), std::string::npos);
    EXPECT_NE(joined(last.Lines()), joined(lines));
}

// Exact reading by the solver's grammar: the stored value is the nearest
// extended value to the exact one.
TEST(Exact, ReadsTheTypedTextExactly)
{
    struct Case
    {
        const char *text;
        Reading reading;
        const char *value; // numerator/denominator
    };
    const Case cases[] = {
        { "0,2",       Reading::kExact,        "1/5" },
        { " -1,5e2 ",  Reading::kExact,        "-150" },
        { ",25",       Reading::kExact,        "1/4" },
        { "7e",        Reading::kExact,        "7" },
        { "-0",        Reading::kExact,        "0" },
        { "3,",        Reading::kExact,        "3" },
        { "1e40",      Reading::kExact,        "10000000000000000000000000000000000000000" },
        { "1e41",      Reading::kBeyondLimits, "0" },
        { "1e-41",     Reading::kBeyondLimits, "0" },
        { "1234567890123456789012345678901234567890", Reading::kExact, "1234567890123456789012345678901234567890" },
        { "12345678901234567890123456789012345678901", Reading::kBeyondLimits, "0" }, // 41 digits
        { "1,5000000000000000000000000000000000000000000", Reading::kExact, "3/2" }, // trailing zeros are not significant
        { "1,2,3",     Reading::kInvalid,      "0" },
        { "1.5",       Reading::kInvalid,      "0" },
        { "",          Reading::kInvalid,      "0" },
        { "e5",        Reading::kInvalid,      "0" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const ExactReading read = ReadExactly(c.text, ",");
        EXPECT_EQ(read.reading, c.reading);
        EXPECT_EQ(read.value, Rational(c.value));
    }
}

TEST(Exact, WritesNumbersInTheSimplestExactForm)
{
    struct Case
    {
        Rational value;
        const char *text;
    };
    const Case cases[] = {
        { Rational(1, 5),                 "0,2" },
        { Rational(-7, 3),                "−7/3" },
        { Rational(3),                    "3" },
        { Rational(-1, 8),                "−0,125" },
        { Rational(1, 1000000),           "0,000001" },
        { Rational(Integer("100000000000000000000000000000")), "100000000000000000000000000000" }, // 30 digits
        { Rational(Integer("1000000000000000000000000000000")), "≈ 1·10³⁰" }, // 31
        { Rational(1, 3) + Rational(Integer("100000000000000000000000000000")), "≈ 1·10²⁹" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumberText(c.value, ","), c.text);
    EXPECT_EQ(ApproximateText(Rational(1, 3), 6, ","), "0,333333");
    EXPECT_EQ(ApproximateText(Rational(-1, 10000000000), 6, ","), "−1·10⁻¹⁰");
    EXPECT_EQ(ApproximateText(Rational(9999999, 10), 6, ","), "1·10⁶"); // rounded up a digit, no zeros made up
    EXPECT_EQ(ApproximateText(Rational(100888819, 100), 6, ","), "1,00889·10⁶");
    EXPECT_EQ(ApproximateText(Rational(-208754210576473, 10), 12, ","), "−2,08754210576·10¹³");
    EXPECT_EQ(ApproximateText(Rational(1000000), 6, ","), "1000000"); // exact: nothing invented
    EXPECT_EQ(ApproximateText(Rational(123456), 6, ","), "123456");
}

TEST(Exact, TakesSquareFactorsOutOfRoots)
{
    struct Case
    {
        const char *n, *outside, *inside;
    };
    const Case cases[] = {
        { "8", "2", "2" },
        { "5", "1", "5" },
        { "1", "1", "1" },
        { "99999999999999999996", "2", "24999999999999999999" },
        { "999999999999999989", "1", "999999999999999989" },       // below 10¹⁸: a prime, told fully
        { "999999999999999978000000000000000121", "999999999999999989", "1" }, // its square, above 10¹⁸
        { "1000000000000000000000000000000000000000", "10000000000000000000", "10" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        const RootForm form = SimplestRoot(Integer(c.n));
        EXPECT_EQ(form.outside, Integer(c.outside));
        EXPECT_EQ(form.inside, Integer(c.inside));
        EXPECT_EQ(form.outside * form.outside * form.inside, Integer(c.n)); // always right
    }
}

TEST(Spoken, FormulasReadAsWords)
{
    EXPECT_EQ(Spoken("D = b² − 4ac = (−3)² − 4·1·2 = 9 − 8 = 1"),
              "D равно b в квадрате минус 4 a c, равно минус 3 в квадрате минус 4 умножить на 1 умножить на 2, "
              "равно 9 минус 8, равно 1");
    EXPECT_EQ(Spoken("x₁,₂ = (−b ± √D)/(2a) = (7 ± √31)/6"),
              "x первое и второе равно минус b плюс-минус корень из D, делённое на 2 a, равно 7 плюс-минус "
              "корень из 31, делённое на 6");
    EXPECT_EQ(Spoken("a > 0: ветви параболы направлены вверх."), "a больше 0: ветви параболы направлены вверх.");
    // Each quantity of a list is named afresh; a decimal comma starts nothing.
    EXPECT_EQ(Spoken("a = 0,5, b = −3, c = 2."), "a равно 0,5, b равно минус 3, c равно 2.");
    EXPECT_EQ(Spoken("наименьшее значение y = −0,25 при x = 1,5."),
              "наименьшее значение y равно минус 0,25 при x равно 1,5.");
    // A power's exponent is a number, its "²" no square; "·10" alone is a product.
    EXPECT_EQ(Spoken("D = 3,38…·10⁻²¹; точно 0."),
              "D равно 3,38 и так далее умножить на 10 в степени минус 21; точно 0.");
    EXPECT_EQ(Spoken("x₁ ≈ 1·10²"), "x первое примерно 1 умножить на 10 в степени 2");
    EXPECT_EQ(Spoken("4·1·10 = 40"), "4 умножить на 1 умножить на 10 равно 40");
}

// Never a hang: the explanation of any input the fields accept is quick.
// (The timing goal itself is in bench/; this bounds it loosely.)
TEST(Explanation, ComesQuicklyForExtremeInputs)
{
    const std::string thousands(4900, '7');
    const char *cases[][3] = {
        { "1e-4900", "1", "1" }, { "1", "-1e4000", "1" }, { thousands.c_str(), "1", "1" },
        { "1234567890123456789012345678901234567,1", "1,234567890123456789012345678901234567e-30",
          "-9876543210987654321098765432109876543" },
    };
    for (const auto &c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const Explanation explanation = Explained(c[0], c[1], c[2]);
        EXPECT_FALSE(explanation.steps.empty());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c[0];
    }
}

// A shown line breaks only between whole terms: the blanks inside brackets
// and after a sign are no-break spaces, the others stay.
TEST(Steps, WrappedBetweenWholeTermsOnly)
{
    const std::string nbsp = "\u00A0";
    struct Case
    {
        std::string text, shown;
    };
    const Case cases[] = {
        { "x₁ = (3 − √5)/2", "x₁ =" + nbsp + "(3" + nbsp + "−" + nbsp + "√5)/2" },
        { "x₁ + x₂ = −b/a = 3", "x₁ +" + nbsp + "x₂ =" + nbsp + "−b/a =" + nbsp + "3" },
        { "(x − (3 − √5)/2)(x − 1)", "(x" + nbsp + "−" + nbsp + "(3" + nbsp + "−" + nbsp + "√5)/2)(x" + nbsp + "−" + nbsp + "1)" },
        { "D > 0, уравнение имеет два корня.", "D > 0, уравнение имеет два корня." },
        { "2x² − 8 = 0 ⇒ x² = 4", "2x² −" + nbsp + "8 =" + nbsp + "0 ⇒" + nbsp + "x² =" + nbsp + "4" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(WrappedBetweenTerms(c.text), c.shown) << c.text;
    // The clipboard's and the command line's text keeps plain blanks.
    EXPECT_EQ(PlainText(std::vector<Line> { { "a = 1", "", false }, { "b", "", false } }), "a = 1\nb\n");
}
