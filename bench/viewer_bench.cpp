// viewer_bench: the viewers against the bare GLX program (bare_glx_viewer), under
// X (run it through scripts/with-xvfb.sh).
//   1. Drag, as a user drives: kx7b on a 99,999-facet model and kx6 on a
//      28,999-element mesh, each against the bare program drawing the same,
//      all dragged in rotate mode by the same XTest pointer stream (an ellipse,
//      moves on a fixed schedule) at about 94 and about 350 moves a second.
//      (kx6's runs are three times as long: its frames are slow.)
//      Frames are counted the same way on both: the X DAMAGE extension on the
//      program's drawing window reports every rectangle drawn there, and a
//      frame is the one rectangle of a buffer swap as wide as the client area
//      and at least as high as the drawing viewport (in the viewers the strip's
//      buttons clip the swap into bands). Rounds in turns, the order changing
//      from round to round; the figure is the median of the per-round ratios.
//      Also the processor time per frame and the kernel's share of it, which
//      are printed too for kx9, kx10 (on the same model) and kx11, dragged alone.
//   2. Start-up: process start to the first finished frame of kx7b, against the
//      bare program's reader time plus its first frame, and against the bare
//      program's own whole start-up (process start to its first frame), which
//      also loads the X and GL libraries and makes a window and a GL context;
//      taken in turns, median of the per-pair ratios.
// Usage: viewer_bench [SECONDS] [ROUNDS] [START_UPS] [PROGRAM ...]   (defaults 6, 5
// and 7; the drags of the named programs only, kx7b kx6 kx9 kx10 kx11, when given)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench_files.h"
#include "robot.h"
#include "viewer_drag_path.h"

using namespace viewer_bench;
using Clock = std::chrono::steady_clock;

namespace {

const char KX7_TITLE[] = "Unser OpenGL- Programm KX7";
const double WARM_UP_SECONDS = 1.0;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct DamageWatch {
    Display* display = nullptr;
    int eventBase = 0;
    Damage damage = 0;

    DamageWatch() {
        display = XOpenDisplay(nullptr);
        int errorBase = 0;
        if (display == nullptr || !XDamageQueryExtension(display, &eventBase, &errorBase)) {
            fprintf(stderr, "viewer_bench: no display with the DAMAGE extension\n");
            exit(1);
        }
        Watch(DefaultRootWindow(display));
    }

    // Counts from now on what is drawn in `window` (and inside it).
    void Watch(::Window window) {
        if (damage != 0) XDamageDestroy(display, damage);
        damage = XDamageCreate(display, window, XDamageReportRawRectangles);
        XSync(display, False);
        TakeFrames();
    }

    // Frames finished since the last call.
    int TakeFrames() {
        int frames = 0;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != eventBase + XDamageNotify) continue;
            const XDamageNotifyEvent& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
            frames += notify.area.width == CLIENT_WIDTH && notify.area.height >= VIEWPORT_HEIGHT;
        }
        return frames;
    }

    // Waits for the next finished frame; false after `seconds`.
    bool WaitFrame(double seconds) {
        Clock::time_point start = Clock::now();
        while (SecondsSince(start) < seconds) {
            if (TakeFrames() > 0) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    // Lets the screen come to rest: no frame for a while.
    void Settle() {
        while (WaitFrame(0.3)) {}
    }
};

// User and system processor seconds of a running process, all its threads.
struct CpuTimes {
    double user = 0, system = 0;
};
CpuTimes ProcessCpu(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    CpuTimes times;
    size_t fields = text.rfind(')');   // the name in parentheses may hold blanks
    unsigned long user = 0, system = 0;
    if (fields != std::string::npos &&
        sscanf(text.c_str() + fields + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) ==
            2) {
        const double tick = double(sysconf(_SC_CLK_TCK));
        times = {user / tick, system / tick};
    }
    return times;
}

struct DragFigures {
    double framesPerSecond, movesPerSecond, cpuMsPerFrame, systemShare;
};

// Drags over `window` (its client X window) of the running `process` with the
// button held, `movesPerSecond` pointer moves on a fixed schedule, and counts the
// frames drawn there after a warm-up.
DragFigures Drag(DamageWatch& watch, robot::Window window, robot::Process& process, int button, double movesPerSecond,
                 double seconds) {
    robot::moveTo(window, DragPointer(0).x, DragPointer(0).y);
    watch.Watch(window);
    watch.Settle();
    Display* d = watch.display;
    int rootX = 0, rootY = 0;
    ::Window child = 0;
    XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &rootX, &rootY, &child);
    XTestFakeButtonEvent(d, button, True, CurrentTime);
    XFlush(d);
    const Clock::time_point start = Clock::now();
    const std::chrono::duration<double> period(1 / movesPerSecond);
    int frames = 0, moves = 0;
    CpuTimes cpuStart;
    bool counting = false;
    for (int n = 1;; ++n) {
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(n * period));
        double t = SecondsSince(start);
        if (t >= WARM_UP_SECONDS + seconds) break;
        PointerPosition at = DragPointer(t);
        XTestFakeMotionEvent(d, DefaultScreen(d), rootX + at.x, rootY + at.y, CurrentTime);
        XFlush(d);
        int taken = watch.TakeFrames();
        if (!counting && t >= WARM_UP_SECONDS) {
            counting = true;
            cpuStart = ProcessCpu(process.pid);
        } else if (counting) {
            frames += taken;
            ++moves;
        }
    }
    CpuTimes cpuEnd = ProcessCpu(process.pid);
    XTestFakeButtonEvent(d, button, False, CurrentTime);
    XSync(d, False);
    watch.Watch(DefaultRootWindow(d));
    double user = cpuEnd.user - cpuStart.user, system = cpuEnd.system - cpuStart.system;
    return {frames / seconds, moves / seconds, frames > 0 ? 1000 * (user + system) / frames : 0,
            user + system > 0 ? system / (user + system) : 0};
}

