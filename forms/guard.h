// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <type_traits>

namespace forms {

// What escaped a handler that was not an std::exception at all: no code of
// the program throws one, so it is a fault of the program's, still shown.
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
//   RunGuarded([] { return true; }, report) -> true
template<typename Handler, typename Report>
auto RunGuarded(Handler &&handler, Report &&report) noexcept -> decltype(handler())
{
    try {
        return handler();
    } catch (const std::exception &error) {
        report(error);
    } catch (...) {
        report(EUnexpectedError());
    }
    if constexpr (!std::is_void_v<decltype(handler())>)
        return {};
}

} // namespace forms
