// Measures how long a desktop program takes from exec until its first window is on the screen and
// its event loop answers input, and how much memory it needed to get there.
//
//   startup-watch [--timeout SECONDS] [--cache FOLDER] [--play] -- PROGRAM [ARGUMENTS...]
//
// Every run gets a fresh home folder; --cache keeps XDG_CACHE_HOME at FOLDER instead, so that a
// program's caches made by an earlier run (the chord folder's index) are there at start.
// Prints one line "elapsed_ms=... mapped_ms=... peak_kb=... cpu_ms=... list_ms=..." and exits 0, or explains
// on stderr and exits 1 (no display, program failed to start, died or never answered) or 2 (usage).
// Peak memory and processor time are read at the answer; where /proc cannot be read they come from
// the reaped child's resource usage, which covers its shutdown too.
//
// With --play the run goes on as a user's would: it waits for the chord list to be shown (the
// window logs that milestone, quorvel.startup; list_ms is -1 for a program that does not), presses
// Play (Ctrl+P), lets it sound out, and reads peak memory and processor time after that.
//
// Everything here waits by blocking on file descriptors (the X connection and a pidfd of the
// child), so the measurement does not steal processor time from the program being measured.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// _NET_WM_PING round trips after the key press that count as the window's answer.
constexpr int kPingRounds = 2;

// How long a program gets to close itself after WM_DELETE_WINDOW before it is terminated.
constexpr int kCloseGraceMs = 5000;

// --play: the longest wait for the chord list after the answer, and how long Play is let sound
// (a chord's notes up, down and together at the default pace take about 3 s).
constexpr double kListWaitMs = 15000;
constexpr int kPlayMs = 4000;
// The line the window logs when its first chord list is shown.
constexpr const char* kListShown = "chord list shown";

bool LogSays(const std::filesystem::path& log, const char* text)
{
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

void PressKey(Display* display, KeySym modifier, KeySym key)
{
    const KeyCode modifierCode = XKeysymToKeycode(display, modifier);
    const KeyCode keyCode = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, modifierCode, True, CurrentTime);
    XTestFakeKeyEvent(display, keyCode, True, CurrentTime);
    XTestFakeKeyEvent(display, keyCode, False, CurrentTime);
    XTestFakeKeyEvent(display, modifierCode, False, CurrentTime);
    XFlush(display);
}

double NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1.0e6;
}

struct XAtoms
{
    Atom netWmPid = None;
    Atom wmProtocols = None;
    Atom netWmPing = None;
    Atom wmDeleteWindow = None;
};

// A fresh HOME and XDG_CONFIG_HOME for every run, so that settings, caches and recent-file lists
// written by a previous run cannot make this one faster or slower. Removed again on destruction.
class FreshHome
{
public:
    bool Create()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-startup-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return false;
        m_root = pattern;
        std::error_code error;
        std::filesystem::create_directories(Home() / ".config", error);
        return !error;
    }
    ~FreshHome()
    {
        if (!m_root.empty()) {
            std::error_code error;
            std::filesystem::remove_all(m_root, error);
        }
    }
    std::filesystem::path Home() const { return m_root / "home"; }
    std::filesystem::path Log() const { return m_root / "output.log"; }

private:
    std::filesystem::path m_root;
};

// The child's output goes to a log that is shown only when the run fails; Qt's warnings about a
// missing runtime folder would otherwise bury the figures.
void PrintLogTail(const std::filesystem::path& log)
{
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const size_t first = lines.size() > 20 ? lines.size() - 20 : 0;
    for (size_t i = first; i < lines.size(); ++i)
        std::fprintf(stderr, "  | %s\n", lines[i].c_str());
}

std::optional<long> ReadPeakKb(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return std::nullopt;
}

// Processor time the program's live threads have used, in milliseconds. On a busy machine the
// elapsed time swings with the load; this figure hardly does.
std::optional<double> ReadCpuMs(pid_t pid)
{
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
    if (error)
        return std::nullopt;
    double nanoseconds = 0;
    for (const auto& task : tasks) {
        std::ifstream in(task.path() / "schedstat");
        double onCpu = 0;
        if (in >> onCpu)
            nanoseconds += onCpu;
    }
    return nanoseconds / 1.0e6;
}

std::optional<pid_t> WindowPid(Display* display, Window window, const XAtoms& atoms)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::optional<pid_t> pid;
    if (XGetWindowProperty(display, window, atoms.netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &remaining, &data) == Success
        && type == XA_CARDINAL && format == 32 && count == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr)
        XFree(data);
    return pid;
}

void SendProtocolMessage(Display* display, Window window, const XAtoms& atoms, Atom protocol, long serial)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atoms.wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(protocol);
    event.xclient.data.l[1] = serial;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Waits until the deadline for the X connection or the child's pidfd to become readable; answers
