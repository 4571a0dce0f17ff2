// The process entry point: opens the display, then runs the program's WinMain
// (or wWinMain, a Unicode program's), whose result is the exit status.
#include "internal.h"
#include "codepage.h"

#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int __argc = 0;
char** __argv = nullptr;

// The program defines one of the two.
extern "C" int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) __attribute__((weak));
extern "C" int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) __attribute__((weak));

namespace {

// glibc returns the top of its heap to the kernel once more than the trim
// threshold lies free there, and serves blocks from the mmap threshold on with
// fresh mappings; both start at 128 KB and rise only when a mapped block is freed
// (to that block's size, and twice it). The programs' readers take files through
// small blocks and never free a large one, so the thresholds stayed at 516 KB and
// 1 MB, while Mesa's software driver allocates and frees 20-25 MB a frame of a
// 100,000-facet model on the main thread: every frame the heap was cut back by
// brk and faulted in again (about 1,000 cuts in a 4 s drag, 35-42 % of the
// process's time in the kernel, half the frames of a bare GLX program). With the
// values glibc itself reaches after freeing a 32 MB block, kx7b dragged at 94 and
// 350 pointer moves a second spends 3-7 % in the kernel and draws at 0.94-0.98 x
// the bare program's rate (kx10 likewise; docs/performance.md).
void SetHeapThresholds() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}   // namespace

int main(int argc, char** argv) {
    SetHeapThresholds();
    __argc = argc;
    __argv = argv;
    winx::OpenDisplay();
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!WinMain && wWinMain) {
        // The arguments are UTF-8, as Linux passes them.
        std::wstring wide = winx::WideOfUtf8(commandLine);
        return wWinMain(instance, nullptr, wide.data(), SW_SHOWDEFAULT);
    }
    if (!WinMain) {
        winx::ReportError("the program has neither WinMain nor wWinMain");
        return 1;
    }
    return WinMain(instance, nullptr, commandLine.data(), SW_SHOWDEFAULT);
}
