// Takes the README's pictures: starts each program in a scratch folder with the
// sample data, waits for its window and saves the client area as a PNG.
// Usage: gallery <output folder>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "program_test_support.h"
#include "robot.h"

namespace {

struct Shot {
    const char* program;
    const char* title;
    const char* file;
    // What to do before the picture is taken (nothing for the first picture).
    std::function<void(robot::Window)> prepare;
    // The whole window as the screen shows it (menu bar, open popup), not only the client area.
    bool wholeWindow = false;
    // The open-file dialog that `prepare` opened, not the main window.
    bool ofDialog = false;
};

// Clicks the named buttons in turn, each once the picture has settled after the
// click before, so that no two clicks fall into one repaint.
std::function<void(robot::Window)> Click(std::vector<std::string> buttons) {
    return [buttons](robot::Window window) {
        for (const std::string& text : buttons) {
            robot::Image before = robot::capture(window);
            robot::click(robot::findChild(window, text));
            robot::Image previous = before;
            robot::waitCapture(window, "a new picture after \"" + text + "\" that no longer changes",
                               [&](const robot::Image& image, std::string&) {
                                   bool settled = image.rgb != before.rgb && image.rgb == previous.rgb;
                                   previous = image;
                                   return settled;
                               });
        }
    };
}

void ClickButton(robot::Window window, const char* text) { robot::click(robot::findChild(window, text)); }

// A left drag, then a wait until the picture of its last move is drawn: the
// viewers compute the view when they paint, and a click before that paint
// would leave the view of an earlier move.
void DragAndSettle(robot::Window window, robot::Point from, robot::Point to) {
    robot::drag(window, robot::Left, from, to, 20);
    robot::Image previous;
    robot::waitCapture(window, "the picture after the drag", [&](const robot::Image& image, std::string&) {
        bool same = image.rgb == previous.rgb;
        previous = image;
        return same;
    });
}

// The viewers turned in rotate mode so that their models show depth: the pointer
// position gives the angles (x: degrees about the x axis, y: about the y axis).
void Turn(robot::Window window, robot::Point pointer) {
    ClickButton(window, "Rotieren");
    DragAndSettle(window, {346, 300}, pointer);
}

// kx6 zoomed out a little and tilted, then the graphics mode button clicked
// `clicks` times.
std::function<void(robot::Window)> Kx6InMode(int clicks) {
    return [clicks](robot::Window window) {
        DragAndSettle(window, {346, 300}, {250, 300});
        Turn(window, {30, 20});
        const std::vector<std::string> texts = {"Grafikmode 1", "Grafikmode 2"};
        Click({texts.begin(), texts.begin() + clicks})(window);
    };
}

// kx7b with the model turned, then the lights turned by a second drag while the
// model stands still.
void MoveKx7bLights(robot::Window window) {
    Turn(window, {120, 400});
    ClickButton(window, "Bewege Teil ");
    robot::findChild(window, "Bewege Licht");
    DragAndSettle(window, {120, 400}, {60, 330});
}

// The image programs lit and turned by a drag with the button that turns in each
// (kx9: the left one in rotate mode).
std::function<void(robot::Window)> LitAndTurned(std::vector<std::string> buttons, robot::Button turning) {
    buttons.insert(buttons.end(), {"Licht 0", "Licht 1", "Licht 2"});
    return [buttons, turning](robot::Window window) {
        Click(buttons)(window);
        robot::drag(window, turning, {346, 300}, {60, 330}, 20);
    };
}

// The dialog takes the keyboard once it shows.
robot::Window DialogOf(robot::Process& process) {
    robot::Window dialog = 0;
    robot::waitUntil("the open-file dialog", [&] {
        if (!robot::isRunning(process)) throw robot::Failure("the program ended");
        dialog = robot::focusedWindow();
        return robot::windowText(dialog) == "Oeffnen";
    });
    return dialog;
}

const std::vector<Shot> SHOTS = {
    {"kx1", "Unser OpenGL- Programm KX1", "kx1.png", nullptr},
    {"kx2", "Unser OpenGL- Programm KX2", "kx2-menu.png",
     [](robot::Window window) {
         robot::clickAt(window, 20, -10);   // "&Was_tun" on the menu bar
         robot::waitWindow("Was_tun");
     },
     true},
    {"kx3", "Unser OpenGL- Programm KX3", "kx3.png", nullptr},
    {"kx4a", "Unser OpenGL- Programm KX4", "kx4.png", nullptr},
    {"kx4a", "Unser OpenGL- Programm KX4", "kx4-guess-who.png", Click({"Guess who"})},
    {"kx5", "Unser OpenGL- Programm KX5", "kx5.png", nullptr},
    {"kx5", "Unser OpenGL- Programm KX5", "kx5-breite.png", Click({"Breite"})},
    {"kx5", "Unser OpenGL- Programm KX5", "kx5-linienart.png", Click({"Linienart"})},
    {"kx5", "Unser OpenGL- Programm KX5", "kx5-linienart-breite.png", Click({"Linienart", "Breite"})},
    {"kx6", "Unser OpenGL- Programm KX6", "kx6-mode1.png", Kx6InMode(0)},
    {"kx6", "Unser OpenGL- Programm KX6", "kx6-mode2.png", Kx6InMode(1)},
    {"kx6", "Unser OpenGL- Programm KX6", "kx6-mode3.png", Kx6InMode(2)},
    {"kx7a", "Unser OpenGL- Programm KX7", "kx7a.png",
     [](robot::Window w) {
         Turn(w, {120, 400});
     }},
    {"kx7b", "Unser OpenGL- Programm KX7", "kx7b-lights-moved.png", MoveKx7bLights},
    {"kx9", "Unser OpenGL- Programm KX9", "kx9.png", LitAndTurned({"Rotieren"}, robot::Left)},
    {"kx9", "Unser OpenGL- Programm KX9", "open-dialog.png",
     [](robot::Window window) { robot::click(robot::findChild(window, "STL-Datei")); }, false, true},
    {"kx10", "Unser OpenGL- Programm KX10", "kx10-panel.png",
     LitAndTurned(std::vector<std::string>(40, "Rot +"), robot::Right)},
    {"kx11", "Unser OpenGL- Programm KX11", "kx11-turned.png", LitAndTurned({}, robot::Right)},
};

// True when every pixel of the image has the colour of the first one: a window
// mapped but not painted yet (black on a loaded server), never a program's picture.
bool OneColour(const robot::Image& image) {
    for (size_t i = 3; i + 2 < image.rgb.size(); i += 3)
        if (image.rgb[i] != image.rgb[0] || image.rgb[i + 1] != image.rgb[1] || image.rgb[i + 2] != image.rgb[2])
            return false;
    return true;
}

// The picture is taken once two captures in a row agree and show more than one
// colour: the program has painted.
robot::Image SettledCapture(robot::Window window, robot::Process& process) {
    robot::Image previous;
    return robot::waitCapture(
        window, "a painted picture that no longer changes",
        [&](const robot::Image& image, std::string&) {
            bool same = image.width == previous.width && image.height == previous.height && image.rgb == previous.rgb;
            previous = image;
            return same && !OneColour(image);
        },
        &process);
}

// The screen around the client area: the window's frame, menu bar and popups.
// No window manager draws a frame under the gallery's Xvfb, winx does.
robot::Image WholeWindow(robot::Window window) {
    robot::Point client = robot::screenPosition(window);
    robot::Size size = robot::clientSize(window);
    const int left = 4, top = 30 + 20, right = 4, bottom = 4;   // frame, caption, menu bar
    return programtest::captureArea(DefaultRootWindow(XOpenDisplay(nullptr)), client.x - left, client.y - top,
                                    size.width + left + right, size.height + top + bottom);
}

}   // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: gallery <output folder>\n");
        return 2;
    }
    std::string out = argv[1];
    int failures = 0;
    for (const Shot& shot : SHOTS) {
        try {
            robot::TempFolder folder("gallery");
            std::vector<std::string> data;
            for (const char* name : {"kx7.stl", "kx9.stl", "kx10.stl", "q47i1.txt", "kx9.bmp", "kx10.bmp", "KX11.bmp"})
                data.push_back(robot::dataFile(name));
            robot::Process process = robot::launch(robot::programPath(shot.program), folder.path(), data);
            robot::Window window = robot::waitWindow(shot.title, &process);
            if (shot.prepare) shot.prepare(window);
            robot::Window shown = shot.ofDialog ? DialogOf(process) : window;
            robot::Image image = shot.wholeWindow ? WholeWindow(window) : SettledCapture(shown, process);
            if (shot.ofDialog) {
                // Cancelled, and the box that says so answered.
                robot::key(XK_Escape);
                robot::waitUntil("the box after the dialog", [&] { return robot::focusedWindow() != shown; });
                robot::key(XK_Return);
            }
            std::string path = out + "/" + shot.file;
            if (!robot::savePng(image, path)) throw robot::Failure("cannot write " + path);
            printf("%s\n", path.c_str());
            robot::requestClose(window);
            robot::waitExit(process);
        } catch (const std::exception& failure) {
            fprintf(stderr, "gallery: %s: %s\n", shot.file, failure.what());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
