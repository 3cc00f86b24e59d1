// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// «Проверить себя» in «Решение и график», driven by keys as a student
// would, in a real X server with a window manager: Ctrl+P, the answers
// typed and checked with Enter, the marks and the slips named, an answer
// that cannot be read, a new equation and «Решить в главном окне», the
// access keys and what a screen reader is told.
#include "main_window_fixture.h"

#include "ui/application.h"
#include "ui/practice_panel.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

#include "forms/access_keys.h"
#include "forms/practice_form.h"
#include "forms/solution_window.h"
#include "lesson/graph.h"
#include "lesson/practice.h"

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <initializer_list>
#include <QTextBlock>

#include <map>
#include <memory>

namespace {

namespace form = forms::practice_form;
namespace practice = lesson::practice;

QString caption(const char *text)
{
    return QString::fromUtf8(text);
}

// The keys a person presses, one by one, into the focused control.
void typeKeys(const QString &text)
{
    for (QChar ch : text)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(ch.toUpper().unicode()), Qt::NoModifier,
                        -1);
}

void press(QKeySequence keys)
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keySequence(focused, keys);
}

// Alt and a Cyrillic letter, as the access keys are pressed. A button's
// key shows it pressed a moment before it acts, as a click would.
void pressAccessKey(char16_t letter)
{
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(QChar(letter).toUpper().unicode()),
                        QString(QChar(letter)), Qt::AltModifier);
    QTest::qWait(300);
}

// A line of the checks, its no-break spaces (the lines wrap between whole
// terms only) as plain ones.
QString checkLine(const TPracticePanel *panel, int number)
{
    return panel->Checks->document()->findBlockByNumber(number).text().replace(QChar(0xA0), u' ');
}

// The access key of a caption: the letter after its "&", in upper case.
char32_t accessKeyOf(const QString &text)
{
    const qsizetype amp = text.indexOf(u'&');
    return amp >= 0 && amp + 1 < text.size() ? char32_t(text[amp + 1].toUpper().unicode()) : 0;
}

// How many times a control was shown anew to assistive tools, which is how
// Announce has a screen reader speak.
std::map<QObject *, int> g_shown;
void countShown(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::ObjectShow)
        ++g_shown[event->object()];
}

} // namespace

class PracticeWindowTest : public MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void nothingOfPracticeBeforeItIsAskedFor();
    void aWrongDNamesTheSlipAndTheRootsAreRightInEitherOrder();
    void anUnreadableAnswerIsNeverWrong();
    void tabGoesThroughTheFormInOrder();
    void newEquationLeavesTheMainWindowUntilAsked();
    void accessKeysSharedWithNothingInTheWindow();
    void screenReadersReadTheFormInWords();
    void aSmallWindowScrollsTheForm();
    void checkAnswersAtOnce();
    void escClosesTheWindowFromTheForm();

private:
    TSolutionWindow *openPractice();
};

void PracticeWindowTest::init()
{
    QVERIFY(openMainWindow());
    g_shown.clear();
}

void PracticeWindowTest::cleanup()
{
    closeMainWindow();
}

// F2, then Ctrl+P in «Решение и график».
TSolutionWindow *PracticeWindowTest::openPractice()
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), Qt::Key_F2);
    TSolutionWindow *window = form->SolutionWindow();
    if (!window || !QTest::qWaitFor([window] { return window->isActiveWindow(); }, 5000))
        return nullptr;
    press(QKeySequence(caption(form::kToggleShortcut)));
    return window->Practice() && window->IsPractising() ? window : nullptr;
}

void PracticeWindowTest::nothingOfPracticeBeforeItIsAskedFor()
{
    compute(form.get(), "1", "-3", "2");
    QTest::keyClick(form->Edit3, Qt::Key_F2);
    TSolutionWindow *window = form->SolutionWindow();
    QVERIFY(window);
    QTRY_VERIFY(window->isActiveWindow());
    QVERIFY(!window->Practice());
    QCOMPARE(window->PracticeButton->text(), caption(form::kPracticeButton));
    // The steps as before, the button under them.
    QVERIFY(window->Steps->isVisible());
    QVERIFY(window->PracticeButton->geometry().top() > window->Steps->geometry().bottom());
    QCOMPARE(window->Graph->size(), QSize(278, 431));
}

