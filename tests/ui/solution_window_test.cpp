// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// «Решение и график» driven as a person would, in a real X server with a
// window manager: F2 and the context menu, Esc and «Закрыть», the modal
// rule, the steps following Compute, the clipboard, and what a screen
// reader reads.
#include "expect_message_box.h"
#include "main_window_fixture.h"
#include "show_active.h"
#include "sound_frames.h"

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/on_screen.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

#include "forms/solution_window.h"
#include "lesson/lesson.h"

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <tuple>

namespace {

const QString kCaption = QString::fromUtf8(forms::solution_window::kCaption);
namespace window = forms::solution_window;

// A line as shown, its no-break spaces read as the blanks they stand for
// and its word joiners as nothing.
QString line(const TSolutionWindow *window, int number)
{
    return window->Steps->document()->findBlockByNumber(number).text().replace(QChar(0x00A0), u' ').remove(QChar(0x2060));
}

QString shownText(const TSolutionWindow *window)
{
    return window->Steps->toPlainText().replace(QChar(0x00A0), u' ').remove(QChar(0x2060));
}

int windowsTitled(const QString &title)
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += window->isVisible() && window->windowTitle() == title;
    return count;
}

// The lesson's lines for a run, as the window should show them.
QString expectedText(const char *a, const char *b, const char *c)
{
    lesson::Recorder run;
    const solver::Solution solution = solver::Solve(a, b, c, run);
    lesson::LastSolution last;
    last.Follow(solution, run, solver::DecimalSeparator());
    QStringList lines;
    for (const lesson::Line &l : last.Lines())
        lines << QString::fromStdString(l.text);
    return lines.join(u'\n');
}

// The context menu a right click at point of widget opens: its actions'
// texts, read while it is open, or nothing when no menu opens.
QStringList contextMenuAt(QWidget *widget, QPoint point)
{
    QStringList texts;
    QTimer::singleShot(200, [&texts] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                texts << action->text() + (action->shortcut().isEmpty() ? "" : "\t" + action->shortcut().toString());
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &event);
    QTest::qWait(300);
    return texts;
}

} // namespace

class SolutionWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void f2OpensItBesideTheMainWindowAndNeverASecond();
    void contextMenuOnTheFreeAreaAndTheGroupBoxes();
    void escAndCloseHideItWhereItWas();
    void followsEveryComputeThatReadsThreeCoefficients();
    void stepsWrapBetweenWholeTerms();
    void cannotOpenWhileAModalWindowIsOpen();
    void copiesTheStepsAsPlainText();
    void screenReadersReadTheLinesInWords();
    void closesWithTheMainWindow();
    void graphViewMovesByKeysWheelAndDrag();
    void graphSavedAsPngAndSvg();
    void saveDialogInRussian();
    void graphDrawnThroughItsMarks_data();
    void graphDrawnThroughItsMarks();
    void traceHeardThroughTheSoundServer_data();
    void traceHeardThroughTheSoundServer();
    void traceStoppedByHEscAndTheButton();
    void withoutSoundTheWindowSaysWhy();
    void thousandComputationsWithTheWindowOpen();
    void commandLineWritesTheSavedGraph();

private:
    TSolutionWindow *pressF2();
    void backToTheMainWindow();

    std::unique_ptr<TForm1> form;
    std::unique_ptr<TAboutBox> aboutBox;
};

void SolutionWindowTest::init()
{
    solver::SetDecimalSeparator(",");
    aboutBox = std::make_unique<TAboutBox>();
    form = std::make_unique<TForm1>();
    form->SetAboutBox(aboutBox.get());
    QVERIFY(ShowActive(form.get()));
}

void SolutionWindowTest::cleanup()
{
    form.reset();
    aboutBox.reset();
}

TSolutionWindow *SolutionWindowTest::pressF2()
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), Qt::Key_F2);
    TSolutionWindow *window = form->SolutionWindow();
    // Not qWaitForWindowActive: Qt takes a window for active while the
    // window it is owned by is.
    if (window && !QTest::qWaitFor([window] { return window->isActiveWindow(); }, 5000))
        qWarning("«Решение и график» is not active");
    return window;
}

// The main window active again, the focus in one of its fields.
void SolutionWindowTest::backToTheMainWindow()
{
    form->activateWindow();
    form->Edit3->setFocus();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }, 5000))
        qWarning("the main window is not active");
}

