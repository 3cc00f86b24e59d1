// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The statement dialog over the main window, in a real X server with a
// window manager: how it opens, how it closes and with which result, where
// it stands, and the decoded picture.
#include "show_active.h"
#include "window_buttons.h"

#include "ui/application.h"
#include "ui/jpeg_picture.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/on_screen.h"

#include "solver/extended_arithmetic.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <jpeglib.h>

namespace {

enum class Coding { baseline, extendedSequential, progressive, arithmetic };

// Encodes a picture with libjpeg itself, so that every coding the decoder
// must refuse can be made here rather than kept as an opaque file.
QByteArray encodeJpeg(const QImage &picture, Coding coding)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct compressor {};
    jpeg_error_mgr errors {};
    compressor.err = jpeg_std_error(&errors);
    errors.output_message = [](j_common_ptr) { }; // the coarse tables are meant
    jpeg_create_compress(&compressor);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&compressor, &buffer, &size);
    compressor.image_width = JDIMENSION(rgb.width());
    compressor.image_height = JDIMENSION(rgb.height());
    compressor.input_components = 3;
    compressor.in_color_space = JCS_RGB;
    jpeg_set_defaults(&compressor);
    // Quantisation values above 255 are outside baseline: libjpeg writes SOF1.
    jpeg_set_quality(&compressor, coding == Coding::extendedSequential ? 1 : 90,
                     coding != Coding::extendedSequential);
    if (coding == Coding::progressive)
        jpeg_simple_progression(&compressor);
    compressor.arith_code = coding == Coding::arithmetic;
    jpeg_start_compress(&compressor, TRUE);
    while (compressor.next_scanline < compressor.image_height) {
        auto *row = const_cast<JSAMPROW>(rgb.constScanLine(int(compressor.next_scanline)));
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// Alt+F4 from the X server, which the window manager turns into a close
// request. Sent once more, and said so, if the dialog is still open a while
// later: a key can be lost while the machine is busy.
void pressAltF4ForReal(QWidget *dialog)
{
    QProcess::startDetached("xdotool", { "key", "alt+F4" });
    QTimer::singleShot(5000, dialog, [dialog] {
        if (!dialog->isVisible())
            return;
        qInfo("Alt+F4 sent again: the dialog was still open 5 s after the first");
        QProcess::startDetached("xdotool", { "key", "alt+F4" });
    });
}

QImage testPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + y) % 256));
    return picture;
}

// The first half of a file with its end marker put back, as a cut-off
// download would be "mended".
QByteArray cutInHalfWithEndMarker(const QByteArray &bytes)
{
    return bytes.left(bytes.size() / 2) + QByteArray("\xFF\xD9", 2);
}

// The frame header's height and width (after its marker, length and
// precision) set to the given size.
QByteArray withFrameSize(QByteArray bytes, const char *marker, int width, int height)
{
    const qsizetype sof = bytes.indexOf(QByteArray(marker, 2));
    if (sof < 0)
        return QByteArray();
    bytes[sof + 5] = char(height >> 8);
    bytes[sof + 6] = char(height & 0xFF);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width & 0xFF);
    return bytes;
}

QByteArray statementBytes()
{
    QFile file(":/statement/statement.jpg");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int luminance(QRgb pixel)
{
    return qGray(pixel);
}

// A control's area in its window's coordinates.
QRect areaInDialog(const QWidget *control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

} // namespace

class StatementDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opens_data();
    void opens();
    void closes_data();
    void closes();
    void escapeIsIgnored();
    void firstShownCentredThenWhereItWasMoved();
    void keptOnTheScreenWhenShownAgain();
    void mainWindowIsUnreachableWhileOpen();
    void showsTitleSubtitleAndPicture();
    void scaledScreensDrawFromTheLargerPicture();
    void shownPicturesAreTheWindowsProgramsReferences();
    void proportionalSize_data();
    void proportionalSize();
    void damagedPicturesDecodeToNothing_data();
    void damagedPicturesDecodeToNothing();
    void sequentialPicturesDecode();
    void emptyPictureLeavesTheAreaEmpty();

private:
    // Runs open (which shows the dialog modally and returns when it closes);
    // once the dialog is up, inspect runs and then close. A dialog never
    // shown, or not closed by close (described by closedBy) within a bounded
    // time, is hidden by the test itself, which then fails saying what never
    // came: a lost event must not leave the modal loop running.
    void whileOpen(const std::function<void()> &open, const std::function<void()> &inspect,
                   const std::function<void()> &close, const QString &closedBy = "the test's action");

    std::unique_ptr<TForm1> form;
    std::unique_ptr<TAboutBox> aboutBox;
};

