// The viewers' pictures against the picture computed for them (expected_picture.h):
// the lights of every table one by one on a model whose front facets each face
// one light, the four switches, the panel's levels, the turns at angles where
// the order and sign of the rotations show, the buttons held while dragging,
// the texture's corners on the facets and along the tube, the lights of kx11
// turning with the scene, and models just over each capacity.
#include <cmath>
#include <cstdio>

#include "expected_picture.h"
#include "image_support.h"
#include "robot_gtest.h"
#include "viewer_support.h"

namespace {

using namespace robot;
using namespace expected;

const Rgb WHITE = {255, 255, 255};
// Front facets leaning well towards the lights, so that their diffuse share shows.
const Vec3 OCTAHEDRON_RADII = {30, 30, 50};
const Vec3 CORNER_0 = {-100, 100, -100}, CORNER_1 = {100, 100, -100}, CORNER_2 = {-100, -100, -100},
           CORNER_3 = {100, -100, -100};

// The light tables.
const Colour ORANGE_SPECULAR = {0.9f, 0.45f, 0}, ORANGE_DIFFUSE = {0.6f, 0.3f, 0}, ORANGE_AMBIENT = {0.3f, 0.15f, 0};
const Colour BLUE_SPECULAR = {0, 0.45f, 0.9f}, BLUE_DIFFUSE = {0, 0.35f, 0.7f}, BLUE_AMBIENT = {0, 0.2f, 0.4f};
const std::vector<Light> COLOURED_LIGHTS = {
    {CORNER_0, ORANGE_SPECULAR, ORANGE_DIFFUSE, ORANGE_AMBIENT},
    {CORNER_1, {0.6f, 0.9f, 0}, {0.4f, 0.6f, 0}, {0.1f, 0.3f, 0}},
    {CORNER_2, BLUE_SPECULAR, BLUE_DIFFUSE, BLUE_AMBIENT},
};
const std::vector<Light> KX7B_LIGHTS = {
    {CORNER_0, BLUE_SPECULAR, BLUE_DIFFUSE, BLUE_AMBIENT},
    {CORNER_3, BLUE_SPECULAR, BLUE_DIFFUSE, BLUE_AMBIENT},
    {{0, 0, -100}, BLUE_SPECULAR, BLUE_DIFFUSE, BLUE_AMBIENT},
};
const std::vector<Light> KX9_LIGHTS = {
    {CORNER_0, BLUE_SPECULAR, BLUE_DIFFUSE, BLUE_AMBIENT},
    {CORNER_1, BLUE_SPECULAR, BLUE_DIFFUSE, BLUE_AMBIENT},
    {CORNER_2, BLUE_SPECULAR, BLUE_DIFFUSE, BLUE_AMBIENT},
    {CORNER_3, BLUE_SPECULAR, BLUE_DIFFUSE, BLUE_AMBIENT},
};
const Vec3 FOUR_CORNERS[4] = {CORNER_0, CORNER_1, CORNER_2, CORNER_3};
std::vector<Light> PanelLights(const int levels[3]) {
    std::vector<Light> lights;
    for (Vec3 corner : FOUR_CORNERS) lights.push_back(PanelLight(corner, levels));
    return lights;
}

std::vector<Light> Only(const std::vector<Light>& table, std::initializer_list<int> on, const Pose& under = {}) {
    std::vector<Light> lights;
    for (int i : on) lights.push_back(PlacedUnder(under, table[size_t(i)]));
    return lights;
}

struct Program {
    const char* name;
    const char* title;
    const char* model;     // the file it reads at start
    const char* picture;   // "" for none
    Region region;
};
const Program KX7A = {"kx7a", "Unser OpenGL- Programm KX7", "kx7.stl", "", {}};
const Program KX7B = {"kx7b", "Unser OpenGL- Programm KX7", "kx7.stl", "", {}};
const Program KX7C = {"kx7c", "Unser OpenGL- Programm KX7", "kx7.stl", "", {}};
const Program KX9 = {"kx9", "Unser OpenGL- Programm KX9", "kx9.stl", "kx9.bmp", {}};
const Program KX10 = {"kx10", "Unser OpenGL- Programm KX10", "kx10.stl", "kx10.bmp", TEXT_LEFT_OUT};
const Program KX11 = {"kx11", "Unser OpenGL- Programm KX11", "", "KX11.bmp", TEXT_LEFT_OUT};
void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }
std::string ProgramName(const ::testing::TestParamInfo<Program>& info) { return info.param.name; }

