// Fonts for OpenGL text: CreateFontA, SelectObject, GetCharWidthA and
// wglUseFontBitmapsA, and the frame's BitmapFont on top of them. The glyphs are
// drawn into the back buffer of a real window and read back, so every check is
// on the pixels and raster positions the programs get.
#include <gtest/gtest.h>

#include "winx_test_support.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/bitmap_font.h"
#include "internal.h"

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
        EXPECT_LE(top + descent, font.height)
            << font.face << ": glyphs from " << top << " above to " << descent << " below the base line";
        EXPECT_GE(top + descent, font.height * 3 / 4)
            << font.face << ": glyphs from " << top << " above to " << descent << " below the base line";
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
                EXPECT_GE(other.lean() - plain.lean(), 1.0) << c.face << " '" << letter << "': the italic leans "
                                                            << other.lean() << " px, the regular " << plain.lean();
            else
                EXPECT_GE(other.count(), plain.count() * 6 / 5)
                    << c.face << " '" << letter << "': bold " << other.count() << " pixels, regular " << plain.count();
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
        EXPECT_EQ(ink.rasterX != ORIGIN_X, c.draws)
            << c.what << ": the raster position moved by " << ink.rasterX - ORIGIN_X;
    }
    glListBase(0);
}

// ---- Outline fonts -----------------------------------------------------------------
// Outline lists are in em units: drawn scaled by SCALE pixels to the em from the
// origin, with a projection deep enough for turned and extruded glyphs.
const float SCALE = 100;

struct OutlineLists {
    HFONT font;
    GLuint base;
    GLYPHMETRICSFLOAT metrics[256];
};

class OutlineFontTest : public FontTest {
protected:
    void SetUp() override {
        FontTest::SetUp();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, WIDTH, 0, HEIGHT, -1000, 1000);
        glMatrixMode(GL_MODELVIEW);
    }
    void TearDown() override {
        for (OutlineLists* lists : made) {
            glDeleteLists(lists->base, 256);
            DeleteObject(lists->font);
            delete lists;
        }
    }
    OutlineLists& Make(const char* face, int format, float extrusion = 0, float deviation = 0) {
        auto* lists = new OutlineLists{};
        made.push_back(lists);
        lists->font = CreateFontA(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  ANTIALIASED_QUALITY, FF_DONTCARE | DEFAULT_PITCH, face);
        EXPECT_TRUE(lists->font) << face;
        SelectObject(dc, lists->font);
        lists->base = glGenLists(256);
        EXPECT_TRUE(wglUseFontOutlinesA(dc, 0, 256, lists->base, deviation, extrusion, format, lists->metrics)) << face;
        return *lists;
    }
    // Draws text from the origin at SCALE pixels to the em, turned by `turn`
    // degrees about the vertical axis (90: seen from the side).
    static Ink DrawOutline(const OutlineLists& lists, const std::string& text, float turn = 0) {
        return Draw([&] {
            glPushMatrix();
            glTranslatef(ORIGIN_X, ORIGIN_Y, 0);
            glScalef(SCALE, SCALE, SCALE);
            glRotatef(turn, 0, 1, 0);
            glListBase(lists.base);
            glCallLists(GLsizei(text.size()), GL_UNSIGNED_BYTE, text.data());
            glListBase(0);
            glPopMatrix();
        });
    }
    static int LeftColumn(const Ink& ink) {
        for (int x = 0; x < WIDTH; ++x)
            for (int y = 0; y < HEIGHT; ++y)
                if (ink.at(x, y)) return x;
        return -1;
    }
    static int RightColumn(const Ink& ink) {
        for (int x = WIDTH - 1; x >= 0; --x)
            for (int y = 0; y < HEIGHT; ++y)
                if (ink.at(x, y)) return x;
        return -1;
    }
    std::vector<OutlineLists*> made;
};

