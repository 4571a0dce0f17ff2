/*
 * Builds BMP and STL files for tests, drives the open-file dialog and message boxes as a user
 * would, and reads results out of window captures. Each writer collects the whole file in memory
 * and writes it in one go, with the size entries worked out from the layout or from pixel data
 * encoded beforehand. The dialog helpers work on whichever window holds the keyboard focus and
 * wait for the right one before typing or clicking. The capture helpers compare single pixels,
 * some of them shifted down by AREA_TOP to skip the strip.
 */
#include "image_support.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

namespace image {

namespace {

// Low byte first, as BMP stores its numbers: 0x4D42 becomes the bytes 42 4D, the letters BM. Bits
// above the sixteenth are dropped.
void Put16(std::vector<uint8_t>& out, unsigned value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}   // namespace

void WriteBmp(const std::string& path, const BmpLayout& layout, const std::function<Rgb(int x, int y)>& colour) {
    const int infoSize = layout.header == InfoHeader::Classic ? 40 : 124;
    // Each row is padded to a multiple of four bytes: a width of 5 needs 15 bytes and gets a
    // stride of 16.
    const int stride = (3 * layout.width + 3) / 4 * 4;
    // Counts the full height even when rowsWritten is smaller, so the header of a file cut short
    // still announces all its rows.
    const uint32_t pixelBytes = uint32_t(stride * layout.height);
    const uint32_t offset = 14 + uint32_t(infoSize);
    std::vector<uint8_t> file;
    Put16(file, 0x4D42);
    Put32(file, offset + pixelBytes);
    Put32(file, 0);
    Put32(file, offset);
    Put32(file, uint32_t(infoSize));
    Put32(file, uint32_t(layout.width));
    // A negative height marks rows stored from the top; the cast keeps its two's complement, so -2
    // is written as 0xFFFFFFFE.
    Put32(file, uint32_t(layout.topDown ? -layout.height : layout.height));
    Put16(file, 1);
    Put16(file, 24);
    Put32(file, 0);   // no compression
    Put32(file, layout.sizeEntry < 0 ? pixelBytes : uint32_t(layout.sizeEntry));
    Put32(file, 2835);   // 72 dots per inch
    Put32(file, 2835);
    Put32(file, 0);
    Put32(file, 0);
    // These fields add 16 + 4 + 48 + 4 + 12 = 84 bytes to the 40 written so far. The sum must stay
    // 124, or the pixels would not start at the offset given in the header.
    if (layout.header == InfoHeader::Version5) {
        // Masks, colour space "sRGB", end points and gamma, intent, profile, reserved.
        for (uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0u}) Put32(file, mask);
        Put32(file, 0x73524742);
        for (int i = 0; i < 12; ++i) Put32(file, 0);
        Put32(file, 4);
        for (int i = 0; i < 3; ++i) Put32(file, 0);
    }
    int rows = layout.rowsWritten < 0 ? layout.height : layout.rowsWritten;
    for (int row = 0; row < rows; ++row) {
        // Without topDown the first row written is the lowest: for a height of 4, row 0 is y 3. A
        // file cut short therefore lacks the top of the picture, and with topDown the bottom.
        int y = layout.topDown ? row : layout.height - 1 - row;   // from the top
        for (int x = 0; x < layout.width; ++x) {
            Rgb c = colour(x, y);
            file.push_back(uint8_t(c.b));
            file.push_back(uint8_t(c.g));
            file.push_back(uint8_t(c.r));
        }
        for (int fill = 3 * layout.width; fill < stride; ++fill) file.push_back(0);
    }
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
}

void WriteQuadrantBmp(const std::string& path, const BmpLayout& layout, const Quadrants& colours) {
    WriteBmp(path, layout, [&](int x, int y) {
        // Halves round down, so an odd middle column or row goes to the right or bottom: of 5
        // columns, 0 and 1 are left.
        bool left = x < layout.width / 2, top = y < layout.height / 2;
        return top ? (left ? colours.topLeft : colours.topRight) : (left ? colours.bottomLeft : colours.bottomRight);
    });
}

void WriteRleQuadrantBmp(const std::string& path, int width, int height, const Quadrants& colours) {
    // Rows from the bottom: a run of each half's index, then end of line; end of picture.
    std::vector<uint8_t> pixels;
    for (int row = 0; row < height; ++row) {
        // Splits at the same row as WriteQuadrantBmp, though counted from the bottom: for a height
        // of 5, rows 3 and 4 are the top, which are y 1 and 0.
        const bool top = row >= height - height / 2;
        const uint8_t left = top ? 0 : 2, right = top ? 1 : 3;
        // A run's length is one byte, so a half 300 pixels wide becomes runs of 255 and 45. No run
        // has length 0, which would start an escape code instead.
        for (int x = 0; x < width / 2; x += 255)
            pixels.insert(pixels.end(), {uint8_t(std::min(255, width / 2 - x)), left});
        for (int x = width / 2; x < width; x += 255)
            pixels.insert(pixels.end(), {uint8_t(std::min(255, width - x)), right});
        pixels.insert(pixels.end(), {0, 0});
    }
    pixels.insert(pixels.end(), {0, 1});
    const uint32_t offset = 14 + 124 + 4 * 4;
    std::vector<uint8_t> file;
    Put16(file, 0x4D42);
    Put32(file, offset + uint32_t(pixels.size()));
    Put32(file, 0);
    Put32(file, offset);
    Put32(file, 124);
    Put32(file, uint32_t(width));
    Put32(file, uint32_t(height));
    Put16(file, 1);
    Put16(file, 8);
    Put32(file, 1);   // RLE8
    Put32(file, uint32_t(pixels.size()));
    Put32(file, 2835);
    Put32(file, 2835);
    Put32(file, 4);   // colours used
    Put32(file, 4);
    // Only the first 40 bytes of the info header are filled in; zeros take the rest, so that the
    // colour table begins right after it at byte 138.
    file.resize(14 + 124, 0);
    // The order of the table must match the indices 0 to 3 used in the runs. Each entry is blue,
    // green, red and a zero byte.
    for (Rgb c : {colours.topLeft, colours.topRight, colours.bottomLeft, colours.bottomRight}) {
        file.insert(file.end(), {uint8_t(c.b), uint8_t(c.g), uint8_t(c.r), 0});
    }
    file.insert(file.end(), pixels.begin(), pixels.end());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
}

void WriteBoxStl(const std::string& path, double x, double y, double z) {
    const double h[3] = {x / 2, y / 2, z / 2};
    std::ostringstream out;
    out << "solid box\n";
    // Two triangles for each side: axis, sign.
    for (int axis = 0; axis < 3; ++axis)
        for (int sign : {-1, 1}) {
            // Taken cyclically, so that u, v and the axis form a right-handed system: for axis 0
            // they are 1 and 2.
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            double corners[4][3];
            const int su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                corners[k][axis] = sign * h[axis];
                corners[k][u] = su[k] * h[u];
                // The sign mirrors the corner order on the negative side, so the triangles of both
                // sides run anticlockwise seen from outside and agree with the written normal.
                corners[k][v] = sv[k] * h[v] * sign;
            }
            double normal[3] = {0, 0, 0};
            normal[axis] = sign;
            static const int TRIANGLES[2][3] = {{0, 1, 2}, {0, 2, 3}};
            for (const int* triangle : TRIANGLES) {
                out << "  facet normal " << normal[0] << " " << normal[1] << " " << normal[2] << "\n    outer loop\n";
                for (int k = 0; k < 3; ++k) {
                    const double* c = corners[triangle[k]];
                    out << "      vertex " << c[0] << " " << c[1] << " " << c[2] << "\n";
                }
                out << "    endloop\n  endfacet\n";
            }
        }
    out << "endsolid box\n";
    std::ofstream(path) << out.str();
}

// Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string,
// just like an empty one.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Window WaitDialog(Process& process) {
    // By the keyboard focus, which only top-level windows take: the dialog's
    // "Oeffnen" button carries its title too.
    Window dialog = 0;
    waitUntil("the open-file dialog with the keyboard", [&] {
        // An ended program can no longer open its dialog, so the condition throws instead of
        // letting the wait go on.
        if (!isRunning(process)) throw Failure(process.name + " ended while its dialog was awaited");
        dialog = focusedWindow();
        return windowText(dialog) == "Oeffnen";
    });
    return dialog;
}

// Does not wait for the dialog to close: a box may come up over it, and the returned window can
// then be passed to AnswerBox as `over`.
Window TypeInDialog(Process& process, const std::string& typed) {
    Window dialog = WaitDialog(process);
    // The field comes up with its whole content selected: typing replaces it.
    typeText(typed + "\n");
    return dialog;
}

void AnswerBox(Process& process, const std::string& caption, const std::string& text, const std::string& button,
               Window over) {
    Window box = 0;
    waitUntil("a box \"" + caption + "\" with the keyboard", [&] {
        if (!isRunning(process)) throw Failure(process.name + " ended while a box was awaited");
        box = focusedWindow();
        // A dialog and the box over it can share a caption, so the caption alone could match the
        // window underneath.
        return box != over && windowText(box) == caption;
    });
    findChild(box, text);
    click(findChild(box, button));
    // As a user sees it go before the next click: a click made while the box's
    // own click is still being handled would meet the owner still disabled.
    waitUntil("the box \"" + caption + "\" to close", [&] { return !isViewable(box) || !isRunning(process); });
}

