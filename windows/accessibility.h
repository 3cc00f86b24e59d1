// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <string>

// What Windows screen readers (Narrator, NVDA, JAWS) are given beyond what
// oleacc's proxies read from the standard controls themselves (a field's
// name from the static text before it in the z-order, a button's from its
// caption, its access key from the "&"): names of our own, and the live
// region the result is announced from. Written from Microsoft's
// documentation of IAccPropServices and live regions; the annotations need
// COM on the calling thread, and are taken off again by Forget before the
// control is destroyed, as that documentation asks.
namespace accessibility {

// UI Automation's LiveSetting property, which makes a control a live region
// (uiautomationcore.h's LiveSetting_Property_GUID, which MinGW's headers lack).
extern const GUID kLiveSettingProperty;

// The name a screen reader says for the control, in place of its text.
void SetName(HWND control, const std::string &name);

// Changes of the control are to be read out when the user is not busy
// (a polite live region).
void MakeLiveRegion(HWND control);

// Names a live region by the sentence and raises the live-region event:
// a screen reader says the sentence once, wherever the focus is.
void Announce(HWND liveRegion, const std::string &sentence);

// Takes the names and settings given here off the control again.
void Forget(HWND control);

} // namespace accessibility