void SolutionWindowTest::f2OpensItBesideTheMainWindowAndNeverASecond()
{
    QVERIFY(!form->SolutionWindow()); // nothing of it made before it opens
    compute(form.get(), "1", "-3", "2");
    TSolutionWindow *window = pressF2();
    QVERIFY(window);
    QVERIFY(window->isActiveWindow());
    QCOMPARE(window->windowTitle(), kCaption);
    QCOMPARE(QApplication::focusWidget(), window->Steps);
    QCOMPARE(window->size(), QSize(640, 480));
    QCOMPARE(line(window, 0), "Решение");
    QCOMPARE(line(window, 1), "x² − 3x + 2 = 0");
    QCOMPARE(line(window, 2), "a = 1, b = −3, c = 2.");
    QCOMPARE(line(window, 3), "D = b² − 4ac = (−3)² − 4·1·2 = 9 − 8 = 1");
    QCOMPARE(shownText(window), expectedText("1", "-3", "2"));

    // Beside the main window as the shared rule places it, on its screen.
    const QRect expected = BesideWindowOnItsScreen(form->frameGeometry(), window->frameGeometry().size());
    QTRY_COMPARE(window->frameGeometry().topLeft(), expected.topLeft());
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(window->frameGeometry()));
    QVERIFY(!window->frameGeometry().intersects(form->frameGeometry()) || expected == window->frameGeometry());

    // F2 from the main window again brings the same window to the front.
    QVERIFY(ShowActive(form.get()));
    form->Edit1->setFocus();
    QCOMPARE(pressF2(), window);
    QTRY_VERIFY(window->isActiveWindow());
    QCOMPARE(windowsTitled(kCaption), 1);
}

void SolutionWindowTest::contextMenuOnTheFreeAreaAndTheGroupBoxes()
{
    const QStringList ours { QString::fromUtf8(forms::solution_window::kMenuItem) + "\tF2" };
    QCOMPARE(contextMenuAt(form.get(), QPoint(600, 190)), ours); // between the buttons
    QCOMPARE(contextMenuAt(form->GroupBox1, QPoint(20, 80)), ours);
    QCOMPARE(contextMenuAt(form->GroupBox3, QPoint(200, 100)), ours);
    QCOMPARE(contextMenuAt(form->Label4, QPoint(2, 2)), ours); // a label is the box's
    // The fields keep their edit menu, without the item.
    const QStringList fieldMenu = contextMenuAt(form->Edit1, QPoint(5, 5));
    QVERIFY(!fieldMenu.isEmpty());
    QVERIFY(!fieldMenu.contains(ours.front()));

    // The item opens the window.
    QTimer::singleShot(200, [] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            menu->actions().front()->trigger();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(600, 190), form->mapToGlobal(QPoint(600, 190)));
    QApplication::sendEvent(form.get(), &event);
    QTRY_VERIFY(form->SolutionWindow() && form->SolutionWindow()->isVisible());
    QCOMPARE(line(form->SolutionWindow(), 0).toStdString(), std::string(lesson::kInvitation));
}

