// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// F2 to a painted «Решение и график», beside the main window's own showing,
// in one process: the median over RUNS runs (default 15) of
//   main window   a new main window made, shown and painted
//   first F2      F2 after a computation until the new window has painted its steps
//   again F2      the window closed by Esc, then F2 until it has painted again
//   repaint       the graph painted after a Compute, the window open
//   first sound   H on the graph until the sound device has taken its first
//                 samples (with a sound server only)
// for the classroom example and for extreme coefficients. The goals: the
// first F2 within 150 ms, a repaint within 16 ms at 200 % (run it with
// QT_SCALE_FACTOR=2), the first sound within 100 ms. Needs an X server with
// a window manager.
//   solution_window_benchmark [RUNS]
#include "ui/application.h"
#include "ui/unit1.h"

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Counts the paints of a widget.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void type(TEdit *field, const char *text)
{
    field->setText(QString::fromUtf8(text));
}

// Waited for, not checked: a window that never activates only slows a run.
void waitFor(const std::function<bool()> &condition)
{
    (void)QTest::qWaitFor(condition, 5000);
}

bool waitPainted(const PaintWatch &watch, int before)
{
    return QTest::qWaitFor([&] { return watch.paints > before; }, 5000);
}

struct Times
{
    std::vector<double> mainWindow, firstOpening, again, repaint, firstSound;
};

void run(const char *a, const char *b, const char *c, Times &times)
{
    QElapsedTimer clock;
    clock.start();
    auto form = std::make_unique<TForm1>();
    PaintWatch formPaints(form.get());
    form->show();
    waitPainted(formPaints, 0);
    times.mainWindow.push_back(double(clock.nsecsElapsed()) / 1e6);
    waitFor([&] { return form->isActiveWindow(); });
    type(form->Edit1, a);
    type(form->Edit2, b);
    type(form->Edit3, c);
    form->BitBtn2Click();

    clock.restart();
    QTest::keyClick(form->Edit3, Qt::Key_F2);
    TSolutionWindow *window = form->SolutionWindow();
    PaintWatch stepsPaints(window->Steps->viewport());
    waitPainted(stepsPaints, 0);
    times.firstOpening.push_back(double(clock.nsecsElapsed()) / 1e6);

    waitFor([&] { return window->isActiveWindow(); });
    window->close();
    waitFor([&] { return form->isActiveWindow(); });
    const int before = stepsPaints.paints;
    clock.restart();
    QTest::keyClick(form->Edit3, Qt::Key_F2);
    waitPainted(stepsPaints, before);
    times.again.push_back(double(clock.nsecsElapsed()) / 1e6);

    form->BitBtn2Click();
    clock.restart();
    window->Graph->repaint();
    times.repaint.push_back(double(clock.nsecsElapsed()) / 1e6);

    clock.restart();
    QTest::keyClick(window->Graph, Qt::Key_H);
    if (window->Graph->IsListening()) {
        while (window->Graph->PlayedMicroseconds() == 0 && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        times.firstSound.push_back(double(clock.nsecsElapsed()) / 1e6);
        QTest::keyClick(window->Graph, Qt::Key_H);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    solver::SetArithmeticEnvironment();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    TApplication application(argc, argv);
    solver::SetDecimalSeparator(",");
    struct Case
    {
        const char *name, *a, *b, *c;
    };
    const Case cases[] = {
        { "1; -3; 2", "1", "-3", "2" },
        // Digits to the format's ends: the exact arithmetic at its longest.
        { "extreme", "1,2345678901234567890123456789e-2400", "-9,87654321987654321e2400",
          "3,3333333333333333333e-2400" },
    };
    for (const Case &c : cases) {
        Times times;
        for (int i = 0; i < runs; ++i)
            run(c.a, c.b, c.c, times);
        std::printf("%-10s main window %6.1f ms   first F2 %6.1f ms   again F2 %6.1f ms   repaint %5.1f ms at %g x",
                    c.name, median(times.mainWindow), median(times.firstOpening), median(times.again),
                    median(times.repaint), qApp->devicePixelRatio());
        if (times.firstSound.empty())
            std::printf("   no sound");
        else
            std::printf("   first sound %5.1f ms", median(times.firstSound));
        std::printf("   (median of %d)\n", runs);
    }
    return 0;
}
