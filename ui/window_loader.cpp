// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/window_loader.h"

#include "ui/window_module.h"

#include "cli/message.h"
#include "cli/posix_io.h"
#include "cli/posix_locale.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// lib/quadratic/ beside the executable's folder: /usr/bin/quadratic looks
// in /usr/lib/quadratic/, build/ui/quadratic in build/lib/quadratic/.
std::string modulePath()
{
    char executable[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", executable, sizeof executable - 1);
    std::string root = length > 0 ? std::string(executable, std::size_t(length)) : std::string();
    for (int component = 0; component < 2 && !root.empty(); ++component)
        root.erase(root.find_last_of('/'));
    return root + "/lib/quadratic/quadratic-window.so";
}

// The loader's reason without the file's name it begins with.
std::string loaderReason(const std::string &path)
{
    std::string reason = dlerror();
    if (reason.starts_with(path + ": "))
        reason.erase(0, path.size() + 2);
    return reason;
}

// Why the module cannot be loaded, with its name: "" when it is loaded.
// Every symbol is bound at once, so that a module built against other
// libraries fails here, with a message, and not in the middle of a run.
void *module(const std::string &path, std::string &cause, cli::Language language)
{
    static void *handle = nullptr;
    if (handle)
        return handle;
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        cause = cli::posix::SystemReason(errno, language);
    else if (handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); !handle)
        cause = loaderReason(path);
    return handle;
}

// An entry point of the module, or null with the reason in the language.
template <typename Entry>
Entry entry(const char *name, std::string &reason, cli::Language language)
{
    const std::string path = modulePath();
    const bool russian = language == cli::Language::kRussian;
    std::string cause;
    if (void *loaded = module(path, cause, language)) {
        if (void *found = dlsym(loaded, name))
            return reinterpret_cast<Entry>(found);
        cause = russian ? "в нём нет «" + std::string(name) + "»: он не от этой программы"
                        : "it has no '" + std::string(name) + "': it is not this program's";
    }
    reason = russian ? "не удалось загрузить модуль окна «" + path + "»: " + cause
                     : "cannot load the window module '" + path + "': " + cause;
    return nullptr;
}

} // namespace

int RunWindow(const char *programPath)
{
    // The window speaks Russian; what it says on standard error is in the
    // run's language, as every message of the program's own.
    std::string reason;
    const cli::Language language = cli::MessagesLanguage();
    if (const auto run = entry<TRunWindow>(kRunWindowName, reason, language))
        return run(programPath);
    std::fputs(cli::Message(language, reason, reason).c_str(), stderr);
    return 1;
}

bool GraphPng(const lesson::graph::Scene &scene, std::string &bytes, std::string &reason, cli::Language language)
{
    const auto paint = entry<TGraphPng>(kGraphPngName, reason, language);
    return paint && paint(&scene, &bytes, &reason);
}

std::string LocaleDecimalPoint()
{
    const std::string name = cli::posix::NumericLocaleName();
    if (const std::optional<std::string> point = cli::posix::InstalledDecimalPoint(name))
        return *point;
    std::string reason, point = ".";
    if (const auto decimalPoint = entry<TDecimalPoint>(kDecimalPointName, reason, cli::Language::kEnglish))
        decimalPoint(name.c_str(), &point);
    return point;
}
