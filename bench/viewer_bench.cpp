// viewer_bench: kx7b against the bare GLX program (bare_glx_viewer) on a
// 99,999-facet model, under X (run it through scripts/with-xvfb.sh).
//   1. Drag: a continuous scripted drag in rotate mode over kx7b; finished
//      frames per second, against the bare program drawing the same frames in a
//      loop. Both counted the same way: the X DAMAGE extension on the root
//      window reports every rectangle drawn on the screen, and a frame is the
//      one rectangle a buffer swap gives that covers the drawing viewport.
//   2. Start-up: process start to the first finished frame of kx7b, against the
//      bare program's reader time plus its first frame, and against the bare
//      program's own whole start-up (process start to its first frame), which
//      also loads the X and GL libraries and makes a window and a GL context;
//      taken in turns, median of the per-pair ratios.
// Usage: viewer_bench [SECONDS] [START_UPS]   (defaults 10 and 7)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench_files.h"
#include "robot.h"
#include "viewer_drag_path.h"

using namespace viewer_bench;
using Clock = std::chrono::steady_clock;

namespace {

const char KX7_TITLE[] = "Unser OpenGL- Programm KX7";
const char BARE_TITLE[] = "KX bare GLX viewer";
const double WARM_UP_SECONDS = 1.5;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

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
        damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
        XSync(display, False);
    }

    // Frames finished since the last call. A swap puts the whole client area on
    // the screen; in kx7b its buttons clip it into bands, so a frame is the one
    // rectangle as wide as the client area and at least as high as the drawing
    // viewport (kx7b: the band below the buttons; the bare program: all of it).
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

std::string ModelFolderFile(const robot::TempFolder& folder, const std::string& model) {
    std::string copy = folder.file("kx7.stl");
    std::filesystem::copy_file(model, copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Frames per second of kx7b under a continuous drag in rotate mode.
double Kx7bDragRate(DamageWatch& watch, const std::string& model, double seconds) {
    robot::TempFolder folder("viewer-bench");
    ModelFolderFile(folder, model);
    robot::Process process = robot::launch(robot::programPath("kx7b"), folder.path());
    robot::Window window = robot::waitWindow(KX7_TITLE, &process);
    robot::click(robot::findChild(window, "Rotieren"));
    robot::moveTo(window, DragPointer(0).x, DragPointer(0).y);
    watch.Settle();

    Display* d = watch.display;
    int rootX = 0, rootY = 0;
    ::Window child = 0;
    XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &rootX, &rootY, &child);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    Clock::time_point start = Clock::now();
    int frames = 0;
    for (double t = 0; t < WARM_UP_SECONDS + seconds; t = SecondsSince(start)) {
        PointerPosition at = DragPointer(t);
        XTestFakeMotionEvent(d, DefaultScreen(d), rootX + at.x, rootY + at.y, CurrentTime);
        XFlush(d);
        int taken = watch.TakeFrames();
        if (t >= WARM_UP_SECONDS) frames += taken;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
    robot::requestClose(window);
    robot::waitExit(process);
    return frames / seconds;
}

// Frames per second of the bare program drawing the same drag in a loop.
double BareLoopRate(DamageWatch& watch, const std::string& model, double seconds) {
    robot::TempFolder folder("viewer-bench");
    watch.Settle();
    robot::Process process = robot::launch(robot::programPath("bare_glx_viewer"), folder.path(), {},
                                           {model, "--loop", std::to_string(WARM_UP_SECONDS + seconds + 2)});
    if (!watch.WaitFrame(30)) throw robot::Failure("the bare program drew nothing");
    Clock::time_point start = Clock::now();
    int frames = 0;
    for (double t = 0; t < WARM_UP_SECONDS + seconds; t = SecondsSince(start)) {
        int taken = watch.TakeFrames();
        if (t >= WARM_UP_SECONDS) frames += taken;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    robot::waitExit(process);
    return frames / seconds;
}

// Seconds from process start to the first finished frame of kx7b.
double Kx7bStartUp(DamageWatch& watch, const std::string& model) {
    robot::TempFolder folder("viewer-bench");
    ModelFolderFile(folder, model);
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

}  // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? atof(argv[1]) : 10;
    int startUps = argc > 2 ? atoi(argv[2]) : 7;
    try {
        std::string model = BenchStlPath(KX_BENCH_DATA, 99999);
        DamageWatch watch;

        double kx7b = Kx7bDragRate(watch, model, seconds);
        double bare = BareLoopRate(watch, model, seconds);
        printf("drag, %.0f s each, frames per second: kx7b %.2f, bare GLX program %.2f, ratio %.3f\n", seconds, kx7b,
               bare, kx7b / bare);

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
        printf("start-up, median of %d: kx7b %.1f ms to its first frame; bare program: read %.1f ms + first frame "
               "%.1f ms = %.1f ms (its whole start-up %.1f ms); ratio %.3f (%.3f against the bare program's whole "
               "start-up)\n",
               startUps, Median(kx7bTimes) * 1000, Median(readMs), Median(frameMs), Median(reference) * 1000,
               Median(bareTimes) * 1000, Median(ratios), Median(wholeRatios));
    } catch (const std::exception& failure) {
        fprintf(stderr, "viewer_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
