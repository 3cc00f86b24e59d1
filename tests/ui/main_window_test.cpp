// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The main window driven as a person would, in a real X server with a
// window manager: keys through the filter, focus, Enter, access keys, the
// error box and the compute action read back from the controls.
#include "expect_message_box.h"
#include "show_active.h"
#include "window_buttons.h"

#include "ui/application.h"
#include "ui/on_screen.h"
#include "ui/program_title.h"
#include "ui/report_error.h"
#include "ui/unit1.h"

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>

namespace {

// The trailing blank belongs to the text the window shows, so comparisons with Label6 need it. The
// width check and the command line comparisons trim it first.
const QString kTwoRoots = "Существует 2 корня уравнения! ";
// The longest of the three texts, which is why longestVerdictFitsItsGroupBox measures this one.
const QString kDoubleRoot = "Уравнение имеет 1 кратный корень! ";
const QString kNoRoots = "Уравнение не имеет корней! ";

// Types text as key presses with the character each key produces, Cyrillic
// and control characters included (QTest::keyClicks knows Latin-1 only).
void typeCharacters(QWidget *widget, const QString &text)
{
    // Each character becomes one press and one release sent straight to the widget, so the widget
    // gets them whether or not it has the focus.
    for (QChar ch : text) {
        // Qt's codes for letter and digit keys equal the code of the uppercase character: 'e'
        // gives Key_E (0x45), while the event's text stays 'e'. The filter under test can
        // therefore tell the character from the key.
        Qt::Key key = Qt::Key(ch.toUpper().unicode());
        // Backspace is U+0008 and so also below 0x20. It has to be tested first, or the next
        // branch would turn it into Ctrl+H. That branch counts from Key_A: 0x16 gives 0x41 + 0x16
        // - 1 = 0x56, which is Key_V.
        if (ch == u'\b')
            key = Qt::Key_Backspace;
        else if (ch.unicode() < 0x20)
            key = Qt::Key(Qt::Key_A + ch.unicode() - 1); // Ctrl+letter
        // Backspace goes without a modifier, since Ctrl+Backspace is a different editing command
        // in a line edit and would delete a whole word.
        const Qt::KeyboardModifiers modifiers
                = ch.unicode() < 0x20 && ch != u'\b' ? Qt::ControlModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(ch), modifiers);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(ch), modifiers);
    }
}

// Alt with a letter of any alphabet, as a keyboard with that layout sends it.
void pressAccessKey(QWidget *window, QChar letter)
{
    // Upper and lower case give the same key code, so accessKeys may pass «у» or «О» alike. The
    // case survives in the event's text.
    const Qt::Key key = Qt::Key(letter.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, window, key, QString(letter), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, window, key, QString(letter), Qt::AltModifier);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init() and cleanup()
// around each test and each of its data rows, so no row sees text or focus left by another. The
// decimal separator, the palette, the clipboard and the environment belong to the whole process
// and outlive the form: a test that depends on one of them has to set it, or rely on init() for
// the separator.
class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void commandLinePrintsWhatTheWindowShows_data();
    void commandLinePrintsWhatTheWindowShows();
    void commandLineAgreesOnRandomTriples();

    void windowMatchesItsDesign();
    void installedFamiliesGiveTheDesignedFont();
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void longestVerdictFitsItsGroupBox();
    void fieldsAreNamedByTheirLabels();
    void followsTheDesktopLook();
    void keptOnScreen_data();
    void keptOnScreen();
    void windowIsOnTheScreen();
    void contrastRatio_data();
    void contrastRatio();
    void discriminantReadsAtFourAndAHalfToOne_data();
    void discriminantReadsAtFourAndAHalfToOne();

    void keyFilter_data();
    void keyFilter();
    void keyFilterInAPointLocaleAcceptsThePoint();
    void controlCharactersAndNonCharacterKeys();
    void pasteThroughTheContextMenuIsNotFiltered();

    void tabOrderSkipsTheDiscriminant();
    void focusByTabSelectsTheText();
    void enterComputesFromAFieldAndPressesAFocusedButton();
    void accessKeys();
    void escapeDoesNothing();

    void computeTable_data();
    void computeTable();
    void clearEmptiesEverythingAndKeepsTheFocus();
    void errorBoxGivesTheFocusBack_data();
    void errorBoxGivesTheFocusBack();
    void errorBoxPeriodRule_data();
    void errorBoxPeriodRule();
    void errorBoxShowsAPasteWholeAndOnScreen_data();
    void errorBoxShowsAPasteWholeAndOnScreen();
    void exitClosesTheWindow();

    void titleFromProgramFile_data();
    void titleFromProgramFile();
    void decimalPointFollowsTheLocale();

private:
    // Created in init() and destroyed in cleanup(), so it is valid during a test and null between
    // tests. The controls reached through it are its own and must not be kept past the end of a
    // test.
    std::unique_ptr<TForm1> form;
};

// Runs before each data row too. The comma has to be set again because
// keyFilterInAPointLocaleAcceptsThePoint leaves another separator behind, and the tables type
// "0,2" and expect "1,0000".
void MainWindowTest::init()
{
    solver::SetDecimalSeparator(",");
    form = std::make_unique<TForm1>();
    // Focus and keyboard checks mean nothing until the window manager has made the window active.
    // When this fails, Qt Test skips the body of the test and still calls cleanup().
    QVERIFY(ShowActive(form.get()));
}

// Qt Test calls this after a failed test as well. Destroying the form here keeps two main windows
// from competing for activation in the next init().
void MainWindowTest::cleanup()
{
    form.reset();
}

// The program looks its font up among the families this machine has only:
// every size and weight it uses must come out as from the whole list.
void MainWindowTest::installedFamiliesGiveTheDesignedFont()
{
    const QStringList installed = InstalledProgramFontFamilies();
    QVERIFY(!installed.isEmpty());
    // The position in the full list where the next search starts. It never moves back, which is
    // how the loop checks the order.
    int next = 0;
    for (const QString &family : installed) {
        QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family));
        // With a full list A, B, C, the installed list A, C gives 0 and then 2 and passes. The
        // list C, A gives 2, then searches for A from position 2, gets -1 and fails.
        next = int(ProgramFontFamilies().indexOf(family, next)); // in the designed order
        QVERIFY2(next >= 0, qPrintable(family));
    }
    const QString sample = "Дано: x1 = -0,5000 Вычислить";
    for (const int pixelSize : { 11, 13, 16 }) {
        for (const bool bold : { false, true }) {
            QFont designed = ProgramFont(pixelSize, bold);
            // Both fonts come from the same call and differ in their family list alone, so a
            // difference below can only come from the lookup among the installed families.
            designed.setFamilies(ProgramFontFamilies());
            const QFont used = ProgramFont(pixelSize, bold);
            // QFontInfo tells which font was really chosen, not which was asked for. The two
            // requests may therefore name different families, as long as they end at the same one.
            QCOMPARE(QFontInfo(used).family(), QFontInfo(designed).family());
            QCOMPARE(QFontInfo(used).styleName(), QFontInfo(designed).styleName());
            QCOMPARE(QFontMetrics(used).height(), QFontMetrics(designed).height());
            // Two fonts can share a height and still differ in widths. The sample mixes Cyrillic,
            // Latin, digits and signs, since a missing script would be filled in from a fallback
            // font.
            QCOMPARE(QFontMetrics(used).horizontalAdvance(sample),
                     QFontMetrics(designed).horizontalAdvance(sample));
        }
    }
}

