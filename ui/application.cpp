#include "ui/application.h"

#include "ui/controls.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>

namespace {

QString &programTitle()
{
    static QString title;
    return title;
}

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
    TApplication application(argc, argv);
    TForm1 Form1;
    TAboutBox AboutBox;
    Form1.SetAboutBox(&AboutBox);
    Form1.show();
    return application.exec();
}
