// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/win32.h"

#include "forms/access_keys.h"

#include <map>
#include <utility>
#include <vector>

namespace win32 {

// The conversion runs twice, first to learn the length and then to fill the string. The byte count
// is passed explicitly, so the view needs no terminator and the result counts none: the four bytes
// of "Да" give a length of 2.
std::wstring Wide(std::string_view utf8)
{
    // The API treats a zero length as an error, so empty text is answered before the call.
    if (utf8.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                           nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    return wide;
}

std::string Utf8(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    // For CP_UTF8 the last two arguments, the default character and its flag, must be null, or the
    // call fails.
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                        length, nullptr, nullptr);
    return utf8;
}

namespace {

int screenDotsPerInch()
{
    // Read once, on the first call, so every size and font in the process is scaled by the same
    // value.
    static const int dotsPerInch = [] {
        HDC screen = GetDC(nullptr);
        const int value = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return value > 0 ? value : 96;
    }();
    return dotsPerInch;
}

// A bitmap "MS Sans Serif" has only a few sizes and none at 150 %.
int CALLBACK noteTrueType(const LOGFONTW *, const TEXTMETRICW *, DWORD type, LPARAM found)
{
    // The flag is only ever set, never cleared, so one TrueType face among those enumerated is
    // enough.
    if (type & TRUETYPE_FONTTYPE)
        *reinterpret_cast<bool *>(found) = true;
    // A nonzero result keeps the enumeration going.
    return 1;
}

// True only for a family with a TrueType face; one that has bitmap sizes alone counts as absent.
// The enumeration finishes before the call returns, so the callback may write to a local variable.
bool fontInstalled(const wchar_t *family)
{
    LOGFONTW wanted {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, family, LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteTrueType, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

const wchar_t *fontFamily()
{
    // The candidates are tried in order of preference and the choice is kept, so the fonts are
    // enumerated only for the first request.
    static const wchar_t *family = [] {
        for (const wchar_t *candidate :
             { L"MS Sans Serif", L"Microsoft Sans Serif", L"Liberation Sans", L"Arial" })
            if (fontInstalled(candidate))
                return candidate;
        return L"MS Shell Dlg";
    }();
    return family;
}

} // namespace

int Scaled(int pixels)
{
    // MulDiv rounds to the nearest whole number: at 144 dpi 13 pixels become 19.5 and so 20, at 96
    // dpi they stay 13.
    return MulDiv(pixels, screenDotsPerInch(), 96);
}

// Position and size are rounded separately, so a right edge can differ by a pixel from the scaled
// edge: at 144 dpi x 1 and width 1 give 2 + 2 = 4, while Scaled(2) is 3.
forms::Rect Scaled(forms::Rect rect)
{
    return { Scaled(rect.x), Scaled(rect.y), Scaled(rect.width), Scaled(rect.height) };
}

std::string WindowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    // One character more than the length, for the terminator GetWindowTextW writes; the resize to
    // the copied count drops it again.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return Utf8(text);
}

void SetText(HWND window, std::string_view text)
{
    SetWindowTextW(window, Wide(text).c_str());
}

// The handles are shared through the cache, so a caller must not delete one. The key holds the
// designed height, which is enough because the scale doesn't change while the program runs.
HFONT ProgramFont(int pixels, bool bold)
{
    // The program's few fonts live as long as it does.
    static std::map<std::pair<int, bool>, HFONT> fonts;
    const auto key = std::make_pair(pixels, bold);
    if (auto found = fonts.find(key); found != fonts.end())
        return found->second;
    // A negative height asks for the height of the characters; a positive one would mean the whole
    // cell, with its internal leading.
    HFONT font = CreateFontW(-Scaled(pixels), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                             CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, fontFamily());
    fonts.emplace(key, font);
    return font;
}

HFONT FirstInstalledFont(std::initializer_list<const char *> families, int pixels)
{
    for (const char *family : families) {
        const std::wstring name = Wide(family);
        if (!fontInstalled(name.c_str()))
            continue;
        // One map serves all calls and families, hence the name in the key beside the height.
        static std::map<std::pair<std::wstring, int>, HFONT> fonts;
        const auto key = std::make_pair(name, pixels);
        if (auto found = fonts.find(key); found != fonts.end())
            return found->second;
        HFONT font = CreateFontW(-Scaled(pixels), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                 OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                 DEFAULT_PITCH | FF_SWISS, name.c_str());
        fonts.emplace(key, font);
        return font;
    }
    return ProgramFont(pixels);
}

HWND CreateChild(HWND parent, const wchar_t *windowClass, const forms::form1::Control &control,
                 forms::Point origin, DWORD style, int id, HFONT font, DWORD extendedStyle)
{
    // The origin is added before scaling, so the sum is rounded once: at 144 dpi 1 + 1 gives 3,
    // while scaling each part would give 4.
    const forms::Rect rect = Scaled(forms::Rect { origin.x + control.rect.x, origin.y + control.rect.y,
                                                  control.rect.width, control.rect.height });
    // For a child window the menu argument carries the control's identifier.
    HWND child = CreateWindowExW(extendedStyle, windowClass, Wide(control.caption).c_str(),
                                 WS_CHILD | WS_VISIBLE | style, rect.x, rect.y, rect.width,
                                 rect.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
    // A new control draws in the system font until it is given another. It doesn't own the font it
    // gets.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

void SizeToText(HWND label, HFONT font)
{
    const SIZE size = TextExtent(font, WindowText(label));
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE TextExtent(HFONT font, std::string_view text)
{
    const std::wstring wide = Wide(text);
    HDC screen = GetDC(nullptr);
    // The DC's earlier font is put back before the release, so the measured font isn't left
    // selected.
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE size {};
    GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return size;
}

std::string SystemMessage(DWORD code)
{
    wchar_t *text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the cast
    // pointer; LocalFree below releases it once it is copied. IGNORE_INSERTS leaves marks such as
    // %1 alone, as no arguments are supplied for them.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                                | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::wstring message = length ? std::wstring(text, length) : L"";
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    if (message.empty())
        message = L"ошибка " + std::to_wstring(code);
    return Utf8(message);
}

wchar_t UpperCase(wchar_t key)
{
    // CharUpperW takes a single character in place of a pointer when the high bits are zero, and
    // returns it the same way.
    return static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(
            CharUpperW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(key)))));
}

wchar_t AccessKey(HWND button)
{
    const std::wstring caption = Wide(WindowText(button));
    // The first "&" decides: "O&K" gives K, and a caption that ends in its marker gives 0.
    const std::size_t marker = caption.find(L'&');
    if (marker == std::wstring::npos || marker + 1 >= caption.size())
        return 0;
    return UpperCase(caption[marker + 1]);
}

bool PressAccessKey(std::initializer_list<HWND> buttons, wchar_t key)
{
    std::vector<char32_t> keys;
    int focused = -1;
    for (HWND button : buttons) {
        if (button == GetFocus())
            focused = static_cast<int>(keys.size());
        // A button without a key still adds its 0, so positions here match those in the list and
        // action.control can index the buttons.
        keys.push_back(AccessKey(button));
    }
    const forms::AccessKeyAction action = forms::ActOnAccessKey(keys, UpperCase(key), focused);
    if (action.control < 0)
        return false;
    HWND button = *(buttons.begin() + action.control);
    // Sent, not posted: the parent has handled the click by the time this returns.
    if (action.press)
        SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
    else
        SetFocus(button);
    return true;
}

void KeptFocus::Activated(HWND window, WPARAM wParam, HWND first)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focused = GetFocus();
        // Focus outside the window leaves the earlier remembered control in place.
        if (focused && IsChild(window, focused))
            m_control = focused;
    } else if (HIWORD(wParam) == 0) {
        GiveBack(window, first);
    }
}

void KeptFocus::GiveBack(HWND window, HWND first) const
{
    HWND focused = GetFocus();
    if (focused && IsChild(window, focused))
        return;
    // The control may have been destroyed since, so its handle is checked before use.
    const bool remembered = m_control && IsWindow(m_control) && IsChild(window, m_control);
    // With neither a remembered control nor a first one nothing is called, since SetFocus with
    // null would take the keyboard focus away.
    if (remembered || first)
        SetFocus(remembered ? m_control : first);
}

} // namespace win32
