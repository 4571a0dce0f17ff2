// BMP files as other writers make them: colour tables of 1, 4 and 8 bits, RLE8
// and RLE4, 16 and 32 bits with and without bit masks, in 40- and 124-byte info
// headers. Each becomes the 24-bit picture the programs draw, with one log line
// saying what was converted; what cannot be drawn is refused with its own line.
#include "readers/bitmap_reader.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Low byte first, as BMP stores numbers: 0x7C00 becomes the bytes 00 7C. Bits above the lowest 16
// are dropped.
std::string Le16(uint32_t v) { return std::string{char(v & 0xff), char(v >> 8 & 0xff)}; }

// The low half comes first, so 0x00FF0000 becomes 00 00 FF 00.
std::string Le32(uint32_t v) { return Le16(v & 0xffff) + Le16(v >> 16); }

// One BMP file in parts. The defaults describe an uncompressed 3 x 2 picture with 8 bits per
// pixel, and a case changes only what it tests. MakeFile writes the fields without checking that
// they agree, so contradictory files can be built too.
struct Form {
    uint32_t headerSize = 40;
    int32_t width = 3;
    // A negative height means that the top row is stored first.
    int32_t height = 2;
    uint16_t bits = 8;
    uint32_t compression = 0;
    int32_t sizeEntry = -1;   // -1: the length of the pixel data
    // In a BMP file, 0 stands for the full table of the bit depth, for example two entries at 1
    // bit.
    uint32_t coloursUsed = 0;
    std::string afterHeader;   // colour table or masks
    std::string pixels;
};

// Masks inside a 124-byte header sit where they follow a 40-byte one.
std::string MakeFile(const Form& f) {
    // The fields follow the order of the standard 40-byte info header; the constant 1 is the
    // number of planes. Reordering them would shift every later field for the reader.
    std::string info = Le32(f.headerSize) + Le32(uint32_t(f.width)) + Le32(uint32_t(f.height)) + Le16(1) +
                       Le16(f.bits) + Le32(f.compression) +
                       Le32(uint32_t(f.sizeEntry >= 0 ? f.sizeEntry : int32_t(f.pixels.size()))) + Le32(2835) +
                       Le32(2835) + Le32(f.coloursUsed) + Le32(0);
    // A 124-byte header has room for 84 bytes after the first 40. Masks of 16 bytes fit in there
    // and are followed by zeros; whatever exceeds 84 bytes, such as a colour table, goes behind
    // the header.
    if (f.headerSize > 40) {
        info += f.afterHeader.substr(0, f.headerSize - 40);
        info.resize(f.headerSize, '\0');
        if (f.afterHeader.size() > f.headerSize - 40) info += f.afterHeader.substr(f.headerSize - 40);
    } else {
        info += f.afterHeader;
    }
    // Pixels start after the 14-byte file header, the info header and what follows it: with 40
    // bytes and five colours, 14 + 40 + 20 = 74.
    const uint32_t offset = uint32_t(14 + info.size());
    return "BM" + Le32(uint32_t(offset + f.pixels.size())) + Le32(0) + Le32(offset) + info + f.pixels;
}

// A colour table's entries, 0xRRGGBB each, as the file stores them (B, G, R, 0).
std::string Table(const std::vector<uint32_t>& colours) {
    std::string table;
    // Low byte first turns 0xRRGGBB into B, G, R; the mask keeps the fourth byte 0.
    for (uint32_t c : colours) table += Le32(c & 0xFFFFFF);
    return table;
}

const uint32_t K = 0x000000, R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF;
// The order sets the indices used in the pixel bytes below: 0 is K, 1 is R, 2 is G, 3 is B and 4
// is W.
const std::string RGBW_TABLE = Table({K, R, G, B, W});
std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += char(b);
    return s;
}

// A file that must be readable, with the colours expected from it and the text its conversion line
// must end with.
struct FormCase {
    const char* name;
    Form form;
    std::vector<std::vector<uint32_t>> rows;   // bottom row first, as drawn
    const char* converted;                     // the log line before the success line
};

