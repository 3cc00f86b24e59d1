// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/program_title.h"

#include "windows/win32.h"

#include "forms/program_title.h"

namespace {

// Derives the program's title from its executable's file name, handing lowerCase to the shared
// title rule so that Windows does the case mapping.
std::string lowerCase(std::string_view text)
{
    std::wstring wide = win32::Wide(text);
    if (!wide.empty())
        CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return win32::Utf8(wide);
}

std::wstring programFileName()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path cut short returns the full buffer size, so only a smaller length is complete; 260
        // characters grow to 520. Failure returns 0 and ends the loop with an empty name.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t folderEnd = path.find_last_of(L"\\/");
    return folderEnd == std::wstring::npos ? path : path.substr(folderEnd + 1);
}

} // namespace

std::string ProgramTitle()
{
    static const std::string title
            = forms::TitleFromFileName(win32::Utf8(programFileName()), lowerCase);
    return title;
}
