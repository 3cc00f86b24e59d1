// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/practice.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Variants of one test for a class, with an answer key: the same kinds of
// equation in the same order in every variant, different numbers, no
// equation twice in the whole sheet, the same sheet for the same seed on
// every platform. Written as one self-contained HTML file for A4 (a variant
// a page, the key on pages of its own, the graphs inline) or as plain text
// for pasting into a document.
namespace lesson::worksheet {

struct Request
{
    int variants = 1;
    int tasks = 10;
    practice::Level level = practice::Level::kMixed;
    std::uint64_t seed = 1;
    bool graphs = false; // a small graph of each equation in the key
    std::string separator = ",";
};

// The limits a request is held to: a variant of more tasks than fit one
// page would run onto a second.
inline constexpr int kMostVariants = 100;
inline constexpr int kMostTasks = 12;

struct Sheet
{
    Request request;
    std::vector<std::vector<practice::Task>> variants; // variants[v][t]
};

// The sheet's equations: task t of every variant is of kind
// KindAt(level, t), drawn by one generator seeded with request.seed.
//   {2 variants, 3 tasks, kMixed, seed 1} -> two variants of an equation
//   with integer roots, one with rational roots, one with irrational roots
Sheet Make(const Request &request);

// One equation's answer as the steps give it: D, the exact roots and their
// decimals, x₁ = (−b − √D)/(2a) as the steps name it.
//   x² − 3x + 2 = 0 -> "D = 1; x₁ = 1, x₂ = 2"
//   −x² + 4x + 5 = 0 -> "D = 36; x₁ = 5, x₂ = −1"
//   x² − 3x + 1 = 0 -> "D = 5; x₁ = (3 − √5)/2 ≈ 0,381966, x₂ = (3 + √5)/2 ≈ 2,61803"
//   x² − 4x + 4 = 0 -> "D = 0; x = 2"
//   x² + 2x + 5 = 0 -> "D = −16; действительных корней нет"
std::string KeyText(const practice::Equation &equation, std::string_view separator);

// The whole sheet as an HTML document: a print style sheet for A4, each
// variant on its own page with room to write under each equation, then
// «Ответы», each variant's key, with graphs as inline SVG when asked.
std::string Html(const Sheet &sheet);

// The same as plain text: the variants, then the key, a blank line between.
std::string Text(const Sheet &sheet);

} // namespace lesson::worksheet
