// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/controls.h"

#include <QApplication>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// The decimal point of the user's locale, read as Qt's system locale reads
// it: the first of LC_ALL, LC_NUMERIC and LANG that is set names the locale.
QString UserDecimalPoint();
// The decimal point of the named locale in Qt's locale data.
QString DecimalPointOf(const QString &localeName);

// Hands the user's decimal point to the solver; called at start-up and
// whenever the application is told that the locale changed.
void ReadLocaleSettings();

// The application object: title, icon "MAINICON", and the locale follow-up.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    // iconImages gives the icon's drawings once the object is connected to
    // the display (see ProgramIconImages, which it is by default).
    TApplication(int &argc, char **argv,
                 const std::function<QList<QImage>()> &iconImages = ProgramIconImages);

protected:
    bool event(QEvent *event) override;
};

// The whole program, in start-up order; returns the exit code.
int RunProgram(const char *programPath);