// Works on a copy, so the base form stays as it was for the next case. The change is a plain
// function pointer, so the lambdas passed here cannot capture anything.
Form With(Form f, void (*change)(Form&)) {
    change(f);
    return f;
}

// Builds one base form per kind of file and derives the variants from it. Most cases encode the
// same six colours, so that different encodings can be checked against the same rows.
std::vector<FormCase> FormCases() {
    Form palette8;
    palette8.afterHeader = RGBW_TABLE;
    palette8.coloursUsed = 5;
    palette8.pixels = Bytes({1, 2, 3, 0, 4, 0, 1, 0});   // rows of 3 indices, filled to 4
    // The indices 1, 2, 3 of the first stored row give R G B, and 4, 0, 1 of the second give W K
    // R.
    const std::vector<std::vector<uint32_t>> rgbRows = {{R, G, B}, {W, K, R}};

    Form rle8 = palette8;
    rle8.compression = 1;
    // Row 0: a run of R, literal G B W (W past the row's end; padded to an even
    // length), end of line; row 1: a jump right by one, W, R; end of picture.
    rle8.pixels = Bytes({1, 1, 0, 3, 2, 3, 4, 0, 0, 0, 0, 2, 1, 0, 1, 4, 1, 1, 0, 1});
    // RLE4 packs two indices into a byte, high nibble first: the run 3, 0x12 alternates 1, 2, 1
    // and draws R G R.
    Form rle4 = palette8;
    rle4.bits = 4;
    rle4.compression = 2;
    // Row 0: a run of three of R and G alternating, end of line; row 1: literal
    // W K R (three nibbles in two bytes), end of picture.
    rle4.pixels = Bytes({3, 0x12, 0, 0, 0, 3, 0x40, 0x10, 0, 1});

    // The last pixel, 0x4210, holds 16 of 31 in each channel. It is expected as 0x84, because 16 *
    // 255 / 31 is 131.6 and rounds to 132.
    Form rgb16;
    rgb16.bits = 16;
    // 5-5-5: red 0x7C00, green 0x03E0, blue 0x001F; rows of 6 bytes filled to 8.
    rgb16.pixels =
        Le16(0x7C00) + Le16(0x03E0) + Le16(0x001F) + Le16(0) + Le16(0x7FFF) + Le16(0) + Le16(0x4210) + Le16(0);
    // Green has six bits here: 0x8410 holds 32 of 63 in green, and 129.5 rounds up to 0x82, while
    // red and blue give 0x84 as before.
    Form masks16 = rgb16;
    masks16.compression = 3;
    masks16.afterHeader = Le32(0xF800) + Le32(0x07E0) + Le32(0x001F);   // 5-6-5
    masks16.pixels =
        Le16(0xF800) + Le16(0x07E0) + Le16(0x001F) + Le16(0) + Le16(0xFFFF) + Le16(0) + Le16(0x8410) + Le16(0);

    Form rgb32;
    rgb32.bits = 32;
    // Rows of 12 bytes need no fill. The last pixel has 0x80 in its unused top byte and must still
    // come out as plain R.
    rgb32.pixels = Le32(R) + Le32(G) + Le32(B) + Le32(W) + Le32(K) + Le32(0x80FF0000);
    Form masks32V5 = rgb32;   // the form of a picture with alpha in a 124-byte header
    masks32V5.headerSize = 124;
    masks32V5.compression = 3;
    masks32V5.afterHeader = Le32(0x00FF0000) + Le32(0x0000FF00) + Le32(0x000000FF) + Le32(0xFF000000);
    // The alpha bytes vary from 0 to 0xFF, yet the expected rows are the plain colours: alpha must
    // be neither blended in nor used to blank a pixel.
    masks32V5.pixels =
        Le32(0xFFFF0000) + Le32(0x8000FF00) + Le32(0x000000FF) + Le32(0xFFFFFFFF) + Le32(0) + Le32(0x7FFF0000);

    // The rows also fix how odd input is drawn: an index past the table gives K, and so do pixels
    // that an RLE stream skips or never reaches. A negative height swaps the two expected rows,
    // since they are listed bottom first.
    return {
        {"8 bits with a colour table", palette8, rgbRows, "8 Bits pro Pixel mit Farbtabelle"},
        {"8 bits, size entry 0: rows read with their fill bytes", With(palette8, [](Form& f) { f.sizeEntry = 0; }),
         rgbRows, "8 Bits pro Pixel mit Farbtabelle"},
        {"8 bits in a 124-byte header, table after it",
         With(palette8,
              [](Form& f) {
                  // The 84 zero bytes fill the header up to byte 124, so the table starts right
                  // behind it.
                  f.headerSize = 124;
                  f.afterHeader = std::string(84, '\0') + RGBW_TABLE;
              }),
         rgbRows, "8 Bits pro Pixel mit Farbtabelle"},
        {"8 bits, top-down",
         With(palette8, [](Form& f) { f.height = -2; }),
         {{W, K, R}, {R, G, B}},
         "8 Bits pro Pixel mit Farbtabelle"},
        {"8 bits, index past the table",
         With(palette8, [](Form& f) { f.pixels[0] = char(200); }),
         {{K, G, B}, {W, K, R}},
         "8 Bits pro Pixel mit Farbtabelle"},
        {"4 bits with a colour table",
         With(palette8,
              [](Form& f) {
                  // High nibble first: 0x12 0x30 holds 1, 2, 3 and a spare nibble, and 0x40 0x10
                  // holds 4, 0, 1. Each row is filled to 4 bytes.
                  f.bits = 4;
                  f.pixels = Bytes({0x12, 0x30, 0, 0, 0x40, 0x10, 0, 0});
              }),
         rgbRows, "4 Bits pro Pixel mit Farbtabelle"},
        {"1 bit with a colour table",
         With(palette8,
              [](Form& f) {
                  f.bits = 1;
                  // With 0 here the reader has to take the table's length, two entries, from the
                  // bit depth. Entry 0 is B, so the bits 101 draw W B W.
                  f.coloursUsed = 0;
                  f.afterHeader = Table({B, W});
                  f.pixels = Bytes({0xA0, 0, 0, 0, 0x40, 0, 0, 0});   // 101, 010
              }),
         {{W, B, W}, {B, W, B}},
         "1 Bits pro Pixel mit Farbtabelle"},
        {"RLE8", rle8, {{R, G, B}, {K, W, R}}, "8 Bits pro Pixel mit Farbtabelle, RLE-komprimiert"},
        {"RLE8 in a 124-byte header",
         With(rle8,
              [](Form& f) {
                  f.headerSize = 124;
                  f.afterHeader = std::string(84, '\0') + RGBW_TABLE;
              }),
         {{R, G, B}, {K, W, R}},
         "8 Bits pro Pixel mit Farbtabelle, RLE-komprimiert"},
        {"RLE8 ending without its end codes",
         With(rle8, [](Form& f) { f.pixels.resize(8); }),
         {{R, G, B}, {K, K, K}},
         "8 Bits pro Pixel mit Farbtabelle, RLE-komprimiert"},
        {"RLE8 runs past the row and the picture",
         With(rle8,
              [](Form& f) {
                  // The run of 200 must be cut to the three pixels of row 0. The jump then goes up
                  // nine rows, out of the picture, so the last run must draw nothing and row 1
                  // stays K.
                  f.pixels = Bytes({200, 4, 0, 2, 0, 9, 7, 3});
              }),
         {{W, W, W}, {K, K, K}},
         "8 Bits pro Pixel mit Farbtabelle, RLE-komprimiert"},
        {"RLE4", rle4, {{R, G, R}, {W, K, R}}, "4 Bits pro Pixel mit Farbtabelle, RLE-komprimiert"},
        {"16 bits, 5-5-5", rgb16, {{R, G, B}, {W, K, 0x848484}}, "16 Bits pro Pixel"},
        {"16 bits with masks, 5-6-5", masks16, {{R, G, B}, {W, K, 0x848284}}, "16 Bits pro Pixel mit Bitmasken"},
        {"32 bits", rgb32, {{R, G, B}, {W, K, R}}, "32 Bits pro Pixel"},
        {"32 bits with masks in a 124-byte header",
         masks32V5,
         {{R, G, B}, {W, K, R}},
         "32 Bits pro Pixel mit Bitmasken"},
    };
}

