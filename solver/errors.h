// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <exception>
#include <string>
#include <string_view>

namespace solver {

// The failures of the number path. They are the only exceptions the solver
// raises. The message is the text the user sees, UTF-8, without a final
// period (the error report adds it). Message() is the whole of it; what()
// is the same bytes as a C string, which a NUL character pasted into a
// field would cut short.
class ESolverError : public std::exception
{
public:
    explicit ESolverError(std::string message);

    const char *what() const noexcept override { return m_message->c_str(); }
    const std::string &Message() const noexcept { return *m_message; }

private:
    // Shared, so that copying the error (as throwing may) cannot throw.
    std::shared_ptr<const std::string> m_message;
};

// A coefficient text that is no valid number. The message quotes the whole
// field text as typed, blanks and control characters included:
//   "'12.5' is not a valid floating point value"
class EConvertError : public ESolverError
{
public:
    explicit EConvertError(std::string_view fieldText);

    const std::string &FieldText() const noexcept { return *m_fieldText; }

    // The message for a field text: MessageFor("12.5") is the message above.
    static std::string MessageFor(std::string_view fieldText);

private:
    std::shared_ptr<const std::string> m_fieldText;
};

// A nonzero finite value divided by zero.
class EZeroDivide : public ESolverError
{
public:
    EZeroDivide();
};

// An operation without a value: zero by zero, the root of a negative number.
class EInvalidOp : public ESolverError
{
public:
    EInvalidOp();
};

// A finite computation whose result is too large for the extended format.
class EOverflow : public ESolverError
{
public:
    EOverflow();
};

} // namespace solver