// One of the two compared programs: how to start it and bring it to rotate mode.
struct Contender {
    std::string name;
    std::string program;
    std::string title;
    std::vector<std::pair<std::string, std::string>> files;   // copied into its folder: path, name there
    std::vector<std::string> arguments;
    bool choosesRotateMode;   // click "Rotieren" first
    int button = 1;           // held while dragging (kx10 and kx11 turn by the right one)
};

DragFigures DragRun(DamageWatch& watch, const Contender& who, double movesPerSecond, double seconds) {
    robot::TempFolder folder("viewer-bench");
    for (const auto& [path, name] : who.files) std::filesystem::copy_file(path, folder.file(name));
    robot::Process process = robot::launch(robot::programPath(who.program), folder.path(), {}, who.arguments);
    robot::Window window = robot::waitWindow(who.title, &process);
    if (who.choosesRotateMode) robot::click(robot::findChild(window, "Rotieren"));
    DragFigures figures = Drag(watch, window, process, who.button, movesPerSecond, seconds);
    robot::requestClose(window);
    robot::waitExit(process);
    return figures;
}

// The viewer and the bare program in turns at one pointer rate; prints each round
// and the median of the per-round ratios.
void CompareDrags(DamageWatch& watch, const Contender& viewer, const Contender& bare, double movesPerSecond,
                  double seconds, int rounds) {
    std::vector<double> ratios, cpuRatios, viewerRates, bareRates;
    for (int round = 0; round < rounds; ++round) {
        DragFigures v{}, b{};
        if (round % 2 == 0) {
            v = DragRun(watch, viewer, movesPerSecond, seconds);
            b = DragRun(watch, bare, movesPerSecond, seconds);
        } else {
            b = DragRun(watch, bare, movesPerSecond, seconds);
            v = DragRun(watch, viewer, movesPerSecond, seconds);
        }
        ratios.push_back(v.framesPerSecond / b.framesPerSecond);
        cpuRatios.push_back(v.cpuMsPerFrame / b.cpuMsPerFrame);
        viewerRates.push_back(v.framesPerSecond);
        bareRates.push_back(b.framesPerSecond);
        printf(
            "  round %d: %s %.1f frames/s (%.0f moves/s, %.1f ms CPU a frame, %.0f %% in the kernel); "
            "bare %.1f frames/s (%.0f moves/s, %.1f ms, %.0f %%); ratio %.3f\n",
            round + 1, viewer.name.c_str(), v.framesPerSecond, v.movesPerSecond, v.cpuMsPerFrame, 100 * v.systemShare,
            b.framesPerSecond, b.movesPerSecond, b.cpuMsPerFrame, 100 * b.systemShare, ratios.back());
        fflush(stdout);
    }
    printf(
        "drag %s at %.0f moves/s, %.0f s a run, median of %d rounds: %s %.1f frames/s, bare %.1f frames/s, "
        "ratio %.3f; processor time a frame %.3f x the bare program's\n",
        viewer.name.c_str(), movesPerSecond, seconds, rounds, viewer.name.c_str(), Median(viewerRates),
        Median(bareRates), Median(ratios), Median(cpuRatios));
    fflush(stdout);
}

// Programs without a bare counterpart, for the processor time a frame and the
// kernel's share of it.
void DragAlone(DamageWatch& watch, const Contender& who, double movesPerSecond, double seconds) {
    DragFigures f = DragRun(watch, who, movesPerSecond, seconds);
    printf(
        "drag %s at %.0f moves/s (%.0f sent), %.0f s: %.1f frames/s, %.1f ms CPU a frame, %.0f %% in the "
        "kernel\n",
        who.name.c_str(), movesPerSecond, f.movesPerSecond, seconds, f.framesPerSecond, f.cpuMsPerFrame,
        100 * f.systemShare);
    fflush(stdout);
}

