// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The main window pixel for pixel as the program drew it before it had
// «Решение и график»: the committed references were grabbed from that
// program (commit e224815) in the states below, under a bare window
// manager. QUADRATIC_WRITE_REFERENCES=1 writes them anew from this one.
#include "show_active.h"

#include "ui/application.h"
#include "ui/unit1.h"

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The caret does not blink, so that it is in every grab alike.
void grabSteadily()
{
    QApplication::setCursorFlashTime(0);
}

void compute(TForm1 *form, const char *a, const char *b, const char *c)
{
    int field = 0;
    for (TEdit *edit : { form->Edit1, form->Edit2, form->Edit3 }) {
        edit->setFocus();
        QTest::keyClicks(edit, field == 0 ? a : field == 1 ? b : c);
        ++field;
    }
    QTest::keyClick(form->Edit3, Qt::Key_Return);
}

// The grab against tests/ui/data/main-window-NAME.png.
void expectReference(TForm1 *form, const QString &name)
{
    QApplication::processEvents();
    const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = QStringLiteral(QUADRATIC_MAIN_WINDOW_REFERENCES "/main-window-%1.png").arg(name);
    if (qEnvironmentVariableIsSet("QUADRATIC_WRITE_REFERENCES")) {
        QVERIFY(shown.save(path));
        return;
    }
    const QImage committed = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!committed.isNull(), qPrintable(path));
    QCOMPARE(shown.size(), committed.size());
    if (shown != committed) {
        shown.save(QDir::temp().filePath("main-window-" + name + "-shown.png"));
        QFAIL(qPrintable(name + ": the main window's pixels differ from " + path + " (saved the grab in "
                         + QDir::tempPath() + ")"));
    }
}

} // namespace

class MainWindowPixelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fresh();
    void afterComputing();
    void behindAnotherWindow();

private:
    // «Решение и график» by F2 (for the references, a plain window took
    // its place).
    QWidget *openAnotherWindow();

    std::unique_ptr<TForm1> form;
};

void MainWindowPixelsTest::init()
{
    grabSteadily();
    solver::SetDecimalSeparator(",");
    form = std::make_unique<TForm1>();
    QVERIFY(ShowActive(form.get()));
}

void MainWindowPixelsTest::cleanup()
{
    form.reset();
}

QWidget *MainWindowPixelsTest::openAnotherWindow()
{
    QTest::keyClick(form->Edit3, Qt::Key_F2);
    return form->SolutionWindow();
}

void MainWindowPixelsTest::fresh()
{
    expectReference(form.get(), "fresh");
}

void MainWindowPixelsTest::afterComputing()
{
    compute(form.get(), "1", "-3", "2");
    expectReference(form.get(), "two-roots");
    // The window opened and closed, its menu too: the main window as before.
    QWidget *other = openAnotherWindow();
    QVERIFY(other);
    QVERIFY(ShowActive(other));
    other->close();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTimer::singleShot(300, [] {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(600, 190), form->mapToGlobal(QPoint(600, 190)));
    QApplication::sendEvent(form.get(), &menuEvent);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    expectReference(form.get(), "two-roots");
}

void MainWindowPixelsTest::behindAnotherWindow()
{
    compute(form.get(), "2", "1", "5");
    QWidget *other = openAnotherWindow();
    QVERIFY(other);
    QVERIFY(ShowActive(other));
    expectReference(form.get(), "no-roots-inactive");
}

int main(int argc, char *argv[])
{
    solver::SetArithmeticEnvironment();
    TApplication application(argc, argv);
    MainWindowPixelsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_pixels_test.moc"
