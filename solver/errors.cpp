// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/errors.h"

namespace solver {

// Builds the solver's exceptions, each with its text fixed at construction. The derived classes
// hand their message to ESolverError, which moves it into one shared constant string; the
// conversion error also keeps its own copy of the field text.
ESolverError::ESolverError(std::string message)
    : m_message(std::make_shared<const std::string>(std::move(message)))
{ }

std::string EConvertError::MessageFor(std::string_view fieldText)
{
    constexpr std::string_view suffix = "' is not a valid floating point value";
    std::string message;
    // The 1 is the opening quote; the closing one is the suffix's first character.
    message.reserve(1 + fieldText.size() + suffix.size());
    message.append(1, '\'').append(fieldText).append(suffix);
    return message;
}

EConvertError::EConvertError(std::string_view fieldText)
    : ESolverError(MessageFor(fieldText)),
      m_fieldText(std::make_shared<const std::string>(fieldText))
{ }

EZeroDivide::EZeroDivide() : ESolverError("Floating point division by zero") { }

EInvalidOp::EInvalidOp() : ESolverError("Invalid floating point operation") { }

EOverflow::EOverflow() : ESolverError("Floating point overflow") { }

} // namespace solver