void PracticeWindowTest::aWrongDNamesTheSlipAndTheRootsAreRightInEitherOrder()
{
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(countShown);
    const auto restore = qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });
    QTRY_VERIFY2(QAccessible::isActive(), "no accessibility bus with a screen reader");
    compute(form.get(), "1", "-3", "2");
    TSolutionWindow *window = openPractice();
    QVERIFY(window);
    TPracticePanel *panel = window->Practice();
    QCOMPARE(panel->HeadEquation->text(), "x² − 3x + 2 = 0");
    QCOMPARE(panel->HeadKind->text(), caption(form::kFromMainWindow));
    QVERIFY(!window->Steps->isVisible());
    QCOMPARE(window->PracticeButton->text(), caption(form::kSolutionButton));
    QCOMPARE(QApplication::focusWidget(), panel->DField);
    // The graph would show the roots: hidden until the check.
    QVERIFY(!window->Graph->isVisible());
    QVERIFY(!window->ListenButton->isEnabled());
    QVERIFY(!window->CopyButton->isEnabled()); // the copied steps would hold the roots
    QVERIFY(!panel->D1Field->isVisible()); // b = −3 is odd
    QCOMPARE(panel->Announcer()->accessibleDescription(),
             caption(form::kSolveSpoken) + " x в квадрате минус 3x плюс 2 равно 0");

    // (−3)² taken as −9: D = −9 − 8 = −17.
    typeKeys("-17");
    g_shown.clear();
    QTest::keyClick(panel->DField, Qt::Key_Return);
    QCOMPARE(panel->DMark->text(), "✗");
    QVERIFY2(checkLine(panel, 0).startsWith(caption("✗ D = 1,")), qPrintable(checkLine(panel, 0)));
    QVERIFY2(checkLine(panel, 0).endsWith(caption("Вы забыли, что (−3)² = 9, а не −9.")), qPrintable(checkLine(panel, 0)));
    // The line and its words are the core's.
    const std::vector<practice::Checked> expected
            = practice::Check({ 1, -3, 2 }, { .d = "-17" }, solver::DecimalSeparator());
    QCOMPARE(expected.front().slip, practice::Slip::kSquareSign);
    QCOMPARE(checkLine(panel, 0), QString::fromStdString(expected.front().text));
    QCOMPARE(panel->Checks->SpokenText().section(u'\n', 0, 0), QString::fromStdString(expected.front().spoken));
    QVERIFY(!QString::fromStdString(expected.front().spoken).contains(u'²'));
    // Said once, in words.
    QCOMPARE(g_shown[panel->Announcer()], 1);
    QVERIFY(panel->Announcer()->accessibleDescription().startsWith(QString::fromStdString(expected.front().spoken)));
    QVERIFY(window->Graph->isVisible());
    QVERIFY(window->ListenButton->isEnabled());
    QVERIFY(window->CopyButton->isEnabled());

    // The right D, the count by the arrow keys, the roots in reverse order.
    panel->DField->selectAll();
    typeKeys("1");
    QTest::keyClick(panel->DField, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel->Count);
    QTest::keyClick(panel->Count, Qt::Key_Down);
    QTest::keyClick(panel->Count, Qt::Key_Down);
    QTest::keyClick(panel->Count, Qt::Key_Down);
    QCOMPARE(panel->Count->currentText(), "2");
    QTest::keyClick(panel->Count, Qt::Key_Tab);
    typeKeys("2");
    QTest::keyClick(panel->X1Field, Qt::Key_Tab);
    typeKeys("1");
    g_shown.clear();
    QTest::keyClick(panel->X2Field, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(panel->DMark->text(), "✓");
    QCOMPARE(panel->CountMark->text(), "✓");
    QCOMPARE(panel->X1Mark->text(), "✓");
    QCOMPARE(panel->X2Mark->text(), "✓");
    for (int i = 0; i < 4; ++i)
        QVERIFY2(checkLine(panel, i).startsWith(caption("✓")), qPrintable(checkLine(panel, i)));
    QCOMPARE(g_shown[panel->Announcer()], 1);

    // One root chosen: x₂ is left out, and cleared.
    panel->Count->setFocus();
    QTest::keyClick(panel->Count, Qt::Key_Up);
    QCOMPARE(panel->Count->currentText(), "1");
    QVERIFY(!panel->X2Field->isEnabled());
    QVERIFY(panel->X2Field->text().isEmpty());

    // Ctrl+P again: the steps back, the graph the main window's.
    press(QKeySequence(caption(form::kToggleShortcut)));
    QVERIFY(!window->IsPractising());
    QVERIFY(window->Steps->isVisible());
    QVERIFY(!panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), window->Steps);
    QCOMPARE(window->PracticeButton->text(), caption(form::kPracticeButton));
    QVERIFY(window->Graph->isVisible());
}