// A file that must be refused, with the last line the log must then hold.
struct RefusedCase {
    const char* name;
    Form form;
    const char* lastLine;
};

std::vector<RefusedCase> RefusedCases() {
    Form palette8;
    palette8.afterHeader = RGBW_TABLE;
    palette8.pixels = Bytes({1, 2, 3, 0, 4, 0, 1, 0});
    return {
        {"2 bits", With(palette8, [](Form& f) { f.bits = 2; }),
         "Kann 2 Bits pro Pixel mit Kompression 0 nicht darstellen - Stop"},
        {"RLE8 with 4 bits",
         With(palette8,
              [](Form& f) {
                  // Compression 1 is RLE8, which is defined for 8 bits only; the form is otherwise
                  // unchanged, so the pair of values alone must cause the refusal.
                  f.bits = 4;
                  f.compression = 1;
              }),
         "Kann 4 Bits pro Pixel mit Kompression 1 nicht darstellen - Stop"},
        {"RLE8 top-down",
         With(palette8,
              [](Form& f) {
                  f.compression = 1;
                  // BMP allows no compression for top-down pictures.
                  f.height = -2;
              }),
         "Kann 8 Bits pro Pixel mit Kompression 1 nicht darstellen - Stop"},
        {"masks for 8 bits", With(palette8, [](Form& f) { f.compression = 3; }),
         "Kann 8 Bits pro Pixel mit Kompression 3 nicht darstellen - Stop"},
        {"JPEG inside",
         With(palette8,
              [](Form& f) {
                  f.bits = 24;
                  f.compression = 4;
              }),
         "Kann 24 Bits pro Pixel mit Kompression 4 nicht darstellen - Stop"},
        {"width 0", With(palette8, [](Form& f) { f.width = 0; }),
         "Kann 8 Bits pro Pixel mit Kompression 0 nicht darstellen - Stop"},
        {"no colour table", With(palette8, [](Form& f) { f.afterHeader.clear(); }), "Keine Farbtabelle - Stop"},
        {"masks announced but missing",
         With(palette8,
              [](Form& f) {
                  f.bits = 16;
                  f.compression = 3;
                  // The pixels now start at byte 54, directly after the headers, which leaves no
                  // room for the announced masks.
                  f.afterHeader.clear();
              }),
         "Keine Bitmasken fuer die Farben - Stop"},
        {"32 bits, rows and width near the int range",
         With(palette8,
              [](Form& f) {
                  f.bits = 32;
                  // One row of 24-bit output would need 3 * 2147483647 bytes, more than a 32-bit
                  // int holds, so the size must be checked before it is used for memory.
                  f.width = f.height = 0x7fffffff;
              }),
         "Kann keinen Bitmap-Speicher anlegen - Stop"},
        {"a huge RLE picture from a few bytes",
         With(palette8,
              [](Form& f) {
                  f.compression = 1;
                  // The picture would take 20000 * 60000 = 1.2 billion bytes. That still fits an
                  // int, so a check for overflow alone would let it through.
                  f.width = f.height = 20000;
                  f.pixels = Bytes({0, 1});
              }),
         "Kann keinen Bitmap-Speicher anlegen - Stop"},
    };
}

