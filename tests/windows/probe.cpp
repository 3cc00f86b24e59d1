// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// Reads the Windows program's windows from outside, as a test needs them,
// through the messages every Win32 window answers (WM_GETTEXT):
//   probe wait TITLE       waits (20 s at most) for a visible window TITLE
//   probe gone TITLE       waits until no visible window TITLE is left
//   probe texts TITLE      prints "identifier<TAB>class<TAB>text" for each control
//   probe message TITLE    prints the text of the message box TITLE
//   probe rect TITLE       prints the window's frame: "left top width height"
//   probe client TITLE     prints the size of its client area: "width height"
//   probe close TITLE      asks the window to close, as the close box does
//   probe press TITLE ID   presses its button ID by a message, as another
//                          program or an assistive tool can
//   probe set TITLE ID TEXT   replaces the text of its control ID, as a paste does
//   probe text TITLE ID    prints the whole text of its control ID, lines ending in LF
//                          (a control inside another of the window's too)
//   probe enabled TITLE ID   prints "enabled" or "disabled" for its control ID
//   probe system-command TITLE N   chooses item N of its system menu, as a click does
//   probe clipboard TITLE  prints the clipboard's text (CF_UNICODETEXT), lines ending
//                          in LF, once the window TITLE shows
//   probe accessible TITLE   prints what a screen reader reads of each control
//                          through oleacc (MSAA):
//                          "identifier<TAB>role<TAB>name<TAB>access key<TAB>description"
//   probe controls TITLE   prints "identifier<TAB>left top width height" of each
//                          shown control, in the window's client area
//   probe redraw TITLE     has the whole window and every control painted
//                          again, as after an invalidation of them all
//   probe selection TITLE ID   prints an edit control's selection and its
//                          first line in sight: "start end first-line"
//   probe live-events TITLE SECONDS   listens as a screen reader does and
//                          prints the identifier of the control each
//                          live-region event of the window's process is
//                          raised for, one per line, for SECONDS
// Titles and texts are UTF-8.
#include "windows/win32.h"

#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

// GetWindowText does not ask a window of another process for its text (it
// gives the caption it was made with), so the message is sent.
std::string textOf(HWND window)
{
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 5000, &copied);
    text.resize(copied);
    return win32::Utf8(text);
}

// A window by its title, or by "TITLE#CLASS" by both. Without a class, the
// program's task-bar window (class TApplication, titled as the error box
// is) is passed over: no check means it but by name.
struct Search
{
    std::wstring title;
    bool hiddenToo = false;
    HWND found = nullptr;
};

std::wstring classOf(HWND window)
{
    wchar_t name[256] {};
    GetClassNameW(window, name, 256);
    return name;
}

bool matches(HWND window, const std::wstring &wanted)
{
    const std::size_t hash = wanted.rfind(L'#');
    const std::wstring title = wanted.substr(0, hash);
    if (win32::Wide(textOf(window)) != title)
        return false;
    return hash == std::wstring::npos ? classOf(window) != L"TApplication"
                                      : classOf(window) == wanted.substr(hash + 1);
}

BOOL CALLBACK matchTitle(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<Search *>(parameter);
    if ((search->hiddenToo || IsWindowVisible(window)) && matches(window, search->title)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND findWindow(const std::string &title, bool hiddenToo = false)
{
    Search search { win32::Wide(title), hiddenToo };
    EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND waitForWindow(const std::string &title)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (HWND window = findWindow(title))
            return window;
        Sleep(100);
    }
    return nullptr;
}

void print(const std::string &text)
{
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
              nullptr);
}

// A control by its identifier among all of the window's, a form's inside
// it too (GetDlgItem finds only the window's own children).
struct ControlSearch
{
    int id;
    HWND found = nullptr;
};

BOOL CALLBACK matchIdentifier(HWND control, LPARAM parameter)
{
    auto *search = reinterpret_cast<ControlSearch *>(parameter);
    if (GetDlgCtrlID(control) != search->id)
        return TRUE;
    search->found = control;
    return FALSE;
}

