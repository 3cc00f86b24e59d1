// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/errors.h"
#include "solver/extended.h"
#include "solver/extended_arithmetic.h"
#include "solver/format_result_number.h"
#include "solver/parse_coefficient.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace solver {

enum class TRootsKind {
    rkTwoRoots, // D > 0
    rkDoubleRoot, // D = 0
    rkNoRoots, // D < 0
};

// The verdicts as shown, each with its trailing blank.
inline constexpr std::string_view kTwoRootsVerdict = "Существует 2 корня уравнения! ";
inline constexpr std::string_view kDoubleRootVerdict = "Уравнение имеет 1 кратный корень! ";
inline constexpr std::string_view kNoRootsVerdict = "Уравнение не имеет корней! ";

// Every operation of the compute action, in the order it may run. A run
// takes one of the three branches after kDiscriminant.
enum class Step : std::uint8_t {
    kParseA, kParseB, kParseC,
    kSquareOfB, // t1 = B·B
    kFourA, // t2 = A·4
    kFourAC, // t3 = t2·C
    kDiscriminant, // D = t1 − t3
    // two roots: s = √D, n = (−B) − s, X1 = (n / 2) / A; then s = √D again,
    // n = s + (−B), X2 = (n / 2) / A
    kFirstSquareRoot, kFirstMinusB, kFirstNumerator, kFirstHalf, kFirstRoot,
    kSecondSquareRoot, kSecondMinusB, kSecondNumerator, kSecondHalf, kSecondRoot,
    // a double root: X1 = ((−B) / 2) / A
    kDoubleMinusB, kDoubleHalf, kDoubleRoot,
};

enum class Operator : std::uint8_t { kParse, kMultiply, kSubtract, kAdd, kNegate, kDivide, kSquareRoot };

// One operation as it ran. A parse has no operands (its text is the
// Solution's); a negation and a square root have only `left`.
struct Operation
{
    Step step;
    Operator op;
    Extended left, right, result;
};

// What stopped a computation: the step it happened at and its error, one
// of EConvertError, EZeroDivide, EInvalidOp and EOverflow.
struct Fault
{
    Step step;
    std::exception_ptr error;
    std::string message; // the error's Message()
};

// How far a computation got, in what it gives the main window to show.
enum class Progress : std::uint8_t {
    kCoefficientMissing, // a text is empty: nothing is read or shown, no error
    kNothingShown, // a fault before D was known: a bad text, or D overflowed
    kDiscriminantShown, // D is shown, then a root faulted (a = 0)
    kAllShown, // D, the roots and the verdict are shown
};

// One run of the compute action: its values, texts and fault.
struct Solution
{
    std::string textA, textB, textC; // as read from the fields
    Progress progress = Progress::kCoefficientMissing;
    // The values as far as the run got; the rest stay zero.
    Extended A, B, C, D, X1, X2;
    TRootsKind kind = TRootsKind::rkNoRoots; // with kAllShown
    // The texts to show: the discriminant (Edit4) from kDiscriminantShown on;
    // the first and second root labels (Label7, Label8, possibly empty) and
    // the verdict (Label6) with kAllShown.
    std::string discriminantText, firstRootText, secondRootText;
    std::string_view verdict;
    std::optional<Fault> fault;

    // Throws the fault's error, if there is one, as the compute action does.
    void RaiseFault() const
    {
        if (fault)
            std::rethrow_exception(fault->error);
    }
};

// What Solve tells an observer, from the code that computes, in order: each
// operation with its operands' and result's bits as it completes, and the
// step at which a fault stops the run. The default sees nothing and costs
// nothing: every call is an empty inline function.
struct NoObserver
{
    void OnOperation(const Operation &) { }
    void OnFault(Step, const ESolverError &) { }
};

