// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// quadratic.com: the command line (cli::Run) as a console program beside
// the windowed quadratic.exe. cmd and PowerShell find it first for
// "quadratic --solve 1 -3 2" (.COM comes before .EXE in PATHEXT), wait for
// it and show what it prints; with no arguments it starts the window.
// Output is UTF-8: WriteConsoleW to a console, the bytes themselves to a
// file or a pipe.
#include "windows/graph_files.h"
#include "windows/win32.h"

#include "windows/console_glyphs.h"

#include "cli/command_line.h"
#include "cli/console_fallback.h"

#include "solver/extended_arithmetic.h"

#include <objbase.h>

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// A stream's bytes through a handle: a console gets UTF-16 (so that
// Cyrillic shows whatever its code page), anything else the UTF-8 itself.
// The first failed write is kept, and nothing is written after it.
class HandleBuffer : public std::streambuf
{
public:
    explicit HandleBuffer(HANDLE handle) : m_handle(handle)
    {
        DWORD mode = 0;
        m_console = GetConsoleMode(handle, &mode) != FALSE;
        if (m_console)
            m_glyphs = std::make_unique<ConsoleGlyphs>(handle);
        setp(m_out, m_out + sizeof m_out);
    }
    ~HandleBuffer() override { sync(); }
    HandleBuffer(const HandleBuffer &) = delete;
    HandleBuffer &operator=(const HandleBuffer &) = delete;

