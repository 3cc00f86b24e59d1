#include "ui/report_error.h"

#include "ui/application.h"
#include "ui/modal_dialog.h"

#include <QMessageBox>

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
    QMessageBox box(QMessageBox::Critical, ProgramTitle(),
                    withClosingPeriod(QString::fromUtf8(error.what())), QMessageBox::Ok);
    // The message quotes what the user typed or pasted: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    ExecApplicationModal(box);
}
