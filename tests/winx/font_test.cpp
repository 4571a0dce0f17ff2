// Fonts for OpenGL text: CreateFontA, SelectObject, GetCharWidthA and
// wglUseFontBitmapsA, and the frame's BitmapFont on top of them. The glyphs are
// drawn into the back buffer of a real window and read back, so every check is
// on the pixels and raster positions the programs get.
#include <gtest/gtest.h>

#include "winx_test_support.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/bitmap_font.h"

namespace {

using namespace winxtest;

const int WIDTH = 640;
const int HEIGHT = 160;
// Where each drawing starts: far enough from the left and bottom edges for
// descenders and glyphs that reach left of their origin.
const int ORIGIN_X = 40;
const int ORIGIN_Y = 60;

// The pixels a drawing set, read back from the window's back buffer.
struct Ink {
    std::vector<bool> on = std::vector<bool>(WIDTH * HEIGHT);
    float rasterX = 0;   // the raster position after the drawing

    bool at(int x, int y) const { return on[size_t(y) * WIDTH + x]; }
    bool operator==(const Ink& other) const { return on == other.on; }
    int count() const { return int(std::count(on.begin(), on.end(), true)); }
    bool empty() const { return count() == 0; }
    int top() const {   // rows above the base line that have ink
        for (int y = HEIGHT - 1; y >= 0; --y)
            for (int x = 0; x < WIDTH; ++x)
                if (at(x, y)) return y - ORIGIN_Y + 1;
        return 0;
    }
    int descent() const {   // rows below the base line that have ink
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                if (at(x, y)) return ORIGIN_Y - y;
        return 0;
    }
    // Mean x of the ink in the rows [from, to) counted from the base line up.
    double meanX(int from, int to) const {
        double sum = 0;
        int n = 0;
        for (int y = ORIGIN_Y + from; y < ORIGIN_Y + to; ++y)
            for (int x = 0; x < WIDTH; ++x)
                if (at(x, y)) sum += x, ++n;
        return n ? sum / n : 0;
    }
    // How far the top quarter of the ink lies right of its bottom quarter.
    double lean() const {
        int t = top();
        return meanX(t - t / 4, t) - meanX(0, t / 4);
    }
};

class FontTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        received.clear();
        window = CreateTestWindow(WS_POPUP, 100, 100, WIDTH, HEIGHT);
        ShowAndSettle(window);
        dc = GetDC(window);
        PIXELFORMATDESCRIPTOR request = {};
        request.nSize = sizeof(request);
        request.nVersion = 1;
        request.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        request.cColorBits = 24;
        SetPixelFormat(dc, ChoosePixelFormat(dc, &request), &request);
        context = wglCreateContext(dc);
        wglMakeCurrent(dc, context);
    }
    static void TearDownTestSuite() {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context);
        DestroyWindow(window);
    }
    void SetUp() override {
        ASSERT_TRUE(context) << "no GL context";
        glViewport(0, 0, WIDTH, HEIGHT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, WIDTH, 0, HEIGHT, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDrawBuffer(GL_BACK);
        glReadBuffer(GL_BACK);
    }

    // Clears the back buffer, runs `draw` with the raster position at the
    // origin in white, and reads back what it set.
    static Ink Draw(const std::function<void()>& draw) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 1, 1);
        glRasterPos2i(ORIGIN_X, ORIGIN_Y);
        draw();
        glFinish();
        std::vector<GLubyte> red(WIDTH * HEIGHT);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RED, GL_UNSIGNED_BYTE, red.data());
        Ink ink;
        for (size_t i = 0; i < red.size(); ++i) ink.on[i] = red[i] > 128;
        GLfloat position[4];
        glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
        ink.rasterX = position[0];
        return ink;
    }
    static Ink DrawList(GLuint list) {
        return Draw([&] { glCallList(list); });
    }
    static Ink DrawText(GLuint listBase, const std::string& text) {
        return Draw([&] {
            glListBase(listBase);
            glCallLists(GLsizei(text.size()), GL_UNSIGNED_BYTE, text.data());
            glListBase(0);
        });
    }

    // A font made with CreateFontA as the programs make theirs, selected into
    // the DC and turned into 256 lists.
    struct Lists {
        HFONT font;
        GLuint base;
        int widths[256];
    };
    static Lists MakeLists(const char* face, int height, int weight, int italic) {
        Lists lists{};
        lists.font = CreateFontA(height, 0, 0, 0, weight, italic, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
        EXPECT_TRUE(lists.font) << face;
        SelectObject(dc, lists.font);
        lists.base = glGenLists(256);
        EXPECT_TRUE(wglUseFontBitmapsA(dc, 0, 256, lists.base)) << face;
        EXPECT_TRUE(GetCharWidthA(dc, 0, 255, lists.widths)) << face;
        return lists;
    }

    // The programs keep their bitmap fonts to the end; here each goes with its test.
    using OwnedFont = std::unique_ptr<BitmapFont, void (*)(BitmapFont*)>;
    static OwnedFont MakeBitmapFont(const char* face, int height, int weight, int italic) {
        return OwnedFont(CreateBitmapFont(dc, face, height, weight, italic), [](BitmapFont* font) {
            if (font) glDeleteLists(font->listBase, 256);
            free(font);
        });
    }

    static HWND window;
    static HDC dc;
    static HGLRC context;
};
HWND FontTest::window;
HDC FontTest::dc;
HGLRC FontTest::context;

