// One run of one window program, measured by the X server's own events: when its
// window first shows the picture it settles on (the first damage after which the
// window's pixels equal the finished ones), the program's CPU time, instructions and
// resident memory by then, its CPU time while the pointer moves over it 200 times a
// second, and how long a click on a cell takes to reach the screen. Built and run by
// tools/startup_time.sh, which prints the figures of many runs as one table.
//
// Usage: window_figures [--click X,Y] [--pens AX,AY,BX,BY | --buttons] -- PROGRAM [ARG...]
//   --click: a cell in the window's coordinates that a click paints; --pens: two
//   swatches clicked in turn before it, so that each click changes the cell; --buttons:
//   the cell is clicked with button 1 and button 3 in turn instead.
// Prints one line: full_frame_ms cpu_ms instructions_M rss_MB move_cpu_ms_per_s click_ms
// (a figure that cannot be had is "-").
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <fcntl.h>
#include <linux/perf_event.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The time every thread of the process has run, in milliseconds, to the nanosecond.
double CpuMs(pid_t pid) {
    double total_ns = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (folder == nullptr) {
        return 0;
    }
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double ns = 0;
        if (stat >> ns) {
            total_ns += ns;
        }
    }
    closedir(folder);
    return total_ns / 1e6;
}

double ResidentMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        }
    }
    return 0;
}

// Counts the instructions the child and its threads run from its exec on; -1 where the
// machine has no such counter.
int CountInstructions(pid_t child) {
    perf_event_attr attr{};
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.disabled = 1;
    attr.enable_on_exec = 1;
    attr.inherit = 1;
    attr.exclude_kernel = geteuid() == 0 ? 0 : 1;
    attr.exclude_hv = 1;
    return static_cast<int>(syscall(SYS_perf_event_open, &attr, child, -1, -1, 0));
}

double ReadInstructions(int counter) {
    uint64_t count = 0;
    if (counter < 0 || read(counter, &count, sizeof count) != sizeof count) {
        return -1;
    }
    return static_cast<double>(count);
}

struct Point {
    int x = 0;
    int y = 0;
};

std::optional<Point> ParsePoint(const char* text) {
    Point point;
    if (std::sscanf(text, "%d,%d", &point.x, &point.y) != 2) {
        return std::nullopt;
    }
    return point;
}

class Session {
  public:
    Session(Display* display, int damageEvent) : display_(display), damageEvent_(damageEvent) {}

    // Handles the events that arrive within timeout_ms; returns the damaged area of the
    // last damage seen, or false when none came.
    bool NextDamage(double timeout_ms, XRectangle& area) {
        const double until = NowMs() + timeout_ms;
        while (true) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                // A program may map small windows of its own beside its main one
                // (bitmap's image): the largest is the one measured.
                if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display_) &&
                    Area(event.xmap.window) > Area(window_)) {
                    window_ = event.xmap.window;
                }
                if (event.type == damageEvent_ + XDamageNotify) {
                    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                    XDamageSubtract(display_, damage.damage, None, None);
                    area = damage.area;
                    return true;
                }
            }
            const double left = until - NowMs();
            if (left <= 0) {
                return false;
            }
            pollfd watch{ConnectionNumber(display_), POLLIN, 0};
            poll(&watch, 1, static_cast<int>(left) + 1);
        }
    }
    // Waits until no damage has come for quiet_ms (at most limit_ms in all).
    void Settle(double quiet_ms, double limit_ms) {
        const double until = NowMs() + limit_ms;
        XRectangle area;
        while (NowMs() < until && NextDamage(quiet_ms, area)) {
        }
    }
    [[nodiscard]] Window TopWindow() const { return window_; }
    // The window's pixels, or nothing before it is mapped.
    [[nodiscard]] std::vector<char> Pixels() const {
        XWindowAttributes attributes{};
        if (window_ == 0 || XGetWindowAttributes(display_, window_, &attributes) == 0 ||
            attributes.map_state != IsViewable) {
            return {};
        }
        XImage* image = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (image == nullptr) {
            return {};
        }
        std::vector<char> pixels(image->data,
                                 image->data + static_cast<size_t>(image->bytes_per_line) *
                                                   static_cast<size_t>(image->height));
        XDestroyImage(image);
        return pixels;
    }
    [[nodiscard]] Point OnRoot(Point inWindow) const {
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), inWindow.x,
                              inWindow.y, &x, &y, &child);
        return {x, y};
    }
    void MoveTo(Point onRoot) const {
        XTestFakeMotionEvent(display_, -1, onRoot.x, onRoot.y, CurrentTime);
        XFlush(display_);
    }
    void Click(unsigned button) const {
        XTestFakeButtonEvent(display_, button, True, CurrentTime);
        XTestFakeButtonEvent(display_, button, False, CurrentTime);
        XFlush(display_);
    }

  private:
    [[nodiscard]] long Area(Window window) const {
        XWindowAttributes attributes{};
        if (window == 0 || XGetWindowAttributes(display_, window, &attributes) == 0) {
            return 0;
        }
        return static_cast<long>(attributes.width) * attributes.height;
    }

    Display* display_;
    int damageEvent_;
    Window window_ = 0;
};

