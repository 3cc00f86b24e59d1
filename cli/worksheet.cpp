// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/worksheet.h"

#include "lesson/worksheet.h"

#include <fstream>
#include <ostream>

namespace cli {

namespace {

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
    if (options.variants < 1 || options.variants > kMostVariants) {
        err << "quadratic: --worksheet: число вариантов от 1 до " << kMostVariants << "\n";
        return 2;
    }
    if (options.tasks < 1 || options.tasks > kMostTasks) {
        err << "quadratic: --tasks: число заданий от 1 до " << kMostTasks << "\n";
        return 2;
    }
    const std::optional<lesson::practice::Level> level = lesson::practice::LevelNamed(options.level);
    if (!level) {
        err << "quadratic: --level: один из уровней " << levelNames() << "\n";
        return 2;
    }
    if (options.format != "html" && options.format != "text") {
        err << "quadratic: --format: html или text\n";
        return 2;
    }
    const Sheet sheet = Make({ options.variants, options.tasks, *level, options.seed, options.graphs, options.separator });
    const std::string document = options.format == "html" ? Html(sheet) : Text(sheet);
    if (options.output.empty()) {
        out << document;
        out.flush();
        if (!out) {
            err << "quadratic: ошибка записи: стандартный вывод\n";
            return 4;
        }
        return 0;
    }
    std::ofstream file(options.output, std::ios::binary | std::ios::trunc);
    file << document;
    file.close();
    if (!file) {
        err << "quadratic: ошибка записи: " << options.output << "\n";
        return 4;
    }
    return 0;
}

} // namespace cli
