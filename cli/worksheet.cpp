// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/worksheet.h"

#include "lesson/worksheet.h"

#include <fstream>
#include <ostream>
#include <string>

namespace cli {

namespace {

// Joins the names with ", " for the --level message by counting the enum up from 0 through kMixed,
// so the levels must stay contiguous with kMixed last: a level added after it would be missing
// from the list.
std::string levelNames()
{
    std::string names;
    for (int i = 0; i <= static_cast<int>(lesson::practice::Level::kMixed); ++i)
        names += (names.empty() ? "" : ", ") + std::string(lesson::practice::LevelName(static_cast<lesson::practice::Level>(i)));
    return names;
}

} // namespace

int RunWorksheet(const WorksheetOptions &options, std::ostream &out, std::ostream &err)
{
    using namespace lesson::worksheet;
    const auto tell = [&](const std::string &russian, const std::string &english) {
        err << Message(options.language, russian, english);
    };
    // The checks run in turn and the first that fails ends the run with 2, before anything is made
    // or an output file is opened.
    if (options.variants < 1 || options.variants > kMostVariants) {
        const std::string most = std::to_string(kMostVariants);
        tell("--worksheet: число вариантов от 1 до " + most, "--worksheet: the number of variants is 1 to " + most);
        return 2;
    }
    if (options.tasks < 1 || options.tasks > kMostTasks) {
        const std::string most = std::to_string(kMostTasks);
        tell("--tasks: число заданий от 1 до " + most, "--tasks: the number of tasks is 1 to " + most);
        return 2;
    }
    // Empty for a name that is no level; the test below must stay ahead of `*level`.
    const std::optional<lesson::practice::Level> level = lesson::practice::LevelNamed(options.level);
    if (!level) {
        tell("--level: один из уровней " + levelNames(), "--level: one of the levels " + levelNames());
        return 2;
    }
    if (options.format != "html" && options.format != "text") {
        tell("--format: html или text", "--format: html or text");
        return 2;
    }
    const Sheet sheet = Make({ options.variants, options.tasks, *level, options.seed, options.graphs, options.separator });
    const std::string document = options.format == "html" ? Html(sheet) : Text(sheet);
    if (options.output.empty()) {
        out << document;
        // Buffered bytes may fail only when they are flushed, so the stream is tested after this,
        // not straight after `<<`.
        out.flush();
        if (!out) {
            tell("ошибка записи: стандартный вывод", "write error: standard output");
            return 4;
        }
        return 0;
    }
    // Binary, so that line ends are not translated and the bytes are the same on every platform.
    std::ofstream file(options.output, std::ios::binary | std::ios::trunc);
    file << document;
    // Closing writes out what is still buffered and records a failure in the stream. A file that
    // did not open fails the same test, since `<<` on a failed stream writes nothing.
    file.close();
    if (!file) {
        tell("ошибка записи: " + options.output, "write error: " + options.output);
        return 4;
    }
    return 0;
}

} // namespace cli
