// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/command_line.h"
#include "cli/input.h"

#include <memory>
#include <streambuf>
#include <string>

// The command line's files and standard streams on a POSIX system, through
// file descriptors: no exception, and every failure with the system's
// reason in the program's language.
namespace cli::posix {

// The system's words for an errno value, in the language of the run
// (strerror_l with the user's locale for Russian, the C locale's English
// otherwise):   ENOENT, kEnglish -> "No such file or directory"
std::string SystemReason(int error, Language language);

// Reads a file descriptor; interactive unless it is a regular file.
class DescriptorInput : public Input
{
public:
    DescriptorInput(int descriptor, Language language, bool owned = false);
    ~DescriptorInput() override;
    DescriptorInput(const DescriptorInput &) = delete;
    DescriptorInput &operator=(const DescriptorInput &) = delete;
    std::size_t Read(char *buffer, std::size_t size, std::string &reason) override;
    bool Interactive() const override { return m_interactive; }

private:
    int m_descriptor;
    Language m_language;
    bool m_owned, m_interactive;
};

// Opens a file for --batch, or gives the reason (a folder is refused: it
// would read as nothing).
std::unique_ptr<Input> OpenInput(const std::string &path, Language language, std::string &reason);

// Writes to a file descriptor through a buffer, keeping the first failure.
class DescriptorOutput : public std::streambuf
{
public:
    DescriptorOutput(int descriptor, Language language);
    // Flushes and closes the descriptor: false, with the reason of the
    // first failed write or of the close, when a byte was lost.
    bool Finish(std::string &reason);

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool flush();

    int m_descriptor;
    Language m_language;
    int m_error = 0;
    char m_buffer[1 << 16];
};

} // namespace cli::posix
