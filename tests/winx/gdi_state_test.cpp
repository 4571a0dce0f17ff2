// The GDI state of a DC and its objects: mapping modes and their extents, the
// ROP2 codes, SaveDC/RestoreDC, a common DC against an own DC, pens and brushes
// as GetObject describes them, deleting what a DC holds, the class brush's
// erasing, and what GetDeviceCaps reports.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "winx_test_support.h"

namespace {

using namespace winxtest;

// Every message goes to DefWindowProcA, which erases with the class brush on WM_ERASEBKGND and
// validates the window on WM_PAINT. What a test reads from the client area is therefore that brush
// or the test's own drawing.
LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// A window of a class of its own: its style and background brush.
HWND MakeWindow(const char* className, UINT style, HBRUSH background) {
    WNDCLASSA windowClass{};
    windowClass.style = style;
    windowClass.lpfnWndProc = PlainProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    // A class name can be registered only once per module, and the fixture registers the same name
    // for each test, so the class of an earlier call has to go first. This works only when its
    // windows are already destroyed. On the first call there is nothing to remove, and the result
    // is ignored.
    UnregisterClassA(className, GetModuleHandleA(nullptr));
    // A null result here or from CreateWindowExA is left to the caller, which stops its test with
    // ASSERT_TRUE.
    if (!RegisterClassA(&windowClass)) return nullptr;
    return CreateWindowExA(0, className, "gdi", WS_OVERLAPPEDWINDOW, 60, 60, 240, 180, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// The objects that were selected are not handed back, so a caller that has its own pen or brush in
// the DC must take it out itself before deleting it.
void Select(HDC dc, int pen, int brush) {
    SelectObject(dc, GetStockObject(pen));
    SelectObject(dc, GetStockObject(brush));
}

void Show(HWND window) {
    ShowWindow(window, SW_SHOW);
    // UpdateWindow sends a pending WM_PAINT at once instead of waiting for the message loop, so
    // the background is erased before pixels are read.
    UpdateWindow(window);
    PumpFor(150);
}

// Googletest builds a new fixture object for each test, so each starts with a new window and an
// own DC in its default state. The DC is held from SetUp to TearDown, and its mapping mode,
// colours and selected objects last from one call to the next within a test.
class GdiStateTest : public testing::Test {
protected:
    void SetUp() override {
        window = MakeWindow("gdi state", CS_OWNDC, HBRUSH(GetStockObject(WHITE_BRUSH)));
        // A fatal failure in SetUp skips the test body, so the tests can use the window without
        // checking it again.
        ASSERT_TRUE(window);
        Show(window);
        dc = GetDC(window);
    }
    void TearDown() override {
        // The DC belongs to the window, so it is released while the window still exists.
        ReleaseDC(window, dc);
        DestroyWindow(window);
    }
    HWND window = nullptr;
    HDC dc = nullptr;
};

// The display's size in millimetres as Windows derives it from 96 pixels per inch.
int Millimetres(int pixels) { return int(std::lround(pixels * 25.4 / 96)); }

// Choosing a mode sets both extents: the window extent becomes the display's size in logical
// units, the viewport extent its size in pixels. On a display 1920 pixels wide, HORZSIZE is 508
// mm, so MM_LOMETRIC gives a window extent of 5080 against a viewport extent of 1920.
TEST_F(GdiStateTest, FixedMappingModesScaleByTheDisplaysMillimetres) {
    int width = GetDeviceCaps(dc, HORZRES), height = GetDeviceCaps(dc, VERTRES);
    int mmX = GetDeviceCaps(dc, HORZSIZE), mmY = GetDeviceCaps(dc, VERTSIZE);
    EXPECT_EQ(mmX, Millimetres(width));
    EXPECT_EQ(mmY, Millimetres(height));
    struct ModeCase {
        int mode;
        double unitsPerMm;   // logical units in a millimetre
    } cases[] = {{MM_LOMETRIC, 10},           {MM_HIMETRIC, 100},      {MM_LOENGLISH, 100 / 25.4},
                 {MM_HIENGLISH, 1000 / 25.4}, {MM_TWIPS, 1440 / 25.4}, {MM_ISOTROPIC, 10}};
    // MM_ISOTROPIC is in the table with the same 10 units per millimetre as MM_LOMETRIC, because
    // it starts from those extents until others are set.
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        SetMapMode(dc, c.mode);
        EXPECT_EQ(GetMapMode(dc), c.mode);
        SIZE window{}, viewport{};
        GetWindowExtEx(dc, &window);
        GetViewportExtEx(dc, &viewport);
        EXPECT_EQ(window.cx, std::lround(mmX * c.unitsPerMm));
        EXPECT_EQ(window.cy, std::lround(mmY * c.unitsPerMm));
        EXPECT_EQ(viewport.cx, width);
        // The negative height turns the y axis round, so that logical y grows upwards while device
        // y grows downwards.
        EXPECT_EQ(viewport.cy, -height);
        // y grows upwards: a point above the origin has a negative logical y.
        POINT p{LONG(window.cx), -LONG(window.cy)};
        // The point lies one whole extent right of and below the origin, so it must land on
        // (width, height). For y the two minus signs cancel: -window.cy * -height / window.cy =
        // height.
        LPtoDP(dc, &p, 1);
        EXPECT_EQ(p.x, width);
        EXPECT_EQ(p.y, height);
        // Fixed modes keep their extents.
        EXPECT_TRUE(SetWindowExtEx(dc, 5, 5, nullptr));
        // The variable is reused and now holds the window extent. A fixed mode accepts the call
        // with 5 by 5 and ignores it, whereas MM_ISOTROPIC really takes new extents and is left
        // out of the comparison.
        GetWindowExtEx(dc, &viewport);
        if (c.mode != MM_ISOTROPIC) {
            EXPECT_EQ(viewport.cx, window.cx);
        }
    }
    SetMapMode(dc, MM_TEXT);
}

TEST_F(GdiStateTest, IsotropicShrinksTheViewportAlongTheLongerAxis) {
    struct ExtentCase {
        // The third size is the viewport after fitting. Both axes must have the same scale, so the
        // smaller one wins and the signs stay. For a window of 2000 x 1000 and a viewport of 400 x
        // 400 the scales are 0.2 and 0.4, so the height shrinks to 1000 * 0.2 = 200.
        SIZE window, viewport, adjusted;
    } cases[] = {
        {{1000, 1000}, {300, -200}, {200, -200}},
        {{1000, 1000}, {-200, 300}, {-200, 200}},
        {{2000, 1000}, {400, 400}, {400, 200}},
        {{100, 100}, {250, 250}, {250, 250}},
    };
    for (const ExtentCase& c : cases) {
        SetMapMode(dc, MM_ISOTROPIC);
        // The window extent has to come before the viewport extent, since the viewport is fitted
        // to the window extent in force at that moment.
        SetWindowExtEx(dc, c.window.cx, c.window.cy, nullptr);
        SetViewportExtEx(dc, c.viewport.cx, c.viewport.cy, nullptr);
        SIZE viewport{};
        GetViewportExtEx(dc, &viewport);
        EXPECT_EQ(viewport.cx, c.adjusted.cx) << c.viewport.cx << " x " << c.viewport.cy;
        EXPECT_EQ(viewport.cy, c.adjusted.cy) << c.viewport.cx << " x " << c.viewport.cy;
    }
    // MM_ANISOTROPIC takes the extents as they are, and keeps those it finds.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportExtEx(dc, 300, -200, nullptr);
    SIZE viewport{}, window{};
    GetViewportExtEx(dc, &viewport);
    GetWindowExtEx(dc, &window);
    EXPECT_EQ(viewport.cx, 300);
    EXPECT_EQ(viewport.cy, -200);
    // The 100 is left over from the last row of the table: changing to MM_ANISOTROPIC did not
    // reset the window extent.
    EXPECT_EQ(window.cx, 100);
    EXPECT_FALSE(SetWindowExtEx(dc, 0, 10, nullptr)) << "a zero extent";
    SetMapMode(dc, MM_TEXT);
}

// Each axis is mapped as device = (logical - window origin) * viewport extent / window extent +
// viewport origin. For (300, 150) that is 200 * 100 / 200 + 10 = 110 and 100 * -100 / 100 + 20 =
// -80.
TEST_F(GdiStateTest, OriginsAndExtentsMapBothWays) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 100, 50, nullptr);
    SetWindowExtEx(dc, 200, 100, nullptr);
    SetViewportOrgEx(dc, 10, 20, nullptr);
    SetViewportExtEx(dc, 100, -100, nullptr);
    struct PointCase {
        POINT logical, device;
    } cases[] = {{{100, 50}, {10, 20}}, {{300, 150}, {110, -80}}, {{101, 51}, {11, 19}}, {{0, 0}, {-40, 70}}};
    for (const PointCase& c : cases) {
        POINT p = c.logical;
        LPtoDP(dc, &p, 1);
        EXPECT_EQ(p.x, c.device.x) << c.logical.x;
        EXPECT_EQ(p.y, c.device.y) << c.logical.y;
        DPtoLP(dc, &p, 1);
        // Two logical units share one device pixel in x, so the way back may be off by one: 101
        // maps to 10.5, which becomes 11, and 11 maps back to 102.
        EXPECT_NEAR(p.x, c.logical.x, 1);
        EXPECT_NEAR(p.y, c.logical.y, 1);
    }
    POINT previous{};
    // The offset calls add to the origin and hand back the old one. The viewport origin goes from
    // (10, 20) to (15, 25), the window origin from (100, 50) to (0, 0).
    OffsetViewportOrgEx(dc, 5, 5, &previous);
    EXPECT_EQ(previous.x, 10);
    OffsetWindowOrgEx(dc, -100, -50, &previous);
    EXPECT_EQ(previous.y, 50);
    SIZE extent{};
    // Each axis is multiplied by its first number and divided by its second: 100 * 3 / 1 = 300 and
    // -100 * 1 / 2 = -50. The size handed back is the extent before scaling.
    ScaleViewportExtEx(dc, 3, 1, 1, 2, &extent);
    EXPECT_EQ(extent.cx, 100);
    GetViewportExtEx(dc, &extent);
    EXPECT_EQ(extent.cx, 300);
    EXPECT_EQ(extent.cy, -50);
    SetMapMode(dc, MM_TEXT);
    // MM_TEXT resets the extents but not the origins, so these are put back separately.
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
}

