// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

// A COM interface pointer, released at the end of its scope.
template<typename Interface> class Com
{
public:
    Com() = default;
    ~Com()
    {
        if (m_pointer)
            m_pointer->Release();
    }
    Com(const Com &) = delete;
    Com &operator=(const Com &) = delete;
    Interface **out() { return &m_pointer; }
    Interface *operator->() const { return m_pointer; }
    Interface *get() const { return m_pointer; }

private:
    Interface *m_pointer = nullptr;
};