void MainWindowTest::windowMatchesItsDesign()
{
    QCOMPARE(form->windowTitle(), QString("Задача 4"));
    // size() leaves out the window manager's frame, so this holds under any window manager.
    // frameGeometry() would not.
    QCOMPARE(form->size(), QSize(732, 203));
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    QVERIFY(!form->Edit4->isEnabled());
    // At the start the label holds one blank, not an empty text; Clear later leaves it really
    // empty. The two states are different and are both checked.
    QCOMPARE(form->Label6->text(), QString(" "));
    QCOMPARE(form->GroupBox1->font().pixelSize(), 16);
    QVERIFY(form->GroupBox1->font().bold());
    QCOMPARE(form->Edit1->font().pixelSize(), 16); // inside a group box: its font
    QCOMPARE(form->BitBtn1->font().pixelSize(), 11);
    QVERIFY(!form->BitBtn1->font().bold());
    // Each glyph is drawn, and greyed when its button is disabled.
    for (TBitBtn *button : { form->BitBtn1, form->BitBtn2, form->BitBtn3, form->BitBtn4 }) {
        const QImage normal = button->icon().pixmap(18, QIcon::Normal).toImage();
        const QImage disabled = button->icon().pixmap(18, QIcon::Disabled).toImage();
        // The loops below read pixels up to 17 in both directions, so the size has to be settled
        // before them.
        QCOMPARE(normal.size(), QSize(18, 18));
        // Counts of strongly coloured pixels in the two renderings, out of 18 × 18 = 324. The
        // normal icon needs more than 20 of them, the disabled one must have none.
        int coloured = 0, greyed = 0;
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 18; ++x) {
                // QColor made from a pixel drops its alpha, and a transparent pixel may still
                // carry a saturated colour. The separate alpha test keeps such invisible pixels
                // out of the count.
                coloured += QColor(normal.pixel(x, y)).hsvSaturation() > 100
                        && qAlpha(normal.pixel(x, y)) > 128;
                greyed += QColor(disabled.pixel(x, y)).hsvSaturation() > 100
                        && qAlpha(disabled.pixel(x, y)) > 128;
            }
        }
        QVERIFY2(coloured > 20, qPrintable(button->text()));
        QCOMPARE(greyed, 0);
    }

    // Nothing is anchored: a wider window keeps every control in place.
    const QRect exitBefore = form->BitBtn1->geometry();
    form->resize(900, 260);
    // The window manager has its say in a resize, so the new width may arrive later. Comparing the
    // button before that would prove nothing.
    QTRY_COMPARE(form->width(), 900);
    QCOMPARE(form->BitBtn1->geometry(), exitBefore);
}

// The window takes its colours from the desktop's palette, dark ones
// included: the background is the button face, a field's inside its base.
void MainWindowTest::followsTheDesktopLook()
{
    const QPalette desktop = QApplication::palette();
    const QImage shown = form->grab().toImage();
    // The third group box covers x from 424 to 723 and the window is 732 wide, so x = 728 at this
    // height is bare window background.
    QCOMPARE(QColor(shown.pixel(728, 100)), desktop.color(QPalette::Button)); // right of Решение
    // In a field of 140 × 28 this is half way down and 10 pixels from the right end, away from the
    // frame and from the caret of the empty field. The grab is in the form's coordinates, hence
    // the mapping.
    const QPoint insideA = form->Edit1->mapTo(form.get(), QPoint(130, 14));
    QCOMPARE(QColor(shown.pixel(insideA)), desktop.color(QPalette::Base));
    QCOMPARE(form->Label1->palette().color(QPalette::WindowText),
             desktop.color(QPalette::WindowText));
    // The lightness is checked only in a run with this platform theme. Without it the test holds
    // for whatever palette the desktop has.
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == u"qt6ct") // set up dark
        QVERIFY(desktop.color(QPalette::Button).lightness() < 100);
}

void MainWindowTest::keptOnScreen_data()
{
    // Each row gives a frame as asked for, the usable area of a screen and the corner expected.
    // The frame moves only as far as it must, each axis on its own.
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    const QSize designed(740, 230);
    QTest::newRow("fits: as asked")      << QRect({ 205, 125 }, designed) << QRect(0, 0, 1280, 1024) << QPoint(205, 125);
    // 205 + 740 = 945 goes past 800, so x becomes 800 - 740 = 60. Vertically 125 + 230 = 355 fits
    // in 600 and y stays.
    QTest::newRow("800 × 600")           << QRect({ 205, 125 }, designed) << QRect(0, 0, 800, 600)   << QPoint(60, 125);
    QTest::newRow("150 % of 1280")       << QRect({ 205, 125 }, designed) << QRect(0, 0, 853, 682)   << QPoint(113, 125);
    // Aligning the right edges would give 640 - 740 = -100. The left edge wins, so the start of
    // the title bar stays reachable and the overhang is on the right.
    QTest::newRow("wider than the area") << QRect({ 205, 125 }, designed) << QRect(0, 0, 640, 512)   << QPoint(0, 125);
    QTest::newRow("below the bottom")    << QRect({ 205, 500 }, designed) << QRect(0, 0, 800, 600)   << QPoint(60, 370);
    // The same rule vertically: 200 - 230 = -30 is raised to 0, so the title bar stays visible and
    // the bottom overhangs.
    QTest::newRow("higher than the area")<< QRect({ 205, 125 }, designed) << QRect(0, 0, 1280, 200)  << QPoint(205, 0);
    QTest::newRow("left of the area")    << QRect({ -50, -9 }, designed)  << QRect(0, 0, 1280, 1024) << QPoint(0, 0);
    // A panel takes the top 32 pixels and a second screen starts at 1280.
    QTest::newRow("beside a panel")      << QRect({ 205, 10 }, designed)  << QRect(1280, 32, 800, 568) << QPoint(1280, 32);
    // 60 + 740 = 800 and 370 + 230 = 600: a frame that touches both edges already fits and must
    // not move by even a pixel.
    QTest::newRow("exactly fitting")     << QRect({ 60, 370 }, designed)  << QRect(0, 0, 800, 600)   << QPoint(60, 370);
}