// The pen's colour P and the screen's D combined bit by bit, as each code says.
TEST_F(GdiStateTest, EveryRop2CodeCombinesPenAndScreen) {
    // In the red channel 0xF0 and 0xCC pair up all four combinations of a screen bit and a pen
    // bit, and so do 0x0F and 0x33 in green. Sixteen codes thus give sixteen different results;
    // R2_XORPEN, for example, gives RGB(0x3C, 0x3C, 0xFF).
    const COLORREF screen = RGB(0xF0, 0x0F, 0x55), pen = RGB(0xCC, 0x33, 0xAA);
    // The complement also sets the bits above the 24 of a colour, so callers mask the result with
    // 0xFFFFFF before comparing it.
    auto combine = [](int code, unsigned p, unsigned d) -> unsigned {
        switch (code) {
        case R2_BLACK: return 0;
        case R2_NOTMERGEPEN: return ~(p | d);
        case R2_MASKNOTPEN: return ~p & d;
        case R2_NOTCOPYPEN: return ~p;
        case R2_MASKPENNOT: return p & ~d;
        case R2_NOT: return ~d;
        case R2_XORPEN: return p ^ d;
        case R2_NOTMASKPEN: return ~(p & d);
        case R2_MASKPEN: return p & d;
        case R2_NOTXORPEN: return ~(p ^ d);
        case R2_NOP: return d;
        case R2_MERGENOTPEN: return ~p | d;
        case R2_COPYPEN: return p;
        case R2_MERGEPENNOT: return p | ~d;
        case R2_MERGEPEN: return p | d;
        default: return 0xFFFFFF;   // R2_WHITE
        }
    };
    HBRUSH background = CreateSolidBrush(screen);
    HPEN line = CreatePen(PS_SOLID, 1, pen);
    HGDIOBJ old = SelectObject(dc, line);
    // The codes are consecutive, from R2_BLACK = 1 to R2_WHITE = 16, so counting reaches each of
    // them.
    for (int code = R2_BLACK; code <= R2_WHITE; ++code) {
        RECT area{0, 0, 40, 10};
        // The area is painted afresh for each code, because D must be the known screen colour and
        // not the result of the code before.
        FillRect(dc, &area, background);
        // SetROP2 returns the code it replaces, so this also checks that the previous round went
        // back to R2_COPYPEN.
        EXPECT_EQ(SetROP2(dc, code), R2_COPYPEN);
        MoveToEx(dc, 0, 5, nullptr);
        LineTo(dc, 30, 5);
        // A brush in a shape follows the code too, FillRect does not.
        Rectangle(dc, 32, 0, 40, 10);
        EXPECT_EQ(SetROP2(dc, R2_COPYPEN), code);
        COLORREF expected = combine(code, pen, screen) & 0xFFFFFF;
        EXPECT_EQ(GetPixel(dc, 10, 5), expected) << "R2 code " << code;
        EXPECT_EQ(GetPixel(dc, 10, 2), screen) << "R2 code " << code << " beside the line";
        // Inside the rectangle P is the brush and not the pen. The DC still has its default white
        // brush, hence RGB(255, 255, 255) in place of the pen colour.
        EXPECT_EQ(GetPixel(dc, 36, 5), combine(code, RGB(255, 255, 255), screen) & 0xFFFFFF)
            << "R2 code " << code << " inside the rectangle";
    }
    // The valid codes end at 1 and 16, so 0 and 17 are the nearest values outside. A return of 0
    // means failure.
    EXPECT_EQ(SetROP2(dc, 0), 0) << "no such code";
    EXPECT_EQ(SetROP2(dc, 17), 0) << "no such code";
    // The pen leaves the DC before it is deleted; a pen still selected would live on until the DC
    // lets it go.
    SelectObject(dc, old);
    DeleteObject(line);
    DeleteObject(background);
}

