// The process entry point: opens the display, then runs the program's WinMain,
// whose result is the exit status.
#include "internal.h"

#include <string>

int __argc = 0;
char** __argv = nullptr;

int main(int argc, char** argv) {
    __argc = argc;
    __argv = argv;
    winx::OpenDisplay();
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    HINSTANCE instance = GetModuleHandleA(nullptr);
    return WinMain(instance, nullptr, commandLine.data(), SW_SHOWDEFAULT);
}
