// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "separator_fixture.h"

#include "solver/errors.h"
#include "solver/extended_arithmetic.h"
#include "solver/parse_coefficient.h"
#include "solver/quadratic_solver.h"

#include <string>
#include <vector>

using namespace solver;

namespace {

// The three verdicts are compared with Label6 byte for byte, so the space at the end of each is
// part of the expected text. They live at namespace scope because the case table below refers to
// them by reference.
const std::string kTwoRoots = "Существует 2 корня уравнения! ";
const std::string kDoubleRoot = "Уравнение имеет 1 кратный корень! ";
const std::string kNoRoots = "Уравнение не имеет корней! ";

// The window as the action sees it, with a log of the writes in order.
class FakeControls : public QuadraticControls
{
public:
    // Takes the three coefficient texts exactly as they would be typed, spaces and invalid
    // characters included; nothing is checked here.
    FakeControls(std::string a, std::string b, std::string c)
        : edit1(std::move(a)), edit2(std::move(b)), edit3(std::move(c))
    { }

    std::string Edit1Text() const override { return edit1; }
    std::string Edit2Text() const override { return edit2; }
    std::string Edit3Text() const override { return edit3; }
    void SetEdit4Text(const std::string &text) override { write("Edit4", edit4, text); }
    void SetLabel6Text(const std::string &text) override { write("Label6", label6, text); }
    void SetLabel7Text(const std::string &text) override { write("Label7", label7, text); }
    void SetLabel8Text(const std::string &text) override { write("Label8", label8, text); }

    // Replaces the inputs and clears the log, but leaves Edit4 and the labels as the last run left
    // them. A second SolveQuadratic therefore starts from a window that still shows old results,
    // which NoRootsAfterTwoRootsEmptiesTheRootLabels needs.
    void type(std::string a, std::string b, std::string c)
    {
        edit1 = std::move(a);
        edit2 = std::move(b);
        edit3 = std::move(c);
        writes.clear();
    }

    std::string edit1, edit2, edit3;
    // The labels start as one space, not as empty text. An expected "" for a root label can thus
    // only be met if the action really wrote an empty text; a label it left alone would still hold
    // " ".
    std::string edit4 = "", label6 = " ", label7 = " ", label8 = " ";
    std::vector<std::string> writes;

private:
    // Logs the call even when the text is the same as before, so writes counts setter calls and
    // not visible changes. An empty log proves that no setter ran.
    void write(const char *control, std::string &target, const std::string &text)
    {
        writes.push_back(control);
        target = text;
    }
};

} // namespace

using SolveQuadraticWithComma = CommaSeparator;

// The minus root comes first and each numerator is halved before it is divided by a. For 2, 3, 1:
// D = 9 - 8 = 1, x1 = (-3 - 1) / 2 / 2 = -1 and x2 = (1 - 3) / 2 / 2 = -0,5. A lone comma counts
// as zero, so 1, ",", -1 gives D = 0 + 4 and the roots -1 and 1.
TEST_F(SolveQuadraticWithComma, OutcomesShowDiscriminantRootsAndVerdict)
{
    struct Case
    {
        const char *a, *b, *c, *edit4, *label7, *label8;
        const std::string &verdict;
    };
    // clang-format off
    const Case cases[] = {
        { "1",   "-3",  "2",    "1,0000",  "x1 = 1,0000",  "x2 = 2,0000",  kTwoRoots },
        { "1",   "2",   "1",    "0,0000",  "x  = -1,0000", "",             kDoubleRoot },
        { "1",   "0",   "1",    "-4,0000", "",             "",             kNoRoots },
        { "-1",  "0",   "4",    "16,0000", "x1 = 2,0000",  "x2 = -2,0000", kTwoRoots }, // a < 0: larger root first
        { "2",   "3",   "1",    "1,0000",  "x1 = -1,0000", "x2 = -0,5000", kTwoRoots },
        { "1",   "1",   "-1",   "5,0000",  "x1 = -1,6180", "x2 = 0,6180",  kTwoRoots },
        { "3",   "1",   "0",    "1,0000",  "x1 = -0,3333", "x2 = 0,0000",  kTwoRoots },
        { "1",   ",",   "-1",   "4,0000",  "x1 = -1,0000", "x2 = 1,0000",  kTwoRoots },
        { "0,1", "0,2", "0,1",  "0,0000",  "x  = -1,0000", "",             kDoubleRoot },
        // D is a tiny positive number that shows as zero: still two roots
        { "1",   "0,2", "0,01", "0,0000",  "x1 = -0,1000", "x2 = -0,1000", kTwoRoots },
        // D rounds to exactly 10^20; the second root cancels to zero
        { "1",   "10000000000", "1", "1E0020", "x1 = -10000000000,0000", "x2 = 0,0000", kTwoRoots },
        { "1",   "0",   "0",    "0,0000",  "x  = 0,0000",  "",             kDoubleRoot }, // -0 shows unsigned
        { " 1 ", "-3e0", "2,",  "1,0000",  "x1 = 1,0000",  "x2 = 2,0000",  kTwoRoots },
    };
    // clang-format on
    for (const Case &c : cases) {
        FakeControls controls(c.a, c.b, c.c);
        // A throw ends the test here, because the texts compared below would be only partly
        // written. The comparisons themselves use EXPECT, so one bad row reports all its wrong
        // fields and the later rows still run.
        ASSERT_NO_THROW(SolveQuadratic(controls)) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(controls.edit4, c.edit4) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(controls.label7, c.label7) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(controls.label8, c.label8) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(controls.label6, c.verdict) << c.a << " " << c.b << " " << c.c;
    }
}

