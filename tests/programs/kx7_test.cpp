// kx7a, kx7b, kx7c end to end: the bundled model lit and centred, the mode
// radio buttons, zoom, pan and rotate drags, the light cycle, the move switch,
// a drag leaving the drawing area, minimising and a window lower than the strip.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "robot_gtest.h"
#include "viewer_support.h"

namespace {

using namespace robot;
using namespace viewer;

const char TITLE[] = "Unser OpenGL- Programm KX7";
const Size CLIENT = {692, 566};
const int AREA_WIDTH = 692, AREA_HEIGHT = 466;   // below the strip
const double PIXELS_PER_UNIT_X = AREA_WIDTH / 200.0, PIXELS_PER_UNIT_Y = AREA_HEIGHT / 128.0;
const std::vector<std::string> MODES = {"Zoomen", "Schieben", "Rotieren"};

// The zoom of a pointer at x over the 692-pixel viewport.
double ZoomAt(double x) { return x * x * 8 / 3 / AREA_WIDTH / AREA_WIDTH + 1.0 / 3; }
const double START_ZOOM = ZoomAt(350);   // the creation handler's pointer

// Ambient colour of each light (a face turned away from every light shows only
// these, plus the lighting model's 0.2, on the white material).
struct Ambient {
    double r, g, b;
};
const Ambient COLOURED[3] = {{0.3, 0.15, 0}, {0.1, 0.3, 0}, {0, 0.2, 0.4}};
const Ambient BLUE[3] = {{0, 0.2, 0.4}, {0, 0.2, 0.4}, {0, 0.2, 0.4}};

// Button text after each click of the light button and the lights it names.
const struct {
    const char* text;
    bool on[3];
} LIGHT_CYCLE[6] = {
    {"Lichter 0 + 1", {true, true, false}},  {"Lichter 0 + 2", {true, false, true}},
    {"Lichtquelle 0", {true, false, false}}, {"Lichtquelle 1", {false, true, false}},
    {"Lichtquelle 2", {false, false, true}}, {"Lichter 0+1+2", {true, true, true}},
};

Rgb AmbientColour(const Ambient table[3], const bool on[3]) {
    double r = 0.2, g = 0.2, b = 0.2;
    for (int i = 0; i < 3; ++i)
        if (on[i]) r += table[i].r, g += table[i].g, b += table[i].b;
    auto byte = [](double v) { return int(std::lround(std::min(v, 1.0) * 255)); };
    return {byte(r), byte(g), byte(b)};
}

struct Variant {
    const char* program;
    bool moveSwitch;   // "Bewege Teil " / "Bewege Licht"
    const Ambient* lights;
    int exitX;   // left edge of "Exit"
};
void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.program; }
const Variant VARIANTS[] = {{"kx7a", false, COLOURED, 470}, {"kx7b", true, BLUE, 600}, {"kx7c", true, COLOURED, 600}};