// kx9 draws its picture behind the model: one colour, so the background is known.
const Rgb KX9_BACKGROUND = {40, 90, 140};

class PictureTest : public EndToEndTest {
protected:
    // Starts the program on `facets` (written as its model) and a picture of one
    // colour (white, the texture that leaves the lit colour as it is, or kx9's background).
    void Start(const Program& program, const std::vector<Facet>& facets,
               const std::function<Rgb(int x, int y)>& picture = nullptr, int pictureWidth = 32,
               int pictureHeight = 32) {
        this->program = program;
        if (*program.model) WriteStl(folder.file(program.model), facets);
        drawn = *program.model ? Fitted(facets) : facets;
        std::function<Rgb(int, int)> colours = picture;
        if (!colours) colours = [&](int, int) { return program.name == std::string("kx9") ? KX9_BACKGROUND : WHITE; };
        if (*program.picture) image::WriteBmp(folder.file(program.picture), {pictureWidth, pictureHeight}, colours);
        texture = TextureOf(pictureWidth, pictureHeight, colours);
        process = launch(programPath(program.name), folder.path());
        window = waitWindow(program.title, &process);
        ASSERT_EQ(clientSize(window), (Size{CLIENT_WIDTH, CLIENT_HEIGHT}));
    }

    // The scene of the started model in `pose` with `lights` (eye space).
    Scene SceneOf(const Pose& pose, const std::vector<Light>& lights) const {
        Scene scene;
        scene.facets = drawn;
        scene.pose = pose;
        scene.lights = lights;
        if (program.name == std::string("kx10")) scene.texture = &texture;
        if (program.name == std::string("kx9")) scene.background = KX9_BACKGROUND;
        return scene;
    }

    Image WaitPicture(const std::string& what, const Scene& scene, bool outlineOnly = false) {
        Picture expected = Render(scene);
        return waitCapture(
            window, what,
            [&](const Image& image, std::string& why) {
                why = Mismatch(expected, image, program.region, 4, outlineOnly);
                return why.empty();
            },
            &process);
    }

    void Click(const std::string& text) { click(findChild(window, text)); }

    TempFolder folder{"picture-test"};
    Program program;
    std::vector<Facet> drawn;
    Texture texture;
    Process process;
    Window window = 0;
};

// ---- kx7: each light of each table ----------------------------------------------------------

struct Kx7Case {
    Program program;
    const std::vector<Light>* lights;
};
void PrintTo(const Kx7Case& c, std::ostream* out) { *out << c.program.name; }
std::string Kx7Name(const ::testing::TestParamInfo<Kx7Case>& info) { return info.param.program.name; }
const Kx7Case KX7_CASES[] = {{KX7A, &COLOURED_LIGHTS}, {KX7B, &KX7B_LIGHTS}, {KX7C, &COLOURED_LIGHTS}};

class Kx7PictureTest : public PictureTest, public ::testing::WithParamInterface<Kx7Case> {};

TEST_P(Kx7PictureTest, EachCombinationOfTheLightButtonLightsTheFacetsItsLightsFace) {
    const std::vector<Light>& table = *GetParam().lights;
    Start(GetParam().program, Octahedron(OCTAHEDRON_RADII));
    WaitPicture("all three lights", SceneOf(StartPose(), Only(table, {0, 1, 2})));
    const struct {
        const char* text;
        std::initializer_list<int> on;
    } cycle[] = {{"Lichter 0 + 1", {0, 1}}, {"Lichter 0 + 2", {0, 2}}, {"Lichtquelle 0", {0}},
                 {"Lichtquelle 1", {1}},    {"Lichtquelle 2", {2}},    {"Lichter 0+1+2", {0, 1, 2}}};
    Window button = findChild(window, "Lichter 0+1+2");
    for (const auto& step : cycle) {
        click(button);
        WaitPicture(std::string("the lights of \"") + step.text + "\"", SceneOf(StartPose(), Only(table, step.on)));
    }
}

