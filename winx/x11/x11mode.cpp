// Display modes: EnumDisplaySettingsA lists the sizes the X server offers for
// the screen (XRandR), ChangeDisplaySettingsA switches among them. Whatever a
// program sets is undone when it ends: at exit by the program itself, and
// however else it ends by a small keeper process that waits for the program's
// end on a pipe and then puts the size of the start back.
#include "internal.h"

#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace winx {
namespace {

using Mode = DisplayMode;

// Windows still lists (and emulates) 8 and 16 bits per pixel beside the
// screen's own colour depth; programs of its era ask for 16.
const DWORD EMULATED_BITS[] = {8, 16};

// The screen's own bits per pixel as Windows counts them: 24-bit colour is 32.
DWORD ScreenBits() {
    int depth = state.visual ? state.visual->depth : DefaultDepth(state.display, state.screen);
    return depth >= 24 ? 32 : DWORD(depth);
}

bool BitsOffered(DWORD bits) {
    for (DWORD offered : EMULATED_BITS)
        if (bits == offered) return true;
    return bits == state.modes.startBits;
}

// The server's sizes and rates in one list (every size at least once, with rate
// 0 when it has none), and the mode it shows now.
std::vector<Mode> ServerModes(Display* display, ::Window root, Mode* current) {
    std::vector<Mode> list;
    int eventBase, errorBase;
    XRRScreenConfiguration* config =
        XRRQueryExtension(display, &eventBase, &errorBase) ? XRRGetScreenInfo(display, root) : nullptr;
    if (!config) {
        // No XRandR: the one size the screen has.
        Screen* screen = DefaultScreenOfDisplay(display);
        *current = Mode{WidthOfScreen(screen), HeightOfScreen(screen), 0};
        list.push_back(*current);
        return list;
    }
    int sizeCount = 0;
    XRRScreenSize* sizes = XRRConfigSizes(config, &sizeCount);
    Rotation rotation;
    SizeID currentSize = XRRConfigCurrentConfiguration(config, &rotation);
    for (int i = 0; i < sizeCount; ++i) {
        int rateCount = 0;
        short* rates = XRRConfigRates(config, i, &rateCount);
        if (rateCount == 0) list.push_back(Mode{sizes[i].width, sizes[i].height, 0});
        for (int r = 0; r < rateCount; ++r) list.push_back(Mode{sizes[i].width, sizes[i].height, rates[r]});
    }
    if (currentSize < sizeCount)
        *current = Mode{sizes[currentSize].width, sizes[currentSize].height, XRRConfigCurrentRate(config)};
    XRRFreeScreenConfigInfo(config);
    return list;
}

// Sets the screen to a size the server offers (at `rate`, or its current one
// when 0). True when the server took it.
bool SetServerMode(Display* display, ::Window root, const Mode& mode) {
    XRRScreenConfiguration* config = XRRGetScreenInfo(display, root);
    if (!config) return false;
    int sizeCount = 0;
    XRRScreenSize* sizes = XRRConfigSizes(config, &sizeCount);
    Rotation rotation;
    XRRConfigCurrentConfiguration(config, &rotation);
    int index = -1;
    for (int i = 0; i < sizeCount && index < 0; ++i)
        if (sizes[i].width == mode.width && sizes[i].height == mode.height) index = i;
    Status status = 1;
    if (index >= 0) {
        short rate = short(mode.rate);
        if (rate == 0) {
            int rateCount = 0;
            short* rates = XRRConfigRates(config, index, &rateCount);
            rate = rateCount > 0 ? rates[0] : 0;
        }
        status = rate ? XRRSetScreenConfigAndRate(display, config, root, index, rotation, rate, CurrentTime)
                      : XRRSetScreenConfig(display, config, root, index, rotation, CurrentTime);
    }
    XRRFreeScreenConfigInfo(config);
    return index >= 0 && status == RRSetConfigSuccess;
}

// Xlib's record of the screen (DisplayWidth, ScreenSize) and the desktop window
// take the new size at once, not only when the server's notice comes in.
void TakeScreenSize(int width, int height) {
    XConfigureEvent notice{};
    notice.type = ConfigureNotify;
    notice.display = state.display;
    notice.event = notice.window = state.root;
    notice.width = width;
    notice.height = height;
    XRRUpdateConfiguration(reinterpret_cast<XEvent*>(&notice));
    WindowRecord& desktop = state.windows[0];
    desktop.rect = RECT{0, 0, width, height};
    desktop.clientWidth = width;
    desktop.clientHeight = height;
}

// The keeper: a child in a session of its own (so that a terminal's Ctrl+C
// does not end it with the program) that holds nothing of the program's but
// the pipe, waits until the program has gone, and restores the start mode on a
// connection of its own.
[[noreturn]] void RunKeeper(int pipeEnd, const std::string& displayName, Mode start) {
    setsid();
    signal(SIGINT, SIG_IGN);
    signal(SIGHUP, SIG_IGN);
    if (pipeEnd > 0) close_range(0, unsigned(pipeEnd) - 1, 0);
    close_range(unsigned(pipeEnd) + 1, ~0U, 0);
    char byte;
    while (read(pipeEnd, &byte, 1) < 0 && errno == EINTR) {}
    if (Display* display = XOpenDisplay(displayName.c_str())) {
        Mode current;
        ServerModes(display, DefaultRootWindow(display), &current);
        if (current.width != start.width || current.height != start.height)
            SetServerMode(display, DefaultRootWindow(display), start);
        XCloseDisplay(display);
    }
    _exit(0);
}

void StartKeeper() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    std::string displayName = DisplayString(state.display);
    pid_t pid = fork();
    if (pid == 0) RunKeeper(ends[0], displayName, state.modes.start);
    close(ends[0]);
    if (pid < 0) {
        close(ends[1]);
        ReportError("cannot start the process that restores the screen's mode after the program");
        return;
    }
    // Open until the process ends (or runs another program).
    state.modes.keeperPipe = ends[1];
}

