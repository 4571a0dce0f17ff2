// Making kx5's two bitmap fonts (face match, the glyphs of 256 codes converted
// twice, 512 display lists) as the program does in WM_CREATE. Needs a display.
#include <windows.h>
#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include "frame/bitmap_font.h"

namespace {

HDC dc;

void MakeKx5Fonts(benchmark::State& state) {
    for (auto _ : state) {
        BitmapFont* value = CreateBitmapFont(dc, "Helvetica", 24, FW_DONTCARE, 1);
        BitmapFont* greeting = CreateBitmapFont(dc, "Courier", 20, FW_BOLD, 0);
        glFinish();
        state.PauseTiming();
        // The programs keep their fonts; here the lists go, so every round
        // finds the same free names.
        for (BitmapFont* font : {value, greeting})
            if (font) glDeleteLists(font->listBase, 256);
        state.ResumeTiming();
    }
}
// Each round adds two font records that are never freed: a bounded count.
BENCHMARK(MakeKx5Fonts)->Iterations(30)->Repetitions(5)->Unit(benchmark::kMillisecond);

LRESULT CALLBACK BenchWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

}   // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = BenchWndProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "FontBench";
    RegisterClassExA(&windowClass);
    HWND window =
        CreateWindowExA(0, "FontBench", "font bench", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, NULL, NULL, instance, NULL);
    dc = GetDC(window);
    PIXELFORMATDESCRIPTOR request = {};
    request.nSize = sizeof(request);
    request.nVersion = 1;
    request.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    SetPixelFormat(dc, ChoosePixelFormat(dc, &request), &request);
    HGLRC context = wglCreateContext(dc);
    if (!wglMakeCurrent(dc, context)) return 1;
    benchmark::Initialize(&__argc, __argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
