// The Wine harness: a program's Windows build under Wine beside its winx
// build, on the same X server, played through the same steps (a row of a
// table), and what the two showed compared.
//
// Under Wine the controls, menus and message boxes are drawn inside Wine's X
// windows, so what the Win32 API says about them is asked from inside Wine by
// inspect_windows.exe; under winx each of them is an X window of its own.
#pragma once

#include <chrono>
#include <cstdio>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "program_test_support.h"
#include "robot.h"
#include "x_tree.h"

namespace winetest {

using namespace robot;

// ---- What a run shows --------------------------------------------------------

// A control with a text, in its window's client coordinates.
struct Control {
    std::string text;
    int x, y, width, height;
};

std::string describe(const Control& control);

// Top to bottom, then left to right: the order a reader takes them in, which
// does not depend on the Z order the two systems keep.
void sortByPlace(std::vector<Control>& controls);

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

// What of them the two runs must share, as lines of the record: the order up to
// the first WM_PAINT, then the commands (with their first parameter) and the
// WM_DESTROY, in order.
std::vector<std::string> messageLines(const std::vector<Message>& messages);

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
    // The row's program from the build's programs, or the command given (a
    // program and its arguments).
    Winx() = default;
    explicit Winx(std::vector<std::string> command, std::string name = "winx")
        : command(std::move(command)), shownName(std::move(name)) {}
    std::string name() const override { return shownName; }
    Process start(const std::string& program, const std::string& folder,
                  const std::vector<std::string>& files) override {
        ScopedVariable trace("WINX_TRACE", "1");
        // The user's locale, as wine.sh gives it to the Windows builds.
        ScopedVariable locale("LC_ALL", "de_DE.UTF-8");
        if (command.empty()) return launch(programPath(program), folder, files);
        return launch(command.front(), folder, files, {command.begin() + 1, command.end()});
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
            // Line breaks as inspect_windows.exe writes them under Wine.
            std::string text = std::regex_replace(windowText(child), std::regex("\r?\n"), "\\n");
            if (text.empty() || !isViewable(child)) continue;
            Point at = programtest::positionIn(child, view.xwindow);
            Size size = programtest::sizeOf(child);
            view.controls.push_back({text, at.x, at.y, size.width, size.height});
        }
        sortByPlace(view.controls);
        return view;
    }

private:
    std::vector<std::string> command;
    std::string shownName = "winx";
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
    // The row's program from the cross build, or the Windows program given.
    Wine() = default;
    explicit Wine(std::string exe) : exe(std::move(exe)) {}
    std::string name() const override { return "Wine"; }
    Process start(const std::string& program, const std::string& folder,
                  const std::vector<std::string>& files) override {
        ScopedVariable trace("KX_WINEDEBUG", "+message");
        return launch(KX_WINE_SCRIPT, folder, files, {KX_WINE_PREFIX, "run", exe.empty() ? exePath(program) : exe});
    }
    // Wine's message trace: `spy_enter_message (hwnd) L"text" [number] message
    // sent|posted|dispatched ... wp=.. lp=..`, with the first 15 characters of
    // the window's text and more blanks before the handle for nested calls;
    // DefWindowProc's own lines have no text. The text is the title only from
    // WM_NCCREATE on, so the windows are found by their handles: every window
    // that had the title (a program may make its main window anew).
    std::vector<Message> messages(const std::string& trace, const std::string& title) override {
        const size_t SHOWN_TEXT = 15;
        static const std::regex pattern(
            R"re(spy_enter_message\s+\((0x[0-9a-fA-F]+)\) L"(.*)"\s+\[[0-9a-fA-F]+\] (\S+) (sent|posted|dispatched).* wp=([0-9a-fA-F]+))re");
        std::vector<std::pair<std::string, Message>> all;   // window handle, message
        std::set<std::string> handles;                      // of every window that had the title
        std::istringstream lines(trace);
        std::smatch match;
        for (std::string line; std::getline(lines, line);) {
            if (line.find("spy_enter_message") == std::string::npos || !std::regex_search(line, match, pattern))
                continue;
            all.push_back({match[1], {match[3], std::stoul(match[5], nullptr, 16)}});
            std::string text = match[2];
            if (text.size() >= std::min<size_t>(title.size(), SHOWN_TEXT) && title.compare(0, text.size(), text) == 0)
                handles.insert(match[1]);
        }
        std::vector<Message> found;
        for (const auto& [window, message] : all)
            if (handles.count(window)) found.push_back(message);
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
                view.controls.push_back({fields[6], std::stoi(fields[2]), std::stoi(fields[3]), std::stoi(fields[4]),
                                         std::stoi(fields[5])});
            }
        }
        return found;
    }

    std::string exe;
    Inspector inspector;
    Point apiClient{0, 0};   // the client area's top-left corner on the screen, as the API says
};
// ---- The table ---------------------------------------------------------------

