// Each program's Windows build (from the cross build) under Wine beside its
// winx build, on the same X server, played through the same steps: the two
// must agree in what a user sees and gets. One row of the table per program.
//
// Under Wine the controls, menus and message boxes are drawn inside Wine's X
// windows, so what the Win32 API says about them is asked from inside Wine by
// inspect_windows.exe; under winx each of them is an X window of its own.
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "program_test_support.h"
#include "robot.h"
#include "robot_gtest.h"
#include "x_tree.h"

namespace {

using namespace robot;

// ---- What a run shows --------------------------------------------------------

// A control with a text, in its window's client coordinates.
struct Control {
    std::string text;
    int x, y, width, height;
};

std::string describe(const Control& control) {
    return "\"" + control.text + "\" at (" + std::to_string(control.x) + ", " + std::to_string(control.y) + ") " +
           std::to_string(control.width) + " x " + std::to_string(control.height);
}

// Top to bottom, then left to right: the order a reader takes them in, which
// does not depend on the Z order the two systems keep.
void sortByPlace(std::vector<Control>& controls) {
    std::sort(controls.begin(), controls.end(), [](const Control& a, const Control& b) {
        return std::tie(a.y, a.x, a.text) < std::tie(b.y, b.x, b.text);
    });
}

// A window as the tests see it on either system: its X window, where its
// client area lies in that X window, and its controls.
struct View {
    Window xwindow = 0;
    Point clientOffset{0, 0};
    Size client{0, 0};
    std::vector<Control> controls;
};

// ---- The two systems ---------------------------------------------------------

class System {
public:
    virtual ~System() = default;
    virtual std::string name() const = 0;
    virtual Process start(const std::string& program, const std::string& folder) = 0;
    // The window with that title, once it is viewable (and, under Wine, once the
    // API knows it).
    virtual View view(const std::string& title, Process& process) = 0;
};

class Winx : public System {
public:
    std::string name() const override { return "winx"; }
    Process start(const std::string& program, const std::string& folder) override {
        return launch(programPath(program), folder);
    }
    View view(const std::string& title, Process& process) override {
        View view;
        view.xwindow = waitWindow(title, &process);   // the client X window
        view.client = clientSize(view.xwindow);
        for (Window child : winetest::childWindows(view.xwindow)) {
            std::string text = windowText(child);
            if (text.empty() || !isViewable(child)) continue;
            Point at = programtest::positionIn(child, view.xwindow);
            Size size = programtest::sizeOf(child);
            view.controls.push_back({text, at.x, at.y, size.width, size.height});
        }
        sortByPlace(view.controls);
        return view;
    }

};

class Wine : public System {
public:
    std::string name() const override { return "Wine"; }
    Process start(const std::string& program, const std::string& folder) override {
        return launch(KX_WINE_SCRIPT, folder, {}, {KX_WINE_PREFIX, "run", exePath(program)});
    }
    View view(const std::string& title, Process& process) override {
        View view;
        view.xwindow = waitWindow(title, &process);
        waitUntil("the Win32 API under Wine to know a window \"" + title + "\"", [&] {
            if (!inspect(title, view)) return false;
            Point onScreen = programtest::screenPosition(view.xwindow);
            view.clientOffset = {apiClient.x - onScreen.x, apiClient.y - onScreen.y};
            return true;
        });
        sortByPlace(view.controls);
        return view;
    }

private:
    static std::string exePath(const std::string& program) {
        std::string path = std::string(KX_WINDOWS_BIN_DIR) + "/" + program + ".exe";
        if (access(path.c_str(), R_OK) != 0)
            throw Failure(path + " is missing: the Windows cross build did not make it");
        return path;
    }

