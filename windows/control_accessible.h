// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string>

// What a control of our own class tells a screen reader, whatever the
// process the reader runs in: it answers WM_GETOBJECT with an IAccessible
// of its own for its name, description and role, and with oleacc's
// standard proxy of its window for the rest (place, state, focus, parent).
// Annotations through IAccPropServices would not do: Wine's are a stub.
class TControlAccessible
{
public:
    // What the control is, asked whenever a client reads it.
    struct Source
    {
        virtual std::string AccessibleName() const = 0;
        virtual std::string AccessibleDescription() const = 0;

    protected:
        ~Source() = default;
    };

    TControlAccessible(const Source &source, long role) : m_source(source), m_role(role) {}
    // Clients that still hold the object are told it is gone.
    ~TControlAccessible() { Disconnect(); }
    TControlAccessible(const TControlAccessible &) = delete;
    TControlAccessible &operator=(const TControlAccessible &) = delete;

    // The control's WM_GETOBJECT; other objects than its client area go to
    // DefWindowProc.
    LRESULT Answer(HWND control, WPARAM wParam, LPARAM lParam);
    // Screen readers told that the description changed.
    static void DescriptionChanged(HWND control);
    // Before the control is destroyed.
    void Disconnect();

private:
    class Object;

    const Source &m_source;
    long m_role;
    Object *m_object = nullptr;
};
