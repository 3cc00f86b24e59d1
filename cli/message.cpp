// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/message.h"

#include <cstdlib>

namespace cli {

// Builds the program's lines for standard error and picks their language from the environment.
// MessagesLanguage hands the deciding variable to LanguageOf, and NoDisplayMessage gives both its
// texts to Message, which adds the name and the line end.
std::string ProgramName()
{
    return "quadratic";
}

Language LanguageOf(const std::string &localeName)
{
    return localeName.rfind("ru", 0) == 0 ? Language::kRussian : Language::kEnglish;
}

Language MessagesLanguage()
{
    // A variable set to an empty string counts as unset, and the next one decides.
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" })
        if (const char *value = std::getenv(variable); value && *value)
            return LanguageOf(value);
    return Language::kEnglish;
}

std::string Message(Language language, std::string_view russian, std::string_view english)
{
    return ProgramName() + ": " + std::string(language == Language::kRussian ? russian : english) + "\n";
}

std::string NoDisplayMessage(Language language)
{
    return Message(language, "нет доступного дисплея: проверьте DISPLAY или WAYLAND_DISPLAY",
                   "no usable display: check DISPLAY or WAYLAND_DISPLAY");
}

} // namespace cli
