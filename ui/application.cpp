// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/application.h"

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QList>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QString &programTitle()
{
    static QString title;
    return title;
}

// Qt ends the program with abort() when its platform plugin finds no
// display, after advice ("Reinstalling the application may fix this
// problem") that is wrong for the usual cause. While the application
// object connects, Qt's messages are held back: on success they go out as
// usual; on that fatal error the user gets one line that names the cause,
// and the exit status 1.
class NoDisplayGuard
{
public:
    NoDisplayGuard() { s_previous = qInstallMessageHandler(hold); }
    ~NoDisplayGuard()
    {
        qInstallMessageHandler(s_previous);
        for (const Held &message : std::as_const(s_held)) {
            const QMessageLogContext context(message.file, message.line, message.function,
                                             message.category);
            s_previous(message.type, context, message.text);
        }
        s_held.clear();
    }
    NoDisplayGuard(const NoDisplayGuard &) = delete;
    NoDisplayGuard &operator=(const NoDisplayGuard &) = delete;

private:
    // The context's strings are Qt's and the program's literals.
    struct Held
    {
        QtMsgType type;
        const char *file;
        int line;
        const char *function;
        const char *category;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtFatalMsg) {
            std::fputs("quadratic: нет доступного дисплея, проверьте DISPLAY или WAYLAND_DISPLAY"
                       " / no usable display: check DISPLAY or WAYLAND_DISPLAY\n",
                       stderr);
            std::fflush(stderr);
            std::_Exit(1);
        }
        s_held.append({ type, context.file, context.line, context.function, context.category, text });
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QList<Held> s_held;
};

} // namespace

QString TitleFromProgramFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ProgramTitle()
{
    return programTitle();
}

QString UserDecimalPoint()
{
    QString localeName;
    for (const char *variable : { "LC_ALL", "LC_NUMERIC", "LANG" }) {
        localeName = qEnvironmentVariable(variable);
        if (!localeName.isEmpty())
            break;
    }
    // An unset or unknown name, "C" and "POSIX" among them, is the C locale.
    return QLocale(localeName).decimalPoint();
}

void ReadLocaleSettings()
{
    solver::SetDecimalSeparator(UserDecimalPoint().toStdString());
}

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    InstallAccessibilityFactory();
    // Not the display name: Qt would append that to every window caption.
    programTitle() = TitleFromProgramFile(applicationFilePath());
    setWindowIcon(ProgramIcon());
    // Lets the desktop match the windows to the menu entry and its icon.
    setDesktopFileName("edu.quadratic.Quadratic");
}

bool TApplication::event(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        ReadLocaleSettings();
    return QApplication::event(event);
}

int RunProgram(const char *programPath)
{
    solver::SetArithmeticEnvironment();
    ReadLocaleSettings();
    // The program reads no command line: Qt sees the program's path alone.
    static int argc = 1;
    static char *argv[] = { const_cast<char *>(programPath), nullptr };
    auto noDisplayGuard = std::make_unique<NoDisplayGuard>();
    TApplication application(argc, argv);
    noDisplayGuard.reset();
    TForm1 Form1;
    TAboutBox AboutBox;
    Form1.SetAboutBox(&AboutBox);
    Form1.show();
    return application.exec();
}
