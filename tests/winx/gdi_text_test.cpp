// GDI text on a real window: fonts and their metrics as GetTextMetrics reports
// them, and where TextOut, ExtTextOut, TabbedTextOut and DrawText put their ink
// and their background, read back from the X window.
#include <gtest/gtest.h>

#include "winx_test_support.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "internal.h"

namespace {

using namespace winxtest;

// The client area's size, which for this borderless WS_POPUP is the whole window. BoxOf takes its
// starting left and top from these two, so the captured image must not be larger than this.
const int WIDTH = 320;
const int HEIGHT = 200;
const robot::Rgb WHITE{255, 255, 255};

// The box of the pixels that `pick` chooses; empty (right <= left) when none.
RECT BoxOf(const robot::Image& image, const std::function<bool(robot::Rgb)>& pick) {
    // The box starts inside out, left and top at the far limits and right and bottom at 0, so the
    // first picked pixel sets all four sides. A single pixel at (5, 7) gives {5, 7, 6, 8}; no
    // pixel at all leaves {320, 200, 0, 0}, which the tests recognise by right <= left.
    RECT box{WIDTH, HEIGHT, 0, 0};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (pick(robot::pixel(image, x, y))) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                // Right and bottom are exclusive, as in any Win32 RECT, hence the + 1: right -
                // left is then the width in pixels and can be compared with an extent directly.
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

// Ink is whatever differs clearly from the white that Draw clears to, a coloured background
// included. The tolerance of 40 leaves out nearly white pixels, so the faintest edges of smoothed
// glyphs do not widen a box.
bool Ink(robot::Rgb colour) { return !robot::near(colour, WHITE, 40); }

std::string Describe(const RECT& r) {
    char text[96];
    // The casts make the arguments fit %ld whatever integer type LONG is on this platform.
    snprintf(text, sizeof text, "(%ld, %ld) - (%ld, %ld)", long(r.left), long(r.top), long(r.right), long(r.bottom));
    return text;
}

// Gives each test its own window and one DC that lives as long as the test. Fonts, mapping modes
// and the current position set in that DC stay until the test changes them, because Draw resets
// only the colours, the background mode and the alignment; a test that selects a font therefore
// puts the old one back itself.
class GdiTextTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterTestClass();
        received.clear();
        window = CreateTestWindow(WS_POPUP, 40, 40, WIDTH, HEIGHT);
        ASSERT_TRUE(window);
        // The window has to be on the screen before anything is drawn, since Draw reads its pixels
        // back from X.
        ShowAndSettle(window);
        dc = GetDC(window);
        ASSERT_TRUE(dc);
    }
    void TearDown() override {
        // TearDown also runs when an ASSERT in SetUp failed, so dc may still be null here. The DC
        // goes before the window it belongs to.
        if (dc) ReleaseDC(window, dc);
        DestroyWindow(window);
    }

    // The client area cleared to white, drawn by `paint`, as X shows it then.
    robot::Image Draw(const std::function<void(HDC)>& paint) {
        RECT all{0, 0, WIDTH, HEIGHT};
        SetBkColor(dc, RGB(255, 255, 255));
        // With ETO_OPAQUE the call fills the rectangle with the background colour even though it
        // is given no characters, so this is the clearing and no text is drawn by it.
        ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &all, "", 0, nullptr);
        SetBkColor(dc, RGB(255, 255, 255));
        // Each painting starts from this state, so `paint` has to set its own alignment, mode and
        // colours inside the callback; set before the call to Draw they would be overwritten here.
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        SetTextAlign(dc, TA_LEFT | TA_TOP);
        paint(dc);
        // Xlib buffers requests. XSync sends them and waits until the server has carried them out;
        // without it the capture could read the window before the text is in it.
        XSync(winx::state.display, False);
        winx::WindowRecord* record = winx::LookUpWindow(window);
        return robot::capture(record->xwindow);
    }

    TEXTMETRICA Metrics() {
        TEXTMETRICA tm{};
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that has to return one. After a failure the caller gets a zeroed
        // structure.
        EXPECT_TRUE(GetTextMetricsA(dc, &tm));
        return tm;
    }

    // Measures with whatever font and mapping mode the DC has at the moment, in logical units, so
    // a test must call it while the font it asks about is selected.
    SIZE Extent(const char* text) {
        SIZE size{};
        EXPECT_TRUE(GetTextExtentPoint32A(dc, text, int(strlen(text)), &size));
        return size;
    }

    HWND window = nullptr;
    HDC dc = nullptr;
};

// ---- Fonts and metrics ---------------------------------------------------------

struct FontCase {
    const char* face;
    // As in LOGFONT, the sign chooses the meaning: a positive height is that of the character
    // cell, a negative one that of the em, and 0 asks for a default size.
    int height;
    int weight;
    bool fixed;   // a fixed-pitch face
};