enum class Do {
    Picture,       // the client area's picture
    Controls,      // the main window's controls: texts and places
    Click,         // a click in the middle of the main window's control `text`
    ClickPoint,    // a click at the client point `to`; above the client area (y < 0) the
                   // menu bar
    Box,           // a message box titled `text`: its texts; then a click on its button `answer`
    Key,           // the key `keysym` with `modifiers`, the keyboard focus on the main window
                   // (a menu chosen by its keys: Alt and the mnemonic, then the item's)
    Drag,          // a drag with `button` held from `from` to `to` (client points)
    Dialog,        // in the open-file dialog that took the focus: the file name `text` typed
                   // over the name shown, then Enter; with no text, Esc
    Resize,        // the main window's client area to `size`, as a user dragging the frame
    Close,         // the window manager's close request
    Hold,          // the key `keysym` held down, the keyboard focus on the main window, until
                   // that window goes (the program ended, or threw it away to make it anew),
                   // as a user holds a key for a program that looks at its keys while it draws
    NewWindow,     // the main window again, which the program made anew: its client size
    Ink,           // whether the program drew in each of the row's text areas
    DialogUnits,   // the window titled `text` (a dialog of `size` dialog units): its controls'
                   // texts and places in dialog units, from its client area's pixels
    KeyIn,         // the key `keysym` with `modifiers`, the keyboard focus on the window titled `text`
    InkBox,        // where in each of the row's text areas the program drew: the box of
                   // what differs from the area's top-left pixel, compared within a few
                   // pixels (glyphs differ between the systems, where text lands not)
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
    // Files copied into the program's folder before it starts: bundled samples
    // by their names, other files by their paths.
    std::vector<std::string> files = {};
    // Message boxes answered before the main window shows (Box steps).
    std::vector<Step> beforeWindow = {};
    // The exit status both must end with.
    int status = 0;
};

void PrintTo(const Program& program, std::ostream* out);

// Inline, so that a table of another file that uses them finds them made.
inline const Step PICTURE{Do::Picture};
inline const Step CONTROLS{Do::Controls};
inline const Step CLOSE{Do::Close};
inline const Step CANCEL_DIALOG{Do::Dialog};   // Esc in the open-file dialog
inline const Step NEW_WINDOW{Do::NewWindow};
inline const Step INK{Do::Ink};
inline const Step INK_BOX{Do::InkBox};
Step click(const std::string& text);
Step box(const std::string& caption, const std::string& answer);
Step press(KeySym keysym, unsigned modifiers = NoModifier);
Step resizeTo(Size size);
Step dragWith(Button button, Point from, Point to);
Step chooseFile(const std::string& name);
Step clickPoint(Point at);
Step hold(KeySym keysym);
Step dialogUnits(const std::string& title, Size units);
Step keyIn(const std::string& title, KeySym keysym, unsigned modifiers = NoModifier);

// What one system showed, step by step.
struct Record {
    std::vector<std::string> lines;                // texts and places, in the order seen
    std::vector<std::vector<Image>> pictures;      // per picture step: its steady pictures
    std::vector<std::vector<Control>> keepClear;   // per picture step: what its probes keep clear of
    std::vector<Control> inkBoxes;                 // per ink box step, per text area: where the ink lies
    int status = -1;
    std::string system;   // its name
    std::string trace;    // what the program wrote on stderr: its system's message trace
};

// Plays the row's steps on one system. With the first run's record, the
// second run's still pictures are taken once they agree with it.
Record play(System& system, const Program& program, const Record* first = nullptr);

// Expects the two records to agree: the lines step by step, every steady picture
// of one side matched on the other, and both exit statuses the row's.
void expectAgreement(const Program& program, const Record& winx, const Record& wine);

}   // namespace winetest
