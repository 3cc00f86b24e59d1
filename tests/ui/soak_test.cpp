// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// Thousands of random events from a fixed seed against the real window and
// its dialog: typed characters of every kind, Tab, Enter, Esc, access keys,
// clicks on every button, pastes, the dialog opened and closed. After each
// step the program must still answer, only the four errors may have reached
// the error box, and each coefficient field may hold only what the key
// filter or a paste put there.
#include "show_active.h"

#include "ui/application.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include <QClipboard>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <map>
#include <random>
#include <set>

namespace {

constexpr unsigned kSeed = 20261222;
constexpr int kSteps = 5000;

bool isDeclaredErrorMessage(const QString &text)
{
    static const QRegularExpression convertError("^'.*' is not a valid floating point value\\.$",
                                                 QRegularExpression::DotMatchesEverythingOption);
    return text == "Floating point division by zero." || text == "Invalid floating point operation."
            || text == "Floating point overflow." || convertError.match(text).hasMatch();
}

bool passesTheFilter(QChar ch)
{
    return ch == u',' || ch == u'-' || (ch >= u'0' && ch <= u'9');
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomEvents();
};

void SoakTest::randomEvents()
{
    solver::SetDecimalSeparator(",");
    QApplication::setQuitOnLastWindowClosed(false); // Exit is one of the events
    TForm1 form;
    TAboutBox aboutBox;
    form.SetAboutBox(&aboutBox);
    QVERIFY(ShowActive(&form));

    std::mt19937 random(kSeed);
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    // Whatever modal window comes up is looked at and closed in one of the
    // ways a user has.
    QStringList unexpectedMessages;
    int errorBoxes = 0, dialogs = 0;
    QTimer closer;
    closer.setInterval(5);
    connect(&closer, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            ++errorBoxes;
            if (!isDeclaredErrorMessage(box->text()))
                unexpectedMessages << box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (modal == &aboutBox) {
            ++dialogs;
            switch (pick(4)) {
            case 0:
                aboutBox.OKButton->click();
                break;
            case 1:
                QTest::keyClick(&aboutBox, Qt::Key_Escape); // ignored
                QTest::keyClick(&aboutBox, Qt::Key_Return);
                break;
            case 2:
                QTest::keyClick(aboutBox.OKButton, Qt::Key_Space);
                break;
            default:
                aboutBox.close();
            }
        }
    });
    closer.start();

    const QString typedKinds[] = {
        "0123456789",
        ",-.+eE ",
        "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВЯ",
        "qwertyuiop!@#$%^&*()_=[]{};:'\"\\|<>/?`~",
        QString(QChar(0x066B)) + "١٢٣",
    };
    const QString pastes[] = {
        QString(3000, u'9'),
        "   ",
        "1e4999",
        "1,5e-300",
        "-2,5E+3",
        "abc",
        "<b>1</b>",
        "\t1",
        "12.5",
        "",
        "0",
        "--",
        "٫",
        "1e-5000",
        "Ж",
    };
    TEdit *const fields[] = { form.Edit1, form.Edit2, form.Edit3 };
    TBitBtn *const buttons[] = { form.BitBtn1, form.BitBtn2, form.BitBtn3, form.BitBtn4 };
    std::map<QLineEdit *, std::set<QChar>> pasted;

    for (int step = 0; step < kSteps; ++step) {
        if (!form.isVisible()) { // Exit was pressed: start again
            QVERIFY2(ShowActive(&form), qPrintable(QString("step %1").arg(step)));
        }
        QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        const int kind = pick(20);
        if (kind < 8) { // a typed character
            const QString &pool = typedKinds[pick(int(std::size(typedKinds)))];
            const QChar ch = pool[pick(int(pool.size()))];
            QTest::sendKeyEvent(QTest::Press, focused, Qt::Key(ch.toUpper().unicode()), QString(ch),
                                Qt::NoModifier);
        } else if (kind == 8) { // a control character or Backspace
            const QChar ch(char16_t(pick(32)));
            QTest::sendKeyEvent(QTest::Press, focused,
                                ch == u'\b' ? Qt::Key_Backspace : Qt::Key(Qt::Key_A + pick(26)),
                                QString(ch), ch == u'\b' ? Qt::NoModifier : Qt::ControlModifier);
        } else if (kind == 9) {
            QTest::keyClick(focused, Qt::Key_Tab);
        } else if (kind == 10) {
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (kind == 11) {
            QTest::keyClick(focused, pick(2) ? Qt::Key_Return : Qt::Key_Enter);
        } else if (kind == 12) {
            QTest::keyClick(focused, Qt::Key_Escape);
        } else if (kind == 13) { // an access key
            const QChar letter = QString("уов")[pick(3)];
            QTest::sendKeyEvent(QTest::Press, &form, Qt::Key(letter.toUpper().unicode()),
                                QString(letter), Qt::AltModifier);
            QTest::sendKeyEvent(QTest::Release, &form, Qt::Key(letter.toUpper().unicode()),
                                QString(letter), Qt::AltModifier);
            // The button shows itself pressed and clicks a moment later,
            // while the next steps go on.
        } else if (kind == 14) { // a click on a button, Exit rarely
            TBitBtn *button = buttons[pick(8) == 0 ? 0 : 1 + pick(3)];
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (kind == 15) { // a click into a field
            QTest::mouseClick(fields[pick(3)], Qt::LeftButton);
        } else if (kind < 18) { // a paste through the field's own action
            TEdit *field = fields[pick(3)];
            const QString &text = pastes[pick(int(std::size(pastes)))];
            QApplication::clipboard()->setText(text);
            field->setFocus();
            field->paste();
            for (QChar ch : text)
                pasted[field].insert(ch);
        } else { // arrows, Home, End, Delete: no character
            const Qt::Key keys[]
                    = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete };
            QTest::keyClick(focused, keys[pick(5)]);
        }

        bool answered = false;
        QTimer::singleShot(0, this, [&answered] { answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
        QVERIFY2(unexpectedMessages.isEmpty(), qPrintable(unexpectedMessages.join(" | ")));
        for (TEdit *field : fields) {
            if (field->text().isEmpty())
                pasted[field].clear();
            for (QChar ch : field->text())
                QVERIFY2(passesTheFilter(ch) || pasted[field].count(ch),
                         qPrintable(QString("step %1: %2 holds %3")
                                            .arg(step)
                                            .arg(field->objectName(), field->text().left(80))));
        }
    }
    closer.stop();
    qInfo("%d steps, %d error boxes, %d statement dialogs", kSteps, errorBoxes, dialogs);
    QVERIFY(errorBoxes > 10); // the run did reach the error report
    QVERIFY(dialogs > 10);
}

int main(int argc, char *argv[])
{
    solver::SetArithmeticEnvironment();
    TApplication application(argc, argv);
    SoakTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "soak_test.moc"
