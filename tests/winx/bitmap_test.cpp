// Bitmaps, memory DCs and blits, read back pixel by pixel: the raster
// operations against their Boolean formulas, DIB sections of every depth
// (GDI drawing shows in the bits, the program's writes show in blits),
// monochrome bitmaps in a DC's colours, stretching modes, clip regions,
// LoadBitmap, ScrollWindowEx, and DIB headers that must be refused.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "winx_test_support.h"

namespace {

// Keeps the 24 colour bits, so that whatever stands in a pixel's top byte cannot decide a
// comparison.
uint32_t Mask(COLORREF c) { return c & 0xFFFFFF; }

// The right and bottom edges are exclusive, as in any RECT: Fill(dc, 2, 1, 9, 3, c) paints x 2 to
// 8 and y 1 to 2. FillRect takes the brush as an argument, so it is never selected and can be
// deleted at once.
void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
    RECT rect{left, top, right, bottom};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// A memory DC with a colour bitmap of the screen's format selected.
struct MemoryDc {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    // The bitmap is made compatible with the screen, not with the new memory DC: that one still
    // holds its default monochrome bitmap, and a bitmap made from it would have one bit per pixel.
    MemoryDc(int width, int height) {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
    }
    // The order matters: the bitmap can only be deleted once it is out of the DC, so the old one
    // goes back in first.
    ~MemoryDc() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
};

// ---- Raster operations ---------------------------------------------------------------------
struct RopCase {
    const char* name;
    DWORD rop;
    // Works on whole COLORREF values, bit by bit, so the channel order does not matter. A
    // complement also sets the top byte; the caller masks it off.
    uint32_t (*formula)(uint32_t p, uint32_t s, uint32_t d);
};

// One row per operation, with p the brush, s the source and d the destination before the blit.
// With the test's colours SRCERASE takes s = 0xF00F55 and d = 0x993CA0, hence ~d = 0x66C35F in the
// colour bits, and gives 0x600355.
const RopCase ROPS[] = {
    {"SRCCOPY", SRCCOPY, [](uint32_t, uint32_t s, uint32_t) { return s; }},
    {"SRCPAINT", SRCPAINT, [](uint32_t, uint32_t s, uint32_t d) { return s | d; }},
    {"SRCAND", SRCAND, [](uint32_t, uint32_t s, uint32_t d) { return s & d; }},
    {"SRCINVERT", SRCINVERT, [](uint32_t, uint32_t s, uint32_t d) { return s ^ d; }},
    {"SRCERASE", SRCERASE, [](uint32_t, uint32_t s, uint32_t d) { return s & ~d; }},
    {"NOTSRCCOPY", NOTSRCCOPY, [](uint32_t, uint32_t s, uint32_t) { return ~s; }},
    {"NOTSRCERASE", NOTSRCERASE, [](uint32_t, uint32_t s, uint32_t d) { return ~(s | d); }},
    {"MERGECOPY", MERGECOPY, [](uint32_t p, uint32_t s, uint32_t) { return p & s; }},
    {"MERGEPAINT", MERGEPAINT, [](uint32_t, uint32_t s, uint32_t d) { return ~s | d; }},
    {"PATCOPY", PATCOPY, [](uint32_t p, uint32_t, uint32_t) { return p; }},
    {"PATPAINT", PATPAINT, [](uint32_t p, uint32_t s, uint32_t d) { return p | ~s | d; }},
    {"PATINVERT", PATINVERT, [](uint32_t p, uint32_t, uint32_t d) { return p ^ d; }},
    {"DSTINVERT", DSTINVERT, [](uint32_t, uint32_t, uint32_t d) { return ~d; }},
    {"BLACKNESS", BLACKNESS, [](uint32_t, uint32_t, uint32_t) { return 0u; }},
    {"WHITENESS", WHITENESS, [](uint32_t, uint32_t, uint32_t) { return 0xFFFFFFu; }},
    // Source where it is set, else the pattern: (D ^ P) & S ^ P with D as the selector's other side.
    {"PSDPxax", 0x00B8074A, [](uint32_t p, uint32_t s, uint32_t d) { return ((d ^ p) & s) ^ p; }},
    {"DPSao (D | (P & S))", 0x00EA02E9, [](uint32_t p, uint32_t s, uint32_t d) { return d | (p & s); }},
};

// The destinations a blit may go to: a memory DC's bitmap, a 32-bit DIB
// section (read from its bits), and a window.
enum class Target { Memory, DibSection, Window };

TEST(Blits, EveryRasterOperationGivesItsFormulaOnEveryTarget) {
    // Across their 24 bits these three colours show all eight combinations of a pattern, source
    // and destination bit, so an operation with one wrong entry in its truth table gives a wrong
    // colour.
    const COLORREF P = RGB(0x33, 0xCC, 0x0F), S = RGB(0x55, 0x0F, 0xF0), D = RGB(0xA0, 0x3C, 0x99);
    HWND window = winxtest::CreateTestWindow(WS_POPUP, 50, 50, 120, 80);
    winxtest::ShowAndSettle(window);
    MemoryDc source(8, 8);
    Fill(source.dc, 0, 0, 8, 8, S);
    for (Target target : {Target::Memory, Target::DibSection, Target::Window}) {
        for (const RopCase& c : ROPS) {
            SCOPED_TRACE(std::string(c.name) + " into " +
                         (target == Target::Memory       ? "a memory DC"
                          : target == Target::DibSection ? "a DIB section"
                                                         : "a window"));
            // Made anew for each operation. The DIB section is selected into this DC in place of
            // its bitmap, while for the window only the variable dc is pointed elsewhere and this
            // DC goes unused.
            MemoryDc memory(8, 8);
            HDC dc = memory.dc;
            uint32_t* bits = nullptr;
            HBITMAP section = nullptr;
            HGDIOBJ previous = nullptr;
            if (target == Target::DibSection) {
                BITMAPINFO info{};
                // The negative height makes the DIB top-down, so that bits[y * 8 + x] is the pixel
                // at (x, y); at 32 bits the rows need no padding.
                info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 8, -8, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
                section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
                ASSERT_TRUE(section && bits);
                previous = SelectObject(dc, section);
            } else if (target == Target::Window) {
                dc = GetDC(window);
            }
            // The window is shared by all operations and still shows the last result, so the
            // destination colour is laid down afresh each time.
            Fill(dc, 0, 0, 8, 8, D);
            HBRUSH brush = CreateSolidBrush(P);
            HGDIOBJ oldBrush = SelectObject(dc, brush);
            // Covers x and y from 2 to 5: (3, 3) lies inside, while (1, 1) and (6, 6) lie just
            // outside two opposite corners.
            EXPECT_TRUE(BitBlt(dc, 2, 2, 4, 4, source.dc, 0, 0, c.rop));
            // The brush must leave the DC before it is deleted, and the window's DC must be given
            // back without it.
            SelectObject(dc, oldBrush);
            DeleteObject(brush);
            uint32_t expected = c.formula(P, S, D) & 0xFFFFFF;
            if (target == Target::DibSection) {
                // GDI may hold drawing back in a batch. Reading the bits through the pointer goes
                // round GDI, so the batch has to be carried out first; GetPixel in the other
                // branch needs no such step.
                GdiFlush();
                // A 32-bit DIB holds 0x00RRGGBB; COLORREF is 0x00BBGGRR.
                uint32_t pixel = bits[3 * 8 + 3] & 0xFFFFFF;
                // Swaps the outer two bytes of the expected colour: for SRCCOPY 0xF00F55 becomes
                // 0x550FF0.
                EXPECT_EQ(pixel, (expected & 0xFF) << 16 | (expected & 0xFF00) | (expected >> 16));
                EXPECT_EQ(bits[0] & 0xFFFFFF, (Mask(D) & 0xFF) << 16 | (Mask(D) & 0xFF00) | (Mask(D) >> 16))
                    << "outside the blit";
            } else {
                EXPECT_EQ(Mask(GetPixel(dc, 3, 3)), expected);
                EXPECT_EQ(Mask(GetPixel(dc, 1, 1)), Mask(D)) << "outside the blit";
                EXPECT_EQ(Mask(GetPixel(dc, 6, 6)), Mask(D)) << "outside the blit";
            }
            if (target == Target::DibSection) {
                // Puts the memory DC's own bitmap back, which frees the section for deletion and
                // leaves the DC as its destructor expects it.
                SelectObject(dc, previous);
                DeleteObject(section);
            } else if (target == Target::Window) {
                ReleaseDC(window, dc);
            }
        }
    }
    DestroyWindow(window);
}

// ---- Monochrome bitmaps -----------------------------------------------------------------------
TEST(Blits, MonochromeBitmapsTakeTheDcsColoursBothWays) {
    // 1 bits are white: the background colour; 0 bits black: the text colour.
    WORD rows[2] = {0x0040, 0x0080};   // row 0: pixel 1 set; row 1: pixel 0 set (first byte, high bit first)
    // Rows of a CreateBitmap bitmap are padded to 16 bits, hence one WORD for each row of two
    // pixels. The low byte comes first in memory: 0x0040 is the bytes 40 00, whose second-highest
    // bit is pixel 1.
    HBITMAP mono = CreateBitmap(2, 2, 1, 1, rows);
    HDC screen = GetDC(nullptr);
    HDC monoDc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(monoDc, mono);
    MemoryDc colour(4, 4);
    // The colours are set in the destination DC, since that is where GDI takes them from when a
    // monochrome source is blitted into a colour bitmap.
    SetTextColor(colour.dc, RGB(200, 0, 0));
    SetBkColor(colour.dc, RGB(0, 0, 200));
    BitBlt(colour.dc, 0, 0, 2, 2, monoDc, 0, 0, SRCCOPY);
    EXPECT_EQ(Mask(GetPixel(colour.dc, 0, 0)), Mask(RGB(200, 0, 0)));
    EXPECT_EQ(Mask(GetPixel(colour.dc, 1, 0)), Mask(RGB(0, 0, 200)));
    EXPECT_EQ(Mask(GetPixel(colour.dc, 0, 1)), Mask(RGB(0, 0, 200)));
    EXPECT_EQ(Mask(GetPixel(colour.dc, 1, 1)), Mask(RGB(200, 0, 0)));

    // Into monochrome: the source's background colour becomes white, everything else black.
    Fill(colour.dc, 0, 0, 4, 4, RGB(10, 20, 30));
    // Only pixel (1, 0) gets the colour that becomes the background below; its neighbours keep the
    // dark one.
    Fill(colour.dc, 1, 0, 2, 1, RGB(0, 255, 0));
    // In this direction the background colour of the source DC counts. The match is by exact
    // colour, not by brightness: the dark pixel turns black because it differs from the
    // background.
    SetBkColor(colour.dc, RGB(0, 255, 0));
    BitBlt(monoDc, 0, 0, 2, 2, colour.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(Mask(GetPixel(monoDc, 0, 0)), 0u);
    EXPECT_EQ(Mask(GetPixel(monoDc, 1, 0)), 0xFFFFFFu);
    // A bitmap compatible with a memory DC that holds its default bitmap is monochrome.
    HBITMAP compatible = CreateCompatibleBitmap(CreateCompatibleDC(nullptr), 4, 4);
    BITMAP description{};
    // GetObject returns the number of bytes it stored, so a full structure is the sign of success.
    ASSERT_EQ(GetObject(compatible, sizeof description, &description), int(sizeof description));
    EXPECT_EQ(description.bmBitsPixel, 1);
    // A bitmap selected into a DC cannot be deleted; once deselected it can.
    EXPECT_FALSE(DeleteObject(mono));
    // From here on the DC holds its default bitmap again, which is what allows the deletion that
    // was refused a moment ago.
    SelectObject(monoDc, old);
    EXPECT_TRUE(DeleteObject(mono));
    DeleteDC(monoDc);
    DeleteObject(compatible);
}

// A black and a white pixel are shrunk into one. BLACKONWHITE combines them with AND, so black
// survives; WHITEONBLACK combines them with OR, so white does.
TEST(Blits, StretchModesDecideWhatShrinkingKeeps) {
    struct Case {
        int mode;
        COLORREF expected;
    };
    const Case cases[] = {{BLACKONWHITE, RGB(0, 0, 0)}, {WHITEONBLACK, RGB(255, 255, 255)}};
    MemoryDc source(2, 1);
    Fill(source.dc, 0, 0, 1, 1, RGB(0, 0, 0));
    Fill(source.dc, 1, 0, 2, 1, RGB(255, 255, 255));
    for (const Case& c : cases) {
        // The stretching mode belongs to the DC, so each case gets a new one and the growing test
        // after the loop runs in the default mode.
        MemoryDc target(4, 4);
        SetStretchBltMode(target.dc, c.mode);
        StretchBlt(target.dc, 0, 0, 1, 1, source.dc, 0, 0, 2, 1, SRCCOPY);
        EXPECT_EQ(Mask(GetPixel(target.dc, 0, 0)), Mask(c.expected)) << "mode " << c.mode;
    }
    // Growing repeats every pixel; a negative width mirrors.
    MemoryDc target(8, 2);
    // Two pixels become eight, a factor of four: x 0 to 3 are black and x 4 to 7 white. The checks
    // at 3 and 4 sit on either side of the boundary.
    StretchBlt(target.dc, 0, 0, 8, 2, source.dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(Mask(GetPixel(target.dc, 3, 1)), 0u);
    EXPECT_EQ(Mask(GetPixel(target.dc, 4, 0)), 0xFFFFFFu);
    // Starting at x = 8 with width -8 covers the same eight columns from right to left, so black
    // now lies on the right.
    StretchBlt(target.dc, 8, 0, -8, 2, source.dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(Mask(GetPixel(target.dc, 0, 0)), 0xFFFFFFu);
    // The last column, 7, is the first one drawn: the start at 8 is itself outside.
    EXPECT_EQ(Mask(GetPixel(target.dc, 7, 0)), 0u);
}

// MAKEROP4 packs two operations, the foreground one first; each mask bit picks which of them
// applies to its pixel. The mask 0xA0 is 1010 0000 in binary, so pixels 0 and 2 take the source
// and pixels 1 and 3 the other operation.
TEST(Blits, MaskBltTakesTheForegroundOperationWhereTheMaskIsSet) {
    MemoryDc source(4, 1), target(4, 1);
    Fill(source.dc, 0, 0, 4, 1, RGB(255, 0, 0));
    Fill(target.dc, 0, 0, 4, 1, RGB(0, 0, 255));
    WORD maskRow = 0x00A0;   // pixels 0 and 2 set (the first byte, high bit first)
    HBITMAP mask = CreateBitmap(4, 1, 1, 1, &maskRow);
    // Set: the source; clear: the destination inverted.
    EXPECT_TRUE(MaskBlt(target.dc, 0, 0, 4, 1, source.dc, 0, 0, mask, 0, 0, MAKEROP4(SRCCOPY, DSTINVERT)));
    // The source is red and the destination blue; blue inverted is yellow, RGB(255, 255, 0).
    const COLORREF expected[4] = {RGB(255, 0, 0), RGB(255, 255, 0), RGB(255, 0, 0), RGB(255, 255, 0)};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Mask(GetPixel(target.dc, x, 0)), Mask(expected[x])) << x;
    DeleteObject(mask);
}

// ---- DIB sections ---------------------------------------------------------------------------
// A pixel of a DIB's bits, read here without winx: 0xRRGGBB.
uint32_t PixelOfBits(const BYTE* bits, int bpp, int width, int height, bool topDown, const RGBQUAD* table, int x,
                     int y) {
    // Rows are padded to whole 32-bit words. At 13 pixels of 24 bits this is (312 + 31) / 32 * 4 =
    // 40 bytes for 39 bytes of pixels. The cast keeps the product out of int arithmetic.
    size_t stride = (size_t(width) * bpp + 31) / 32 * 4;
    // A bottom-up DIB stores its lowest row first: with height 5, y = 0 is the fifth row in
    // memory.
    const BYTE* row = bits + (topDown ? size_t(y) : size_t(height - 1 - y)) * stride;
    auto fromTable = [&](unsigned index) {
        return uint32_t(table[index].rgbRed) << 16 | uint32_t(table[index].rgbGreen) << 8 | table[index].rgbBlue;
    };
    switch (bpp) {
    // The leftmost pixel is the highest bit of its byte, so x = 0 is shifted down by 7 and x = 7
    // not at all.
    case 1: return fromTable((row[x / 8] >> (7 - x % 8)) & 1);
    // Two pixels share a byte, the even x in the high half and the odd x in the low half.
    case 4: return fromTable((row[x / 2] >> (x % 2 ? 0 : 4)) & 15);
    case 8: return fromTable(row[x]);
    case 16: {
        unsigned v = row[2 * x] | row[2 * x + 1] << 8;   // 5-5-5
        // Spreads 0 to 31 over 0 to 255, rounding down: 31 gives 255 and 16 gives 131. Only 0 and
        // 31 come out as 0 and 255, which is why the test draws in full or absent channels.
        return uint32_t(((v >> 10) & 31) * 255 / 31) << 16 | uint32_t(((v >> 5) & 31) * 255 / 31) << 8 |
               uint32_t((v & 31) * 255 / 31);
    }
    // Blue comes first in memory, then green and red, here and at 32 bits.
    case 24: return uint32_t(row[3 * x + 2]) << 16 | uint32_t(row[3 * x + 1]) << 8 | row[3 * x];
    // Taken as 32 bits per pixel; the fourth byte carries no colour and is left out.
    default: return uint32_t(row[4 * x + 2]) << 16 | uint32_t(row[4 * x + 1]) << 8 | row[4 * x];
    }
}

// The counterpart of PixelOfBits with the same row arithmetic. The last argument is an index into
// the colour table at 1, 4 and 8 bits, and 0xRRGGBB above that; at 4 bits it must not exceed 15,
// or it would spill into the neighbouring pixel.
void WritePixelOfBits(BYTE* bits, int bpp, int width, int height, bool topDown, int x, int y, uint32_t rgbOrIndex) {
    size_t stride = (size_t(width) * bpp + 31) / 32 * 4;
    BYTE* row = bits + (topDown ? size_t(y) : size_t(height - 1 - y)) * stride;
    switch (bpp) {
    // Clears this pixel's bit before setting it, so the other seven pixels in the byte keep their
    // values and a 0 can overwrite a 1.
    case 1: row[x / 8] = BYTE((row[x / 8] & ~(0x80 >> (x % 8))) | ((rgbOrIndex & 1) << (7 - x % 8))); break;
    case 4: row[x / 2] = BYTE(x % 2 ? (row[x / 2] & 0xF0) | rgbOrIndex : (row[x / 2] & 0x0F) | rgbOrIndex << 4); break;
    case 8: row[x] = BYTE(rgbOrIndex); break;
    case 16: {
        // Keeps the top five bits of each channel: red sits at bits 16 to 23, so its five start at
        // bit 19. Blue, 0x0000FF, becomes 0x001F.
        unsigned v = ((rgbOrIndex >> 19) & 31) << 10 | ((rgbOrIndex >> 11) & 31) << 5 | ((rgbOrIndex >> 3) & 31);
        row[2 * x] = BYTE(v);
        row[2 * x + 1] = BYTE(v >> 8);
        break;
    }
    case 24:
        row[3 * x] = BYTE(rgbOrIndex);
        row[3 * x + 1] = BYTE(rgbOrIndex >> 8);
        row[3 * x + 2] = BYTE(rgbOrIndex >> 16);
        break;
    default:
        row[4 * x] = BYTE(rgbOrIndex);
        row[4 * x + 1] = BYTE(rgbOrIndex >> 8);
        row[4 * x + 2] = BYTE(rgbOrIndex >> 16);
        row[4 * x + 3] = 0;
        break;
    }
}

// Runs each depth in both row orders. First GDI draws and the bits are read directly, then a pixel
// is written directly and read through GDI, so both views must be of the same pixels.
TEST(DibSections, GdiDrawingShowsInTheBitsAndTheProgramsWritesInBlits) {
    // Colours every depth holds exactly: in the tables, and in 5 bits per channel.
    const COLORREF RED = RGB(255, 0, 0), BLUE = RGB(0, 0, 255), WHITE = RGB(255, 255, 255);
    for (int bpp : {1, 4, 8, 16, 24, 32})
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(std::to_string(bpp) + " bits, " + (topDown ? "top-down" : "bottom-up"));
            // At 1, 4, 8, 16 and 24 bits a row of 13 pixels does not end on a 32-bit boundary: 13
            // bytes are padded to 16, for example. At 32 bits the 52 bytes fit exactly.
            const int W = 13, H = 5;   // rows that need padding
            // BITMAPINFO has room for just one table entry, so this structure of the same layout
            // provides the space behind the header and is cast when it is passed on.
            struct {
                BITMAPINFOHEADER header;
                RGBQUAD colours[16];
            } info{};
            info.header =
                BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), W, topDown ? -H : H, 1, WORD(bpp), BI_RGB, 0, 0, 0, 0, 0};
            // Black, white, red, blue at 1 bit only the first two.
            RGBQUAD table[4] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 255, 0}, {255, 0, 0, 0}};
            // The table rows are blue, green, red, reserved, so index 2 is red and index 3 is
            // blue. Above 8 bits pixels hold their colour themselves and no table is needed.
            int colours = bpp == 1 ? 2 : bpp <= 8 ? 4 : 0;
            for (int i = 0; i < colours; ++i) info.colours[i] = table[i];
            // A zero here would mean a full table, 256 entries at 8 bits, far more than the
            // structure holds. The count keeps the reading within the entries filled in above.
            info.header.biClrUsed = DWORD(colours);
            BYTE* bits = nullptr;
            HDC dc = CreateCompatibleDC(nullptr);
            HBITMAP section = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                               reinterpret_cast<void**>(&bits), nullptr, 0);
            ASSERT_TRUE(section && bits);
            DIBSECTION description{};
            ASSERT_EQ(GetObject(section, sizeof description, &description), int(sizeof description));
            // The address reported by GetObject must be the one handed out at creation.
            EXPECT_EQ(description.dsBm.bmBits, bits);
            EXPECT_EQ(description.dsBm.bmWidthBytes, LONG((W * bpp + 31) / 32 * 4));
            EXPECT_EQ(description.dsBmih.biHeight, topDown ? -H : H);
            HGDIOBJ old = SelectObject(dc, section);
            // A 1-bit section has only black and white in its table, so white stands in for red
            // there.
            COLORREF drawn = bpp == 1 ? WHITE : RED;
            Fill(dc, 2, 1, 9, 3, drawn);
            GdiFlush();
            // Translates between the two byte orders: red is 0x0000FF as a COLORREF but 0xFF0000
            // as PixelOfBits returns it.
            EXPECT_EQ(PixelOfBits(bits, bpp, W, H, topDown, info.colours, 2, 1),
                      Mask(drawn) == 0xFF ? 0xFF0000u : 0xFFFFFFu);
            EXPECT_EQ(PixelOfBits(bits, bpp, W, H, topDown, info.colours, 8, 2),
                      PixelOfBits(bits, bpp, W, H, topDown, info.colours, 2, 1));
            // Column 9 and row 3 are the first ones past the exclusive edges. A new section's bits
            // are zero, which is black at all these depths.
            EXPECT_EQ(PixelOfBits(bits, bpp, W, H, topDown, info.colours, 9, 2), 0u) << "right of the rectangle";
            EXPECT_EQ(PixelOfBits(bits, bpp, W, H, topDown, info.colours, 2, 3), 0u) << "below the rectangle";

            // The program writes a pixel; GDI sees it, and keeps what it drew.
            uint32_t written = bpp <= 8 ? (bpp == 1 ? 1u : 3u) : 0x0000FFu;   // white at 1 bit, blue otherwise
            // The bottom right pixel: the last one before the row's padding, and in a bottom-up
            // section part of the first row in memory. A wrong stride or a wrong row order would
            // miss it.
            WritePixelOfBits(bits, bpp, W, H, topDown, 12, 4, written);
            COLORREF expected = bpp == 1 ? WHITE : BLUE;
            EXPECT_EQ(Mask(GetPixel(dc, 12, 4)), Mask(expected));
            EXPECT_EQ(Mask(GetPixel(dc, 2, 1)), Mask(drawn));
            // GetPixel looks at the section alone; the blit also checks that the program's write
            // reaches another bitmap, converted to the screen's format.
            MemoryDc copy(W, H);
            BitBlt(copy.dc, 0, 0, W, H, dc, 0, 0, SRCCOPY);
            EXPECT_EQ(Mask(GetPixel(copy.dc, 12, 4)), Mask(expected));
            EXPECT_EQ(Mask(GetPixel(copy.dc, 5, 2)), Mask(drawn));
            EXPECT_EQ(Mask(GetPixel(copy.dc, 0, 0)), 0u);
            SelectObject(dc, old);
            DeleteDC(dc);
            EXPECT_TRUE(DeleteObject(section));
        }
}