// Three levels are stacked, each with its own text colour, so the colour read after a restore
// tells which level came back. Level 1 has MM_TEXT and the black pen, level 2 adds the red pen and
// MM_LOMETRIC, level 3 adds the transparent background mode.
TEST_F(GdiStateTest, RestoreDcGoesBackToASavedStateByLevelOrFromTheTop) {
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SetTextColor(dc, RGB(1, 1, 1));
    // SaveDC returns the level of the state it has just pushed, counted from 1. A positive
    // argument to RestoreDC names such a level, a negative one counts back from the top.
    int first = SaveDC(dc);
    EXPECT_EQ(first, 1);
    SelectObject(dc, red);
    SetMapMode(dc, MM_LOMETRIC);
    SetTextColor(dc, RGB(2, 2, 2));
    EXPECT_EQ(SaveDC(dc), 2);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(3, 3, 3));
    EXPECT_EQ(SaveDC(dc), 3);
    SetROP2(dc, R2_XORPEN);

    EXPECT_TRUE(RestoreDC(dc, -1));   // the latest: level 3
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_EQ(GetTextColor(dc), RGB(3, 3, 3));
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    // Restoring a level removes it and whatever was saved above it, so only level 1 is left after
    // this.
    EXPECT_TRUE(RestoreDC(dc, 2));
    EXPECT_EQ(GetTextColor(dc), RGB(2, 2, 2));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetMapMode(dc), MM_LOMETRIC);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), HGDIOBJ(red));
    EXPECT_FALSE(RestoreDC(dc, 2)) << "level 2 went with its restoring";
    EXPECT_FALSE(RestoreDC(dc, -2)) << "only one level is left";
    EXPECT_TRUE(RestoreDC(dc, first));
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    EXPECT_EQ(GetTextColor(dc), RGB(1, 1, 1));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    // Zero is neither a level nor a distance from the top, so it is refused.
    EXPECT_FALSE(RestoreDC(dc, 0));
    EXPECT_EQ(SaveDC(dc), 1) << "the stack is empty again";
    RestoreDC(dc, 1);
    SetTextColor(dc, RGB(0, 0, 0));
    // Going back to level 1 has put the black pen into the DC again, so the red one is free to be
    // deleted.
    DeleteObject(red);
}