void MainWindowTest::keptOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    // The expected rectangle keeps the size of the frame: a window too large for the area is
    // moved, never shrunk.
    QCOMPARE(KeptOnScreen(frame, available), QRect(placed, frame.size()));
}

// The real window on this screen, as the window manager framed it: at the
// designed corner where it fits, else whole on the screen, moved no more
// than the least move plus the difference between the frame it was placed
// with (the classic one) and the window manager's.
void MainWindowTest::windowIsOnTheScreen()
{
    const QRect available = form->screen()->availableGeometry();
    // Framing and placement arrive from the window manager as later events. frameGeometry() read
    // at once could still lack the borders.
    QTest::qWait(200);
    const QRect frame = form->frameGeometry();
    // The designed corner with the real frame's size. Whether this rectangle fits decides which of
    // the two sets of checks below applies.
    const QRect designed(QPoint(205, 125), frame.size());
    const QString where = QString("frame %1 × %2 at %3,%4 on %5 × %6")
                                  .arg(frame.width()).arg(frame.height()).arg(frame.x())
                                  .arg(frame.y()).arg(available.width()).arg(available.height());
    if (available.contains(designed)) {
        QVERIFY2(qAbs(frame.x() - 205) <= 1 && qAbs(frame.y() - 125) <= 1, qPrintable(where));
        return;
    }
    const QRect least = KeptOnScreen(designed, available);
    QVERIFY2(qAbs(frame.x() - least.x()) <= 8 && qAbs(frame.y() - least.y()) <= 8, qPrintable(where));
    // A frame wider than the area cannot have both ends inside it, so then the left end alone is
    // required, and exactly. The top is required in either case.
    if (frame.width() <= available.width())
        QVERIFY2(frame.left() >= available.left() && frame.right() <= available.right(), qPrintable(where));
    else
        QVERIFY2(frame.left() == available.left(), qPrintable(where)); // the title bar's left end
    QVERIFY2(frame.top() >= available.top(), qPrintable(where));
}

void MainWindowTest::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // The expected values follow from relative luminance with 0.05 added to both sides: white on
    // black is 1.05 / 0.05 = 21, and equal colours give 1.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same") << QColor("#808080") << QColor("#808080") << 1.0;
    QTest::newRow("Windows' grey") << QColor("#6D6D6D") << QColor("#F0F0F0") << 4.54;
    QTest::newRow("Fusion's disabled") << QColor("#BEBEBE") << QColor("#EFEFEF") << 1.62;
}

void MainWindowTest::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // Rounded to hundredths, as the table is written. 4.5400 and 4.5449 both match the row with
    // 4.54.
    QCOMPARE(std::round(ContrastRatio(a, b) * 100) / 100, ratio);
    // The first colour is the one wanted, black the one to move towards, and b the background. The
    // rows with 21 and 4.54 must come back unchanged. Those with 1.0 and 1.62 must be darkened to
    // between 4.5 and 4.6, no further than reading needs.
    const QColor grey = ReadableGrey(a, Qt::black, b);
    if (ContrastRatio(a, b) >= 4.5)
        QCOMPARE(grey, a.toRgb()); // readable already: left as it is
    else if (ContrastRatio(Qt::black, b) >= 4.5)
        QVERIFY(ContrastRatio(grey, b) >= 4.5 && ContrastRatio(grey, b) < 4.6); // just enough
}

void MainWindowTest::discriminantReadsAtFourAndAHalfToOne_data()
{
    QTest::addColumn<QPalette>("colours");
    // Read when the rows are made. The application already exists by then, because main constructs
    // it before running the tests.
    QTest::newRow("the desktop's") << QApplication::palette();
    QTest::newRow("dark grey") << QPalette(QColor("#353535"), QColor("#353535"));
    QTest::newRow("near black") << QPalette(QColor("#202020"), QColor("#121212"));
    QTest::newRow("dark blue") << QPalette(QColor("#1E2A3A"), QColor("#101820"));
    QTest::newRow("light beige") << QPalette(QColor("#E8E0C8"));
    // A dark desktop palette with its own grey for disabled text (3.2 : 1).
    QPalette breezeDark(QColor("#EFF0F1"), QColor("#31363B"), QColor("#474D54"), QColor("#1D2023"),
                        QColor("#2C3034"), QColor("#EFF0F1"), QColor("#FFFFFF"), QColor("#232629"),
                        QColor("#31363B"));
    // Only the disabled group is changed. D's field is disabled, so this is the colour a field
    // would take straight from the palette.
    breezeDark.setColor(QPalette::Disabled, QPalette::Text, QColor("#6E7175"));
    QTest::newRow("Breeze Dark") << breezeDark;
}

// Measured from the pixels D is drawn with: the stroke that stands out most
// from the field's inside.
void MainWindowTest::discriminantReadsAtFourAndAHalfToOne()
{
    QFETCH(QPalette, colours);
    // The palette is the application's, not the form's, so a fresh form in the next init() would
    // not undo the change below.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(colours);
    QTest::qWait(50); // the change reaches the windows through their event queue
    form->SetEdit4Text("-1234567,0000");
    QVERIFY(!form->Edit4->isEnabled());
    // Only the field's rectangle is grabbed, so pixel (0, 0) of the image is the corner of the
    // field and neighbouring labels cannot add contrast.
    const QImage shown = form->grab(QRect(form->Edit4->mapTo(form.get(), QPoint(0, 0)),
                                          form->Edit4->size()))
                                 .toImage();
    // A point near the right end, half way down, stands for the background that the strokes are
    // measured against.
    const QColor inside(shown.pixel(shown.width() - 8, shown.height() / 2));
    // 1 is the lowest ratio there is, that of two equal colours, so any visible stroke raises it.
    double best = 1;
    // A margin of 3 pixels leaves out the field's frame, which could stand out more than the text.
    // Taking the maximum also passes over the paler smoothed edges of the glyphs.
    for (int y = 3; y < shown.height() - 3; ++y) {
        for (int x = 3; x < shown.width() - 3; ++x)
            best = std::max(best, ContrastRatio(QColor(shown.pixel(x, y)), inside));
    }
    // Put back before the check, because a failing QVERIFY2 returns from the function at once and
    // the next tests would inherit the palette.
    QApplication::setPalette(before);
    QVERIFY2(best >= 4.5, qPrintable(QString("D's text reads at %1 : 1").arg(best)));
}

