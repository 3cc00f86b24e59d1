#include "solver/errors.h"

#include <string>

namespace solver {

namespace {

std::string convertErrorMessage(std::string_view fieldText)
{
    constexpr std::string_view suffix = "' is not a valid floating point value";
    std::string message;
    message.reserve(1 + fieldText.size() + suffix.size());
    message.append(1, '\'').append(fieldText).append(suffix);
    return message;
}

} // namespace

EConvertError::EConvertError(std::string_view fieldText)
    : ESolverError(convertErrorMessage(fieldText))
{ }

EZeroDivide::EZeroDivide() : ESolverError("Floating point division by zero") { }

EInvalidOp::EInvalidOp() : ESolverError("Invalid floating point operation") { }

EOverflow::EOverflow() : ESolverError("Floating point overflow") { }

} // namespace solver
