// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace cli {

// The bytes --batch reads, from a file, a pipe or a terminal. A failure is
// a value with its reason, never an exception: the rows written before it
// stay whole, and the program says what went wrong.
class Input
{
public:
    virtual ~Input() = default;
    // Reads up to `size` bytes, waiting for at least one: how many were
    // read, 0 at the end of the input, or 0 with `reason` set (the system's
    // words, in the program's language) when reading failed.
    virtual std::size_t Read(char *buffer, std::size_t size, std::string &reason) = 0;
    // True when a read may wait for a person or another program (a
    // terminal, a pipe, a socket): each row is then written as soon as its
    // line is read, before the next read waits.
    virtual bool Interactive() const { return false; }
};

// A standard stream as an Input, for tests and benchmarks: a stream that
// throws or goes bad is a failure with a generic reason.
class StreamInput : public Input
{
public:
    explicit StreamInput(std::istream &in, bool interactive = false) : m_in(in), m_interactive(interactive) {}
    std::size_t Read(char *buffer, std::size_t size, std::string &reason) override;
    bool Interactive() const override { return m_interactive; }

private:
    std::istream &m_in;
    bool m_interactive;
};

} // namespace cli
