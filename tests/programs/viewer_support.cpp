/*
 * Reduces a window capture to a silhouette of its non-background pixels and builds waits,
 * comparisons and messages for the viewer tests on it. SilhouetteOf does the pixel scan;
 * WaitSilhouette runs it on one capture after another until the caller's condition holds. HeldDrag
 * keeps the button down across several moves and releases it on failure too. The two fatal-stop
 * helpers start a program with its input missing or unusable and follow its message box through to
 * the exit status.
 */
#include "viewer_support.h"

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
// After GoogleTest: Xlib defines None and Bool.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace viewer {

namespace {

const int FRAME_MARGIN = 5;

bool IsBackground(Rgb colour) { return near(colour, BACKGROUND, 12); }

// The robot presses and releases within one call; a drag held across legs needs
// the button on its own. XTest input is server-wide, so a connection of our own serves.
void SetLeftButton(bool down) {
    // Opened at the first call and kept for the rest of the process; a failed open is kept as
    // well, so later calls throw again.
    static Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) throw Failure("cannot open the display for the held drag");
    XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
    // Xlib only queues the request. Waiting until the server has handled it keeps the press ahead
    // of the moves, which travel over another connection.
    XSync(display, False);
}

}   // namespace

std::string Silhouette::describe() const {
    if (right < 0) return "no model pixels";
    return std::to_string(count) + " model pixels in x " + std::to_string(left) + ".." + std::to_string(right) +
           ", y " + std::to_string(top) + ".." + std::to_string(bottom);
}

Silhouette SilhouetteOf(const Image& image) {
    Silhouette s;
    // left and top start one past the last index and right and bottom at -1, so the first model
    // pixel sets all four.
    s.left = image.width, s.top = image.height;
    // Sized for the whole image, strip and margins included, so that y * width + x indexes it
    // directly; pixels outside the scan stay false.
    s.mask.assign(static_cast<size_t>(image.width) * image.height, false);
    for (int y = STRIP + FRAME_MARGIN; y < image.height - FRAME_MARGIN; ++y)
        for (int x = FRAME_MARGIN; x < image.width - FRAME_MARGIN; ++x) {
            if (IsBackground(pixel(image, x, y))) continue;
            s.mask[static_cast<size_t>(y) * image.width + x] = true;
            ++s.count;
            s.left = std::min(s.left, x), s.right = std::max(s.right, x);
            s.top = std::min(s.top, y), s.bottom = std::max(s.bottom, y);
        }
    if (s.count == 0) s.right = -1;
    return s;
}

int MaskDifference(const Silhouette& a, const Silhouette& b) {
    // Masks of different sizes cannot be paired up pixel by pixel, so the larger size is the
    // answer: 100 against 120 entries gives 120.
    if (a.mask.size() != b.mask.size()) return int(std::max(a.mask.size(), b.mask.size()));
    int different = 0;
    for (size_t i = 0; i < a.mask.size(); ++i) different += a.mask[i] != b.mask[i];
    return different;
}

bool IsChecked(Window radioButton) {
    // The circle sits at the left, before the text; its mark is the only black there
    // (the ring itself is grey).
    Image image = capture(radioButton);
    int black = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < std::min(image.width, 15); ++x) {
            Rgb colour = pixel(image, x, y);
            black += colour.r < 30 && colour.g < 30 && colour.b < 30;
        }
    return black >= 4;
}

void WaitChecked(Window window, const std::vector<std::string>& names, const std::string& checked) {
    // Looked up once, in the order of names, so that buttons[i] and names[i] belong together in
    // the check below.
    std::vector<Window> buttons;
    for (const std::string& name : names) buttons.push_back(findChild(window, name));
    waitUntil("only \"" + checked + "\" to be checked", [&] {
        for (size_t i = 0; i < names.size(); ++i)
            if (IsChecked(buttons[i]) != (names[i] == checked)) return false;
        return true;
    });
}

void HeldDrag(Window window, const std::vector<Point>& points, const std::function<void(int point)>& between) {
    moveTo(window, points[0].x, points[0].y);
    SetLeftButton(true);
    // The button state belongs to the X server, so a throw from a move or from between would
    // otherwise leave it pressed for whatever runs next.
    try {
        for (size_t i = 1; i < points.size(); ++i) {
            moveTo(window, points[i].x, points[i].y);
            between(int(i));
        }
    } catch (...) {
        SetLeftButton(false);
        throw;
    }
    SetLeftButton(false);
}

Image WaitSilhouette(Window window, Process& process, const std::string& what,
                     const std::function<bool(const Silhouette&, std::string& why)>& condition) {
    return waitCapture(
        window, what,
        [&](const Image& image, std::string& why) {
            Silhouette s = SilhouetteOf(image);
            bool fine = condition(s, why);
            if (!fine) why += (why.empty() ? "" : "; ") + s.describe();
            return fine;
        },
        &process);
}

Image SettledCapture(Window window, Process& process) {
    Image previous;
    return waitCapture(
        window, "a picture that no longer changes",
        [&](const Image& image, std::string&) {
            bool same = image.width == previous.width && image.height == previous.height && image.rgb == previous.rgb;
            previous = image;
            return same;
        },
        &process);
}

void ExpectFatalStopWithoutInput(const std::string& program, const std::string& caption, const std::string& text) {
    TempFolder folder(program + "-no-input");
    Process process = launch(programPath(program), folder.path());
    Window box = waitWindow(caption, &process);
    // Serves as the check of the text: findChild throws when no control shows it before the
    // deadline.
    findChild(box, text);
    click(findChild(box, "OK"));
    EXPECT_EQ(waitExit(process), 1) << errorsForMessage(process);
}

void ExpectFatalStopWithSpecialInput(const std::string& program, const std::string& caption, const std::string& text,
                                     const std::string& input, const std::vector<std::string>& files) {
    // Opening a pipe without a writer for reading normally blocks, and /dev/zero has no end, so a
    // program that took either as ordinary input could hang here. Each maker returns 0 on success.
    const struct {
        const char* what;
        std::function<int(const char*)> make;
    } kinds[] = {
        {"a pipe without a writer", [](const char* path) { return mkfifo(path, 0600); }},
        {"a link to /dev/zero", [](const char* path) { return symlink("/dev/zero", path); }},
        {"a folder", [](const char* path) { return mkdir(path, 0700); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(input + " as " + kind.what);
        TempFolder folder(program + "-special-input");
        ASSERT_EQ(kind.make(folder.file(input).c_str()), 0);
        Process process = launch(programPath(program), folder.path(), files);
        Window box = waitWindow(caption, &process);
        findChild(box, text);
        click(findChild(box, "OK"));
        EXPECT_EQ(waitExit(process), 1) << errorsForMessage(process);
    }
}

}   // namespace viewer
