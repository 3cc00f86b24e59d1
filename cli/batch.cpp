// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/batch.h"

#include "cli/outcome.h"

#include "solver/utf8.h"

#include <istream>
#include <ostream>
#include <streambuf>
#include <vector>

namespace cli {

namespace {

// One line as read: its bytes up to kLongestLine, and what was wrong with it.
struct Line
{
    std::string text;
    // Set once a byte has been dropped; text is then only the beginning of the line.
    bool tooLong = false;
};

// False at the end of the input.
bool readLine(std::streambuf &input, Line &line)
{
    line.text.clear();
    line.tooLong = false;
    // Read from the buffer directly, so the stream's own state flags do not tell that the end was
    // reached.
    int c = input.sbumpc();
    // Only an end before the first byte means there is no line: "a\nb" gives a and b, and a
    // closing newline adds no empty line.
    if (c == std::char_traits<char>::eof())
        return false;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = input.sbumpc()) {
        // Bytes past the limit are still consumed up to the newline, so memory stays bounded and
        // the next call starts at the next line.
        if (line.text.size() < kLongestLine)
            line.text.push_back(static_cast<char>(c));
        else
            line.tooLong = true;
    }
    // Lines may end in CR LF. The CR counts towards the limit above.
    if (!line.text.empty() && line.text.back() == '\r')
        line.text.pop_back();
    return true;
}

bool wellFormed(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = solver::WellFormedLength(text);
        // Without this return a length of 0 would remove nothing and the loop would not end.
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

// Splits at every semicolon, quoted or not, and keeps empty fields: "1;;2" gives three, an empty
// text gives one. The views point into the text and last no longer than it does.
std::vector<std::string_view> fields(std::string_view text)
{
    std::vector<std::string_view> result;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(';', start);
        result.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return result;
        start = end + 1;
    }
}

// Why a line is no equation, or nothing when it is one.
std::string malformed(const Line &line, std::size_t fieldCount)
{
    // Comes first because a cut text may end inside a UTF-8 character or lack fields, and would be
    // blamed for the wrong thing.
    if (line.tooLong)
        return "Строка длиннее " + std::to_string(kLongestLine / (1 << 20)) + " МБ.";
    if (line.text.find('\0') != std::string::npos)
        return "В строке нулевой байт.";
    if (!wellFormed(line.text))
        return "Строка не в кодировке UTF-8.";
    if (fieldCount != 3)
        return "В строке " + std::to_string(fieldCount) + " пол" + (fieldCount >= 2 && fieldCount <= 4 ? "я" : "ей")
                + " через «;», а нужно три: a;b;c.";
    return {};
}

void writeRow(std::ostream &out, const std::vector<std::string> &columns)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out << ';';
        out << CsvField(columns[i]);
    }
    out << '\n';
}

} // namespace

std::string CsvField(std::string_view text)
{
    if (text.find_first_of(";\"\r\n") == std::string_view::npos)
        return std::string(text);
    // Inner quotes are doubled: a"b;c becomes "a""b;c".
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// A bad line gets a row with its error and the work goes on. The result is true when no row has an
// error, so also for input without equations.
bool SolveBatch(std::istream &in, std::ostream &out)
{
    writeRow(out, { "a", "b", "c", "D", "вердикт", "x1", "x2", "ошибка" });
    bool allSolved = true, first = true;
    Line line;
    std::streambuf &input = *in.rdbuf();
    while (readLine(input, line)) {
        // The byte order mark goes before the test for '#', which would otherwise miss a comment
        // on the first line.
        if (first && line.text.rfind("\xEF\xBB\xBF", 0) == 0)
            line.text.erase(0, 3);
        first = false;
        // An overlong line is reported even if it starts with '#'.
        if (!line.tooLong && (line.text.empty() || line.text[0] == '#'))
            continue;
        const std::vector<std::string_view> parts = fields(line.text);
        if (const std::string why = malformed(line, parts.size()); !why.empty()) {
            // Seven empty columns keep the message under the eighth heading.
            writeRow(out, { "", "", "", "", "", "", "", why });
            allSolved = false;
            continue;
        }
        const Outcome outcome = Compute(std::string(parts[0]), std::string(parts[1]), std::string(parts[2]));
        const solver::Solution &s = outcome.solution;
        std::vector<std::string> row { s.textA, s.textB, s.textC, "", "", "", "", outcome.error };
        // Columns fill only as far as the solution got: 0;1;1 shows its D of 1 but no verdict or
        // roots.
        if (s.progress >= solver::Progress::kDiscriminantShown)
            row[3] = s.discriminantText;
        if (s.progress == solver::Progress::kAllShown) {
            row[4] = Trimmed(s.verdict);
            row[5] = RootValue(s.firstRootText);
            row[6] = RootValue(s.secondRootText);
        }
        allSolved = allSolved && outcome.error.empty();
        writeRow(out, row);
    }
    return allSolved;
}

} // namespace cli
