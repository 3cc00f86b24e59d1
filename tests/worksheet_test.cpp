// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The command line's worksheet: what it writes where, and the statuses of
// options out of range, with its streams and files caught.
#include "cli/worksheet.h"

#include "lesson/worksheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Each test passes options through run, which calls the worksheet command with string streams in
// place of the console and returns the status with both texts. The expected sheets come from
// lesson::worksheet::Make with the same numbers, so the comparisons hold only while one seed gives
// one sheet.
struct Written
{
    int status;
    std::string out, err;
};

// Fresh streams on every call keep one case's text out of the next.
Written run(const cli::WorksheetOptions &options)
{
    std::ostringstream out, err;
    const int status = cli::RunWorksheet(options, out, err);
    return { status, out.str(), err.str() };
}

} // namespace

TEST(WorksheetCommand, TextToStandardOutput)
{
    // The level is left out here and in the Make call below, so the two defaults must agree.
    const Written r = run({ .variants = 2, .tasks = 3, .seed = 1, .format = "text" });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, lesson::worksheet::Text(lesson::worksheet::Make({ .variants = 2, .tasks = 3, .seed = 1 })));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(r.out.rfind("Квадратные уравнения. Вариант 1\n", 0), 0u);
}

TEST(WorksheetCommand, HtmlToAFile)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "quadratic-worksheet-test.html";
    const Written r = run({ .variants = 3, .tasks = 4, .level = "irrational", .seed = 9, .graphs = true, .output = file.string() });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    std::string html;
    {
        // Binary mode keeps line ends as written, for the byte-by-byte comparison.
        std::ifstream in(file, std::ios::binary);
        html.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } // closed before it is removed: Windows refuses to remove an open file
    std::filesystem::remove(file);
    EXPECT_EQ(html, lesson::worksheet::Html(lesson::worksheet::Make(
                            { 3, 4, lesson::practice::Level::kIrrationalRoots, 9, true })));
    EXPECT_NE(html.find("@page { size: A4;"), std::string::npos);
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_EQ(html.find("<?xml"), std::string::npos); // inline, not a document in a document
    // Numbering starts at one: with 3 variants of 4 tasks, the last graph is plot-3-4.
    EXPECT_NE(html.find("id=\"plot-3-4\""), std::string::npos); // each graph's clip its own
    EXPECT_EQ(html.find("id=\"plot\""), std::string::npos);
}

TEST(WorksheetCommand, OptionsOutOfRange)
{
    struct Case
    {
        cli::WorksheetOptions options;
        int status;
        const char *err;
    };
    // Limits are tried one step outside: 0 and 101 for 1 to 100, 0 and 13 for 1 to 12. The last
    // row's options are valid; its missing folder makes the write fail, hence 4 instead of 2.
    const Case cases[] = {
        { { .variants = 0 }, 2, "quadratic: --worksheet: число вариантов от 1 до 100\n" },
        { { .variants = 101 }, 2, "quadratic: --worksheet: число вариантов от 1 до 100\n" },
        { { .variants = 1, .tasks = 0 }, 2, "quadratic: --tasks: число заданий от 1 до 12\n" },
        { { .variants = 1, .tasks = 13 }, 2, "quadratic: --tasks: число заданий от 1 до 12\n" },
        { { .variants = 1, .level = "hard" }, 2,
          "quadratic: --level: один из уровней integer, rational, irrational, none, incomplete, even, mixed\n" },
        { { .variants = 1, .format = "pdf" }, 2, "quadratic: --format: html или text\n" },
        { { .variants = 1, .output = "/nonexistent/folder/sheet.html" }, 4,
          "quadratic: ошибка записи: /nonexistent/folder/sheet.html\n" },
    };
    for (const Case &c : cases) {
        // Rows for the two ends of a range share this text, so it names the option but not the
        // value.
        SCOPED_TRACE(c.err);
        const Written r = run(c.options);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        // Without an output path the sheet would go here, so empty text shows the refusal came
        // before any writing.
        EXPECT_EQ(r.out, "");
    }
}
