// Shared pieces of the winx tests: a test window class that records what its
// window procedure receives, and a loop that dispatches until something holds.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "robot.h"

namespace winxtest {

struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Everything the test class's windows received, in order.
extern std::vector<Received> received;
// What WM_PAINT does in the test class: validate (BeginPaint/EndPaint) or not.
extern bool paintValidates;
extern const char TEST_CLASS[];

void RegisterTestClass();
HWND CreateTestWindow(DWORD style, int x, int y, int width, int height, HWND parent = nullptr);
std::vector<UINT> MessagesOf(HWND window);
int CountOf(HWND window, UINT message);

// Dispatches messages until `done` holds or `milliseconds` pass; returns done().
bool PumpUntil(const std::function<bool()>& done, int milliseconds = 10000);
// Dispatches whatever arrives for the given time.
void PumpFor(int milliseconds);
// Shows the window and waits until X has shown and exposed it and it has painted.
void ShowAndSettle(HWND window);

// Whether the window's client area lies, as winx has it, where X shows `xwindow`:
// until then winx would route the pointer by an old position.
bool PlacedAsXShows(HWND window, robot::Window xwindow);

std::string Name(UINT message);

}   // namespace winxtest