void PracticeWindowTest::anUnreadableAnswerIsNeverWrong()
{
    compute(form.get(), "2", "3", "-5");
    TSolutionWindow *window = openPractice();
    QVERIFY(window);
    TPracticePanel *panel = window->Practice();
    panel->X1Field->setFocus();
    typeKeys("1.5"); // a point where the separator is a comma
    QTest::keyClick(panel->X1Field, Qt::Key_Return);
    QCOMPARE(panel->X1Mark->text(), "?");
    const practice::Answer read = practice::ReadAnswer("1.5", ",");
    QCOMPARE(read.typed, practice::Typed::kUnreadable);
    QString all = panel->Checks->toPlainText().replace(QChar(0xA0), u' ');
    QVERIFY2(all.contains(QString::fromStdString(read.problem)), qPrintable(all));
    QVERIFY(!all.contains(caption("✗")));
    // Checked, even unread: the student has asked for the answers, and the
    // graph may show them.
    QVERIFY(window->Graph->isVisible());

    // The roots divided by 2 instead of 2a = 4: −5 and 2.
    panel->X1Field->selectAll();
    typeKeys("-5");
    QTest::keyClick(panel->X1Field, Qt::Key_Tab);
    typeKeys("2");
    QTest::keyClick(panel->X2Field, Qt::Key_Return);
    all = panel->Checks->toPlainText().replace(QChar(0xA0), u' ');
    QVERIFY2(all.contains(caption("разделён на 2")), qPrintable(all));
}

void PracticeWindowTest::tabGoesThroughTheFormInOrder()
{
    compute(form.get(), "1", "-4", "3"); // b even: D₁ asked for
    TSolutionWindow *window = openPractice();
    QVERIFY(window);
    TPracticePanel *panel = window->Practice();
    QVERIFY(panel->D1Field->isVisible());
    const QList<QWidget *> expected { panel->DField, panel->D1Field, panel->Count, panel->X1Field, panel->X2Field,
                                      panel->CheckButton, panel->Checks };
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
    // «Решить в главном окне» is off for the main window's own equation; the
    // graph is hidden, and with it what would give the roots away (listening,
    // saving, copying the steps): the toggle is next, then «Закрыть».
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->PracticeButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->CloseButton);
    // The toggle, pressed by Space, turns the form back.
    window->PracticeButton->setFocus();
    QTest::keyClick(window->PracticeButton, Qt::Key_Space);
    QVERIFY(!window->IsPractising());
}