TEST(GdiDcTest, ACommonDcComesWithTheDefaultsAnOwnDcKeepsItsState) {
    struct DcCase {
        const char* name;
        UINT style;
        // Whether the state set before ReleaseDC is still there after the next GetDC. Without
        // CS_OWNDC the DC comes back with MM_TEXT, black text and the black pen.
        bool kept;
    } cases[] = {{"common dc", 0, false}, {"own dc", CS_OWNDC, true}};
    for (const DcCase& c : cases) {
        SCOPED_TRACE(c.name);
        HWND window = MakeWindow(c.name, c.style, nullptr);
        ASSERT_TRUE(window);
        HDC dc = GetDC(window);
        SetMapMode(dc, MM_LOMETRIC);
        SetTextColor(dc, RGB(1, 2, 3));
        SelectObject(dc, GetStockObject(NULL_PEN));
        // Taken again before it was released: the same state.
        HDC again = GetDC(window);
        EXPECT_EQ(GetMapMode(again), MM_LOMETRIC);
        ReleaseDC(window, again);
        ReleaseDC(window, dc);
        dc = GetDC(window);
        EXPECT_EQ(GetMapMode(dc), c.kept ? MM_LOMETRIC : MM_TEXT);
        EXPECT_EQ(GetTextColor(dc), c.kept ? RGB(1, 2, 3) : RGB(0, 0, 0));
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(c.kept ? NULL_PEN : BLACK_PEN));
        ReleaseDC(window, dc);
        DestroyWindow(window);
    }
}

