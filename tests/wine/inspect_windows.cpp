// A Windows console program that the Wine tests run under Wine, beside the
// program under test: it tells what the Win32 API itself says about the
// program's windows, since Wine draws controls, menus and message boxes inside
// its X windows where the X server cannot see them.
//
// inspect_windows <title>: for every visible top-level window with that text,
//   window  <client left> <client top> <client width> <client height>
//   control <class> <left> <top> <width> <height> <text>
//   menu    <left> <top> <width> <height> <text>
// one line each, fields separated by tabs. Window and menu coordinates are on
// the screen; a control's are in its parent's client area. Controls are the
// window's visible children in Z order, menu items the items of its menu bar.
//
// inspect_windows without a title keeps running: it reads titles from stdin,
// one a line, and answers each as above, followed by a line "end", until stdin
// ends. Asking a running program is much quicker than starting one under Wine.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* wantedTitle;

// A text on one line of the answer: its line breaks as "\n", the two characters.
std::string oneLine(const char* text) {
    std::string line;
    for (; *text; ++text)
        if (*text == '\n')
            line += "\\n";
        else if (*text != '\r')
            line += *text;
    return line;
}

void printControl(HWND control, HWND parent) {
    char text[512] = "", className[128] = "";
    GetWindowTextA(control, text, sizeof text);
    GetClassNameA(control, className, sizeof className);
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    std::printf("control\t%s\t%ld\t%ld\t%ld\t%ld\t%s\n", className, rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top, oneLine(text).c_str());
}

void printMenuBar(HWND window) {
    HMENU menu = GetMenu(window);
    if (!menu) return;
    for (int item = 0; item < GetMenuItemCount(menu); ++item) {
        char text[256] = "";
        GetMenuStringA(menu, UINT(item), text, sizeof text, MF_BYPOSITION);
        RECT rect;
        if (!GetMenuItemRect(window, menu, UINT(item), &rect)) continue;
        std::printf("menu\t%ld\t%ld\t%ld\t%ld\t%s\n", rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, text);
    }
}

BOOL CALLBACK visitTopLevel(HWND window, LPARAM) {
    char text[512] = "";
    GetWindowTextA(window, text, sizeof text);
    if (!IsWindowVisible(window) || std::strcmp(text, wantedTitle) != 0) return TRUE;
    RECT client;
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    std::printf("window\t%ld\t%ld\t%ld\t%ld\n", origin.x, origin.y, client.right, client.bottom);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child)) printControl(child, window);
    printMenuBar(window);
    return TRUE;
}

}   // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: inspect_windows [<title>]\n");
        return 2;
    }
    if (argc == 2) {
        wantedTitle = argv[1];
        EnumWindows(visitTopLevel, 0);
        return 0;
    }
    char line[512];
    while (std::fgets(line, sizeof line, stdin)) {
        line[std::strcspn(line, "\r\n")] = '\0';
        wantedTitle = line;
        EnumWindows(visitTopLevel, 0);
        std::printf("end\n");
        std::fflush(stdout);
    }
    return 0;
}