void SolutionWindowTest::escAndCloseHideItWhereItWas()
{
    TSolutionWindow *window = pressF2();
    QVERIFY(window);
    window->move(window->pos() + QPoint(-40, 30));
    QTRY_VERIFY(window->isVisible());
    QTest::qWait(200);
    const QPoint moved = window->frameGeometry().topLeft();

    QTest::keyClick(window->Steps, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    QTRY_VERIFY(form->isActiveWindow());
    QVERIFY(form->isVisible()); // Esc closes only this window

    QCOMPARE(pressF2(), window);
    QTRY_COMPARE(window->frameGeometry().topLeft(), moved);
    window->CloseButton->click();
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(form->isVisible());
}

void SolutionWindowTest::followsEveryComputeThatReadsThreeCoefficients()
{
    TSolutionWindow *window = pressF2();
    QVERIFY(window);
    QCOMPARE(line(window, 0).toStdString(), std::string(lesson::kInvitation));
    QVERIFY(ShowActive(form.get()));
    compute(form.get(), "1", "0,2", "0,01");
    QCOMPARE(shownText(window), expectedText("1", "0,2", "0,01"));
    QVERIFY(window->Steps->toPlainText().contains("Округление изменило ответ"));

    // A text missing: nothing read, the steps stay.
    compute(form.get(), "1", "", "2");
    QCOMPARE(shownText(window), expectedText("1", "0,2", "0,01"));

    // a = 0: the steps are there before the error box, and say why it came.
    expectMessageBox([&] { compute(form.get(), "0", "2", "4"); },
                     [&](QMessageBox *) {
                         QCOMPARE(line(window, 1), "2x + 4 = 0");
                     });
    QVERIFY(window->Steps->toPlainText().contains("делением на a"));
}

// At the first size, long lines break only at a blank the lesson left
// breakable: never inside a bracket or after a sign («= −b/a =⏎3»,
// «(x⏎− (3 − √5)/2)»).
void SolutionWindowTest::stepsWrapBetweenWholeTerms()
{
    TSolutionWindow *window = pressF2();
    QVERIFY(window);
    QVERIFY(ShowActive(form.get()));
    int breaks = 0;
    for (const auto &[a, b, c] : { std::tuple { "1", "-3", "1" }, { "0,18", "1", "1" }, { "3", "-7", "1,5" },
                                   { "1", "1e10", "1" }, { "-4", "0", "18" }, { "-1", "3", "-2" } }) {
        compute(form.get(), a, b, c);
        QTRY_VERIFY(window->Steps->document()->blockCount() > 5);
        for (QTextBlock block = window->Steps->document()->firstBlock(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            const QString text = block.text();
            for (int i = 1; i < layout->lineCount(); ++i) {
                const int start = layout->lineAt(i).textStart();
                const QString around = text.mid(std::max(0, start - 12), 24);
                // Inside a run with no blank to break at, the view breaks anywhere.
                const int lastBlank = int(text.left(start).lastIndexOf(u' '));
                if (lastBlank < layout->lineAt(i - 1).textStart())
                    continue;
                const QString before
                        = text.left(start).replace(QChar(0x00A0), u' ').remove(QChar(0x2060)).trimmed();
                QVERIFY2(before.count(u'(') == before.count(u')'), qPrintable("broken in a bracket: «" + around + "»"));
                for (const QString sign : { "=", "≈", "−", "+", "±", "·" })
                    QVERIFY2(!before.endsWith(sign), qPrintable("broken after a sign: «" + around + "»"));
                ++breaks;
            }
        }
    }
    QVERIFY2(breaks > 3, "no line was long enough to wrap: the test shows nothing");
}

void SolutionWindowTest::cannotOpenWhileAModalWindowIsOpen()
{
    // The statement dialog: F2 and the item do nothing under it.
    bool tried = false;
    QTimer::singleShot(300, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (dialog) {
            QTest::keyClick(dialog, Qt::Key_F2);
            form->OpenSolutionAction()->trigger(); // as a screen reader's action would
            tried = true;
            QTest::qWait(200);
        }
        aboutBox->done(0);
    });
    form->BitBtn3Click();
    QVERIFY(tried);
    QVERIFY(!form->SolutionWindow());

    // The error box too.
    expectMessageBox([&] { compute(form.get(), "0", "1", "1"); },
                     [&](QMessageBox *box) {
                         QTest::keyClick(box, Qt::Key_F2);
                         form->OpenSolutionAction()->trigger();
                     });
    QTest::qWait(200);
    QVERIFY(!form->SolutionWindow());

    // Once they are closed, F2 works.
    QVERIFY(ShowActive(form.get()));
    QVERIFY(pressF2());
}

void SolutionWindowTest::copiesTheStepsAsPlainText()
{
    compute(form.get(), "2", "1", "-1,5");
    TSolutionWindow *window = pressF2();
    QVERIFY(window);
    QGuiApplication::clipboard()->clear();
    window->CopyButton->click();
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), expectedText("2", "1", "-1,5") + "\n");
    QVERIFY(QGuiApplication::clipboard()->text().contains("(−1 ± √13)/4"));
}

// The accessible text is the steps in words, line for line, with the caret
// on the line the shown caret is on.
void SolutionWindowTest::screenReadersReadTheLinesInWords()
{
    compute(form.get(), "1", "-3", "2");
    TSolutionWindow *window = pressF2();
    QVERIFY(window);
    QAccessibleInterface *steps = QAccessible::queryAccessibleInterface(window->Steps);
    QVERIFY(steps);
    QCOMPARE(steps->role(), QAccessible::EditableText);
    QVERIFY(steps->state().readOnly);
    QVERIFY(steps->state().multiLine);
    QCOMPARE(steps->text(QAccessible::Name), "Решение");
    QAccessibleTextInterface *text = steps->textInterface();
    QVERIFY(text);
    QVERIFY(!steps->editableTextInterface());

    QTextCursor cursor = window->Steps->textCursor();
    cursor.setPosition(window->Steps->document()->findBlockByNumber(3).position() + 4);
    window->Steps->setTextCursor(cursor);
    int start = 0, end = 0;
    const QString spokenLine = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    QCOMPARE(spokenLine.trimmed(), "D равно b в квадрате минус 4 a c, равно минус 3 в квадрате минус 4 умножить на 1 "
                                   "умножить на 2, равно 9 минус 8, равно 1");
    const QString rootsLine = text->textAtOffset(end, QAccessible::LineBoundary, &start, &end);
    QVERIFY2(rootsLine.startsWith("D больше 0"), qPrintable(rootsLine));

    // Setting the caret from the screen reader's side moves the shown one.
    text->setCursorPosition(start);
    QCOMPARE(window->Steps->textCursor().blockNumber(), 4);
    QCOMPARE(text->characterCount(), window->Steps->SpokenText().size());
    // Whole lines, each with its line feed, as Orca reads them with the arrow keys.
    const int equation = window->Steps->SpokenOffset(window->Steps->document()->findBlockByNumber(1).position());
    QCOMPARE(text->textAtOffset(equation, QAccessible::LineBoundary, &start, &end),
             "x в квадрате минус 3x плюс 2 равно 0\n");
    QCOMPARE(text->textBeforeOffset(equation, QAccessible::LineBoundary, &start, &end), "Решение\n");
    QCOMPARE(text->textAfterOffset(equation + 3, QAccessible::LineBoundary, &start, &end), "a равно 1, b равно минус 3, c равно 2.\n");

    // A plain line is the same in both.
    QVERIFY(window->Steps->SpokenText().contains("Как считает программа"));
}