TEST_P(Kx7PictureTest, TurnsAtAnglesWhereTheOrderOfTheRotationsShowsThenPansTheTurnedModel) {
    const std::vector<Light>& table = *GetParam().lights;
    Start(GetParam().program, MarkedSlab());
    std::vector<Light> all = Only(table, {0, 1, 2});
    WaitPicture("the slab from the front", SceneOf(StartPose(), all));
    Click("Rotieren");
    viewer::WaitChecked(window, {"Zoomen", "Schieben", "Rotieren"}, "Rotieren");
    // The pointer's x turns about x, its y about y; (60, 30) and (90, 90) lie in the
    // strip beside the buttons, where the main window still has the moves.
    const std::vector<Point> path = {{346, 346}, {90, 90}, {60, 30}, {300, 420}};
    viewer::HeldDrag(window, path, [&](int i) {
        Pose pose = Turned(StartPose(), path[i].x, path[i].y);
        WaitPicture("the slab turned " + std::to_string(path[i].y) + " degrees about y after " +
                        std::to_string(path[i].x) + " about x",
                    SceneOf(pose, all));
    });
    Click("Schieben");
    viewer::WaitChecked(window, {"Zoomen", "Schieben", "Rotieren"}, "Schieben");
    drag(window, Left, {346, 346}, {420, 300});
    Pose panned = Panned(Turned(StartPose(), 300, 420), 420, 300);
    WaitPicture("the turned slab shifted, the shift scaled with it", SceneOf(panned, all));
    // Only the left button navigates: the repaint after drags with the others
    // (the light button's) shows the same pose.
    drag(window, Right, {346, 346}, {150, 200});
    drag(window, Middle, {346, 346}, {500, 450});
    Click("Lichter 0+1+2");
    WaitPicture("the same pose after drags with the right and the middle button", SceneOf(panned, Only(table, {0, 1})));
}

class Kx7MovingLightsTest : public Kx7PictureTest {};

TEST_P(Kx7MovingLightsTest, LightsTurnedByTheDragWhileTheModelKeepsItsPose) {
    const std::vector<Light>& table = *GetParam().lights;
    Start(GetParam().program, Octahedron(OCTAHEDRON_RADII));
    WaitPicture("all three lights", SceneOf(StartPose(), Only(table, {0, 1, 2})));
    Click("Bewege Teil ");
    findChild(window, "Bewege Licht");
    Click("Rotieren");
    viewer::WaitChecked(window, {"Zoomen", "Schieben", "Rotieren"}, "Rotieren");
    drag(window, Left, {346, 346}, {250, 160});
    Pose lights = Turned(StartPose(), 250, 160);
    WaitPicture("the lights turned 160 degrees about y after 250 about x, the model as it stood",
                SceneOf(StartPose(), Only(table, {0, 1, 2}, lights)));
}

INSTANTIATE_TEST_SUITE_P(Variants, Kx7PictureTest, ::testing::ValuesIn(KX7_CASES), Kx7Name);
INSTANTIATE_TEST_SUITE_P(Variants, Kx7MovingLightsTest, ::testing::Values(KX7_CASES[1], KX7_CASES[2]), Kx7Name);

// ---- kx9, kx10: the four switches, the panel, the texture ---------------------------------

class FourLightsTest : public PictureTest, public ::testing::WithParamInterface<Program> {
protected:
    std::vector<Light> Table() const {
        static const int KX10_START[3] = {0, 50, 90};
        return GetParam().name == std::string("kx9") ? KX9_LIGHTS : PanelLights(KX10_START);
    }
};