// The rows mix both signs of the height, both weights and both pitches. The last row's height of 0
// passes by both height checks in the test, leaving only the relations that hold for any font.
const FontCase FONT_CASES[] = {
    {"Arial", -16, FW_NORMAL, false},      {"Arial", 16, FW_NORMAL, false},
    {"Arial", -32, FW_BOLD, false},        {"Times New Roman", -20, FW_NORMAL, false},
    {"Courier New", -16, FW_NORMAL, true}, {"Courier New", 24, FW_BOLD, true},
    {"", 0, FW_DONTCARE, false},
};

// Checks relations between the numbers rather than fixed values, since which font file stands in
// for a face depends on the machine. Each row creates a font, measures it through the DC, reads
// its description back and deletes it.
TEST_F(GdiTextTest, FontMetricsHoldTogetherAsWindowsDefinesThem) {
    for (const FontCase& c : FONT_CASES) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height));
        HFONT font = CreateFontA(c.height, 0, 0, 0, c.weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, c.face);
        ASSERT_TRUE(font);
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICA tm = Metrics();
        // The cell is made up of the part above the base line and the part below it; the alignment
        // test relies on this split when it works out where the base line falls.
        EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
        if (c.height > 0) {
            EXPECT_EQ(c.height, tm.tmHeight) << "a positive height is the cell's";
        } else if (c.height < 0) {
            // The em is the cell without its internal leading. For the height -16 the difference
            // has to be 15, 16 or 17; the one pixel allows for rounding when the font is scaled.
            EXPECT_NEAR(-c.height, tm.tmHeight - tm.tmInternalLeading, 1) << "a negative one the em's";
        }
        EXPECT_GT(tm.tmAveCharWidth, 0);
        EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
        // A bold row needs at least 700. The other rows only need a weight of 100 or more, because
        // the font found for them may be heavier than the one asked for.
        EXPECT_GE(tm.tmWeight, c.weight == FW_BOLD ? FW_BOLD : FW_THIN);
        EXPECT_EQ(!c.fixed, (tm.tmPitchAndFamily & TMPF_FIXED_PITCH) != 0) << "the bit is set for variable pitch";
        EXPECT_NE(0, tm.tmPitchAndFamily & TMPF_TRUETYPE);
        // 'i' and 'W' lie near the two ends of the width range in a proportional face, so
        // comparing them tells the pitch from the glyphs themselves, independently of the flag
        // checked above.
        int narrow = 0, wide = 0;
        EXPECT_TRUE(GetCharWidth32A(dc, 'i', 'i', &narrow));
        EXPECT_TRUE(GetCharWidth32A(dc, 'W', 'W', &wide));
        if (c.fixed) {
            EXPECT_EQ(narrow, wide);
        } else {
            EXPECT_LT(narrow, wide);
        }
        // The extent of a text is its characters' widths added, one cell high.
        int widths[5];
        // Both ends of the range count, so 'a' to 'e' fills exactly the five elements of the
        // array.
        ASSERT_TRUE(GetCharWidth32A(dc, 'a', 'e', widths));
        SIZE size = Extent("abcde");
        EXPECT_EQ(widths[0] + widths[1] + widths[2] + widths[3] + widths[4], size.cx);
        EXPECT_EQ(tm.tmHeight, size.cy);
        SIZE wide5{};
        EXPECT_TRUE(GetTextExtentPoint32W(dc, L"abcde", 5, &wide5));
        EXPECT_EQ(size.cx, wide5.cx) << "the W form measures the same";
        // The description comes back as it was given.
        LOGFONTA logical{};
        // GetObject returns the number of bytes it wrote, so the size of the structure means that
        // the description came back whole.
        EXPECT_EQ(int(sizeof logical), GetObjectA(font, sizeof logical, &logical));
        EXPECT_EQ(c.height, logical.lfHeight);
        // The description must keep the name that was asked for, even where another face does the
        // drawing. The GetTextFaceA checks that follow leave open which name comes back and test
        // only that it is not empty and that the lengths agree.
        EXPECT_STREQ(c.face, logical.lfFaceName);
        char face[LF_FACESIZE] = "";
        int length = GetTextFaceA(dc, sizeof face, face);
        EXPECT_EQ(int(strlen(face)), length);
        EXPECT_GT(length, 0);
        // Without a buffer the call returns the room needed, terminator included, while the call
        // with a buffer counts the characters alone: a five-letter name gives 5 there and 6 here.
        EXPECT_EQ(length + 1, GetTextFaceA(dc, 0, nullptr));
        // The font must leave the DC before it is deleted, and the DC must not go into the next
        // row with a font that is gone.
        SelectObject(dc, old);
        EXPECT_TRUE(DeleteObject(font));
    }
}