void SendDisplayChange(int width, int height) {
    for (HWND window : std::vector<HWND>(state.zOrder))
        if (IsWindow(window)) SendMessageA(window, WM_DISPLAYCHANGE, state.modes.bits, MAKELPARAM(width, height));
}

// Sets the mode and tells the program's windows; false when the server refused.
bool SwitchTo(const Mode& mode, DWORD bits, bool force) {
    Mode current;
    ServerModes(state.display, state.root, &current);
    bool sameSize =
        current.width == mode.width && current.height == mode.height && (mode.rate == 0 || mode.rate == current.rate);
    if (!sameSize || force) {
        if (!SetServerMode(state.display, state.root, mode)) return false;
        XSync(state.display, False);
        TakeScreenSize(mode.width, mode.height);
    }
    bool bitsChanged = bits != state.modes.bits;
    state.modes.bits = bits;
    if (!sameSize || force || bitsChanged) SendDisplayChange(mode.width, mode.height);
    return true;
}

void RestoreAtExit() {
    if (state.modes.changed && state.display) {
        SetServerMode(state.display, state.root, state.modes.start);
        XSync(state.display, False);
    }
}

void ReadStartMode() {
    if (state.modes.known) return;
    state.modes.known = true;
    ServerModes(state.display, state.root, &state.modes.start);
    state.modes.startBits = state.modes.bits = ScreenBits();
}

void FillDevMode(DEVMODEA* target, const Mode& mode, DWORD bits) {
    // Only as much as the caller's record holds, when it says its size.
    size_t size =
        target->dmSize >= offsetof(DEVMODEA, dmDisplayFrequency) + sizeof(DWORD) && target->dmSize <= sizeof(DEVMODEA)
            ? target->dmSize
            : sizeof(DEVMODEA);
    DEVMODEA filled{};
    filled.dmSpecVersion = DM_SPECVERSION;
    filled.dmSize = WORD(size);
    filled.dmFields = DM_POSITION | DM_DISPLAYORIENTATION | DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT |
                      DM_DISPLAYFLAGS | DM_DISPLAYFREQUENCY;
    filled.dmDisplayOrientation = DMDO_DEFAULT;
    filled.dmLogPixels = 96;
    filled.dmBitsPerPel = bits;
    filled.dmPelsWidth = DWORD(mode.width);
    filled.dmPelsHeight = DWORD(mode.height);
    filled.dmDisplayFrequency = DWORD(mode.rate);
    memcpy(target, &filled, size);
}