void MainWindowTest::controlsSitWhereDesigned_data()
{
    // Geometries are relative to the parent control, not to the window: Edit1 at (48, 40) inside
    // GroupBox1 at (8, 4) stands at (56, 44) in the form. The buttons lie directly on the form.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(8, 4, 200, 157)   << "Дано:";
    QTest::newRow("GroupBox2") << "GroupBox2" << QRect(216, 4, 200, 157) << "Дискриминант:";
    QTest::newRow("GroupBox3") << "GroupBox3" << QRect(424, 4, 300, 157) << "Решение:";
    QTest::newRow("Edit1")     << "Edit1"     << QRect(48, 40, 140, 28)  << "";
    QTest::newRow("Edit2")     << "Edit2"     << QRect(48, 70, 140, 28)  << "";
    QTest::newRow("Edit3")     << "Edit3"     << QRect(48, 100, 140, 28) << "";
    QTest::newRow("Edit4")     << "Edit4"     << QRect(40, 70, 150, 28)  << "";
    QTest::newRow("BitBtn1")   << "BitBtn1"   << QRect(620, 170, 105, 25) << "&Выход";
    QTest::newRow("BitBtn2")   << "BitBtn2"   << QRect(120, 170, 105, 25) << "&Вычислить";
    QTest::newRow("BitBtn3")   << "BitBtn3"   << QRect(8, 170, 105, 25)  << "&Условие";
    QTest::newRow("BitBtn4")   << "BitBtn4"   << QRect(232, 170, 105, 25) << "&Очистить";
    // labels: only the position is designed, the size follows the text
    QTest::newRow("Label1")    << "Label1"    << QRect(8, 45, 0, 0)      << "a = ";
    QTest::newRow("Label2")    << "Label2"    << QRect(8, 75, 0, 0)      << "b =";
    QTest::newRow("Label3")    << "Label3"    << QRect(8, 105, 0, 0)     << "c =";
    QTest::newRow("Label4")    << "Label4"    << QRect(8, 40, 0, 0)      << "D = b^2-4ac";
    QTest::newRow("Label5")    << "Label5"    << QRect(8, 75, 0, 0)      << "D =";
    // clang-format on
}

void MainWindowTest::controlsSitWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    // Ties the names in the table to the controls. at() throws for a name that is not here, so a
    // new row needs an entry as well.
    const std::map<QString, QWidget *> controls = {
        { "GroupBox1", form->GroupBox1 }, { "GroupBox2", form->GroupBox2 },
        { "GroupBox3", form->GroupBox3 }, { "Edit1", form->Edit1 },
        { "Edit2", form->Edit2 },         { "Edit3", form->Edit3 },
        { "Edit4", form->Edit4 },         { "BitBtn1", form->BitBtn1 },
        { "BitBtn2", form->BitBtn2 },     { "BitBtn3", form->BitBtn3 },
        { "BitBtn4", form->BitBtn4 },     { "Label1", form->Label1 },
        { "Label2", form->Label2 },       { "Label3", form->Label3 },
        { "Label4", form->Label4 },       { "Label5", form->Label5 },
    };
    QWidget *control = controls.at(name);
    // The label rows have a width and height of 0, which makes the rectangle empty. For them the
    // corner alone is compared.
    if (geometry.isEmpty())
        QCOMPARE(control->pos(), geometry.topLeft());
    else
        QCOMPARE(control->geometry(), geometry);
    // The text is kept in a different property by each kind of control. The edit fields are none
    // of the three kinds, so for them the geometry is what counts.
    if (auto *box = qobject_cast<QGroupBox *>(control))
        QCOMPARE(box->title(), text);
    else if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), text);
    else if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), text);
    // every control inside its parent, with the fonts the program really got
    QVERIFY(QRect(QPoint(), control->parentWidget()->size()).contains(control->geometry()));
    // A label narrower than its text would be cut off on the screen although its position is
    // right.
    if (auto *label = qobject_cast<QLabel *>(control))
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
}

void MainWindowTest::longestVerdictFitsItsGroupBox()
{
    // x² = 0 gives D = 0 and so the double root verdict. setText and the direct call of the
    // handler are enough, since no key or focus is under test here.
    form->Edit1->setText("1");
    form->Edit2->setText("0");
    form->Edit3->setText("0");
    form->BitBtn2Click();
    QCOMPARE(form->Label6->text(), kDoubleRoot);
    // The visible text, without the trailing blank, ends inside the frame.
    const int textEnd = form->Label6->x()
            + form->Label6->fontMetrics().horizontalAdvance(kDoubleRoot.trimmed());
    // The last 3 pixels are kept for the frame of the box. With its designed width of 300 the text
    // may end at 297 at most.
    QVERIFY2(textEnd <= form->GroupBox3->width() - 3,
             qPrintable(QString("verdict ends at %1 of %2")
                                .arg(textEnd)
                                .arg(form->GroupBox3->width())));
    // The label itself must hold the whole text with its blank. Otherwise it would clip the
    // verdict even though the group box has room for it.
    QVERIFY(form->Label6->width() >= form->Label6->fontMetrics().horizontalAdvance(kDoubleRoot));
}

void MainWindowTest::fieldsAreNamedByTheirLabels()
{
    const std::pair<QWidget *, QString> named[] = { { form->Edit1, "a =" },
                                                    { form->Edit2, "b =" },
                                                    { form->Edit3, "c =" },
                                                    { form->Edit4, "D =" } };
    for (const auto &[field, name] : named) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
        QVERIFY(accessible);
        // Label1 ends in a blank ("a = ") and the others do not, so names are compared trimmed.
        QCOMPARE(accessible->text(QAccessible::Name).trimmed(), name);
    }
}

void MainWindowTest::keyFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("point dropped")        << "1.5"        << "15";
    QTest::newRow("signs and commas")     << "--1,,2"     << "--1,,2"; // position is not judged
    // Of the seven characters 1, 5 and 2 remain. The exponent sign goes too, so a number with an
    // exponent can be pasted but not typed.
    QTest::newRow("letters, plus, E")     << "1e+5E2x"    << "152";
    QTest::newRow("blank dropped")        << "1 000"      << "1000";
    QTest::newRow("Cyrillic dropped")     << "жЖ7ё"       << "7";
    // Typing 12, deleting the 2 and typing 3 gives 13. Backspace comes as a character of its own,
    // and a filter that dropped it would leave 123.
    QTest::newRow("Backspace passes")     << "12\b3"      << "13";
    // Had they passed, Ctrl+A would select the text and Ctrl+Z would undo the typing. The
    // unchanged 12 covers the second.
    QTest::newRow("Ctrl+A, Ctrl+Z drop")  << "12\x01\x1a" << "12";
    // The other digits are digits to Unicode too, so a filter that asked QChar::isDigit would let
    // them through.
    QTest::newRow("other digits dropped") << "١٢3"        << "3";
    // clang-format on
}