// A small test model whose silhouette fits the view at every zoom: a thin rod
// along z gives the fitting its 100 units; two small cubes at x = -11 ... 11
// are what shows from the front.
void WriteMarkerModel(const std::string& path) {
    std::ofstream out(path);
    out << "solid markers\n";
    auto box = [&](double x0, double y0, double z0, double x1, double y1, double z1) {
        const double c[8][3] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                                {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
        const struct {
            int a, b, c, d;
            double nx, ny, nz;
        } faces[6] = {{0, 3, 2, 1, 0, 0, -1}, {4, 5, 6, 7, 0, 0, 1},  {0, 1, 5, 4, 0, -1, 0},
                      {3, 7, 6, 2, 0, 1, 0},  {0, 4, 7, 3, -1, 0, 0}, {1, 2, 6, 5, 1, 0, 0}};
        for (const auto& f : faces) {
            const int triangles[2][3] = {{f.a, f.b, f.c}, {f.a, f.c, f.d}};
            for (const auto& t : triangles) {
                out << "  facet normal " << f.nx << " " << f.ny << " " << f.nz << "\n    outer loop\n";
                for (int k : t) out << "      vertex " << c[k][0] << " " << c[k][1] << " " << c[k][2] << "\n";
                out << "    endloop\n  endfacet\n";
            }
        }
    };
    box(-0.25, -0.25, -50, 0.25, 0.25, 50);
    box(-11, -1, -1, -9, 1, 1);
    box(9, -1, -1, 11, 1, 1);
    out << "endsolid markers\n";
}

class Kx7Test : public EndToEndTest, public ::testing::WithParamInterface<Variant> {
protected:
    void Start(const std::string& model = dataFile("kx7.stl")) {
        std::string copy = folder.file("kx7.stl");
        std::ifstream in(model, std::ios::binary);
        std::ofstream(copy, std::ios::binary) << in.rdbuf();
        process = launch(programPath(GetParam().program), folder.path());
        window = waitWindow(TITLE, &process);
        ASSERT_EQ(clientSize(window), CLIENT);
        // A picture that no longer changes need not be the started one: before
        // its first paint the window may show anything, a black area or a frame
        // drawn for another size, and a loaded machine may hold the paint back.
        waitCapture(
            window, "the lit model centred in the drawing area with background on all sides",
            [&](const Image& image, std::string& why) { return IsStartedPicture(image, why); }, &process);
        Image settled = SettledCapture(window, process);
        std::string why;
        ASSERT_TRUE(IsStartedPicture(settled, why)) << "the started picture changed: " << why;
        start = SilhouetteOf(settled);
    }

    // The picture the program starts with: the model lit by all three lights
    // (most of what shows faces the viewer and so takes only their ambient
    // colours), in the middle of the drawing area, background all round it.
    bool IsStartedPicture(const Image& image, std::string& why) const {
        Silhouette s = SilhouetteOf(image);
        why = s.describe();
        if (s.count == 0) return false;
        const int MARGIN = 8;   // beyond the frame rectangle's
        if (s.left < MARGIN || s.right >= image.width - MARGIN || s.top < STRIP + MARGIN ||
            s.bottom >= image.height - MARGIN) {
            why += ": it reaches the edge of the drawing area";
            return false;
        }
        if (std::abs(s.centreX() - AREA_WIDTH / 2.0) > 3 || std::abs(s.centreY() - (STRIP + AREA_HEIGHT / 2.0)) > 3) {
            why += ": not centred on (" + std::to_string(AREA_WIDTH / 2) + ", " +
                   std::to_string(STRIP + AREA_HEIGHT / 2) + ")";
            return false;
        }
        int lit = 0;
        for (int y = s.top; y <= s.bottom; ++y)
            for (int x = s.left; x <= s.right; ++x)
                lit += s.mask[size_t(y) * image.width + x] && near(pixel(image, x, y), AllLightsColour(), 10);
        if (2 * lit < s.count) {
            why +=
                ": " + std::to_string(lit) + " of them " + toString(AllLightsColour()) + ", the lights' ambient colour";
            return false;
        }
        return true;
    }

    // A point on the flange's flat ring, which faces the viewer and so no light:
    // it shows the ambient colours of the lights that are on.
    Point RingProbe(const Silhouette& s) const { return {int(s.centreX() + 0.83 * s.width() / 2), int(s.centreY())}; }

    Image WaitRingColour(const Silhouette& s, Rgb expected, const std::string& what) {
        Point probe = RingProbe(s);
        return waitCapture(
            window,
            what + ": the flange ring at (" + std::to_string(probe.x) + ", " + std::to_string(probe.y) + ") " +
                toString(expected),
            [&](const Image& image, std::string& why) {
                why = "it is " + toString(pixel(image, probe.x, probe.y));
                return near(pixel(image, probe.x, probe.y), expected, 10);
            },
            &process);
    }

    // Polls for a while that the drawing area keeps the picture `before`:
    // nothing may repaint it with other values.
    void ExpectPictureStays(const Image& before, const std::string& what) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
        while (std::chrono::steady_clock::now() < until) {
            Image now = capture(window);
            int changed = MaskDifference(SilhouetteOf(before), SilhouetteOf(now));
            ASSERT_LE(changed, 20) << what << ": the model changed without a repaint being asked for";
        }
    }

    Rgb AllLightsColour() const {
        const bool all[3] = {true, true, true};
        return AmbientColour(GetParam().lights, all);
    }

    TempFolder folder{"kx7-test"};
    Process process;
    Window window = 0;
    Silhouette start;
};