void StatementDialogTest::init()
{
    form = std::make_unique<TForm1>();
    aboutBox = std::make_unique<TAboutBox>();
    form->SetAboutBox(aboutBox.get());
    QVERIFY(ShowActive(form.get()));
}

void StatementDialogTest::cleanup()
{
    aboutBox.reset();
    form.reset();
}

void StatementDialogTest::whileOpen(const std::function<void()> &open,
                                    const std::function<void()> &inspect,
                                    const std::function<void()> &close, const QString &closedBy)
{
    // Far beyond what a loaded machine takes, well within CTest's time-out.
    constexpr qint64 kShownWithinMs = 30000;
    constexpr qint64 kClosedWithinMs = 30000;
    bool seen = false;
    QString neverCame;
    QElapsedTimer clock;
    qint64 closedAt = 0;
    QTimer poll;
    poll.setInterval(20);
    auto giveUp = [&](const QString &what) {
        neverCame = what;
        poll.stop();
        aboutBox->hide(); // ends the modal loop
    };
    connect(&poll, &QTimer::timeout, this, [&] {
        if (seen) {
            if (aboutBox->isVisible() && clock.elapsed() - closedAt > kClosedWithinMs)
                giveUp(QString("the dialog's closing after %1 (waited %2 s)")
                               .arg(closedBy)
                               .arg(kClosedWithinMs / 1000));
            return;
        }
        if (QApplication::activeModalWidget() != aboutBox.get()
            || QApplication::activeWindow() != aboutBox.get()) {
            if (aboutBox->isVisible() && clock.elapsed() > kShownWithinMs)
                giveUp(QString("the dialog's activation once shown (waited %1 s)")
                               .arg(kShownWithinMs / 1000));
            return;
        }
        seen = true;
        inspect();
        close();
        closedAt = clock.elapsed();
    });
    clock.start();
    poll.start();
    open();
    poll.stop();
    QVERIFY2(neverCame.isEmpty(), qPrintable("never came: " + neverCame));
    QVERIFY2(seen, "the dialog was not shown and activated");
    QVERIFY(!aboutBox->isVisible());
}

void StatementDialogTest::opens_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << "click";
    QTest::newRow("Alt+У") << "access key";
    QTest::newRow("Enter on the button") << "enter";
}

void StatementDialogTest::opens()
{
    QFETCH(QString, how);
    QWidget *focusedBefore = form->BitBtn3;
    auto open = [&] {
        if (how == "click") {
            QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
        } else if (how == "access key") {
            focusedBefore = form->Edit2;
            form->Edit2->setFocus();
            const Qt::Key key = Qt::Key(QChar(u'У').unicode());
            QTest::sendKeyEvent(QTest::Press, form.get(), key, "у", Qt::AltModifier);
            QTest::sendKeyEvent(QTest::Release, form.get(), key, "у", Qt::AltModifier);
            // The button shows itself pressed, then opens the dialog.
            QTest::qWait(400);
        } else {
            form->BitBtn3->setFocus();
            QTest::keyClick(form->BitBtn3, Qt::Key_Return);
        }
    };
    whileOpen(
            open,
            [&] {
                QCOMPARE(QApplication::focusWidget(), aboutBox->OKButton);
                QCOMPARE(aboutBox->windowTitle(), QString("Условие задачи"));
                QCOMPARE(aboutBox->size(), QSize(298, 213));
                QCOMPARE(aboutBox->windowModality(), Qt::ApplicationModal);
                verifyTitleAndCloseOnly(aboutBox.get());
            },
            [&] { aboutBox->OKButton->click(); });
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
    if (how != "access key")
        QTRY_COMPARE(QApplication::focusWidget(), focusedBefore);
}

void StatementDialogTest::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    // clang-format off
    QTest::newRow("OK clicked")          << "click"   << 1;
    QTest::newRow("Enter")               << "enter"   << 1;
    QTest::newRow("Space on OK")         << "space"   << 1;
    QTest::newRow("close box")           << "close"   << 2;
    QTest::newRow("Alt+F4 through the window manager") << "alt+f4" << 2;
    // clang-format on
}

