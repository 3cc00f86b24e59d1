// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/control_accessible.h"

#include "windows/win32.h"

#include <oleacc.h>

namespace {

// Answers screen readers for one control with an object they can hold longer than the control
// exists. Answer builds that object on the first request for the client area and hands it out
// again on later ones. Name, description and role are read from the Source at the moment of the
// call, while the other queries pass to the standard proxy. Disconnect ends this: it empties the
// object, drops remote clients and gives up the control's own reference, after which calls on an
// object still held return RPC_E_DISCONNECTED.
BSTR bstr(const std::string &text)
{
    const std::wstring wide = win32::Wide(text);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// An IAccessible call can name a child element by number. Zero (CHILDID_SELF) in a VT_I4 variant
// is the control itself; other values go to the standard proxy.
bool isSelf(const VARIANT &child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

} // namespace

// Lives as long as its clients hold it; the control's end cuts it from the
// source (m_source null) and from the proxy, so a late call gets an error
// rather than a destroyed control.
class TControlAccessible::Object final : public IAccessible
{
public:
    // Takes over the caller's reference to standard without an AddRef; Cut gives it back.
    Object(const Source &source, long role, IAccessible *standard) : m_source(&source), m_role(role), m_standard(standard) {}

    // Clears both pointers together, so elsewhere a non-null m_source also vouches for m_standard.
    // It may run twice, from Disconnect and again from the last Release; the null check keeps the
    // proxy from being released a second time.
    void Cut()
    {
        m_source = nullptr;
        if (m_standard) {
            m_standard->Release();
            m_standard = nullptr;
        }
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **object) override
    {
        if (!object)
            return E_POINTER;
        // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves the
        // three. COM requires the same IUnknown pointer on every query, which this gives.
        if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
            *object = static_cast<IAccessible *>(this);
            // The pointer handed out is a new reference, which the client ends with its own
            // Release.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because after delete this the member can no longer be read
        // for the return value.
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0) {
            Cut();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // IDispatch: clients of IAccessible call it directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override
    {
        // Zero says there is no type information, in keeping with the E_NOTIMPL of the three
        // methods below.
        if (count)
            *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *, UINT *) override
    {
        return E_NOTIMPL;
    }

    // IAccessible: our own three properties of the control itself.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        if (!m_source)
            return RPC_E_DISCONNECTED;
        // Reached with m_source set, so m_standard is still there too and needs no check of its
        // own.
        if (!isSelf(child))
            return m_standard->get_accName(child, name);
        *name = bstr(m_source->AccessibleName());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override
    {
        if (!m_source)
            return RPC_E_DISCONNECTED;
        if (!isSelf(child))
            return m_standard->get_accDescription(child, description);
        // Read once, so that the test for empty and the string returned are of the same text. An
        // empty description gives a null string with S_FALSE, which is how IAccessible says that a
        // property has no value.
        const std::string text = m_source->AccessibleDescription();
        *description = text.empty() ? nullptr : bstr(text);
        return text.empty() ? S_FALSE : S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        if (!m_source)
            return RPC_E_DISCONNECTED;
        if (!isSelf(child))
            return m_standard->get_accRole(child, role);
        // The role goes out as a number, a ROLE_SYSTEM constant in a VT_I4 variant, so the type
        // has to be set along with the value.
        role->vt = VT_I4;
        role->lVal = m_role;
        return S_OK;
    }

    // The rest as the standard proxy has it.
#define QUADRATIC_FORWARD(call, ...)     \
    if (!m_standard)                     \
        return RPC_E_DISCONNECTED;       \
    return m_standard->call(__VA_ARGS__)
    // The macro expands to a check and a return, two statements, so it has to be the whole body of
    // each method and cannot follow an unbraced if.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override { QUADRATIC_FORWARD(get_accParent, parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override { QUADRATIC_FORWARD(get_accChildCount, count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override { QUADRATIC_FORWARD(get_accChild, child, object); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override { QUADRATIC_FORWARD(get_accValue, child, value); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override { QUADRATIC_FORWARD(get_accState, child, state); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override { QUADRATIC_FORWARD(get_accHelp, child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override
    {
        QUADRATIC_FORWARD(get_accHelpTopic, file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *key) override
    {
        QUADRATIC_FORWARD(get_accKeyboardShortcut, child, key);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override { QUADRATIC_FORWARD(get_accFocus, focus); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *selection) override { QUADRATIC_FORWARD(get_accSelection, selection); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        QUADRATIC_FORWARD(get_accDefaultAction, child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { QUADRATIC_FORWARD(accSelect, flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height, VARIANT child) override
    {
        QUADRATIC_FORWARD(accLocation, left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override
    {
        QUADRATIC_FORWARD(accNavigate, direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT *child) override { QUADRATIC_FORWARD(accHitTest, x, y, child); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { QUADRATIC_FORWARD(accDoDefaultAction, child); }
    // Clients cannot write the name or the value: the name comes from the Source at each reading,
    // so there is nothing here to store one in.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }
#undef QUADRATIC_FORWARD

private:
    // Private, so that the object can end only through Release, when its last holder lets go.
    ~Object() = default;

    // Starts at 1 for the reference that TControlAccessible holds from Answer until Disconnect.
    LONG m_references = 1;
    const Source *m_source;
    long m_role;
    IAccessible *m_standard;
};

// The result for a client-area request is a marshalled reference to the object, not a plain
// pointer, which is what lets a reader in another process use it.
LRESULT TControlAccessible::Answer(HWND control, WPARAM wParam, LPARAM lParam)
{
    // Object identifiers are 32-bit and OBJID_CLIENT is negative (-4). In a 64-bit process lParam
    // may arrive without the sign extended, so it is cut to a long before comparing.
    if (static_cast<long>(lParam) != OBJID_CLIENT)
        return DefWindowProcW(control, WM_GETOBJECT, wParam, lParam);
    if (!m_object) {
        IAccessible *standard = nullptr;
        // Without the standard proxy most properties would have no answer, so the system's default
        // object is given instead. m_object stays null and the next request tries again.
        if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void **>(&standard))))
            return DefWindowProcW(control, WM_GETOBJECT, wParam, lParam);
        m_object = new Object(m_source, m_role, standard);
    }
    // LresultFromObject takes references of its own for the client, so the one in m_object remains
    // ours.
    return LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible *>(m_object));
}

// Only announces the change: the client then asks get_accDescription for the new text. The
// identifiers must be those Answer serves, the client area and the control itself.
void TControlAccessible::DescriptionChanged(HWND control)
{
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

// The order matters. Cut comes first, so a call arriving meanwhile finds no source;
// CoDisconnectObject then drops the connections of other processes; our own reference goes last,
// as it keeps the object alive through both. A client in this process may hold the object beyond
// that. A second call does nothing.
void TControlAccessible::Disconnect()
{
    if (!m_object)
        return;
    m_object->Cut();
    CoDisconnectObject(static_cast<IAccessible *>(m_object), 0);
    m_object->Release();
    m_object = nullptr;
}
