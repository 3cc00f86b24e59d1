// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The program as it starts, with the time at the end of each phase of its
// start-up, from exec to the first paint of the main window; then it ends.
//   quadratic_startup_marks
// Prints one line per phase: "phase<TAB>milliseconds since exec". It execs
// itself once so that the dynamic loading of Qt is timed too.
#include "ui/application.h"
#include "ui/startup_marks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr const char *kExecTime = "QUADRATIC_STARTUP_EXEC_NS";

long long nowNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

long long mainThreadCpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct Mark
{
    const char *phase;
    long long time;
    long long cpuTime;
};

long long execTime = 0;
std::vector<Mark> marks;

void record(const char *phase)
{
    marks.push_back({ phase, nowNanoseconds(), mainThreadCpuNanoseconds() });
}

void printAndQuit()
{
    for (const Mark &mark : marks)
        std::printf("%s\t%.3f\t%.3f\n", mark.phase, double(mark.time - execTime) / 1e6,
                    double(mark.cpuTime) / 1e6);
    std::fflush(stdout);
    std::_Exit(0);
}

// The end of start-up: the main window's first paint has been done.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == u"Form1") {
            QMetaObject::invokeMethod(
                    qApp, [] { record("first paint"); printAndQuit(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

void recordAndWatch(const char *phase)
{
    record(phase);
    if (std::string(phase) == "QApplication")
        qApp->installEventFilter(new FirstPaint);
}

} // namespace

int main(int, char *argv[])
{
    const char *execTimeText = std::getenv(kExecTime);
    if (!execTimeText) {
        setenv(kExecTime, std::to_string(nowNanoseconds()).c_str(), 1);
        execv("/proc/self/exe", argv);
        return 127;
    }
    execTime = std::atoll(execTimeText);
    SetStartupMarkRecorder(recordAndWatch);
    StartupMark("exec -> main");
    return RunProgram(argv[0]);
}