namespace {

// The 13-pixel box at the left of a check box, vertically centred: its mark is
// black, its inside white (grey while the button is held down).
struct BoxLook {
    bool painted, marked, up;
};
// Scans the 9 x 9 pixels inside the box, two in from its edge, and takes it as marked from 6 dark
// ones on. In a capture 21 high the box starts at row 4 and rows 6 to 14 are scanned.
BoxLook LookOf(const Image& image) {
    const Rgb FACE = {212, 208, 200}, WHITE = {255, 255, 255};
    int top = (image.height - 13) / 2;
    int black = 0;
    for (int y = top + 2; y < top + 11; ++y)
        for (int x = 2; x < 11; ++x) black += pixel(image, x, y).r < 40;
    return {near(pixel(image, image.width - 2, 2), FACE, 4), black >= 6, near(pixel(image, 10, top + 10), WHITE, 8)};
}

}   // namespace

void ToggleAndWait(Window checkBox) {
    std::string name = "the check box \"" + windowText(checkBox) + "\"";
    // First the box as the program painted it (a box not painted yet would change
    // without the click).
    BoxLook before{};
    waitUntil(name + " to be painted", [&] {
        before = LookOf(capture(checkBox));
        return before.painted && before.up;
    });
    click(checkBox);
    waitUntil(name + " to change its mark", [&] {
        // Waits for the white inside as well, since a look taken while the button is still down
        // does not show the finished click.
        BoxLook now = LookOf(capture(checkBox));
        return now.up && now.marked != before.marked;
    });
}

Rgb AreaPixel(const Image& image, int x, int y) { return pixel(image, x, AREA_TOP + y); }

// The margin comes off all four sides of the drawing area: with 4, the rows run from 104 to the
// image height less 5.
int PixelsNotNear(const Image& image, Rgb colour, int margin, int tolerance) {
    int count = 0;
    for (int y = AREA_TOP + margin; y < image.height - margin; ++y)
        for (int x = margin; x < image.width - margin; ++x) count += !near(pixel(image, x, y), colour, tolerance);
    return count;
}

// Coordinates count from the capture's corner, strip included, unlike those of AreaPixel. Pixels
// must be exactly equal, and captures of different sizes never match.
bool SameRegion(const Image& a, const Image& b, int x, int y, int width, int height) {
    if (a.width != b.width || a.height != b.height) return false;
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            if (!(pixel(a, column, row) == pixel(b, column, row))) return false;
    return true;
}

}   // namespace image