TEST_P(FourLightsTest, EachSwitchLightsItsOwnLight) {
    Start(GetParam(), Octahedron(OCTAHEDRON_RADII));
    WaitPicture("the model under the global ambient light alone", SceneOf(StartPose(), {}));
    for (int n = 0; n < 4; ++n) {
        std::string name = "Licht " + std::to_string(n);
        image::ToggleAndWait(findChild(window, name));
        WaitPicture(name + " alone", SceneOf(StartPose(), Only(Table(), {n})));
        image::ToggleAndWait(findChild(window, name));
    }
    image::ToggleAndWait(findChild(window, "Licht 1"));
    image::ToggleAndWait(findChild(window, "Licht 2"));
    WaitPicture("Licht 1 and Licht 2", SceneOf(StartPose(), Only(Table(), {1, 2})));
}

INSTANTIATE_TEST_SUITE_P(Programs, FourLightsTest, ::testing::Values(KX9, KX10), ProgramName);

class Kx10PictureTest : public PictureTest {};

// One light, so that no channel but blue reaches its top: green shows the
// specular, diffuse and ambient shares of each level.
TEST_F(Kx10PictureTest, PanelLevelsSetTheSharesOfEveryLight) {
    Start(KX10, Octahedron(OCTAHEDRON_RADII));
    int levels[3] = {0, 50, 90};
    const struct {
        const char* button;
        int colour, step;
    } presses[] = {{"Gruen +", 1, 1}, {"Gruen -", 1, -1}, {"Gruen -", 1, -1}, {"Rot +", 0, 1}, {"Blau -", 2, -1}};
    for (int light : {0, 3}) {
        std::string name = "Licht " + std::to_string(light);
        image::ToggleAndWait(findChild(window, name));
        WaitPicture(name + " at levels " + std::to_string(levels[0]) + ", " + std::to_string(levels[1]) + ", " +
                        std::to_string(levels[2]),
                    SceneOf(StartPose(), Only(PanelLights(levels), {light})));
        for (const auto& press : presses) {
            Click(press.button);
            levels[press.colour] += press.step;
            WaitPicture(name + " after \"" + press.button + "\": levels " + std::to_string(levels[0]) + ", " +
                            std::to_string(levels[1]) + ", " + std::to_string(levels[2]),
                        SceneOf(StartPose(), Only(PanelLights(levels), {light})));
        }
        image::ToggleAndWait(findChild(window, name));
    }
}

TEST_F(Kx10PictureTest, EveryFacetCarriesTheLowerLeftHalfOfThePicture) {
    // Four quadrants of their own colour and a white mark near the lower left corner.
    const Rgb TOP_LEFT = {255, 0, 0}, TOP_RIGHT = {255, 255, 0}, BOTTOM_LEFT = {0, 0, 255}, BOTTOM_RIGHT = {0, 255, 0};
    auto picture = [&](int x, int y) {
        if (x >= 3 && x < 7 && y >= 22 && y < 28) return WHITE;
        return y < 16 ? (x < 16 ? TOP_LEFT : TOP_RIGHT) : (x < 16 ? BOTTOM_LEFT : BOTTOM_RIGHT);
    };
    Start(KX10, Octahedron(OCTAHEDRON_RADII), picture);
    image::ToggleAndWait(findChild(window, "Licht 0"));
    static const int LEVELS[3] = {0, 50, 90};
    WaitPicture("the picture's lower left half on every facet", SceneOf(StartPose(), Only(PanelLights(LEVELS), {0})));
}

// ---- kx10, kx11: the buttons held ------------------------------------------------------------

class MouseButtonsTest : public PictureTest, public ::testing::WithParamInterface<Program> {};