void SolutionWindowTest::closesWithTheMainWindow()
{
    QPointer<TSolutionWindow> window = pressF2();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    form->close(); // Exit, or the close box
    form.reset();
    QVERIFY(window.isNull());
    QCOMPARE(windowsTitled(kCaption), 0);
}

void SolutionWindowTest::graphViewMovesByKeysWheelAndDrag()
{
    compute(form.get(), "1", "-3", "2");
    TSolutionWindow *window = pressF2();
    QVERIFY(window);
    TGraphView *graph = window->Graph;
    QTest::keyClick(window->Steps, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), graph); // after the steps
    const auto span = [graph] { return graph->View().x.to - graph->View().x.from; };
    const double first = span();
    QTest::keyClick(graph, Qt::Key_Plus);
    QVERIFY(span() < first * 0.9);
    QTest::keyClick(graph, Qt::Key_Minus);
    QTest::keyClick(graph, Qt::Key_Minus);
    QVERIFY(span() > first * 1.1);
    QTest::keyClick(graph, Qt::Key_0);
    QCOMPARE(span(), first);
    const double from = graph->View().x.from;
    QTest::keyClick(graph, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(graph->View().x.from > from);
    QTest::keyClick(graph, Qt::Key_Right); // without Shift: not a pan
    QTest::keyClick(graph, Qt::Key_0);
    QCOMPARE(graph->View().x.from, from);

    // The wheel zooms about the pointer: the vertex under it stays put.
    const lesson::graph::Scene scene = graph->CurrentScene();
    const QPointF vertex(scene.dots[2].x, scene.dots[2].y);
    QWheelEvent wheel(vertex, graph->mapToGlobal(vertex), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(graph, &wheel);
    QVERIFY(span() < first);
    const lesson::graph::Point under = lesson::graph::UnitsAt(graph->CurrentScene(), graph->View(),
                                                              { vertex.x(), vertex.y() });
    QVERIFY(std::abs(under.x - 1.5) < 1e-9);
    QVERIFY(std::abs(under.y + 0.25) < 1e-9);

    // A drag to the right shows what lay to the left.
    QTest::keyClick(graph, Qt::Key_0);
    QTest::mousePress(graph, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 100), graph->mapToGlobal(QPointF(150, 100)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &move);
    QTest::mouseRelease(graph, Qt::LeftButton, {}, QPoint(150, 100));
    QVERIFY(graph->View().x.from < from);
}

// «Сохранить график…» opens Qt's file dialog in Russian, as the rest of
// the program: Qt's own translations are loaded for it.
void SolutionWindowTest::saveDialogInRussian()
{
    compute(form.get(), "1", "-3", "2");
    TSolutionWindow *window = pressF2();
    QVERIFY(window);
    QStringList buttons, labels;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QVERIFY(QTest::qWaitFor([] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); }, 10000));
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        seen = true;
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            buttons << button->text().remove(u'&');
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            labels << label->text().remove(u'&');
        dialog->reject();
    });
    QTest::mouseClick(window->SaveButton, Qt::LeftButton);
    QVERIFY(seen);
    if (buttons.isEmpty())
        QSKIP("the desktop's own file dialog (the GTK platform theme's), not Qt's");
    QVERIFY2(buttons.contains("Сохранить") && buttons.contains("Отмена"), qPrintable(buttons.join(", ")));
    QVERIFY2(labels.contains("Имя файла:"), qPrintable(labels.join(", ")));
}