    // Flushes: false with the system's reason when a byte was lost.
    bool Finish(std::string &reason)
    {
        flush();
        if (m_error != ERROR_SUCCESS)
            reason = win32::SystemMessage(m_error);
        return m_error == ERROR_SUCCESS;
    }

protected:
    int_type overflow(int_type c) override
    {
        if (!flush())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    int sync() override { return flush() ? 0 : -1; }

private:
    bool flush()
    {
        std::string bytes(pbase(), pptr());
        setp(m_out, m_out + sizeof m_out);
        if (m_error != ERROR_SUCCESS)
            return false;
        if (bytes.empty())
            return true;
        if (!write(bytes))
            m_error = GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_WRITE_FAULT;
        return m_error == ERROR_SUCCESS;
    }

    bool write(std::string &bytes)
    {
        // A console takes whole characters: a UTF-8 sequence the buffer's
        // end cut short waits for its rest. (A file or a pipe takes bytes.)
        if (m_console) {
            const std::size_t cut = incompleteTail(bytes);
            for (std::size_t i = cut; i < bytes.size(); ++i)
                sputc(bytes[i]);
            bytes.resize(cut);
            // What the console's font has no glyph for, written another way.
            const std::wstring text = win32::Wide(
                    cli::ConsoleFallback(bytes, [this](char32_t c) { return m_glyphs->Has(c); }));
            DWORD written = 0;
            return WriteConsoleW(m_handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != FALSE;
        }
        DWORD written = 0;
        return WriteFile(m_handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != FALSE
                && written == bytes.size();
    }

    // Where a UTF-8 sequence begins that the text's end cuts short; the
    // text's length when none is.
    static std::size_t incompleteTail(const std::string &text)
    {
        std::size_t lead = text.size();
        while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80)
            --lead;
        if (lead == 0)
            return text.size();
        const unsigned char c = static_cast<unsigned char>(text[lead - 1]);
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return text.size() - (lead - 1) < length ? lead - 1 : text.size();
    }

    HANDLE m_handle;
    bool m_console = false;
    std::unique_ptr<ConsoleGlyphs> m_glyphs; // a console's
    DWORD m_error = ERROR_SUCCESS;
    char m_out[1 << 16];
};

// Standard input or a file, read without exceptions; a pipe's writer
// closing it is its end. Interactive unless it is a file on a disk.
class HandleInput : public cli::Input
{
public:
    explicit HandleInput(HANDLE handle, bool owned = false)
        : m_handle(handle), m_owned(owned), m_interactive(GetFileType(handle) != FILE_TYPE_DISK)
    {
    }
    ~HandleInput() override
    {
        if (m_owned)
            CloseHandle(m_handle);
    }
    HandleInput(const HandleInput &) = delete;
    HandleInput &operator=(const HandleInput &) = delete;

    std::size_t Read(char *buffer, std::size_t size, std::string &reason) override
    {
        DWORD read = 0;
        if (ReadFile(m_handle, buffer, static_cast<DWORD>(size), &read, nullptr))
            return read;
        const DWORD error = GetLastError();
        if (error != ERROR_BROKEN_PIPE && error != ERROR_HANDLE_EOF)
            reason = win32::SystemMessage(error);
        return 0;
    }
    bool Interactive() const override { return m_interactive; }

private:
    HANDLE m_handle;
    bool m_owned, m_interactive;
};

// The PNG that WIC writes to a file, as bytes: written to a temporary
// file, read back and removed, for --png - (standard output).
bool pngBytes(const lesson::graph::Scene &scene, std::string &bytes, std::string &reason)
{
    wchar_t folder[MAX_PATH + 1] {}, path[MAX_PATH + 1] {};
    if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"qgr", 0, path) == 0) {
        reason = win32::SystemMessage(GetLastError());
        return false;
    }
    bool made = WritePng(scene, path, reason);
    if (made) {
        HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        made = file != INVALID_HANDLE_VALUE;
        for (char buffer[1 << 16]; made;) {
            DWORD read = 0;
            made = ReadFile(file, buffer, sizeof buffer, &read, nullptr) != FALSE;
            if (!made || read == 0)
                break;
            bytes.append(buffer, read);
        }
        if (!made)
            reason = win32::SystemMessage(GetLastError());
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
    DeleteFileW(path);
    return made;
}

std::string userSeparator()
{
    wchar_t separator[8] {};
    return GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 0 ? win32::Utf8(separator) : ".";
}

// With no arguments, as the help says: the window, quadratic.exe from this
// program's own folder, in the same working folder; not waited for, as
// starting a windowed program from cmd is not.
int openWindow(cli::Language language, std::ostream &err)
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size())
        path.resize(path.size() * 2);
    path.resize(length);
    path.replace(path.find_last_of(L"\\/") + 1, std::wstring::npos, L"quadratic.exe");
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started {};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        const std::string reason = win32::SystemMessage(GetLastError()), program = win32::Utf8(path);
        err << cli::Message(language, "не удалось запустить «" + program + "»: " + reason,
                            "cannot start '" + program + "': " + reason);
        err.flush();
        return 2;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    solver::SetArithmeticEnvironment();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); // for WIC's PNG encoder
    HandleInput in(GetStdHandle(STD_INPUT_HANDLE));
    HandleBuffer outBuffer(GetStdHandle(STD_OUTPUT_HANDLE)), errBuffer(GetStdHandle(STD_ERROR_HANDLE));
    std::ostream out(&outBuffer), err(&errBuffer);
    cli::Environment environment;
    environment.separator = userSeparator();
    environment.language = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? cli::Language::kRussian
                                                                                   : cli::Language::kEnglish;
    environment.in = &in;
    environment.out = &out;
    environment.err = &err;
    environment.openInput = [](const std::string &path, std::string &reason) -> std::unique_ptr<cli::Input> {
        HANDLE file = CreateFileW(win32::Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            reason = win32::SystemMessage(GetLastError());
            return nullptr;
        }
        return std::make_unique<HandleInput>(file, true);
    };
    environment.finishOutput = [&out, &outBuffer](std::string &reason) {
        out.flush();
        return outBuffer.Finish(reason);
    };
    environment.writeFile = [](const std::string &path, const std::string &bytes, std::string &reason) {
        return WriteFileWhole(win32::Wide(path), bytes, reason);
    };
    environment.writePng = [](const lesson::graph::Scene &scene, const std::string &path, std::string &reason) {
        return WritePng(scene, win32::Wide(path), reason);
    };
    environment.encodePng = pngBytes;
    // A table into a file or a pipe is for Excel and Notepad (cli::Environment).
    const DWORD output = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE));
    environment.csvForWindows = output == FILE_TYPE_DISK || output == FILE_TYPE_PIPE;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(win32::Utf8(argv[i]));
    if (arguments.empty())
        return openWindow(environment.language, err);
    const int status = cli::Run(arguments, environment);
    err.flush();
    return status;
}
