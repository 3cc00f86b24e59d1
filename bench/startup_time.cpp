// Start-up of a desktop program as its user sees it: the time from exec
// until its window is mapped on the screen, and its resident memory then.
//   startup_time RUNS PROGRAM [ARGS...]
// Prints the median of each over RUNS runs. Needs an X server with a window
// manager (the mapped window is the frame the manager puts around it).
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

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_time RUNS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_time: no X display\n");
        return 1;
    }
    std::vector<double> milliseconds, megabytes;
    for (int run = 0; run < runs; ++run) {
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, True);
        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execvp(argv[2], argv + 2);
            _exit(127);
        }
        if (!waitForMap(display, start + std::chrono::seconds(20))) {
            std::fprintf(stderr, "startup_time: %s mapped no window\n", argv[2]);
            kill(pid, SIGKILL);
            return 1;
        }
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(500)); // let it settle
        megabytes.push_back(static_cast<double>(residentKilobytes(pid)) / 1024.0);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        XSelectInput(display, DefaultRootWindow(display), NoEventMask);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::printf("%s: mapped after %.1f ms, resident %.1f MB (median of %d)\n", argv[2],
                median(milliseconds), median(megabytes), runs);
    return 0;
}
