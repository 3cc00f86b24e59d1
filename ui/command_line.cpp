// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/command_line.h"

#include "ui/application.h"
#include "ui/graph_view.h"

#include "cli/command_line.h"
#include "cli/posix_io.h"
#include "cli/whole_file.h"

#include "solver/extended_arithmetic.h"

#include <QGuiApplication>

#include <clocale>
#include <iostream>
#include <memory>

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

// Qt paints text only with a QGuiApplication; offscreen, it needs no
// display, and it is made only for a PNG, and ended before main returns.
std::string pngOf(std::unique_ptr<QGuiApplication> &application, const lesson::graph::Scene &scene)
{
    if (!application) {
        static int argc = 1;
        static char name[] = "quadratic";
        static char *argv[] = { name, nullptr };
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    return GraphPng(scene, 1);
}

} // namespace

int RunCommandLine(int argc, char *argv[])
{
    solver::SetArithmeticEnvironment();
    // The system's reasons for a file that cannot be read, in the user's
    // language and characters.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    // Qt's notes (an unset XDG_RUNTIME_DIR for the offscreen PNG) are not
    // the program's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    std::ios::sync_with_stdio(false);
    if (const std::string refusal = cli::CharacterSetRefusal(nl_langinfo(CODESET)); !refusal.empty()) {
        std::cerr << refusal << "\n";
        return cli::kUsageError;
    }
    cli::Environment environment;
    environment.separator = UserDecimalPoint().toStdString();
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
    std::unique_ptr<QGuiApplication> painting;
    environment.writePng = [&painting, language](const lesson::graph::Scene &scene, const std::string &path,
                                                 std::string &reason) {
        return cli::posix::WriteWholeFile(path, pngOf(painting, scene), language, reason);
    };
    environment.encodePng = [&painting](const lesson::graph::Scene &scene, std::string &bytes, std::string &) {
        bytes = pngOf(painting, scene);
        return true;
    };
    return cli::Run(std::vector<std::string>(argv + 1, argv + argc), environment);
}