void StatementDialogTest::closes()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    int modalResult = -1;
    whileOpen([&] { modalResult = aboutBox->ShowModal(); }, [] {},
              [&] {
                  if (how == "click")
                      QTest::mouseClick(aboutBox->OKButton, Qt::LeftButton);
                  else if (how == "enter")
                      QTest::keyClick(aboutBox.get(), Qt::Key_Return);
                  else if (how == "space")
                      QTest::keyClick(aboutBox->OKButton, Qt::Key_Space);
                  else if (how == "close")
                      aboutBox->close();
                  else
                      pressAltF4ForReal(aboutBox.get());
              },
              how);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(modalResult, result);
    QVERIFY(form->isVisible()); // only the dialog closed
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
}

void StatementDialogTest::escapeIsIgnored()
{
    int modalResult = -1;
    whileOpen([&] { modalResult = aboutBox->ShowModal(); },
              [&] {
                  QTest::keyClick(aboutBox->OKButton, Qt::Key_Escape);
                  QTest::qWait(200);
                  QVERIFY(aboutBox->isVisible());
              },
              [&] { aboutBox->OKButton->click(); });
    QCOMPARE(modalResult, 1);
}

void StatementDialogTest::firstShownCentredThenWhereItWasMoved()
{
    const QRect screen = form->screen()->geometry();
    whileOpen([&] { aboutBox->ShowModal(); },
              [&] {
                  const QRect outer = aboutBox->frameGeometry();
                  QVERIFY(qAbs(outer.left() - (screen.width() - outer.width()) / 2) <= 2);
                  QVERIFY(qAbs(outer.top() - (screen.height() - outer.height()) / 2) <= 2);
                  aboutBox->move(40, 50);
                  QTRY_COMPARE(aboutBox->frameGeometry().topLeft(), QPoint(40, 50));
                  // Qt knows the new place at once; the window manager moves
                  // the frame a little later, and the dialog remembers
                  // where it really stands.
                  QTest::qWait(300);
              },
              [&] { aboutBox->OKButton->click(); });
    whileOpen([&] { aboutBox->ShowModal(); },
              [&] {
                  QTRY_COMPARE(aboutBox->frameGeometry().topLeft(), QPoint(40, 50));
                  QCOMPARE(aboutBox->ProductName->text(), QString("Квадратное уравнение"));
              },
              [&] { aboutBox->OKButton->click(); });
}

// Left where the screen now ends (moved partly off it; or the screen has
// shrunk since), the dialog comes back whole on the screen, moved the least.
void StatementDialogTest::keptOnTheScreenWhenShownAgain()
{
    const QRect available = form->screen()->availableGeometry();
    QRect framedBefore;
    whileOpen([&] { aboutBox->ShowModal(); },
              [&] {
                  aboutBox->move(available.right() - 100, available.bottom() - 60);
                  QTest::qWait(300);
                  framedBefore = aboutBox->frameGeometry();
              },
              [&] { aboutBox->OKButton->click(); });
    whileOpen([&] { aboutBox->ShowModal(); },
              [&] {
                  QTRY_VERIFY2(available.contains(aboutBox->frameGeometry()),
                               qPrintable(QString("frame at %1,%2 on %3 × %4")
                                                  .arg(aboutBox->frameGeometry().x())
                                                  .arg(aboutBox->frameGeometry().y())
                                                  .arg(available.width())
                                                  .arg(available.height())));
                  const QRect frame = aboutBox->frameGeometry();
                  QVERIFY(qAbs(frame.right() - available.right()) <= 2); // the least move
                  QVERIFY(qAbs(frame.bottom() - available.bottom()) <= 2);
              },
              [&] { aboutBox->OKButton->click(); });
}

void StatementDialogTest::mainWindowIsUnreachableWhileOpen()
{
    // A real click from the X server on Clear (Qt Test's own events go
    // straight to the widget, past modality).
    auto clickClearForReal = [this] {
        const QPoint clear = form->BitBtn4->mapToGlobal(form->BitBtn4->rect().center());
        QProcess::execute("xdotool",
                          { "mousemove", QString::number(clear.x()), QString::number(clear.y()),
                            "click", "1" });
    };
    form->Edit1->setText("7");
    whileOpen([&] { aboutBox->ShowModal(); },
              [&] {
                  clickClearForReal();
                  QTest::qWait(300);
                  QCOMPARE(form->Edit1->text(), QString("7"));
                  QVERIFY(aboutBox->isVisible());
              },
              [&] { aboutBox->OKButton->click(); });
    // The same click reaches the window once the dialog is closed.
    clickClearForReal();
    QTRY_COMPARE(form->Edit1->text(), QString());
}