// Saved as on the screen on a white page; a file that cannot be written
// gets a message naming it and the reason, and leaves nothing behind.
void SolutionWindowTest::graphSavedAsPngAndSvg()
{
    compute(form.get(), "1", "-3", "2");
    TSolutionWindow *window = pressF2();
    QVERIFY(window);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString message;
    const QString png = folder.filePath("график.png");
    QVERIFY2(window->Graph->SaveTo(png, message), qPrintable(message));
    const QImage image(png);
    // For a worksheet: at least twice the screen's size, its resolution
    // recorded (192 dots an inch at twice).
    const qreal ratio = std::max<qreal>(2, window->Graph->devicePixelRatioF());
    QCOMPARE(image.size(), window->Graph->size() * ratio);
    QCOMPARE(image.dotsPerMeterX(), int(std::lround(ratio * 96 / 0.0254)));
    QCOMPARE(image.dotsPerMeterY(), image.dotsPerMeterX());
    QCOMPARE(image.pixelColor(2, 2), QColor("#ffffff"));
    const lesson::graph::Scene scene = window->Graph->CurrentScene();
    const QColor mark(QString::fromStdString(lesson::graph::PaperPalette().mark));
    for (const auto &dot : scene.dots) {
        const QColor c = image.pixelColor(int(dot.x * ratio), int(dot.y * ratio));
        QVERIFY2(std::abs(c.red() - mark.red()) + std::abs(c.green() - mark.green()) + std::abs(c.blue() - mark.blue()) < 40,
                 "a mark not in the saved picture");
    }

    const QString svg = folder.filePath("график.SVG");
    QVERIFY2(window->Graph->SaveTo(svg, message), qPrintable(message));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("<?xml"));
    QVERIFY(text.contains("<path"));
    QVERIFY(text.contains("(1,5; −0,25)"));
    // The graph in words, for whoever reads the file without seeing it.
    QVERIFY(text.contains("<title>Парабола y = x² − 3x + 2</title>"));
    QVERIFY(text.contains(
            QString("<desc>" + QString::fromStdString(window->Graph->Plan().description).toHtmlEscaped() + "</desc>").toUtf8()));

    const QString nowhere = folder.filePath("нет такой папки/график.png");
    QVERIFY(!window->Graph->SaveTo(nowhere, message));
    QVERIFY2(message.startsWith("Не удалось сохранить график в файл «" + nowhere + "»: "), qPrintable(message));
    QVERIFY(message.size() > QString("Не удалось сохранить график в файл «" + nowhere + "»: ").size() + 1);
    QVERIFY(!QFile::exists(nowhere));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2); // no temporary file left
}

