// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/input.h"

#include <iosfwd>
#include <string>
#include <string_view>

// --batch: a worksheet of equations in, a CSV table out, one row at a time,
// so that memory stays the same whatever the input's size.
namespace cli {

// The longest line read, without its line end; the rest of a longer one
// is skipped unread.
inline constexpr std::size_t kLongestLine = 1 << 20;
// The most characters of a malformed line's field copied to its row.
inline constexpr std::size_t kLongestField = 1000;

struct BatchOptions
{
    bool header = true; // the header row first
    bool byteOrderMark = false; // a UTF-8 byte-order mark first
    bool crlf = false; // rows ending in CR LF, not LF
    std::string outputSeparator; // the numbers' decimal separator in the table; empty: the input's
};

// Reads "a;b;c" lines, their fields unquoted as RFC 4180 quotes them
// (lines of blanks, of empty fields or a comment starting with # after
// blanks passed over, a UTF-8 byte-order mark allowed, CR LF line ends too;
// a first line naming a, b and c is a header, copied to the output's), and
// writes "a;b;c;D;вердикт;x1;x2;ошибка" rows after a header, RFC 4180
// quoting with the semicolon. A row that failed keeps its message in
// «ошибка» and the run goes on; a malformed line keeps what could be read
// of a, b and c, and its message names the line («Строка 7: …»). A field
// copied from the input that is no number and begins as a formula does
// («=», «+», «-», «@», a tab, a CR) gets a leading apostrophe, so that a
// spreadsheet never evaluates it. Numbers are read and written with solver::DecimalSeparator().
// A failed read ends the run after the rows of the lines read whole; a
// failed write (out going bad) ends it at once.
struct BatchResult
{
    bool allSolved = true; // every row solved
    bool readFailed = false;
    std::string readFailure; // the system's reason
    bool writeFailed = false;
};
BatchResult SolveBatch(Input &in, std::ostream &out, const BatchOptions &options = {});

// The same over a standard stream: true when every row was solved and
// nothing failed.
bool SolveBatch(std::istream &in, std::ostream &out);

// A CSV field, quoted when it must be:
//   "1,0000" -> "1,0000"     "a;b" -> "\"a;b\""     "say \"x\"" -> "\"say \"\"x\"\"\""
std::string CsvField(std::string_view text);

} // namespace cli