TEST_F(GdiTextTest, ADcStartsWithTheSystemFontAsWindowsDescribesIt) {
    // No font has been selected in this DC yet, so the handle has to be the stock one that a new
    // DC starts with.
    EXPECT_EQ(GetStockObject(SYSTEM_FONT), GetCurrentObject(dc, OBJ_FONT));
    TEXTMETRICA tm = Metrics();
    // The height of 16 and average width of 7 measured here have to agree with the LOGFONT read
    // below, which states the same two numbers.
    EXPECT_EQ(16, tm.tmHeight);
    EXPECT_EQ(7, tm.tmAveCharWidth);
    EXPECT_EQ(FW_BOLD, tm.tmWeight);
    EXPECT_NE(0, tm.tmPitchAndFamily & TMPF_FIXED_PITCH) << "variable pitch";
    LOGFONTA logical{};
    ASSERT_EQ(int(sizeof logical), GetObjectA(GetStockObject(SYSTEM_FONT), sizeof logical, &logical));
    EXPECT_EQ(16, logical.lfHeight);
    EXPECT_EQ(7, logical.lfWidth);
    EXPECT_STREQ("System", logical.lfFaceName);
    LOGFONTW wide{};
    ASSERT_EQ(int(sizeof wide), GetObjectW(GetStockObject(SYSTEM_FONT), sizeof wide, &wide));
    // Making a std::wstring compares the characters; a plain comparison of the literal and the
    // array would compare two addresses.
    EXPECT_EQ(std::wstring(L"System"), wide.lfFaceName);
    // The other stock fonts: fixed ones fixed, all of them fonts that stay.
    struct {
        int index;
        bool fixed;
    } stock[] = {{OEM_FIXED_FONT, true},       {ANSI_FIXED_FONT, true},   {ANSI_VAR_FONT, false},
                 {DEVICE_DEFAULT_FONT, false}, {SYSTEM_FIXED_FONT, true}, {DEFAULT_GUI_FONT, false}};
    for (const auto& s : stock) {
        SCOPED_TRACE(s.index);
        HGDIOBJ font = GetStockObject(s.index);
        ASSERT_TRUE(font);
        HGDIOBJ old = SelectObject(dc, font);
        ASSERT_TRUE(old);
        EXPECT_EQ(!s.fixed, (Metrics().tmPitchAndFamily & TMPF_FIXED_PITCH) != 0);
        // The stock font is taken out of the DC before the attempt to delete it. That way it
        // survives because it is a stock object and not because a DC still uses it.
        SelectObject(dc, old);
        DeleteObject(font);
        EXPECT_EQ(font, GetStockObject(s.index)) << "deleting a stock font leaves it";
        EXPECT_EQ(OBJ_FONT, GetObjectType(font));
    }
}

// Sends one description round in a circle: a LOGFONTW makes a font, GetObjectA reads that font
// back as a LOGFONTA, and this makes a second font. If the two forms lost or changed a field on
// the way, the metrics of the two fonts could differ.
TEST_F(GdiTextTest, CreateFontIndirectTakesTheDescriptionOfBothForms) {
    LOGFONTW wide{};
    wide.lfHeight = -20;
    wide.lfWeight = FW_BOLD;
    wide.lfItalic = TRUE;
    wide.lfUnderline = TRUE;
    wcscpy(wide.lfFaceName, L"Arial");
    HFONT font = CreateFontIndirectW(&wide);
    ASSERT_TRUE(font);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(dc, &tm));
    EXPECT_EQ(FW_BOLD, tm.tmWeight);
    EXPECT_TRUE(tm.tmItalic);
    EXPECT_TRUE(tm.tmUnderlined);
    WCHAR face[LF_FACESIZE] = L"";
    EXPECT_GT(GetTextFaceW(dc, LF_FACESIZE, face), 0);
    LOGFONTA narrow{};
    ASSERT_EQ(int(sizeof narrow), GetObjectA(font, sizeof narrow, &narrow));
    EXPECT_EQ(-20, narrow.lfHeight);
    EXPECT_STREQ("Arial", narrow.lfFaceName);
    HFONT again = CreateFontIndirectA(&narrow);
    ASSERT_TRUE(again);
    // Selecting the second font takes the first out of the DC. `old` still holds the font from
    // before both, so restoring it below frees the two for deletion.
    SelectObject(dc, again);
    TEXTMETRICA tmA = Metrics();
    EXPECT_EQ(tm.tmHeight, tmA.tmHeight);
    EXPECT_EQ(tm.tmAveCharWidth, tmA.tmAveCharWidth);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteObject(again);
}

// ---- Where the ink goes ------------------------------------------------------------

struct AlignCase {
    const char* name;
    // TA_LEFT and TA_TOP are both 0, so the flags of the first row are 0 as a whole; only the
    // other placements have bits that can be tested.
    UINT align;
    int x, y;
};

