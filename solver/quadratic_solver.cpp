// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/quadratic_solver.h"

#include "solver/extended_arithmetic.h"
#include "solver/format_result_number.h"
#include "solver/parse_coefficient.h"

namespace solver {

namespace {

// The values of the latest computation. Each run overwrites them as far as
// it gets; nothing reads them between runs.
struct SolverValues
{
    Extended A, B, C, D, X1, X2;
    std::string Verdict;
};

SolverValues &values()
{
    static SolverValues solverValues;
    return solverValues;
}

// D is never a not-a-number here: that would have been EInvalidOp.
TRootsKind classify(Extended discriminant)
{
    if (discriminant.IsZero())
        return TRootsKind::rkDoubleRoot;
    if (discriminant.IsNegative())
        return TRootsKind::rkNoRoots;
    return TRootsKind::rkTwoRoots;
}

constexpr Extended kTwo = Extended::FromInteger(2);
constexpr Extended kFour = Extended::FromInteger(4);

void showTwoRoots(SolverValues &v, QuadraticControls &controls)
{
    Extended s = SquareRoot(v.D);
    Extended n = Subtract(Negate(v.B), s);
    v.X1 = Divide(Divide(n, kTwo), v.A);
    s = SquareRoot(v.D);
    n = Add(s, Negate(v.B));
    v.X2 = Divide(Divide(n, kTwo), v.A);
    controls.SetLabel7Text("x1 = " + FormatResultNumber(v.X1));
    controls.SetLabel8Text("x2 = " + FormatResultNumber(v.X2));
    v.Verdict = "Существует 2 корня уравнения! ";
}

void showDoubleRoot(SolverValues &v, QuadraticControls &controls)
{
    v.X1 = Divide(Divide(Negate(v.B), kTwo), v.A);
    controls.SetLabel7Text("x  = " + FormatResultNumber(v.X1));
    controls.SetLabel8Text("");
    v.Verdict = "Уравнение имеет 1 кратный корень! ";
}

void showNoRoots(SolverValues &v, QuadraticControls &controls)
{
    controls.SetLabel7Text("");
    controls.SetLabel8Text("");
    v.Verdict = "Уравнение не имеет корней! ";
}

} // namespace

void SolveQuadratic(QuadraticControls &controls)
{
    const std::string textA = controls.Edit1Text();
    if (textA.empty())
        return;
    const std::string textB = controls.Edit2Text();
    if (textB.empty())
        return;
    const std::string textC = controls.Edit3Text();
    if (textC.empty())
        return;

    SolverValues &v = values();
    v.A = ParseCoefficient(textA);
    v.B = ParseCoefficient(textB);
    v.C = ParseCoefficient(textC);

    const Extended t1 = Multiply(v.B, v.B);
    const Extended t2 = Multiply(v.A, kFour);
    const Extended t3 = Multiply(t2, v.C);
    v.D = Subtract(t1, t3);
    controls.SetEdit4Text(FormatResultNumber(v.D));

    switch (classify(v.D)) {
    case TRootsKind::rkTwoRoots:
        showTwoRoots(v, controls);
        break;
    case TRootsKind::rkDoubleRoot:
        showDoubleRoot(v, controls);
        break;
    case TRootsKind::rkNoRoots:
        showNoRoots(v, controls);
        break;
    }
    controls.SetLabel6Text(v.Verdict);
}

} // namespace solver