TEST_P(Kx7Test, StartsLitAndCentredWithZoomChecked) {
    Start();
    // The drawing area's middle is at (346, 100 + 233).
    EXPECT_NEAR(start.centreX(), AREA_WIDTH / 2.0, 3) << start.describe();
    EXPECT_NEAR(start.centreY(), STRIP + AREA_HEIGHT / 2.0, 3) << start.describe();
    // The shaft is seen end on: its flange is round, 81 units across at the start zoom.
    double flange = 90 * 100.0 / 111 * START_ZOOM;
    EXPECT_NEAR(start.width(), flange * PIXELS_PER_UNIT_X, 4) << start.describe();
    EXPECT_NEAR(start.height(), flange * PIXELS_PER_UNIT_Y, 4) << start.describe();
    WaitRingColour(start, AllLightsColour(), "all three lights on");
    WaitChecked(window, MODES, "Zoomen");
    findChild(window, "Lichter 0+1+2");
    findChild(window, "Exit");
    if (GetParam().moveSwitch) findChild(window, "Bewege Teil ");
}

TEST_P(Kx7Test, ModeButtonsCheckOnlyThroughTheProgramAndDoNotRepaint) {
    Start();
    const int zoomX = 420;
    drag(window, Left, {350, 346}, {zoomX, 346});
    Image zoomed = WaitSilhouette(window, process, "the model zoomed to the pointer at x 420",
                                  [&](const Silhouette& s, std::string&) {
                                      return std::abs(s.width() - start.width() * ZoomAt(zoomX) / START_ZOOM) < 5;
                                  });
    // Pan would shift the model right from the stored pointer, but only the next repaint shows it.
    click(findChild(window, "Schieben"));
    WaitChecked(window, MODES, "Schieben");
    ExpectPictureStays(zoomed, "after clicking \"Schieben\"");
    click(findChild(window, "Schieben"));   // the mode in effect: nothing changes
    WaitChecked(window, MODES, "Schieben");
    // Moving without a button stores nothing.
    moveTo(window, 40, 500);
    ExpectPictureStays(zoomed, "after a move without a button");
    // Any repaint, here the light button's, computes the pan from the last drag.
    click(findChild(window, "Lichter 0+1+2"));
    double shift = (zoomX - AREA_WIDTH / 2.0) * 128 / (AREA_WIDTH / 2.0) * ZoomAt(zoomX) * PIXELS_PER_UNIT_X;
    WaitSilhouette(window, process, "the model panned right by the last drag position",
                   [&](const Silhouette& s, std::string& why) {
                       why = "expected its middle at x " + std::to_string(AREA_WIDTH / 2.0 + shift);
                       return std::abs(s.centreX() - (AREA_WIDTH / 2.0 + shift)) < 4 &&
                              std::abs(s.centreY() - start.centreY()) < 4;
                   });
    click(findChild(window, "Rotieren"));
    WaitChecked(window, MODES, "Rotieren");
    click(findChild(window, "Zoomen"));
    WaitChecked(window, MODES, "Zoomen");
}