TEST(GdiObjectTest, PensAndBrushesAreDescribedAsTheyWereMade) {
    LOGPEN pen{};
    HPEN dashed = CreatePen(PS_DASH, 1, RGB(10, 20, 30));
    // With no buffer GetObjectA copies nothing and returns the number of bytes it would need.
    EXPECT_EQ(GetObjectA(dashed, 0, nullptr), int(sizeof(LOGPEN)));
    EXPECT_EQ(GetObjectA(dashed, sizeof pen, &pen), int(sizeof(LOGPEN)));
    EXPECT_EQ(pen.lopnStyle, UINT(PS_DASH));
    EXPECT_EQ(pen.lopnWidth.x, 1);
    EXPECT_EQ(pen.lopnColor, RGB(10, 20, 30));
    EXPECT_EQ(GetObjectType(dashed), DWORD(OBJ_PEN));
    EXPECT_EQ(CreatePen(9, 1, 0), nullptr) << "no such style";

    LOGBRUSH brush{};
    HBRUSH hatched = CreateHatchBrush(HS_DIAGCROSS, RGB(1, 2, 3));
    EXPECT_EQ(GetObjectA(hatched, sizeof brush, &brush), int(sizeof(LOGBRUSH)));
    EXPECT_EQ(brush.lbStyle, UINT(BS_HATCHED));
    EXPECT_EQ(brush.lbHatch, ULONG_PTR(HS_DIAGCROSS));
    EXPECT_EQ(brush.lbColor, RGB(1, 2, 3));
    EXPECT_EQ(GetObjectType(hatched), DWORD(OBJ_BRUSH));
    EXPECT_EQ(CreateHatchBrush(6, 0), nullptr) << "no such hatch";
    LOGBRUSH solid{BS_SOLID, RGB(9, 8, 7), 0};
    HBRUSH indirect = CreateBrushIndirect(&solid);
    EXPECT_EQ(GetObjectA(indirect, sizeof brush, &brush), int(sizeof(LOGBRUSH)));
    EXPECT_EQ(brush.lbColor, RGB(9, 8, 7));

    LOGBRUSH green{BS_SOLID, RGB(0, 255, 0), 0};
    // An extended pen takes its colour from a LOGBRUSH. It has its own object type, OBJ_EXTPEN,
    // and is described by EXTLOGPEN instead of LOGPEN.
    HPEN geometric = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 7, &green, 0, nullptr);
    EXTLOGPEN extended{};
    // EXTLOGPEN ends in an array of dash lengths that varies with the pen, so the size is only
    // checked to be positive.
    EXPECT_GT(GetObjectA(geometric, sizeof extended, &extended), 0);
    EXPECT_EQ(extended.elpWidth, DWORD(7));
    EXPECT_EQ(extended.elpPenStyle, DWORD(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT));
    EXPECT_EQ(GetObjectType(geometric), DWORD(OBJ_EXTPEN));
    EXPECT_EQ(ExtCreatePen(PS_COSMETIC | PS_SOLID, 3, &green, 0, nullptr), nullptr) << "a cosmetic pen is one pixel";

    // None of these objects was ever selected into a DC, so each deletion takes effect at once and
    // the handle loses its type.
    for (HGDIOBJ object : {HGDIOBJ(dashed), HGDIOBJ(hatched), HGDIOBJ(indirect), HGDIOBJ(geometric)}) {
        EXPECT_TRUE(DeleteObject(object));
        EXPECT_EQ(GetObjectType(object), DWORD(0)) << "deleted";
        EXPECT_FALSE(DeleteObject(object)) << "deleted twice";
    }
}

