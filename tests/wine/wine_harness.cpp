// The Wine harness (wine_harness.h): playing a row on one system, comparing
// what two systems showed.
#include "wine_harness.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <thread>

#include "robot_gtest.h"

namespace winetest {

const int COLOUR_TOLERANCE = 12;

std::string describe(const Control& control) {
    return "\"" + control.text + "\" at (" + std::to_string(control.x) + ", " + std::to_string(control.y) + ") " +
           std::to_string(control.width) + " x " + std::to_string(control.height);
}

void sortByPlace(std::vector<Control>& controls) {
    std::sort(controls.begin(), controls.end(), [](const Control& a, const Control& b) {
        return std::tie(a.y, a.x, a.text) < std::tie(b.y, b.x, b.text);
    });
}

// The messages the programs handle themselves, and the erasing that showing
// and sizing a window do at once, whose order does not depend on the machine
// (mouse moves and timer ticks come as often as it allows).
const std::set<std::string> ORDERED_MESSAGES = {"WM_CREATE", "WM_ERASEBKGND", "WM_SIZE",
                                                "WM_PAINT",  "WM_COMMAND",    "WM_DESTROY"};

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

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

Step click(const std::string& text) { return {Do::Click, text}; }
Step box(const std::string& caption, const std::string& answer) { return {Do::Box, caption, answer}; }
Step press(KeySym keysym, unsigned modifiers) { return {Do::Key, "", "", keysym, modifiers}; }
Step resizeTo(Size size) { return {Do::Resize, "", "", 0, NoModifier, size}; }
Step dragWith(Button button, Point from, Point to) {
    return {Do::Drag, "", "", 0, NoModifier, {0, 0}, button, from, to};
}
Step chooseFile(const std::string& name) { return {Do::Dialog, name}; }
Step clickPoint(Point at) { return {Do::ClickPoint, "", "", 0, NoModifier, {0, 0}, Left, {0, 0}, at}; }
Step hold(KeySym keysym) { return {Do::Hold, "", "", keysym}; }
Step dialogUnits(const std::string& title, Size units) { return {Do::DialogUnits, title, "", 0, NoModifier, units}; }
Step keyIn(const std::string& title, KeySym keysym, unsigned modifiers) {
    return {Do::KeyIn, title, "", keysym, modifiers};
}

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

// A control's text as it reads: an access key's '&' marks the letter underlined
// ("&Nein" reads "Nein"), "&&" is an '&'.
std::string asRead(const std::string& text) {
    std::string read;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;   // the marked letter, or the second '&' of "&&"
        read += text[i];
    }
    return read;
}