void MainWindowTest::keyFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // All three fields are tried within one row. Each starts empty, because init() has made a new
    // form.
    for (TEdit *field : { form->Edit1, form->Edit2, form->Edit3 }) {
        field->setFocus();
        typeCharacters(field, typed);
        QCOMPARE(field->text(), shown);
    }
}

void MainWindowTest::keyFilterInAPointLocaleAcceptsThePoint()
{
    // Without this no fraction could be typed where the parser wants a point.
    solver::SetDecimalSeparator(".");
    // The comma passes along with the point, so it is accepted whatever the separator is. The form
    // was built while the comma was set, so the filter must look the separator up as keys arrive.
    typeCharacters(form->Edit1, "1.5,2");
    QCOMPARE(form->Edit1->text(), QString("1.5,2"));
    // These two bytes are U+066B in UTF-8, a separator outside Latin-1. With it in force the point
    // is dropped again, as the last comparison shows.
    solver::SetDecimalSeparator("\xD9\xAB");
    form->Edit1->clear();
    typeCharacters(form->Edit1, QString("1") + QChar(0x066B) + "5.");
    QCOMPARE(form->Edit1->text(), QString("1") + QChar(0x066B) + "5");
}

void MainWindowTest::controlCharactersAndNonCharacterKeys()
{
    // A text that differs from what is typed, so both a paste into the field and a copy out of it
    // would be noticed.
    QApplication::clipboard()->setText("99");
    typeCharacters(form->Edit1, "123");
    typeCharacters(form->Edit1, "\x16\x03\x18"); // Ctrl+V, Ctrl+C, Ctrl+X: no paste, no cut
    QCOMPARE(form->Edit1->text(), QString("123"));
    QCOMPARE(QApplication::clipboard()->text(), QString("99"));

    // These keys carry no character and must pass the filter: Home and Delete turn 123 into 23,
    // Right steps behind the 2, and the minus lands there to give 2-3.
    QTest::keyClick(form->Edit1, Qt::Key_Home);
    QTest::keyClick(form->Edit1, Qt::Key_Delete);
    QTest::keyClick(form->Edit1, Qt::Key_Right);
    typeCharacters(form->Edit1, "-");
    QCOMPARE(form->Edit1->text(), QString("2-3"));
}

void MainWindowTest::pasteThroughTheContextMenuIsNotFiltered()
{
    // A text with a point, a blank and letters, all of which the key filter would drop. It has to
    // arrive whole, so that the conversion gets to judge it.
    QApplication::clipboard()->setText("12.5 abc");
    const QPoint inside = form->Edit2->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, form->Edit2->mapToGlobal(inside));
    QApplication::sendEvent(form->Edit2, &event);
    // The menu may come up after the event returns, so it is waited for before its actions are
    // read.
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    bool pasted = false;
    for (QAction *action : menu->actions()) {
        // The action's text may also hold an ampersand and a shortcut, hence contains() and not an
        // exact comparison.
        if (action->text().contains("Paste")) {
            pasted = true;
            action->trigger();
        }
    }
    // Closed before the check below, so that a failure does not leave a popup holding the
    // keyboard.
    menu->close();
    QVERIFY(pasted);
    QCOMPARE(form->Edit2->text(), QString("12.5 abc"));
}

void MainWindowTest::tabOrderSkipsTheDiscriminant()
{
    // Exit comes right after the third field and before the other buttons, and the last button
    // leads back to Edit1. The disabled Edit4 is never a stop.
    QWidget *const forward[] = { form->Edit2,   form->Edit3,   form->BitBtn1, form->BitBtn2,
                                 form->BitBtn3, form->BitBtn4, form->Edit1 };
    for (QWidget *next : forward) {
        // The key goes to whichever control has the focus, so each step starts where the one
        // before it ended, and the first wrong stop ends the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QWidget *const backward[] = { form->BitBtn4, form->BitBtn3, form->BitBtn2, form->BitBtn1,
                                  form->Edit3,   form->Edit2,   form->Edit1 };
    for (QWidget *previous : backward) {
        // Shift+Tab reaches a Qt program as Key_Backtab with Shift held, not as Key_Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), previous);
    }
}

void MainWindowTest::focusByTabSelectsTheText()
{
    form->Edit2->setText("123");
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    QCOMPARE(form->Edit2->selectedText(), QString("123"));
    typeCharacters(form->Edit2, "4"); // typing replaces it
    QCOMPARE(form->Edit2->text(), QString("4"));

    // A click places the cursor instead.
    form->Edit3->setText("567");
    // Near the left edge and half way down. Only the focus and the lack of a selection are
    // checked, not where the cursor lands.
    QTest::mouseClick(form->Edit3, Qt::LeftButton, {}, QPoint(4, 14));
    QCOMPARE(QApplication::focusWidget(), form->Edit3);
    QVERIFY(!form->Edit3->hasSelectedText());

    // A field without the focus shows no selection.
    form->Edit3->selectAll();
    QTest::keyClick(form->Edit3, Qt::Key_Tab);
    const QPalette colours = form->Edit3->palette();
    // Should a selection be left in a field without the focus, its highlight has the colour of the
    // field's background and does not show.
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::Highlight),
             colours.color(QPalette::Inactive, QPalette::Base));
    QVERIFY(!form->Edit3->hasSelectedText());
}