TEST_P(Kx7Test, ZoomDragFromLeftToRightEdgeGrowsTheModelFromAThirdToThreeTimes) {
    TempFolder models("kx7-markers");
    WriteMarkerModel(models.file("markers.stl"));
    Start(models.file("markers.stl"));
    const double startWidth = start.width();   // 22 units at the start zoom
    EXPECT_NEAR(startWidth, 22 * START_ZOOM * PIXELS_PER_UNIT_X, 3) << start.describe();
    const std::vector<Point> path = {{350, 300}, {0, 300}, {AREA_WIDTH / 2, 200}, {AREA_WIDTH - 1, 450}};
    HeldDrag(window, path, [&](int i) {
        double zoom = ZoomAt(path[i].x);
        double expected = 22 * zoom * PIXELS_PER_UNIT_X;
        WaitSilhouette(window, process, "the model at zoom " + std::to_string(zoom),
                       [&](const Silhouette& s, std::string& why) {
                           why = "expected " + std::to_string(expected) + " pixels wide";
                           return std::abs(s.width() - expected) < 4 && std::abs(s.centreX() - AREA_WIDTH / 2.0) < 3;
                       });
    });
    Silhouette end = SilhouetteOf(lastCapture());
    EXPECT_NEAR(end.width() / startWidth, ZoomAt(AREA_WIDTH - 1) / START_ZOOM, 0.1);
}

TEST_P(Kx7Test, PanDragMovesTheModel) {
    Start();
    click(findChild(window, "Schieben"));
    WaitChecked(window, MODES, "Schieben");
    drag(window, Left, {346, 346}, {446, 296});
    // 100 pixels right and 50 up of (w/2, w/2), 128/346 units a pixel, times the zoom.
    double dx = 100 * 128 / 346.0 * START_ZOOM * PIXELS_PER_UNIT_X;
    double dy = -50 * 128 / 346.0 * START_ZOOM * PIXELS_PER_UNIT_Y;
    WaitSilhouette(window, process, "the model moved right and up", [&](const Silhouette& s, std::string& why) {
        why = "expected its middle at (" + std::to_string(start.centreX() + dx) + ", " +
              std::to_string(start.centreY() + dy) + ")";
        return std::abs(s.centreX() - start.centreX() - dx) < 4 && std::abs(s.centreY() - start.centreY() - dy) < 4 &&
               std::abs(s.width() - start.width()) < 3;
    });
}

// Rotate mode, pointer at (90, 360): 90 degrees about x, 360 about y. The shaft,
// seen end on at the start, then stands upright with its flange at the top.
// Returns what is wrong, "" when it stands so.
std::string UprightProblem(const Silhouette& s, const Silhouette& start) {
    double length = 100 * START_ZOOM * PIXELS_PER_UNIT_Y;
    std::string expected = "expected the shaft upright, " + std::to_string(int(length)) + " pixels high and " +
                           std::to_string(start.width()) + " wide, the flange at the top";
    if (std::abs(s.height() - length) > 5 || std::abs(s.width() - start.width()) > 4) return expected;
    // Row widths: the flange near the top is wide, the rounded end at the bottom narrow.
    auto rowWidth = [&](int y) {
        int first = -1, last = -1;
        for (int x = 0; x < CLIENT.width; ++x)
            if (s.mask[size_t(y) * CLIENT.width + x]) {
                if (first < 0) first = x;
                last = x;
            }
        return first < 0 ? 0 : last - first + 1;
    };
    if (rowWidth(s.top + 3) < 0.9 * s.width() || rowWidth(s.bottom - 3) > 0.35 * s.width()) return expected;
    return "";
}

TEST_P(Kx7Test, RotateDragTurnsTheModel) {
    Start();
    click(findChild(window, "Rotieren"));
    WaitChecked(window, MODES, "Rotieren");
    drag(window, Left, {346, 346}, {90, 360});
    WaitSilhouette(window, process, "the model turned upright", [&](const Silhouette& s, std::string& why) {
        why = UprightProblem(s, start);
        return why.empty();
    });
}