TEST(GdiObjectTest, StockObjectsAndSystemColours) {
    struct StockCase {
        int index;
        UINT style;
        COLORREF colour;
    } brushes[] = {{WHITE_BRUSH, BS_SOLID, RGB(255, 255, 255)}, {LTGRAY_BRUSH, BS_SOLID, RGB(192, 192, 192)},
                   {GRAY_BRUSH, BS_SOLID, RGB(128, 128, 128)},  {DKGRAY_BRUSH, BS_SOLID, RGB(64, 64, 64)},
                   {BLACK_BRUSH, BS_SOLID, RGB(0, 0, 0)},       {NULL_BRUSH, BS_NULL, 0}};
    for (const StockCase& c : brushes) {
        LOGBRUSH brush{};
        HGDIOBJ object = GetStockObject(c.index);
        ASSERT_EQ(GetObjectA(object, sizeof brush, &brush), int(sizeof brush)) << c.index;
        EXPECT_EQ(brush.lbStyle, c.style) << c.index;
        // A null brush paints nothing and its colour has no meaning, so only the solid ones are
        // compared by colour.
        if (c.style == BS_SOLID) {
            EXPECT_EQ(brush.lbColor, c.colour) << c.index;
        }
        // DeleteObject reports success for a stock object without removing it, so the next two
        // checks must still find the same brush under the same handle.
        EXPECT_TRUE(DeleteObject(object)) << "a stock object is left as it is";
        EXPECT_EQ(GetObjectType(object), DWORD(OBJ_BRUSH)) << c.index;
        EXPECT_EQ(GetStockObject(c.index), object) << "always the same";
    }
    StockCase pens[] = {{WHITE_PEN, PS_SOLID, RGB(255, 255, 255)}, {BLACK_PEN, PS_SOLID, 0}, {NULL_PEN, PS_NULL, 0}};
    for (const StockCase& c : pens) {
        LOGPEN pen{};
        ASSERT_EQ(GetObjectA(GetStockObject(c.index), sizeof pen, &pen), int(sizeof pen)) << c.index;
        EXPECT_EQ(pen.lopnStyle, c.style) << c.index;
        EXPECT_EQ(pen.lopnColor, c.colour) << c.index;
    }
    // The colours winx's own controls are drawn in.
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(212, 208, 200));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    LOGBRUSH brush{};
    // The brushes of the system colours belong to the system and are shared, so this one is not
    // deleted here.
    GetObjectA(GetSysColorBrush(COLOR_BTNSHADOW), sizeof brush, &brush);
    EXPECT_EQ(brush.lbColor, GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNSHADOW), GetSysColorBrush(COLOR_BTNSHADOW));
}

TEST_F(GdiStateTest, AnObjectDeletedWhileSelectedGoesWhenTheDcLetsItGo) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(dc, pen);
    EXPECT_EQ(old, GetStockObject(BLACK_PEN)) << "a new DC holds the black pen";
    // The call succeeds although the DC still holds the pen; the real removal waits for the
    // SelectObject that takes it out.
    EXPECT_TRUE(DeleteObject(pen));
    // Still drawn with, until another pen takes its place.
    MoveToEx(dc, 0, 3, nullptr);
    LineTo(dc, 10, 3);
    EXPECT_EQ(GetPixel(dc, 5, 3), RGB(0, 0, 255));
    EXPECT_EQ(GetObjectType(pen), DWORD(OBJ_PEN));
    // SelectObject returns the replaced pen's handle as usual, and by that ends the last hold on
    // it. From here on the handle is invalid.
    EXPECT_EQ(SelectObject(dc, old), HGDIOBJ(pen));
    EXPECT_EQ(GetObjectType(pen), DWORD(0)) << "gone once no DC holds it";
}

TEST_F(GdiStateTest, DcBrushAndPenTakeTheDcsColours) {
    SelectObject(dc, GetStockObject(DC_PEN));
    SelectObject(dc, GetStockObject(DC_BRUSH));
    // Both setters return the colour they replace, which shows the defaults: black for the DC pen
    // and white for the DC brush. The two stock objects are already selected, so the new colours
    // must count at the time of drawing.
    EXPECT_EQ(SetDCPenColor(dc, RGB(255, 0, 0)), RGB(0, 0, 0));
    EXPECT_EQ(SetDCBrushColor(dc, RGB(0, 0, 255)), RGB(255, 255, 255));
    Rectangle(dc, 0, 0, 20, 20);
    // x = 0 is the rectangle's left edge, drawn by the pen, while (10, 10) lies in its interior,
    // filled by the brush.
    EXPECT_EQ(GetPixel(dc, 0, 10), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 10, 10), RGB(0, 0, 255));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