void MainWindowTest::enterComputesFromAFieldAndPressesAFocusedButton()
{
    typeCharacters(form->Edit1, "1");
    typeCharacters(form->Edit2, "-3");
    typeCharacters(form->Edit3, "2");
    // typeCharacters does not move the focus, so it is given to the field here for the check after
    // Enter.
    form->Edit3->setFocus();
    QTest::keyClick(form->Edit3, Qt::Key_Return);
    QCOMPARE(form->Label6->text(), kTwoRoots);
    QCOMPARE(QApplication::focusWidget(), form->Edit3);

    // Enter with a modifier does not compute.
    form->Label6->SetCaption("");
    QTest::keyClick(form->Edit3, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(form->Label6->text(), QString());
    // The keypad's key has its own code and always carries the keypad modifier, so a plain test
    // for no modifiers would refuse it.
    QTest::keyClick(form->Edit3, Qt::Key_Enter, Qt::KeypadModifier); // the keypad's Enter does
    QCOMPARE(form->Label6->text(), kTwoRoots);

    // With the focus on Clear, Enter presses Clear, not Compute.
    form->BitBtn4->setFocus();
    QTest::keyClick(form->BitBtn4, Qt::Key_Return);
    QCOMPARE(form->Edit1->text(), QString());
    QCOMPARE(form->Label6->text(), QString());
    QCOMPARE(QApplication::focusWidget(), form->BitBtn4);
}

void MainWindowTest::accessKeys()
{
    // A spy counts the clicks themselves, so the test does not depend on what the button does with
    // them.
    QSignalSpy statement(form->BitBtn3, &QPushButton::clicked);
    pressAccessKey(form.get(), u'у');
    QTRY_COMPARE(statement.count(), 1); // the button shows itself pressed first

    // Clear is recognised by its effect: the 5 must vanish. The letter is uppercase here and was
    // lowercase above, so both cases are covered.
    form->Edit1->setText("5");
    pressAccessKey(form.get(), u'О');
    QTRY_COMPARE(form->Edit1->text(), QString());

    // В is both Exit's and Compute's: each press moves the focus between
    // them, and nothing is pressed until Enter.
    QSignalSpy exit(form->BitBtn1, &QPushButton::clicked);
    QSignalSpy compute(form->BitBtn2, &QPushButton::clicked);
    pressAccessKey(form.get(), u'в');
    // Which of the two buttons comes first is left open. The test requires that both are reached
    // and that they differ.
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first == form->BitBtn1 || first == form->BitBtn2);
    pressAccessKey(form.get(), u'в');
    QWidget *second = QApplication::focusWidget();
    QVERIFY(second == form->BitBtn1 || second == form->BitBtn2);
    QVERIFY(first != second);
    QTest::qWait(300); // longer than a button's pressed look
    QCOMPARE(exit.count(), 0);
    QCOMPARE(compute.count(), 0);
    QVERIFY(form->isVisible());
    // After two presses the focus may be on either button. A third one, if needed, brings it to
    // Compute, so that Enter does not press Exit and close the window.
    if (second != form->BitBtn2)
        pressAccessKey(form.get(), u'в');
    QTest::keyClick(form->BitBtn2, Qt::Key_Return);
    QCOMPARE(compute.count(), 1);
}

void MainWindowTest::escapeDoesNothing()
{
    // Escape is tried from a field and then from a button, since each could handle the key in its
    // own way. Text, focus and window must all survive.
    typeCharacters(form->Edit1, "1");
    QTest::keyClick(form->Edit1, Qt::Key_Escape);
    form->BitBtn2->setFocus();
    QTest::keyClick(form->BitBtn2, Qt::Key_Escape);
    QVERIFY(form->isVisible());
    QCOMPARE(form->Edit1->text(), QString("1"));
    QCOMPARE(QApplication::focusWidget(), form->BitBtn2);
}

void MainWindowTest::computeTable_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("edit4");
    QTest::addColumn<QString>("label7");
    QTest::addColumn<QString>("label8");
    QTest::addColumn<QString>("verdict");
    // clang-format off
    QTest::newRow("two roots")   << "1"   << "-3"  << "2"    << "1,0000"  << "x1 = 1,0000"  << "x2 = 2,0000"  << kTwoRoots;
    QTest::newRow("double root") << "1"   << "2"   << "1"    << "0,0000"  << "x  = -1,0000" << ""             << kDoubleRoot;
    QTest::newRow("no roots")    << "1"   << "0"   << "1"    << "-4,0000" << ""             << ""             << kNoRoots;
    // In binary 0,2² - 4 · 0,01 leaves a tiny positive rest. The verdict goes by that value and
    // not by the rounded 0,0000, so two roots are reported although both print alike.
    QTest::newRow("tiny D")      << "1"   << "0,2" << "0,01" << "0,0000"  << "x1 = -0,1000" << "x2 = -0,1000" << kTwoRoots;
    // A lone comma counts as 0: D = 0 + 4 = 4 and the roots are -1 and 1. The filter lets it
    // through, so the conversion has to deal with it.
    QTest::newRow("b a comma")   << "1"   << ","   << "-1"   << "4,0000"  << "x1 = -1,0000" << "x2 = 1,0000"  << kTwoRoots;
    // clang-format on
}

// Also called as a step by commandLinePrintsWhatTheWindowShows, which needs the form filled in and
// computed. It reads the current row, so a caller's table must have these same columns.
void MainWindowTest::computeTable()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    // Something to replace: a root label of an earlier outcome.
    form->Label8->SetCaption("x2 = 9,0000");
    typeCharacters(form->Edit1, a);
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    typeCharacters(form->Edit2, b);
    QTest::keyClick(form->Edit2, Qt::Key_Tab);
    typeCharacters(form->Edit3, c);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    // QTEST compares with the named column of the current row, so these four need no QFETCH.
    QTEST(form->Edit4->text(), "edit4");
    QTEST(form->Label7->text(), "label7");
    QTEST(form->Label8->text(), "label8");
    QTEST(form->Label6->text(), "verdict");
}

// The built program with arguments, as a terminal runs it: its standard
// output, its status.
QString runProgram(const QStringList &arguments, const QByteArray &input, int &status)
{
    QProcess program;
    program.start(QUADRATIC_PROGRAM, arguments);
    program.write(input);
    // Ends the program's input. With --batch the rows come from there, and without the end of
    // input the program could go on waiting for more.
    program.closeWriteChannel();
    program.waitForFinished(60000);
    // Handed back through the reference, so one call yields both the output and the status.
    status = program.exitCode();
    return QString::fromUtf8(program.readAllStandardOutput());
}

// What --solve must print: the window's texts, one a line, trailing blanks
// trimmed, empty labels left out.
QString shownLines(const TForm1 &form)
{
    // The line for D is written whatever the field holds, unlike the labels below. For 1, 2, 1 the
    // result is "D = 0,0000", then the verdict without its blank, then "x  = -1,0000".
    QString lines = "D = " + form.Edit4->text() + "\n";
    // The order is fixed: verdict first, then the roots. The pattern cuts blanks at the end only,
    // so the two blanks inside "x  =" stay.
    for (const QString &text : { form.Label6->text(), form.Label7->text(), form.Label8->text() })
        if (!text.trimmed().isEmpty())
            lines += QString(text).replace(QRegularExpression(" +$"), "") + "\n";
    return lines;
}

// The window's own table, for the command line: the same texts.
void MainWindowTest::commandLinePrintsWhatTheWindowShows_data()
{
    computeTable_data();
}

void MainWindowTest::commandLinePrintsWhatTheWindowShows()
{
    // Types the row into the window and computes it. shownLines below then reads this form, so the
    // call has to come first.
    computeTable();
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    // Starts at a value that the check for 0 would refuse, so the success has to come from the
    // program itself.
    int status = -1;
    QCOMPARE(runProgram({ "--separator", ",", "--solve", a, b, c }, {}, status), shownLines(*form));
    QCOMPARE(status, 0);
}