// The pointer's moves with the buttons held, one drag after another; each picture
// shows what the deciding button does and keeps the other values.
TEST_P(MouseButtonsTest, ButtonHeldDecidesZoomPanOrTurnAndTheLastRuleThatHoldsWins) {
    const bool kx10 = GetParam().name == std::string("kx10");
    // kx11's solid as an outline: the tube and its disk fill a closed cylinder's.
    Start(GetParam(), kx10 ? MarkedSlab() : Prism(40, 0, 80, 60));
    static const int KX10_START[3] = {0, 50, 90};
    std::vector<Light> lights;
    if (kx10) {
        image::ToggleAndWait(findChild(window, "Licht 0"));
        image::ToggleAndWait(findChild(window, "Licht 3"));
        lights = Only(PanelLights(KX10_START), {0, 3});
    }
    Pose pose = StartPose();
    WaitPicture("the start", SceneOf(pose, lights), !kx10);
    enum Rule { Zoom, Pan, Turn };
    const struct {
        std::vector<Button> held;
        Point to;
        Rule decides;
        const char* what;
    } drags[] = {
        {{Left}, {200, 300}, Zoom, "left: zoom"},
        {{Right}, {300, 200}, Turn, "right: turn"},
        {{Middle}, {400, 250}, Pan, "middle: pan"},
        {{Left, Right}, {250, 140}, Turn, "left and right: turn"},
        {{Left, Middle}, {300, 330}, Pan, "left and middle: pan"},
        {{Middle, Right}, {220, 160}, Turn, "middle and right: turn"},
        {{Right, Left}, {330, 120}, Turn, "right, then left: turn"},
    };
    for (const auto& d : drags) {
        moveTo(window, 346, 346);
        for (Button b : d.held) setButton(b, true);
        moveTo(window, (346 + d.to.x) / 2, (346 + d.to.y) / 2);
        moveTo(window, d.to.x, d.to.y);
        for (Button b : d.held) setButton(b, false);
        pose = d.decides == Zoom  ? Zoomed(pose, d.to.x)
               : d.decides == Pan ? Panned(pose, d.to.x, d.to.y)
                                  : Turned(pose, d.to.x, d.to.y);
        WaitPicture(std::string(d.what) + " to (" + std::to_string(d.to.x) + ", " + std::to_string(d.to.y) + ")",
                    SceneOf(pose, lights), !kx10);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, MouseButtonsTest, ::testing::Values(KX10, KX11), ProgramName);

// ---- kx11: the lights turn with the scene, the picture along the tube ----------------------

class Kx11PictureTest : public PictureTest {
protected:
    // Waits until every pixel of the 7 x 7 block around (x, y) is `expected`.
    void WaitBlock(const std::string& what, int x, int y, Rgb expected) {
        waitCapture(
            window, what + " at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + toString(expected),
            [&](const Image& image, std::string& why) {
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx) {
                        Rgb seen = pixel(image, x + dx, y + dy);
                        if (!near(seen, expected, 4)) {
                            char where[64];
                            snprintf(where, sizeof where, "(%d, %d) is ", x + dx, y + dy);
                            why = std::string(where) + toString(seen);
                            return false;
                        }
                    }
                return true;
            },
            &process);
    }
    void RightDragTo(Point to) { drag(window, Right, {346, 346}, to, 6); }
};

// The client pixel where a point in eye coordinates shows.
Point PixelOf(Vec3 eye) {
    return {int(std::floor((eye.x / 100 + 1) / 2 * AREA_WIDTH)),
            int(std::floor(CLIENT_HEIGHT - (eye.y / 64 + 1) / 2 * AREA_HEIGHT))};
}

// Each light alone, the tube turned so that its side towards that light's corner
// faces the viewer: the lights turn with the scene, so they light that side as
// from the corner.
TEST_F(Kx11PictureTest, EachLightLightsTheSideOfTheTubeFacingItsCorner) {
    Start(KX11, Prism(40, 0, 80, 60));
    WaitPicture("the solid along its axis", SceneOf(StartPose(), {}), true);
    static const int LEVELS[3] = {50, 50, 90};
    std::vector<Light> table = PanelLights(LEVELS);
    for (int n = 0; n < 4; ++n) {
        std::string name = "Licht " + std::to_string(n);
        image::ToggleAndWait(findChild(window, name));
        // The side at angle a about the axis: 90 degrees about x, then a - 90 about y
        // brings it to the front.
        const double a = std::atan2(FOUR_CORNERS[n].y, FOUR_CORNERS[n].x) * 180 / M_PI;
        const int turnY = int(std::lround(std::fmod(a - 90 + 360, 360)));
        RightDragTo({90, turnY});
        Pose pose = Turned(StartPose(), 90, turnY);
        Vec3 side = {std::cos(a * M_PI / 180), std::sin(a * M_PI / 180), 0};
        Point at = PixelOf(Apply(pose, {40 * side.x, 40 * side.y, 40}));
        WaitBlock("the side facing corner " + std::to_string(n) + " lit by " + name, at.x, at.y,
                  ToRgb(LitColour(Turn(pose, side), Only(table, {n}, pose))));
        image::ToggleAndWait(findChild(window, name));
    }
}

