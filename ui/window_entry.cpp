// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The window module's entry points (ui/window_module.h): the window, and the
// graph's PNG for the command line.
#include "ui/window_module.h"

#include "ui/application.h"
#include "ui/graph_view.h"

#include <QGuiApplication>

#include <exception>
#include <memory>

extern "C" Q_DECL_EXPORT int QuadraticRunWindow(const char *programPath)
{
    return RunProgram(programPath);
}

// Qt paints text only with a QGuiApplication; offscreen, it needs no
// display, and it is ended before the command line returns.
extern "C" Q_DECL_EXPORT bool QuadraticGraphPng(const lesson::graph::Scene *scene, std::string *bytes,
                                                std::string *reason)
{
    try {
        // Qt's notes (an unset XDG_RUNTIME_DIR) are not the program's output.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        static int argc = 1;
        static char name[] = "quadratic";
        static char *argv[] = { name, nullptr };
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const auto painting = std::make_unique<QGuiApplication>(argc, argv);
        *bytes = GraphPng(*scene, 1);
        return true;
    } catch (const std::exception &error) {
        *reason = error.what();
        return false;
    }
}

extern "C" Q_DECL_EXPORT void QuadraticDecimalPoint(const char *localeName, std::string *point)
{
    *point = DecimalPointOf(QString::fromLocal8Bit(localeName)).toStdString();
}