struct FontCase {
    const char* face;
    int height, weight, italic;
};
const FontCase PROGRAM_FONTS[] = {{"Helvetica", 24, FW_DONTCARE, 1}, {"Courier", 20, FW_BOLD, 0}};

TEST_F(FontTest, EveryListAdvancesByTheWidthGetCharWidthReports) {
    for (const FontCase& font : PROGRAM_FONTS) {
        Lists lists = MakeLists(font.face, font.height, font.weight, font.italic);
        for (int code = 0; code < 256; ++code) {
            Ink ink = DrawList(lists.base + code);
            EXPECT_EQ(ink.rasterX - ORIGIN_X, lists.widths[code]) << font.face << " code " << code;
        }
        for (char c : std::string("HiFans3.="))
            EXPECT_GT(lists.widths[(unsigned char)c], 0) << font.face << " '" << c << "'";
        // A string: the advances add up and the glyphs stand side by side.
        std::string text = "Hi Fans";
        int sum = 0;
        for (char c : text) sum += lists.widths[(unsigned char)c];
        Ink whole = DrawText(lists.base, text);
        EXPECT_EQ(whole.rasterX - ORIGIN_X, sum) << font.face;
        EXPECT_GT(whole.count(), DrawText(lists.base, "H").count()) << font.face;
    }
}

TEST_F(FontTest, HeightsMapAsGdiMapsThem) {
    // A positive height is the cell: every glyph fits into it, and the tallest
    // fill most of it. A negative height is the em, which is smaller than the
    // cell, so the same number gives larger glyphs.
    for (const FontCase& font : PROGRAM_FONTS) {
        Lists cell = MakeLists(font.face, font.height, font.weight, font.italic);
        int top = 0, descent = 0;
        for (int code = 32; code < 256; ++code) {
            Ink ink = DrawList(cell.base + code);
            top = std::max(top, ink.top());
            descent = std::max(descent, ink.descent());
        }
        EXPECT_LE(top + descent, font.height) << font.face << ": glyphs from " << top << " above to " << descent
                                              << " below the base line";
        EXPECT_GE(top + descent, font.height * 3 / 4) << font.face << ": glyphs from " << top << " above to "
                                                      << descent << " below the base line";
        Lists em = MakeLists(font.face, -font.height, font.weight, font.italic);
        int cellH = DrawList(cell.base + 'H').top(), emH = DrawList(em.base + 'H').top();
        EXPECT_GT(emH, cellH) << font.face;
        EXPECT_GT(emH, font.height / 2) << font.face << ": a capital of an em of " << font.height;
        EXPECT_LT(emH, font.height) << font.face << ": a capital of an em of " << font.height;
    }
}