    // Runs inspect_windows.exe for the title; fills the view's client size and
    // controls from the first window it lists. False when it lists none.
    bool inspect(const std::string& title, View& view) {
        TempFolder folder{"kx-wine-inspect"};
        Process inspector = launch(KX_WINE_SCRIPT, folder.path(), {}, {KX_WINE_PREFIX, "run", KX_WINE_INSPECT, title});
        int status = waitExit(inspector);
        if (status != 0) throw Failure("inspect_windows.exe ended with " + std::to_string(status) + "; " +
                                       errorsForMessage(inspector));
        std::istringstream lines(output(inspector));
        std::string line;
        bool found = false;
        view.controls.clear();
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::vector<std::string> fields;
            std::istringstream split(line);
            for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
            if (fields.size() == 5 && fields[0] == "window") {
                if (found) break;   // the first window of that title only
                found = true;
                apiClient = {std::stoi(fields[1]), std::stoi(fields[2])};
                view.client = {std::stoi(fields[3]), std::stoi(fields[4])};
            } else if (found && fields.size() == 7 && fields[0] == "control" && !fields[6].empty()) {
                view.controls.push_back(
                    {fields[6], std::stoi(fields[2]), std::stoi(fields[3]), std::stoi(fields[4]), std::stoi(fields[5])});
            }
        }
        return found;
    }

    Point apiClient{0, 0};   // the client area's top-left corner on the screen, as the API says
};

// ---- The table ---------------------------------------------------------------

enum class Do {
    Picture,    // the client area's picture
    Controls,   // the main window's controls: texts and places
    Click,      // a click in the middle of the main window's control `text`
    Box,        // a message box titled `text`: its texts; then a click on its button `answer`
    Key,        // the key `keysym` with `modifiers`, the keyboard focus on the main window
                // (a menu chosen by its keys: Alt and the mnemonic, then the item's)
    Resize,     // the main window's client area to `size`, as a user dragging the frame
    Close,      // the window manager's close request
};

struct Step {
    Do what;
    std::string text = "";
    std::string answer = "";
    KeySym keysym = 0;
    unsigned modifiers = NoModifier;
    Size size{0, 0};
};

struct Program {
    const char* name;
    const char* title;
    // Both windows are set to this client size first; 0 x 0 leaves them (a
    // program that sizes its window itself, such as one covering the screen).
    Size client;
    // The picture moves by itself: a picture step then takes every steady
    // picture over this time, and each one on either side must have its match
    // on the other.
    std::chrono::milliseconds animation{0};
    std::vector<Step> steps;
    // Parts of the client area (at the row's client size) where the program
    // draws text in a system font: the glyphs differ, so probes keep clear.
    std::vector<Control> textAreas = {};
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

const Step PICTURE{Do::Picture};
const Step CONTROLS{Do::Controls};
const Step CLOSE{Do::Close};
Step click(const std::string& text) { return {Do::Click, text}; }
Step box(const std::string& caption, const std::string& answer) { return {Do::Box, caption, answer}; }
Step press(KeySym keysym, unsigned modifiers = NoModifier) { return {Do::Key, "", "", keysym, modifiers}; }
Step resizeTo(Size size) { return {Do::Resize, "", "", 0, NoModifier, size}; }

const std::vector<Step> KX4_STEPS = {
    CONTROLS,         PICTURE,  click("Guess who"),  PICTURE,          click("Guess who"), PICTURE,
    click("Info"),    box("KX4", "OK"),              click("Exit"),    box("KX4", "Abbrechen"),
    PICTURE,          resizeTo({700, 380}),          CONTROLS,         PICTURE,
    click("Exit"),    box("KX4", "OK"),
};

const Program PROGRAMS[] = {
    {"kx1", "Unser OpenGL- Programm KX1", {640, 440}, {}, {PICTURE, CLOSE}},
    {"kx2", "Unser OpenGL- Programm KX2", {600, 400}, {},
     {press('w', Alt), press('i'), box("KX2", "OK"), press('w', Alt), press('b'), box("KX2", "Abbrechen"), CLOSE}},
    {"kx3", "Unser OpenGL- Programm KX3", {0, 0}, std::chrono::milliseconds(3500), {PICTURE, press(XK_Escape)}},
    {"kx4a", "Unser OpenGL- Programm KX4", {520, 440}, {}, KX4_STEPS},
    {"kx4b", "Unser OpenGL- Programm KX4", {520, 440}, {}, KX4_STEPS},
    {"kx4c", "Unser OpenGL- Programm KX4", {520, 440}, {}, KX4_STEPS},
    {"kx5", "Unser OpenGL- Programm KX5", {600, 500}, {},
     {CONTROLS, PICTURE, click("Linienart"), PICTURE, click("Breite"), PICTURE, click("Linienart"), PICTURE,
      resizeTo({640, 420}), CONTROLS, click("Exit")},
     {{"Hi Fans", 175, 100, 160, 45}, {"X= 3.141593", 150, 435, 240, 55}}},
};

// ---- Playing a row on one system ---------------------------------------------

// What one system showed, step by step.
struct Record {
    std::vector<std::string> lines;           // texts and places, in the order seen
    std::vector<std::vector<Image>> pictures;  // per picture step: its steady pictures
    std::vector<std::vector<Control>> keepClear;   // per picture step: what its probes keep clear of
    int status = -1;
};

Image clientPicture(const View& view) {
    return programtest::captureArea(view.xwindow, view.clientOffset.x, view.clientOffset.y, view.client.width,
                                    view.client.height);
}

// The steady pictures seen over `time`: each one captured twice in a row, and
// not the same as one seen before.
std::vector<Image> steadyPictures(const View& view, std::chrono::milliseconds time) {
    std::vector<Image> pictures;
    Image before = clientPicture(view);
    auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        Image now = clientPicture(view);
        bool steady = now.rgb == before.rgb;
        bool known = std::any_of(pictures.begin(), pictures.end(), [&](const Image& p) { return p.rgb == now.rgb; });
        if (steady && !known) pictures.push_back(now);
        before = std::move(now);
    }
    return pictures;
}