// false when the deadline passed. Events Xlib has already read into its queue count as readable.
bool WaitForInput(Display* display, int pidFd, double deadlineMs, bool& childEnded)
{
    childEnded = false;
    if (XPending(display) > 0)
        return true;
    const double left = deadlineMs - NowMs();
    if (left <= 0)
        return false;
    pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {pidFd, POLLIN, 0}};
    int ready = poll(fds, 2, static_cast<int>(left) + 1);
    if (ready < 0 && errno == EINTR)
        return true;
    if (ready <= 0)
        return false;
    childEnded = (fds[1].revents & POLLIN) != 0;
    return true;
}

bool WaitForExit(int pidFd, int timeoutMs)
{
    pollfd fd{pidFd, POLLIN, 0};
    return poll(&fd, 1, timeoutMs) > 0;
}

// Xlib's default handler ends the process on any error, which would leave the child running. A
// window that vanishes between its map and our requests is simply one that never answers.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

int Usage()
{
    std::fprintf(stderr, "usage: startup-watch [--timeout SECONDS] [--cache FOLDER] [--play] -- PROGRAM [ARGUMENTS...]\n");
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv)
{
    double timeoutSeconds = 60.0;
    std::string cacheFolder;
    bool play = false;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (arg == "--timeout" && first + 1 < argc) {
            char* end = nullptr;
            timeoutSeconds = std::strtod(argv[++first], &end);
            if (end == argv[first] || *end != '\0' || timeoutSeconds <= 0)
                return Usage();
        } else if (arg == "--cache" && first + 1 < argc && argv[first + 1][0] == '/') {
            cacheFolder = argv[++first];
        } else if (arg == "--play") {
            play = true;
        } else {
            return Usage();
        }
    }
    if (first >= argc)
        return Usage();

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup-watch: cannot open the X display '%s'\n", XDisplayName(nullptr));
        return kExitFailure;
    }
    XSetErrorHandler(IgnoreXError);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "startup-watch: the X server has no XTEST extension\n");
        return kExitFailure;
    }
    const Window root = DefaultRootWindow(display);
    XAtoms atoms;
    atoms.netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    atoms.wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
    atoms.netWmPing = XInternAtom(display, "_NET_WM_PING", False);
    atoms.wmDeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    // SubstructureNotify reports every top-level window that is mapped; StructureNotify receives
    // the ping answers, which clients send to the root window. Selected before the fork, so the
    // map of a fast program cannot slip past.
    XSelectInput(display, root, SubstructureNotifyMask | StructureNotifyMask);
    XSync(display, False);

    FreshHome home;
    if (!home.Create()) {
        std::fprintf(stderr, "startup-watch: cannot create a temporary home folder\n");
        return kExitFailure;
    }

    // The child stores the moment just before exec here; CLOCK_MONOTONIC is the same clock in
    // both processes, so the fork itself is not counted.
    auto* execMoment = static_cast<double*>(
        mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (execMoment == MAP_FAILED) {
        std::perror("startup-watch: mmap");
        return kExitFailure;
    }
    // Closed on a successful exec; carries errno when exec fails.
    int execPipe[2];
    if (pipe2(execPipe, O_CLOEXEC) != 0) {
        std::perror("startup-watch: pipe");
        return kExitFailure;
    }

    const std::string homeText = home.Home().string();
    const std::string configText = (home.Home() / ".config").string();
    const std::string logText = home.Log().string();
    const char* xauthority = std::getenv("XAUTHORITY");
    const char* oldHome = std::getenv("HOME");
    const std::string defaultXauthority = oldHome != nullptr ? std::string(oldHome) + "/.Xauthority" : "";

    const pid_t child = fork();
    if (child < 0) {
        std::perror("startup-watch: fork");
        return kExitFailure;
    }
    if (child == 0) {
        close(execPipe[0]);
        close(ConnectionNumber(display));
        // Moving HOME would hide the display's cookie from the child.
        if (xauthority == nullptr && !defaultXauthority.empty() && access(defaultXauthority.c_str(), R_OK) == 0)
            setenv("XAUTHORITY", defaultXauthority.c_str(), 1);
        setenv("HOME", homeText.c_str(), 1);
        setenv("XDG_CONFIG_HOME", configText.c_str(), 1);
        setenv("QT_LOGGING_RULES", "quorvel.startup.info=true", 1);
        if (cacheFolder.empty())
            unsetenv("XDG_CACHE_HOME");
        else
            setenv("XDG_CACHE_HOME", cacheFolder.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_STATE_HOME");
        int in = open("/dev/null", O_RDONLY);
        int out = open(logText.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in >= 0)
            dup2(in, STDIN_FILENO);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        *execMoment = NowMs();
        execvp(argv[first], argv + first);
        int error = errno;
        ssize_t written = write(execPipe[1], &error, sizeof(error));
        (void)written;
        _exit(127);
    }
    close(execPipe[1]);
    int execError = 0;
    ssize_t got;
    do
        got = read(execPipe[0], &execError, sizeof(execError));
    while (got < 0 && errno == EINTR);
    close(execPipe[0]);
    if (got == static_cast<ssize_t>(sizeof(execError))) {
        waitpid(child, nullptr, 0);
        std::fprintf(stderr, "startup-watch: cannot start %s: %s\n", argv[first], std::strerror(execError));
        return kExitFailure;
    }
    const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (pidFd < 0) {
        std::perror("startup-watch: pidfd_open");
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return kExitFailure;
    }

    const double deadline = *execMoment + timeoutSeconds * 1000.0;
    long pingSerial = 0;
    int answers = 0;
    Window target = None;
    double mappedAt = 0;
    double answeredAt = 0;
    const char* failure = nullptr;
    bool childEnded = false;

    while (answeredAt == 0 && failure == nullptr) {
        if (!WaitForInput(display, pidFd, deadline, childEnded)) {
            failure = target == None ? "no window was mapped in time" : "the window did not answer in time";
            break;
        }
        if (childEnded) {
            failure = "the program ended before its window answered";
            break;
        }
        while (XPending(display) > 0 && answeredAt == 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && target == None && event.xmap.event == root
                && !event.xmap.override_redirect) {
                // Only the measured program draws on this display, so a window without
                // _NET_WM_PID is still taken as its first top-level window.
                std::optional<pid_t> owner = WindowPid(display, event.xmap.window, atoms);
                if (owner && *owner != child)
                    continue;
                target = event.xmap.window;
                mappedAt = NowMs();
                // There is no window manager to give the window the keyboard, so do what one
                // would, then press and release a key through the server's real input path.
                XSetInputFocus(display, target, RevertToPointerRoot, CurrentTime);
                KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
                XTestFakeKeyEvent(display, shift, True, CurrentTime);
                XTestFakeKeyEvent(display, shift, False, CurrentTime);
                // The ping is queued behind the key events, so the GUI thread answers it only
                // once its event loop has read them.
                SendProtocolMessage(display, target, atoms, atoms.netWmPing, ++pingSerial);
            } else if (event.type == ClientMessage && target != None && event.xclient.window == root
                       && event.xclient.message_type == atoms.wmProtocols
                       && static_cast<Atom>(event.xclient.data.l[0]) == atoms.netWmPing
                       && event.xclient.data.l[1] == pingSerial
                       && static_cast<Window>(event.xclient.data.l[2]) == target) {
                // Qt answers a ping as soon as it reads it, ahead of the expose and key events
                // read with it, which it hands to the widgets afterwards. A second ping, sent
                // after the first answer, is normally read in a later turn of the event loop,
                // once the first paint and the key have been delivered.
                if (++answers == kPingRounds)
                    answeredAt = NowMs();
                else
                    SendProtocolMessage(display, target, atoms, atoms.netWmPing, ++pingSerial);
            }
        }
    }

    double listAt = 0;
    if (play && failure == nullptr) {
        // The log is read every 10 ms; a program that never logs the list is given the whole wait.
        const double listDeadline = NowMs() + kListWaitMs;
        while (NowMs() < listDeadline && !WaitForExit(pidFd, 10)) {
            if (LogSays(home.Log(), kListShown)) {
                listAt = NowMs();
                break;
            }
        }
        XSetInputFocus(display, target, RevertToPointerRoot, CurrentTime);
        PressKey(display, XK_Control_L, XK_p);
        childEnded = WaitForExit(pidFd, kPlayMs);
        if (childEnded)
            failure = "the program ended while it played";
    }

    std::optional<long> peakKb = ReadPeakKb(child);
    std::optional<double> cpuMs = ReadCpuMs(child);

    // Close the way a user would, so the program runs its normal shutdown; terminate it only when
    // it does not go.
    if (target != None && !childEnded)
        SendProtocolMessage(display, target, atoms, atoms.wmDeleteWindow, CurrentTime);
    bool terminated = false;
    if (!childEnded && !WaitForExit(pidFd, target != None ? kCloseGraceMs : 0)) {
        terminated = true;
        kill(child, SIGTERM);
        if (!WaitForExit(pidFd, kCloseGraceMs))
            kill(child, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    close(pidFd);
    XCloseDisplay(display);

    if (failure != nullptr) {
        std::fprintf(stderr, "startup-watch: %s: %s\n", argv[first], failure);
        PrintLogTail(home.Log());
        return kExitFailure;
    }
    // The figures stand, but a program that cannot close on request deserves a look.
    if (terminated)
        std::fprintf(stderr, "startup-watch: %s did not close on WM_DELETE_WINDOW and was terminated\n", argv[first]);
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "startup-watch: %s ended abnormally on closing (status %d)\n", argv[first], status);
    if (!peakKb)
        peakKb = usage.ru_maxrss;
    if (!cpuMs) {
        cpuMs = (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0)
                + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    }
    std::printf("elapsed_ms=%.1f mapped_ms=%.1f peak_kb=%ld cpu_ms=%.1f list_ms=%.1f\n", answeredAt - *execMoment,
                mappedAt - *execMoment, *peakKb, *cpuMs, listAt > 0 ? listAt - *execMoment : -1.0);
    return 0;
}
