// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/input.h"
#include "cli/message.h"

#include "lesson/graph.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// The program with arguments, for teachers and terminals: the main window's
// texts and digits for one equation or a worksheet of them, the steps of
// «Решение и график», its graph as a file. Toolkit-free: each front end
// gives it the locale's separator, the streams and a PNG writer, and it
// never needs a display.
namespace cli {

// Exit statuses.
inline constexpr int kAllSolved = 0;
inline constexpr int kSomeFailed = 1;
inline constexpr int kUsageError = 2;
inline constexpr int kInternalError = 3; // a fault of the program's own, never an abort
inline constexpr int kWriteError = 4; // standard output could not be written

// What a front end gives the command line.
struct Environment
{
    std::string separator; // the locale's decimal separator, as the window reads it
    Language language = Language::kEnglish; // of --help, --version and usage errors
    Input *in = nullptr; // standard input, for --batch without a file or with -
    std::ostream *out = nullptr;
    std::ostream *err = nullptr;
    // Opens a file to read for --batch; null with the reason when it cannot.
    std::function<std::unique_ptr<Input>(const std::string &path, std::string &reason)> openInput;
    // Flushes and closes out at the end: false with the system's reason
    // when any write to it failed. Unset: out is flushed and its state told
    // (with no reason to give).
    std::function<bool(std::string &reason)> finishOutput;
    // Writes a file whole, or leaves none and gives the reason.
    std::function<bool(const std::string &path, const std::string &bytes, std::string &reason)> writeFile;
    // Paints the scene on a white page and writes it as PNG, or gives the reason.
    std::function<bool(const lesson::graph::Scene &scene, const std::string &path, std::string &reason)> writePng;
    // The same PNG's bytes, for --png - (standard output); unset where it
    // cannot be made in memory.
    std::function<bool(const lesson::graph::Scene &scene, std::string &bytes, std::string &reason)> encodePng;
    // Standard output is a Windows file or pipe: --batch's table then has
    // a UTF-8 byte-order mark and CR LF line ends unless --no-bom or --lf
    // is given, as Excel reads a CSV file there (without the mark it takes
    // the ANSI code page) and Windows 7's Notepad (which needs CR LF).
    // Otherwise UTF-8 and LF, as the tools of Linux expect; --bom and
    // --crlf ask for the others.
    bool csvForWindows = false;
};

// Runs the command line (the arguments after the program's name) and
// returns the exit status:
//   --solve 1 -3 2            -> "D = 1,0000\nСуществует 2 корня уравнения!\nx1 = 1,0000\nx2 = 2,0000\n", 0
//   --solve 0 1 1             -> "D = 1,0000\n", the error box's message on err, 1
//   --solve 1 "" 1            -> "Не задан коэффициент b." on err, 2
//   --batch file.csv          -> a CSV row for each equation; 0, or 1 when one failed
//   --help, --version         -> 0
//   any, out failing          -> "quadratic: ошибка записи: <reason>" on err, 4
int Run(const std::vector<std::string> &arguments, const Environment &environment);

// The program writes UTF-8 (and ASCII's C locale takes it as bytes, as
// before); under any other character set its Russian would be garbled,
// so the run is refused with one line in ASCII, status kUsageError. The
// line for the locale's character set (nl_langinfo(CODESET)), or nothing:
//   "UTF-8", "ANSI_X3.4-1968" -> nothing
//   "KOI8-R" -> "quadratic: the locale's character set KOI8-R is not supported; use a UTF-8 locale, such as ru_RU.UTF-8"
std::string CharacterSetRefusal(const std::string &characterSet);

} // namespace cli
