// What the end-to-end tests of the image programs (kx9, kx10, kx11) share:
// small BMP and STL files written by the test, the open-file dialog and the
// message boxes answered as a user answers them, and looks at parts of a capture.
#pragma once

#include <functional>
#include <string>

#include "robot.h"

namespace image {

using namespace robot;

// The drawing area below the 100-pixel strip of a 692 x 566 client area.
const int AREA_TOP = 100, AREA_WIDTH = 692, AREA_HEIGHT = 466;

// ---- Files -------------------------------------------------------------------------------
enum class InfoHeader { Classic, Version5 };   // 40 bytes, or the 124 bytes other tools write
struct BmpLayout {
    int width, height;
    bool topDown = false;
    InfoHeader header = InfoHeader::Classic;
    int sizeEntry = -1;     // -1: the size of the rows written
    int rowsWritten = -1;   // -1: all; fewer make a file cut short
};
// A 24-bit BMP whose pixel at (x, y), y counted from the top, has colour(x, y).
void WriteBmp(const std::string& path, const BmpLayout& layout, const std::function<Rgb(int x, int y)>& colour);
// Four quadrants of one colour each.
struct Quadrants {
    Rgb topLeft, topRight, bottomLeft, bottomRight;
};
void WriteQuadrantBmp(const std::string& path, const BmpLayout& layout, const Quadrants& colours);
// The same quadrants as an 8-bit RLE picture with a colour table of four entries
// after a 124-byte info header, as ImageMagick writes pictures of few colours.
void WriteRleQuadrantBmp(const std::string& path, int width, int height, const Quadrants& colours);
// An ASCII STL box of the given extents, centred on the origin.
void WriteBoxStl(const std::string& path, double x, double y, double z);
std::string ReadFile(const std::string& path);

// ---- Dialog and boxes ---------------------------------------------------------------------
// Waits for the program's open-file dialog to take the keyboard.
Window WaitDialog(Process& process);
// Replaces the dialog's name field by `typed` and presses Enter; returns the dialog.
Window TypeInDialog(Process& process, const std::string& typed);
// Waits for a box of the program with `caption` showing `text` to take the
// keyboard, presses `button` and waits for the box to close. `over` names a
// window of the same caption the box comes over (the dialog under its create
// prompt), which is not the box.
void AnswerBox(Process& process, const std::string& caption, const std::string& text, const std::string& button,
               Window over = 0);

// Clicks the check box and waits until its mark has changed: the program has
// then handled everything sent before, and painted its main window.
void ToggleAndWait(Window checkBox);

// ---- Captures -----------------------------------------------------------------------------
// The pixel at a point of the drawing area (x from its left, y from its top).
Rgb AreaPixel(const Image& image, int x, int y);
// Pixels of the drawing area (inset by `margin`) that differ from `colour` by more than the tolerance.
int PixelsNotNear(const Image& image, Rgb colour, int margin = 4, int tolerance = 24);
// The same rectangle of two captures holds the same pixels.
bool SameRegion(const Image& a, const Image& b, int x, int y, int width, int height);

}   // namespace image