void PracticeWindowTest::newEquationLeavesTheMainWindowUntilAsked()
{
    compute(form.get(), "1", "-3", "2");
    TSolutionWindow *window = openPractice();
    QVERIFY(window);
    TPracticePanel *panel = window->Practice();
    QVERIFY(!panel->MainWindowButton->isEnabled());
    // The steps follow every computation: unchanged, nothing was computed.
    const QString steps = window->Steps->toPlainText();

    pressAccessKey(u'у'); // «Уровень»
    QCOMPARE(QApplication::focusWidget(), panel->Level);
    QTest::keyClick(panel->Level, Qt::Key_Down);
    QCOMPARE(panel->Level->currentText().toStdString(), std::string(practice::LevelTitle(practice::Level::kRationalRoots)));
    pressAccessKey(u'н'); // «Новое уравнение»
    QCOMPARE(panel->HeadKind->text(), caption(form::kNewEquation));
    QVERIFY(panel->HeadEquation->text() != "x² − 3x + 2 = 0");
    QCOMPARE(QApplication::focusWidget(), panel->DField);
    QVERIFY(!window->Graph->isVisible());
    QVERIFY(panel->MainWindowButton->isEnabled());
    // The main window keeps its fields.
    QCOMPARE(form->Edit1->text(), "1");
    QCOMPARE(form->Edit2->text(), "-3");
    QCOMPARE(form->Edit3->text(), "2");

    // The check answers for the new equation, and its graph is its own.
    QTest::keyClick(panel->DField, Qt::Key_Return);
    QVERIFY(window->Graph->isVisible());
    const std::string own = lesson::graph::PlanOf(panel->OwnSolution().GraphFacts()).spokenDescription;
    QVERIFY(!own.empty());
    QCOMPARE(window->Graph->accessibleDescription(), QString::fromStdString(own));
    // «Копировать решение» copies the form's equation's steps, not the main window's.
    QTest::mouseClick(window->CopyButton, Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text().replace(QChar(0xA0), u' ');
    QVERIFY2(copied.contains(panel->HeadEquation->text()), qPrintable(copied.left(200)));
    QVERIFY(!copied.contains("x² − 3x + 2 = 0"));

    // Enter on «Новое уравнение» presses it, as Alt+Н does.
    const QString drawn = panel->HeadEquation->text();
    panel->NewButton->setFocus();
    QTest::keyClick(panel->NewButton, Qt::Key_Return);
    QVERIFY(panel->HeadEquation->text() != drawn);
    QCOMPARE(QApplication::focusWidget(), panel->DField);
    const QStringList coefficients = panel->CoefficientTexts();

    // Asked, the coefficients go into the main window as typed, computed
    // only by the student's own Enter there.
    panel->DField->setFocus();
    pressAccessKey(u'г');
    QCOMPARE(form->Edit1->text(), coefficients[0]);
    QCOMPARE(form->Edit2->text(), coefficients[1]);
    QCOMPARE(form->Edit3->text(), coefficients[2]);
    QCOMPARE(window->Steps->toPlainText(), steps);
    QTRY_VERIFY(form->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), form->Edit3);
    // Computed there, it is the form's equation still, answers kept.
    panel->X1Field->setText("7");
    QTest::keyClick(form->Edit3, Qt::Key_Return);
    QVERIFY(window->Steps->toPlainText() != steps);
    QVERIFY2(window->Steps->toPlainText().contains(panel->HeadEquation->text().replace(u' ', QChar(0xA0)))
                     || window->Steps->toPlainText().replace(QChar(0xA0), u' ').contains(panel->HeadEquation->text()),
             qPrintable(panel->HeadEquation->text()));
    QCOMPARE(panel->HeadKind->text(), caption(form::kFromMainWindow));
    QCOMPARE(panel->X1Field->text(), "7");
    QVERIFY(!panel->MainWindowButton->isEnabled());
    // Another equation computed there: the form follows it, cleared.
    compute(form.get(), "1", "0", "-4");
    QCOMPARE(panel->HeadEquation->text(), "x² − 4 = 0");
    QVERIFY(panel->X1Field->text().isEmpty());
    QVERIFY(!window->Graph->isVisible());
}

