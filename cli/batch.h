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

// The longest line read; the rest of a longer one is skipped unread.
inline constexpr std::size_t kLongestLine = 1 << 20;

// Reads "a;b;c" lines (blank lines and lines starting with # passed over,
// a UTF-8 byte-order mark allowed, CR LF line ends too) and writes
// "a;b;c;D;вердикт;x1;x2;ошибка" rows after a header, RFC 4180 quoting with
// the semicolon. A row that failed keeps its message in «ошибка» and the
// run goes on. Numbers are read and written with solver::DecimalSeparator().
// A failed read ends the run after the rows of the lines read whole; a
// failed write (out going bad) ends it at once.
struct BatchResult
{
    bool allSolved = true; // every row solved
    bool readFailed = false;
    std::string readFailure; // the system's reason
    bool writeFailed = false;
};
BatchResult SolveBatch(Input &in, std::ostream &out);

// The same over a standard stream: true when every row was solved and
// nothing failed.
bool SolveBatch(std::istream &in, std::ostream &out);

// A CSV field, quoted when it must be:
//   "1,0000" -> "1,0000"     "a;b" -> "\"a;b\""     "say \"x\"" -> "\"say \"\"x\"\"\""
std::string CsvField(std::string_view text);

} // namespace cli