Point middleOf(const View& view, const std::string& text) {
    for (const Control& control : view.controls)
        if (control.text == text)
            return {view.clientOffset.x + control.x + control.width / 2, view.clientOffset.y + control.y + control.height / 2};
    throw Failure("no control \"" + text + "\" in the window");
}

// A picture step waits for the program to settle: until three captures in a
// row, 150 ms apart, are the same.
Image settledPicture(const View& view, Process& process) {
    Image before = clientPicture(view), now;
    int same = 0;
    waitUntil("the picture to settle", [&] {
        if (!isRunning(process)) throw Failure("the program ended: " + errorsForMessage(process));
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        now = clientPicture(view);
        same = now.rgb == before.rgb ? same + 1 : 0;
        before = now;
        return same >= 2;
    });
    return now;
}

std::string pictureDifferences(const Image& winx, const Image& wine, const std::vector<Control>& controls);

// The second run's picture of a still step: the first capture that agrees with
// the first run's, or the last one taken when none does by the deadline (the
// comparison then tells how they differ). The second run need not be quicker
// than the first to show the result of a click.
Image agreeingPicture(const View& view, Process& process, const Image& reference,
                      const std::vector<Control>& controls) {
    Image now;
    try {
        waitUntil("the picture to agree with the first run's", [&] {
            if (!isRunning(process)) throw Failure("the program ended: " + errorsForMessage(process));
            now = clientPicture(view);
            return pictureDifferences(reference, now, controls).empty();
        });
    } catch (const Failure&) {
        if (!isRunning(process)) throw;
    }
    return now;
}