TEST_F(FontTest, BoldAndItalicShowInTheGlyphs) {
    // The URW faces have their own bold and italic styles; Z003 has no bold and
    // Standard Symbols PS no italic, so FreeType makes those.
    const struct {
        const char* face;
        const char* text;
        bool italic;   // italic compared with regular, else bold with regular
    } cases[] = {
        {"Helvetica", "lIH", true},
        {"Courier", "Hi Fans", false},
        {"Z003", "Hi Fans", false},
        {"Standard Symbols PS", "1", true},
    };
    for (const auto& c : cases) {
        Lists regular = MakeLists(c.face, 24, FW_NORMAL, 0);
        Lists styled = MakeLists(c.face, 24, c.italic ? FW_NORMAL : FW_BOLD, c.italic ? 1 : 0);
        for (char letter : std::string(c.text)) {
            if (letter == ' ') continue;
            Ink plain = DrawList(regular.base + (unsigned char)letter);
            Ink other = DrawList(styled.base + (unsigned char)letter);
            ASSERT_FALSE(plain.empty()) << c.face << " '" << letter << "' draws nothing";
            if (c.italic)
                EXPECT_GE(other.lean() - plain.lean(), 1.0)
                    << c.face << " '" << letter << "': the italic leans " << other.lean() << " px, the regular "
                    << plain.lean();
            else
                EXPECT_GE(other.count(), plain.count() * 6 / 5)
                    << c.face << " '" << letter << "': bold " << other.count() << " pixels, regular "
                    << plain.count();
        }
    }
}

TEST_F(FontTest, HighCodesAreWindows1252AndMissingOnesTheDefaultGlyph) {
    Lists lists = MakeLists("Helvetica", 24, FW_NORMAL, 0);
    Ink a = DrawList(lists.base + 'a');
    Ink aUmlaut = DrawList(lists.base + 0xE4);
    // 'ä' is the 'a' with ink above it.
    int aTop = a.top();
    for (int y = ORIGIN_Y - a.descent(); y < ORIGIN_Y + aTop; ++y)
        for (int x = 0; x < WIDTH; ++x) ASSERT_EQ(aUmlaut.at(x, y), a.at(x, y)) << "0xE4 at (" << x << ", " << y << ")";
    EXPECT_GT(aUmlaut.top(), aTop + 2);

    // Codes the font has no glyph for (0x81 is undefined in Windows-1252, 0x01 a
    // control code) draw its default glyph; the euro sign at 0x80 is no such code.
    Ink missing = DrawList(lists.base + 0x81);
    EXPECT_TRUE(DrawList(lists.base + 0x01) == missing) << "0x01 and 0x81 draw different glyphs";
    EXPECT_EQ(lists.widths[0x01], lists.widths[0x81]);
    Ink euro = DrawList(lists.base + 0x80);
    EXPECT_FALSE(euro.empty());
    EXPECT_FALSE(euro == missing) << "0x80 draws the default glyph, not the euro sign";
    EXPECT_FALSE(euro == DrawList(lists.base + 'C')) << "0x80 draws a 'C'";
}

TEST_F(FontTest, AFaceNobodyHasStillGivesAFont) {
    Lists lists = MakeLists("No Such Face Anywhere", 20, FW_NORMAL, 0);
    EXPECT_FALSE(DrawText(lists.base, "Hi").empty());
    EXPECT_GT(lists.widths['H'], 0);
}

TEST_F(FontTest, SelectObjectReturnsTheFontSelectedBefore) {
    HFONT first = CreateFontA(20, 0, 0, 0, 0, 0, 0, 0, ANSI_CHARSET, 0, 0, DRAFT_QUALITY, 0, "Courier");
    HFONT second = CreateFontA(30, 0, 0, 0, 0, 0, 0, 0, ANSI_CHARSET, 0, 0, DRAFT_QUALITY, 0, "Courier");
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    SelectObject(dc, first);
    EXPECT_EQ(SelectObject(dc, second), HGDIOBJ(first));
    int widths[2][1];
    GetCharWidthA(dc, 'M', 'M', widths[1]);
    EXPECT_EQ(SelectObject(dc, first), HGDIOBJ(second));
    GetCharWidthA(dc, 'M', 'M', widths[0]);
    EXPECT_GT(widths[1][0], widths[0][0]) << "the larger font is not the one measured";
    // Made-up handles select nothing and leave the font as it was.
    EXPECT_EQ(SelectObject(dc, HGDIOBJ(intptr_t(0x1234))), nullptr);
    EXPECT_EQ(SelectObject(nullptr, second), nullptr);
    EXPECT_EQ(SelectObject(dc, second), HGDIOBJ(first));
}

