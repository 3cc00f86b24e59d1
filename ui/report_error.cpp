// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/report_error.h"

#include "ui/modal_dialog.h"
#include "ui/program_title.h"

#include "forms/error_text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>

namespace {

// The widest line of text a message box can show on the screen it opens on
// (Qt limits a box to this, less its icon and margins), so that a message
// no wider than it wraps to a few lines at most.
int widestMessage()
{
    const QWidget *window = QApplication::activeWindow();
    const QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return 1000;
    const int screenWidth = screen->availableGeometry().width();
    const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    return std::max(200, boxLimit - 120);
}

} // namespace

void ReportError(const std::exception &error)
{
    QMessageBox box(QMessageBox::Critical, ProgramTitle(), QString(), QMessageBox::Ok);
    // The message quotes what the user typed or pasted: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    const QFontMetrics metrics(box.font());
    auto width = [&metrics](const std::string &text) {
        return metrics.horizontalAdvance(QString::fromStdString(text));
    };
    box.setText(QString::fromStdString(forms::ShownErrorMessage(error, width, widestMessage())));
    ExecApplicationModal(box);
}