struct Figures {
    double frame_ms = -1;
    double cpu_ms = -1;
    double instructions = -1;
    double resident_mb = -1;
    double moveCpu_ms_per_s = -1;
    double click_ms = -1;
};

void Print(double value, const char* format) {
    if (value < 0) {
        std::printf(" -");
    } else {
        std::printf(format, value);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Point> cell;
    std::optional<Point> penA;
    std::optional<Point> penB;
    bool buttons = false;
    int first = 1;
    for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
        if (std::strcmp(argv[first], "--click") == 0 && first + 1 < argc) {
            cell = ParsePoint(argv[++first]);
        } else if (std::strcmp(argv[first], "--pens") == 0 && first + 1 < argc) {
            Point a;
            Point b;
            if (std::sscanf(argv[++first], "%d,%d,%d,%d", &a.x, &a.y, &b.x, &b.y) == 4) {
                penA = a;
                penB = b;
            }
        } else if (std::strcmp(argv[first], "--buttons") == 0) {
            buttons = true;
        }
    }
    if (first + 1 >= argc) {
        std::fprintf(stderr, "usage: window_figures [OPTIONS] -- PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "window_figures: no display with the damage extension\n");
        return 1;
    }
    // Made before the fork, so that no map or drawing can come too early to be seen.
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportNonEmpty);
    XSync(display, False);

    int go[2];
    if (pipe(go) != 0) {
        return 1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(go[1]);
        char byte = 0;
        if (read(go[0], &byte, 1) != 1) {
            _exit(127);
        }
        // The figures are this program's output; the child's words are not.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(argv[first + 1], argv + first + 1);
        _exit(127);
    }
    close(go[0]);
    const int counter = CountInstructions(child);
    const double start_ms = NowMs();
    if (write(go[1], "g", 1) != 1) {
        return 1;
    }
    close(go[1]);

    // Every damage after the map, with the window's pixels then; the full frame is the
    // first whose pixels are the finished ones.
    struct Moment {
        double at_ms;
        double cpu_ms;
        double instructions;
        std::vector<char> pixels;
    };
    std::vector<Moment> moments;
    Session session(display, damageEvent);
    XRectangle area;
    const double give_up_ms = NowMs() + 10000;
    while (NowMs() < give_up_ms && (session.TopWindow() == 0 || moments.empty() ||
                                    NowMs() - moments.back().at_ms - start_ms < 400)) {
        if (!session.NextDamage(50, area) || session.TopWindow() == 0) {
            continue;
        }
        Moment moment{NowMs() - start_ms, CpuMs(child), ReadInstructions(counter), {}};
        moment.pixels = session.Pixels();
        moments.push_back(std::move(moment));
    }
    Figures figures;
    const std::vector<char> finished = session.Pixels();
    for (const Moment& moment : moments) {
        if (!finished.empty() && moment.pixels == finished) {
            figures.frame_ms = moment.at_ms;
            figures.cpu_ms = moment.cpu_ms;
            figures.instructions = moment.instructions;
            break;
        }
    }
    figures.resident_mb = ResidentMb(child);

    if (session.TopWindow() != 0) {
        // 400 moves in 2 s over the window's middle, to and fro.
        const Point middle = session.OnRoot({320, 240});
        const double before_ms = CpuMs(child);
        const double moves_start = NowMs();
        for (int i = 0; i < 400; ++i) {
            const int step = i % 100 < 50 ? i % 50 : 50 - i % 50;
            session.MoveTo({middle.x - 100 + step * 4, middle.y - 50 + step * 2});
            const double next = moves_start + (i + 1) * 5.0;
            while (NowMs() < next) {
                session.NextDamage(next - NowMs(), area);
            }
        }
        session.Settle(100, 2000);
        figures.moveCpu_ms_per_s = (CpuMs(child) - before_ms) / 2.0;
    }

    if (cell && session.TopWindow() != 0) {
        std::vector<double> latencies;
        const Point target = session.OnRoot(*cell);
        for (int round = 0; round < 10; ++round) {
            const bool second = round % 2 == 1;
            if (penA) {
                session.MoveTo(session.OnRoot(second ? *penB : *penA));
                session.Settle(60, 1000);
                session.Click(1);
                session.Settle(60, 1000);
            }
            session.MoveTo(target);
            session.Settle(60, 1000);
            const double clicked = NowMs();
            session.Click(buttons && second ? 3 : 1);
            // The first damage over the cell is the click's.
            const double until = clicked + 1000;
            while (NowMs() < until && session.NextDamage(until - NowMs(), area)) {
                if (area.x <= target.x && target.x < area.x + area.width && area.y <= target.y &&
                    target.y < area.y + area.height) {
                    latencies.push_back(NowMs() - clicked);
                    break;
                }
            }
            session.Settle(60, 1000);
        }
        if (!latencies.empty()) {
            std::sort(latencies.begin(), latencies.end());
            figures.click_ms = latencies[latencies.size() / 2];
        }
    }

    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    Print(figures.frame_ms, " %.1f");
    Print(figures.cpu_ms, " %.1f");
    Print(figures.instructions < 0 ? -1 : figures.instructions / 1e6, " %.1f");
    Print(figures.resident_mb, " %.1f");
    Print(figures.moveCpu_ms_per_s, " %.1f");
    Print(figures.click_ms, " %.2f");
    std::printf("\n");
    return 0;
}