HWND controlOf(HWND window, int id)
{
    ControlSearch search { id };
    EnumChildWindows(window, matchIdentifier, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

BOOL CALLBACK printControl(HWND control, LPARAM)
{
    wchar_t className[64] {};
    GetClassNameW(control, className, 64);
    print(std::to_string(GetDlgCtrlID(control)) + "\t" + win32::Utf8(className) + "\t"
          + textOf(control) + "\n");
    return TRUE;
}

BOOL CALLBACK printPlace(HWND control, LPARAM)
{
    if (!IsWindowVisible(control))
        return TRUE;
    RECT r {};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT *>(&r), 2);
    print(std::to_string(GetDlgCtrlID(control)) + "\t" + std::to_string(r.left) + " " + std::to_string(r.top) + " "
          + std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top) + "\n");
    return TRUE;
}

std::string bstrText(BSTR text)
{
    std::string result = text ? win32::Utf8(std::wstring(text, SysStringLen(text))) : "";
    SysFreeString(text);
    return result;
}

// The role's number: role names come in the language of Wine's prefix.
BOOL CALLBACK printAccessible(HWND control, LPARAM)
{
    IAccessible *accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void **>(&accessible)))) {
        print(std::to_string(GetDlgCtrlID(control)) + "\t-\n");
        return TRUE;
    }
    VARIANT self {};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role {};
    accessible->get_accRole(self, &role);
    BSTR name = nullptr, key = nullptr, description = nullptr;
    accessible->get_accName(self, &name);
    accessible->get_accKeyboardShortcut(self, &key);
    accessible->get_accDescription(self, &description);
    print(std::to_string(GetDlgCtrlID(control)) + "\t" + std::to_string(role.vt == VT_I4 ? role.lVal : -1)
          + "\t" + bstrText(name) + "\t" + bstrText(key) + "\t" + bstrText(description) + "\n");
    VariantClear(&role);
    accessible->Release();
    return TRUE;
}

constexpr DWORD kLiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED

void CALLBACK printLiveEvent(HWINEVENTHOOK, DWORD, HWND control, LONG object, LONG, DWORD, DWORD)
{
    if (object == OBJID_CLIENT)
        print(std::to_string(GetDlgCtrlID(control)) + "\n");
}

void listenForLiveEvents(HWND window, int seconds)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    HWINEVENTHOOK hook = SetWinEventHook(kLiveRegionChanged, kLiveRegionChanged, nullptr, printLiveEvent,
                                         process, 0, WINEVENT_OUTOFCONTEXT);
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    while (GetTickCount64() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG message {};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
}

// The button of Wine's task bar (explorer /desktop=shell) that stands for
// the window: a child of the tray whose identifier is the window's handle.
HWND taskBarButton(HWND window)
{
    HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr);
    for (HWND button = tray ? GetWindow(tray, GW_CHILD) : nullptr; button;
         button = GetWindow(button, GW_HWNDNEXT)) {
        if (GetWindowLongPtrW(button, GWLP_ID) == reinterpret_cast<LONG_PTR>(window)
            && IsWindowVisible(button))
            return button;
    }
    return nullptr;
}

int usage()
{
    std::fputs("usage: probe wait|gone|texts|controls|redraw|message|rect|client|close|accessible|focus|state|task-button|minimize TITLE | press|default|text|enabled|selection|system-command TITLE ID | clipboard TITLE | live-events TITLE SECONDS | set TITLE ID TEXT\n", stderr);
    return 2;
}

} // namespace

// With QUADRATIC_PROBE_DESKTOP set, the probe looks at that desktop's
// windows (Wine's explorer /desktop=NAME), which a program sees only from
// a thread of its own desktop.
void enterDesktopAsked()
{
    wchar_t name[64] {};
    if (GetEnvironmentVariableW(L"QUADRATIC_PROBE_DESKTOP", name, 64) == 0)
        return;
    for (int attempt = 0; attempt < 200; ++attempt) { // it may still be starting
        if (HDESK desktop = OpenDesktopW(name, 0, FALSE, GENERIC_ALL)) {
            SetThreadDesktop(desktop);
            return;
        }
        Sleep(100);
    }
}