// Seconds from process start to the first finished frame of kx7b.
double Kx7bStartUp(DamageWatch& watch, const std::string& model) {
    robot::TempFolder folder("viewer-bench");
    std::filesystem::copy_file(model, folder.file("kx7.stl"));
    watch.Settle();
    Clock::time_point start = Clock::now();
    robot::Process process = robot::launch(robot::programPath("kx7b"), folder.path());
    if (!watch.WaitFrame(30)) throw robot::Failure("kx7b drew nothing");
    double seconds = SecondsSince(start);
    robot::requestClose(robot::waitWindow(KX7_TITLE, &process));
    robot::waitExit(process);
    return seconds;
}

struct BareStartUp {
    double seconds, readMs, frameMs;
};
BareStartUp BareFirstFrame(DamageWatch& watch, const std::string& model) {
    robot::TempFolder folder("viewer-bench");
    watch.Settle();
    Clock::time_point start = Clock::now();
    robot::Process process =
        robot::launch(robot::programPath("bare_glx_viewer"), folder.path(), {}, {model, "--first-frame"});
    if (!watch.WaitFrame(30)) throw robot::Failure("the bare program drew nothing");
    BareStartUp result{SecondsSince(start), 0, 0};
    robot::waitExit(process);
    if (sscanf(robot::output(process).c_str(), "%lf %lf", &result.readMs, &result.frameMs) != 2)
        throw robot::Failure("the bare program printed no times");
    return result;
}

void CompareStartUps(DamageWatch& watch, const std::string& model, int startUps) {
    // The two programs start in turns; the ratios are taken pair by pair.
    std::vector<double> kx7bTimes, bareTimes, readMs, frameMs, reference, ratios, wholeRatios;
    for (int run = 0; run < startUps; ++run) {
        kx7bTimes.push_back(Kx7bStartUp(watch, model));
        BareStartUp b = BareFirstFrame(watch, model);
        bareTimes.push_back(b.seconds);
        readMs.push_back(b.readMs);
        frameMs.push_back(b.frameMs);
        reference.push_back((b.readMs + b.frameMs) / 1000);
        ratios.push_back(kx7bTimes.back() / reference.back());
        wholeRatios.push_back(kx7bTimes.back() / b.seconds);
    }
    printf(
        "start-up, median of %d: kx7b %.1f ms to its first frame; bare program: read %.1f ms + first frame "
        "%.1f ms = %.1f ms (its whole start-up %.1f ms); ratio %.3f (%.3f against the bare program's whole "
        "start-up)\n",
        startUps, Median(kx7bTimes) * 1000, Median(readMs), Median(frameMs), Median(reference) * 1000,
        Median(bareTimes) * 1000, Median(ratios), Median(wholeRatios));
}

}   // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? atof(argv[1]) : 6;
    int rounds = argc > 2 ? atoi(argv[2]) : 5;
    int startUps = argc > 3 ? atoi(argv[3]) : 7;
    const std::vector<std::string> only(argv + std::min(argc, 4), argv + argc);
    auto chosen = [&only](const std::string& name) {
        return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
    };
    try {
        const std::string model = BenchStlPath(KX_BENCH_DATA, 99999);
        const std::string mesh = BenchMeshPath(KX_BENCH_DATA, 28999);
        DamageWatch watch;
        const Contender kx7b{"kx7b", "kx7b", KX7_TITLE, {{model, "kx7.stl"}}, {}, true};
        const Contender bareKx7b{"bare", "bare_glx_viewer", BARE_TITLE, {}, {model, "--follow"}, false};
        const Contender kx6{"kx6", "kx6", "Unser OpenGL- Programm KX6", {{mesh, "q47i1.txt"}}, {}, true};
        const Contender bareKx6{"bare", "bare_glx_viewer", BARE_TITLE, {}, {mesh, "--follow"}, false};
        for (double movesPerSecond : {94.0, 350.0}) {
            if (chosen("kx7b")) CompareDrags(watch, kx7b, bareKx7b, movesPerSecond, seconds, rounds);
            // A kx6 frame of this mesh takes some 0.6 s of processor time, shared by the
            // driver's threads: longer runs, so that a run counts as many frames.
            if (chosen("kx6")) CompareDrags(watch, kx6, bareKx6, movesPerSecond, 3 * seconds, rounds);
        }
        // The image programs on the same model, with their own pictures.
        const std::string data = robot::dataFile("");
        const Contender others[] = {
            {"kx9", "kx9", "Unser OpenGL- Programm KX9", {{model, "kx9.stl"}, {data + "kx9.bmp", "kx9.bmp"}}, {}, true},
            {"kx10",
             "kx10",
             "Unser OpenGL- Programm KX10",
             {{model, "kx10.stl"}, {data + "kx10.bmp", "kx10.bmp"}},
             {},
             false,
             3},
            {"kx11", "kx11", "Unser OpenGL- Programm KX11", {{data + "KX11.bmp", "KX11.bmp"}}, {}, false, 3},
        };
        for (double movesPerSecond : {94.0, 350.0})
            for (const Contender& who : others)
                if (chosen(who.name)) DragAlone(watch, who, movesPerSecond, seconds);
        if (startUps > 0) CompareStartUps(watch, model, startUps);
    } catch (const std::exception& failure) {
        fprintf(stderr, "viewer_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