void StatementDialogTest::showsTitleSubtitleAndPicture()
{
    QCOMPARE(aboutBox->ProductName->text(), QString("Квадратное уравнение"));
    QCOMPARE(aboutBox->ProductName->font().pixelSize(), 13);
    QVERIFY(aboutBox->ProductName->font().bold());
    QCOMPARE(aboutBox->Version->text(), QString("[Учебная программа]"));
    QCOMPARE(aboutBox->Panel1->geometry(), QRect(8, 8, 281, 161));
    QCOMPARE(aboutBox->Image1->geometry(), QRect(32, 48, 217, 105));
    QCOMPARE(aboutBox->OKButton->geometry(), QRect(111, 180, 75, 25));
    QCOMPARE(aboutBox->OKButton->text(), QString("OK"));
    QVERIFY(aboutBox->ProductName->geometry().right() < aboutBox->Panel1->width());

    const QImage picture = aboutBox->Image1->Picture();
    QCOMPARE(picture.size(), QSize(266, 128));
    QVERIFY(luminance(picture.pixel(1, 1)) > 240); // white margin
    QVERIFY(luminance(picture.pixel(265, 127)) > 240);
    int darkest = 255;
    for (int x = 0; x < picture.width(); ++x)
        darkest = std::min(darkest, luminance(picture.pixel(x, 20))); // through the first line
    QVERIFY2(darkest < 60, "no dark text on the first line");

    // Drawn at the top-left corner at 217 × 104; the row left over keeps
    // the panel's colour.
    // As the dialog shows it: the picture's own area has no background,
    // and a grab of it alone would fill in the window colour.
    const QImage shown = aboutBox->grab(areaInDialog(aboutBox->Image1)).toImage();
    QVERIFY(luminance(shown.pixel(2, 2)) > 240);
    const QColor panel = aboutBox->Panel1->palette().color(QPalette::Button);
    QCOMPARE(QColor(shown.pixel(100, 104)), panel);
    QVERIFY(QColor(shown.pixel(100, 103)) != panel);
}

void StatementDialogTest::scaledScreensDrawFromTheLargerPicture()
{
    const TImage *image = aboutBox->Image1;
    QCOMPARE(&image->SourceAt(1), &image->Picture()); // 100 %: the designed JFIF as it was
    for (qreal ratio : { 1.25, 1.5, 2.0 })
        QCOMPARE(image->SourceAt(ratio).size(), QSize(532, 256));
    // The same statement: halved, it is the designed picture give or take
    // the JPEG noise of each.
    const QImage halved = image->SourceAt(2).scaled(266, 128, Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation);
    const QImage &designed = image->Picture();
    long difference = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 266; ++x)
            difference += std::abs(luminance(halved.pixel(x, y)) - luminance(designed.pixel(x, y)));
    QVERIFY2(difference / (266 * 128) < 12, qPrintable(QString::number(difference / (266 * 128))));
}

// The picture as this program shows it at 100, 125, 150 and 200 % is what
// the Windows program's is held against (tests/windows/glyphs_test.cpp): the
// committed references are these pixels, redrawn here so that they never
// go stale. QUADRATIC_WRITE_REFERENCES=1 writes them anew.
void StatementDialogTest::shownPicturesAreTheWindowsProgramsReferences()
{
    const bool write = qEnvironmentVariableIsSet("QUADRATIC_WRITE_REFERENCES");
    for (int percent : { 100, 125, 150, 200 }) {
        const QImage shown = aboutBox->Image1->ShownPicture(QSize(217, 105), percent / 100.0)
                                     .convertToFormat(QImage::Format_RGB32);
        const QString path = QStringLiteral(QUADRATIC_SHOWN_STATEMENTS "/statement-shown-%1.png").arg(percent);
        if (write) {
            QVERIFY(shown.save(path));
            continue;
        }
        const QImage committed = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!committed.isNull(), qPrintable(path));
        QCOMPARE(committed.size(), shown.size());
        QVERIFY2(committed == shown, qPrintable(path + " differs from the picture shown"));
    }
}

void StatementDialogTest::proportionalSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("shown");
    // clang-format off
    QTest::newRow("the statement") << QSize(266, 128) << QSize(217, 105) << QSize(217, 104);
    QTest::newRow("higher")        << QSize(128, 266) << QSize(217, 105) << QSize(50, 105);
    QTest::newRow("fits")          << QSize(100, 50)  << QSize(217, 105) << QSize(100, 50);
    QTest::newRow("wide")          << QSize(400, 100) << QSize(217, 105) << QSize(217, 54);
    QTest::newRow("width then height") << QSize(300, 200) << QSize(150, 50) << QSize(75, 50);
    // clang-format on
}

