// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "separator_fixture.h"

#include "solver/errors.h"
#include "solver/quadratic_solver.h"

#include <string>
#include <vector>

using namespace solver;

namespace {

const std::string kTwoRoots = "Существует 2 корня уравнения! ";
const std::string kDoubleRoot = "Уравнение имеет 1 кратный корень! ";
const std::string kNoRoots = "Уравнение не имеет корней! ";

// The window as the action sees it, with a log of the writes in order.
class FakeControls : public QuadraticControls
{
public:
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

    void type(std::string a, std::string b, std::string c)
    {
        edit1 = std::move(a);
        edit2 = std::move(b);
        edit3 = std::move(c);
        writes.clear();
    }

    std::string edit1, edit2, edit3;
    std::string edit4 = "", label6 = " ", label7 = " ", label8 = " ";
    std::vector<std::string> writes;

private:
    void write(const char *control, std::string &target, const std::string &text)
    {
        writes.push_back(control);
        target = text;
    }
};

} // namespace

using SolveQuadraticWithComma = CommaSeparator;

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
        ASSERT_NO_THROW(SolveQuadratic(controls)) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(controls.edit4, c.edit4) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(controls.label7, c.label7) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(controls.label8, c.label8) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(controls.label6, c.verdict) << c.a << " " << c.b << " " << c.c;
    }
}

TEST_F(SolveQuadraticWithComma, WritesDiscriminantThenRootsThenVerdict)
{
    FakeControls controls("1", "-3", "2");
    SolveQuadratic(controls);
    EXPECT_EQ(controls.writes,
              (std::vector<std::string> { "Edit4", "Label7", "Label8", "Label6" }));
}

TEST_F(SolveQuadraticWithComma, EmptyCoefficientChangesNothing)
{
    const char *fields[][3] = { { "", "1", "1" }, { "1", "", "1" }, { "1", "1", "" } };
    for (const auto &field : fields) {
        FakeControls controls(field[0], field[1], field[2]);
        SolveQuadratic(controls);
        EXPECT_TRUE(controls.writes.empty());
    }

    // Not even an invalid text before the empty one is looked at.
    FakeControls controls("x", "", "1");
    EXPECT_NO_THROW(SolveQuadratic(controls));
}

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
        FakeControls controls(c.a, c.b, c.c);
        try {
            SolveQuadratic(controls);
            ADD_FAILURE() << "no error for " << c.a << " " << c.b << " " << c.c;
        } catch (const EConvertError &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_TRUE(controls.writes.empty());
    }
}

TEST_F(SolveQuadraticWithComma, ArithmeticFaultsLeaveEarlierTextsShown)
{
    enum Fault { None, ZeroDivide, InvalidOp, Overflow };
    struct Case
    {
        const char *a, *b, *c;
        Fault fault;
        const char *edit4; // what D shows afterwards; the labels keep the old texts
    };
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
        EXPECT_EQ(controls.label6, "old verdict");
        EXPECT_EQ(controls.label7, "old x1");
        EXPECT_EQ(controls.label8, "old x2");
    }
}

TEST_F(SolveQuadraticWithComma, ErrorMessagesAreTheFixedTexts)
{
    FakeControls controls("0", "1", "1");
    try {
        SolveQuadratic(controls);
    } catch (const ESolverError &error) {
        EXPECT_STREQ(error.what(), "Floating point division by zero");
    }
    controls.type("0", "0", "1");
    try {
        SolveQuadratic(controls);
    } catch (const ESolverError &error) {
        EXPECT_STREQ(error.what(), "Invalid floating point operation");
    }
    controls.type("1", "1e3000", "1");
    try {
        SolveQuadratic(controls);
    } catch (const ESolverError &error) {
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
}

TEST_F(SolveQuadraticWithComma, NoRootsAfterTwoRootsEmptiesTheRootLabels)
{
    FakeControls controls("1", "-3", "2");
    SolveQuadratic(controls);
    ASSERT_EQ(controls.label7, "x1 = 1,0000");
    controls.type("1", "0", "1");
    SolveQuadratic(controls);
    EXPECT_EQ(controls.label7, "");
    EXPECT_EQ(controls.label8, "");
    EXPECT_EQ(controls.label6, kNoRoots);
}
