// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/geometry.h"

// The main window as designed, for every front end: its caption, its client
// area, and each control's name, text and place (in its parent's client
// area; a label's size follows its text). Texts are UTF-8; "&" marks an
// access key.
namespace forms::form1 {

struct Control
{
    const char *name;
    const char *caption;
    Rect rect;
};

inline constexpr const char *kCaption = "Задача 4";
inline constexpr int kClientWidth = 732, kClientHeight = 203;
// The frame's designed corner, and the classic frame (left, top, right,
// bottom) the designed outer size 740 × 230 assumes around the client area.
inline constexpr Point kDesignedCorner { 205, 125 };
inline constexpr Margins kClassicFrame { 4, 23, 4, 4 };
inline constexpr int kFontPixels = 11; // the window's, and the buttons'
inline constexpr int kGroupFontPixels = 16; // the group boxes' bold font, and their controls'

// clang-format off
inline constexpr Control GroupBox1 { "GroupBox1", "Дано:",         { 8, 4, 200, 157 } };
inline constexpr Control GroupBox2 { "GroupBox2", "Дискриминант:", { 216, 4, 200, 157 } };
inline constexpr Control GroupBox3 { "GroupBox3", "Решение:",      { 424, 4, 300, 157 } };
inline constexpr Control BitBtn1   { "BitBtn1",   "&Выход",        { 620, 170, 105, 25 } };
inline constexpr Control BitBtn2   { "BitBtn2",   "&Вычислить",    { 120, 170, 105, 25 } }; // the default button
inline constexpr Control BitBtn3   { "BitBtn3",   "&Условие",      { 8, 170, 105, 25 } };
inline constexpr Control BitBtn4   { "BitBtn4",   "&Очистить",     { 232, 170, 105, 25 } };
// In GroupBox1:
inline constexpr Control Label1    { "Label1",    "a = ",          { 8, 45, 0, 0 } };
inline constexpr Control Label2    { "Label2",    "b =",           { 8, 75, 0, 0 } };
inline constexpr Control Label3    { "Label3",    "c =",           { 8, 105, 0, 0 } };
inline constexpr Control Edit1     { "Edit1",     "",              { 48, 40, 140, 28 } };
inline constexpr Control Edit2     { "Edit2",     "",              { 48, 70, 140, 28 } };
inline constexpr Control Edit3     { "Edit3",     "",              { 48, 100, 140, 28 } };
// In GroupBox2:
inline constexpr Control Label4    { "Label4",    "D = b^2-4ac",   { 8, 40, 0, 0 } };
inline constexpr Control Label5    { "Label5",    "D =",           { 8, 75, 0, 0 } };
inline constexpr Control Edit4     { "Edit4",     "",              { 40, 70, 150, 28 } };
// In GroupBox3, the result labels, each starting with a blank:
inline constexpr Control Label6    { "Label6",    " ",             { 8, 40, 0, 0 } };
inline constexpr Control Label7    { "Label7",    " ",             { 8, 75, 0, 0 } };
inline constexpr Control Label8    { "Label8",    " ",             { 8, 105, 0, 0 } };
// clang-format on

// What a screen reader says for the formula, which it would read letter by letter.
inline constexpr const char *kFormulaSpoken = "D равно b квадрат минус 4 a c";

// Tab goes Edit1, Edit2, Edit3, BitBtn1, BitBtn2, BitBtn3, BitBtn4; Edit4 is
// read-only and out of the order.
inline constexpr const Control *kTabOrder[] = { &Edit1,   &Edit2,   &Edit3,  &BitBtn1,
                                                &BitBtn2, &BitBtn3, &BitBtn4 };

} // namespace forms::form1
