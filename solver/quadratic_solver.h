// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace solver {

enum class TRootsKind {
    rkTwoRoots, // D > 0
    rkDoubleRoot, // D = 0
    rkNoRoots, // D < 0
};

// What the compute action needs of a window: three coefficient texts to read
// and four texts to replace whole. An empty text shows nothing.
class QuadraticControls
{
public:
    virtual ~QuadraticControls() = default;

    virtual std::string Edit1Text() const = 0; // a
    virtual std::string Edit2Text() const = 0; // b
    virtual std::string Edit3Text() const = 0; // c
    virtual void SetEdit4Text(const std::string &text) = 0; // the discriminant
    virtual void SetLabel6Text(const std::string &text) = 0; // the verdict
    virtual void SetLabel7Text(const std::string &text) = 0; // the first root
    virtual void SetLabel8Text(const std::string &text) = 0; // the second root
};

// The compute action for a·x² + b·x + c = 0, in this order:
//  1. an empty coefficient text ends the action silently, changing nothing;
//  2. a, b, c are parsed (EConvertError for the first bad one, nothing shown
//     changes);
//  3. D = b·b − (a·4)·c, each operation rounded on its own, and shown;
//  4. D > 0: x1 = ((−b) − √D) / 2 / a and x2 = (√D + (−b)) / 2 / a;
//     D = 0: x = ((−b) / 2) / a; D < 0: no roots;
//  5. the root labels, then the verdict label, are set.
// An arithmetic fault (EOverflow, EZeroDivide, EInvalidOp) ends the action
// where it happens: what was shown before stays shown. So a = 0 shows D and
// then fails on the first division by a.
void SolveQuadratic(QuadraticControls &controls);

} // namespace solver
