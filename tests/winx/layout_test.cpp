// The records a program hands to winx have the sizes and field offsets of the
// Windows API on a 64-bit target, so the same source means the same thing on both.
#include <gtest/gtest.h>

#include <cstddef>

#include <windows.h>

// Pointers and handles take eight bytes in the expected numbers below, so a 32-bit build stops
// here at compile time instead of failing row by row.
static_assert(sizeof(void*) == 8, "these layouts are those of a 64-bit target");

// The numbers include the padding that alignment adds. In MSG, time is at 32 and pt at 36, so the
// members end at 44 and the size is rounded up to 48. RECT is 16 bytes only if LONG is four bytes
// wide, even where the compiler's own long has eight. WNDCLASSA is eight bytes shorter than
// WNDCLASSEXA because it lacks hIconSm; where the longer record has cbSize, the shorter one has
// padding.
TEST(RecordLayout, SizesAndOffsetsAreThoseOfWindows) {
    // A row is either a sizeof, an offsetof or a size constant; all are compared as plain numbers.
    // The constant OPENFILENAME_SIZE_VERSION_400A is 136, the offset of pvReserved: the older
    // record ends where the last three members begin. A new record is best covered by its size and
    // by the members that follow padding or a change of type, where a wrong width shows first.
    struct Field {
        const char* name;
        size_t actual, expected;
    } fields[] = {
        {"sizeof WNDCLASSEXA", sizeof(WNDCLASSEXA), 80},
        {"WNDCLASSEXA.lpfnWndProc", offsetof(WNDCLASSEXA, lpfnWndProc), 8},
        {"WNDCLASSEXA.cbClsExtra", offsetof(WNDCLASSEXA, cbClsExtra), 16},
        {"WNDCLASSEXA.hInstance", offsetof(WNDCLASSEXA, hInstance), 24},
        {"WNDCLASSEXA.lpszClassName", offsetof(WNDCLASSEXA, lpszClassName), 64},
        {"WNDCLASSEXA.hIconSm", offsetof(WNDCLASSEXA, hIconSm), 72},
        {"sizeof WNDCLASSA", sizeof(WNDCLASSA), 72},
        {"sizeof MSG", sizeof(MSG), 48},
        {"MSG.wParam", offsetof(MSG, wParam), 16},
        {"MSG.time", offsetof(MSG, time), 32},
        {"MSG.pt", offsetof(MSG, pt), 36},
        {"sizeof PAINTSTRUCT", sizeof(PAINTSTRUCT), 72},
        {"PAINTSTRUCT.rcPaint", offsetof(PAINTSTRUCT, rcPaint), 12},
        {"PAINTSTRUCT.rgbReserved", offsetof(PAINTSTRUCT, rgbReserved), 36},
        {"sizeof CREATESTRUCTA", sizeof(CREATESTRUCTA), 80},
        {"CREATESTRUCTA.cy", offsetof(CREATESTRUCTA, cy), 32},
        {"CREATESTRUCTA.cx", offsetof(CREATESTRUCTA, cx), 36},
        {"CREATESTRUCTA.style", offsetof(CREATESTRUCTA, style), 48},
        {"CREATESTRUCTA.dwExStyle", offsetof(CREATESTRUCTA, dwExStyle), 72},
        {"sizeof PIXELFORMATDESCRIPTOR", sizeof(PIXELFORMATDESCRIPTOR), 40},
        {"PIXELFORMATDESCRIPTOR.cDepthBits", offsetof(PIXELFORMATDESCRIPTOR, cDepthBits), 23},
        {"PIXELFORMATDESCRIPTOR.dwLayerMask", offsetof(PIXELFORMATDESCRIPTOR, dwLayerMask), 28},
        {"sizeof RECT", sizeof(RECT), 16},
        {"sizeof POINT", sizeof(POINT), 8},
        {"sizeof WINDOWPOS", sizeof(WINDOWPOS), 40},
        {"sizeof MINMAXINFO", sizeof(MINMAXINFO), 40},
        {"sizeof NCCALCSIZE_PARAMS", sizeof(NCCALCSIZE_PARAMS), 56},
        {"sizeof OPENFILENAMEA", sizeof(OPENFILENAMEA), 152},
        {"OPENFILENAME_SIZE_VERSION_400A", OPENFILENAME_SIZE_VERSION_400A, 136},
        {"OPENFILENAMEA.hwndOwner", offsetof(OPENFILENAMEA, hwndOwner), 8},
        {"OPENFILENAMEA.lpstrFilter", offsetof(OPENFILENAMEA, lpstrFilter), 24},
        {"OPENFILENAMEA.nMaxCustFilter", offsetof(OPENFILENAMEA, nMaxCustFilter), 40},
        {"OPENFILENAMEA.nFilterIndex", offsetof(OPENFILENAMEA, nFilterIndex), 44},
        {"OPENFILENAMEA.lpstrFile", offsetof(OPENFILENAMEA, lpstrFile), 48},
        {"OPENFILENAMEA.nMaxFile", offsetof(OPENFILENAMEA, nMaxFile), 56},
        {"OPENFILENAMEA.lpstrFileTitle", offsetof(OPENFILENAMEA, lpstrFileTitle), 64},
        {"OPENFILENAMEA.nMaxFileTitle", offsetof(OPENFILENAMEA, nMaxFileTitle), 72},
        {"OPENFILENAMEA.lpstrInitialDir", offsetof(OPENFILENAMEA, lpstrInitialDir), 80},
        {"OPENFILENAMEA.Flags", offsetof(OPENFILENAMEA, Flags), 96},
        {"OPENFILENAMEA.nFileOffset", offsetof(OPENFILENAMEA, nFileOffset), 100},
        {"OPENFILENAMEA.nFileExtension", offsetof(OPENFILENAMEA, nFileExtension), 102},
        {"OPENFILENAMEA.lpstrDefExt", offsetof(OPENFILENAMEA, lpstrDefExt), 104},
        {"OPENFILENAMEA.lCustData", offsetof(OPENFILENAMEA, lCustData), 112},
        {"OPENFILENAMEA.lpfnHook", offsetof(OPENFILENAMEA, lpfnHook), 120},
        {"OPENFILENAMEA.lpTemplateName", offsetof(OPENFILENAMEA, lpTemplateName), 128},
        {"OPENFILENAMEA.pvReserved", offsetof(OPENFILENAMEA, pvReserved), 136},
        {"OPENFILENAMEA.dwReserved", offsetof(OPENFILENAMEA, dwReserved), 144},
        {"OPENFILENAMEA.FlagsEx", offsetof(OPENFILENAMEA, FlagsEx), 148},
        {"sizeof DEVMODEA", sizeof(DEVMODEA), 156},
        {"DEVMODEA.dmSize", offsetof(DEVMODEA, dmSize), 36},
        {"DEVMODEA.dmFields", offsetof(DEVMODEA, dmFields), 40},
        {"DEVMODEA.dmPosition", offsetof(DEVMODEA, dmPosition), 44},
        {"DEVMODEA.dmLogPixels", offsetof(DEVMODEA, dmLogPixels), 102},
        {"DEVMODEA.dmBitsPerPel", offsetof(DEVMODEA, dmBitsPerPel), 104},
        {"DEVMODEA.dmPelsWidth", offsetof(DEVMODEA, dmPelsWidth), 108},
        {"DEVMODEA.dmPelsHeight", offsetof(DEVMODEA, dmPelsHeight), 112},
        {"DEVMODEA.dmDisplayFrequency", offsetof(DEVMODEA, dmDisplayFrequency), 120},
        {"DEVMODEA.dmPanningHeight", offsetof(DEVMODEA, dmPanningHeight), 152},
        {"sizeof GLYPHMETRICSFLOAT", sizeof(GLYPHMETRICSFLOAT), 24},
        {"GLYPHMETRICSFLOAT.gmfCellIncX", offsetof(GLYPHMETRICSFLOAT, gmfCellIncX), 16},
    };
    // EXPECT lets the loop go on, so one run names every row that is off, and the first wrong
    // offset in a record points to the member before it.
    for (const Field& field : fields) EXPECT_EQ(field.actual, field.expected) << field.name;
}

TEST(RecordLayout, WordMacrosSplitAndJoinLikeWindows) {
    // The first argument goes to the low word and the second to the high word: 692 is 0x2B4 and
    // 466 is 0x1D2, which together make 0x01D202B4.
    LPARAM position = MAKELPARAM(692, 466);
    EXPECT_EQ(LOWORD(position), 692);
    EXPECT_EQ(HIWORD(position), 466);
    // LOWORD gives an unsigned word, so -5 comes out as 0xFFFB, or 65531. Only the cast to short
    // turns it back into -5.
    EXPECT_EQ(short(LOWORD(MAKELPARAM(-5, 0))), -5) << "mouse positions left of the window stay negative";
    // BN_CLICKED is 0, so the high word stays empty and the whole value equals the id.
    EXPECT_EQ(MAKEWPARAM(130, BN_CLICKED), WPARAM(130));
    // Red is the lowest byte and blue the third, so the digits read in reverse order of the
    // arguments.
    EXPECT_EQ(RGB(1, 2, 3), COLORREF(0x030201));
}