void SolutionWindowTest::graphDrawnThroughItsMarks_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Read from the painted pixels: the marked roots, vertex and (0; c) have the
// mark's colour, the curve's colour lies along the curve, and the colours
// read against the background in a light and a dark palette.
void SolutionWindowTest::graphDrawnThroughItsMarks()
{
    QFETCH(bool, dark);
    compute(form.get(), "1", "-3", "2");
    TSolutionWindow *window = pressF2();
    QVERIFY(window);
    if (dark) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Base, QColor("#1e1e1e"));
        palette.setColor(QPalette::Text, QColor("#e8e8e8"));
        palette.setColor(QPalette::Highlight, QColor("#2a5599"));
        window->Graph->setPalette(palette);
    }
    const lesson::graph::Palette colours = window->Graph->ScreenPalette();
    const QColor background(QString::fromStdString(colours.background));
    QCOMPARE(background.lightnessF() < 0.5, dark);
    QVERIFY(ContrastRatio(QColor(QString::fromStdString(colours.curve)), background) >= 3);
    QVERIFY(ContrastRatio(QColor(QString::fromStdString(colours.text)), background) >= 4.5);
    QVERIFY(ContrastRatio(QColor(QString::fromStdString(colours.mark)), background) >= 3);

    const QImage image = window->Graph->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = window->Graph->devicePixelRatioF();
    const lesson::graph::Scene scene = window->Graph->CurrentScene();
    const auto near = [&](const lesson::graph::Point &p, const QColor &wanted, int tolerance) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = image.pixelColor(int(p.x * scale) + dx, int(p.y * scale) + dy);
                if (std::abs(c.red() - wanted.red()) + std::abs(c.green() - wanted.green())
                            + std::abs(c.blue() - wanted.blue())
                    <= tolerance)
                    return true;
            }
        return false;
    };
    QCOMPARE(scene.dots.size(), std::size_t(4)); // the two roots, the vertex, (0; 2)
    // Every text within the box the scene estimated for it, in the font it
    // is painted in: the view itself, and one moved away from both axes,
    // whose edges carry the notes in words.
    {
        QFont font = window->Graph->font();
        font.setPixelSize(int(scene.FontPixels()));
        const QFontMetricsF metrics(font);
        const lesson::graph::View view = window->Graph->View();
        const lesson::graph::View away = lesson::graph::Panned(lesson::graph::Panned(view, 3, 0), 0, 3);
        const lesson::graph::Scene moved = lesson::graph::Draw(window->Graph->Plan(), away.x, away.y, scene.width,
                                                               scene.height, ",");
        for (const lesson::graph::Scene *each : { &scene, &moved })
            for (const lesson::graph::Text &t : each->texts) {
                const double room = t.background.right - t.background.left - 4 * each->scale;
                QVERIFY2(metrics.horizontalAdvance(QString::fromStdString(t.text)) <= room, t.text.c_str());
            }
    }
    for (const auto &dot : scene.dots)
        QVERIFY2(near(dot, QColor(QString::fromStdString(colours.mark)), 30), "a mark not painted");
    // The curve has no gap: every point of it inside the plot shows the
    // curve's colour, beside the roots' tick labels too, but where a dot
    // covers it.
    const auto underADot = [&](const lesson::graph::Point &p) {
        return std::any_of(scene.dots.begin(), scene.dots.end(), [&](const lesson::graph::Point &dot) {
            return std::hypot(p.x - dot.x, p.y - dot.y) < scene.DotRadius() + 2;
        });
    };
    int onCurve = 0;
    for (std::size_t i = 1; i < scene.curve.size(); ++i) {
        const auto &from = scene.curve[i - 1], &to = scene.curve[i];
        const int pieces = std::max(1, int(std::ceil(std::hypot(to.x - from.x, to.y - from.y))));
        for (int k = 0; k < pieces; ++k) {
            const double t = double(k) / pieces;
            const lesson::graph::Point p { from.x + t * (to.x - from.x), from.y + t * (to.y - from.y) };
            if (p.y > scene.plotTop + 3 && p.y < scene.plotBottom - 3 && p.x > scene.plotLeft + 3
                && p.x < scene.plotRight - 3 && !underADot(p)) {
                QVERIFY2(near(p, QColor(QString::fromStdString(colours.curve)), 60),
                         qPrintable(QString("a gap in the curve at (%1; %2)").arg(p.x).arg(p.y)));
                ++onCurve;
            }
        }
    }
    QVERIFY2(onCurve >= 10, qPrintable(QString::number(onCurve)));
    QCOMPARE(QAccessible::queryAccessibleInterface(window->Graph)->text(QAccessible::Name), "График");
    QVERIFY(QAccessible::queryAccessibleInterface(window->Graph)->text(QAccessible::Description)
                    .startsWith("Парабола y равно x в квадрате минус 3x плюс 2"));
}

// The trace played by the real window through a PulseAudio server of the
// test's own (tests/harness/with-sound-server.sh), recorded from its null
// sink's monitor with parec and measured as heard.
void SolutionWindowTest::traceHeardThroughTheSoundServer_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::newRow("opens upwards") << "1" << "-3" << "2";
    QTest::newRow("opens downwards") << "-1" << "3" << "-2";
}

void SolutionWindowTest::traceHeardThroughTheSoundServer()
{
    const QString monitor = qEnvironmentVariable("TRACE_MONITOR");
    if (monitor.isEmpty())
        QSKIP("needs the test's own sound server: tests/harness/with-sound-server.sh");
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    compute(form.get(), a, b, c);
    TSolutionWindow *window = pressF2();
    QVERIFY(window);
    TGraphView *graph = window->Graph;
    QTest::keyClick(window->Steps, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), graph);

    QTemporaryDir folder;
    const QString recording = folder.filePath("trace.raw");
    QProcess parec;
    parec.start("parec", { "-d", monitor, "--raw", "--format=s16le", "--rate=44100", "--channels=2",
                           "--latency-msec=20", recording });
    QVERIFY(parec.waitForStarted());
    QTest::qWait(500);
    QTest::keyClick(graph, Qt::Key_H);
    QVERIFY(graph->IsListening());
    QVERIFY(QTest::qWaitFor([graph] { return !graph->IsListening(); }, 10000));
    QTest::qWait(500);
    parec.terminate();
    QVERIFY(parec.waitForFinished());
    QVERIFY(window->SoundMessage->isHidden());

    using namespace sound_frames;
    const std::vector<std::int16_t> samples = ReadRaw(recording.toStdString());
    const long onset = Onset(samples);
    QVERIFY2(onset >= 0, "nothing was heard");
    const std::vector<Frame> f = Frames(samples, onset);
    const lesson::graph::Plan &plan = graph->Plan();
    const std::vector<std::string> faults = TraceFaults(plan, f);
    QString said;
    for (const std::string &fault : faults)
        said += QString::fromStdString(fault) + "\n";
    QVERIFY2(faults.empty(), qPrintable(said));
    QCOMPARE(QString::fromStdString(TraceShape(f)),
             plan.curve.At(0) > 0 ? "fall noise rise" : "noise rise fall noise");
    // The shape a student hears where the curve is above the axis.
    if (plan.curve.At(0) > 0) { // 1, −3, 2: it falls to the first root, rises after the second
        QVERIFY(f[FrameAt(plan, 0.1)].pitch > f[FrameAt(plan, 0.8)].pitch);
        QVERIFY(f[FrameAt(plan, 2.2)].pitch < f[FrameAt(plan, 2.9)].pitch);
    } else { // −1, 3, −2: between its roots it rises to the vertex and falls
        QVERIFY(f[FrameAt(plan, 1.1)].pitch < f[FrameAt(plan, 1.3)].pitch);
        QVERIFY(f[FrameAt(plan, 1.7)].pitch > f[FrameAt(plan, 1.9)].pitch);
    }
    // Then silence: nothing plays on after the trace.
    const std::size_t end = 62;
    if (f.size() > end + 2) {
        QVERIFY2(f[end + 1].peak < 0.01, "sound after the trace");
    }
}