TEST_P(Kx7Test, LightButtonCyclesTheCombinationsAndTheColoursFollow) {
    Start();
    Window lightButton = findChild(window, "Lichter 0+1+2");
    for (const auto& step : LIGHT_CYCLE) {
        click(lightButton);
        findChild(window, step.text);
        Image image = WaitRingColour(start, AmbientColour(GetParam().lights, step.on), step.text);
        Rgb ring = pixel(image, RingProbe(start).x, RingProbe(start).y);
        if (GetParam().lights == BLUE) {
            EXPECT_TRUE(ring.b > ring.r + 80 && ring.g > ring.r) << step.text << ": " << toString(ring);
        } else if (std::string(step.text) == "Lichtquelle 0") {
            EXPECT_TRUE(ring.r > ring.g && ring.g > ring.b) << "orange only: " << toString(ring);
        } else if (std::string(step.text) == "Lichtquelle 2") {
            EXPECT_TRUE(ring.b > ring.g && ring.g > ring.r) << "blue only: " << toString(ring);
        }
        EXPECT_LE(MaskDifference(SilhouetteOf(image), start), 50) << step.text << ": the lights moved the model";
    }
    EXPECT_EQ(windowText(lightButton), "Lichter 0+1+2");
}

// kx7b and kx7c: the switch between moving the model and moving the lights.
class Kx7MoveSwitchTest : public Kx7Test {};

TEST_P(Kx7MoveSwitchTest, MovingTheLightsTurnsTheShadingAndTheModelTakesThePoseOnSwitchingBack) {
    Start();
    Image before = lastCapture();
    Window moveButton = findChild(window, "Bewege Teil ");
    click(findChild(window, "Rotieren"));
    WaitChecked(window, MODES, "Rotieren");
    click(moveButton);
    findChild(window, "Bewege Licht");
    // Turned 90 degrees about x, light 0 comes from the front and lights the ring.
    drag(window, Left, {346, 346}, {90, 360});
    Point probe = RingProbe(start);
    Rgb unlit = pixel(before, probe.x, probe.y);
    Image lit = waitCapture(
        window, "the flange ring lit by a light turned to the front",
        [&](const Image& image, std::string& why) {
            Rgb now = pixel(image, probe.x, probe.y);
            why = "it is " + toString(now) + ", was " + toString(unlit);
            return std::abs(now.r - unlit.r) + std::abs(now.g - unlit.g) + std::abs(now.b - unlit.b) > 30;
        },
        &process);
    EXPECT_LE(MaskDifference(start, SilhouetteOf(lit)), 50) << "the model moved with the lights";
    // Back to moving the part: it jumps to the pose the navigation reached.
    click(moveButton);
    findChild(window, "Bewege Teil ");
    WaitSilhouette(window, process, "the model in the pose reached meanwhile",
                   [&](const Silhouette& s, std::string& why) {
                       why = UprightProblem(s, start);
                       return why.empty();
                   });
}

TEST_P(Kx7MoveSwitchTest, ZoomingAndPanningInLightModeLeaveThePicture) {
    Start();
    click(findChild(window, "Bewege Teil "));
    findChild(window, "Bewege Licht");
    drag(window, Left, {346, 346}, {600, 360});
    EXPECT_LE(MaskDifference(start, SilhouetteOf(SettledCapture(window, process))), 50) << "after zooming";
    click(findChild(window, "Schieben"));
    WaitChecked(window, MODES, "Schieben");
    drag(window, Left, {346, 346}, {446, 296});
    EXPECT_LE(MaskDifference(start, SilhouetteOf(SettledCapture(window, process))), 50) << "after panning";
    // The navigation went on all the same: back to moving the part, the model takes it.
    click(findChild(window, "Bewege Licht"));
    findChild(window, "Bewege Teil ");
    WaitSilhouette(window, process, "the model panned to the right",
                   [&](const Silhouette& s, std::string&) { return s.centreX() > start.centreX() + 50; });
}

