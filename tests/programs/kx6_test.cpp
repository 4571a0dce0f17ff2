// kx6 end to end: the bundled mesh in the three graphics modes, the view box
// following the drawing area's shape, minimising and a window lower than the
// strip, the ways to end, and the fatal stop without q47i1.txt.
#include "robot_gtest.h"
#include "viewer_support.h"

namespace {

using namespace robot;
using namespace viewer;

const char TITLE[] = "Unser OpenGL- Programm KX6";
const Size CLIENT = {692, 566};
const Rgb ORANGE = {255, 128, 0};
const Rgb BLACK = {0, 0, 0};

struct Colours {
    int orange = 0, black = 0;
};
Colours CountColours(const Image& image) {
    Colours counts;
    for (int y = STRIP + 5; y < image.height - 5; ++y)
        for (int x = 5; x < image.width - 5; ++x) {
            Rgb colour = pixel(image, x, y);
            counts.orange += near(colour, ORANGE, 10);
            counts.black += near(colour, BLACK, 30);
        }
    return counts;
}

class Kx6Test : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        process = launch(programPath("kx6"), folder.path(), {dataFile("q47i1.txt")});
        window = waitWindow(TITLE, &process);
    }

    Image WaitMode(const std::string& text, bool edges, bool faces) {
        findChild(window, text);
        return waitCapture(
            window, text + ": " + (edges ? "black edges" : "no edges") + ", " + (faces ? "orange faces" : "no faces"),
            [&](const Image& image, std::string& why) {
                Colours counts = CountColours(image);
                why = std::to_string(counts.orange) + " orange and " + std::to_string(counts.black) + " black pixels";
                // Edges are thin lines, faces fill most of the mesh.
                return (counts.black > 500) == edges && (counts.orange > 20000) == faces &&
                       (faces || counts.orange == 0) && (edges || counts.black == 0);
            },
            &process);
    }

    // Zoomed out so the whole mesh shows: the pointer at the left edge gives 1/3 of
    // 0.5, and the bundled mesh's 200 units in x take a sixth of that many pixels
    // for every 100 pixels of width.
    Silhouette ZoomedOut() {
        drag(window, Left, {346, 300}, {0, 300});
        double expected = 200.0 / 6 * CLIENT.width / 100;
        return SilhouetteOf(
            WaitSilhouette(window, process, "the whole mesh zoomed out", [&](const Silhouette& s, std::string& why) {
                why = "expected " + std::to_string(expected) + " pixels wide";
                return std::abs(s.width() - expected) < 4;
            }));
    }

    TempFolder folder{"kx6-test"};
    Process process;
    Window window = 0;
};

TEST_F(Kx6Test, GraphicsModeButtonCyclesEdgesAndFacesBackToModeOne) {
    ASSERT_EQ(clientSize(window), CLIENT);
    WaitChecked(window, {"Zoomen", "Schieben", "Rotieren"}, "Zoomen");
    const struct {
        const char* text;
        bool edges, faces;
    } modes[] = {
        {"Grafikmode 2", true, false},
        {"Grafikmode 3", false, true},
        {"Grafikmode 1", true, true},
    };
    Image first = WaitMode("Grafikmode 1", true, true);
    // Edges over faces: black lines run across the orange.
    EXPECT_GT(CountColours(first).black, 500);
    // The button names the mode in effect; each click repaints at once.
    Window button = findChild(window, "Grafikmode 1");
    for (const auto& mode : modes) {
        click(button);
        WaitMode(mode.text, mode.edges, mode.faces);
    }
}

TEST_F(Kx6Test, MeshKeepsItsProportionsWhenTheWindowChangesShape) {
    Silhouette wide = ZoomedOut();
    double ratio = double(wide.width()) / wide.height();
    const Size shapes[] = {{500, 700}, {900, 400}, {CLIENT.width, CLIENT.height}};
    for (Size shape : shapes) {
        resize(window, shape.width, shape.height);
        std::string when = "at " + std::to_string(shape.width) + " x " + std::to_string(shape.height);
        WaitSilhouette(window, process, "the mesh in its proportions " + when,
                       [&](const Silhouette& s, std::string& why) {
                           double now = double(s.width()) / s.height();
                           why = "width to height " + std::to_string(now) + ", was " + std::to_string(ratio);
                           // Centred in the drawing area, as wide as 1/6 of the box's 100 units allows.
                           double middle = STRIP + (shape.height - STRIP) / 2.0;
                           return std::abs(now - ratio) < 0.03 * ratio &&
                                  std::abs(s.centreX() - shape.width / 2.0) < 3 && std::abs(s.centreY() - middle) < 3 &&
                                  std::abs(s.width() - wide.width() * double(shape.width) / CLIENT.width) < 4;
                       });
    }
}

TEST_F(Kx6Test, MinimisingAndALowWindowLeaveThePictureRight) {
    Image before = WaitMode("Grafikmode 1", true, true);
    Silhouette start = SilhouetteOf(before);
    minimise(window);
    restore(window);
    WaitSilhouette(window, process, "the mesh as before after minimising",
                   [&](const Silhouette& s, std::string&) { return MaskDifference(s, start) <= 20; });
    resize(window, CLIENT.width, 60);
    ASSERT_TRUE(isRunning(process));
    resize(window, CLIENT.width, CLIENT.height);
    WaitSilhouette(window, process, "the mesh as before after a window lower than the strip",
                   [&](const Silhouette& s, std::string&) { return MaskDifference(s, start) <= 20; });
}

TEST_F(Kx6Test, ExitButtonEndsWithStatusZero) {
    click(findChild(window, "Exit"));
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
}

TEST_F(Kx6Test, CloseBoxEndsWithStatusZero) {
    requestClose(window);
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
}

TEST(Kx6WithoutInput, MissingMeshStopsWithStatusOne) {
    ExpectFatalStopWithoutInput("kx6", "KX6", "Kann Q47I1.TXT nicht oeffnen - Stop");
}

TEST(Kx6WithoutInput, MeshThatIsNoRegularFileStopsWithStatusOne) {
    ExpectFatalStopWithSpecialInput("kx6", "KX6", "Kann Q47I1.TXT nicht oeffnen - Stop", "q47i1.txt");
}

}   // namespace