Point middleOf(const View& view, const std::string& text) {
    for (const Control& control : view.controls)
        if (asRead(control.text) == text)
            return {view.clientOffset.x + control.x + control.width / 2,
                    view.clientOffset.y + control.y + control.height / 2};
    std::string present;
    for (const Control& control : view.controls) present += " \"" + control.text + "\"";
    throw Failure("no control \"" + text + "\" in the window (it has" + (present.empty() ? " none" : present) + ")");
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
        // Unchanged for three looks (450 ms): a program that animates for a
        // while and then rests may stall for a few hundred milliseconds on a
        // loaded machine before it has drawn its last frame.
        return same >= 3;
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

// The message box titled step.text: its texts into the record, then a click on
// its button step.answer, and the wait for it to go.
void answerBox(System& system, Process& process, const Step& step, Record& record) {
    View box = system.view(step.text, process);
    std::string line = "box \"";
    line += step.text + "\":";
    // Wine tells a button's text with its access key's mark ("&Ja"); winx's X
    // name of it reads as its label ("Ja").
    for (const Control& control : box.controls) line += " \"" + asRead(control.text) + "\"";
    record.lines.push_back(line);
    Point at = middleOf(box, step.answer);
    clickAt(box.xwindow, at.x, at.y);
    waitUntil("the box \"" + step.text + "\" to close",
              [&] { return programtest::countWindows(step.text, process) == 0 || !isRunning(process); });
}

// A key held down while it lives.
class HeldKey {
public:
    explicit HeldKey(KeySym keysym) : keysym(keysym) { setKey(keysym, true); }
    ~HeldKey() { setKey(keysym, false); }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    KeySym keysym;
};

Record play(System& system, const Program& program, const Record* first) {
    Record record;
    TempFolder folder{std::string("kx-wine-") + program.name};
    std::vector<std::string> files;
    for (const std::string& name : program.files)
        files.push_back(name.find('/') == std::string::npos ? dataFile(name) : name);
    Process process = system.start(program.name, folder.path(), files);
    for (size_t index = 0; index < program.beforeWindow.size(); ++index) try {
            answerBox(system, process, program.beforeWindow[index], record);
        } catch (const Failure& failure) {
            throw Failure("under " + system.name() + ", box " + std::to_string(index + 1) +
                          " before the window: " + failure.what());
        }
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
                    Image picture =
                        agreeingPicture(main, process, first->pictures[index].front(), first->keepClear[index]);
                    if (picture.width == 0) {
                        // The window could not be captured where the view had it: look again.
                        main = system.view(program.title, process);
                        picture =
                            agreeingPicture(main, process, first->pictures[index].front(), first->keepClear[index]);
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
            case Do::Box: answerBox(system, process, step, record); break;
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
                    moveTo(main.xwindow, from.x + (to.x - from.x) * move / moves,
                           from.y + (to.y - from.y) * move / moves);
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
            case Do::Resize: setClientSize(step.size); break;
            case Do::Close: requestClose(main.xwindow); break;
            case Do::DialogUnits: {
                // Pixels back to dialog units by the client area's size in both: the
                // two systems' fonts, and so their pixels per unit, differ.
                View dialog = system.view(step.text, process);
                auto units = [](int pixels, int unitsWide, int pixelsWide) {
                    return pixelsWide > 0 ? int(std::lround(double(pixels) * unitsWide / pixelsWide)) : 0;
                };
                std::string line = "dialog \"" + step.text + "\" in dialog units";
                for (const Control& control : dialog.controls)
                    line +=
                        "; " + describe({asRead(control.text), units(control.x, step.size.width, dialog.client.width),
                                         units(control.y, step.size.height, dialog.client.height),
                                         units(control.width, step.size.width, dialog.client.width),
                                         units(control.height, step.size.height, dialog.client.height)});
                record.lines.push_back(line);
                break;
            }
            case Do::KeyIn: {
                Window window = system.view(step.text, process).xwindow;
                if (!hasFocus(window)) focus(window);
                key(step.keysym, step.modifiers);
                break;
            }
            case Do::Hold: {
                if (!hasFocus(main.xwindow)) focus(main.xwindow);
                HeldKey held(step.keysym);
                waitUntil("the main window to go while the key is held",
                          [&] { return !windowExists(main.xwindow) || !isRunning(process); });
                break;
            }
            case Do::Ink: {
                // Drawn: some pixel of the area differs from the background at its corner.
                main = system.view(program.title, process);
                Image picture = settledPicture(main, process);
                for (const Control& area : program.textAreas) {
                    Rgb background = pixel(picture, area.x, area.y);
                    bool drawn = false;
                    for (int y = area.y; y < area.y + area.height && !drawn; ++y)
                        for (int x = area.x; x < area.x + area.width && !drawn; ++x)
                            drawn = !near(pixel(picture, x, y), background, COLOUR_TOLERANCE);
                    record.lines.push_back("drawn in the " + area.text + ": " + (drawn ? "yes" : "no"));
                }
                break;
            }
            case Do::InkBox: {
                main = system.view(program.title, process);
                Image picture = settledPicture(main, process);
                for (const Control& area : program.textAreas) {
                    Rgb background = pixel(picture, area.x, area.y);
                    int left = area.x + area.width, top = area.y + area.height, right = area.x, bottom = area.y;
                    for (int y = area.y; y < area.y + area.height && y < picture.height; ++y)
                        for (int x = area.x; x < area.x + area.width && x < picture.width; ++x)
                            if (!near(pixel(picture, x, y), background, COLOUR_TOLERANCE)) {
                                left = std::min(left, x);
                                top = std::min(top, y);
                                right = std::max(right, x + 1);
                                bottom = std::max(bottom, y + 1);
                            }
                    if (right <= left) left = top = right = bottom = 0;
                    record.inkBoxes.push_back({area.text, left, top, right - left, bottom - top});
                }
                break;
            }
            case Do::NewWindow:
                main = system.view(program.title, process);
                record.lines.push_back("client area of the new window " + std::to_string(main.client.width) + " x " +
                                       std::to_string(main.client.height));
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
    record.system = system.name();
    record.trace = errors(process);
    for (std::string& line : messageLines(system.messages(record.trace, program.title)))
        record.lines.push_back(std::move(line));
    return record;
}

// ---- Comparing ---------------------------------------------------------------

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
        return "winx's picture is " + std::to_string(winx.width) + " x " + std::to_string(winx.height) + ", Wine's " +
               std::to_string(wine.width) + " x " + std::to_string(wine.height);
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
            if (why.empty())
                matched = true;
            else if (closest.empty() || why.size() < closest.size())
                closest = why;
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

void expectAgreement(const Program& program, const Record& winxRecord, const Record& wineRecord) {
    EXPECT_EQ(wineRecord.lines, winxRecord.lines) << "what the two showed, step by step";
    if (wineRecord.lines != winxRecord.lines)
        for (const Record* record : {&winxRecord, &wineRecord}) {
            std::string side = std::regex_replace(record->system, std::regex("[^A-Za-z0-9]+"), "_");
            std::string path = outputFile(std::string("wine_test.") + program.name + "." + side + ".trace.txt");
            if (FILE* file = std::fopen(path.c_str(), "w")) {
                std::fputs(record->trace.c_str(), file);
                std::fclose(file);
                std::cerr << "saved " << path << "\n";
            }
        }
    ASSERT_EQ(wineRecord.pictures.size(), winxRecord.pictures.size());
    for (size_t step = 0; step < winxRecord.pictures.size(); ++step) {
        const auto& winxPictures = winxRecord.pictures[step];
        const auto& winePictures = wineRecord.pictures[step];
        std::string problems = unmatched(winxPictures, winePictures, winxRecord.keepClear[step], "winx", "Wine") +
                               unmatched(winePictures, winxPictures, winxRecord.keepClear[step], "Wine", "winx");
        if (winxPictures.empty() || winePictures.empty()) problems += "no steady picture on one side\n";
        EXPECT_EQ(problems, "") << "picture step " << step + 1;
        // KX_SAVE_PICTURES=1 keeps them when they agree too, to be looked at.
        if (!problems.empty() || std::getenv("KX_SAVE_PICTURES")) savePictures(program, step, winxRecord, wineRecord);
    }
    // The ink of each text area lies at the same place, within a few pixels.
    const int INK_TOLERANCE = 4;
    ASSERT_EQ(wineRecord.inkBoxes.size(), winxRecord.inkBoxes.size());
    for (size_t i = 0; i < winxRecord.inkBoxes.size(); ++i) {
        const Control& winx = winxRecord.inkBoxes[i];
        const Control& wine = wineRecord.inkBoxes[i];
        bool agree = std::abs(winx.x - wine.x) <= INK_TOLERANCE && std::abs(winx.y - wine.y) <= INK_TOLERANCE &&
                     std::abs(winx.x + winx.width - wine.x - wine.width) <= INK_TOLERANCE &&
                     std::abs(winx.y + winx.height - wine.y - wine.height) <= INK_TOLERANCE;
        EXPECT_TRUE(agree) << "the ink in the " << winx.text << ": " << describe(winx) << " under winx, "
                           << describe(wine) << " under Wine";
    }
    EXPECT_EQ(winxRecord.status, program.status) << "winx's exit status";
    EXPECT_EQ(wineRecord.status, program.status) << "Wine's exit status";
}

}   // namespace winetest