// The discriminant has to be written before the roots are computed:
// ArithmeticFaultsLeaveEarlierTextsShown relies on D being visible when a root fails. The verdict
// comes last, so it appears only after both root labels are set.
TEST_F(SolveQuadraticWithComma, WritesDiscriminantThenRootsThenVerdict)
{
    FakeControls controls("1", "-3", "2");
    SolveQuadratic(controls);
    EXPECT_EQ(controls.writes,
              (std::vector<std::string> { "Edit4", "Label7", "Label8", "Label6" }));
}

TEST_F(SolveQuadraticWithComma, EmptyCoefficientChangesNothing)
{
    // Each row leaves a different field empty, so the result must not depend on which coefficient
    // is missing.
    const char *fields[][3] = { { "", "1", "1" }, { "1", "", "1" }, { "1", "1", "" } };
    for (const auto &field : fields) {
        FakeControls controls(field[0], field[1], field[2]);
        SolveQuadratic(controls);
        EXPECT_TRUE(controls.writes.empty());
    }

    // Not even an invalid text before the empty one is looked at.
    FakeControls controls("x", "", "1");
    // With a = "x" and b empty, parsing a first would throw EConvertError. The check for empty
    // fields must therefore cover all three before the first one is parsed.
    EXPECT_NO_THROW(SolveQuadratic(controls));
}