void SolutionWindowTest::traceStoppedByHEscAndTheButton()
{
    if (qEnvironmentVariable("TRACE_MONITOR").isEmpty())
        QSKIP("needs the test's own sound server: tests/harness/with-sound-server.sh");
    compute(form.get(), "1", "-3", "2");
    TSolutionWindow *window = pressF2();
    QVERIFY(window);
    TGraphView *graph = window->Graph;
    graph->setFocus();
    QTest::keyClick(graph, Qt::Key_H);
    QVERIFY(graph->IsListening());
    QTest::keyClick(graph, Qt::Key_H);
    QVERIFY(!graph->IsListening());
    QTest::keyClick(graph, Qt::Key_H);
    QVERIFY(graph->IsListening());
    QTest::keyClick(graph, Qt::Key_Escape); // stops the trace, not the window
    QVERIFY(!graph->IsListening());
    QVERIFY(window->isVisible());
    QTest::mouseClick(window->ListenButton, Qt::LeftButton);
    QVERIFY(graph->IsListening());
    QTest::mouseClick(window->ListenButton, Qt::LeftButton);
    QVERIFY(!graph->IsListening());
    backToTheMainWindow(); // as a person would go
    compute(form.get(), "1", "0", "-1"); // a new graph silences the old one's trace
    QTest::mouseClick(window->ListenButton, Qt::LeftButton);
    if (!graph->IsListening()) {
        // Seen once in seven runs under the sanitizers, with the main window
        // not made active: the test's own sound server, loaded, had not
        // started the new stream.
        qWarning("the trace did not start on the first click: clicked again");
        QTest::mouseClick(window->ListenButton, Qt::LeftButton);
    }
    QVERIFY(graph->IsListening());
    backToTheMainWindow();
    compute(form.get(), "1", "0", "-4");
    QVERIFY(!graph->IsListening());
    window->Open();
    QVERIFY(QTest::qWaitFor([window] { return window->isActiveWindow(); }, 5000));
    window->Graph->setFocus();
    QTest::keyClick(graph, Qt::Key_Escape); // nothing plays: Esc closes as before
    QVERIFY(!window->isVisible());
}

