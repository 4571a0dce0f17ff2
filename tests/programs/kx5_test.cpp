// kx5 end to end: the star-and-face figure in its four looks, the frame that
// takes the line style one repaint late, the two text lines that keep their
// pixel size, "Exit" in the right strip, and a window too small to draw in.
#include <algorithm>
#include <string>
#include <vector>

#include "program_test_support.h"
#include "robot.h"
#include "robot_gtest.h"

namespace {

using namespace robot;

const char TITLE[] = "Unser OpenGL- Programm KX5";
const Rgb BLUE = {0, 0, 255};
const Rgb BLACK = {0, 0, 0};
const Rgb ORANGE = {255, 128, 0};
const Rgb GREY = {212, 209, 199};   // the clear colour 0.83, 0.82, 0.78
const int TOLERANCE = 8;
const int STRIP = 100;                // the button strips along the top and the right edge
const Size START_SIZE = {492, 466};   // 500 x 500 less the frame

// Where a point of the figure system (0 to 27 across the viewport, y downwards)
// lies in a capture of the client area.
struct Figure {
    Size client;
    double x(double figureX) const { return figureX / 27 * (client.width - STRIP); }
    double y(double figureY) const { return STRIP + figureY / 27 * (client.height - STRIP); }
};

bool is(const Image& image, int x, int y, Rgb colour) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height && near(pixel(image, x, y), colour, TOLERANCE);
}

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int width() const { return right < 0 ? 0 : right - left + 1; }
    int height() const { return bottom < 0 ? 0 : bottom - top + 1; }
    std::string toString() const {
        return std::to_string(width()) + " x " + std::to_string(height()) + " at (" + std::to_string(left) + ", " +
               std::to_string(top) + ")";
    }
};

// The box around the pixels of `colour` within `reach` of (x, y).
Box boxOf(const Image& image, Rgb colour, int x0, int y0, int x1, int y1) {
    Box box;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (is(image, x, y, colour)) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// Lengths of the alternating runs of `colour` and of anything else along a row,
// starting and ending with a run of the colour; the runs cut off at the ends of
// the span are left out.
struct Runs {
    std::vector<int> on, off;
};
Runs runsAlongRow(const Image& image, Rgb colour, int y, int x0, int x1) {
    Runs runs;
    int x = x0;
    while (x <= x1 && is(image, x, y, colour)) ++x;   // a run cut off at the start
    while (x <= x1 && !is(image, x, y, colour)) ++x;
    while (x <= x1) {
        int start = x;
        while (x <= x1 && is(image, x, y, colour)) ++x;
        if (x > x1) break;   // cut off at the end
        runs.on.push_back(x - start);
        start = x;
        while (x <= x1 && !is(image, x, y, colour)) ++x;
        if (x <= x1) runs.off.push_back(x - start);
    }
    return runs;
}

std::string toString(const std::vector<int>& values) {
    std::string text;
    for (int v : values) {
        if (!text.empty()) text += ' ';
        text += std::to_string(v);
    }
    return "[" + text + "]";
}

// How the lines of one look are drawn.
struct LineLook {
    bool dashed;
    int width;   // pixels
    std::string toString() const {
        return std::string(dashed ? "dashed" : "solid") + ", " + std::to_string(width) + " px wide";
    }
};

// What is wrong with a horizontal line of `colour` running through the span
// x0..x1 near row y: its width and whether it shows 9-pixel dashes with 3-pixel
// gaps. "" when it has the look.
std::string lineProblems(const Image& image, Rgb colour, int y, int x0, int x1, LineLook look, const char* name) {
    // The row with the most pixels of the colour is the line's middle.
    int bestRow = -1, bestCount = 0;
    for (int row = y - 6; row <= y + 6; ++row) {
        int count = 0;
        for (int x = x0; x <= x1; ++x) count += is(image, x, row, colour);
        if (count > bestCount) bestRow = row, bestCount = count;
    }
    if (bestRow < 0) return std::string(name) + ": no line near row " + std::to_string(y);
    // The width: the rows above and below that have the colour where the middle row has it.
    int width = 0;
    for (int row = bestRow - 6; row <= bestRow + 6; ++row) {
        int shared = 0;
        for (int x = x0; x <= x1; ++x) shared += is(image, x, row, colour) && is(image, x, bestRow, colour);
        width += shared * 2 > bestCount;
    }
    std::string problems;
    if (width != look.width)
        problems +=
            std::string(name) + " is " + std::to_string(width) + " px wide, not " + std::to_string(look.width) + "; ";
    Runs runs = runsAlongRow(image, colour, bestRow, x0, x1);
    if (look.dashed) {
        bool dashes = runs.on.size() >= 5 &&
                      std::all_of(runs.on.begin(), runs.on.end(), [](int n) { return n >= 8 && n <= 10; }) &&
                      std::all_of(runs.off.begin(), runs.off.end(), [](int n) { return n >= 2 && n <= 4; });
        if (!dashes)
            problems += std::string(name) + " shows dashes " + toString(runs.on) + " and gaps " + toString(runs.off) +
                        ", not 9 and 3 px; ";
    } else if (!runs.on.empty() || bestCount < (x1 - x0 + 1) * 9 / 10) {
        problems +=
            std::string(name) + " is not solid: dashes " + toString(runs.on) + ", gaps " + toString(runs.off) + "; ";
    }
    return problems;
}

class Kx5Test : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        process = launch(programPath("kx5"), folder.path());
        window = waitWindow(TITLE, &process);
    }

    // The figure's star edge along y = 10.8 from x = 2.8 to 10.8, and its eyes.
    std::string figureProblems(const Image& image, LineLook look) {
        Figure figure{{image.width, image.height}};
        std::string problems = lineProblems(image, BLUE, int(figure.y(10.8)), int(figure.x(3.5)), int(figure.x(10.2)),
                                            look, "the star's edge");
        int eyeSize = look.width == 1 ? 5 : 10;
        for (double eyeX : {11.8, 14.8}) {
            int x = int(figure.x(eyeX)), y = int(figure.y(13));
            Box eye = boxOf(image, BLUE, x - 10, y - 10, x + 10, y + 10);
            if (eye.width() != eyeSize || eye.height() != eyeSize)
                problems += "an eye is " + eye.toString() + ", not " + std::to_string(eyeSize) + " x " +
                            std::to_string(eyeSize) + "; ";
        }
        return problems;
    }

    // The black frame's top edge, just inside the viewport.
    std::string frameProblems(const Image& image, LineLook look) {
        int width = image.width - STRIP;
        return lineProblems(image, BLACK, STRIP + 4, 20, width - 20, look, "the frame");
    }

    Image waitLook(LineLook figure, LineLook frame, const std::string& when) {
        return waitCapture(
            window, "the figure " + figure.toString() + " and the frame " + frame.toString() + " " + when,
            [&](const Image& image, std::string& why) {
                why = figureProblems(image, figure) + frameProblems(image, frame);
                return why.empty();
            },
            &process);
    }

    void clickButton(const char* button) { click(findChild(window, button)); }

    TempFolder folder{"kx5-test"};
    Process process;
    Window window = 0;
};

