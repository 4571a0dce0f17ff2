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
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include <cstdio>

#include <sys/wait.h>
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

// ---- The messages the main window got ---------------------------------------

// A message handed to a window procedure.
struct Message {
    std::string name;
    unsigned long wParam;
};

// The messages the programs handle themselves, and the erasing that showing
// and sizing a window do at once, whose order does not depend on the machine
// (mouse moves and timer ticks come as often as it allows).
const std::set<std::string> ORDERED_MESSAGES = {"WM_CREATE",  "WM_ERASEBKGND", "WM_SIZE",
                                                "WM_PAINT",   "WM_COMMAND",    "WM_DESTROY"};

// What of them the two runs must share, as lines of the record: the order up to
// the first WM_PAINT, then the commands (with their first parameter) and the
// WM_DESTROY, in order.
std::vector<std::string> messageLines(const std::vector<Message>& messages) {
    std::string start = "messages up to the first WM_PAINT:", later = "then the commands and WM_DESTROY:";
    bool painted = false;
    for (const Message& message : messages) {
        if (!ORDERED_MESSAGES.count(message.name)) continue;
        if (!painted) {
            start += " " + message.name;
            painted = message.name == "WM_PAINT";
        } else if (message.name == "WM_COMMAND") {
            char wParam[32];
            std::snprintf(wParam, sizeof wParam, "(0x%lx)", message.wParam);
            later += " WM_COMMAND" + std::string(wParam);
        } else if (message.name == "WM_DESTROY") {
            later += " WM_DESTROY";
        }
    }
    return {start, later};
}

// ---- The two systems ---------------------------------------------------------

class System {
public:
    virtual ~System() = default;
    virtual std::string name() const = 0;
    // Starts the program in `folder` with copies of `files` (paths) there.
    virtual Process start(const std::string& program, const std::string& folder,
                          const std::vector<std::string>& files) = 0;
    // The window with that title, once it is viewable (and, under Wine, once the
    // API knows it).
    virtual View view(const std::string& title, Process& process) = 0;
    // The messages the window titled `title` got, from what the process wrote
    // on stderr (started with its system's message trace on).
    virtual std::vector<Message> messages(const std::string& trace, const std::string& title) = 0;
};

// Sets an environment variable for the programs started while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) { setenv(name, value, 1); }
    ~ScopedVariable() { unsetenv(name); }

private:
    const char* name;
};