// The points leave room on the side towards which the word extends, so that no window edge cuts
// off the ink being measured.
const AlignCase ALIGN_CASES[] = {
    {"left top", TA_LEFT | TA_TOP, 100, 50},        {"right top", TA_RIGHT | TA_TOP, 200, 50},
    {"centre top", TA_CENTER | TA_TOP, 160, 50},    {"left base line", TA_LEFT | TA_BASELINE, 100, 100},
    {"left bottom", TA_LEFT | TA_BOTTOM, 100, 100},
};

// Works out from each reference point where the left and top of the text cell must be, then
// compares the ink with that cell. With an extent of 50, for example, right alignment at x 200
// puts the cell's left at 150 and centring at 160 puts it at 135.
TEST_F(GdiTextTest, TheTextAlignmentPlacesTheTextAroundItsPoint) {
    TEXTMETRICA tm = Metrics();
    const char* text = "HELLO";   // capitals alone: nothing below the base line
    SIZE size = Extent(text);
    for (const AlignCase& c : ALIGN_CASES) {
        SCOPED_TRACE(c.name);
        robot::Image image = Draw([&](HDC dc) {
            SetTextAlign(dc, c.align);
            TextOutA(dc, c.x, c.y, text, 5);
        });
        RECT ink = BoxOf(image, Ink);
        ASSERT_LT(ink.left, ink.right) << "no ink";
        int left = c.x;
        // TA_CENTER (6) contains the bit of TA_RIGHT (2), so the whole mask has to be compared,
        // and before the right-aligned case. A plain test for TA_RIGHT first would take centred
        // text for right-aligned text.
        if ((c.align & TA_CENTER) == TA_CENTER)
            left = c.x - size.cx / 2;
        else if (c.align & TA_RIGHT)
            left = c.x - size.cx;
        int top = c.y;
        // The same applies vertically: TA_BASELINE (24) contains the bit of TA_BOTTOM (8), so the
        // base line has to be recognised first.
        if ((c.align & TA_BASELINE) == TA_BASELINE)
            top = c.y - tm.tmAscent;
        else if (c.align & TA_BOTTOM)
            top = c.y - tm.tmHeight;
        // Glyphs do not fill their cell from side to side. The first letter may begin up to 3
        // pixels inside it and the last may end up to 4 pixels before its right edge, while
        // smoothing may spill one pixel over either side.
        EXPECT_GE(ink.left, left - 1) << Describe(ink);
        EXPECT_LE(ink.left, left + 3) << Describe(ink);
        EXPECT_LE(ink.right, left + size.cx + 1) << Describe(ink);
        EXPECT_GE(ink.right, left + size.cx - 4) << Describe(ink);
        // Internal leading is the room for accents at the top of the cell, so plain capitals begin
        // only below it.
        EXPECT_GE(ink.top, top + tm.tmInternalLeading - 1) << Describe(ink);
        EXPECT_NEAR(top + tm.tmAscent, ink.bottom, 1) << "capitals stand on the base line: " << Describe(ink);
    }
}

// Draws the same text in both background modes and looks at red and blue apart: red shows what the
// background covered, blue shows that the glyphs were drawn at all.
TEST_F(GdiTextTest, AnOpaqueBackgroundFillsExactlyTheTextCell) {
    TEXTMETRICA tm = Metrics();
    SIZE size = Extent("Hello, World");
    auto red = [](robot::Rgb c) { return robot::near(c, {255, 0, 0}, 20); };
    for (int mode : {OPAQUE, TRANSPARENT}) {
        SCOPED_TRACE(mode == OPAQUE ? "opaque" : "transparent");
        robot::Image image = Draw([&](HDC dc) {
            SetBkMode(dc, mode);
            SetBkColor(dc, RGB(255, 0, 0));
            SetTextColor(dc, RGB(0, 0, 255));
            TextOutA(dc, 40, 30, "Hello, World", 12);
        });
        RECT cell = BoxOf(image, red);
        if (mode == OPAQUE) {
            EXPECT_EQ(40, cell.left);
            EXPECT_EQ(30, cell.top);
            // Compared without tolerance, as the background is the cell itself and not the glyphs'
            // shape: its width is the measured extent and its height is tmHeight. Both sums are
            // exclusive edges, as BoxOf returns them.
            EXPECT_EQ(40 + size.cx, cell.right);
            EXPECT_EQ(30 + tm.tmHeight, cell.bottom);
        } else {
            EXPECT_LE(cell.right, cell.left) << "no background: " << Describe(cell);
        }
        // The tolerance is wider than that for red because smoothed strokes blend with what lies
        // behind them; a few pixels of nearly pure blue are enough.
        RECT blue = BoxOf(image, [](robot::Rgb c) { return robot::near(c, {0, 0, 255}, 60); });
        EXPECT_LT(blue.left, blue.right) << "the glyphs are in the text colour";
    }
}

