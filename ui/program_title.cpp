// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/program_title.h"

#include "forms/program_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Goes through QString because toLower() works on Unicode characters; lowering UTF-8 byte by byte
// would miss letters outside ASCII.
std::string lowerCase(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toLower().toStdString();
}

} // namespace

QString TitleFromProgramFile(const QString &path)
{
    return QString::fromStdString(
            forms::TitleFromFileName(QFileInfo(path).fileName().toStdString(), lowerCase));
}

QString ProgramTitle()
{
    // Worked out on the first call and kept for the run, so that call must not come before the
    // application object exists.
    static const QString title = TitleFromProgramFile(QCoreApplication::applicationFilePath());
    return title;
}