const LineLook THIN = {false, 1}, THICK = {false, 3}, THIN_DASHED = {true, 1}, THICK_DASHED = {true, 3};

TEST_F(Kx5Test, ButtonsSwitchTheFourLooksAndTwoClicksBringTheFormerBack) {
    EXPECT_EQ(clientSize(window), START_SIZE);
    waitLook(THIN, THIN, "at start");
    // The figure changes at once; the frame is drawn before the pass sets the
    // style, so it shows the style of the pass before.
    const struct {
        const char* button;
        LineLook figure, frame;
    } steps[] = {
        {"Breite", THICK, THIN},
        {"Breite", THIN, THICK},
        {"Linienart", THIN_DASHED, THIN},
        {"Breite", THICK_DASHED, THIN_DASHED},
        {"Linienart", THICK, THICK_DASHED},
        {"Breite", THIN, THICK},
    };
    for (const auto& step : steps) {
        clickButton(step.button);
        waitLook(step.figure, step.frame, std::string("after \"") + step.button + "\"");
    }
    // A repaint of the window's own brings the frame into line.
    resize(window, START_SIZE.width + 10, START_SIZE.height);
    waitLook(THIN, THIN, "after a resize");
}

// The ink of one colour in the rows near a text's base line.
Box textBox(const Image& image, Rgb colour, double figureX, double figureY) {
    Figure figure{{image.width, image.height}};
    int x = int(figure.x(figureX)), y = int(figure.y(figureY));
    return boxOf(image, colour, x - 10, y - 30, std::min(x + 250, image.width - STRIP - 6), y + 10);
}

// The glyphs in a box: runs of columns that hold the colour.
int glyphCount(const Image& image, Rgb colour, const Box& box) {
    int glyphs = 0;
    bool inGlyph = false;
    for (int x = box.left; x <= box.right; ++x) {
        bool ink = false;
        for (int y = box.top; y <= box.bottom && !ink; ++y) ink = is(image, x, y, colour);
        glyphs += ink && !inGlyph;
        inGlyph = ink;
    }
    return glyphs;
}