TEST_F(FontTest, CallsOutsideTheirRangeFail) {
    int widths[300] = {};
    const struct {
        const char* call;
        BOOL result;
    } calls[] = {
        {"GetCharWidthA last before first", GetCharWidthA(dc, 66, 65, widths)},
        {"GetCharWidthA past 255", GetCharWidthA(dc, 0, 256, widths)},
        {"GetCharWidthA without a buffer", GetCharWidthA(dc, 0, 10, nullptr)},
        {"GetCharWidthA without a DC", GetCharWidthA(nullptr, 0, 10, widths)},
        {"wglUseFontBitmapsA past 255", wglUseFontBitmapsA(dc, 200, 57, 1000)},
        {"wglUseFontBitmapsA into list 0", wglUseFontBitmapsA(dc, 0, 1, 0)},
    };
    for (const auto& call : calls) EXPECT_FALSE(call.result) << call.call;
    EXPECT_TRUE(GetCharWidthA(dc, 255, 255, widths));

    wglMakeCurrent(nullptr, nullptr);
    EXPECT_FALSE(wglUseFontBitmapsA(dc, 0, 1, 1000)) << "no GL context is current";
    wglMakeCurrent(dc, context);
}

// ---- The frame's bitmap fonts ---------------------------------------------------

TEST_F(FontTest, TwoBitmapFontsHaveSeparateRunsOfLists) {
    OwnedFont ownedValue = MakeBitmapFont("Helvetica", 24, 0, 1);
    const BitmapFont* value = ownedValue.get();
    ASSERT_TRUE(value);
    Ink before = Draw([&] { DrawBitmapText(value, "X= 3.141593"); });
    OwnedFont ownedGreeting = MakeBitmapFont("Courier", 20, 700, 0);
    const BitmapFont* greeting = ownedGreeting.get();
    ASSERT_TRUE(greeting);
    EXPECT_TRUE(value->listBase + 256 <= greeting->listBase || greeting->listBase + 256 <= value->listBase)
        << value->listBase << " and " << greeting->listBase;
    for (GLuint i = 0; i < 256; ++i) {
        ASSERT_TRUE(glIsList(value->listBase + i)) << i;
        ASSERT_TRUE(glIsList(greeting->listBase + i)) << i;
    }
    EXPECT_TRUE(Draw([&] { DrawBitmapText(value, "X= 3.141593"); }) == before)
        << "making the second font changed the lists of the first";
    EXPECT_EQ(value->charHeight, 24);
    EXPECT_EQ(greeting->charHeight, 20);

    // The widths are those the lists advance by; the last font stays selected.
    for (const BitmapFont* font : {value, greeting}) {
        Ink ink = Draw([&] { DrawBitmapText(font, "Hi Fans"); });
        int sum = 0;
        for (char c : std::string("Hi Fans")) sum += font->charWidths[(unsigned char)c];
        EXPECT_EQ(ink.rasterX - ORIGIN_X, sum);
    }
    int selected[256];
    GetCharWidthA(dc, 0, 255, selected);
    EXPECT_TRUE(std::equal(selected, selected + 256, greeting->charWidths));
}

TEST_F(FontTest, DrawingTextKeepsTheListBaseAndNothingDrawsNothing) {
    OwnedFont owned = MakeBitmapFont("Courier", 20, 700, 0);
    const BitmapFont* font = owned.get();
    ASSERT_TRUE(font);
    const struct {
        const char* what;
        const BitmapFont* font;
        const char* text;
        bool draws;
    } cases[] = {
        {"a text", font, "Hi", true},
        {"an empty text", font, "", false},
        {"a null text", font, nullptr, false},
        {"a null font", nullptr, "Hi", false},
    };
    for (const auto& c : cases) {
        glListBase(1234);
        GLint stackBefore = 0, stackAfter = 0, base = 0;
        glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &stackBefore);
        Ink ink = Draw([&] { DrawBitmapText(c.font, c.text); });
        glGetIntegerv(GL_LIST_BASE, &base);
        glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &stackAfter);
        EXPECT_EQ(base, 1234) << c.what;
        EXPECT_EQ(stackAfter, stackBefore) << c.what;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c.what;
        EXPECT_EQ(!ink.empty(), c.draws) << c.what;
        EXPECT_EQ(ink.rasterX != ORIGIN_X, c.draws) << c.what << ": the raster position moved by "
                                                    << ink.rasterX - ORIGIN_X;
    }
    glListBase(0);
}

}  // namespace
