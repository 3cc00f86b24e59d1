// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/command_line.h"

#include <string>
#include <string_view>

namespace cli::posix {

// Writes `bytes` as the whole of the file at `path`, for the graph's files
// from the window and the command line alike; false, with the system's
// reason in the run's language, when any of it failed.
// - A regular file (or a new one) is written beside its place, checked to
//   the last byte and the close, and only then put in place, with the old
//   file's permissions: a full disk or a quota leaves the old file as it
//   was, never an empty or a cut one.
// - A symbolic link is followed: the file it names is replaced, the link
//   stays.
// - Anything else (a FIFO, a terminal, a device such as /dev/null or
//   /dev/stdout) is written into directly, as any program writes to it:
//   never replaced by a regular file.
//   WriteWholeFile("g.svg", svg, ...)           -> true, g.svg holds svg
//   WriteWholeFile("/dev/null", svg, ...)       -> true, /dev/null stays a device
//   WriteWholeFile("/full/g.svg", svg, ...)     -> false, "No space left on device"; no g.svg left behind
//   WriteWholeFile("/tmp", svg, ...)            -> false, "Is a directory"
bool WriteWholeFile(const std::string &path, std::string_view bytes, Language language, std::string &reason);

} // namespace cli::posix
