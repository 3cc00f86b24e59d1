// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "solver/decimal_separator.h"

#include "solver/utf8.h"

#include <atomic>
#include <forward_list>
#include <mutex>

namespace solver {

namespace {

// The separator is process-wide, as the locale is. Each separator ever set
// is kept for the life of the program (a locale has one, and a settings
// change rarely brings a second), so that a reference handed out stays
// good, and a reader in any thread sees a whole string through one atomic
// pointer, never one half-written.
class Separators
{
public:
    Separators() : m_current(&intern(".")) { }

    void Set(std::string_view separator)
    {
        const std::lock_guard lock(m_mutex);
        m_current.store(&intern(separator), std::memory_order_release);
    }

    const std::string &Current() const { return *m_current.load(std::memory_order_acquire); }

private:
    const std::string &intern(std::string_view separator)
    {
        for (const std::string &known : m_known)
            if (known == separator)
                return known;
        return m_known.emplace_front(separator);
    }

    std::mutex m_mutex;
    std::forward_list<std::string> m_known;
    std::atomic<const std::string *> m_current;
};

Separators &separators()
{
    static Separators instance;
    return instance;
}

} // namespace

void SetDecimalSeparator(std::string_view localeDecimalPoint)
{
    const std::size_t length = WellFormedLength(localeDecimalPoint);
    separators().Set(length == 0 ? std::string_view(".") : localeDecimalPoint.substr(0, length));
}

const std::string &DecimalSeparator()
{
    return separators().Current();
}

} // namespace solver