// Run with a sound server that is not there: H and the button say so in
// the window, and everything else works as before.
void SolutionWindowTest::withoutSoundTheWindowSaysWhy()
{
    if (qEnvironmentVariable("TRACE_SOUND") != "none")
        QSKIP("for a run whose sound server is missing (TRACE_SOUND=none)");
    compute(form.get(), "1", "-3", "2");
    TSolutionWindow *window = pressF2();
    QVERIFY(window);
    TGraphView *graph = window->Graph;
    const QString steps = window->Steps->toPlainText();
    QVERIFY(window->SoundMessage->isHidden());
    graph->setFocus();
    QTest::keyClick(graph, Qt::Key_H);
    QVERIFY(!graph->IsListening());
    QVERIFY(window->SoundMessage->isVisible());
    QCOMPARE(window->SoundMessage->text(), "Звук недоступен: не найдено устройство вывода звука.");
    QVERIFY(window->SoundMessage->geometry().bottom() < window->ListenButton->geometry().top());
    QVERIFY(graph->geometry().bottom() < window->SoundMessage->geometry().top());
    QTest::keyClick(graph, Qt::Key_V); // the trace point is still announced
    QVERIFY(graph->TracePoint());
    QCOMPARE(QString::fromStdString(graph->TracePoint()->text), "вершина: x = 1,5; y = −0,25");
    QTest::mouseClick(window->ListenButton, Qt::LeftButton);
    QVERIFY(!graph->IsListening());
    QCOMPARE(window->Steps->toPlainText(), steps);
    QTest::keyClick(graph, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

// The resident memory, in kilobytes.
long residentKilobytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// A thousand random computations, failing ones among them, with the window
// open and its graph painted after each, moved and traced now and then:
// the memory stays flat and every step answers.
void SolutionWindowTest::thousandComputationsWithTheWindowOpen()
{
    TSolutionWindow *window = nullptr;
    compute(form.get(), "1", "-3", "2");
    window = pressF2();
    QVERIFY(window);
    std::mt19937 random(20261225);
    const auto coefficient = [&random] {
        static const char *const pool[] = { "0", "1", "-1", "2,5", "-3", "1e-4900", "-7e4900", "1e300", "", "-" };
        std::uniform_int_distribution<int> pick(0, 13);
        const int i = pick(random);
        return i < 10 ? QString::fromUtf8(pool[i])
                      : QString::number(std::uniform_int_distribution<int>(-99, 99)(random)) + ","
                              + QString::number(std::uniform_int_distribution<int>(0, 999)(random));
    };
    // Error boxes closed as soon as they come.
    QTimer closer;
    closer.setInterval(2);
    connect(&closer, &QTimer::timeout, this, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start();
    long settled = 0;
    for (int i = 0; i < 1000; ++i) {
        form->Edit1->setText(coefficient());
        form->Edit2->setText(coefficient());
        form->Edit3->setText(coefficient());
        form->BitBtn2->click(); // as a click does: an error goes to the error box
        if (i % 7 == 0)
            QTest::keyClick(window->Graph, Qt::Key_Plus);
        if (i % 11 == 0)
            QTest::keyClick(window->Graph, Qt::Key_V);
        window->Graph->repaint();
        QCoreApplication::processEvents();
        if (i == 99)
            settled = residentKilobytes();
    }
    const long after = residentKilobytes();
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool kMemoryMeasured = false;
#elif defined(__has_feature)
    constexpr bool kMemoryMeasured = !__has_feature(address_sanitizer);
#else
    constexpr bool kMemoryMeasured = true;
#endif
    // AddressSanitizer holds freed memory back on purpose (its quarantine):
    // there the soak looks for faults, not for growth.
    if (kMemoryMeasured)
        QVERIFY2(after - settled < 8 * 1024, qPrintable(QString("grew from %1 kB to %2 kB").arg(settled).arg(after)));
    QVERIFY(window->isVisible());
}

// quadratic --solve … --svg/--png write what «Сохранить график…» saves
// from the window at its first size: the SVG to the byte, the PNG to the
// pixel (painted offscreen, with no display).
void SolutionWindowTest::commandLineWritesTheSavedGraph()
{
    compute(form.get(), "1", "-3", "2");
    TSolutionWindow *window = pressF2();
    QVERIFY(window);
    window->resize(window::kClientSize.width, window::kClientSize.height);
    QTRY_COMPARE(window->Graph->size(), QSize(278, 431));
    if (window->Graph->devicePixelRatioF() != 1)
        QSKIP("the command line draws at 100 %");
    QTemporaryDir folder;
    QString message;
    QVERIFY2(window->Graph->SaveTo(folder.filePath("window.svg"), message), qPrintable(message));
    QVERIFY2(window->Graph->SaveTo(folder.filePath("window.png"), message), qPrintable(message));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    program.setProcessEnvironment(environment);
    program.start(QUADRATIC_PROGRAM, { "--separator", ",", "--solve", "1", "-3", "2", "--svg",
                                       folder.filePath("cli.svg"), "--png", folder.filePath("cli.png") });
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const auto bytes = [&folder](const char *name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QVERIFY(!bytes("cli.svg").isEmpty());
    QCOMPARE(bytes("cli.svg"), bytes("window.svg"));
    const QImage cli(folder.filePath("cli.png")), saved(folder.filePath("window.png"));
    QCOMPARE(cli.size(), saved.size());
    QCOMPARE(cli.convertToFormat(QImage::Format_RGB32), saved.convertToFormat(QImage::Format_RGB32));
}

int main(int argc, char *argv[])
{
    solver::SetArithmeticEnvironment();
    TApplication application(argc, argv);
    SolutionWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "solution_window_test.moc"
