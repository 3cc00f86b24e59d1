#include "solver/errors.h"

#include <string>

namespace solver {

EConvertError::EConvertError(std::string_view fieldText)
    : ESolverError("'" + std::string(fieldText) + "' is not a valid floating point value")
{ }

EZeroDivide::EZeroDivide() : ESolverError("Floating point division by zero") { }

EInvalidOp::EInvalidOp() : ESolverError("Invalid floating point operation") { }

EOverflow::EOverflow() : ESolverError("Floating point overflow") { }

} // namespace solver
