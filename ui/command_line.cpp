// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/command_line.h"

#include "ui/window_loader.h"

#include "cli/command_line.h"
#include "cli/posix_io.h"
#include "cli/whole_file.h"

#include "solver/extended_arithmetic.h"

#include <clocale>
#include <cstdlib>
#include <iostream>

#include <langinfo.h>
#include <unistd.h>

namespace {

std::string localeName()
{
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" })
        if (const char *value = std::getenv(variable); value && *value)
            return value;
    return {};
}

} // namespace

int RunCommandLine(int argc, char *argv[])
{
    solver::SetArithmeticEnvironment();
    // The system's reasons for a file that cannot be read, in the user's
    // language and characters.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    std::ios::sync_with_stdio(false);
    if (const std::string refusal = cli::CharacterSetRefusal(nl_langinfo(CODESET)); !refusal.empty()) {
        std::cerr << refusal << "\n";
        return cli::kUsageError;
    }
    cli::Environment environment;
    environment.separator = LocaleDecimalPoint();
    environment.language = cli::LanguageOf(localeName());
    const cli::Language language = environment.language;
    // Standard input and output by their descriptors: a failed read or
    // write is told with its reason, and never throws.
    cli::posix::DescriptorInput in(STDIN_FILENO, language);
    cli::posix::DescriptorOutput outBuffer(STDOUT_FILENO, language);
    std::ostream out(&outBuffer);
    environment.in = &in;
    environment.out = &out;
    environment.err = &std::cerr;
    environment.openInput = [language](const std::string &path, std::string &reason) {
        return cli::posix::OpenInput(path, language, reason);
    };
    environment.finishOutput = [&outBuffer, &out](std::string &reason) {
        out.flush();
        return outBuffer.Finish(reason);
    };
    environment.writeFile = [language](const std::string &path, const std::string &bytes, std::string &reason) {
        return cli::posix::WriteWholeFile(path, bytes, language, reason);
    };
    // The graph's PNG alone needs Qt: the window module is loaded for it.
    environment.writePng = [language](const lesson::graph::Scene &scene, const std::string &path, std::string &reason) {
        std::string bytes;
        return GraphPng(scene, bytes, reason, language) && cli::posix::WriteWholeFile(path, bytes, language, reason);
    };
    environment.encodePng = [language](const lesson::graph::Scene &scene, std::string &bytes, std::string &reason) {
        return GraphPng(scene, bytes, reason, language);
    };
    return cli::Run(std::vector<std::string>(argv + 1, argv + argc), environment);
}