// Plays the row's steps on one system. With the first run's record, the
// second run's still pictures are taken once they agree with it.
Record play(System& system, const Program& program, const Record* first = nullptr) {
    Record record;
    TempFolder folder{std::string("kx-wine-") + program.name};
    Process process = system.start(program.name, folder.path());
    View main = system.view(program.title, process);
    // The X window is larger than the client area by what the system draws in
    // it (Wine's menu bar), the top-level window by its frame.
    auto setClientSize = [&](Size size) {
        if (!(size == main.client)) {
            Size whole = clientSize(main.xwindow);
            resize(main.xwindow, size.width + whole.width - main.client.width,
                   size.height + whole.height - main.client.height);
            // The API may learn of the new size a little after the X server.
            waitUntil("the client area to take the size", [&] {
                main = system.view(program.title, process);
                return main.client == size;
            });
        }
        record.lines.push_back("client area " + std::to_string(main.client.width) + " x " +
                               std::to_string(main.client.height));
    };
    setClientSize(program.client.width > 0 ? program.client : main.client);
    for (const Step& step : program.steps) {
        switch (step.what) {
        case Do::Picture:
            main = system.view(program.title, process);
            if (program.animation.count() > 0) {
                record.pictures.push_back(steadyPictures(main, program.animation));
            } else if (first && record.pictures.size() < first->pictures.size()) {
                size_t index = record.pictures.size();
                record.pictures.push_back({agreeingPicture(main, process, first->pictures[index].front(),
                                                           first->keepClear[index])});
            } else {
                record.pictures.push_back({settledPicture(main, process)});
            }
            record.keepClear.push_back(main.controls);
            record.keepClear.back().insert(record.keepClear.back().end(), program.textAreas.begin(),
                                                 program.textAreas.end());
            break;
        case Do::Controls: {
            main = system.view(program.title, process);
            std::string line = "controls";
            for (const Control& control : main.controls) line += "; " + describe(control);
            record.lines.push_back(line);
            break;
        }
        case Do::Click: {
            main = system.view(program.title, process);
            Point at = middleOf(main, step.text);
            clickAt(main.xwindow, at.x, at.y);
            break;
        }
        case Do::Box: {
            View box = system.view(step.text, process);
            std::string line = "box \"";
            line += step.text + "\":";
            for (const Control& control : box.controls) line += " \"" + control.text + "\"";
            record.lines.push_back(line);
            Point at = middleOf(box, step.answer);
            clickAt(box.xwindow, at.x, at.y);
            waitUntil("the box \"" + step.text + "\" to close",
                      [&] { return programtest::countWindows(step.text, process) == 0 || !isRunning(process); });
            break;
        }
        case Do::Key:
            // Only when the focus is elsewhere: focusing again could end an open menu.
            if (!hasFocus(main.xwindow)) focus(main.xwindow);
            key(step.keysym, step.modifiers);
            break;
        case Do::Resize:
            setClientSize(step.size);
            break;
        case Do::Close:
            requestClose(main.xwindow);
            break;
        }
    }
    record.status = waitExit(process);
    return record;
}

// ---- Comparing ---------------------------------------------------------------

const int COLOUR_TOLERANCE = 12;
const int PROBE_COLUMNS = 24, PROBE_ROWS = 18;

bool insideAny(const std::vector<Control>& controls, int x, int y) {
    const int margin = 3;   // the controls' own look differs; keep clear of it
    return std::any_of(controls.begin(), controls.end(), [&](const Control& c) {
        return x >= c.x - margin && x < c.x + c.width + margin && y >= c.y - margin && y < c.y + c.height + margin;
    });
}

