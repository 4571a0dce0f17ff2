// kx9 end to end: the model in front of a picture that fills the drawing area
// whatever the window's shape, the four lights, moving the lights, new models and
// pictures through the open-file dialog, the boxes of a cancelled dialog and of
// files that cannot be read, and the info log's account of every read.
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#include <X11/keysym.h>

#include "image_support.h"
#include "robot_gtest.h"
#include "viewer_support.h"

namespace {

using namespace robot;
using namespace image;

const char TITLE[] = "Unser OpenGL- Programm KX9";
const Rgb RED = {255, 0, 0}, GREEN = {0, 255, 0}, BLUE = {0, 0, 255}, WHITE = {255, 255, 255};
const Rgb MAGENTA = {255, 0, 255};
// The white material under OpenGL's global ambient light alone (0.2), and with
// the ambient part (0, 0.2, 0.4) of one or two of the blue lights added. The
// lights shine from behind the model, so its front face gets no more than that.
const Rgb UNLIT = {51, 51, 51}, ONE_LIGHT = {51, 102, 153}, TWO_LIGHTS = {51, 153, 255};

// Where the drawing area's corners are probed: a few pixels in from each.
const int INSET = 6;

class Kx9Test : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        WriteBoxStl(folder.file("kx9.stl"), 100, 60, 40);
    }
    // Replaces process and window, so a test that starts the program several times must first wait
    // for the previous run to end, as the loops below do with waitExit. Files and the log left in
    // the folder carry over to the next run.
    void Start() {
        process = launch(programPath("kx9"), folder.path());
        window = waitWindow(TITLE, &process);
    }
    // The condition puts what it saw into why, and the capture that met it is returned, so a
    // caller can go on checking that same picture instead of taking a later one.
    Image WaitFor(const std::string& what, const std::function<bool(const Image&, std::string& why)>& condition) {
        return waitCapture(window, what, condition, &process);
    }
    // Probes the middle for the fixed AREA_WIDTH and AREA_HEIGHT, so it suits only a window of the
    // starting size. A test that resizes has to work out the middle from the captured image.
    Image WaitCentre(Rgb colour, const std::string& what) {
        return WaitFor(what, [&](const Image& image, std::string& why) {
            Rgb centre = AreaPixel(image, AREA_WIDTH / 2, AREA_HEIGHT / 2);
            why = "the centre is " + toString(centre);
            return near(centre, colour, 10);
        });
    }
    // Looks the control up by its present text at each click. A button that changes its caption
    // must therefore be named by the one it shows now, including the trailing blank of "Bewege
    // Teil ".
    void ClickControl(const std::string& text) { click(findChild(window, text)); }

    // Working folder of the program under test. It is declared before process and so destroyed
    // after it.
    TempFolder folder{"kx9-test"};
    Process process;
    Window window = 0;
};

// The corners of the drawing area show the picture's corners, upright.
std::string CornerProblems(const Image& image, const Quadrants& expected) {
    // Taken from the image and not from AREA_HEIGHT, so that the probes follow a resized window.
    int areaHeight = image.height - AREA_TOP;
    // Positions count from the top left of the drawing area, not of the window. In an image 692
    // pixels wide the right-hand probes are at x = 692 - 1 - 6 = 685.
    const struct {
        const char* name;
        int x, y;
        Rgb colour;
    } probes[] = {
        {"top left", INSET, INSET, expected.topLeft},
        {"top right", image.width - 1 - INSET, INSET, expected.topRight},
        {"bottom left", INSET, areaHeight - 1 - INSET, expected.bottomLeft},
        {"bottom right", image.width - 1 - INSET, areaHeight - 1 - INSET, expected.bottomRight},
    };
    std::string problems;
    // Goes through all four corners even after a mismatch: the pattern of wrong colours tells a
    // flipped picture from a mirrored one. An empty result means that every corner fits.
    for (const auto& probe : probes) {
        Rgb seen = AreaPixel(image, probe.x, probe.y);
        if (!near(seen, probe.colour, 10))
            problems += std::string(probe.name) + " is " + toString(seen) + ", not " + toString(probe.colour) + "; ";
    }
    return problems;
}