class Winx : public System {
public:
    std::string name() const override { return "winx"; }
    Process start(const std::string& program, const std::string& folder,
                  const std::vector<std::string>& files) override {
        ScopedVariable trace("WINX_TRACE", "1");
        return launch(programPath(program), folder, files);
    }
    // WINX_TRACE lines: `class "text" message wParam 0x.. lParam 0x..`, nested
    // calls indented.
    std::vector<Message> messages(const std::string& trace, const std::string& title) override {
        static const std::regex pattern(R"re(^ *\S+ "(.*)" (\S+) wParam 0x([0-9a-f]+) lParam )re");
        std::vector<Message> found;
        std::istringstream lines(trace);
        std::smatch match;
        for (std::string line; std::getline(lines, line);)
            if (std::regex_search(line, match, pattern) && match[1] == title)
                found.push_back({match[2], std::stoul(match[3], nullptr, 16)});
        return found;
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

// inspect_windows.exe kept running in the prefix for the whole row: a title
// written to its stdin, its answer read back up to the line "end".
class Inspector {
public:
    Inspector() = default;
    Inspector(const Inspector&) = delete;
    Inspector& operator=(const Inspector&) = delete;
    ~Inspector() {
        if (pid <= 0) return;
        std::fclose(requests);   // the end of its input ends it
        std::fclose(answers);
        waitpid(pid, nullptr, 0);
    }

    std::vector<std::string> ask(const std::string& title) {
        if (pid <= 0) start();
        std::fprintf(requests, "%s\n", title.c_str());
        std::fflush(requests);
        std::vector<std::string> lines;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, answers)) {
            std::string line = buffer;
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            if (line == "end") return lines;
            lines.push_back(line);
        }
        throw Failure("inspect_windows.exe ended without answering");
    }

private:
    void start() {
        int toInspector[2], fromInspector[2];
        if (pipe(toInspector) != 0 || pipe(fromInspector) != 0) throw Failure("no pipes for inspect_windows.exe");
        pid = fork();
        if (pid < 0) throw Failure("cannot start inspect_windows.exe");
        if (pid == 0) {
            dup2(toInspector[0], 0);
            dup2(fromInspector[1], 1);
            for (int fd : {toInspector[0], toInspector[1], fromInspector[0], fromInspector[1]}) close(fd);
            execl(KX_WINE_SCRIPT, KX_WINE_SCRIPT, KX_WINE_PREFIX, "run", KX_WINE_INSPECT, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toInspector[0]);
        close(fromInspector[1]);
        requests = fdopen(toInspector[1], "w");
        answers = fdopen(fromInspector[0], "r");
    }

    pid_t pid = 0;
    FILE* requests = nullptr;
    FILE* answers = nullptr;
};

class Wine : public System {
public:
    std::string name() const override { return "Wine"; }
    Process start(const std::string& program, const std::string& folder,
                  const std::vector<std::string>& files) override {
        ScopedVariable trace("KX_WINEDEBUG", "+message");
        return launch(KX_WINE_SCRIPT, folder, files, {KX_WINE_PREFIX, "run", exePath(program)});
    }
    // Wine's message trace: `spy_enter_message (hwnd) L"text" [number] message
    // sent|posted|dispatched ... wp=.. lp=..`, with the first 15 characters of
    // the window's text and more blanks before the handle for nested calls;
    // DefWindowProc's own lines have no text. The text is the title only from
    // WM_NCCREATE on, so the window is found by its handle.
    std::vector<Message> messages(const std::string& trace, const std::string& title) override {
        const size_t SHOWN_TEXT = 15;
        static const std::regex pattern(
            R"re(spy_enter_message\s+\((0x[0-9a-fA-F]+)\) L"(.*)"\s+\[[0-9a-fA-F]+\] (\S+) (sent|posted|dispatched).* wp=([0-9a-fA-F]+))re");
        std::vector<std::pair<std::string, Message>> all;   // window handle, message
        std::string handle;
        std::istringstream lines(trace);
        std::smatch match;
        for (std::string line; std::getline(lines, line);) {
            if (line.find("spy_enter_message") == std::string::npos || !std::regex_search(line, match, pattern))
                continue;
            all.push_back({match[1], {match[3], std::stoul(match[5], nullptr, 16)}});
            std::string text = match[2];
            if (handle.empty() && text.size() >= std::min<size_t>(title.size(), SHOWN_TEXT) &&
                title.compare(0, text.size(), text) == 0)
                handle = match[1];
        }
        std::vector<Message> found;
        for (const auto& [window, message] : all)
            if (window == handle) found.push_back(message);
        return found;
    }
    View view(const std::string& title, Process& process) override {
        View view;
        view.xwindow = waitWindow(title, &process);
        waitUntil("the Win32 API under Wine to know a window \"" + title + "\"", [&] {
            if (!inspect(title, view)) return false;
            Point onScreen = robot::screenPosition(view.xwindow);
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

    // Asks inspect_windows.exe about the title; fills the view's client size
    // and controls from the first window it lists. False when it lists none.
    bool inspect(const std::string& title, View& view) {
        bool found = false;
        view.controls.clear();
        for (const std::string& line : inspector.ask(title)) {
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

    Inspector inspector;
    Point apiClient{0, 0};   // the client area's top-left corner on the screen, as the API says
};

// ---- The table ---------------------------------------------------------------

enum class Do {
    Picture,    // the client area's picture
    Controls,   // the main window's controls: texts and places
    Click,      // a click in the middle of the main window's control `text`
    ClickPoint, // a click at the client point `to`; above the client area (y < 0) the
                // menu bar
    Box,        // a message box titled `text`: its texts; then a click on its button `answer`
    Key,        // the key `keysym` with `modifiers`, the keyboard focus on the main window
                // (a menu chosen by its keys: Alt and the mnemonic, then the item's)
    Drag,       // a drag with `button` held from `from` to `to` (client points)
    Dialog,     // in the open-file dialog that took the focus: the file name `text` typed
                // over the name shown, then Enter; with no text, Esc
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
    Button button = Left;
    Point from{0, 0}, to{0, 0};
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
    // Bundled sample files copied into the program's folder before it starts.
    std::vector<std::string> files = {};
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

const Step PICTURE{Do::Picture};
const Step CONTROLS{Do::Controls};
const Step CLOSE{Do::Close};
Step click(const std::string& text) { return {Do::Click, text}; }
Step box(const std::string& caption, const std::string& answer) { return {Do::Box, caption, answer}; }
Step press(KeySym keysym, unsigned modifiers = NoModifier) { return {Do::Key, "", "", keysym, modifiers}; }
Step resizeTo(Size size) { return {Do::Resize, "", "", 0, NoModifier, size}; }
Step dragWith(Button button, Point from, Point to) {
    return {Do::Drag, "", "", 0, NoModifier, {0, 0}, button, from, to};
}
Step chooseFile(const std::string& name) { return {Do::Dialog, name}; }
Step clickPoint(Point at) { return {Do::ClickPoint, "", "", 0, NoModifier, {0, 0}, Left, {0, 0}, at}; }
const Step CANCEL_DIALOG = chooseFile("");

const std::vector<Step> KX4_STEPS = {
    CONTROLS,         PICTURE,  click("Guess who"),  PICTURE,          click("Guess who"), PICTURE,
    click("Info"),    box("KX4", "OK"),              click("Exit"),    box("KX4", "Abbrechen"),
    PICTURE,          resizeTo({700, 380}),          CONTROLS,         PICTURE,
    click("Exit"),    box("KX4", "OK"),
};

// The model viewers at a client size both systems can give a window of theirs:
// the button strip, then the drawing area from y = 100.
const Size VIEWER_CLIENT{680, 540};
const Point MIDDLE{340, 320};

// Zoom by a drag to the right, then three light set-ups, then a turn.
std::vector<Step> kx7Steps(bool moveSwitch) {
    std::vector<Step> steps = {
        CONTROLS, PICTURE, dragWith(Left, MIDDLE, {520, 330}), PICTURE,
        click("Lichter 0+1+2"), PICTURE, click("Lichter 0 + 1"), click("Lichter 0 + 2"), PICTURE,
        click("Rotieren"), dragWith(Left, MIDDLE, {400, 380}), PICTURE,
    };
    if (moveSwitch)   // the lights turn instead of the model
        steps.insert(steps.end(), {click("Bewege Teil "), dragWith(Left, MIDDLE, {280, 250}), PICTURE});
    steps.push_back(click("Exit"));
    return steps;
}

// The light-colour panel's three lines in the top left corner of the drawing area.
const Control COLOUR_PANEL{"panel", 0, 100, 190, 70};

// Points inside the first title of a menu bar, just above the client area, and
// inside the first item of the menu it opens, just below.
const Point MENU_TITLE{12, -9}, FIRST_MENU_ITEM{24, 9};

const Program PROGRAMS[] = {
    {"kx1", "Unser OpenGL- Programm KX1", {640, 440}, {}, {PICTURE, CLOSE}},
    {"kx2", "Unser OpenGL- Programm KX2", {600, 400}, {},
     {press('w', Alt), press('i'), box("KX2", "OK"), press('w', Alt), press('b'), box("KX2", "Abbrechen"),
      // The menu by the mouse: its title at the left end of the bar, then the
      // first item, right below the bar.
      clickPoint(MENU_TITLE), clickPoint(FIRST_MENU_ITEM), box("KX2", "OK"), CLOSE}},
    {"kx3", "Unser OpenGL- Programm KX3", {0, 0}, std::chrono::milliseconds(3500), {PICTURE, press(XK_Escape)}},
    {"kx4a", "Unser OpenGL- Programm KX4", {520, 440}, {}, KX4_STEPS},
    {"kx4b", "Unser OpenGL- Programm KX4", {520, 440}, {}, KX4_STEPS},
    {"kx4c", "Unser OpenGL- Programm KX4", {520, 440}, {}, KX4_STEPS},
    {"kx5", "Unser OpenGL- Programm KX5", {600, 500}, {},
     {CONTROLS, PICTURE, click("Linienart"), PICTURE, click("Breite"), PICTURE, click("Linienart"), PICTURE,
      resizeTo({640, 420}), CONTROLS, click("Exit")},
     {{"Hi Fans", 175, 100, 160, 45}, {"X= 3.141593", 150, 435, 240, 55}}},
    {"kx6", "Unser OpenGL- Programm KX6", VIEWER_CLIENT, {},
     {CONTROLS, PICTURE, dragWith(Left, MIDDLE, {170, 330}), PICTURE, click("Grafikmode 1"), PICTURE,
      click("Grafikmode 2"), PICTURE, click("Rotieren"), dragWith(Left, MIDDLE, {370, 350}), PICTURE,
      click("Schieben"), dragWith(Left, MIDDLE, {320, 300}), PICTURE, click("Exit")},
     {}, {"q47i1.txt"}},
    {"kx7a", "Unser OpenGL- Programm KX7", VIEWER_CLIENT, {}, kx7Steps(false), {}, {"kx7.stl"}},
    {"kx7b", "Unser OpenGL- Programm KX7", VIEWER_CLIENT, {}, kx7Steps(true), {}, {"kx7.stl"}},
    {"kx7c", "Unser OpenGL- Programm KX7", VIEWER_CLIENT, {}, kx7Steps(true), {}, {"kx7.stl"}},
    // A new model through the dialog: kx7.stl, typed into its file-name field.
    {"kx9", "Unser OpenGL- Programm KX9", VIEWER_CLIENT, {},
     {CONTROLS, PICTURE, click("Licht 0"), click("Licht 3"), PICTURE, click("Rotieren"),
      dragWith(Left, MIDDLE, {400, 370}), PICTURE, click("STL-Datei"), CANCEL_DIALOG,
      box("KX9", "OK"), click("STL-Datei"), chooseFile("kx7.stl"), PICTURE, click("Exit")},
     {}, {"kx9.stl", "kx9.bmp", "kx7.stl"}},
    {"kx10", "Unser OpenGL- Programm KX10", VIEWER_CLIENT, {},
     {CONTROLS, PICTURE, click("Licht 0"), click("Rot +"), click("Blau -"), PICTURE,
      dragWith(Right, MIDDLE, {400, 380}), PICTURE, click("BMP-Datei"), CANCEL_DIALOG, box("KX10", "OK"),
      click("BMP-Datei"), chooseFile("KX11.bmp"), PICTURE, click("Exit")},
     {COLOUR_PANEL}, {"kx10.stl", "kx10.bmp", "KX11.bmp"}},
    {"kx11", "Unser OpenGL- Programm KX11", VIEWER_CLIENT, {},
     {CONTROLS, PICTURE, click("Licht 1"), click("Gruen -"), PICTURE, dragWith(Right, MIDDLE, {420, 260}), PICTURE,
      dragWith(Middle, MIDDLE, {380, 350}), PICTURE, click("Exit")},
     {COLOUR_PANEL}, {"KX11.bmp"}},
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

void waitLong(const std::string& what, const std::function<bool()>& condition) {
    auto end = std::chrono::steady_clock::now() + 3 * deadline();
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) throw Failure("timed out waiting for " + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Plays the row's steps on one system. With the first run's record, the
// second run's still pictures are taken once they agree with it.
Record play(System& system, const Program& program, const Record* first = nullptr) {
    Record record;
    TempFolder folder{std::string("kx-wine-") + program.name};
    std::vector<std::string> files;
    for (const std::string& name : program.files) files.push_back(dataFile(name));
    Process process = system.start(program.name, folder.path(), files);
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
    for (size_t index = 0; index < program.steps.size(); ++index) try {
        const Step& step = program.steps[index];
        switch (step.what) {
        case Do::Picture:
            main = system.view(program.title, process);
            if (program.animation.count() > 0) {
                record.pictures.push_back(steadyPictures(main, program.animation));
            } else if (first && record.pictures.size() < first->pictures.size()) {
                size_t index = record.pictures.size();
                Image picture = agreeingPicture(main, process, first->pictures[index].front(), first->keepClear[index]);
                if (picture.width == 0) {
                    // The window could not be captured where the view had it: look again.
                    main = system.view(program.title, process);
                    picture = agreeingPicture(main, process, first->pictures[index].front(), first->keepClear[index]);
                }
                record.pictures.push_back({picture});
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
            // A button's text may be the one the click before gave it.
            waitUntil("a control \"" + step.text + "\" in the main window", [&] {
                main = system.view(program.title, process);
                return std::any_of(main.controls.begin(), main.controls.end(),
                                   [&](const Control& control) { return control.text == step.text; });
            });
            Point at = middleOf(main, step.text);
            clickAt(main.xwindow, at.x, at.y);
            break;
        }
        case Do::ClickPoint:
            main = system.view(program.title, process);
            clickAt(main.xwindow, main.clientOffset.x + step.to.x, main.clientOffset.y + step.to.y);
            break;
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
        case Do::Drag: {
            main = system.view(program.title, process);
            auto onScreen = [&](Point at) { return Point{main.clientOffset.x + at.x, main.clientOffset.y + at.y}; };
            // As a hand does, the pointer rests a moment before the button goes up.
            Point from = onScreen(step.from), to = onScreen(step.to);
            const int moves = 10;
            moveTo(main.xwindow, from.x, from.y);
            setButton(step.button, true);
            for (int move = 1; move <= moves; ++move)
                moveTo(main.xwindow, from.x + (to.x - from.x) * move / moves, from.y + (to.y - from.y) * move / moves);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            setButton(step.button, false);
            break;
        }
        case Do::Dialog: {
            // The dialog is the program's window that takes the keyboard focus
            // from the main window; its file-name field has the focus then.
            Window dialog = 0;
            // Wine's dialog loads its shell libraries when it first opens, which
            // takes long on a busy machine: three times the usual wait.
            waitLong("the open-file dialog to take the keyboard focus", [&] {
                if (!isRunning(process)) throw Failure("the program ended: " + errorsForMessage(process));
                dialog = focusedWindow();
                return dialog > 1 && !hasFocus(main.xwindow) && programtest::pidOf(dialog) == process.pid;
            });
            if (step.text.empty()) {
                key(XK_Escape);
            } else {
                key(XK_End);
                key(XK_Home, Shift);
                typeText(step.text + "\n");
            }
            waitUntil("the open-file dialog to close", [&] { return !hasFocus(dialog) || !isRunning(process); });
            break;
        }
        case Do::Resize:
            setClientSize(step.size);
            break;
        case Do::Close:
            requestClose(main.xwindow);
            break;
        }
    } catch (const Failure& failure) {
        throw Failure("under " + system.name() + ", step " + std::to_string(index + 1) + ": " + failure.what());
    }
    try {
        record.status = waitExit(process);
    } catch (const Failure& failure) {
        // The last lines of its trace tell what the program was doing.
        std::string trace = errors(process);
        size_t from = trace.size();
        for (int lines = 0; lines < 40 && from > 0; lines += trace[--from] == '\n') {}
        throw Failure("under " + system.name() + ", after the last step: " + failure.what() +
                      "; the end of its stderr:\n" + trace.substr(from));
    }
    for (std::string& line : messageLines(system.messages(errors(process), program.title)))
        record.lines.push_back(std::move(line));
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
