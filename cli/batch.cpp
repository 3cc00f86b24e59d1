// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/batch.h"

#include "cli/outcome.h"
#include "cli/russian_plural.h"

#include "solver/utf8.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

namespace cli {

namespace {

// One line as read: its bytes up to kLongestLine, and what was wrong with it.
struct Line
{
    std::string text;
    bool tooLong = false;
};

// The input's lines, read a buffer at a time. Before a read that may wait
// (a terminal, a pipe), the rows written so far are flushed, so that each
// line's row appears as soon as it is read.
class LineReader
{
public:
    LineReader(Input &in, std::ostream &out) : m_in(in), m_out(out), m_buffer(1 << 16) {}

    // False at the end of the input, when reading failed (failure() says
    // why) or when flushing the rows failed. A line cut short by a failure
    // is not given.
    bool next(Line &line)
    {
        line.text.clear();
        line.tooLong = false;
        if (m_begin == m_end && !fill())
            return false;
        for (;;) {
            const char *begin = m_buffer.data() + m_begin, *end = m_buffer.data() + m_end;
            const char *newline = static_cast<const char *>(std::memchr(begin, '\n', static_cast<std::size_t>(end - begin)));
            append(line, begin, newline ? newline : end);
            if (newline) {
                m_begin = static_cast<std::size_t>(newline + 1 - m_buffer.data());
                return finish(line);
            }
            m_begin = m_end;
            if (!fill())
                return !m_failed && m_out && finish(line);
        }
    }

    bool failed() const { return m_failed; }
    const std::string &failure() const { return m_failure; }

private:
    // One byte more than the limit is kept: a CR before the LF does not
    // count against it.
    static void append(Line &line, const char *begin, const char *end)
    {
        const std::size_t room = kLongestLine + 1 - std::min(line.text.size(), kLongestLine + 1);
        const std::size_t length = static_cast<std::size_t>(end - begin);
        line.text.append(begin, std::min(room, length));
        line.tooLong = line.tooLong || length > room;
    }

    static bool finish(Line &line)
    {
        if (!line.tooLong && !line.text.empty() && line.text.back() == '\r')
            line.text.pop_back();
        if (line.text.size() > kLongestLine) {
            line.text.resize(kLongestLine);
            line.tooLong = true;
        }
        return true;
    }

    // Once the input has ended it is not read again: a terminal would wait
    // for another Ctrl-D.
    bool fill()
    {
        if (m_ended || (m_in.Interactive() && !m_out.flush()))
            return false;
        std::string reason;
        m_begin = 0;
        m_end = m_in.Read(m_buffer.data(), m_buffer.size(), reason);
        m_ended = m_end == 0;
        if (m_ended && !reason.empty()) {
            m_failed = true;
            m_failure = reason;
        }
        return !m_ended;
    }

    Input &m_in;
    std::ostream &m_out;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0, m_end = 0;
    bool m_ended = false, m_failed = false;
    std::string m_failure;
};

bool wellFormed(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = solver::WellFormedLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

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
    if (line.tooLong)
        return "Строка длиннее " + std::to_string(kLongestLine / (1 << 20)) + " МБ.";
    if (line.text.find('\0') != std::string::npos)
        return "В строке нулевой байт.";
    if (!wellFormed(line.text))
        return "Строка не в кодировке UTF-8.";
    if (fieldCount != 3)
        return "В строке " + std::to_string(fieldCount) + " "
                + std::string(RussianPlural(fieldCount, "поле", "поля", "полей")) + " через «;», а нужно три: a;b;c.";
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
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

BatchResult SolveBatch(Input &in, std::ostream &out)
{
    BatchResult result;
    writeRow(out, { "a", "b", "c", "D", "вердикт", "x1", "x2", "ошибка" });
    bool first = true;
    Line line;
    LineReader reader(in, out);
    while (out && reader.next(line)) {
        if (first && line.text.rfind("\xEF\xBB\xBF", 0) == 0)
            line.text.erase(0, 3);
        first = false;
        if (!line.tooLong && (line.text.empty() || line.text[0] == '#'))
            continue;
        const std::vector<std::string_view> parts = fields(line.text);
        if (const std::string why = malformed(line, parts.size()); !why.empty()) {
            writeRow(out, { "", "", "", "", "", "", "", why });
            result.allSolved = false;
            continue;
        }
        const Outcome outcome = Compute(std::string(parts[0]), std::string(parts[1]), std::string(parts[2]));
        const solver::Solution &s = outcome.solution;
        std::vector<std::string> row { s.textA, s.textB, s.textC, "", "", "", "", outcome.error };
        if (s.progress >= solver::Progress::kDiscriminantShown)
            row[3] = s.discriminantText;
        if (s.progress == solver::Progress::kAllShown) {
            row[4] = Trimmed(s.verdict);
            row[5] = RootValue(s.firstRootText);
            row[6] = RootValue(s.secondRootText);
        }
        result.allSolved = result.allSolved && outcome.error.empty();
        writeRow(out, row);
    }
    result.readFailed = reader.failed();
    result.readFailure = reader.failure();
    result.writeFailed = !out;
    return result;
}

bool SolveBatch(std::istream &in, std::ostream &out)
{
    StreamInput input(in);
    const BatchResult result = SolveBatch(input, out);
    return result.allSolved && !result.readFailed && !result.writeFailed;
}

} // namespace cli