// Random triples typed into the window and given to --batch in one run:
// every row holds the window's texts.
void MainWindowTest::commandLineAgreesOnRandomTriples()
{
    // A fixed seed gives the same triples on every run of a build, so a failing row can be met
    // again.
    std::mt19937 random(20261225);
    // The first digits are at least 1 when the value must not be zero, as for a. A zero there
    // would raise an error box, and the modal box would stop the loop. A result looks like
    // "-123,456e-7".
    const auto coefficient = [&random](bool nonzero) {
        std::uniform_int_distribution<int> digits(nonzero ? 1 : 0, 99999), exponent(-12, 12), sign(0, 1);
        return QString(sign(random) ? "-" : "") + QString::number(digits(random)) + ","
                + QString::number(digits(random)) + "e" + QString::number(exponent(random));
    };
    QStringList sheet, expected;
    for (int i = 0; i < 200; ++i) {
        const QString a = coefficient(true), b = coefficient(false), c = coefficient(false);
        // setText goes round the key filter, which would drop the letter e from these numbers.
        form->Edit1->setText(a);
        form->Edit2->setText(b);
        form->Edit3->setText(c);
        form->BitBtn2->click();
        // The semicolon separates the fields because the comma is the decimal separator here.
        sheet << a + ";" + b + ";" + c;
        const auto value = [](const QString &label) { // "x1 = 1,0000" -> "1,0000"
            // In "x1 = 1,0000" the mark is found at 3 and the value starts at 5. A label without
            // it, as when there are no roots, gives an empty field.
            const qsizetype at = label.indexOf("= ");
            return at < 0 ? QString() : label.mid(at + 2);
        };
        // One row is the three inputs as given, then D, the verdict and the two roots. The last
        // field is empty for these rows, so each expected line ends in a semicolon.
        expected << QStringList { a, b, c, form->Edit4->text(), form->Label6->text().trimmed(),
                                  value(form->Label7->text()), value(form->Label8->text()), "" }
                            .join(';');
    }
    int status = -1;
    const QStringList rows = runProgram({ "--separator", ",", "--batch" }, sheet.join('\n').toUtf8(), status)
                                     .split('\n', Qt::SkipEmptyParts);
    QCOMPARE(status, 0);
    // The output has one line more than the input, a first line that is not compared. Row i
    // therefore stands at i + 1, and 200 triples give 201 lines.
    QCOMPARE(rows.size(), expected.size() + 1);
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(rows[i + 1], expected[i]);
}

void MainWindowTest::clearEmptiesEverythingAndKeepsTheFocus()
{
    typeCharacters(form->Edit1, "1");
    typeCharacters(form->Edit2, "-3");
    typeCharacters(form->Edit3, "2");
    QTest::keyClick(form->Edit3, Qt::Key_Return);
    form->Edit2->setFocus();
    // The handler is called directly because a mouse click would move the focus to the button, and
    // the point here is that Clear itself leaves the focus alone.
    form->BitBtn4Click();
    QLineEdit *const fields[] = { form->Edit1, form->Edit2, form->Edit3, form->Edit4 };
    for (QLineEdit *field : fields)
        QCOMPARE(field->text(), QString());
    for (QLabel *label : { form->Label6, form->Label7, form->Label8 })
        QCOMPARE(label->text(), QString());
    QCOMPARE(QApplication::focusWidget(), form->Edit2);

    // Compute after Clear changes nothing: the fields are empty.
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    QCOMPARE(form->Edit4->text(), QString());
    QCOMPARE(form->Label6->text(), QString());
}

void MainWindowTest::errorBoxGivesTheFocusBack_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("edit4");
    // clang-format off
    QTest::newRow("division by zero, Enter") << "0"   << "1"  << false << "Floating point division by zero." << "1,0000";
    // Here (1 - 1) / 0 is zero by zero, a different floating point error with its own message. D
    // has again been shown already.
    QTest::newRow("zero by zero, click")     << "0"   << "-1" << true  << "Invalid floating point operation." << "1,0000";
    // The conversion of a fails before D is reached, so D's field is still as it was at the start.
    QTest::newRow("not a number, click")     << "--1" << "1"  << true  << "'--1' is not a valid floating point value." << "";
    // clang-format on
}

void MainWindowTest::errorBoxGivesTheFocusBack()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, byClick);
    QFETCH(QString, message);
    form->Label7->SetCaption("x1 = earlier");
    typeCharacters(form->Edit1, a);
    typeCharacters(form->Edit2, b);
    typeCharacters(form->Edit3, "1");
    form->Edit3->setFocus();
    // The first function raises the box, the second examines it while it is up. The box is modal,
    // so the key press or click does not return before it has been closed.
    expectMessageBox(
            [&] {
                if (byClick)
                    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
                else
                    QTest::keyClick(form->Edit3, Qt::Key_Return);
            },
            [&](QMessageBox *box) {
                QCOMPARE(box->text(), message);
                QCOMPARE(box->windowTitle(), ProgramTitle());
                QCOMPARE(box->icon(), QMessageBox::Critical);
                QCOMPARE(box->buttons().size(), 1);
                QCOMPARE(box->windowModality(), Qt::ApplicationModal);
                verifyTitleAndCloseOnly(box);
            });
    QTEST(form->Edit4->text(), "edit4");
    QCOMPARE(form->Label7->text(), QString("x1 = earlier")); // what the action left
    // The window manager gives the activation back in its own time, so both checks wait. The focus
    // belongs where it was when the box came up: a click had moved it to the button, Enter had
    // left it in Edit3.
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
    QTRY_COMPARE(QApplication::focusWidget(),
                 byClick ? static_cast<QWidget *>(form->BitBtn2)
                         : static_cast<QWidget *>(form->Edit3));
}

void MainWindowTest::errorBoxPeriodRule_data()
{
    // The last character decides. After a letter of any alphabet or a digit a period is added;
    // after a quote, a stop, a parenthesis or a blank the text stays as it is.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("letter")       << "Floating point overflow" << "Floating point overflow.";
    // The quote at the start does not matter, since the text ends in a letter.
    QTest::newRow("quote")        << "'x' is not"  << "'x' is not.";
    QTest::newRow("ends in quote") << "said 'x'"   << "said 'x'";  // code 39
    QTest::newRow("period")       << "Done."        << "Done.";
    QTest::newRow("bang")         << "Stop!"        << "Stop!";
    QTest::newRow("parenthesis")  << "(x)"          << "(x)";
    QTest::newRow("blank")        << "x "           << "x ";
    QTest::newRow("digit")        << "x 1"          << "x 1.";
    QTest::newRow("Cyrillic")     << "Ошибка"       << "Ошибка.";
    QTest::newRow("empty")        << ""             << "";
    // clang-format on
}

