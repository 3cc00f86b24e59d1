// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/batch.h"

#include "cli/outcome.h"
#include "cli/russian_plural.h"

#include "solver/decimal_separator.h"
#include "solver/parse_coefficient.h"
#include "solver/utf8.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <utility>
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
        // Without this return a length of 0 would remove nothing and the loop would not end.
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

// A line's fields, split on «;» and unquoted as RFC 4180 quotes them: a
// field that begins with «"» runs to the next lone «"», and «""» in it is
// one «"». What follows a closing quote before the next «;» is kept.
//   1;"-7";"a;""b"""  -> 1 | -7 | a;"b"
// Into `result`, whose strings' room serves line after line.
void fields(std::string_view text, std::vector<std::string> &result)
{
    std::size_t count = 1;
    const auto next = [&result, &count]() -> std::string & {
        if (result.size() < count)
            result.resize(count);
        return result[count - 1];
    };
    next().clear();
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string &field = result[count - 1];
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            ++i;
        } else if (c == '"' && (quoted || field.empty())) {
            quoted = !quoted;
        } else if (c == ';' && !quoted) {
            ++count;
            next().clear();
        } else {
            field += c;
        }
    }
    result.resize(count);
}

bool blank(std::string_view text)
{
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// A line with nothing to solve: blanks, a comment after blanks, or empty
// fields only (a spreadsheet's empty row).
bool nothingToSolve(const Line &line, const std::vector<std::string> &parts)
{
    if (line.tooLong)
        return false;
    const std::string_view text = trimmed(line.text);
    return text.empty() || text[0] == '#' || std::all_of(parts.begin(), parts.end(), [](const std::string &f) { return blank(f); });
}

// The columns of the table written, so that it can be read back.
const std::vector<std::string> kColumns { "a", "b", "c", "D", "вердикт", "x1", "x2", "ошибка" };

// A worksheet's header: the names a, b and c, in any case, with or without
// «=»; or the header of a table written here, whose rows are then read by
// their first three fields.
bool isHeader(const std::vector<std::string> &parts)
{
    if (parts.size() != 3 && !std::equal(parts.begin(), parts.end(), kColumns.begin(), kColumns.end()))
        return false;
    for (std::size_t i = 0; i < 3; ++i) {
        std::string_view name = trimmed(parts[i]);
        if (!name.empty() && name.back() == '=')
            name = trimmed(name.substr(0, name.size() - 1));
        if (name.size() != 1 || (name[0] | 0x20) != "abc"[i])
            return false;
    }
    return true;
}

// What could be read of a field of a malformed line, fit for a cell: at
// most kLongestField characters, valid UTF-8 (a broken sequence or a NUL
// byte becomes U+FFFD).
std::string salvaged(std::string_view text)
{
    std::string result;
    for (std::size_t characters = 0; !text.empty() && characters < kLongestField; ++characters) {
        const std::size_t length = solver::WellFormedLength(text);
        if (length == 0 || text[0] == '\0') {
            result += "\xEF\xBF\xBD";
            text.remove_prefix(1);
        } else {
            result.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return result;
}

// Why a line is no equation, or nothing when it is one.
std::string malformed(const Line &line, std::size_t fieldCount, std::size_t number)
{
    const std::string where = "Строка " + std::to_string(number) + ": ";
    if (line.tooLong)
        return where + "длиннее " + std::to_string(kLongestLine / (1 << 20)) + " МБ.";
    if (line.text.find('\0') != std::string::npos)
        return where + "нулевой байт.";
    if (!wellFormed(line.text))
        return where + "не в кодировке UTF-8.";
    if (fieldCount != 3)
        return where + std::to_string(fieldCount) + " " + std::string(RussianPlural(fieldCount, "поле", "поля", "полей"))
                + " через «;», а нужно три: a;b;c.";
    return {};
}

bool isNumber(const std::string &text)
{
    if (text.empty())
        return false;
    try {
        solver::ParseCoefficient(text);
        return true;
    } catch (...) {
        return false;
    }
}

// A number's text with the table's decimal separator.
std::string withSeparator(const std::string &number, const BatchOptions &options)
{
    const std::string input = solver::DecimalSeparator();
    if (options.outputSeparator.empty() || options.outputSeparator == input || input.empty())
        return number;
    std::string result;
    for (std::size_t i = 0; i < number.size();) {
        if (number.compare(i, input.size(), input) == 0) {
            result += options.outputSeparator;
            i += input.size();
        } else {
            result += number[i++];
        }
    }
    return result;
}

// A field copied from the input, so that a spreadsheet shows it as text and
// never evaluates it: a text that is no number and begins as a formula does
// gets a leading apostrophe (OWASP's advice for CSV).
std::string inert(const std::string &text)
{
    if (text.empty() || std::string_view("=+-@\t\r").find(text[0]) == std::string_view::npos || isNumber(text))
        return text;
    return "'" + text;
}

void writeRow(std::ostream &out, const std::vector<std::string> &columns, bool crlf)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out << ';';
        out << CsvField(columns[i]);
    }
    out << (crlf ? "\r\n" : "\n");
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

BatchResult SolveBatch(Input &in, std::ostream &out, const BatchOptions &options)
{
    BatchResult result;
    bool headerDone = !options.header;
    const auto writeHeader = [&](const std::string &a, const std::string &b, const std::string &c) {
        if (!headerDone)
            writeRow(out, { inert(a), inert(b), inert(c), kColumns[3], kColumns[4], kColumns[5], kColumns[6], kColumns[7] }, options.crlf);
        headerDone = true;
    };
    if (options.byteOrderMark)
        out << "\xEF\xBB\xBF";
    bool firstContent = true, ownTable = false;
    Line line;
    std::vector<std::string> parts;
    LineReader reader(in, out);
    for (std::size_t number = 1; out && reader.next(line); ++number) {
        if (number == 1 && line.text.rfind("\xEF\xBB\xBF", 0) == 0)
            line.text.erase(0, 3);
        fields(line.text, parts);
        if (nothingToSolve(line, parts))
            continue;
        if (std::exchange(firstContent, false) && isHeader(parts)) {
            ownTable = parts.size() == kColumns.size();
            writeHeader(parts[0], parts[1], parts[2]);
            continue;
        }
        if (ownTable && parts.size() == kColumns.size())
            parts.resize(3);
        writeHeader("a", "b", "c");
        std::vector<std::string> row(8);
        if (const std::string why = malformed(line, parts.size(), number); !why.empty()) {
            for (std::size_t i = 0; i < 3 && i < parts.size(); ++i)
                row[i] = inert(salvaged(parts[i]));
            row[7] = why;
            writeRow(out, row, options.crlf);
            result.allSolved = false;
            continue;
        }
        const Outcome outcome = Compute(parts[0], parts[1], parts[2]);
        const solver::Solution &s = outcome.solution;
        // Once D is known, all three were read as numbers.
        const bool numbers = s.progress >= solver::Progress::kDiscriminantShown;
        const auto copied = [&options, numbers](const std::string &text) {
            if (numbers)
                return withSeparator(text, options);
            return !options.outputSeparator.empty() && isNumber(text) ? withSeparator(text, options) : inert(text);
        };
        row = { copied(s.textA), copied(s.textB), copied(s.textC), "", "", "", "", outcome.error };
        if (s.progress >= solver::Progress::kDiscriminantShown)
            row[3] = withSeparator(s.discriminantText, options);
        if (s.progress == solver::Progress::kAllShown) {
            row[4] = Trimmed(s.verdict);
            row[5] = withSeparator(RootValue(s.firstRootText), options);
            row[6] = withSeparator(RootValue(s.secondRootText), options);
        }
        result.allSolved = result.allSolved && outcome.error.empty();
        writeRow(out, row, options.crlf);
    }
    writeHeader("a", "b", "c");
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