TEST_F(OutlineFontTest, ListsAdvanceByTheirMetricsAndDrawTheBlackBox) {
    // The advances of the metric-compatible stand-ins are Windows' own, in ems.
    const struct {
        const char* face;
        char code;
        double advance;
    } cases[] = {
        {"Arial", 'H', 1479 / 2048.0},
        {"Times New Roman", 'H', 1479 / 2048.0},
        {"Courier New", 'H', 1229 / 2048.0},
        {"Courier New", 'i', 1229 / 2048.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " '" + c.code + "'");
        OutlineLists& lists = Make(c.face, WGL_FONT_POLYGONS);
        const GLYPHMETRICSFLOAT& m = lists.metrics[(unsigned char)c.code];
        EXPECT_NEAR(m.gmfCellIncX, c.advance, 1e-4);
        EXPECT_EQ(m.gmfCellIncY, 0);

        // The list itself moves on by the advance.
        glPushMatrix();
        glLoadIdentity();
        glCallList(lists.base + (unsigned char)c.code);
        GLfloat matrix[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
        glPopMatrix();
        EXPECT_FLOAT_EQ(matrix[12], m.gmfCellIncX);
        EXPECT_FLOAT_EQ(matrix[13], 0);

        // The ink fills the black box, and a second glyph starts one advance on.
        Ink one = DrawOutline(lists, std::string(1, c.code));
        EXPECT_NEAR(LeftColumn(one), ORIGIN_X + m.gmfptGlyphOrigin.x * SCALE, 1.5);
        EXPECT_NEAR(RightColumn(one) + 1, ORIGIN_X + (m.gmfptGlyphOrigin.x + m.gmfBlackBoxX) * SCALE, 1.5);
        EXPECT_NEAR(one.top(), m.gmfptGlyphOrigin.y * SCALE, 1.5);
        Ink two = DrawOutline(lists, std::string(2, c.code));
        EXPECT_NEAR(RightColumn(two) - RightColumn(one), m.gmfCellIncX * SCALE, 1.5);
    }
}

TEST_F(OutlineFontTest, AnEmptyGlyphHasTheBlackBoxOfOneUnitAndStillAdvances) {
    OutlineLists& lists = Make("Arial", WGL_FONT_POLYGONS);
    const GLYPHMETRICSFLOAT& space = lists.metrics[' '];
    EXPECT_FLOAT_EQ(space.gmfBlackBoxX, 1 / 2048.0f);
    EXPECT_FLOAT_EQ(space.gmfBlackBoxY, 1 / 2048.0f);
    EXPECT_NEAR(space.gmfCellIncX, 569 / 2048.0, 1e-4);
    EXPECT_TRUE(DrawOutline(lists, " ").empty());
}

TEST_F(OutlineFontTest, PolygonsFillWhatLinesOutline) {
    OutlineLists& polygons = Make("Arial", WGL_FONT_POLYGONS);
    OutlineLists& lines = Make("Arial", WGL_FONT_LINES);
    for (int code = 0; code < 256; ++code) {
        const GLYPHMETRICSFLOAT &p = polygons.metrics[code], &l = lines.metrics[code];
        EXPECT_EQ(p.gmfCellIncX, l.gmfCellIncX) << "code " << code;
        EXPECT_EQ(p.gmfBlackBoxX, l.gmfBlackBoxX) << "code " << code;
    }
    Ink filled = DrawOutline(polygons, "O");
    Ink outlined = DrawOutline(lines, "O");
    EXPECT_GT(outlined.count(), 0);
    EXPECT_GT(filled.count(), 2 * outlined.count());
    // The ring is filled and its hole is not; the lines stay on the ring's edges.
    const GLYPHMETRICSFLOAT& o = polygons.metrics['O'];
    int middleX = int(ORIGIN_X + (o.gmfptGlyphOrigin.x + o.gmfBlackBoxX / 2) * SCALE);
    int middleY = int(ORIGIN_Y + (o.gmfptGlyphOrigin.y - o.gmfBlackBoxY / 2) * SCALE);
    EXPECT_FALSE(filled.at(middleX, middleY)) << "the hole of the O";
    int ringX = LeftColumn(filled) + 4;   // inside the ring's left stroke
    EXPECT_TRUE(filled.at(ringX, middleY));
    EXPECT_FALSE(outlined.at(ringX, middleY));
    EXPECT_NEAR(LeftColumn(filled), LeftColumn(outlined), 1);
}

TEST_F(OutlineFontTest, ExtrusionGivesDepthSeenFromTheSide) {
    for (int format : {WGL_FONT_POLYGONS, WGL_FONT_LINES}) {
        SCOPED_TRACE(format == WGL_FONT_POLYGONS ? "polygons" : "lines");
        // Turned by -90 degrees about the vertical, the depth (-z) runs to the
        // right of the origin, and a flat glyph is seen edge on.
        Ink flat = DrawOutline(Make("Arial", format, 0), "H", -90);
        Ink deep = DrawOutline(Make("Arial", format, 0.5f), "H", -90);
        EXPECT_LE(RightColumn(flat) - LeftColumn(flat), 2);
        EXPECT_NEAR(RightColumn(deep) + 1 - LeftColumn(deep), 0.5 * SCALE, 2);
        EXPECT_NEAR(LeftColumn(deep), ORIGIN_X, 2);
    }
}

TEST_F(OutlineFontTest, DeviationBoundsHowFarChordsCutCurves) {
    Ink fine = DrawOutline(Make("Arial", WGL_FONT_POLYGONS, 0, 0), "O");
    Ink close = DrawOutline(Make("Arial", WGL_FONT_POLYGONS, 0, 0.002f), "O");
    Ink coarse = DrawOutline(Make("Arial", WGL_FONT_POLYGONS, 0, 0.1f), "O");
    auto differing = [](const Ink& a, const Ink& b) {
        int n = 0;
        for (size_t i = 0; i < a.on.size(); ++i) n += a.on[i] != b.on[i];
        return n;
    };
    // 0.002 em is a fifth of a pixel here: a few pixels on the edge change. A
    // tenth of an em cuts the round into a few straight pieces.
    EXPECT_GT(differing(fine, coarse), 100);
    EXPECT_LT(5 * differing(fine, close), differing(fine, coarse));
    EXPECT_LT(coarse.count(), fine.count());
}

TEST_F(OutlineFontTest, FacesMapToTheirFreeStandIns) {
    FILE* query = popen("fc-match -f '%{family[0]}' sans-serif", "r");
    ASSERT_TRUE(query);
    char fallback[200] = {};
    size_t length = fread(fallback, 1, sizeof fallback - 1, query);
    pclose(query);
    fallback[length] = 0;
    const struct {
        const char* face;
        const char* family;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Helvetica", "Nimbus Sans"},
        {"Calibri", "Carlito"},
        {"Cambria", "Caladea"},
        {"Symbol", "Standard Symbols PS"},
        {"Comic Sans MS", "Comic Neue"},
        {"Verdana", "DejaVu Sans"},
        {"Tahoma", "DejaVu Sans"},
        {"Trebuchet MS", "DejaVu Sans"},
        {"Impact", "DejaVu Sans"},
        {"Georgia", "DejaVu Serif"},
        {"No Such Face Anywhere", fallback},
    };
    for (const auto& c : cases) {
        HFONT font = CreateFontA(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, DEFAULT_PITCH, c.face);
        EXPECT_EQ(winx::FamilyOfFont(font), c.family) << c.face;
        DeleteObject(font);
    }
}

TEST_F(OutlineFontTest, AMissingFaceFallsBackToOutlinesAllTheSame) {
    OutlineLists& lists = Make("No Such Face Anywhere", WGL_FONT_POLYGONS);
    EXPECT_GT(lists.metrics['H'].gmfCellIncX, 0.3);
    EXPECT_FALSE(DrawOutline(lists, "Hi").empty());
}

TEST_F(OutlineFontTest, DeleteObjectFreesAFontOnce) {
    HFONT font = CreateFontA(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HFONT other = CreateFontA(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    ASSERT_TRUE(font && other);
    // Deleted while selected: the DC goes on drawing with it until it selects another.
    SelectObject(dc, font);
    int widths[2];
    GetCharWidthA(dc, 'M', 'M', &widths[0]);
    EXPECT_TRUE(DeleteObject(font)) << "while it is selected into a DC";
    EXPECT_FALSE(DeleteObject(font)) << "a second time";
    GetCharWidthA(dc, 'M', 'M', &widths[1]);
    EXPECT_EQ(widths[1], widths[0]);
    EXPECT_EQ(SelectObject(dc, font), nullptr) << "a deleted font cannot be selected again";
    EXPECT_EQ(SelectObject(dc, other), HGDIOBJ(font));
    EXPECT_EQ(SelectObject(dc, font), nullptr) << "nor after it has gone";
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_EQ(SelectObject(dc, other), HGDIOBJ(other));
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_FALSE(DeleteObject(HGDIOBJ(intptr_t(0x1234))));
    // A new font does not answer to the old handle.
    HFONT next = CreateFontA(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    EXPECT_NE(next, font);
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_TRUE(DeleteObject(next));
}

TEST_F(OutlineFontTest, OutlineCallsOutsideTheirRangeFail) {
    OutlineLists& lists = Make("Arial", WGL_FONT_POLYGONS);
    GLYPHMETRICSFLOAT metrics[4];
    EXPECT_FALSE(wglUseFontOutlinesA(dc, 250, 10, lists.base, 0, 0, WGL_FONT_POLYGONS, nullptr)) << "past 255";
    EXPECT_FALSE(wglUseFontOutlinesA(dc, 65, 1, lists.base, 0, 0, 2, metrics)) << "no such format";
    EXPECT_FALSE(wglUseFontOutlinesA(dc, 65, 1, lists.base, -0.5f, 0, WGL_FONT_LINES, metrics)) << "deviation < 0";
    EXPECT_FALSE(wglUseFontOutlinesA(dc, 65, 1, 0, 0, 0, WGL_FONT_LINES, metrics)) << "list 0";
    EXPECT_FALSE(wglUseFontOutlinesA(nullptr, 65, 1, lists.base, 0, 0, WGL_FONT_LINES, metrics)) << "no DC";
    EXPECT_TRUE(wglUseFontOutlinesA(dc, 65, 4, lists.base, 0, 0, WGL_FONT_LINES, nullptr)) << "no metrics wanted";
}

}   // namespace
