// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/report_error.h"

#include "ui/modal_dialog.h"
#include "ui/program_title.h"

#include "solver/errors.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>

namespace {

QString withClosingPeriod(QString message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        message += u'.';
    return message;
}

// A pasted text may hold any character. Control characters become their
// visible pictures (NUL as U+2400 "␀", line feed as U+240A "␊", DEL as
// U+2421 "␡"), so that the message is shown whole and on one line.
QString withControlPictures(QString text)
{
    for (QChar &ch : text) {
        if (ch.unicode() < 0x20)
            ch = QChar(char16_t(0x2400 + ch.unicode()));
        else if (ch.unicode() == 0x7F)
            ch = QChar(char16_t(0x2421));
    }
    return text;
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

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

// The first and the last `kept` characters of text around "…", never
// splitting a surrogate pair.
QString keepEnds(const QString &text, qsizetype kept)
{
    qsizetype headEnd = kept;
    if (headEnd > 0 && text[headEnd - 1].isHighSurrogate())
        --headEnd;
    qsizetype tailStart = text.size() - kept;
    if (tailStart < text.size() && text[tailStart].isLowSurrogate())
        ++tailStart;
    return text.left(headEnd) + u'…' + text.mid(tailStart);
}

// The message of a conversion error, its quoted field text shortened in
// the middle just enough for the message to fit in `width` pixels.
QString fittingConvertMessage(const solver::EConvertError &error, const QFontMetrics &metrics,
                              int width)
{
    const QString fieldText = withControlPictures(fromUtf8(error.FieldText()));
    auto messageKeeping = [&](qsizetype kept) {
        const QString shown = kept * 2 >= fieldText.size() ? fieldText : keepEnds(fieldText, kept);
        return withClosingPeriod(fromUtf8(solver::EConvertError::MessageFor(shown.toStdString())));
    };
    QString message = messageKeeping(fieldText.size());
    if (metrics.horizontalAdvance(message) <= width)
        return message;
    // The largest number of characters kept at each end that still fits.
    qsizetype fits = 0, tooMany = (fieldText.size() + 1) / 2;
    while (tooMany - fits > 1) {
        const qsizetype middle = fits + (tooMany - fits) / 2;
        if (metrics.horizontalAdvance(messageKeeping(middle)) <= width)
            fits = middle;
        else
            tooMany = middle;
    }
    return messageKeeping(fits);
}

QString shownMessage(const std::exception &error, const QFont &font)
{
    if (const auto *convertError = dynamic_cast<const solver::EConvertError *>(&error))
        return fittingConvertMessage(*convertError, QFontMetrics(font), widestMessage());
    if (const auto *solverError = dynamic_cast<const solver::ESolverError *>(&error))
        return withClosingPeriod(withControlPictures(fromUtf8(solverError->Message())));
    return withClosingPeriod(withControlPictures(QString::fromUtf8(error.what())));
}

} // namespace

void ReportError(const std::exception &error)
{
    QMessageBox box(QMessageBox::Critical, ProgramTitle(), QString(), QMessageBox::Ok);
    // The message quotes what the user typed or pasted: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(shownMessage(error, box.font()));
    ExecApplicationModal(box);
}