TEST_P(Kx7Test, ExitButtonEndsWithStatusZero) {
    Start();
    click(findChild(window, "Exit"));
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
}

TEST_P(Kx7Test, CloseBoxEndsWithStatusZero) {
    Start();
    requestClose(window);
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
}

TEST_P(Kx7Test, MissingModelStopsWithStatusOne) {
    ExpectFatalStopWithoutInput(GetParam().program, "KX7", "Kann KX7.STL nicht oeffnen - Stop");
}

TEST_P(Kx7Test, ModelThatIsNoRegularFileStopsWithStatusOne) {
    ExpectFatalStopWithSpecialInput(GetParam().program, "KX7", "Kann KX7.STL nicht oeffnen - Stop", "kx7.stl");
}

TEST_P(Kx7Test, MinimisingAndALowWindowLeaveThePictureRight) {
    Start();
    Image before = lastCapture();
    minimise(window);
    restore(window);
    WaitSilhouette(window, process, "the model as before after minimising",
                   [&](const Silhouette& s, std::string&) { return MaskDifference(s, start) <= 20; });
    resize(window, CLIENT.width, 60);   // lower than the strip
    ASSERT_TRUE(isRunning(process));
    resize(window, CLIENT.width, CLIENT.height);
    Image after = WaitSilhouette(window, process, "the model as before after a window lower than the strip",
                                 [&](const Silhouette& s, std::string&) { return MaskDifference(s, start) <= 20; });
    Point probe = RingProbe(start);
    EXPECT_TRUE(near(pixel(after, probe.x, probe.y), pixel(before, probe.x, probe.y), 8));
}

TEST_P(Kx7Test, DragLeavingTheDrawingAreaDoesNotChangeTheView) {
    Start();
    // Over a button the moves go to the button, outside the window to nobody;
    // back in the drawing area the zoom follows the pointer again.
    const struct {
        Point at;
        double zoomOfX;   // the pointer x whose zoom must show
        const char* where;
    } path[] = {
        {{350, 300}, 350, "pressed"},
        {{200, 300}, 200, "inside"},
        {{380, 55}, 200, "over the light button"},
        {{250, 300}, 250, "back inside"},
        {{CLIENT.width + 60, 300}, 250, "outside the window"},
        {{520, 400}, 520, "back inside at x 520"},
    };
    std::vector<Point> points;
    for (const auto& step : path) points.push_back(step.at);
    HeldDrag(window, points, [&](int i) {
        double expected = start.width() * ZoomAt(path[i].zoomOfX) / START_ZOOM;
        std::string what = std::string("the zoom with the pointer ") + path[i].where;
        Image image = WaitSilhouette(window, process, what, [&](const Silhouette& s, std::string& why) {
            why = "expected " + std::to_string(expected) + " pixels wide";
            return std::abs(s.width() - expected) < 5;
        });
        if (path[i].zoomOfX != path[i].at.x) ExpectPictureStays(image, what);
    });
}

TEST_P(Kx7Test, PressInTheAreaAndReleaseOverExitIsNoClick) {
    Start();
    drag(window, Left, {300, 300}, {GetParam().exitX + 40, 55});
    // The light button still answers: the program runs on.
    click(findChild(window, "Lichter 0+1+2"));
    findChild(window, "Lichter 0 + 1");
    EXPECT_TRUE(isRunning(process));
}

std::string VariantName(const ::testing::TestParamInfo<Variant>& info) { return info.param.program; }
INSTANTIATE_TEST_SUITE_P(Variants, Kx7Test, ::testing::ValuesIn(VARIANTS), VariantName);
INSTANTIATE_TEST_SUITE_P(Variants, Kx7MoveSwitchTest, ::testing::Values(VARIANTS[1], VARIANTS[2]), VariantName);

}   // namespace
