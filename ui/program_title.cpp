// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/program_title.h"

#include <QCoreApplication>
#include <QFileInfo>

QString TitleFromProgramFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ProgramTitle()
{
    static const QString title = TitleFromProgramFile(QCoreApplication::applicationFilePath());
    return title;
}
