// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// For the printing test: worksheet_tool FILE.html N K SEED [--graphs]
// writes the worksheet as the command line does, and on standard output
// each task's key as the lesson's steps write it, one line each:
// "v t equation|D line|x₁ line|x₂ line", so that the printed key is
// compared with the steps and not with itself.
#include "cli/worksheet.h"
#include "lesson/lesson.h"
#include "lesson/worksheet.h"

#include "solver/solve.h"

#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 5)
        return 2;
    cli::WorksheetOptions options;
    options.output = argv[1];
    options.variants = std::stoi(argv[2]);
    options.tasks = std::stoi(argv[3]);
    options.seed = std::stoull(argv[4]);
    options.graphs = argc > 5 && std::string(argv[5]) == "--graphs";
    if (const int status = cli::RunWorksheet(options, std::cout, std::cerr); status != 0)
        return status;
    const lesson::worksheet::Sheet sheet
            = lesson::worksheet::Make({ options.variants, options.tasks, lesson::practice::Level::kMixed, options.seed });
    for (std::size_t v = 0; v < sheet.variants.size(); ++v)
        for (std::size_t t = 0; t < sheet.variants[v].size(); ++t) {
            const lesson::practice::Equation &e = sheet.variants[v][t].equation;
            lesson::Recorder run;
            const solver::Solution s = solver::Solve(numerator(e.a).str(), numerator(e.b).str(), numerator(e.c).str(), run);
            const lesson::Explanation steps = lesson::Explain(s, run, ",");
            std::cout << v + 1 << " " << t + 1 << " " << steps.steps[0].text;
            for (const lesson::Line &line : steps.steps) {
                const std::string &text = line.text;
                if (text.rfind("D = b²", 0) == 0)
                    std::cout << "|D = " << text.substr(text.rfind("= ") + 2);
                else if (text.rfind("x₁ = ", 0) == 0 || text.rfind("x₂ = ", 0) == 0 || text.rfind("x = −b", 0) == 0)
                    std::cout << "|" << text.substr(0, text.find(" = ")) << " = " << text.substr(text.rfind("= ") + 2);
            }
            std::cout << "\n";
        }
    return 0;
}