// Each key presses one control of the window, by the rule both front ends
// share; the toggle's two captions count as two.
void PracticeWindowTest::accessKeysSharedWithNothingInTheWindow()
{
    compute(form.get(), "1", "-4", "3");
    TSolutionWindow *window = openPractice();
    QVERIFY(window);
    std::vector<char32_t> keys;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button != window->PracticeButton)
            keys.push_back(accessKeyOf(button->text()));
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy())
            keys.push_back(accessKeyOf(label->text()));
    keys.push_back(accessKeyOf(caption(form::kPracticeButton)));
    keys.push_back(accessKeyOf(caption(form::kSolutionButton)));
    for (const char *ours : { form::kNewButton, form::kCheckButton, form::kSolveInMainWindow, form::kLevelLabel,
                              form::kCountLabel, form::kPracticeButton, form::kSolutionButton }) {
        const char32_t key = accessKeyOf(caption(ours));
        QVERIFY2(key != 0, ours);
        const forms::AccessKeyAction action = forms::ActOnAccessKey(keys, key, -1);
        QVERIFY2(action.press, ours);
    }
    // And the key works: Alt+Р shows the solution again.
    pressAccessKey(u'р');
    QVERIFY(!window->IsPractising());
    pressAccessKey(u'о');
    QVERIFY(window->IsPractising());
}

// Each field named in words, the checks a read-only text whose lines are
// the core's spoken ones.
void PracticeWindowTest::screenReadersReadTheFormInWords()
{
    compute(form.get(), "1", "-4", "3");
    TSolutionWindow *window = openPractice();
    QVERIFY(window);
    TPracticePanel *panel = window->Practice();
    const auto name = [](QWidget *widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QCOMPARE(name(panel->DField), "D");
    QCOMPARE(name(panel->D1Field), "D первое");
    QCOMPARE(name(panel->X1Field), "x первое");
    QCOMPARE(name(panel->X2Field), "x второе");
    // A list is named by its label, through the relation Orca reads (Qt
    // gives its name as the item chosen).
    for (QWidget *list : { static_cast<QWidget *>(panel->Count), static_cast<QWidget *>(panel->Level) }) {
        QStringList labels;
        for (const auto &[other, relation] : QAccessible::queryAccessibleInterface(list)->relations())
            if (relation & (QAccessible::Label | QAccessible::Labelled))
                labels << other->text(QAccessible::Name);
        QCOMPARE(labels, QStringList { caption(list == panel->Count ? form::kCountLabel : form::kLevelLabel).remove(u'&') });
    }
    // Orca names a field by its label's name, not by the field's own: the
    // labels are named in words too.
    for (QWidget *field : { panel->DField, panel->D1Field, panel->X1Field, panel->X2Field }) {
        QStringList labels;
        for (const auto &[other, relation] : QAccessible::queryAccessibleInterface(field)->relations())
            if (relation & QAccessible::Label)
                labels << other->text(QAccessible::Name);
        QCOMPARE(labels, QStringList { name(field) });
    }
    // A list's chosen item, which Orca finds in no other place, is its
    // description; one chosen by the arrow keys is told.
    QCOMPARE(panel->Count->accessibleDescription(), caption(form::kCountNotGiven));
    QCOMPARE(panel->Level->accessibleDescription(), panel->Level->currentText());
    panel->Count->setFocus();
    QTest::keyClick(panel->Count, Qt::Key_Down);
    QCOMPARE(panel->Count->accessibleDescription(), "0");
    QCOMPARE(panel->Announcer()->accessibleDescription(), "0");
    panel->Count->setCurrentIndex(0);
    panel->DField->setFocus();
    QCOMPARE(name(panel->Checks), caption(form::kChecksName));
    QAccessibleInterface *checks = QAccessible::queryAccessibleInterface(panel->Checks);
    QVERIFY(checks->state().readOnly);
    QVERIFY(!checks->editableTextInterface());

    typeKeys("4");
    QTest::keyClick(panel->DField, Qt::Key_Return);
    const std::vector<practice::Checked> expected
            = practice::Check({ 1, -4, 3 }, { .d = "4" }, solver::DecimalSeparator());
    QStringList spoken;
    for (const practice::Checked &checked : expected)
        spoken << QString::fromStdString(checked.spoken);
    QAccessibleTextInterface *text = checks->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), spoken.join(u'\n'));
    QVERIFY2(spoken.front().startsWith(caption("Верно")), qPrintable(spoken.front()));
}

