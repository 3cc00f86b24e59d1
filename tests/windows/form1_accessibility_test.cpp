// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The names the Windows main window gives screen readers through oleacc's
// annotations, which Wine does not keep (IAccPropServices is a stub there):
// the annotation service is replaced, inside the test's process, by one
// that records what it is given.
#include "windows/accessibility.h"
#include "windows/unit1.h"

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <initguid.h>
#include <oleacc.h>

#include <map>
#include <optional>
#include <utility>

namespace {

// Turns the property's GUID into the text used as half of the map key. Properties other than these
// two share one key, so on the same control the later of two such values replaces the earlier.
std::string propertyName(const MSAAPROPID &property)
{
    if (IsEqualGUID(property, PROPID_ACC_NAME))
        return "name";
    if (IsEqualGUID(property, accessibility::kLiveSettingProperty))
        return "live setting";
    return "another property";
}

// The annotations as oleacc would hold them: by control and property, each
// as text ("1" for a live region's Polite).
using Annotations = std::map<std::pair<HWND, std::string>, std::string>;

// Class factory and service in one object: whatever is created through the factory is this very
// instance, so its writes land in the map that the test reads.
class RecordingServices final : public IAccPropServices, public IClassFactory
{
public:
    Annotations annotations;

    // IUnknown: one object for the whole test, never freed.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        // The casts matter: each base has its own vtable, and the caller uses the pointer as the
        // interface it asked for. IUnknown is answered through the same base each time, because
        // COM compares objects by that pointer.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IAccPropServices))
            *object = static_cast<IAccPropServices *>(this);
        else if (IsEqualIID(iid, IID_IClassFactory))
            *object = static_cast<IClassFactory *>(this);
        else
            return *object = nullptr, E_NOINTERFACE;
        return S_OK;
    }
    // Constant counts that never reach zero: the object is a member of the fixture, so a caller's
    // last Release must not delete it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // IClassFactory
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown *, REFIID iid, void **object) override
    {
        return QueryInterface(iid, object);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

    // IAccPropServices: the window annotates its controls by HWND.
    HRESULT STDMETHODCALLTYPE SetHwndProp(HWND control, DWORD object, DWORD child, MSAAPROPID property,
                                          VARIANT value) override
    {
        // An annotation that is not for the control's own client object, or not a VT_I4 number, is
        // refused and not recorded, so a test looking for it gets "(none)".
        if (object != static_cast<DWORD>(OBJID_CLIENT) || child != CHILDID_SELF || value.vt != VT_I4)
            return E_INVALIDARG;
        annotations[{ control, propertyName(property) }] = std::to_string(value.lVal);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetHwndPropStr(HWND control, DWORD object, DWORD child, MSAAPROPID property,
                                             LPCWSTR text) override
    {
        if (object != static_cast<DWORD>(OBJID_CLIENT) || child != CHILDID_SELF)
            return E_INVALIDARG;
        // Kept as UTF-8, so that the tests can compare it with their own string literals. A second
        // call for the same control and property replaces the text.
        annotations[{ control, propertyName(property) }] = win32::Utf8(text);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ClearHwndProps(HWND control, DWORD, DWORD, const MSAAPROPID *properties,
                                             int count) override
    {
        // Only the listed properties go; any other stays in the map and shows up in
        // TheAnnotationsGoWithTheWindow. Erasing a key that is absent does nothing.
        for (int i = 0; i < count; ++i)
            annotations.erase({ control, propertyName(properties[i]) });
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetPropValue(const BYTE *, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetPropServer(const BYTE *, DWORD, const MSAAPROPID *, int, IAccPropServer *,
                                            AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ClearProps(const BYTE *, DWORD, const MSAAPROPID *, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID *, int, IAccPropServer *,
                                                AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE **, DWORD *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DecomposeHwndIdentityString(const BYTE *, DWORD, HWND *, DWORD *, DWORD *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID *, int, IAccPropServer *,
                                                 AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ClearHmenuProps(HMENU, DWORD, const MSAAPROPID *, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ComposeHmenuIdentityString(HMENU, DWORD, BYTE **, DWORD *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DecomposeHmenuIdentityString(const BYTE *, DWORD, HMENU *, DWORD *) override
    {
        return E_NOTIMPL;
    }
};

class Form1AccessibilityTest : public testing::Test
{
protected:
    // The order counts: arithmetic, separator and COM are set up and the class object registered
    // before the window exists, so that the window's request for the service finds this one.
    Form1AccessibilityTest()
    {
        solver::SetArithmeticEnvironment();
        solver::SetDecimalSeparator(",");
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        // The cast picks one of two IUnknown bases; without it the conversion would be ambiguous
        // and would not compile.
        CoRegisterClassObject(CLSID_AccPropServices, static_cast<IClassFactory *>(&m_services),
                              CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_registration);
        m_form.emplace();
    }
    // The window goes first, while the service is still registered and COM still initialized. The
    // reset is harmless if the test has already destroyed the window.
    ~Form1AccessibilityTest() override
    {
        m_form.reset();
        CoRevokeClassObject(m_registration);
        CoUninitialize();
    }

    HWND control(int id) const { return GetDlgItem(m_form->Handle(), id); }
    // A missing entry reads as "(none)", which tells it apart from a name recorded as an empty
    // string.
    std::string annotation(HWND control, const char *property) const
    {
        const auto found = m_services.annotations.find({ control, property });
        return found == m_services.annotations.end() ? "(none)" : found->second;
    }
    // Passing the last child found continues the search after it, and null starts at the first.
    // Only direct children are seen; without a match the result is null, for which annotation()
    // finds nothing.
    HWND controlWithText(const char *text) const
    {
        HWND child = nullptr;
        while ((child = FindWindowExW(m_form->Handle(), child, nullptr, nullptr)))
            if (win32::WindowText(child) == text)
                return child;
        return nullptr;
    }
    // Characters go one by one through the control's own window procedure, as typed ones do, and
    // are added to what the field holds.
    void type(int id, const wchar_t *characters) const
    {
        for (const wchar_t *ch = characters; *ch; ++ch)
            SendMessageW(control(id), WM_CHAR, *ch, 0);
    }
    // Sends the parent the notification a clicked button would send. SendMessageW returns once it
    // is handled, so the result can be read on the next line.
    void press(int id) const
    {
        SendMessageW(m_form->Handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(control(id)));
    }

    // Declared before the window so as to be destroyed after it: the window clears its annotations
    // here while closing.
    RecordingServices m_services;
    DWORD m_registration = 0;
    // Optional, so that the constructor can delay the window until the service is registered, and
    // a test can destroy it early.
    std::optional<TForm1> m_form;
};

} // namespace

TEST_F(Form1AccessibilityTest, TheFormulaIsNamedAsItIsSaid)
{
    EXPECT_EQ(annotation(controlWithText("D = b^2-4ac"), "name"), "D равно b квадрат минус 4 a c");
}

TEST_F(Form1AccessibilityTest, TheSolutionIsAPoliteLiveRegionNamedByTheSpokenOutcome)
{
    const HWND solution = control(idGroupBox3);
    EXPECT_EQ(annotation(solution, "live setting"), "1");
    EXPECT_EQ(annotation(solution, "name"), "(none)"); // its caption, until a computation

    // D = 9 − 4·1·2 = 1, so the roots are (3 − 1)/2 = 1 and (3 + 1)/2 = 2.
    type(idEdit1, L"1");
    type(idEdit2, L"-3");
    type(idEdit3, L"2");
    press(idBitBtn2);
    EXPECT_EQ(annotation(solution, "name"), "D = 1,0000. Существует 2 корня уравнения! x1 = 1,0000. x2 = 2,0000.");

    // Clearing puts the caption's text back as the name instead of removing the annotation, so the
    // old outcome is no longer read out. Computing with the emptied fields then names what is
    // missing.
    press(idBitBtn4);
    EXPECT_EQ(annotation(solution, "name"), "Решение:");
    press(idBitBtn2);
    EXPECT_EQ(annotation(solution, "name"), "Не заданы коэффициенты a, b и c.");
}

TEST_F(Form1AccessibilityTest, TheAnnotationsGoWithTheWindow)
{
    // Without this check the last one would also pass if nothing had ever been recorded.
    EXPECT_FALSE(m_services.annotations.empty());
    m_form.reset();
    EXPECT_TRUE(m_services.annotations.empty());
}
