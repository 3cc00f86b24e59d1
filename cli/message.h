// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// What the program says on standard error, whichever side says it (the
// command line, the window's start-up, quadratic.com): one line, the
// program's name first, as GNU tools write theirs, so that a script's log
// tells who spoke; and in one language for the whole run.
namespace cli {

enum class Language { kRussian, kEnglish };

std::string ProgramName();

// The language of the messages under a locale's name (LC_ALL, LC_MESSAGES,
// LANG): Russian for ru…, English otherwise.
//   "ru_RU.UTF-8" -> kRussian     "C" -> kEnglish     "" -> kEnglish
Language LanguageOf(const std::string &localeName);

// The language of this process's messages: of the first of LC_ALL,
// LC_MESSAGES and LANG that is set, as the C library picks it.
Language MessagesLanguage();

// A line for standard error, its end included:
//   (kRussian, "ошибка записи", "write error") -> "quadratic: ошибка записи\n"
//   (kEnglish, "ошибка записи", "write error") -> "quadratic: write error\n"
std::string Message(Language language, std::string_view russian, std::string_view english);

// The window found no display to open on (Qt's platform plugin gave up):
//   kRussian -> "quadratic: нет доступного дисплея: проверьте DISPLAY или WAYLAND_DISPLAY\n"
std::string NoDisplayMessage(Language language);

} // namespace cli