namespace detail {

// The step that runs now, so that a fault is laid at its door.
template<typename Observer> class Computation
{
public:
    explicit Computation(Observer &observer) : m_observer(observer) { }

    Extended Parse(Step step, std::string_view text)
    {
        m_current = step;
        const Extended value = ParseCoefficient(text);
        m_observer.OnOperation({ step, Operator::kParse, {}, {}, value });
        return value;
    }

    template<typename Function>
    Extended Binary(Step step, Operator op, Function function, Extended left, Extended right)
    {
        m_current = step;
        const Extended result = function(left, right);
        m_observer.OnOperation({ step, op, left, right, result });
        return result;
    }

    template<typename Function> Extended Unary(Step step, Operator op, Function function, Extended operand)
    {
        m_current = step;
        const Extended result = function(operand);
        m_observer.OnOperation({ step, op, operand, {}, result });
        return result;
    }

    Step Current() const { return m_current; }
    Observer &Watcher() { return m_observer; }

private:
    Observer &m_observer;
    Step m_current = Step::kParseA;
};

// D is never a not-a-number here: that would have been EInvalidOp.
inline TRootsKind Classify(Extended discriminant)
{
    if (discriminant.IsZero())
        return TRootsKind::rkDoubleRoot;
    if (discriminant.IsNegative())
        return TRootsKind::rkNoRoots;
    return TRootsKind::rkTwoRoots;
}

inline constexpr Extended kTwo = Extended::FromInteger(2);
inline constexpr Extended kFour = Extended::FromInteger(4);

template<typename Observer> void SolveRoots(Computation<Observer> &run, Solution &s)
{
    switch (s.kind = Classify(s.D)) {
    case TRootsKind::rkTwoRoots: {
        Extended sq = run.Unary(Step::kFirstSquareRoot, Operator::kSquareRoot, SquareRoot, s.D);
        Extended minusB = run.Unary(Step::kFirstMinusB, Operator::kNegate, Negate, s.B);
        Extended n = run.Binary(Step::kFirstNumerator, Operator::kSubtract, Subtract, minusB, sq);
        Extended half = run.Binary(Step::kFirstHalf, Operator::kDivide, Divide, n, kTwo);
        s.X1 = run.Binary(Step::kFirstRoot, Operator::kDivide, Divide, half, s.A);
        sq = run.Unary(Step::kSecondSquareRoot, Operator::kSquareRoot, SquareRoot, s.D);
        minusB = run.Unary(Step::kSecondMinusB, Operator::kNegate, Negate, s.B);
        n = run.Binary(Step::kSecondNumerator, Operator::kAdd, Add, sq, minusB);
        half = run.Binary(Step::kSecondHalf, Operator::kDivide, Divide, n, kTwo);
        s.X2 = run.Binary(Step::kSecondRoot, Operator::kDivide, Divide, half, s.A);
        s.firstRootText = "x1 = " + FormatResultNumber(s.X1);
        s.secondRootText = "x2 = " + FormatResultNumber(s.X2);
        s.verdict = kTwoRootsVerdict;
        break;
    }
    case TRootsKind::rkDoubleRoot: {
        const Extended minusB = run.Unary(Step::kDoubleMinusB, Operator::kNegate, Negate, s.B);
        const Extended half = run.Binary(Step::kDoubleHalf, Operator::kDivide, Divide, minusB, kTwo);
        s.X1 = run.Binary(Step::kDoubleRoot, Operator::kDivide, Divide, half, s.A);
        s.firstRootText = "x  = " + FormatResultNumber(s.X1);
        s.verdict = kDoubleRootVerdict;
        break;
    }
    case TRootsKind::rkNoRoots:
        s.verdict = kNoRootsVerdict;
        break;
    }
}

template<typename Observer> void SolveInto(Computation<Observer> &run, Solution &s)
{
    s.progress = Progress::kNothingShown;
    s.A = run.Parse(Step::kParseA, s.textA);
    s.B = run.Parse(Step::kParseB, s.textB);
    s.C = run.Parse(Step::kParseC, s.textC);
    const Extended t1 = run.Binary(Step::kSquareOfB, Operator::kMultiply, Multiply, s.B, s.B);
    const Extended t2 = run.Binary(Step::kFourA, Operator::kMultiply, Multiply, s.A, kFour);
    const Extended t3 = run.Binary(Step::kFourAC, Operator::kMultiply, Multiply, t2, s.C);
    s.D = run.Binary(Step::kDiscriminant, Operator::kSubtract, Subtract, t1, t3);
    s.discriminantText = FormatResultNumber(s.D);
    s.progress = Progress::kDiscriminantShown;
    SolveRoots(run, s);
    s.progress = Progress::kAllShown;
}

} // namespace detail

// The compute action for a·x² + b·x + c = 0 on three coefficient texts,
// without a window:
//  1. an empty text ends it at once (kCoefficientMissing), nothing parsed;
//  2. a, b, c are parsed, in this order;
//  3. D = b·b − (a·4)·c, each operation rounded on its own;
//  4. D > 0: x1 = ((−b) − √D) / 2 / a and x2 = (√D + (−b)) / 2 / a;
//     D = 0: x = ((−b) / 2) / a; D < 0: no roots.
// A failure of the number path (EConvertError, EOverflow, EZeroDivide,
// EInvalidOp) is not thrown: it ends the run where it happens and is kept in
// `fault`, with the values found before it. Any other exception (memory)
// leaves as usual.
//   Solve("1", "-3", "2") -> kAllShown, rkTwoRoots, D "1,0000",
//                            "x1 = 1,0000", "x2 = 2,0000" (comma locale)
//   Solve("0", "1", "1")  -> kDiscriminantShown, D "1,0000", a fault at
//                            kFirstRoot with EZeroDivide
template<typename Observer = NoObserver>
Solution Solve(std::string_view a, std::string_view b, std::string_view c, Observer &&observer = {})
{
    Solution s;
    s.textA = a;
    s.textB = b;
    s.textC = c;
    if (a.empty() || b.empty() || c.empty())
        return s;
    detail::Computation<std::remove_reference_t<Observer>> run(observer);
    try {
        detail::SolveInto(run, s);
    } catch (const ESolverError &error) {
        run.Watcher().OnFault(run.Current(), error);
        s.fault = Fault { run.Current(), std::current_exception(), error.Message() };
    }
    return s;
}

} // namespace solver