// NULL, or the one display's name as Windows calls it.
bool OurDevice(LPCSTR name) { return !name || !*name || strcasecmp(name, "\\\\.\\DISPLAY1") == 0; }

}   // namespace
}   // namespace winx

using namespace winx;

extern "C" {

// Mode n: the server's sizes and rates in its order, each at 8 and 16 bits and
// at the screen's own depth.
BOOL WINAPI EnumDisplaySettingsA(LPCSTR deviceName, DWORD modeNumber, DEVMODEA* mode) {
    if (!mode || !OurDevice(deviceName)) return FALSE;
    ReadStartMode();
    Mode current;
    std::vector<Mode> list = ServerModes(state.display, state.root, &current);
    if (modeNumber == ENUM_CURRENT_SETTINGS) {
        FillDevMode(mode, current, state.modes.bits);
        return TRUE;
    }
    if (modeNumber == ENUM_REGISTRY_SETTINGS) {
        FillDevMode(mode, state.modes.start, state.modes.startBits);
        return TRUE;
    }
    std::vector<DWORD> bits(std::begin(EMULATED_BITS), std::end(EMULATED_BITS));
    if (std::find(bits.begin(), bits.end(), state.modes.startBits) == bits.end()) bits.push_back(state.modes.startBits);
    size_t perMode = bits.size();
    if (modeNumber >= list.size() * perMode) return FALSE;
    FillDevMode(mode, list[modeNumber / perMode], bits[modeNumber % perMode]);
    return TRUE;
}

LONG WINAPI ChangeDisplaySettingsExA(LPCSTR deviceName, DEVMODEA* mode, HWND, DWORD flags, LPVOID) {
    if (!OurDevice(deviceName)) return DISP_CHANGE_BADPARAM;
    if ((flags & (CDS_NORESET | CDS_GLOBAL)) && !(flags & CDS_UPDATEREGISTRY)) return DISP_CHANGE_BADFLAGS;
    ReadStartMode();
    Mode current;
    std::vector<Mode> list = ServerModes(state.display, state.root, &current);

    // What is asked for: the fields the program names, the current mode for the rest;
    // no record at all means the mode of the start.
    Mode wanted = mode ? current : state.modes.start;
    DWORD bits = mode ? state.modes.bits : state.modes.startBits;
    if (mode) {
        if (mode->dmFields & DM_PELSWIDTH) wanted.width = int(mode->dmPelsWidth);
        if (mode->dmFields & DM_PELSHEIGHT) wanted.height = int(mode->dmPelsHeight);
        // Rates 0 and 1 stand for the hardware's default.
        wanted.rate =
            (mode->dmFields & DM_DISPLAYFREQUENCY) && mode->dmDisplayFrequency > 1 ? int(mode->dmDisplayFrequency) : 0;
        if ((mode->dmFields & DM_BITSPERPEL) && mode->dmBitsPerPel) bits = mode->dmBitsPerPel;
    }
    bool offered = false;
    for (const Mode& m : list)
        if (m.width == wanted.width && m.height == wanted.height && (wanted.rate == 0 || wanted.rate == m.rate))
            offered = true;
    if (!offered || !BitsOffered(bits)) return DISP_CHANGE_BADMODE;
    if (flags & CDS_TEST) return DISP_CHANGE_SUCCESSFUL;
    if (!state.modes.guarded &&
        (wanted.width != state.modes.start.width || wanted.height != state.modes.start.height)) {
        // The first change away from the start: make sure it is undone.
        state.modes.guarded = true;
        StartKeeper();
        atexit(RestoreAtExit);
    }
    if (!SwitchTo(wanted, bits, (flags & CDS_RESET) != 0)) return DISP_CHANGE_FAILED;
    state.modes.changed = wanted.width != state.modes.start.width || wanted.height != state.modes.start.height;
    return DISP_CHANGE_SUCCESSFUL;
}

LONG WINAPI ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags) {
    return ChangeDisplaySettingsExA(nullptr, mode, nullptr, flags, nullptr);
}

}   // extern "C"