TEST_F(GdiTextTest, ExtTextOutFillsItsRectangleAndClipsToIt) {
    RECT box{50, 50, 150, 80};
    robot::Image image = Draw([&](HDC dc) {
        SetBkColor(dc, RGB(0, 160, 0));
        SetTextColor(dc, RGB(255, 255, 255));
        // ETO_OPAQUE fills the rectangle although Draw has set the background mode to TRANSPARENT;
        // that mode governs only the cells behind the characters. The text starts 5 pixels inside
        // the box, so the box's left and top edges can come only from the fill.
        ExtTextOutA(dc, 55, 55, ETO_OPAQUE | ETO_CLIPPED, &box, "A text far longer than its box", 30, nullptr);
    });
    RECT ink = BoxOf(image, Ink);
    EXPECT_EQ(box.left, ink.left);
    EXPECT_EQ(box.top, ink.top);
    EXPECT_EQ(box.right, ink.right) << "clipped";
    EXPECT_EQ(box.bottom, ink.bottom);
    // Right and bottom are exclusive, so the last pixel inside the box is (149, 79).
    EXPECT_TRUE(robot::near(robot::pixel(image, box.right - 1, box.bottom - 1), {0, 160, 0}, 20));
    // The distances of lpDx place the characters: each 20 pixels on.
    INT distances[3] = {20, 20, 20};
    robot::Image spaced = Draw([&](HDC dc) { ExtTextOutA(dc, 10, 10, 0, nullptr, "III", 3, distances); });
    RECT wide = BoxOf(spaced, Ink);
    EXPECT_NEAR(10 + 40, wide.right - (Extent("I").cx - 1), 3) << Describe(wide);
}

TEST_F(GdiTextTest, DrawTextCentresALineAndReportsItsHeight) {
    TEXTMETRICA tm = Metrics();
    SIZE size = Extent("Centred");
    int result = 0;
    robot::Image image = Draw([&](HDC dc) {
        RECT all{0, 0, WIDTH, HEIGHT};
        // A length of -1 means that the text ends at its terminator. The result is read after Draw
        // returns, as the callback runs inside it.
        result = DrawTextA(dc, "Centred", -1, &all, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    });
    // With the 16-pixel cell of the font a new DC starts with, top is (200 - 16) / 2 = 92 and the
    // result has to be 108: with DT_VCENTER the return value includes the gap above the line.
    int top = (HEIGHT - tm.tmHeight) / 2;
    EXPECT_EQ(top + tm.tmHeight, result) << "from the rectangle's top to the line's bottom";
    RECT ink = BoxOf(image, Ink);
    // Halving integers and the unequal blank margins of the first and last letters can shift the
    // middle of the ink a little from the middle of the window.
    EXPECT_NEAR(WIDTH / 2, (ink.left + ink.right) / 2, 3) << Describe(ink);
    EXPECT_GE(ink.left, (WIDTH - size.cx) / 2 - 1);
    EXPECT_GE(ink.top, top);
    EXPECT_LE(ink.bottom, top + tm.tmHeight);
    // DT_CALCRECT draws nothing and resizes the rectangle instead. Since this one starts empty at
    // (0, 0), its right and bottom become the text's width and height.
    RECT calc{0, 0, 0, 0};
    EXPECT_EQ(tm.tmHeight, DrawTextA(dc, "Centred", -1, &calc, DT_SINGLELINE | DT_CALCRECT));
    EXPECT_EQ(size.cx, calc.right);
    EXPECT_EQ(tm.tmHeight, calc.bottom);
}

TEST_F(GdiTextTest, DrawTextWrapsAndClipsToItsRectangle) {
    TEXTMETRICA tm = Metrics();
    const char* text = "Several words that need more than one line of this narrow rectangle";
    // The rectangle is 100 wide and starts with no height: with DT_WORDBREAK the width is the
    // limit for the lines and DT_CALCRECT moves the bottom down to fit them.
    RECT calc{20, 20, 120, 20};
    int height = DrawTextA(dc, text, -1, &calc, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_GT(height, tm.tmHeight);
    EXPECT_EQ(0, height % tm.tmHeight) << "whole lines";
    EXPECT_EQ(20 + height, calc.bottom);
    EXPECT_LE(calc.right, 120);
    robot::Image image = Draw([&](HDC dc) {
        // If the text took four lines of 16, height would be 64, calc.bottom 84, and this box
        // would end at 68, leaving the fourth line wholly outside it.
        RECT box{20, 20, 120, 20 + height - tm.tmHeight};   // one line short
        DrawTextA(dc, text, -1, &box, DT_WORDBREAK);
    });
    RECT ink = BoxOf(image, Ink);
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 120);
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.bottom, 20 + height - tm.tmHeight) << "the last line is clipped away";
    // The same box and text again with DT_NOCLIP as the only difference, which shows that the
    // missing line above was cut off by clipping and not dropped by the line breaking.
    robot::Image unclipped = Draw([&](HDC dc) {
        RECT box{20, 20, 120, 20 + height - tm.tmHeight};
        DrawTextA(dc, text, -1, &box, DT_WORDBREAK | DT_NOCLIP);
    });
    EXPECT_GT(BoxOf(unclipped, Ink).bottom, 20 + height - tm.tmHeight) << "DT_NOCLIP draws it";
}

