#pragma once

#include <stdexcept>
#include <string_view>

namespace solver {

// The failures of the number path. They are the only exceptions the solver
// raises; what() is the message the user sees, UTF-8, without a final period
// (the error report adds it).
class ESolverError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A coefficient text that is no valid number. The message quotes the whole
// field text as typed, blanks included:
//   "'12.5' is not a valid floating point value"
class EConvertError : public ESolverError
{
public:
    explicit EConvertError(std::string_view fieldText);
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