int wmain(int argc, wchar_t **argv)
{
    enterDesktopAsked();
    if (argc < 3 || argc > 5)
        return usage();
    const std::wstring command = argv[1];
    const std::string title = win32::Utf8(argv[2]);
    if (command == L"gone") {
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (!findWindow(title))
                return 0;
            Sleep(100);
        }
        std::fprintf(stderr, "probe: the window is still shown\n");
        return 1;
    }
    if (command == L"state") {
        // Whether the window is shown, minimized and the foreground window,
        // found hidden too.
        HWND window = findWindow(title, true);
        if (!window) {
            print("none\n");
            return 0;
        }
        print(std::string(IsWindowVisible(window) ? "shown" : "hidden")
              + (IsIconic(window) ? " minimized" : " normal")
              + (GetForegroundWindow() == window ? " active\n" : " inactive\n"));
        return 0;
    }
    HWND window = waitForWindow(title);
    if (!window) {
        std::fprintf(stderr, "probe: no window with that title\n");
        return 1;
    }
    if (command == L"wait")
        return 0;
    if (command == L"texts") {
        EnumChildWindows(window, printControl, 0);
    } else if (command == L"controls") {
        EnumChildWindows(window, printPlace, 0);
    } else if (command == L"redraw") {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    } else if (command == L"selection" && argc == 4) {
        HWND field = GetDlgItem(window, _wtoi(argv[3]));
        // The result's two words: pointers of this process mean nothing
        // in the program's.
        DWORD_PTR selection = 0, first = 0;
        SendMessageTimeoutW(field, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, &selection);
        SendMessageTimeoutW(field, EM_GETFIRSTVISIBLELINE, 0, 0, SMTO_ABORTIFHUNG, 5000, &first);
        print(std::to_string(LOWORD(selection)) + " " + std::to_string(HIWORD(selection)) + " "
              + std::to_string(first) + "\n");
    } else if (command == L"accessible") {
        CoInitialize(nullptr);
        EnumChildWindows(window, printAccessible, 0);
    } else if (command == L"live-events" && argc == 4) {
        listenForLiveEvents(window, _wtoi(argv[3]));
    } else if (command == L"message") {
        print(textOf(GetDlgItem(window, 0xFFFF)) + "\n"); // the message box's text
    } else if (command == L"rect") {
        RECT frame {};
        GetWindowRect(window, &frame);
        print(std::to_string(frame.left) + " " + std::to_string(frame.top) + " "
              + std::to_string(frame.right - frame.left) + " " + std::to_string(frame.bottom - frame.top)
              + "\n");
    } else if (command == L"client") {
        RECT client {};
        GetClientRect(window, &client);
        print(std::to_string(client.right) + " " + std::to_string(client.bottom) + "\n");
    } else if (command == L"press" && argc == 4) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(GetDlgItem(window, _wtoi(argv[3])), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG,
                            5000, &ignored);
    } else if (command == L"set" && argc == 5) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(GetDlgItem(window, _wtoi(argv[3])), WM_SETTEXT, 0,
                            reinterpret_cast<LPARAM>(argv[4]), SMTO_ABORTIFHUNG, 5000, &ignored);
    } else if (command == L"text" && argc == 4) {
        std::string text = textOf(controlOf(window, _wtoi(argv[3])));
        std::erase(text, '\r');
        print(text);
    } else if (command == L"enabled" && argc == 4) {
        print(IsWindowEnabled(controlOf(window, _wtoi(argv[3]))) ? "enabled\n" : "disabled\n");
    } else if (command == L"system-command" && argc == 4) {
        PostMessageW(window, WM_SYSCOMMAND, static_cast<WPARAM>(_wtoi(argv[3])), 0);
    } else if (command == L"clipboard") {
        std::string text;
        if (OpenClipboard(nullptr)) {
            if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                text = win32::Utf8(static_cast<const wchar_t *>(GlobalLock(data)));
                GlobalUnlock(data);
            }
            CloseClipboard();
        }
        std::erase(text, '\r');
        print(text);
    } else if (command == L"default" && argc == 4) {
        // Whether the button shows the default frame.
        const LONG_PTR style = GetWindowLongPtrW(GetDlgItem(window, _wtoi(argv[3])), GWL_STYLE);
        print((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? "default\n" : "plain\n");
    } else if (command == L"focus") {
        // The identifier of the control with the focus in the window's thread.
        GUITHREADINFO info {};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
        print(std::to_string(info.hwndFocus ? GetDlgCtrlID(info.hwndFocus) : 0) + "\n");
    } else if (command == L"task-button") {
        // The centre of the window's task bar button on the screen, or none.
        RECT frame {};
        HWND button = taskBarButton(window);
        if (button && GetWindowRect(button, &frame))
            print(std::to_string((frame.left + frame.right) / 2) + " "
                  + std::to_string((frame.top + frame.bottom) / 2) + "\n");
        else
            print("none\n");
    } else if (command == L"minimize") {
        PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0); // as the title bar's button
    } else if (command == L"close") {
        PostMessageW(window, WM_CLOSE, 0, 0);
    } else {
        return usage();
    }
    return 0;
}
