// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The audio trace stopped every way a person stops it, played by the real
// window through a sound server of the test's own
// (tests/harness/with-sound-server.sh) and recorded from its null sink's
// monitor: each time the sound fades out over a few milliseconds, with no
// step in it, and nothing plays on after the stop.
#include "main_window_fixture.h"
#include "sound_frames.h"

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/unit1.h"
#include "ui/graph_view.h"
#include "ui/solution_window.h"
#include "ui/unit2.h"

#include "solver/extended_arithmetic.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TraceFadesTest : public MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyStopFadesOut_data();
    void everyStopFadesOut();
};

void TraceFadesTest::init()
{
    QVERIFY(openMainWindow());
}

void TraceFadesTest::cleanup()
{
    closeMainWindow();
}

void TraceFadesTest::everyStopFadesOut_data()
{
    QTest::addColumn<QString>("stop");
    QTest::newRow("H") << "H";
    QTest::newRow("«р», H in the Russian layout") << "Р";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("«Закрыть»") << "close button";
    QTest::newRow("the window closed") << "close";
    QTest::newRow("a new Compute") << "compute";
}

void TraceFadesTest::everyStopFadesOut()
{
    const QString monitor = qEnvironmentVariable("TRACE_MONITOR");
    if (monitor.isEmpty())
        QSKIP("needs the test's own sound server: tests/harness/with-sound-server.sh");
    QFETCH(QString, stop);
    compute(form.get(), "1", "-3", "2");
    QTest::keyClick(form->Edit3, Qt::Key_F2);
    TSolutionWindow *window = form->SolutionWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitFor([window] { return window->isActiveWindow(); }, 5000));
    TGraphView *graph = window->Graph;
    graph->setFocus();

    QTemporaryDir folder;
    const QString recording = folder.filePath("trace.raw");
    QProcess parec;
    // Into its standard output: a file of parec's own keeps the last
    // tenths of a second in a buffer that its end does not write.
    parec.setStandardOutputFile(recording);
    parec.start("parec", { "-d", monitor, "--raw", "--format=s16le", "--rate=44100", "--channels=2",
                           "--latency-msec=20" });
    QVERIFY(parec.waitForStarted());
    QTest::qWait(500);
    QTest::keyClick(graph, Qt::Key_H);
    QVERIFY(graph->IsListening());
    // Stopped 400 ms in, where the curve is above the axis, a clean tone:
    // no click, no noise, whose own steps would hide the stop's. By what
    // the device has taken, not by the clock: a loaded machine's sound
    // server runs behind it.
    QVERIFY(QTest::qWaitFor([graph] { return graph->PlayedMicroseconds() >= 400000; }, 10000));
    QVERIFY2(graph->IsListening(), "stopped on its own");
    if (stop == "H")
        QTest::keyClick(graph, Qt::Key_H);
    else if (stop == "Р") {
        // As Qt reports «р»: its capital's code (QTest takes ASCII only).
        QKeyEvent press(QEvent::KeyPress, 0x0420, Qt::NoModifier, QString::fromUtf8("р"));
        QApplication::sendEvent(graph, &press);
    }
    else if (stop == "Esc")
        QTest::keyClick(graph, Qt::Key_Escape);
    else if (stop == "close button")
        QTest::mouseClick(window->CloseButton, Qt::LeftButton);
    else if (stop == "close")
        window->close();
    else
        compute(form.get(), "1", "0", "-4");
    QVERIFY(!graph->IsListening());
    // Until the recording holds a second after the stop.
    const qint64 enough = (graph->PlayedMicroseconds() + 1500000) / 1000 * 4 * lesson::sound::kRate / 1000;
    if (!QTest::qWaitFor([&recording, enough] { return QFileInfo(recording).size() >= enough; }, 15000))
        qWarning("the recording stopped growing");
    parec.terminate();
    // A loaded sound server can keep parec from ending on SIGTERM for long:
    // what it recorded is in the file already.
    if (!parec.waitForFinished(10000)) {
        qWarning("parec did not end within 10 s of SIGTERM: killed");
        parec.kill();
        QVERIFY(parec.waitForFinished(10000));
    }

    using namespace sound_frames;
    const std::vector<std::int16_t> samples = ReadRaw(recording.toStdString());
    const long onset = Onset(samples);
    QVERIFY2(onset >= 0, "nothing was heard");
    const Ending ending = EndingOf(samples, onset);
    QVERIFY(ending.heard);
    const double playedMilliseconds = double(ending.end - onset) * 1000 / lesson::sound::kRate;
    // Stopped 400 ms in (and a Compute's typing): not played on to the
    // trace's end, 3 s.
    QVERIFY2(playedMilliseconds < 1200, qPrintable(QString::number(playedMilliseconds)));
    QVERIFY2(ending.milliseconds >= 4 && ending.milliseconds <= 12,
             qPrintable(QString("faded out over %1 ms").arg(ending.milliseconds)));
    QVERIFY2(ending.steepest < 0.35,
             qPrintable(QString("fell by %1 of the level within 1 ms").arg(ending.steepest)));
}

int main(int argc, char *argv[])
{
    solver::SetArithmeticEnvironment();
    TApplication application(argc, argv);
    TraceFadesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "trace_fades_test.moc"
