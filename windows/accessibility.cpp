// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/accessibility.h"

#include "windows/win32.h"

#include <initguid.h> // oleacc.h's GUIDs defined here, from the header's own values
#include <oleacc.h>

namespace {

// LiveSetting's value Polite.
constexpr LONG kPolite = 1;
// EVENT_OBJECT_LIVEREGIONCHANGED, from Windows 8 on (the program is built
// for Windows 7, which passes the event by).
constexpr DWORD kLiveRegionChanged = 0x8019;

// oleacc's annotation service, for as long as one call needs it.
class PropertyServices
{
public:
    PropertyServices()
    {
        CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                         reinterpret_cast<void **>(&m_services));
    }
    ~PropertyServices()
    {
        if (m_services)
            m_services->Release();
    }
    PropertyServices(const PropertyServices &) = delete;
    PropertyServices &operator=(const PropertyServices &) = delete;

    IAccPropServices *operator->() const { return m_services; }
    explicit operator bool() const { return m_services != nullptr; }

private:
    IAccPropServices *m_services = nullptr;
};

constexpr DWORD kClient = static_cast<DWORD>(OBJID_CLIENT);

} // namespace

namespace accessibility {

const GUID kLiveSettingProperty { 0xc12bcd8e, 0x2a8e, 0x4950, { 0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb } };

void SetName(HWND control, const std::string &name)
{
    if (const PropertyServices services; services)
        services->SetHwndPropStr(control, kClient, CHILDID_SELF, PROPID_ACC_NAME, win32::Wide(name).c_str());
}

void MakeLiveRegion(HWND control)
{
    if (const PropertyServices services; services) {
        VARIANT polite {};
        polite.vt = VT_I4;
        polite.lVal = kPolite;
        services->SetHwndProp(control, kClient, CHILDID_SELF, kLiveSettingProperty, polite);
    }
}

void Announce(HWND liveRegion, const std::string &sentence)
{
    SetName(liveRegion, sentence);
    NotifyWinEvent(kLiveRegionChanged, liveRegion, OBJID_CLIENT, CHILDID_SELF);
}

void Forget(HWND control)
{
    if (const PropertyServices services; services) {
        MSAAPROPID annotated[] = { PROPID_ACC_NAME, kLiveSettingProperty };
        services->ClearHwndProps(control, kClient, CHILDID_SELF, annotated, ARRAYSIZE(annotated));
    }
}

} // namespace accessibility
