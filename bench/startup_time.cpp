// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// Start-up of desktop programs as their user sees it: the time from exec
// until the window is mapped on the screen, and the resident memory then.
//   startup_time RUNS PROGRAM [ARGS...] [-- REFERENCE [ARGS...]] [-- PROGRAM [ARGS...]]...
// The programs take turns, run after run, so that a machine that gets busier
// or quieter meanwhile weighs on all alike. Prints the median of each over
// RUNS runs, and the median over the runs of its time divided by the
// reference's time in the same run (the second program; the first when
// there is only one). Needs an X server with a window manager (the mapped
// window is the frame the manager puts around it).
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

bool waitForMap(Display *display, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Measurement
{
    double milliseconds = 0;
    double megabytes = 0;
};

bool measureOnce(Display *display, char **command, Measurement &result)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    const bool mapped = waitForMap(display, start + std::chrono::seconds(20));
    if (mapped) {
        result.milliseconds
                = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(500)); // let it settle
        result.megabytes = static_cast<double>(residentKilobytes(pid)) / 1024.0;
    }
    kill(pid, mapped ? SIGTERM : SIGKILL);
    waitpid(pid, nullptr, 0);
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return mapped;
}

// A command as the table shows it: its words, each without its folder
// ("wine quadratic.exe").
std::string label(char **command)
{
    std::string result;
    for (char **word = command; *word; ++word) {
        const std::string text = *word;
        result += (result.empty() ? "" : " ") + text.substr(text.find_last_of('/') + 1);
    }
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: startup_time RUNS PROGRAM [ARGS...] [-- PROGRAM [ARGS...]]...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<char **> commands { argv + 2 };
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--") {
            argv[i] = nullptr;
            commands.push_back(argv + i + 1);
        }
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_time: no X display\n");
        return 1;
    }
    std::vector<std::vector<double>> milliseconds(commands.size()), megabytes(commands.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            Measurement measurement;
            if (!measureOnce(display, commands[c], measurement)) {
                std::fprintf(stderr, "startup_time: %s mapped no window\n", commands[c][0]);
                return 1;
            }
            milliseconds[c].push_back(measurement.milliseconds);
            megabytes[c].push_back(measurement.megabytes);
        }
    }
    const std::size_t reference = commands.size() > 1 ? 1 : 0;
    for (std::size_t c = 0; c < commands.size(); ++c) {
        std::vector<double> ratios;
        for (int run = 0; run < runs; ++run)
            ratios.push_back(milliseconds[c][std::size_t(run)]
                             / milliseconds[reference][std::size_t(run)]);
        std::printf("%s: mapped after %.1f ms (%.2f x %s), resident %.1f MB (median of %d)\n",
                    label(commands[c]).c_str(), median(milliseconds[c]), median(ratios),
                    label(commands[reference]).c_str(), median(megabytes[c]), runs);
    }
    return 0;
}
