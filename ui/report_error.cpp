#include "ui/report_error.h"

#include "ui/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

QString withClosingPeriod(QString message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        message += u'.';
    return message;
}

} // namespace

void ReportError(const std::exception &error)
{
    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QPointer<QWidget> focusedControl = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, ProgramTitle(),
                    withClosingPeriod(QString::fromUtf8(error.what())), QMessageBox::Ok);
    // The message quotes what the user typed or pasted: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // Kept above the window it reports on, though owned by no window.
    if (activeWindow && activeWindow->windowHandle()) {
        box.winId();
        box.windowHandle()->setTransientParent(activeWindow->windowHandle());
    }
    box.exec();

    if (activeWindow) {
        activeWindow->activateWindow();
        activeWindow->raise();
    }
    if (focusedControl)
        focusedControl->setFocus(Qt::ActiveWindowFocusReason);
}