void MainWindowTest::errorBoxPeriodRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // The message travels as UTF-8 inside a std::runtime_error, so the Cyrillic row also checks
    // that it is decoded correctly on the way to the box.
    expectMessageBox([&] { ReportError(std::runtime_error(message.toStdString())); },
                     [&](QMessageBox *box) { QCOMPARE(box->text(), shown); });
}

void MainWindowTest::errorBoxShowsAPasteWholeAndOnScreen_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("start"); // the whole message when `end` is empty
    QTest::addColumn<QString>("end");
    const QString suffix = "' is not a valid floating point value.";
    // One "1" and 199 times a line break with another "1": 200 lines, far too tall for a box if
    // the breaks were kept.
    QString lines = "1";
    for (int line = 1; line < 200; ++line)
        lines += "\n1";
    // 32767 is the default limit of a QLineEdit, so this is the longest text such a field takes.
    // The different first and last digits show whether both ends of the number survive the
    // shortening.
    QString digits(32767, u'7');
    digits[0] = u'1';
    digits[32766] = u'9';
    // clang-format off
    QTest::newRow("short, unchanged") << "12.5 abc"             << "'12.5 abc" + suffix  << "";
    // The length is given because a C string would end at the NUL. The literal is split because
    // "\03" would be read as one octal escape.
    QTest::newRow("NUL inside")       << QString::fromUtf8("12\0" "3", 4) << "'12␀3" + suffix      << "";
    QTest::newRow("NUL first")        << QString::fromUtf8("\0" "12", 3) << "'␀12" + suffix       << "";
    QTest::newRow("tab, DEL")         << "1\t2\x7f"              << "'1␉2␡" + suffix      << "";
    QTest::newRow("200 lines")        << lines                   << "'1␊1␊1"              << "1␊1␊1" + suffix;
    QTest::newRow("32,767 digits")    << digits                  << "'1777"               << "7779" + suffix;
    // clang-format on
}

// Pasted with Shift+Insert, as a user would; the box must fit on the screen
// with its OK button, and only a text too long for it is shortened.
void MainWindowTest::errorBoxShowsAPasteWholeAndOnScreen()
{
    QFETCH(QString, pasted);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QApplication::clipboard()->setText(pasted);
    form->Edit1->setFocus();
    QTest::keyClick(form->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
    // Makes sure the field took the whole paste, line breaks and NUL included, before the message
    // about it is judged.
    QCOMPARE(form->Edit1->text(), pasted);
    // Valid values for b and c, so the error can come from a alone.
    typeCharacters(form->Edit2, "1");
    typeCharacters(form->Edit3, "1");
    expectMessageBox([&] { QTest::keyClick(form->Edit1, Qt::Key_Return); },
                     [&](QMessageBox *box) {
                         if (end.isEmpty()) {
                             QCOMPARE(box->text(), start);
                         } else {
                             // A shortened message keeps its beginning and its end, which names
                             // the error. The single ellipsis shows that one piece was cut from
                             // the middle.
                             QVERIFY(box->text().startsWith(start));
                             QVERIFY(box->text().endsWith(end));
                             QCOMPARE(box->text().count(u'…'), 1);
                         }
                         QVERIFY(!box->text().contains(u'\n'));
                         const QRect screen = box->screen()->availableGeometry();
                         // The frame's final place may come after the box is shown, so this waits
                         // for it.
                         QTRY_VERIFY(screen.contains(box->frameGeometry()));
                         QAbstractButton *ok = box->button(QMessageBox::Ok);
                         // The button's position is relative to its parent, so it is mapped to the
                         // screen before it is compared with the screen's area.
                         const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
                         QVERIFY(screen.contains(okOnScreen));
                     });
}

void MainWindowTest::exitClosesTheWindow()
{
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    QVERIFY(!form->isVisible());
}

void MainWindowTest::titleFromProgramFile_data()
{
    // The title is the last part of the path up to its first dot. The first letter keeps its case
    // and the rest is lowered, so QuadRatic becomes Quadratic and quadratic stays as it is.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("Windows style") << "C:/x/SOLVER.EXE"     << "Solver";
    QTest::newRow("lower case")    << "/usr/bin/quadratic"  << "quadratic";
    QTest::newRow("first dot")     << "/opt/My.Prog.bin"    << "My";
    QTest::newRow("mixed")         << "/opt/QuadRatic"      << "Quadratic";
    QTest::newRow("Cyrillic")      << "/opt/РЕШАТЕЛЬ"       << "Решатель";
    // clang-format on
}

void MainWindowTest::titleFromProgramFile()
{
    QFETCH(QString, path);
    QTEST(TitleFromProgramFile(path), "title");
}

void MainWindowTest::decimalPointFollowsTheLocale()
{
    // The environment is shared by the whole process, and programs started by other tests inherit
    // it, so the values are noted here and put back at the end.
    const QByteArray savedAll = qgetenv("LC_ALL"), savedNumeric = qgetenv("LC_NUMERIC"),
                     savedLang = qgetenv("LANG");
    struct Case
    {
        const char *all, *numeric, *lang, *point;
    };
    // clang-format off
    const Case cases[] = {
        { "",            "",            "ru_RU.UTF-8", "," },
        { "",            "en_US.UTF-8", "ru_RU.UTF-8", "." }, // LC_NUMERIC before LANG
        { "de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "," }, // LC_ALL before both
        { "",            "",            "",            "." },
        { "C.UTF-8",     "",            "ru_RU.UTF-8", "." },
    };
    // clang-format on
    for (const Case &c : cases) {
        qputenv("LC_ALL", c.all);
        qputenv("LC_NUMERIC", c.numeric);
        qputenv("LANG", c.lang);
        // The variables have changed since the last round, so this holds only if they are read at
        // each call and not remembered.
        QCOMPARE(UserDecimalPoint(), QString(c.point));
    }

    // A locale change the application is told of reaches the solver.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    // A value other than the expected comma, so that the comparison below can succeed only if the
    // event changed it.
    solver::SetDecimalSeparator(".");
    QEvent localeChange(QEvent::LocaleChange);
    // Sent, not posted, so it has been handled when the call returns. The application object takes
    // it, and the variable has to be set before that.
    QApplication::sendEvent(qApp, &localeChange);
    QCOMPARE(solver::DecimalSeparator(), std::string(","));

    qputenv("LC_ALL", savedAll);
    qputenv("LC_NUMERIC", savedNumeric);
    qputenv("LANG", savedLang);
}

// A main of its own instead of Qt Test's macro, because the tests need the program's application
// class, which handles the change of locale. It must exist before any widget. The result is the
// number of failed tests, so 0 means that all passed.
int main(int argc, char *argv[])
{
    solver::SetArithmeticEnvironment();
    TApplication application(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