TEST_F(Kx9Test, PictureFillsTheDrawingAreaBehindTheModelWhateverTheShape) {
    // Four different colours, so that a picture upside down, mirrored or cropped puts a wrong
    // colour into at least one corner.
    const Quadrants colours = {RED, GREEN, BLUE, WHITE};
    WriteQuadrantBmp(folder.file("kx9.bmp"), {64, 32}, colours);
    Start();
    for (Size size : {Size{692, 566}, Size{500, 420}, Size{900, 300}}) {
        // The window may already have the wanted size, and then no resize is requested.
        if (!(clientSize(window) == size)) resize(window, size.width, size.height);
        WaitFor("the picture's corners in the corners of a " + std::to_string(size.width) + " x " +
                    std::to_string(size.height) + " client area, the unlit model in the middle",
                [&](const Image& image, std::string& why) {
                    // A capture of the old size may still arrive after the resize; it is passed
                    // over, since its corners say nothing about the new shape.
                    if (image.width != size.width || image.height != size.height) return false;
                    why = CornerProblems(image, colours);
                    int areaHeight = image.height - AREA_TOP;
                    // The middle must show the model and not the picture: UNLIT is grey and
                    // differs from all four quadrant colours, so a picture drawn over the model
                    // would be noticed.
                    Rgb centre = AreaPixel(image, image.width / 2, areaHeight / 2);
                    if (!near(centre, UNLIT, 10)) why += "the centre is " + toString(centre);
                    return why.empty();
                });
    }
}

TEST_F(Kx9Test, PicturesOfOtherWritersStandUprightInTheirColours) {
    const Quadrants colours = {RED, GREEN, BLUE, MAGENTA};
    // Rows of a BMP are filled up to a multiple of 4 bytes. 64 pixels take 192 bytes and need
    // none, 10 take 30 and get 2 fill bytes, 33 take 99 and get 1. A reader that ignored the fill
    // would shift each following row.
    const struct {
        const char* what;
        BmpLayout layout;
    } cases[] = {
        {"bottom-up", {64, 32, false, InfoHeader::Classic}},
        {"top-down", {64, 32, true, InfoHeader::Classic}},
        {"bottom-up, version 5 header", {64, 32, false, InfoHeader::Version5}},
        {"top-down, version 5 header", {64, 32, true, InfoHeader::Version5}},
        {"10 pixels wide, rows with fill bytes", {10, 6, false, InfoHeader::Classic}},
        {"odd width, top-down, version 5 header", {33, 17, true, InfoHeader::Version5}},
    };
    // Every layout goes into the same kx9.bmp and needs a fresh start to be read; the Exit at the
    // end of the round keeps two programs from sharing the folder.
    for (const auto& c : cases) {
        WriteQuadrantBmp(folder.file("kx9.bmp"), c.layout, colours);
        Start();
        WaitFor(std::string("the ") + c.what + " picture upright", [&](const Image& image, std::string& why) {
            why = CornerProblems(image, colours);
            return why.empty();
        });
        ClickControl("Exit");
        EXPECT_EQ(waitExit(process), 0) << c.what << ": " << errorsForMessage(process);
    }
}

// ImageMagick's form for a picture of few colours: drawn in its colours, and the
// log tells the conversion before its success line.
TEST_F(Kx9Test, RleCompressedPictureIsDrawnInItsColours) {
    const Quadrants colours = {RED, GREEN, BLUE, MAGENTA};
    WriteRleQuadrantBmp(folder.file("kx9.bmp"), 600, 40, colours);
    Start();
    WaitFor("the RLE picture upright", [&](const Image& image, std::string& why) {
        why = CornerProblems(image, colours);
        return why.empty();
    });
    ClickControl("Exit");
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
    // Read only after the program has ended, when its log is complete.
    const std::string log = ReadFile(folder.file("kx9.inf"));
    // Both lines are searched as one string, so the success line must follow the conversion line
    // directly; finding each somewhere in the log would not prove the order.
    EXPECT_NE(log.find("Umgewandelt in 24 Bits pro Pixel: 8 Bits pro Pixel mit Farbtabelle, RLE-komprimiert\n"
                       "Das hat geklappt - "),
              std::string::npos)
        << log;
}

