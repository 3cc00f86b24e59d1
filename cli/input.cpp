// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/input.h"

#include <istream>

namespace cli {

std::size_t StreamInput::Read(char *buffer, std::size_t size, std::string &reason)
{
    if (size == 0)
        return 0;
    // get() and readsome() turn a throwing buffer into badbit: one byte,
    // waiting for it, then what is there without waiting.
    const std::istream::int_type first = m_in.get();
    if (first == std::istream::traits_type::eof()) {
        if (m_in.bad())
            reason = "Input/output error";
        return 0;
    }
    buffer[0] = std::istream::traits_type::to_char_type(first);
    const std::streamsize more = m_in.readsome(buffer + 1, static_cast<std::streamsize>(size - 1));
    return 1 + static_cast<std::size_t>(more > 0 ? more : 0);
}

} // namespace cli