TEST(GdiEraseTest, TheClassBrushErasesTheClientArea) {
    HBRUSH solid = CreateSolidBrush(RGB(10, 200, 30));
    // The first three brushes are system colour numbers cast to a handle. A class takes them with
    // 1 added, so that colour number 0 can be told from a null brush.
    struct EraseCase {
        const char* name;
        HBRUSH brush;
        COLORREF at5x5;
    } cases[] = {
        {"window colour", HBRUSH(COLOR_WINDOW + 1), RGB(255, 255, 255)},
        {"face colour", HBRUSH(COLOR_BTNFACE + 1), RGB(212, 208, 200)},
        {"shadow colour", HBRUSH(COLOR_BTNSHADOW + 1), RGB(128, 128, 128)},
        {"stock grey", HBRUSH(GetStockObject(GRAY_BRUSH)), RGB(128, 128, 128)},
        {"solid", solid, RGB(10, 200, 30)},
    };
    for (const EraseCase& c : cases) {
        SCOPED_TRACE(c.name);
        HWND window = MakeWindow(c.name, CS_HREDRAW | CS_VREDRAW, c.brush);
        ASSERT_TRUE(window);
        Show(window);
        HDC dc = GetDC(window);
        EXPECT_EQ(GetPixel(dc, 5, 5), c.at5x5);
        RECT client;
        GetClientRect(window, &client);
        // The right and bottom of a RECT lie just outside it, so the last pixel is at right - 1
        // and bottom - 1. Checking the opposite corner shows that the erasing covered the whole
        // area.
        EXPECT_EQ(GetPixel(dc, client.right - 1, client.bottom - 1), c.at5x5);
        ReleaseDC(window, dc);
        DestroyWindow(window);
    }
    // The brush is deleted only after the loop, since the class of the last case erases with it.
    DeleteObject(solid);
}

// GetWindowDC's device point (0, 0) is the window's top left corner: the client
// area's origin lies where ClientToScreen and GetWindowRect put it.
TEST_F(GdiStateTest, AWindowDcReachesTheClientAreaAtItsOffset) {
    RECT outer;
    GetWindowRect(window, &outer);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    // The distance from the window's corner to the client area, that is, the frame on the left and
    // the frame with the caption on top.
    int dx = client.x - outer.left, dy = client.y - outer.top;
    HDC whole = GetWindowDC(window);
    ASSERT_TRUE(whole);
    EXPECT_NE(whole, dc) << "a DC of its own";
    RECT area{0, 0, 30, 20};
    FillRect(dc, &area, HBRUSH(GetStockObject(WHITE_BRUSH)));
    // Client point (7, 5) is (dx + 7, dy + 5) in the window DC. A pixel set through one DC must be
    // seen through the other, and (8, 5) must stay white, which catches an offset wrong by one.
    EXPECT_EQ(SetPixel(whole, dx + 7, dy + 5, RGB(255, 0, 0)), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 7, 5), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(whole, dx + 7, dy + 5), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 8, 5), RGB(255, 255, 255));
    EXPECT_EQ(WindowFromDC(whole), window);
    EXPECT_EQ(ReleaseDC(window, whole), 1);
    EXPECT_EQ(GetPixel(whole, 0, 0), CLR_INVALID) << "released: the DC is gone";
}