TEST_F(Kx9Test, PictureWhoseFileHoldsFewerRowsIsDrawnOnlyAsFarAsTheyReach) {
    // 8 x 64 pixels, but the size entry and the file hold only the first (bottom) row:
    // the buffer is one row long, and only that row may be drawn.
    BmpLayout layout{8, 64};
    // One row of 8 pixels at 3 bytes is 24 bytes, already a multiple of 4. The header still
    // announces 64 rows, so height and size entry contradict each other on purpose.
    layout.sizeEntry = 24;
    layout.rowsWritten = 1;
    // Every pixel written is red, so another colour in the area cannot come from the file's row.
    WriteBmp(folder.file("kx9.bmp"), layout, [](int, int) { return RED; });
    Start();
    const Rgb BACKGROUND = {212, 209, 199};
    WaitFor("the bottom row stretched over the bottom 64th of the area, the clear colour above",
            [&](const Image& image, std::string& why) {
                // A 64th of the area is only a few pixels high, so the lower probe keeps 2 pixels
                // from the edge instead of INSET. The upper one lies far outside the row that the
                // file holds.
                Rgb bottom = AreaPixel(image, INSET, AREA_HEIGHT - 2), top = AreaPixel(image, INSET, INSET);
                why = "the bottom is " + toString(bottom) + ", the top " + toString(top);
                return near(bottom, RED, 10) && near(top, BACKGROUND, 10);
            });
}

TEST_F(Kx9Test, LightsChangeTheShadingWhileThePictureStays) {
    WriteQuadrantBmp(folder.file("kx9.bmp"), {64, 32}, {RED, GREEN, BLUE, WHITE});
    Start();
    // All four lights are off at the start, which gives the later steps a known colour to begin
    // from.
    WaitCentre(UNLIT, "the model lit only by the global ambient light");
    ToggleAndWait(findChild(window, "Licht 0"));
    Image lit = WaitCentre(ONE_LIGHT, "the model with light 0");
    // Checked on the very capture that showed the lit model: the light must not tint the picture
    // behind it.
    EXPECT_EQ(CornerProblems(lit, {RED, GREEN, BLUE, WHITE}), "");
    ToggleAndWait(findChild(window, "Licht 3"));
    // The ambient parts add up: green 0.2 + 0.2 + 0.2 = 0.6 gives 153, blue 0.2 + 0.4 + 0.4 = 1.0
    // gives 255, while red stays at 0.2, which is 51.
    WaitCentre(TWO_LIGHTS, "the model with lights 0 and 3");
    ToggleAndWait(findChild(window, "Licht 0"));
    ToggleAndWait(findChild(window, "Licht 3"));
    // Only with both lights really off does the colour return to the global ambient light; one
    // left on would show ONE_LIGHT.
    WaitCentre(UNLIT, "the model with all lights off again");
}

TEST_F(Kx9Test, MovingTheLightsChangesTheShadingButNotTheSilhouette) {
    // With a picture of one colour, whatever is not green belongs to the model, so counting those
    // pixels measures its silhouette.
    WriteQuadrantBmp(folder.file("kx9.bmp"), {64, 32}, {GREEN, GREEN, GREEN, GREEN});
    Start();
    ToggleAndWait(findChild(window, "Licht 0"));
    Image before = WaitCentre(ONE_LIGHT, "the model with light 0");
    int silhouette = PixelsNotNear(before, GREEN);
    // The switch to the lights comes before the drag, and the new caption is looked for first;
    // otherwise the drag would turn the model and change its silhouette.
    ClickControl("Bewege Teil ");
    findChild(window, "Bewege Licht");
    ClickControl("Rotieren");
    drag(window, Left, {200, 300}, {420, 380}, 12);
    Image after = WaitFor("another shading of the model", [&](const Image& image, std::string& why) {
        Rgb centre = AreaPixel(image, AREA_WIDTH / 2, AREA_HEIGHT / 2);
        why = "the centre is " + toString(centre);
        // Any clear departure from the colour of light 0 will do, since the exact shade depends on
        // the angles reached by the drag.
        return !near(centre, ONE_LIGHT, 10) && PixelsNotNear(image, GREEN) > 0;
    });
    int moved = PixelsNotNear(after, GREEN);
    // Allows one percent plus 20 pixels for edges that change with the shading: a silhouette of
    // 60000 pixels may differ by 620.
    EXPECT_NEAR(moved, silhouette, silhouette / 100 + 20) << "the model itself stays where it was";
}