TEST_F(GdiTextTest, APrefixMarkUnderlinesItsLetterOnly) {
    TEXTMETRICA tm = Metrics();
    int widthOfH = 0;
    // The advance width of the H is the length that the underline must have, since the mark
    // belongs to that letter alone.
    ASSERT_TRUE(GetCharWidth32A(dc, 'H', 'H', &widthOfH));
    struct {
        UINT format;
        bool underlined;
    } cases[] = {{0, true}, {DT_HIDEPREFIX, false}, {DT_NOPREFIX, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        robot::Image image = Draw([&](HDC dc) {
            RECT box{30, 30, 300, 100};
            DrawTextA(dc, "&HELLO", -1, &box, DT_SINGLELINE | c.format);
        });
        // Below the base line only the underline can have ink.
        RECT below = BoxOf(image, Ink);
        RECT under{WIDTH, HEIGHT, 0, 0};
        // The rows run from just below the base line to the end of the cell. The extra + 1 skips
        // the row directly under the capitals, where smoothing could leave a trace of them.
        for (int y = 30 + tm.tmAscent + 1; y < 30 + tm.tmHeight; ++y)
            for (int x = 0; x < WIDTH; ++x)
                if (Ink(robot::pixel(image, x, y))) {
                    under.left = std::min<LONG>(under.left, x);
                    under.right = std::max<LONG>(under.right, x + 1);
                }
        if (c.underlined) {
            EXPECT_EQ(30, under.left) << "under the H";
            EXPECT_EQ(30 + widthOfH, under.right) << "as wide as the H";
        } else {
            EXPECT_LE(under.right, under.left) << "no underline";
        }
        // The word itself must be there in all three cases; otherwise a text that was not drawn
        // would pass as one without an underline.
        EXPECT_LT(below.left, below.right);
    }
}

// With TA_UPDATECP the text functions ignore the point they are given, start at the DC's current
// position and move that position on by the width drawn. The two calls together must therefore end
// where "abcd" in one piece would.
TEST_F(GdiTextTest, UpdateCpDrawsFromTheCurrentPositionAndMovesIt) {
    SIZE ab = Extent("ab"), abcd = Extent("abcd");
    robot::Image image = Draw([&](HDC dc) {
        MoveToEx(dc, 10, 10, nullptr);
        SetTextAlign(dc, TA_UPDATECP);
        // (200, 150) is far from the current position (10, 10), so ink in the wrong place would
        // break the limits checked at the end.
        TextOutA(dc, 200, 150, "ab", 2);
        POINT now{};
        GetCurrentPositionEx(dc, &now);
        EXPECT_EQ(10 + ab.cx, now.x);
        EXPECT_EQ(10, now.y);
        TextOutA(dc, 200, 150, "cd", 2);
        GetCurrentPositionEx(dc, &now);
        // Passes only if the second call started where the first one stopped: 10 plus the widths
        // of all four characters.
        EXPECT_EQ(10 + abcd.cx, now.x);
        SetTextAlign(dc, TA_LEFT);
    });
    RECT ink = BoxOf(image, Ink);
    EXPECT_LT(ink.right, 10 + abcd.cx + 2) << "drawn at the current position, not at (200, 150)";
    EXPECT_LT(ink.bottom, 10 + 20);
}

TEST_F(GdiTextTest, WideFormsDrawCharactersBeyondTheAnsiCodePage) {
    const WCHAR text[] = L"\x0416\x03A9\x20AC";   // Cyrillic Zhe, Greek Omega, the euro sign
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32W(dc, text, 3, &size));
    // A low bound of four pixels a character, enough to show that the three characters have real
    // widths, without tying the test to one font.
    EXPECT_GT(size.cx, 3 * 4);
    robot::Image image = Draw([&](HDC dc) { TextOutW(dc, 20, 20, text, 3); });
    RECT ink = BoxOf(image, Ink);
    EXPECT_LT(ink.left, ink.right);
    EXPECT_LE(ink.right, 20 + size.cx + 1);
    // A character the font's face lacks comes from a face that has it (the
    // snowman from DejaVu Sans), not as the face's default glyph, which a
    // character no face has gets.
    int snowman = 0, unknown = 0;
    // First and last character are the same, so the call writes a single width, which fits the one
    // int behind the pointer.
    ASSERT_TRUE(GetCharWidth32W(dc, 0x2603, 0x2603, &snowman));
    // U+E000 lies in Unicode's private use area, where the standard assigns no character. Its
    // width stands for the default glyph, and a snowman of that same width would suggest that no
    // other face had been tried.
    ASSERT_TRUE(GetCharWidth32W(dc, 0xE000, 0xE000, &unknown));
    EXPECT_NE(unknown, snowman);
    robot::Image other = Draw([&](HDC dc) { TextOutW(dc, 20, 20, L"\x2603", 1); });
    RECT drawn = BoxOf(other, Ink);
    EXPECT_LT(drawn.left, drawn.right);
    EXPECT_LE(drawn.right, 20 + snowman + 1);
}