// The message quotes the field as typed, with its outer and inner spaces, as in ' 2 3 '. With
// three bad fields only a is named, which fixes the parsing order as a, b, c.
TEST_F(SolveQuadraticWithComma, BadCoefficientIsReportedAndNothingShownChanges)
{
    struct Case
    {
        const char *a, *b, *c, *message;
    };
    // clang-format off
    const Case cases[] = {
        { "1.5", "1",   "1",          "'1.5' is not a valid floating point value" },
        { "1",   "--1,,2", "1",       "'--1,,2' is not a valid floating point value" },
        { "1",   "1",   " 2 3 ",      "' 2 3 ' is not a valid floating point value" },
        { "x",   "y",   "z",          "'x' is not a valid floating point value" }, // the first bad one
    };
    // clang-format on
    for (const Case &c : cases) {
        // Declared outside the try block so that the write log can still be examined after the
        // exception.
        FakeControls controls(c.a, c.b, c.c);
        try {
            SolveQuadratic(controls);
            ADD_FAILURE() << "no error for " << c.a << " " << c.b << " " << c.c;
        } catch (const EConvertError &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // All three coefficients must be parsed before the first write; otherwise a bad c would
        // leave a partly updated window.
        EXPECT_TRUE(controls.writes.empty());
    }
}

TEST_F(SolveQuadraticWithComma, ArithmeticFaultsLeaveEarlierTextsShown)
{
    // None is no row's expected value, so a run that throws nothing fails the comparison with
    // c.fault.
    enum Fault { None, ZeroDivide, InvalidOp, Overflow };
    struct Case
    {
        const char *a, *b, *c;
        Fault fault;
        const char *edit4; // what D shows afterwards; the labels keep the old texts
    };
    // This is 10^2499, written out in digits. Its square, 10^4998, is beyond the largest extended
    // value of about 1.19 * 10^4932. The string must outlive the table, which keeps only its
    // c_str() pointer.
    const std::string b2500 = "1" + std::string(2499, '0');
    // clang-format off
    const Case cases[] = {
        { "0",       "1",           "1", ZeroDivide, "1,0000" },  // (-1 - 1) / 2 / 0
        { "0",       "-1",          "1", InvalidOp,  "1,0000" },  // (1 - 1) / 2 / 0
        { "0",       "0",           "1", InvalidOp,  "0,0000" },  // the double root, 0 / 0
        { "1e-4940", "1",           "0", Overflow,   "1,0000" },  // a root too large
        { "1",       b2500.c_str(), "1", Overflow,   "old D" },   // b * b
        { "1e4000",  "1",  "1e1000",     Overflow,   "old D" },   // (a * 4) * c
    };
    // clang-format on
    for (const Case &c : cases) {
        FakeControls controls(c.a, c.b, c.c);
        // Marker texts that no run would produce make an untouched control distinguishable from
        // one that was rewritten.
        controls.edit4 = "old D";
        controls.label6 = "old verdict";
        controls.label7 = "old x1";
        controls.label8 = "old x2";
        Fault raised = None;
        try {
            SolveQuadratic(controls);
        } catch (const EZeroDivide &) {
            raised = ZeroDivide;
        } catch (const EInvalidOp &) {
            raised = InvalidOp;
        } catch (const EOverflow &) {
            raised = Overflow;
        }
        EXPECT_EQ(raised, c.fault) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(controls.edit4, c.edit4) << c.a << " " << c.b << " " << c.c;
        // The label texts are the same for every row, because no fault here may reach a label, not
        // even when D was already shown.
        EXPECT_EQ(controls.label6, "old verdict");
        EXPECT_EQ(controls.label7, "old x1");
        EXPECT_EQ(controls.label8, "old x2");
    }
}

TEST_F(SolveQuadraticWithComma, ErrorMessagesAreTheFixedTexts)
{
    struct Case
    {
        const char *a, *b, *c, *message;
    };
    // clang-format off
    const Case cases[] = {
        { "0", "1",      "1", "Floating point division by zero" },
        { "0", "0",      "1", "Invalid floating point operation" },
        { "1", "1e3000", "1", "Floating point overflow" },
    };
    // clang-format on
    for (const Case &c : cases) {
        FakeControls controls(c.a, c.b, c.c);
        try {
            SolveQuadratic(controls);
            ADD_FAILURE() << "nothing thrown for " << c.a << "; " << c.b << "; " << c.c;
        } catch (const ESolverError &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(SolveQuadraticWithComma, NoRootsAfterTwoRootsEmptiesTheRootLabels)
{
    FakeControls controls("1", "-3", "2");
    SolveQuadratic(controls);
    // Makes sure the first run really filled the label. Without that, the empty text expected
    // after the second run would not show that an old root was removed.
    ASSERT_EQ(controls.label7, "x1 = 1,0000");
    controls.type("1", "0", "1");
    SolveQuadratic(controls);
    EXPECT_EQ(controls.label7, "");
    EXPECT_EQ(controls.label8, "");
    EXPECT_EQ(controls.label6, kNoRoots);
}

// The solution keeps what the window is given, how far the run got, and
// where it stopped: the step a fault happened at, with the values before it.
TEST_F(SolveQuadraticWithComma, SolutionKeepsTheFaultsStepAndTheValuesBeforeIt)
{
    struct Case
    {
        const char *a, *b, *c;
        Progress progress;
        Step step;
        const char *message;
    };
    const std::string b2500 = "1" + std::string(2499, '0');
    // clang-format off
    const Case cases[] = {
        { "1",      "x",           "1",      Progress::kNothingShown,       Step::kParseB,     "'x' is not a valid floating point value" },
        { "1",      b2500.c_str(), "1",      Progress::kNothingShown,       Step::kSquareOfB,  "Floating point overflow" },
        { "1e4000", "1",           "1e1000", Progress::kNothingShown,       Step::kFourAC,     "Floating point overflow" },
        { "0",      "1",           "1",      Progress::kDiscriminantShown,  Step::kFirstRoot,  "Floating point division by zero" },
        { "0",      "-1",          "1",      Progress::kDiscriminantShown,  Step::kFirstRoot,  "Invalid floating point operation" },
        { "0",      "0",           "1",      Progress::kDiscriminantShown,  Step::kDoubleRoot, "Invalid floating point operation" },
        { "1e-4940", "1",          "0",      Progress::kDiscriminantShown,  Step::kFirstRoot,  "Floating point overflow" },
    };
    // clang-format on
    for (const Case &c : cases) {
        // Solve hands a fault back as data in the solution and does not throw it, so progress,
        // step and message can be read together.
        const Solution solution = Solve(c.a, c.b, c.c);
        EXPECT_EQ(solution.progress, c.progress) << c.a << "; " << c.b << "; " << c.c;
        // An ASSERT, because the next lines dereference the optional fault.
        ASSERT_TRUE(solution.fault.has_value()) << c.a << "; " << c.b << "; " << c.c;
        EXPECT_EQ(solution.fault->step, c.step) << c.a << "; " << c.b << "; " << c.c;
        EXPECT_EQ(solution.fault->message, c.message);
        // RaiseFault turns the recorded fault back into an exception.
        EXPECT_THROW(solution.RaiseFault(), ESolverError);
    }
    // a is kept when b is refused; D stays zero.
    const Solution badB = Solve("2", "x", "1");
    EXPECT_EQ(badB.A, Extended::FromInteger(2));
    EXPECT_TRUE(badB.D.IsZero());

    const Solution missing = Solve("1", "", "x");
    EXPECT_EQ(missing.progress, Progress::kCoefficientMissing);
    EXPECT_FALSE(missing.fault.has_value()); // the bad c is never looked at
}

namespace {

// Writes down what Solve shows it.
struct RecordingObserver
{
    std::vector<Operation> operations;
    std::vector<Step> faults;

    void OnOperation(const Operation &operation) { operations.push_back(operation); }
    // Keeps only the step. The failed step is not added to operations, which holds completed
    // operations alone.
    void OnFault(Step step, const ESolverError &) { faults.push_back(step); }

    std::vector<Step> steps() const
    {
        std::vector<Step> result;
        for (const Operation &operation : operations)
            result.push_back(operation.step);
        return result;
    }
};

} // namespace

// The observer sees every operation from the code that computes, in order,
// and its bits agree with the same operations done here one by one.
TEST_F(SolveQuadraticWithComma, ObserverSeesEveryOperationInOrder)
{
    RecordingObserver observer;
    const Solution solution = Solve("1", "-3", "2", observer);
    using enum Step;
    // The position in this list is the index into ops below: 3 is b * b, 6 the discriminant, 11
    // the first root and 16 the second. Parsing takes the first three places, and the square root
    // and -b are computed anew for the second root. A step added or moved here shifts those
    // indices.
    EXPECT_EQ(observer.steps(),
              (std::vector<Step> { kParseA, kParseB, kParseC, kSquareOfB, kFourA, kFourAC, kDiscriminant,
                                   kFirstSquareRoot, kFirstMinusB, kFirstNumerator, kFirstHalf, kFirstRoot,
                                   kSecondSquareRoot, kSecondMinusB, kSecondNumerator, kSecondHalf,
                                   kSecondRoot }));
    EXPECT_TRUE(observer.faults.empty());

    const Extended a = ParseCoefficient("1"), b = ParseCoefficient("-3"), c = ParseCoefficient("2");
    // For 1, -3, 2 the values are t1 = 9, t2 = 4, t3 = 8, d = 1, s = 1, n1 = 3 - 1 = 2 and n2 = 1
    // + 3 = 4, giving the roots 1 and 2.
    const Extended t1 = Multiply(b, b), t2 = Multiply(a, Extended::FromInteger(4)), t3 = Multiply(t2, c);
    const Extended d = Subtract(t1, t3);
    const Extended s = SquareRoot(d);
    // The operand order is part of what is checked: the first numerator is -b - s, the second is s
    // + -b, so s must be the left operand of ops[14].
    const Extended n1 = Subtract(Negate(b), s), n2 = Add(s, Negate(b));
    const Extended two = Extended::FromInteger(2);
    const auto &ops = observer.operations;
    EXPECT_EQ(ops[3].result, t1);
    EXPECT_EQ(ops[5].left, t2);
    EXPECT_EQ(ops[5].result, t3);
    EXPECT_EQ(ops[6].result, d);
    EXPECT_EQ(ops[6].result, solution.D);
    EXPECT_EQ(ops[9].result, n1);
    // Two separate divisions, by 2 and then by a, each rounded. Dividing once by 2a could overflow
    // or round differently for other coefficients.
    EXPECT_EQ(ops[11].result, Divide(Divide(n1, two), a));
    EXPECT_EQ(ops[11].result, solution.X1);
    EXPECT_EQ(ops[14].left, s);
    EXPECT_EQ(ops[14].result, n2);
    EXPECT_EQ(ops[16].result, solution.X2);
    EXPECT_EQ(ops[16].op, Operator::kDivide);
    EXPECT_EQ(ops[16].right, a);
}

TEST_F(SolveQuadraticWithComma, ObserverSeesTheFaultsStepAndNothingAfter)
{
    RecordingObserver doubleRoot;
    Solve("0", "0", "1", doubleRoot);
    // D is 0, so the double-root path runs: -b / 2 completes, and the division by a = 0 then fails
    // as 0 / 0.
    EXPECT_EQ(doubleRoot.operations.back().step, Step::kDoubleHalf); // the last that completed
    EXPECT_EQ(doubleRoot.faults, std::vector<Step> { Step::kDoubleRoot });

    RecordingObserver badText;
    Solve("1", "1", "1,5.", badText);
    // The refused c appears only as a fault, and no arithmetic step may follow it.
    EXPECT_EQ(badText.steps(), (std::vector<Step> { Step::kParseA, Step::kParseB }));
    EXPECT_EQ(badText.faults, std::vector<Step> { Step::kParseC });
}