TEST_F(Kx9Test, NewModelFromTheDialogResetsTheViewAndNewPictureKeepsIt) {
    WriteQuadrantBmp(folder.file("kx9.bmp"), {64, 32}, {GREEN, GREEN, GREEN, GREEN});
    // The new files lie in a subfolder, so they can only be found through the path typed into the
    // dialog.
    mkdir(folder.file("more").c_str(), 0755);
    WriteBoxStl(folder.file("more/bar.stl"), 100, 10, 10);
    WriteQuadrantBmp(folder.file("more/red.bmp"), {16, 16}, {RED, RED, RED, RED});
    Start();
    WaitCentre(UNLIT, "the first model");
    // Zoomed in to the right edge, the box fills the drawing area.
    drag(window, Left, {300, 300}, {690, 300}, 8);
    // Waiting for the large zoom matters for the next step: the bar can appear at a third of its
    // size only if loading it discards this zoom.
    WaitFor("the zoomed model", [&](const Image& image, std::string&) { return PixelsNotNear(image, GREEN) > 200000; });

    ClickControl("STL-Datei");
    // Typed without its ending, although the file is bar.stl, so the ending has to be added on the
    // way to the reader.
    TypeInDialog(process, folder.file("more/bar"));
    // The bar at the scale of pointer x 0: a third of its 346 pixels.
    Image bar = WaitFor("the new model at a third of its size", [&](const Image& image, std::string& why) {
        // Measures the bar along the middle row and the middle column. 346 / 3 is about 115
        // columns, hence the range 110 to 122; at a tenth of the length in height, about a dozen
        // rows remain.
        int columns = 0, rows = 0;
        for (int x = 0; x < image.width; ++x) columns += !near(AreaPixel(image, x, AREA_HEIGHT / 2), GREEN, 24);
        for (int y = 0; y < AREA_HEIGHT; ++y) rows += !near(AreaPixel(image, AREA_WIDTH / 2, y), GREEN, 24);
        why = std::to_string(columns) + " columns and " + std::to_string(rows) + " rows of model";
        return columns >= 110 && columns <= 122 && rows >= 9 && rows <= 14;
    });
    // Reference for the next step, where the same model stands before another picture.
    int barPixels = PixelsNotNear(bar, GREEN);

    ClickControl("BMP-Datei");
    TypeInDialog(process, folder.file("more/red"));
    // The dialog may still be on the screen when the picture first shows: wait for
    // the picture with nothing but the model on it.
    WaitFor("the red picture behind the bar as before (a new picture keeps the view)", [&](const Image& image,
                                                                                           std::string& why) {
        why = "a corner is " + toString(AreaPixel(image, INSET, INSET)) + ", " +
              std::to_string(PixelsNotNear(image, RED)) + " pixels not red, the bar had " + std::to_string(barPixels);
        // The red corner shows that the new picture has arrived; the pixel count shows that
        // neither the dialog nor a changed view covers more or less of it than the bar did.
        return near(AreaPixel(image, INSET, INSET), RED, 10) && std::abs(PixelsNotNear(image, RED) - barPixels) <= 20;
    });
}

TEST_F(Kx9Test, CancelledDialogsSayNoFileWasChosenAndChangeNothing) {
    WriteQuadrantBmp(folder.file("kx9.bmp"), {64, 32}, {GREEN, GREEN, GREEN, GREEN});
    Start();
    Image before = WaitCentre(UNLIT, "the first model");
    const struct {
        const char* button;
        const char* text;
    } cases[] = {{"STL-Datei", "keine STL-Datei ausgewaehlt"}, {"BMP-Datei", "keine BMP-Datei ausgewaehlt"}};
    // Both cancellations happen in one run, so the second also shows that the program carried on
    // after the first.
    for (const auto& c : cases) {
        ClickControl(c.button);
        // Escape is sent only once the dialog is there; sent earlier, the key could miss it.
        WaitDialog(process);
        key(XK_Escape);
        AnswerBox(process, "KX9", c.text, "OK");
    }
    // A cancelled dialog must leave the main window usable, and the new colour proves that the
    // click took effect.
    ToggleAndWait(findChild(window, "Licht 0"));
    Image after = WaitCentre(ONE_LIGHT, "the program running on");
    EXPECT_NEAR(PixelsNotNear(after, GREEN), PixelsNotNear(before, GREEN), 20) << "the same model in the same view";
    ClickControl("Exit");
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
}

// A desktop tool destroys the dialog without asking: it counts as cancelled,
// and the main window takes clicks again.
TEST_F(Kx9Test, DialogDestroyedByAnotherClientCountsAsCancelled) {
    WriteQuadrantBmp(folder.file("kx9.bmp"), {64, 32}, {GREEN, GREEN, GREEN, GREEN});
    Start();
    WaitCentre(UNLIT, "the first model");
    ClickControl("STL-Datei");
    // No key or button is involved here, so the program has to notice by itself that its dialog is
    // gone. The box expected next is the one that Escape brings.
    destroyWindow(WaitDialog(process));
    AnswerBox(process, "KX9", "keine STL-Datei ausgewaehlt", "OK");
    ToggleAndWait(findChild(window, "Licht 0"));
    WaitCentre(ONE_LIGHT, "the program taking clicks again");
    ClickControl("Exit");
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
}