TEST_F(GdiTextTest, TabsStopEveryEightAverageWidthsOrWhereTheyAreSet) {
    TEXTMETRICA tm = Metrics();
    SIZE b = Extent("b");
    // No stops are given, so they lie 8 average widths apart. The "a" is narrower than that, so
    // "b" begins at the first stop: with an average width of 7 that is at 56. The low word holds
    // the width, the high word the height.
    DWORD plain = GetTabbedTextExtentA(dc, "a\tb", 3, 0, nullptr);
    EXPECT_EQ(8 * tm.tmAveCharWidth + b.cx, LOWORD(plain));
    EXPECT_EQ(tm.tmHeight, HIWORD(plain));
    INT stop = 100;
    EXPECT_EQ(100 + b.cx, LOWORD(GetTabbedTextExtentA(dc, "a\tb", 3, 1, &stop)));
    robot::Image image = Draw([&](HDC dc) {
        // The last argument is the origin from which stops are counted. It equals the text's own x
        // of 10, so the stop at 100 lies at 110 in the window, while the returned width still
        // counts from the start of the text.
        LONG extent = TabbedTextOutA(dc, 10, 10, "\tX", 2, 1, &stop, 10);
        EXPECT_EQ(100 + Extent("X").cx, LOWORD(extent));
    });
    RECT ink = BoxOf(image, Ink);
    EXPECT_NEAR(110, ink.left, 2) << Describe(ink);
}

}   // namespace

namespace {

// Collects what one enumeration hands to ListOne, which gets a pointer to it through the LPARAM.
// The three vectors grow together, so the same index in each belongs to the same font.
struct Listing {
    std::vector<std::string> faces;
    std::vector<std::string> styles;
    std::vector<DWORD> types;
    int stopAfter = -1;   // the callback returns 0 after this many
};

int CALLBACK ListOne(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD type, LPARAM data) {
    Listing* listing = reinterpret_cast<Listing*>(data);
    listing->faces.push_back(font->lfFaceName);
    // The enumeration passes a LOGFONT that is the first member of an ENUMLOGFONT, so the pointer
    // can be cast to the larger structure to reach the style name behind it.
    listing->styles.push_back(reinterpret_cast<const char*>(reinterpret_cast<const ENUMLOGFONTA*>(font)->elfStyle));
    listing->types.push_back(type);
    EXPECT_GT(metrics->tmHeight, 0);
    // Any value but 0 continues the listing; 7 is an unusual one, so the test can tell it in the
    // enumeration's result. With stopAfter 2 the first call returns 7 and the second, having
    // stored its font, returns 0.
    return listing->stopAfter >= 0 && int(listing->faces.size()) >= listing->stopAfter ? 0 : 7;
}

TEST_F(GdiTextTest, TheFontsAreListedByFamilyAndByStyle) {
    Listing families;
    EXPECT_EQ(7, EnumFontFamiliesA(dc, nullptr, ListOne, LPARAM(&families))) << "the callback's last answer";
    ASSERT_FALSE(families.faces.empty());
    EXPECT_TRUE(std::is_sorted(families.faces.begin(), families.faces.end()));
    // In a sorted list equal names stand side by side, so looking at neighbours is enough to find
    // any duplicate.
    EXPECT_EQ(families.faces.end(), std::adjacent_find(families.faces.begin(), families.faces.end()))
        << "each family once";
    EXPECT_NE(families.faces.end(), std::find(families.faces.begin(), families.faces.end(), "Liberation Sans"));
    for (DWORD type : families.types) EXPECT_EQ(DWORD(TRUETYPE_FONTTYPE), type);

    Listing styles;
    // With a name given, the listing goes through that family's styles, where the call without one
    // gave one entry for each family.
    EnumFontFamiliesA(dc, "Liberation Sans", ListOne, LPARAM(&styles));
    EXPECT_GE(styles.faces.size(), 4u) << "regular, bold, italic, bold italic";
    for (const std::string& face : styles.faces) EXPECT_EQ("Liberation Sans", face);
    EXPECT_EQ("Regular", styles.styles.front());
    EXPECT_NE(styles.styles.end(), std::find(styles.styles.begin(), styles.styles.end(), "Bold"));

    Listing stopped;
    stopped.stopAfter = 2;
    EXPECT_EQ(0, EnumFontFamiliesA(dc, nullptr, ListOne, LPARAM(&stopped)));
    EXPECT_EQ(2u, stopped.faces.size()) << "a 0 from the callback ends the listing";

    LOGFONTA none{};
    strcpy(none.lfFaceName, "No Such Family Anywhere");
    Listing nothing;
    // When the callback is not called at all, the function returns 1, which differs from both
    // values that ListOne returns.
    EXPECT_EQ(1, EnumFontFamiliesExA(dc, &none, ListOne, LPARAM(&nothing), 0));
    EXPECT_TRUE(nothing.faces.empty());
}

}   // namespace