TEST_F(GdiStateTest, BeginPaintDrawsOnlyIntoTheUpdateRegion) {
    RECT all{0, 0, 100, 100};
    FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    // This empties the update region, so that the InvalidateRect below makes it exactly the small
    // square. Anything still pending would widen what BeginPaint lets through.
    ValidateRect(window, nullptr);
    RECT part{10, 10, 20, 20};
    InvalidateRect(window, &part, FALSE);
    PAINTSTRUCT paint;
    HDC painting = BeginPaint(window, &paint);
    // The fill asks for 100 x 100 pixels, but only those from 10 to 19 on both axes may change.
    FillRect(painting, &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
    EndPaint(window, &paint);
    EXPECT_EQ(GetPixel(dc, 15, 15), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 25, 15), RGB(255, 255, 255)) << "outside what was invalid";
    EXPECT_EQ(GetPixel(dc, 9, 9), RGB(255, 255, 255)) << "outside what was invalid";
    // For a CS_OWNDC window BeginPaint hands out the window's own DC, so a clip region left behind
    // by the painting would still limit this fill.
    FillRect(dc, &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(GetPixel(dc, 25, 15), RGB(0, 0, 0)) << "after EndPaint the whole client area";
}

// Coordinates far outside the window: what lies inside is drawn, and the rest
// costs nothing (a line two thousand million pixels long is not walked through).
TEST_F(GdiStateTest, FiguresReachingFarOutsideDrawTheirVisiblePart) {
    RECT all{0, 0, 100, 100};
    FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, dotted);
    MoveToEx(dc, -2000000000, 5, nullptr);
    LineTo(dc, 2000000000, 5);
    // The dots keep their places along the whole line: 3 on, 3 off from its start.
    int run = 0;
    // Twelve pixels are two whole periods of the 3 on, 3 off pattern, so six of them are black
    // wherever the pattern happens to begin.
    for (int x = 0; x < 12; ++x) run += GetPixel(dc, x, 5) == RGB(0, 0, 0);
    EXPECT_EQ(run, 6);
    SelectObject(dc, old);
    DeleteObject(dotted);
    MoveToEx(dc, 20, -2000000000, nullptr);
    LineTo(dc, 20, 2000000000);
    EXPECT_EQ(GetPixel(dc, 20, 50), RGB(0, 0, 0));
    // Without a pen only the filled interior is drawn. The ellipse is so large that its top edge
    // is practically flat at y = 60 here, so (50, 99) is inside and (50, 59) just above it.
    Select(dc, NULL_PEN, BLACK_BRUSH);
    Ellipse(dc, -2000000000, 60, 2000000000, 2000000000);
    EXPECT_EQ(GetPixel(dc, 50, 99), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 50, 59), RGB(255, 255, 255));
    Select(dc, BLACK_PEN, WHITE_BRUSH);
}

TEST_F(GdiStateTest, DeviceCapsDescribeATrueColourDisplay) {
    // An index and its expected value; the table of system metrics further down uses the same
    // type. ASPECTXY is the diagonal of the two other aspects: the root of 36 * 36 + 36 * 36 is
    // about 50.9, rounded to 51.
    struct CapCase {
        int index;
        int value;
    } cases[] = {{TECHNOLOGY, DT_RASDISPLAY},
                 {BITSPIXEL, 32},
                 {PLANES, 1},
                 {NUMCOLORS, -1},
                 {LOGPIXELSX, 96},
                 {LOGPIXELSY, 96},
                 {SIZEPALETTE, 0},
                 {ASPECTX, 36},
                 {ASPECTY, 36},
                 {ASPECTXY, 51},
                 {CLIPCAPS, CP_RECTANGLE},
                 {COLORRES, 24},
                 {NUMBRUSHES, -1},
                 {NUMPENS, -1}};
    for (const CapCase& c : cases) EXPECT_EQ(GetDeviceCaps(dc, c.index), c.value) << "index " << c.index;
    EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_BITBLT);
    EXPECT_FALSE(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE);
    EXPECT_TRUE(GetDeviceCaps(dc, CURVECAPS) & CC_ROUNDRECT);
    int width, height;
    HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    // An information context answers questions about the device but is not meant for drawing. The
    // width is taken from the display DC and the height from this one, so both kinds are checked.
    HDC information = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_TRUE(display && information);
    width = GetDeviceCaps(display, HORZRES);
    height = GetDeviceCaps(information, VERTRES);
    EXPECT_EQ(width, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(height, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(CreateDCA("NO SUCH DRIVER", nullptr, nullptr, nullptr), nullptr);
    EXPECT_TRUE(DeleteDC(display));
    EXPECT_TRUE(DeleteDC(information));
    EXPECT_FALSE(DeleteDC(display)) << "deleted twice";
    // The refusal must leave the DC intact, as TearDown still releases it.
    EXPECT_FALSE(DeleteDC(dc)) << "a window's DC is released, not deleted";
    // What drawing programs size their figures by, as Windows answers on one screen.
    CapCase metrics[] = {{SM_CXICON, 32},
                         {SM_CYICON, 32},
                         {SM_CXCURSOR, 32},
                         {SM_CXSMICON, 16},
                         {SM_CXEDGE, 2},
                         {SM_CXMENUCHECK, 11},
                         {SM_XVIRTUALSCREEN, 0},
                         {SM_CXVIRTUALSCREEN, width},
                         {SM_CYVIRTUALSCREEN, height},
                         {SM_CMONITORS, 1}};
    for (const CapCase& c : metrics) EXPECT_EQ(GetSystemMetrics(c.index), c.value) << "metric " << c.index;
}

}   // namespace