// Connects the tests to the reader through shared globals: the reader gets its input from
// bitmapPath, logs to infoLog and leaves the picture's data in BitmapImage. Tests in one process
// therefore cannot run these reads side by side.
class BitmapFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        snprintf(bitmapPath, sizeof bitmapPath, "%s", ScratchPath("form.bmp").c_str());
        infoLog = fopen(ScratchPath("form.inf").c_str(), "w");
        ASSERT_NE(infoLog, nullptr);
    }
    void TearDown() override {
        // The reader may already have ended the log and set infoLog to null, as it does on a
        // refusal; closing it only when set avoids a second fclose.
        if (infoLog != nullptr) fclose(infoLog);
        infoLog = nullptr;
    }
    unsigned char* Read(const Form& form) {
        // The tests read many forms in a loop. Closing and reopening empties the log each time, so
        // LastLines never sees lines of an earlier form.
        TearDown();
        SetUp();
        WriteWholeFile(bitmapPath, MakeFile(form));
        return ReadBitmapFile();
    }
    // The log's lines after the first, unchanged part of the account.
    std::vector<std::string> LastLines(size_t count) {
        // Lines still in the stream's buffer would be missing from the file read below. After a
        // refusal infoLog is null and there is nothing left to flush.
        if (infoLog != nullptr) fflush(infoLog);
        std::vector<std::string> lines;
        std::string log = ReadWholeFileText(ScratchPath("form.inf")), line;
        for (char c : log) {
            if (c == '\n')
                lines.push_back(line), line.clear();
            else
                line += c;
        }
        // Gives fewer than `count` lines when the log is shorter, so callers that index the result
        // rely on enough lines being there. Text after the last newline is not counted.
        return std::vector<std::string>(lines.end() - std::min(count, lines.size()), lines.end());
    }
};