namespace {

TEST_F(GdiTextTest, TheMappingModeSizesAFontInLogicalUnits) {
    HFONT font = CreateFontA(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    ASSERT_TRUE(font);
    HGDIOBJ old = SelectObject(dc, font);
    // Measured while the DC still maps one logical unit to one pixel; everything after the change
    // of mode is compared with these values.
    TEXTMETRICA plain = Metrics();
    SIZE plainSize = Extent("HELLO");
    robot::Image small = Draw([&](HDC dc) { TextOutA(dc, 10, 10, "HELLO", 5); });
    RECT smallInk = BoxOf(small, Ink);
    // Two device pixels to a logical unit each way.
    SetMapMode(dc, MM_ANISOTROPIC);
    // The ratio of viewport to window extent is the scale: 2 to 1 each way. The extents come after
    // SetMapMode because they are ignored while the mode is MM_TEXT.
    SetWindowExtEx(dc, 1, 1, nullptr);
    SetViewportExtEx(dc, 2, 2, nullptr);
    TEXTMETRICA scaled = Metrics();
    EXPECT_NEAR(plain.tmHeight, scaled.tmHeight, 1) << "the same in logical units";
    // Fonts are realised in whole device pixels, so halving the larger font's widths need not give
    // exactly the small font's numbers.
    EXPECT_NEAR(plainSize.cx, Extent("HELLO").cx, 3);
    // Logical (5, 5) is device (10, 10), the point of the first drawing, so the two pictures
    // differ only in the size of the text.
    robot::Image large = Draw([&](HDC dc) { TextOutA(dc, 5, 5, "HELLO", 5); });
    RECT largeInk = BoxOf(large, Ink);
    EXPECT_NEAR(2 * (smallInk.bottom - smallInk.top), largeInk.bottom - largeInk.top, 3)
        << Describe(smallInk) << " then " << Describe(largeInk);
    EXPECT_NEAR(2 * (smallInk.right - smallInk.left), largeInk.right - largeInk.left, 6);
    // The gap between the text's point and the top of its ink doubles as well. If the small ink
    // starts at 13, the gap is 3, so the large ink should start at 16, and 16 - 2 * 3 gives the 10
    // expected.
    EXPECT_NEAR(10, largeInk.top - (smallInk.top - 10) * 2, 3) << "drawn from (10, 10) on the device";
    SetMapMode(dc, MM_TEXT);
    EXPECT_EQ(plain.tmHeight, Metrics().tmHeight);
    SelectObject(dc, old);
    DeleteObject(font);
}

}   // namespace

namespace {

// The 900 given twice is in tenths of a degree, for the slope of the line and of each character.
// Both turn together, so the word keeps its shape and only its direction changes.
TEST_F(GdiTextTest, AnEscapementTurnsTheBaseLine) {
    // 90 degrees: the text goes up from its point, the top of its cell (where the
    // point is) facing left, its base line an ascent to the right of the point.
    HFONT font = CreateFontA(-20, 0, 900, 900, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    ASSERT_TRUE(font);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm = Metrics();
    SIZE size = Extent("HELLO");
    EXPECT_GT(size.cx, size.cy) << "extents are the unturned text's";
    // The point lies near the bottom edge, which leaves the 180 pixels above it for the word to
    // climb.
    robot::Image image = Draw([&](HDC dc) { TextOutA(dc, 100, 180, "HELLO", 5); });
    RECT ink = BoxOf(image, Ink);
    ASSERT_LT(ink.left, ink.right);
    EXPECT_GT(ink.bottom - ink.top, ink.right - ink.left) << "upright: " << Describe(ink);
    EXPECT_LE(ink.bottom, 180 + 1) << Describe(ink);
    // The extent now counts upwards, so the word ends about size.cx above its point.
    EXPECT_NEAR(180 - size.cx, ink.top, 4) << Describe(ink);
    EXPECT_GE(ink.left, 100 - 1) << Describe(ink);
    // The capitals stand on the base line, which now lies an ascent to the right of the point, so
    // their ink must stay between x 100 and there.
    EXPECT_LE(ink.right, 100 + tm.tmAscent + 1) << Describe(ink);
    SelectObject(dc, old);
    DeleteObject(font);
}

}   // namespace
