// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/message.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// quadratic --worksheet N [--tasks K] [--level L] [--seed S] [--graphs]
// [-o FILE] [--format html|text]: N variants of K equations with an answer
// key, as lesson/worksheet.h writes them.
namespace cli {

struct WorksheetOptions
{
    int variants = 0; // N, 1 to lesson::worksheet::kMostVariants
    int tasks = 10; // K, 1 to lesson::worksheet::kMostTasks
    std::string level = "mixed"; // a practice::LevelName
    std::uint64_t seed = 1;
    bool graphs = false;
    std::string output {}; // empty: standard output
    std::string format = "html"; // or "text"
    std::string separator = ","; // the locale's
    Language language = Language::kRussian; // of the messages
};

// Writes the worksheet to `output` (or `out`) and gives 0; an option out of
// its range is a message on `err` naming what is allowed, and status 2; a
// file that cannot be written, «quadratic: ошибка записи: FILE», status 4;
// in the options' language.
//   {variants 2, tasks 3, seed 7, format "text"} -> two variants and their
//   key on `out`, the same bytes on every platform
int RunWorksheet(const WorksheetOptions &options, std::ostream &out, std::ostream &err);

} // namespace cli