TEST_F(Kx5Test, TextLinesStandWhereTheyBelongAndKeepTheirPixelSize) {
    struct Seen {
        Box value, greeting;
    };
    auto texts = [&](const Image& image) { return Seen{textBox(image, ORANGE, 9, 25), textBox(image, BLUE, 10, 2)}; };
    Image start = waitLook(THIN, THIN, "at start");
    Seen before = texts(start);
    Figure figure{START_SIZE};
    // "X= 3.141593" begins at (9, 25) and "Hi Fans" at (10, 2): the base lines
    // lie there, the glyphs above them (a descender or two pixels below).
    const struct {
        const char* name;
        Box box;
        Rgb colour;
        double x, y;
        int minWidth, minHeight;
        int glyphs;   // that stand apart (an italic pair may touch)
    } lines[] = {
        {"the value line", before.value, ORANGE, 9, 25, 90, 11, 7},   // "X", "=", "3", ".", "1", "4", ...
        {"the greeting", before.greeting, BLUE, 10, 2, 50, 8, 6},     // "H", "i", "F", "a", "n", "s"
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.name + std::string(" is ") + line.box.toString());
        EXPECT_NEAR(line.box.left, figure.x(line.x), 4);
        EXPECT_NEAR(line.box.bottom, figure.y(line.y), 3);
        EXPECT_GE(line.box.width(), line.minWidth);
        EXPECT_LE(line.box.width(), 3 * line.minWidth);
        EXPECT_GE(line.box.height(), line.minHeight);
        EXPECT_LE(line.box.height(), 24);
        EXPECT_GE(glyphCount(start, line.colour, line.box), line.glyphs);
    }

    // A larger window stretches the figure, not the texts.
    const Size larger = {800, 700};
    resize(window, larger.width, larger.height);
    Image grown = waitLook(THIN, THIN, "after growing the window");
    Seen after = texts(grown);
    Figure grownFigure{larger};
    EXPECT_EQ(after.value.width(), before.value.width());
    EXPECT_EQ(after.value.height(), before.value.height());
    EXPECT_EQ(after.greeting.width(), before.greeting.width());
    EXPECT_EQ(after.greeting.height(), before.greeting.height());
    EXPECT_NEAR(after.value.left, grownFigure.x(9), 4);
    EXPECT_NEAR(after.greeting.bottom, grownFigure.y(2), 3);
    // Thick lines do not reach the texts.
    clickButton("Breite");
    waitLook(THICK, THIN, "after \"Breite\"");
    clickButton("Linienart");
    Image styled = waitLook(THICK_DASHED, THICK, "after \"Breite\" and \"Linienart\"");
    EXPECT_EQ(texts(styled).value.toString(), after.value.toString());
    EXPECT_EQ(texts(styled).greeting.toString(), after.greeting.toString());
}

TEST_F(Kx5Test, ButtonsStandInTheStripsAndExitEndsWithStatusZero) {
    waitLook(THIN, THIN, "at start");
    // "Exit" follows every size to (width - 90, height / 2); the other two stay.
    for (Size size : {START_SIZE, Size{700, 600}, Size{333, 251}}) {
        resize(window, size.width, size.height);
        waitLook(THIN, THIN, "at " + std::to_string(size.width) + " x " + std::to_string(size.height));
        const struct {
            const char* text;
            Point at;
        } buttons[] = {
            {"Linienart", {50, 50}},
            {"Breite", {150, 50}},
            {"Exit", {size.width - 90, size.height / 2}},
        };
        for (const auto& button : buttons) {
            Window control = findChild(window, button.text);
            Point at = programtest::positionIn(control, window);
            EXPECT_EQ(at.x, button.at.x) << button.text << " at " << size.width << " x " << size.height;
            EXPECT_EQ(at.y, button.at.y) << button.text << " at " << size.width << " x " << size.height;
            EXPECT_EQ(programtest::sizeOf(control), (Size{80, 30})) << button.text;
        }
    }
    click(findChild(window, "Exit"));
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
    EXPECT_EQ(errors(process), "") << "kx5 wrote to stderr";
}

TEST_F(Kx5Test, TooSmallAWindowKeepsTheLastViewportAndTheProgramRuns) {
    waitLook(THIN, THIN, "at start");
    // Under 100 pixels the viewport would have a negative size; OpenGL refuses
    // it and the last one stays: the lower left part of the old picture shows.
    // (104 pixels is the narrowest client area the frame allows.)
    resize(window, 104, 80);
    waitCapture(
        window, "the lower left corner of the last frame in a 104 x 80 window",
        [&](const Image& image, std::string& why) {
            // The frame's lower left corner, 0.01 of the old 392 x 366 viewport
            // inside its edges; "Exit" (now at 14, 40) and "Linienart" hide the rest.
            Box left = boxOf(image, BLACK, 0, 0, 8, 38);
            Box bottom = boxOf(image, BLACK, 6, image.height - 9, 45, image.height - 1);
            why = "black at the left " + left.toString() + " and at the bottom " + bottom.toString();
            return left.height() >= 35 && left.width() == 1 && bottom.width() >= 38 && bottom.height() == 1;
        },
        &process);
    ASSERT_TRUE(isRunning(process));
    resize(window, START_SIZE.width, START_SIZE.height);
    waitLook(THIN, THIN, "after growing back");
}

}   // namespace
