// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// Start-up of desktop programs as their user sees it: the time from exec
// until the window is mapped on the screen, and the resident memory then.
//   startup_time RUNS [GROUP] PROGRAM [ARGS...] [-- REFERENCE [ARGS...]] [-- PROGRAM [ARGS...]]...
//                     [--- GROUP PROGRAM ...]...
// The programs take turns, run after run, so that a machine that gets busier
// or quieter meanwhile weighs on all alike. Prints the median of each over
// RUNS runs, and the median over the runs of its time divided by the
// reference's time in the same run (the second program of its group; the
// first when there is only one). A GROUP is "--group NAME [VARIABLE=VALUE]...":
// its programs run with those variables set (an empty VALUE unsets it), as
// the same programs under another font configuration, and are labelled
// "NAME: program". Needs an X server with a window manager (the mapped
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

// The programs of one group: the same environment, one reference.
struct Group
{
    std::string name;
    std::vector<std::string> environment; // VARIABLE=VALUE
    std::vector<char **> commands;
};

void setEnvironment(const std::vector<std::string> &environment)
{
    for (const std::string &assignment : environment) {
        const std::size_t equals = assignment.find('=');
        const std::string name = assignment.substr(0, equals);
        const std::string value = assignment.substr(equals + 1);
        if (value.empty())
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }
}

bool measureOnce(Display *display, const Group &group, char **command, Measurement &result)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setEnvironment(group.environment);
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
        std::fprintf(stderr, "usage: startup_time RUNS [--group NAME [VARIABLE=VALUE]...] PROGRAM"
                             " [ARGS...] [-- PROGRAM [ARGS...]]... [--- --group ...]...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Group> groups;
    bool commandStarts = true;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "---" || word == "--") {
            argv[i] = nullptr;
            if (word == "---")
                groups.emplace_back();
            commandStarts = true;
            continue;
        }
        if (groups.empty())
            groups.emplace_back();
        Group &group = groups.back();
        if (commandStarts && group.commands.empty() && word == "--group" && i + 1 < argc) {
            group.name = argv[++i];
            while (i + 1 < argc && std::string(argv[i + 1]).find('=') != std::string::npos
                   && argv[i + 1][0] != '/')
                group.environment.push_back(argv[++i]);
            continue;
        }
        if (commandStarts)
            group.commands.push_back(argv + i);
        commandStarts = false;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_time: no X display\n");
        return 1;
    }
    struct Samples
    {
        std::vector<double> milliseconds, megabytes;
    };
    std::vector<std::vector<Samples>> samples;
    for (const Group &group : groups)
        samples.emplace_back(group.commands.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            for (std::size_t c = 0; c < groups[g].commands.size(); ++c) {
                Measurement measurement;
                if (!measureOnce(display, groups[g], groups[g].commands[c], measurement)) {
                    std::fprintf(stderr, "startup_time: %s mapped no window\n",
                                 groups[g].commands[c][0]);
                    return 1;
                }
                samples[g][c].milliseconds.push_back(measurement.milliseconds);
                samples[g][c].megabytes.push_back(measurement.megabytes);
            }
        }
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::vector<char **> &commands = groups[g].commands;
        const std::size_t reference = commands.size() > 1 ? 1 : 0;
        const std::string prefix = groups[g].name.empty() ? "" : groups[g].name + ": ";
        for (std::size_t c = 0; c < commands.size(); ++c) {
            std::vector<double> ratios;
            for (std::size_t run = 0; run < std::size_t(runs); ++run)
                ratios.push_back(samples[g][c].milliseconds[run]
                                 / samples[g][reference].milliseconds[run]);
            std::printf("%s%s: mapped after %.1f ms (%.2f x %s), resident %.1f MB (median of %d)\n",
                        prefix.c_str(), label(commands[c]).c_str(),
                        median(samples[g][c].milliseconds), median(ratios),
                        label(commands[reference]).c_str(), median(samples[g][c].megabytes), runs);
        }
    }
    return 0;
}