TEST_F(Kx9Test, MissingFilesConfirmedInTheDialogStopTheProgram) {
    WriteQuadrantBmp(folder.file("kx9.bmp"), {64, 32}, {GREEN, GREEN, GREEN, GREEN});
    // A null logEnd means that the end of the log is not checked for that case.
    const struct {
        const char* button;
        const char* name;
        const char* stop;
        const char* logEnd;
    } cases[] = {
        {"STL-Datei", "missing.stl", "Kann STL-Datei nicht oeffnen - Stop", nullptr},
        {"BMP-Datei", "missing.bmp", "Bitmap-Datei nicht geladen - Stop", "Kann Bitmap-Datei nicht oeffnen - Stop\n"},
    };
    for (const auto& c : cases) {
        // Each case ends the program with status 1, so the next needs a new start.
        Start();
        WaitCentre(UNLIT, "the first model");
        ClickControl(c.button);
        Window dialog = TypeInDialog(process, "missing");
        // The question comes while the dialog is still open, and names the file with the ending
        // added to the typed "missing". Answering "Ja" does not create a usable file: the reader
        // still fails and the stop box follows.
        AnswerBox(process, "Oeffnen", std::string(c.name) + "\nDiese Datei existiert nicht.\nSoll sie erstellt werden?",
                  "Ja", dialog);
        AnswerBox(process, "KX9", c.stop, "OK");
        EXPECT_EQ(waitExit(process), 1) << c.button << ": " << errorsForMessage(process);
        std::string log = ReadFile(folder.file("kx9.inf"));
        if (c.logEnd) {
            std::string end = c.logEnd;
            // The length is compared first because log.size() - end.size() is unsigned: for a log
            // shorter than the expected end it would wrap round to a huge position, and compare
            // would throw.
            EXPECT_TRUE(log.size() >= end.size() && log.compare(log.size() - end.size(), end.size(), end) == 0)
                << "kx9.inf ends with\n"
                << log;
        }
    }
}

// A pipe picked in the dialog is a file the readers cannot open, as at start.
TEST_F(Kx9Test, PipeChosenInTheDialogStopsTheProgram) {
    WriteQuadrantBmp(folder.file("kx9.bmp"), {64, 32}, {GREEN, GREEN, GREEN, GREEN});
    const struct {
        const char* button;
        const char* name;
        const char* stop;
    } cases[] = {
        {"STL-Datei", "pipe.stl", "Kann STL-Datei nicht oeffnen - Stop"},
        {"BMP-Datei", "pipe.bmp", "Bitmap-Datei nicht geladen - Stop"},
    };
    for (const auto& c : cases) {
        // Nothing ever writes to the pipe. An ordinary blocking open for reading would wait for a
        // writer forever, so the stop box appears only if the program recognises the pipe
        // beforehand.
        ASSERT_EQ(mkfifo(folder.file(c.name).c_str(), 0600), 0);
        Start();
        WaitCentre(UNLIT, "the first model");
        ClickControl(c.button);
        // The bare name is enough because the pipe lies in the program's working folder. It
        // exists, so the question about creating it, known from missing files, does not come up.
        TypeInDialog(process, c.name);
        AnswerBox(process, "KX9", c.stop, "OK");
        EXPECT_EQ(waitExit(process), 1) << c.button << ": " << errorsForMessage(process);
    }
}

// A model or picture under the default name that is no regular file: the same
// boxes as for a missing one.
TEST(ImagePrograms, InputsThatAreNoRegularFilesStopTheProgram) {
    // The last argument supplies the other input in good order, so the model is the only thing the
    // program can stumble over.
    viewer::ExpectFatalStopWithSpecialInput("kx9", "KX9", "Kann STL-Datei nicht oeffnen - Stop", "kx9.stl",
                                            {dataFile("kx9.bmp")});
    viewer::ExpectFatalStopWithSpecialInput("kx10", "KX10", "Kann STL-Datei nicht oeffnen - Stop", "kx10.stl",
                                            {dataFile("kx10.bmp")});
    // A null model stands for a program that is started without a model file; the loop then passes
    // an empty list.
    const struct {
        const char* program;
        const char* caption;
        const char* picture;
        const char* model;
    } pictures[] = {{"kx9", "KX9", "kx9.bmp", "kx9.stl"},
                    {"kx10", "KX10", "kx10.bmp", "kx10.stl"},
                    {"kx11", "KX11", "KX11.bmp", nullptr}};
    for (const auto& c : pictures) {
        std::vector<std::string> files;
        if (c.model) files.push_back(dataFile(c.model));
        viewer::ExpectFatalStopWithSpecialInput(c.program, c.caption, "Bitmap-Datei nicht geladen - Stop", c.picture,
                                                files);
    }
}

