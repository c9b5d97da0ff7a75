// Starts a program and watches the display from outside it: prints the time from the start to
// the first map of a top-level window, then, a settling time later, the program's peak resident
// memory; then ends the program.
//
//   map_watch SETTLE_MS PROGRAM [ARGUMENTS...]   prints: map_ms=<ms> peak_kib=<KiB>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;
constexpr auto GiveUpAfter = std::chrono::seconds(30);

long PeakResidentKiB(pid_t Pid)
{
    std::ifstream Report("/proc/" + std::to_string(Pid) + "/status");
    for (std::string Line; std::getline(Report, Line);)
        if (Line.starts_with("VmHWM:"))
            return std::stol(Line.substr(6));
    throw std::runtime_error("the program's peak memory cannot be read from /proc");
}

pid_t Start(char** Command)
{
    const pid_t Pid = fork();
    if (Pid < 0)
        throw std::runtime_error("cannot start a process");
    if (Pid == 0) {
        execvp(Command[0], Command);
        std::perror(Command[0]);
        _exit(127);
    }
    return Pid;
}

// Waits for a window that is not a menu or a tooltip to be mapped on the root window.
void AwaitFirstMap(Display* Screen, pid_t Pid, TClock::time_point Started)
{
    pollfd Connection{ConnectionNumber(Screen), POLLIN, 0};
    for (;;) {
        while (XPending(Screen)) {
            XEvent Event;
            XNextEvent(Screen, &Event);
            if (Event.type == MapNotify && !Event.xmap.override_redirect)
                return;
        }
        if (int Ended; waitpid(Pid, &Ended, WNOHANG) == Pid)
            throw std::runtime_error("the program ended before it showed a window");
        if (TClock::now() - Started > GiveUpAfter)
            throw std::runtime_error("the program showed no window in 30 s");
        poll(&Connection, 1, 100);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display* Screen = XOpenDisplay(nullptr);
    if (!Screen) {
        std::fprintf(stderr, "%s: cannot open the display; is DISPLAY set?\n", argv[0]);
        return 2;
    }
    XSelectInput(Screen, DefaultRootWindow(Screen), SubstructureNotifyMask);
    XSync(Screen, False);

    pid_t Pid = -1;
    try {
        const auto Started = TClock::now();
        Pid = Start(argv + 2);
        AwaitFirstMap(Screen, Pid, Started);
        const std::chrono::duration<double, std::milli> ToMap = TClock::now() - Started;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[1])));
        const long Peak = PeakResidentKiB(Pid);
        std::printf("map_ms=%.3f peak_kib=%ld\n", ToMap.count(), Peak);
    } catch (const std::exception& E) {
        std::fprintf(stderr, "%s: %s\n", argv[0], E.what());
        if (Pid > 0)
            kill(Pid, SIGKILL);
        return 1;
    }
    kill(Pid, SIGTERM);
    waitpid(Pid, nullptr, 0);
    XCloseDisplay(Screen);
    return 0;
}