// Reads a bitmap into 24-bit rows, changes one pixel there and writes the rows back; the pixel
// left alone must come through unchanged.
TEST(DibSections, GetDIBitsAndSetDIBitsRoundTrip) {
    MemoryDc memory(3, 2);
    Fill(memory.dc, 0, 0, 3, 2, RGB(10, 20, 30));
    Fill(memory.dc, 0, 0, 1, 1, RGB(200, 100, 50));
    SelectObject(memory.dc, GetStockObject(BLACK_BRUSH));   // a bitmap is read outside its DC too
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    // Without a buffer the call only fills in the header, for which biSize is all it needs
    // beforehand.
    ASSERT_EQ(GetDIBits(memory.dc, memory.bitmap, 0, 2, nullptr, &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(info.bmiHeader.biWidth, 3);
    EXPECT_EQ(info.bmiHeader.biHeight, 2);
    // Replaces the header just filled in, which describes the bitmap's own format, by the format
    // wanted: 24 bits, bottom-up, no compression.
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 3, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    // Three pixels of three bytes make 9, padded to 12 bytes a row; the second row starts at index
    // 12.
    BYTE bits[2 * 12] = {};
    ASSERT_EQ(GetDIBits(memory.dc, memory.bitmap, 0, 2, bits, &info, DIB_RGB_COLORS), 2);
    // Bottom-up: the top-left pixel opens the second row, blue first.
    EXPECT_EQ(bits[12], 50);
    EXPECT_EQ(bits[13], 100);
    EXPECT_EQ(bits[14], 200);
    // The first byte is the blue of the bottom left pixel, from RGB(10, 20, 30).
    EXPECT_EQ(bits[0], 30);
    bits[3] = 255;   // the bottom row's second pixel becomes blue
    bits[4] = bits[5] = 0;
    ASSERT_EQ(SetDIBits(memory.dc, memory.bitmap, 0, 2, bits, &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(Mask(GetPixel(memory.dc, 1, 1)), Mask(RGB(0, 0, 255)));
    EXPECT_EQ(Mask(GetPixel(memory.dc, 0, 0)), Mask(RGB(200, 100, 50)));
}

// Headers a program (or a file behind it) may hand over: none may be drawn
// from, and none may make winx touch memory it was not given.
TEST(DibSections, HeadersThatDescribeNoDrawableDibAreRefused) {
    struct Case {
        const char* name;
        BITMAPINFOHEADER header;
    };
    // The two size cases aim at the arithmetic. A width of 0x10000 at 32 bits makes rows of
    // 0x40000 bytes; times 0x10001 rows that is 0x400040000, which cut to 32 bits would look like
    // a harmless 0x40000. INT_MAX pixels overflow an int as soon as they are multiplied by the
    // depth, and INT_MIN has no positive counterpart to serve as a row count.
    const Case cases[] = {
        {"no width", {sizeof(BITMAPINFOHEADER), 0, 4, 1, 32, BI_RGB, 0, 0, 0, 0, 0}},
        {"negative width", {sizeof(BITMAPINFOHEADER), -4, 4, 1, 32, BI_RGB, 0, 0, 0, 0, 0}},
        {"no height", {sizeof(BITMAPINFOHEADER), 4, 0, 1, 32, BI_RGB, 0, 0, 0, 0, 0}},
        {"height INT_MIN", {sizeof(BITMAPINFOHEADER), 4, INT_MIN, 1, 32, BI_RGB, 0, 0, 0, 0, 0}},
        {"rows past 4 GiB", {sizeof(BITMAPINFOHEADER), 0x10000, 0x10001, 1, 32, BI_RGB, 0, 0, 0, 0, 0}},
        {"width overflowing a row", {sizeof(BITMAPINFOHEADER), INT_MAX, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0}},
        {"depth 7", {sizeof(BITMAPINFOHEADER), 4, 4, 1, 7, BI_RGB, 0, 0, 0, 0, 0}},
        {"two planes", {sizeof(BITMAPINFOHEADER), 4, 4, 2, 32, BI_RGB, 0, 0, 0, 0, 0}},
        {"run-length rows", {sizeof(BITMAPINFOHEADER), 4, 4, 1, 8, BI_RLE8, 0, 0, 0, 0, 0}},
        {"header size 3", {3, 4, 4, 1, 32, BI_RGB, 0, 0, 0, 0, 0}},
    };
    MemoryDc memory(4, 4);
    // Exactly 4 x 4 pixels of 32 bits, the size drawn below; a header that claims more describes
    // memory beyond this array.
    BYTE bits[64] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BITMAPINFO info{};
        info.bmiHeader = c.header;
        // Starts as a valid address so that the check for null proves the call cleared it.
        void* pointer = &info;
        EXPECT_EQ(CreateDIBSection(memory.dc, &info, DIB_RGB_COLORS, &pointer, nullptr, 0), nullptr);
        EXPECT_EQ(pointer, nullptr) << "the bits pointer is cleared";
        // These three report the number of rows handled, so 0 means nothing was drawn.
        EXPECT_EQ(SetDIBitsToDevice(memory.dc, 0, 0, 4, 4, 0, 0, 0, 4, bits, &info, DIB_RGB_COLORS), 0);
        EXPECT_EQ(StretchDIBits(memory.dc, 0, 0, 4, 4, 0, 0, 4, 4, bits, &info, DIB_RGB_COLORS, SRCCOPY), 0);
        EXPECT_EQ(SetDIBits(memory.dc, memory.bitmap, 0, 4, bits, &info, DIB_RGB_COLORS), 0);
    }
}

TEST(DibSections, SetDIBitsToDeviceDrawsTheRowsItIsGiven) {
    // A 2 x 4 bottom-up DIB of which only rows 1 and 2 (from the bottom) are handed over.
    MemoryDc memory(4, 6);
    Fill(memory.dc, 0, 0, 4, 6, RGB(0, 255, 0));
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 2, 4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    // Here the values are 0x00RRGGBB, so 0xFF0000 is red. The array starts with the first row
    // given, not with row 0 of the DIB.
    const DWORD rows[2][2] = {{0xFF0000, 0xFF0000}, {0x0000FF, 0x0000FF}};   // row 1 red, row 2 blue
    // The arguments 1, 2 before the bits are the first row supplied and the number of rows; the
    // result counts those rows, not the DIB's four. Row r lands at y = 1 + (3 - r), so row 2 goes
    // to y 2 and row 1 to y 3.
    EXPECT_EQ(SetDIBitsToDevice(memory.dc, 1, 1, 2, 4, 0, 0, 1, 2, rows, &info, DIB_RGB_COLORS), 2);
    // The DIB's row 3 is at the top (y 1), its row 0 at the bottom (y 4).
    EXPECT_EQ(Mask(GetPixel(memory.dc, 1, 1)), Mask(RGB(0, 255, 0))) << "row 3 was not given";
    EXPECT_EQ(Mask(GetPixel(memory.dc, 1, 2)), Mask(RGB(0, 0, 255)));
    EXPECT_EQ(Mask(GetPixel(memory.dc, 2, 3)), Mask(RGB(255, 0, 0)));
    EXPECT_EQ(Mask(GetPixel(memory.dc, 1, 4)), Mask(RGB(0, 255, 0))) << "row 0 was not given";
    EXPECT_EQ(Mask(GetPixel(memory.dc, 3, 2)), Mask(RGB(0, 255, 0))) << "right of the DIB";
}

TEST(Bitmaps, LoadBitmapAndLoadImageReadTheProgramsBitmapResource) {
    struct Case {
        const char* name;
        std::function<HBITMAP()> load;
        bool bitsShown;   // a DIB section: GetObject shows its bits
    };
    // The handle of the running test executable itself, in whose resources the bitmap FOUR is
    // looked up.
    HINSTANCE instance = GetModuleHandleA(nullptr);
    const Case cases[] = {
        {"LoadBitmap", [&] { return LoadBitmapA(instance, "FOUR"); }, false},
        {"LoadImage", [&] { return HBITMAP(LoadImageA(instance, "FOUR", IMAGE_BITMAP, 0, 0, 0)); }, false},
        {"LoadImage as a DIB section",
         [&] { return HBITMAP(LoadImageA(instance, "FOUR", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HBITMAP bitmap = c.load();
        ASSERT_NE(bitmap, nullptr);
        BITMAP description{};
        ASSERT_EQ(GetObject(bitmap, sizeof description, &description), int(sizeof description));
        EXPECT_EQ(description.bmWidth, 4);
        EXPECT_EQ(description.bmHeight, 2);
        // Bits show only for a DIB section; for the other two bitmaps GetObject leaves the pointer
        // null.
        EXPECT_EQ(description.bmBits != nullptr, c.bitsShown);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        // The four colours differ in each channel, so swapped red and blue or a mirrored row would
        // show. The lower row is black, which tells the two rows apart.
        const COLORREF top[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(Mask(GetPixel(dc, x, 0)), Mask(top[x])) << x;
            EXPECT_EQ(Mask(GetPixel(dc, x, 1)), 0u) << x;
        }
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    EXPECT_EQ(LoadBitmapA(instance, "NO SUCH BITMAP"), nullptr);
    EXPECT_EQ(LoadImageA(instance, "FOUR", IMAGE_BITMAP, 8, 8, 0), nullptr) << "another size";
}

// ---- Clip regions -----------------------------------------------------------------------------
TEST(Clipping, DrawingStaysInsideTheClipRegion) {
    MemoryDc memory(40, 40);
    Fill(memory.dc, 0, 0, 40, 40, RGB(255, 255, 255));
    // GetClipRgn writes into a region that must already exist, hence the empty one. It returns 0
    // when the DC has no clip region and 1 when it copied one.
    HRGN none = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(memory.dc, none), 0) << "no clip region at first";
    HRGN ellipse = CreateEllipticRgn(0, 0, 40, 40);
    EXPECT_EQ(SelectClipRgn(memory.dc, ellipse), COMPLEXREGION);
    // Cuts x and y 15 to 24 out of the ellipse, so the clip is a ring around the centre (20, 20).
    EXPECT_EQ(ExcludeClipRect(memory.dc, 15, 15, 25, 25), COMPLEXREGION);
    // Asks for the whole bitmap; what stays white was held back by the clip alone.
    Fill(memory.dc, 0, 0, 40, 40, RGB(255, 0, 0));
    EXPECT_EQ(Mask(GetPixel(memory.dc, 8, 20)), Mask(RGB(255, 0, 0)));
    EXPECT_EQ(Mask(GetPixel(memory.dc, 20, 20)), 0xFFFFFFu) << "the hole";
    EXPECT_EQ(Mask(GetPixel(memory.dc, 1, 1)), 0xFFFFFFu) << "the corner outside the ellipse";
    RECT box{};
    // The box only bounds the region: the hole does not change it, but the return value still
    // tells that the region is not a rectangle.
    EXPECT_EQ(GetClipBox(memory.dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 40);
    EXPECT_FALSE(PtVisible(memory.dc, 20, 20));
    EXPECT_TRUE(PtVisible(memory.dc, 8, 20));
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(memory.dc, copy), 1);
    EXPECT_FALSE(PtInRegion(copy, 20, 20));
    // The program's region stays its own: changing it changes no clip.
    SetRectRgn(ellipse, 0, 0, 1, 1);
    EXPECT_TRUE(PtVisible(memory.dc, 8, 20));
    // Narrows the clip to columns 0 to 9 of the ring, so that (30, 20), visible until now, drops
    // out.
    EXPECT_EQ(IntersectClipRect(memory.dc, 0, 0, 10, 40), COMPLEXREGION);
    EXPECT_FALSE(PtVisible(memory.dc, 30, 20));
    // Moves the clip, not the pixels: the part around (8, 20) now lies around (28, 20).
    EXPECT_EQ(OffsetClipRgn(memory.dc, 20, 0), COMPLEXREGION);
    EXPECT_TRUE(PtVisible(memory.dc, 28, 20));
    // A null region takes the clip away; the whole bitmap, a plain rectangle, is left, and the
    // former hole is visible again.
    EXPECT_EQ(SelectClipRgn(memory.dc, nullptr), SIMPLEREGION);
    EXPECT_TRUE(PtVisible(memory.dc, 20, 20));
    for (HRGN r : {none, ellipse, copy}) DeleteObject(r);
}

TEST(Clipping, RegionsAreFilledFramedAndInverted) {
    MemoryDc memory(30, 30);
    Fill(memory.dc, 0, 0, 30, 30, RGB(255, 255, 255));
    HRGN square = CreateRectRgn(5, 5, 25, 25);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    // Covers 5 to 24 in both directions, so (4, 4) is the nearest pixel outside the corner.
    EXPECT_TRUE(FillRgn(memory.dc, square, blue));
    EXPECT_EQ(Mask(GetPixel(memory.dc, 15, 15)), Mask(RGB(0, 0, 255)));
    EXPECT_TRUE(InvertRgn(memory.dc, square));
    EXPECT_EQ(Mask(GetPixel(memory.dc, 15, 15)), Mask(RGB(255, 255, 0)));
    EXPECT_EQ(Mask(GetPixel(memory.dc, 4, 4)), 0xFFFFFFu);
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    // The frame lies inside the region, 2 wide at the sides and 3 high at top and bottom: columns
    // 5 and 6 on the left, rows 5 to 7 at the top. The checks take the last framed pixel and the
    // first one beyond it.
    EXPECT_TRUE(FrameRgn(memory.dc, square, black, 2, 3));
    EXPECT_EQ(Mask(GetPixel(memory.dc, 6, 15)), 0u) << "the left edge, 2 wide";
    EXPECT_EQ(Mask(GetPixel(memory.dc, 7, 15)), Mask(RGB(255, 255, 0)));
    EXPECT_EQ(Mask(GetPixel(memory.dc, 15, 7)), 0u) << "the top edge, 3 high";
    EXPECT_EQ(Mask(GetPixel(memory.dc, 15, 8)), Mask(RGB(255, 255, 0)));
    // The focus rectangle inverts every other pixel of its edge; twice takes it away.
    RECT focus{2, 2, 10, 10};
    Fill(memory.dc, 0, 0, 30, 30, RGB(255, 255, 255));
    DrawFocusRect(memory.dc, &focus);
    EXPECT_EQ(Mask(GetPixel(memory.dc, 2, 2)), 0u);
    EXPECT_EQ(Mask(GetPixel(memory.dc, 3, 2)), 0xFFFFFFu);
    EXPECT_EQ(Mask(GetPixel(memory.dc, 5, 5)), 0xFFFFFFu) << "inside";
    DrawFocusRect(memory.dc, &focus);
    EXPECT_EQ(Mask(GetPixel(memory.dc, 2, 2)), 0xFFFFFFu);
    DeleteObject(square);
    DeleteObject(blue);
    DeleteObject(black);
}

// ---- Scrolling ---------------------------------------------------------------------------------
TEST(Scrolling, ScrollWindowExMovesPixelsAndTheUpdateRegionAndInvalidatesWhatItUncovers) {
    HWND window = winxtest::CreateTestWindow(WS_POPUP, 60, 60, 100, 80);
    winxtest::ShowAndSettle(window);
    HDC dc = GetDC(window);
    Fill(dc, 0, 0, 100, 80, RGB(255, 255, 255));
    Fill(dc, 10, 10, 20, 20, RGB(255, 0, 0));
    // Empties the update region left from showing the window, so that the square invalidated next
    // is the only thing in it.
    ValidateRect(window, nullptr);
    RECT pending{50, 50, 60, 60};
    InvalidateRect(window, &pending, FALSE);
    HRGN uncovered = CreateRectRgn(0, 0, 0, 0);
    RECT bounds{};
    // Moves 15 to the right and 5 up. Without rectangles the whole client area takes part; the
    // uncovered area is L-shaped, hence a complex region.
    EXPECT_EQ(ScrollWindowEx(window, 15, -5, nullptr, nullptr, uncovered, &bounds, SW_INVALIDATE), COMPLEXREGION);
    // The red square moved by (15, -5).
    EXPECT_EQ(Mask(GetPixel(dc, 27, 7)), Mask(RGB(255, 0, 0)));
    // The square went from x and y 10 to 19 to x 25 to 34 and y 5 to 14. Pixel (17, 17) now shows
    // what was at (2, 22), which is white.
    EXPECT_EQ(Mask(GetPixel(dc, 17, 17)), 0xFFFFFFu) << "what came from below the square";
    // Uncovered: a strip 15 wide on the left and 5 high at the bottom.
    HRGN expected = CreateRectRgn(0, 0, 15, 80), bottom = CreateRectRgn(0, 75, 100, 80);
    CombineRgn(expected, expected, bottom, RGN_OR);
    EXPECT_TRUE(EqualRgn(uncovered, expected));
    // The L reaches all four sides, so its bounding rectangle is the whole client area of 100 x
    // 80.
    EXPECT_EQ(bounds.right, 100);
    EXPECT_EQ(bounds.bottom, 80);
    // The update region: the pending square moved along, and the uncovered strips.
    HRGN update = CreateRectRgn(0, 0, 0, 0), moved = CreateRectRgn(65, 45, 75, 55);
    // The square from 50 to 60 moves by (15, -5) to x 65 to 75 and y 45 to 55. It joins the L
    // already in this region.
    CombineRgn(expected, expected, moved, RGN_OR);
    GetUpdateRgn(window, update, FALSE);
    EXPECT_TRUE(EqualRgn(update, expected));
    // A scroll rectangle and a clip rectangle: only what lies in both is touched.
    ValidateRect(window, nullptr);
    RECT part{0, 0, 50, 80}, clip{0, 0, 40, 80};
    // Reuses the region handle, whose former contents are replaced. Of the 50 columns to scroll
    // only the first 40 may change; moving them by 10 uncovers columns 0 to 9.
    ScrollWindowEx(window, 10, 0, &part, &clip, uncovered, nullptr, SW_INVALIDATE);
    HRGN strip = CreateRectRgn(0, 0, 10, 80);
    EXPECT_TRUE(EqualRgn(uncovered, strip));
    ReleaseDC(window, dc);
    for (HRGN r : {uncovered, expected, bottom, update, moved, strip}) DeleteObject(r);
    DestroyWindow(window);
}

// The child starts at (20, 30) in its parent and must end at (25, 37) after the first scroll, and
// stay there during the second.
TEST(Scrolling, ScrollWindowMovesTheChildrenWithoutAScrollRectangle) {
    HWND parent = winxtest::CreateTestWindow(WS_POPUP, 60, 60, 200, 150);
    HWND child = winxtest::CreateTestWindow(WS_CHILD | WS_VISIBLE, 20, 30, 40, 40, parent);
    winxtest::ShowAndSettle(parent);
    EXPECT_TRUE(ScrollWindow(parent, 5, 7, nullptr, nullptr));
    RECT rect{};
    GetWindowRect(child, &rect);
    POINT origin{0, 0};
    // GetWindowRect reports screen coordinates, so the parent's client origin is converted as well
    // and subtracted. It is fetched once, since scrolling does not move the parent.
    ClientToScreen(parent, &origin);
    EXPECT_EQ(rect.left - origin.x, 25);
    EXPECT_EQ(rect.top - origin.y, 37);
    RECT some{0, 0, 10, 10};
    EXPECT_TRUE(ScrollWindow(parent, 5, 7, &some, nullptr));
    GetWindowRect(child, &rect);
    EXPECT_EQ(rect.left - origin.x, 25) << "with a scroll rectangle the children stay";
    // Destroying the parent destroys the child with it.
    DestroyWindow(parent);
}

}   // namespace