// The reader's account of a 24-bit file with a 40-byte info header and a size entry.
std::string Account(const std::string& name, int width, int height) {
    // Bytes of all rows, each rounded up to a multiple of 4. For 64 x 32 that is 192 * 32 = 6144,
    // and with the 54 header bytes a file length of 6198; for 12 x 6 it is 36 * 6 = 216 and 270.
    int pixels = (3 * width + 3) / 4 * 4 * height;
    char text[1024];
    // The value pixels appears three times: as file length less offset, as size entry and as bytes
    // read. They agree only for a complete file with a correct size entry, so this text does not
    // suit shortened files.
    snprintf(text, sizeof text,
             "Filename = %s\nFile ID = 4D42\nGroesse des Headers = 14\nFilelaenge = %d\nFileoffset = 54\n"
             "Groesse des Info-Bereichs = 40\nBitmap-Breite = %d\nBitmap-Hoehe  = %d\nkeine Kompression\n"
             "Groesse der Bitmap (Filelaenge - Fileoffset) = %d\nGroesse der Bitmap (aus Dateieintrag) = %d\n"
             "Das hat geklappt - %d Bytes gelesen - Return\n",
             name.c_str(), 54 + pixels, width, height, pixels, pixels, pixels);
    return text;
}

TEST_F(Kx9Test, InfoLogHoldsTheAccountOfEveryRead) {
    WriteQuadrantBmp(folder.file("kx9.bmp"), {64, 32}, {GREEN, GREEN, GREEN, GREEN});
    WriteQuadrantBmp(folder.file("second.bmp"), {12, 6}, {RED, RED, RED, RED});
    Start();
    WaitCentre(UNLIT, "the first model");
    ClickControl("BMP-Datei");
    TypeInDialog(process, "second");
    // Exit may be clicked only when the second picture is on the screen, since its account must be
    // in the log by then.
    WaitFor("the second picture",
            [&](const Image& image, std::string&) { return near(AreaPixel(image, INSET, INSET), RED, 10); });
    ClickControl("Exit");
    EXPECT_EQ(waitExit(process), 0) << errorsForMessage(process);
    // The whole log is compared, so an extra or missing line fails too. The accounts stand in the
    // order of reading: the picture from the start under its bare name, the one from the dialog
    // under its full path, although only "second" was typed.
    EXPECT_EQ(ReadFile(folder.file("kx9.inf")), Account("kx9.bmp", 64, 32) + Account(folder.file("second.bmp"), 12, 6));
}

TEST(ImagePrograms, InfoLogThatCannotBeCreatedStopsTheProgram) {
    const struct {
        const char* program;
        const char* caption;
        const char* log;
        const char* picture;
    } cases[] = {{"kx9", "KX9", "kx9.inf", "kx9.bmp"},
                 {"kx10", "KX10", "kx10.inf", "kx10.bmp"},
                 {"kx11", "KX11", "KX11.inf", "KX11.bmp"}};
    for (const auto& c : cases) {
        // A new folder for each program, so no log or input of the previous one is in the way.
        TempFolder folder(std::string(c.program) + "-no-log");
        // A folder of the log's name is in the way.
        ASSERT_EQ(mkdir(folder.file(c.log).c_str(), 0755), 0);
        // Every program gets both models and its own picture, so that a missing input cannot be
        // the reason for the stop.
        Process process = launch(programPath(c.program), folder.path(),
                                 {dataFile("kx9.stl"), dataFile("kx10.stl"), dataFile(c.picture)});
        AnswerBox(process, c.caption, "Kann Info-Datei nicht oeffnen - Stop", "OK");
        EXPECT_EQ(waitExit(process), 1) << c.program << ": " << errorsForMessage(process);
    }
}

}   // namespace