void StatementDialogTest::proportionalSize()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, area);
    QTEST(TImage::ProportionalSize(picture, area), "shown");
}

void StatementDialogTest::damagedPicturesDecodeToNothing_data()
{
    const QByteArray good = statementBytes();
    QVERIFY(!good.isEmpty());
    QByteArray hugeHeader = good;
    // The SOF0 frame header: height and width follow its length and precision.
    const qsizetype sof = hugeHeader.indexOf("\xFF\xC0");
    QVERIFY(sof > 0);
    hugeHeader[sof + 5] = char(0xEA);
    hugeHeader[sof + 6] = char(0x60);
    hugeHeader[sof + 7] = char(0xEA);
    hugeHeader[sof + 8] = char(0x60);
    QByteArray flipped = good;
    for (qsizetype i = good.size() / 2; i < good.size() / 2 + 64; ++i)
        flipped[i] = char(~flipped[i]);

    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray(4000, 'x');
    QTest::newRow("header only") << good.left(200);
    QTest::newRow("truncated") << good.left(good.size() / 2);
    QTest::newRow("no end marker") << good.left(good.size() - 2);
    QTest::newRow("corrupt scan") << flipped;
    QTest::newRow("60000 × 60000") << hugeHeader;

    const QImage picture = testPicture(266, 128);
    const QByteArray arithmetic = encodeJpeg(picture, Coding::arithmetic);
    const QByteArray progressive = encodeJpeg(picture, Coding::progressive);
    QVERIFY(arithmetic.contains("\xFF\xC9") && progressive.contains("\xFF\xC2"));
    QTest::newRow("arithmetic") << arithmetic;
    // libjpeg decodes this to a whole picture of made-up pixels, silently.
    QTest::newRow("arithmetic, cut, end marker") << cutInHalfWithEndMarker(arithmetic);
    QTest::newRow("progressive") << progressive;
    // A few hundred bytes that would take 400 MB of coefficients.
    QTest::newRow("progressive 8192 × 8192")
            << withFrameSize(encodeJpeg(testPicture(16, 16), Coding::progressive), "\xFF\xC2",
                             8192, 8192);
    QTest::newRow("baseline 8192 × 8192, 200 MB decoded")
            << withFrameSize(good, "\xFF\xC0", 8192, 8192);
    // Every line but the last is whole: libjpeg stops short of the height.
    QTest::newRow("ends before its last line")
            << withFrameSize(good, "\xFF\xC0", 266, 129).left(good.size() - 2)
                    + QByteArray("\xFF\xD9", 2);
}

void StatementDialogTest::damagedPicturesDecodeToNothing()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(DecodeJpeg(bytes).isNull());
    QCOMPARE(DecodeJpeg(statementBytes()).size(),
             QSize(266, 128)); // and the good one still decodes
}

void StatementDialogTest::sequentialPicturesDecode()
{
    const QImage picture = testPicture(266, 128);
    for (Coding coding : { Coding::baseline, Coding::extendedSequential }) {
        const QByteArray bytes = encodeJpeg(picture, coding);
        QCOMPARE(bytes.contains("\xFF\xC1"), coding == Coding::extendedSequential);
        QCOMPARE(DecodeJpeg(bytes).size(), QSize(266, 128));
    }
    QCOMPARE(DecodeJpeg(statementBytes()).size(), QSize(266, 128));
}

void StatementDialogTest::emptyPictureLeavesTheAreaEmpty()
{
    aboutBox->Image1->hide();
    TImage empty(QImage(), aboutBox->Panel1);
    empty.setGeometry(32, 48, 217, 105);
    const QImage shown = aboutBox->grab(areaInDialog(&empty)).toImage();
    aboutBox->Image1->show();
    const QColor panel = aboutBox->Panel1->palette().color(QPalette::Button);
    for (QPoint p : { QPoint(0, 0), QPoint(100, 50), QPoint(216, 104) })
        QCOMPARE(QColor(shown.pixel(p)), panel);
}

int main(int argc, char *argv[])
{
    solver::SetArithmeticEnvironment();
    TApplication application(argc, argv);
    StatementDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "statement_dialog_test.moc"
