// make_icons: draws the programs' icons and writes them as .ico files.
//
//   make_icons <programs folder>      writes kx2/kx2.ico, kx4/kx4.ico, ... there
//
// Each icon is one 32 x 32 image in 16 colours (4 bits a pixel, the standard
// 16-colour palette), without transparent pixels: the program's number drawn
// large, red above a slanting border and yellow below it, outlined in black on
// cyan. The output is the same on every run.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

const int SIZE = 32;

// The standard 16-colour palette and the four entries the icons use.
const uint8_t PALETTE[16][3] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};
const int BLACK = 0, RED = 9, YELLOW = 11, CYAN = 14;

struct Point {
    double x, y;
};
using Polygon = std::vector<Point>;
// A glyph is a set of filled polygons in pixel units, y downwards.
using Glyph = std::vector<Polygon>;

bool Inside(const Polygon& polygon, double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

Polygon Box(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

Polygon Moved(Polygon polygon, double dx) {
    for (Point& p : polygon) p.x += dx;
    return polygon;
}

void Add(Glyph& glyph, const Glyph& more, double dx = 0) {
    for (const Polygon& polygon : more) glyph.push_back(Moved(polygon, dx));
}

// The letters and digits, each centred on x = 0, from y = 3 to y = 29. Letters
// side by side keep three pixels apart, room for two outlines and a gap.
Glyph RomanOne() { return {Box(-2.5, 3, 2.5, 29), Box(-4, 3, 4, 7), Box(-4, 25, 4, 29)}; }

Glyph RomanFive(double halfWidth, double stroke) {
    double w = halfWidth, s = stroke;
    Polygon strokes = {{-w + 1, 3}, {-w + 1 + s, 3}, {0, 19}, {w - 1 - s, 3}, {w - 1, 3}, {2.5, 29}, {-2.5, 29}};
    return {strokes, Box(-w, 3, -w + s + 1.5, 7), Box(w - s - 1.5, 3, w, 7)};
}

Glyph RomanTen() {
    Polygon falling = {{-8.5, 3}, {-3.5, 3}, {8.5, 29}, {3.5, 29}};
    Polygon rising = {{3.5, 3}, {8.5, 3}, {-3.5, 29}, {-8.5, 29}};
    return {falling, rising, Box(-12, 3, -3, 7), Box(3, 3, 12, 7), Box(-12, 25, -3, 29), Box(3, 25, 12, 29)};
}

Glyph DigitOne() { return {Box(-2.5, 3, 2.5, 29), {{-2.5, 3}, {-2.5, 9}, {-7, 12}, {-7, 7}}, Box(-4.5, 25, 4.5, 29)}; }

Glyph DigitSeven() { return {{{-10, 3}, {10, 3}, {10, 8}, {1, 29}, {-5, 29}, {4, 8}, {-10, 8}}}; }

// A ring for the bowl of the 9, as a polygon with the hole cut along a slit.
Polygon Ring(double cx, double cy, double outer, double inner) {
    Polygon ring;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        double a = 2 * M_PI * i / steps;
        ring.push_back({cx + outer * std::cos(a), cy + outer * std::sin(a)});
    }
    for (int i = steps; i >= 0; --i) {
        double a = 2 * M_PI * i / steps;
        ring.push_back({cx + inner * std::cos(a), cy + inner * std::sin(a)});
    }
    return ring;
}

Glyph DigitNine() { return {Ring(0, 11.5, 8.5, 3.5), {{3.5, 13}, {8.5, 11.5}, {8, 17}, {-1, 29}, {-7, 29}}}; }

Glyph Numeral(const std::string& name) {
    Glyph glyph;
    if (name == "II") {
        Add(glyph, RomanOne(), 10);
        Add(glyph, RomanOne(), 22);
    } else if (name == "IV") {
        Add(glyph, RomanOne(), 5);
        Add(glyph, RomanFive(8.5, 4.5), 21.5);
    } else if (name == "V") {
        Add(glyph, RomanFive(12, 6.5), 16);
    } else if (name == "VI") {
        Add(glyph, RomanFive(8.5, 4.5), 10.5);
        Add(glyph, RomanOne(), 26);
    } else if (name == "X") {
        Add(glyph, RomanTen(), 16);
    } else if (name == "7") {
        Add(glyph, DigitSeven(), 16);
    } else if (name == "9") {
        Add(glyph, DigitNine(), 16);
    } else if (name == "11") {
        Add(glyph, DigitOne(), 10.5);
        Add(glyph, DigitOne(), 23.5);
    }
    return glyph;
}

// Palette indices of the picture, rows top to bottom.
std::vector<int> Draw(const Glyph& glyph) {
    std::vector<bool> shape(SIZE * SIZE);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            for (const Polygon& polygon : glyph)
                if (Inside(polygon, x + 0.5, y + 0.5)) shape[y * SIZE + x] = true;
    auto filled = [&](int x, int y) { return x >= 0 && y >= 0 && x < SIZE && y < SIZE && shape[y * SIZE + x]; };
    std::vector<int> pixels(SIZE * SIZE, CYAN);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            if (filled(x, y)) {
                // The border falls from left to right: more red on the right.
                double border = 19.5 - 0.3 * x;
                pixels[y * SIZE + x] = y + 0.5 < border ? RED : YELLOW;
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (filled(x + dx, y + dy)) pixels[y * SIZE + x] = BLACK;
        }
    return pixels;
}

void Put16(std::vector<uint8_t>& out, unsigned value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// An .ico file with one 4-bit image: directory, entry, BITMAPINFOHEADER with
// the doubled height, palette, colour rows bottom-up, an empty AND mask.
std::vector<uint8_t> IconFile(const std::vector<int>& pixels) {
    const uint32_t colourBytes = SIZE * SIZE / 2, maskBytes = SIZE * 4, headerBytes = 40, paletteBytes = 16 * 4;
    const uint32_t imageBytes = headerBytes + paletteBytes + colourBytes + maskBytes;
    std::vector<uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);   // icon
    Put16(out, 1);   // one image
    out.push_back(SIZE);
    out.push_back(SIZE);
    out.push_back(16);   // colours
    out.push_back(0);
    Put16(out, 1);   // planes
    Put16(out, 4);   // bits a pixel
    Put32(out, imageBytes);
    Put32(out, 6 + 16);   // offset of the image
    Put32(out, headerBytes);
    Put32(out, SIZE);
    Put32(out, SIZE * 2);
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 0);   // BI_RGB
    Put32(out, colourBytes + maskBytes);
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    for (const auto& colour : PALETTE) {
        out.push_back(colour[2]);
        out.push_back(colour[1]);
        out.push_back(colour[0]);
        out.push_back(0);
    }
    for (int y = SIZE - 1; y >= 0; --y)
        for (int x = 0; x < SIZE; x += 2) out.push_back(uint8_t(pixels[y * SIZE + x] << 4 | pixels[y * SIZE + x + 1]));
    out.insert(out.end(), maskBytes, 0);
    return out;
}

struct IconRow {
    const char* file;   // relative to the programs folder
    const char* numeral;
};
const IconRow ICONS[] = {
    {"kx2/kx2.ico", "II"}, {"kx4/kx4.ico", "IV"}, {"kx5/kx5.ico", "V"},   {"kx6/kx6.ico", "VI"},
    {"kx7/kx7.ico", "7"},  {"kx9/kx9.ico", "9"},  {"kx10/kx10.ico", "X"}, {"kx11/kx11.ico", "11"},
};

}   // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: make_icons <programs folder>\n");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    for (const IconRow& row : ICONS) {
        std::filesystem::path path = folder / row.file;
        std::filesystem::create_directories(path.parent_path());
        std::vector<uint8_t> bytes = IconFile(Draw(Numeral(row.numeral)));
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        out.close();
        if (!out) {
            fprintf(stderr, "make_icons: cannot write %s\n", path.string().c_str());
            return 1;
        }
        printf("%s\n", path.string().c_str());
    }
    return 0;
}