// Made as small as it goes, the window scrolls the form to the control
// Tab reaches.
void PracticeWindowTest::aSmallWindowScrollsTheForm()
{
    compute(form.get(), "1", "-4", "3");
    TSolutionWindow *window = openPractice();
    QVERIFY(window);
    TPracticePanel *panel = window->Practice();
    auto *area = window->findChild<QScrollArea *>("PracticeArea");
    QVERIFY(area);
    // At its first size the whole form shows, D₁ included, without bars:
    // once the layout it asks for has been done.
    QCOMPARE(window->size(), QSize(640, 480));
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
    window->resize(forms::solution_window::kSmallestClientSize.width,
                   forms::solution_window::kSmallestClientSize.height);
    QTRY_COMPARE(window->height(), forms::solution_window::kSmallestClientSize.height);
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    panel->X2Field->setFocus();
    for (QWidget *next : { static_cast<QWidget *>(panel->CheckButton), static_cast<QWidget *>(panel->Checks) }) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        const QRect shown(next->mapTo(area->viewport(), QPoint(0, 0)), QSize(1, 1));
        QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(next->objectName()));
    }
    QVERIFY(window->PracticeButton->geometry().bottom() < window->ListenButton->geometry().top());
}

// The check answers at once, for coefficients with many digits too; its
// time is printed (the budget is held by bench/, not by a window test).
void PracticeWindowTest::checkAnswersAtOnce()
{
    compute(form.get(), "1,0000000001", "-3,123456789012345", "2,5");
    TSolutionWindow *window = openPractice();
    QVERIFY(window);
    TPracticePanel *panel = window->Practice();
    typeKeys("-17,5");
    QTest::keyClick(panel->DField, Qt::Key_Tab);
    QTest::keyClick(panel->Count, Qt::Key_Down);
    QTest::keyClick(panel->Count, Qt::Key_Down);
    QTest::keyClick(panel->Count, Qt::Key_Down);
    QTest::keyClick(panel->Count, Qt::Key_Tab);
    typeKeys("1,5");
    QTest::keyClick(panel->X1Field, Qt::Key_Tab);
    typeKeys("(3+sqrt5)/2");
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(panel->X2Field, Qt::Key_Return);
    const qint64 took = clock.elapsed();
    qInfo("«Проверить» took %lld ms", took);
    QCOMPARE(panel->DMark->text(), "✗");
    QCOMPARE(panel->X2Mark->text(), "✗");
}

void PracticeWindowTest::escClosesTheWindowFromTheForm()
{
    TSolutionWindow *window = openPractice();
    QVERIFY(window);
    // No equation computed yet: the form gives one of its own.
    QCOMPARE(window->Practice()->HeadKind->text(), caption(form::kNewEquation));
    QTest::keyClick(window->Practice()->DField, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(form->isVisible());
    QTRY_VERIFY(form->isActiveWindow());
    // Opened again, it is the form still, the focus in its first answer.
    QTest::keyClick(form->Edit1, Qt::Key_F2);
    QTRY_VERIFY(window->isActiveWindow());
    QVERIFY(window->IsPractising());
    QCOMPARE(QApplication::focusWidget(), window->Practice()->DField);
}

int main(int argc, char *argv[])
{
    solver::SetArithmeticEnvironment();
    TApplication application(argc, argv);
    PracticeWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "practice_window_test.moc"