TEST_F(BitmapFormsTest, OtherFormsBecomeTheTwentyFourBitPicture) {
    for (const FormCase& c : FormCases()) {
        unsigned char* pixels = Read(c.form);
        ASSERT_NE(pixels, nullptr) << c.name << ": " << LastLines(1)[0];
        // The conversion line has to come directly before the success line, so these two are the
        // end of the log.
        const std::vector<std::string> last = LastLines(2);
        EXPECT_EQ(last[0], std::string("Umgewandelt in 24 Bits pro Pixel: ") + c.converted) << c.name;
        // rfind from position 0 tests for a prefix; the rest of the success line may differ.
        EXPECT_EQ(last[1].rfind("Das hat geklappt - ", 0), 0u) << c.name;
        // Rows are rounded up to a multiple of 4 bytes: width 3 needs 9 bytes and takes 12.
        const int width = c.form.width, stride = (3 * width + 3) & ~3;
        // Ends the test on a wrong length, because the loop below would otherwise read outside the
        // buffer.
        ASSERT_EQ(BitmapImage.pixelBufferLength, stride * int(c.rows.size())) << c.name;
        for (size_t y = 0; y < c.rows.size(); ++y) {
            for (int x = 0; x < width; ++x) {
                const unsigned char* p = pixels + y * stride + 3 * x;
                // The drawn picture holds R, G, B, the reverse of the order in the file.
                const uint32_t rgb = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
                EXPECT_EQ(rgb, c.rows[y][x]) << c.name << ": row " << y << " pixel " << x;
            }
        }
    }
}

TEST_F(BitmapFormsTest, TwentyFourBitPicturesAreTakenAsTheyAreWithoutAConversionLine) {
    Form f;
    f.bits = 24;
    f.width = 1;
    f.height = 1;
    f.pixels = Bytes({1, 2, 3, 0});
    unsigned char* pixels = Read(f);
    ASSERT_NE(pixels, nullptr);
    // This line stands where a conversion line would be, which shows that none was written. The
    // size 4 is one pixel of three bytes plus one fill byte.
    EXPECT_EQ(LastLines(2)[0], "Groesse der Bitmap (aus Dateieintrag) = 4");
    // The third stored byte, red, comes first: even a picture taken without conversion has its
    // channels swapped.
    EXPECT_EQ(pixels[0], 3);
}

TEST_F(BitmapFormsTest, WhatCannotBeDrawnIsRefusedWithItsLine) {
    for (const RefusedCase& c : RefusedCases()) {
        EXPECT_EQ(Read(c.form), nullptr) << c.name;
        // A refusal has to leave infoLog null; LastLines then reads the log by its path.
        EXPECT_EQ(infoLog, nullptr) << c.name;
        EXPECT_EQ(LastLines(1)[0], c.lastLine) << c.name;
    }
}

}   // namespace