// Where the two pictures differ at the probe points outside the controls ("" when
// nowhere): a probe agrees when the colour of one is near the colour of the
// other at that point or a neighbour, which allows for rasterisation.
std::string pictureDifferences(const Image& winx, const Image& wine, const std::vector<Control>& controls) {
    if (winx.width != wine.width || winx.height != wine.height)
        return "winx's picture is " + std::to_string(winx.width) + " x " + std::to_string(winx.height) +
               ", Wine's " + std::to_string(wine.width) + " x " + std::to_string(wine.height);
    std::string differences;
    int count = 0;
    for (int row = 0; row < PROBE_ROWS; ++row)
        for (int column = 0; column < PROBE_COLUMNS; ++column) {
            int x = (2 * column + 1) * winx.width / (2 * PROBE_COLUMNS);
            int y = (2 * row + 1) * winx.height / (2 * PROBE_ROWS);
            if (insideAny(controls, x, y)) continue;
            Rgb seen = pixel(wine, x, y);
            bool agrees = false;
            for (int dy = -1; dy <= 1 && !agrees; ++dy)
                for (int dx = -1; dx <= 1 && !agrees; ++dx) {
                    int nx = std::clamp(x + dx, 0, winx.width - 1), ny = std::clamp(y + dy, 0, winx.height - 1);
                    agrees = near(pixel(winx, nx, ny), seen, COLOUR_TOLERANCE);
                }
            if (agrees) continue;
            if (++count <= 5)
                differences += " (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                               toString(pixel(winx, x, y)) + " under winx, " + toString(seen) + " under Wine;";
        }
    return count == 0 ? "" : std::to_string(count) + " probe points differ:" + differences;
}

// Every picture of one side has its match among the other side's.
std::string unmatched(const std::vector<Image>& pictures, const std::vector<Image>& others,
                      const std::vector<Control>& controls, const char* side, const char* other) {
    std::string problems;
    for (size_t i = 0; i < pictures.size(); ++i) {
        std::string closest;
        bool matched = false;
        for (const Image& candidate : others) {
            std::string why = side == std::string("winx") ? pictureDifferences(pictures[i], candidate, controls)
                                                          : pictureDifferences(candidate, pictures[i], controls);
            if (why.empty()) matched = true;
            else if (closest.empty() || why.size() < closest.size()) closest = why;
        }
        if (!matched)
            problems += std::string(side) + "'s picture " + std::to_string(i + 1) + " of " +
                        std::to_string(pictures.size()) + " has no match among " + other + "'s " +
                        std::to_string(others.size()) + (closest.empty() ? "" : " (nearest: " + closest + ")") + "\n";
    }
    return problems;
}

void savePictures(const Program& program, size_t step, const Record& winx, const Record& wine) {
    for (const auto& [side, record] : {std::pair{"winx", &winx}, std::pair{"wine", &wine}})
        for (size_t i = 0; i < record->pictures[step].size(); ++i) {
            std::string path = outputFile(std::string("wine_test.") + program.name + ".picture" +
                                          std::to_string(step + 1) + "." + side + std::to_string(i + 1) + ".png");
            if (savePng(record->pictures[step][i], path)) std::cerr << "saved " << path << "\n";
        }
}

class WineTest : public EndToEndTest, public testing::WithParamInterface<Program> {};

TEST_P(WineTest, WindowsBuildUnderWineAgreesWithTheWinxBuild) {
    const Program& program = GetParam();
    Winx winx;
    Wine wine;
    Record winxRecord = play(winx, program);
    Record wineRecord = play(wine, program, &winxRecord);

    EXPECT_EQ(wineRecord.lines, winxRecord.lines) << "what the two showed, step by step";
    ASSERT_EQ(wineRecord.pictures.size(), winxRecord.pictures.size());
    for (size_t step = 0; step < winxRecord.pictures.size(); ++step) {
        const auto& winxPictures = winxRecord.pictures[step];
        const auto& winePictures = wineRecord.pictures[step];
        std::string problems = unmatched(winxPictures, winePictures, winxRecord.keepClear[step], "winx", "Wine") +
                               unmatched(winePictures, winxPictures, winxRecord.keepClear[step], "Wine", "winx");
        if (winxPictures.empty() || winePictures.empty()) problems += "no steady picture on one side\n";
        EXPECT_EQ(problems, "") << "picture step " << step + 1;
        if (!problems.empty()) savePictures(program, step, winxRecord, wineRecord);
    }
    EXPECT_EQ(winxRecord.status, 0) << "winx's exit status";
    EXPECT_EQ(wineRecord.status, 0) << "Wine's exit status";
}

INSTANTIATE_TEST_SUITE_P(, WineTest, testing::ValuesIn(PROGRAMS),
                         [](const testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

}  // namespace
