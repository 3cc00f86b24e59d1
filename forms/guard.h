// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/errors.h"

#include <exception>
#include <type_traits>

namespace forms {

// What escaped a handler that was not one of the solver's own errors: a
// library's exception (Boost's, the standard library's, Qt's) or none at all.
// Its own text is in English and means nothing to the user, so it is a
// fault of the program's, still shown, in the program's words.
class EUnexpectedError : public std::exception
{
public:
    const char *what() const noexcept override { return "Внутренняя ошибка программы"; }
};

// The one policy for what a window's handler throws, on both front ends: it
// ends the handler where it was thrown (what the handler changed before stays
// changed) and goes to `report`, the error box; nothing is swallowed
// silently and nothing crosses into the toolkit's event loop or a window
// procedure. A report that throws in turn ends the program (noexcept):
// there is nowhere left to show it. A handler's value is given back; one
// that threw gives its type's default instead (false: an event not handled).
//   RunGuarded([] { throw solver::EZeroDivide(); }, report)
//     -> report(EZeroDivide) is called, RunGuarded returns
//   RunGuarded([] { throw 42; }, report) -> report(EUnexpectedError)
//   RunGuarded([] { throw std::runtime_error("Unexpected content"); }, report)
//     -> report(EUnexpectedError)
//   RunGuarded([] { return true; }, report) -> true
template<typename Handler, typename Report>
auto RunGuarded(Handler &&handler, Report &&report) noexcept -> decltype(handler())
{
    try {
        return handler();
    } catch (const solver::ESolverError &error) {
        report(error);
    } catch (...) {
        report(EUnexpectedError());
    }
    if constexpr (!std::is_void_v<decltype(handler())>)
        return {};
}

} // namespace forms