TEST_F(Kx11PictureTest, PictureBottomRowLiesAtTheClosedEnd) {
    const Rgb RED = {255, 0, 0}, GREEN = {0, 255, 0};
    Start(
        KX11, Prism(40, 0, 80, 60), [&](int, int y) { return y < 8 ? GREEN : RED; }, 16, 16);
    // Zoomed out, so the whole tube shows once turned (the paint computes the
    // zoom, so it must have shown before the turn).
    drag(window, Left, {346, 346}, {200, 346}, 6);
    WaitPicture("the solid zoomed out", SceneOf(Zoomed(StartPose(), 200), {}), true);
    RightDragTo({90, 0});   // 90 degrees about x: the axis points down, the closed end on top
    Pose pose = Turned(Zoomed(StartPose(), 200), 90, 0);
    // Points of the outside facing the viewer (y = 40 turns to the front), a
    // quarter of the length from each end; lit by the global ambient light alone.
    for (double z : {15.0, 65.0}) {
        Point at = PixelOf(Apply(pose, {0, 40, z}));
        Rgb texel = z < 40 ? RED : GREEN;
        WaitBlock(std::string("the picture's ") + (z < 40 ? "bottom" : "top") + " half on the tube at z " +
                      std::to_string(int(z)),
                  at.x, at.y, {texel.r / 5, texel.g / 5, texel.b / 5});
    }
}

// ---- Capacities ----------------------------------------------------------------------------------

struct CapacityCase {
    Program program;
    int slots;   // facet slots: slots - 1 facets are read
};
void PrintTo(const CapacityCase& c, std::ostream* out) { *out << c.program.name; }
const CapacityCase CAPACITIES[] = {{KX7A, 30000}, {KX7B, 100000}, {KX7C, 30000}, {KX9, 100000}, {KX10, 100000}};

class CapacityTest : public PictureTest, public ::testing::WithParamInterface<CapacityCase> {};

// The model's last facet that fits widens the fit to the right, the one after it
// would widen it far to the left: the outline shows which were read.
TEST_P(CapacityTest, ModelOneFacetOverTheCapacityIsFittedByTheFacetsThatFit) {
    const int slots = GetParam().slots;
    std::vector<Facet> body = Octahedron(OCTAHEDRON_RADII);
    // Then facets shrunk to a point, which draw nothing and leave the fit alone;
    // the last two are flat too.
    std::vector<Facet> facets = body;
    facets.resize(size_t(slots - 2), Facet{{0, 0, 1}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}});
    facets.push_back({{0, 0, 1}, {{150, 0, 0}, {0, 0, 0}, {0, 0, 0}}});    // the last one read
    facets.push_back({{0, 0, 1}, {{-250, 0, 0}, {0, 0, 0}, {0, 0, 0}}});   // one too many
    Start(GetParam().program, facets);
    std::vector<Facet> read(facets.begin(), facets.end() - 1);
    std::vector<Facet> fitted = Fitted(read);
    // The body's own facets are enough to draw it.
    Scene scene = SceneOf(StartPose(), {});
    scene.facets.assign(fitted.begin(), fitted.begin() + long(body.size()));
    WaitPicture("the model fitted by its first " + std::to_string(slots - 1) + " facets", scene, true);
}

std::string CapacityName(const ::testing::TestParamInfo<CapacityCase>& info) { return info.param.program.name; }
INSTANTIATE_TEST_SUITE_P(Programs, CapacityTest, ::testing::ValuesIn(CAPACITIES), CapacityName);

}   // namespace
