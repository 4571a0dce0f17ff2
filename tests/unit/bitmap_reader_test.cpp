// The BMP reader: its info log line by line, the size rule, the byte exchange, and
// files made to break it.
#include "readers/bitmap_reader.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The defaults make a valid 70-byte file: 14 bytes of file header, 40 of info header and 16 of
// pixels. Two 24-bit pixels take 6 bytes a row, padded to 8. A test changes just the fields it is
// about.
struct BmpFields {
    uint16_t id = 0x4D42;
    // Wider than the 32-bit field in the file, so 0xffffffff can be asked for as a length and
    // still differ from the -1 marker.
    int64_t fileLength = -1;   // -1: the real length
    int32_t offset = 54;
    int32_t width = 2;
    int32_t height = 2;
    uint16_t bitsPerPixel = 24;
    uint32_t compression = 0;
    int32_t sizeEntry = 16;
    // Each byte holds its own position plus one, so an expected array shows directly which file
    // byte landed where.
    std::string pixels = std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10", 16);
};

// Stores the low byte first, as BMP fields are laid out, and drops everything above 16 bits. The
// string must already reach to at + 1, since nothing is appended.
void Put16(std::string& s, size_t at, uint32_t v) {
    s[at] = char(v & 0xff);
    s[at + 1] = char(v >> 8 & 0xff);
}

// Negative fields arrive here cast to uint32_t, so a height of -2 is stored as fe ff ff ff.
void Put32(std::string& s, size_t at, uint32_t v) {
    Put16(s, at, v & 0xffff);
    Put16(s, at + 2, v >> 16);
}

// A file header, an info area as long as the offset says (a 40-byte info header,
// cut or zero-extended), and the pixel bytes.
std::string MakeBmp(const BmpFields& f) {
    std::string info(40, '\0');
    Put32(info, 0, 40);
    Put32(info, 4, uint32_t(f.width));
    Put32(info, 8, uint32_t(f.height));
    Put16(info, 12, 1);
    Put16(info, 14, f.bitsPerPixel);
    Put32(info, 16, f.compression);
    Put32(info, 20, uint32_t(f.sizeEntry));
    // The comparison comes before the subtraction, so an offset of INT_MIN never overflows. Offset
    // 54 keeps all 40 bytes, 38 cuts them to 24, and 14 or less leaves no info area at all.
    info.resize(f.offset > 14 ? size_t(f.offset - 14) : 0, '\0');
    std::string file(14, '\0');
    Put16(file, 0, f.id);
    // The offset is stored as asked, even where the layout cannot match it: with offset 3 the
    // pixels still begin at byte 14.
    Put32(file, 10, uint32_t(f.offset));
    file += info + f.pixels;
    // Filled in last, because the real length is known only once the info area and the pixels are
    // joined on.
    Put32(file, 2, uint32_t(f.fileLength >= 0 ? f.fileLength : int64_t(file.size())));
    return file;
}

// The fixture works on the reader's own globals: it sets bitmapPath and infoLog before a read, and
// the tests look at BitmapImage afterwards. Tests that loop over cases call TearDown and SetUp
// themselves to give each case a log of its own.
class BitmapReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        imagePath = ScratchPath("picture.bmp");
        logPath = ScratchPath("picture.inf");
        snprintf(bitmapPath, sizeof bitmapPath, "%s", imagePath.c_str());
        // Mode "w" empties the file, so a repeated SetUp discards what an earlier case logged.
        infoLog = fopen(logPath.c_str(), "w");
        ASSERT_NE(infoLog, nullptr);
    }

    void TearDown() override {
        // A failed read closes the log and leaves infoLog null, and closing it a second time would
        // be an error. The check also lets a test call TearDown itself before the framework does.
        if (infoLog != nullptr) {
            fclose(infoLog);
            infoLog = nullptr;
        }
    }

    // Replaces the picture at the path SetUp put in bitmapPath, then reads it. The log is not
    // reset, so a second call in one test adds to the same text.
    unsigned char* Read(const std::string& bytes) {
        WriteWholeFile(imagePath, bytes);
        return ReadBitmapFile();
    }

    std::string Log() {
        // After a good read the log is still open and its last lines may sit in the stream's
        // buffer. After a failed one it is closed, and the file is already complete.
        if (infoLog != nullptr) {
            fflush(infoLog);
        }
        return ReadWholeFileText(logPath);
    }

    std::string LastLogLine() {
        std::string log = Log();
        // Leaves out the final newline, so the search finds the one before the last line. For
        // "a\nb\n" end is 3, the newline found is at 1, and the result is "b". With an empty log
        // end - 1 wraps to npos, nothing is found and the result is empty.
        size_t end = log.size() - (log.empty() || log.back() != '\n' ? 0 : 1);
        size_t start = log.rfind('\n', end - 1);
        return log.substr(start == std::string::npos ? 0 : start + 1,
                          end - (start == std::string::npos ? 0 : start + 1));
    }

    std::string imagePath;
    std::string logPath;
};

// The ID is fixed at 4D42, so this fits files that carry the BMP signature; a test with another ID
// has to spell its lines out.
std::string HeaderLines(const std::string& path, int fileLength, int offset) {
    return "Filename = " + path +
           "\nFile ID = 4D42\nGroesse des Headers = 14\nFilelaenge = " + std::to_string(fileLength) +
           "\nFileoffset = " + std::to_string(offset) + "\n";
}

TEST_F(BitmapReaderTest, TwoByTwoWithSizeEntryLogsEveryLine) {
    // Empty braces take every default of BmpFields.
    unsigned char* pixels = Read(MakeBmp({}));
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(Log(), HeaderLines(imagePath, 70, 54) +
                         "Groesse des Info-Bereichs = 40\n"
                         "Bitmap-Breite = 2\n"
                         "Bitmap-Hoehe  = 2\n"
                         "keine Kompression\n"
                         "Groesse der Bitmap (Filelaenge - Fileoffset) = 16\n"
                         "Groesse der Bitmap (aus Dateieintrag) = 16\n"
                         "Das hat geklappt - 16 Bytes gelesen - Return\n");
    // The returned pointer is the buffer BitmapImage holds, not a copy, so the tests may check
    // through either.
    EXPECT_EQ(pixels, BitmapImage.pixels);
    EXPECT_EQ(BitmapImage.imageWidth, 2);
    EXPECT_EQ(BitmapImage.imageHeight, 2);
    EXPECT_EQ(BitmapImage.pixelCount, 4);
    EXPECT_EQ(BitmapImage.infoAreaLength, 40);
    // Two pixels exchanged in each row of 8 bytes; the fill bytes at row ends left alone.
    const unsigned char expected[16] = {3, 2, 1, 6, 5, 4, 7, 8, 11, 10, 9, 14, 13, 12, 15, 16};
    EXPECT_EQ(memcmp(pixels, expected, 16), 0);
    EXPECT_NE(infoLog, nullptr);   // the log stays open after a good read
}

TEST_F(BitmapReaderTest, TwoByTwoWithoutSizeEntryComputesTwelveAndPadsTheRows) {
    BmpFields f;
    // A size entry of 0 makes the reader work the size out: 2 x 2 pixels x 24 bits / 8 = 12 bytes,
    // without the 2 fill bytes of each row.
    f.sizeEntry = 0;
    unsigned char* pixels = Read(MakeBmp(f));
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(Log(), HeaderLines(imagePath, 70, 54) +
                         "Groesse des Info-Bereichs = 40\n"
                         "Bitmap-Breite = 2\n"
                         "Bitmap-Hoehe  = 2\n"
                         "keine Kompression\n"
                         "Groesse der Bitmap (Filelaenge - Fileoffset) = 16\n"
                         "Groesse der Bitmap (aus Dateieintrag) = 0\n"
                         "Groesse Bitmap (berechnet aus Hoehe x Breite x Bits) = 12\n"
                         "Das hat geklappt - 12 Bytes gelesen - Return\n");
    // OpenGL reads two rows of 8 bytes: the buffer has them, the last four taken
    // from the file beyond the 12 the size rule reads.
    ASSERT_EQ(BitmapImage.pixelBufferLength, 16);
    // The last pixel is file bytes 12, 13 and 14, and the last two of these lie past the 12
    // counted bytes. Finding 14, 13, 12 here shows that the extra bytes are in place before the
    // exchange runs.
    const unsigned char expected[16] = {3, 2, 1, 6, 5, 4, 7, 8, 11, 10, 9, 14, 13, 12, 15, 16};
    EXPECT_EQ(memcmp(pixels, expected, 16), 0);
}

TEST_F(BitmapReaderTest, TopDownFileUsesTheHeightsMagnitudeAndComesBottomRowFirst) {
    BmpFields f;
    f.height = -2;
    unsigned char* pixels = Read(MakeBmp(f));
    ASSERT_NE(pixels, nullptr);
    EXPECT_NE(Log().find("Bitmap-Hoehe  = -2\n"), std::string::npos);
    // The sign survives in the record, and with it a negative pixel count of 2 x -2. Code that
    // uses either as a size has to take the magnitude first.
    EXPECT_EQ(BitmapImage.imageHeight, -2);
    EXPECT_EQ(BitmapImage.pixelCount, -4);
    // The file's second row is the picture's bottom row: it comes first, exchanged.
    const unsigned char expected[16] = {11, 10, 9, 14, 13, 12, 15, 16, 3, 2, 1, 6, 5, 4, 7, 8};
    EXPECT_EQ(memcmp(pixels, expected, 16), 0);

    // The same picture again with a computed size: the negative height must give 12, not -12.
    f.sizeEntry = 0;
    // Starts an empty log, so the line searched for below can come only from this second read.
    TearDown();
    SetUp();
    ASSERT_NE(Read(MakeBmp(f)), nullptr);
    EXPECT_NE(Log().find("(berechnet aus Hoehe x Breite x Bits) = 12\n"), std::string::npos);
}

// The compression is logged as a line of its own, reading goes on, and a 24-bit
// picture in any other form than uncompressed rows is refused once it is read:
// drawn as it is, it would be noise.
TEST_F(BitmapReaderTest, CompressionIsLoggedAndA24BitPictureIsOnlyDrawnUncompressed) {
    // Codes 4 and 0xffffffff have an empty line, meaning that nothing may be logged for them.
    const std::vector<std::pair<uint32_t, std::string>> cases = {
        {1, "Kompression RLE mit 8 Bits pro Pixel\n"},
        {2, "Kompression RLE mit 4 Bits pro Pixel\n"},
        {3, "keine Kompression, 16 oder 32 Bits pro Pixel\n"},
        {4, ""},
        {0xffffffff, ""},
    };
    for (const auto& [compression, line] : cases) {
        TearDown();
        SetUp();
        BmpFields f;
        f.compression = compression;
        EXPECT_EQ(Read(MakeBmp(f)), nullptr) << compression;
        // Searching for the height line, the compression line and the size line as one string
        // proves that they are neighbours. With an empty line in the middle, it proves that
        // nothing stands between the outer two.
        EXPECT_NE(Log().find("Bitmap-Hoehe  = 2\n" + line + "Groesse der Bitmap (Filelaenge"), std::string::npos)
            << compression;
        // The code is printed unsigned, so 0xffffffff has to appear as 4294967295 and not as -1.
        EXPECT_EQ(LastLogLine(),
                  "Kann 24 Bits pro Pixel mit Kompression " + std::to_string(compression) + " nicht darstellen - Stop");
    }
}

TEST_F(BitmapReaderTest, SecondReadReleasesTheFirstAndAppendsItsAccount) {
    ASSERT_NE(Read(MakeBmp({})), nullptr);
    // Copied before the second read, to be compared with the start of the longer log later.
    const std::string firstAccount = Log();
    BmpFields f;
    f.width = 1;
    f.height = 1;
    // One 3-byte pixel and one fill byte make the 4-byte row.
    f.sizeEntry = 4;
    // The length is given because the last byte is zero, where a plain C string would end.
    f.pixels = std::string("\x0a\x0b\x0c\x00", 4);
    unsigned char* second = Read(MakeBmp(f));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(BitmapImage.imageWidth, 1);
    // The file's third byte comes first, so the exchange ran on the new picture too.
    EXPECT_EQ(second[0], 0x0c);
    const std::string log = Log();
    EXPECT_EQ(log.substr(0, firstAccount.size()), firstAccount);
    // rfind with position 0 can match only at the very start, so the second account must follow
    // the first with nothing in between.
    EXPECT_EQ(log.substr(firstAccount.size()).rfind("Filename = ", 0), 0u);
    EXPECT_EQ(LastLogLine(), "Das hat geklappt - 4 Bytes gelesen - Return");
}

TEST_F(BitmapReaderTest, FileThatCannotBeOpenedClosesTheLog) {
    // Points the reader at a file that was never written. Read would create the picture, so
    // ReadBitmapFile is called directly.
    snprintf(bitmapPath, sizeof bitmapPath, "%s", ScratchPath("missing.bmp").c_str());
    EXPECT_EQ(ReadBitmapFile(), nullptr);
    EXPECT_EQ(infoLog, nullptr);
    // The whole log is this one line: the file name is logged only once the file is open.
    EXPECT_EQ(ReadWholeFileText(logPath), "Kann Bitmap-Datei nicht oeffnen - Stop\n");
}

// An empty file does open, so its name is logged before the header read fails.
TEST_F(BitmapReaderTest, EmptyFileLogsTheNameAndTheHeaderFailure) {
    EXPECT_EQ(Read(""), nullptr);
    EXPECT_EQ(Log(), "Filename = " + imagePath + "\nKann File-Header nicht lesen - Stop\n");
}

TEST_F(BitmapReaderTest, OtherFileIdLogsTheHeaderThenRefuses) {
    BmpFields f;
    f.id = 0x5089;   // a PNG
    EXPECT_EQ(Read(MakeBmp(f)), nullptr);
    // The four header values are logged before the ID is judged, and nothing from the info area
    // follows. The text is spelled out because the ID differs from the one in HeaderLines.
    EXPECT_EQ(Log(), "Filename = " + imagePath +
                         "\nFile ID = 5089\nGroesse des Headers = 14\n"
                         "Filelaenge = 70\nFileoffset = 54\nKeine Bitmap-Datei - Stop\n");
}

// What a successful read logs after the file name, field by field.
struct Account {
    int fileLength;
    int offset;
    int width;
    int height;
    int sizeEntry;
    int computedSize;   // -1: no computed-size line
    // The size entry, or the computed size when the entry is 0. It can be less than the buffer
    // holds: 1500 bytes read, for example, into a buffer of 1600.
    int bytesRead;
    const char* compressionLine = "keine Kompression\n";
};

std::string AccountLog(const std::string& path, const Account& a) {
    // The info area length follows from the offset, 54 - 14 = 40. The difference of length and
    // offset is taken in long long, and a length field of 0xffffffff, logged as -1, gives -55.
    std::string log =
        HeaderLines(path, a.fileLength, a.offset) + "Groesse des Info-Bereichs = " + std::to_string(a.offset - 14) +
        "\nBitmap-Breite = " + std::to_string(a.width) + "\nBitmap-Hoehe  = " + std::to_string(a.height) + "\n" +
        a.compressionLine +
        "Groesse der Bitmap (Filelaenge - Fileoffset) = " + std::to_string((long long)a.fileLength - a.offset) +
        "\nGroesse der Bitmap (aus Dateieintrag) = " + std::to_string(a.sizeEntry) + "\n";
    // A computed size of 0 still has its line, as the case of width 0 needs; only -1 leaves it
    // out.
    if (a.computedSize >= 0) {
        log += "Groesse Bitmap (berechnet aus Hoehe x Breite x Bits) = " + std::to_string(a.computedSize) + "\n";
    }
    return log + "Das hat geklappt - " + std::to_string(a.bytesRead) + " Bytes gelesen - Return\n";
}

struct HostileCase {
    const char* name;
    std::string bytes;
    const char* lastLine;   // null: the read succeeds with this account and buffer
    Account account = {};
    int bufferLength = 0;
};

std::vector<HostileCase> HostileCases() {
    // Builds a whole file around the changed fields, so an offset changed this way also changes
    // how long the info area really is.
    auto with = [](auto change) {
        BmpFields f;
        change(f);
        return MakeBmp(f);
    };
    const std::string good = MakeBmp({});
    // The good file with one 32-bit field overwritten, nothing added.
    auto patched = [&good](size_t at, uint32_t value) {
        std::string bytes = good;
        Put32(bytes, at, value);
        return bytes;
    };
    // 5 x 100 pixels, 1500 bytes of rows without their fill bytes: OpenGL reads 100
    // rows of 16 bytes.
    auto unpadded = [](int32_t sizeEntry) {
        BmpFields f;
        f.width = 5;
        f.height = 100;
        f.sizeEntry = sizeEntry;
        // No byte is zero, so file data can be told from the zeros that must follow it, and equal
        // bytes look the same after the exchange.
        f.pixels = std::string(1500, '\x11');
        return MakeBmp(f);
    };
    return {
        {"1 byte", good.substr(0, 1), "Kann File-Header nicht lesen - Stop"},
        {"10 bytes", good.substr(0, 10), "Kann File-Header nicht lesen - Stop"},
        {"13 bytes", good.substr(0, 13), "Kann File-Header nicht lesen - Stop"},
        {"offset below 14", with([](BmpFields& f) { f.offset = 3; }), "Kein Speicher fuer Bitmap-Info - Stop"},
        {"offset negative", with([](BmpFields& f) { f.offset = INT_MIN; }), "Kein Speicher fuer Bitmap-Info - Stop"},
        {"offset 14: no info area", with([](BmpFields& f) { f.offset = 14; }), "Info-Bereich zu kurz - Stop"},
        {"offset 37: info area one byte short", with([](BmpFields& f) { f.offset = 37; }),
         "Info-Bereich zu kurz - Stop"},
        {"offset 38 is enough", with([](BmpFields& f) { f.offset = 38; }), nullptr, {54, 38, 2, 2, 16, -1, 16}, 16},
        {"offset past the end", patched(10, 5000), "Kann Info-Bereich nicht lesen - Stop"},
        {"offset at INT_MAX", patched(10, INT_MAX), "Kann Info-Bereich nicht lesen - Stop"},
        {"info area cut by the end of the file", good.substr(0, 40), "Kann Info-Bereich nicht lesen - Stop"},
        {"huge width and height, computed size", with([](BmpFields& f) {
             // The size entry is 0 here and in the next cases so that these dimensions, and not
             // the entry, decide how much memory is asked for.
             f.width = f.height = 0x7fffffff;
             f.sizeEntry = 0;
         }),
         "Kann keinen Bitmap-Speicher anlegen - Stop"},
        {"height INT_MIN", with([](BmpFields& f) {
             // The magnitude, 2147483648, does not fit in an int, so negating the height in 32
             // bits would not give it.
             f.height = INT_MIN;
             f.sizeEntry = 0;
         }),
         "Kann keinen Bitmap-Speicher anlegen - Stop"},
        {"height times bits times width wraps 32 bits to a small number", with([](BmpFields& f) {
             // 65536 x 65536 x 8 bits is 2 to the power 35, which leaves 0 in 32 bits; the true
             // size is 4 GB.
             f.width = 0x10000;
             f.height = 0x10000;
             f.bitsPerPixel = 8;
             f.sizeEntry = 0;
         }),
         "Kann keinen Bitmap-Speicher anlegen - Stop"},
        {"65535 bits per pixel", with([](BmpFields& f) {
             // The product is about 3 x 10 to the power 23, more than even 64 bits can hold.
             f.width = f.height = INT_MAX;
             f.bitsPerPixel = 65535;
             f.sizeEntry = 0;
         }),
         "Kann keinen Bitmap-Speicher anlegen - Stop"},
        {"negative width", with([](BmpFields& f) {
             // The computed size would be -12 bytes.
             f.width = -2;
             f.sizeEntry = 0;
         }),
         "Kann keinen Bitmap-Speicher anlegen - Stop"},
        {"negative size entry", with([](BmpFields& f) { f.sizeEntry = -16; }),
         "Kann keinen Bitmap-Speicher anlegen - Stop"},
        {"size entry past the end", with([](BmpFields& f) { f.sizeEntry = 17; }),
         "Etwas faul -kann Bitmap nicht einlesen - Stop"},
        {"size entry near INT_MAX", with([](BmpFields& f) { f.sizeEntry = INT_MAX; }),
         "Etwas faul -kann Bitmap nicht einlesen - Stop"},
        {"computed size past the end", with([](BmpFields& f) {
             // 100 x 2 pixels need 600 bytes, and the file has 16.
             f.width = 100;
             f.sizeEntry = 0;
         }),
         "Etwas faul -kann Bitmap nicht einlesen - Stop"},
        {"width 0",
         with([](BmpFields& f) {
             // Nothing to read is not a failure: the read must return a pointer that is not null,
             // with a buffer length of 0.
             f.width = 0;
             f.sizeEntry = 0;
         }),
         nullptr,
         {70, 54, 0, 2, 0, 0, 0},
         0},
        {"size entry smaller than the rows",
         with([](BmpFields& f) { f.sizeEntry = 2; }),
         nullptr,
         {70, 54, 2, 2, 2, -1, 2},
         16},
        {"computed size without the fill bytes, file too short for them",
         unpadded(0),
         nullptr,
         {1554, 54, 5, 100, 0, 1500, 1500},
         1600},
        {"size entry without the fill bytes, file too short for them",
         unpadded(1500),
         nullptr,
         {1554, 54, 5, 100, 1500, -1, 1500},
         1600},
        {"pixel count beyond the buffer",
         with([](BmpFields& f) {
             // The full rows would take 4.8 billion bytes, but the size entry asks for 16. The
             // read succeeds, and the exchange must stop at the buffer's end, not at the pixel
             // count.
             f.width = f.height = 40000;
             f.sizeEntry = 16;
         }),
         nullptr,
         {70, 54, 40000, 40000, 16, -1, 16},
         16},
        // A top-down file's rows are turned over only as far as the buffer holds them.
        {"pixel count beyond the buffer, top-down",
         with([](BmpFields& f) {
             // One row is 120000 bytes, so the 16-byte buffer does not hold even one to turn over.
             f.width = 40000;
             f.height = -40000;
             f.sizeEntry = 16;
         }),
         nullptr,
         {70, 54, 40000, -40000, 16, -1, 16},
         16},
        {"100 rows top-down, two of them in the buffer",
         with([](BmpFields& f) {
             // Rows are 8 bytes, so 16 bytes hold the first two of the hundred.
             f.height = -100;
             f.sizeEntry = 16;
         }),
         nullptr,
         {70, 54, 2, -100, 16, -1, 16},
         16},
        {"width times height wraps to a small positive count",
         with([](BmpFields& f) {
             // 65537 x 65537 is 4294967296 + 131073, so 32 bits keep 131073: a count that looks
             // plausible but still reaches far past 16 bytes.
             f.width = 65537;
             f.height = 65537;
             f.sizeEntry = 16;
         }),
         nullptr,
         {70, 54, 65537, 65537, 16, -1, 16},
         16},
        {"file length field lies",
         with([](BmpFields& f) { f.fileLength = 0xffffffff; }),
         nullptr,
         {-1, 54, 2, 2, 16, -1, 16},
         16},
        {"8 bits per pixel without a colour table", with([](BmpFields& f) {
             // At offset 54 the pixels follow the 40-byte info header directly, which leaves no
             // room for a colour table.
             f.bitsPerPixel = 8;
             f.sizeEntry = 0;
         }),
         "Keine Farbtabelle - Stop"},
    };
}

TEST_F(BitmapReaderTest, HostileFilesFailWithTheirOwnLineOrStayInsideTheBuffers) {
    for (const HostileCase& c : HostileCases()) {
        TearDown();
        SetUp();
        unsigned char* pixels = Read(c.bytes);
        if (c.lastLine == nullptr) {
            // Stops the whole test on null, because the loop below reads through the pointer.
            ASSERT_NE(pixels, nullptr) << c.name << "\n" << Log();
            EXPECT_EQ(Log(), AccountLog(imagePath, c.account)) << c.name;
            EXPECT_EQ(BitmapImage.pixelBufferLength, c.bufferLength) << c.name;
            // Every byte past those the file holds is there and zero (the sanitizers
            // see a buffer shorter than it claims), but for the rest of the 3-byte
            // group the last byte of the file falls in, which the exchange reorders.
            const long long held =
                std::min<long long>(BitmapImage.pixelBufferLength, (long long)c.bytes.size() - c.account.offset);
            const long long pixelBytes = 3LL * std::max(c.account.width, 0);
            const long long stride = (pixelBytes + 3) & ~3LL;
            // Width 0 has a stride of 0, and the check avoids dividing by it.
            const long long inRow = stride > 0 ? held % stride : 0;
            // With 1500 bytes held and a stride of 16, the file ends 12 bytes into a row, on a
            // pixel boundary, so the zeros start at 1500. With 16 bytes held in a row of 120000,
            // the cut group ends at 18, past the buffer, and there is nothing to check.
            const long long from =
                inRow >= pixelBytes ? held : held - inRow + std::min(pixelBytes, (inRow + 2) / 3 * 3);
            int nonZero = 0;
            for (long long i = from; i < BitmapImage.pixelBufferLength; ++i) {
                nonZero += pixels[i] != 0;
            }
            EXPECT_EQ(nonZero, 0) << c.name;
        } else {
            EXPECT_EQ(pixels, nullptr) << c.name;
            EXPECT_EQ(infoLog, nullptr) << c.name;
            // The log is read back by its path, so this works although the reader has closed it.
            EXPECT_EQ(LastLogLine(), c.lastLine) << c.name << "\n" << Log();
        }
    }
}

TEST_F(BitmapReaderTest, BufferHoldsTheRowsOpenGlReadsWhenTheFileIsLongEnough) {
    // Width 3: rows of 9 bytes padded to 12, the computed size 18 is short of 24.
    BmpFields f;
    f.width = 3;
    f.sizeEntry = 0;
    // All bytes are equal, so exchanging red and blue changes nothing and the buffer can be
    // compared with the file's pixels as they are.
    f.pixels = std::string(24, '\x55');
    ASSERT_NE(Read(MakeBmp(f)), nullptr);
    EXPECT_NE(Log().find("= 18\nDas hat geklappt - 18 Bytes gelesen"), std::string::npos);
    ASSERT_EQ(BitmapImage.pixelBufferLength, 24);
    // The rows' fill bytes come from the file too, so the second row is whole.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(BitmapImage.pixels), 24), f.pixels);
}

// A 24-bit picture as other writers make it: an info header of `infoSize` bytes
// (40, or 108 and 124 for the V4 and V5 headers with masks and colour space),
// rows padded to 4, pixel (x, y) of row order y stored as blue 10 + x, green 20 + y,
// red 30.
std::string WriterBmp(int infoSize, int width, int height, bool sizeEntrySet) {
    const int rows = height < 0 ? -height : height;
    // Rounds up to a multiple of 4: width 5 gives 15 and then 16, while width 4 gives 12 and stays
    // there.
    const int stride = (3 * width + 3) & ~3;
    std::string pixels;
    for (int y = 0; y < rows; ++y) {
        // Starts as zeros, so the fill bytes are zero and a pixel byte moved into them would show.
        std::string row(size_t(stride), '\0');
        for (int x = 0; x < width; ++x) {
            row[size_t(3 * x)] = char(10 + x);
            row[size_t(3 * x + 1)] = char(20 + y);
            row[size_t(3 * x + 2)] = char(30);
        }
        pixels += row;
    }
    std::string info(size_t(infoSize), '\0');
    Put32(info, 0, uint32_t(infoSize));
    Put32(info, 4, uint32_t(width));
    Put32(info, 8, uint32_t(height));
    Put16(info, 12, 1);
    Put16(info, 14, 24);
    Put32(info, 20, sizeEntrySet ? uint32_t(pixels.size()) : 0);
    Put32(info, 24, 2835);   // 72 dots per inch
    Put32(info, 28, 2835);
    // These positions lie past the end of a 40-byte header, and Put32 does not lengthen the
    // string.
    if (infoSize >= 108) {
        Put32(info, 40, 0x00ff0000);   // masks, colour space "sRGB"
        Put32(info, 44, 0x0000ff00);
        Put32(info, 48, 0x000000ff);
        Put32(info, 52, 0xff000000);
        Put32(info, 56, 0x73524742);
    }
    if (infoSize >= 124) {
        Put32(info, 108, 4);   // rendering intent
    }
    std::string file(14, '\0');
    Put16(file, 0, 0x4D42);
    Put32(file, 10, uint32_t(14 + infoSize));
    file += info + pixels;
    Put32(file, 2, uint32_t(file.size()));
    return file;
}

TEST_F(BitmapReaderTest, FilesOfOtherWritersReadWithTheirHeadersAndRows) {
    const struct {
        const char* name;
        int infoSize, width, height;
        bool sizeEntrySet;
    } cases[] = {
        {"V5 header, odd width", 124, 5, 3, true},
        {"V4 header", 108, 6, 2, true},
        {"40-byte header, width 7", 40, 7, 3, true},
        {"size entry 0, odd width", 40, 5, 4, false},
        {"V5 header, top-down", 124, 5, -3, true},
        // Top-down rows are turned over in the buffer: every width's fill and
        // every row count, odd and even, one row alone.
        {"top-down, one row", 40, 3, -1, true},
        {"top-down, width 1, size entry 0", 40, 1, -4, false},
        {"top-down, width 4, no fill", 40, 4, -6, true},
        {"top-down, width 6, two rows", 40, 6, -2, false},
        {"V4 header, top-down, width 7", 108, 7, -5, true},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        const std::string file = WriterBmp(c.infoSize, c.width, c.height, c.sizeEntrySet);
        unsigned char* pixels = Read(file);
        ASSERT_NE(pixels, nullptr) << c.name << "\n" << Log();
        const int rows = c.height < 0 ? -c.height : c.height;
        const int stride = (3 * c.width + 3) & ~3;
        const int stored = rows * stride;
        // The size the reader computes when the entry is 0. For width 5 and 4 rows it is 60
        // against the 64 stored; the log must say 60, while the buffer must hold 64 either way.
        const int unpadded = rows * 3 * c.width;
        EXPECT_EQ(Log(), AccountLog(imagePath,
                                    {int(file.size()), 14 + c.infoSize, c.width, c.height, c.sizeEntrySet ? stored : 0,
                                     c.sizeEntrySet ? -1 : unpadded, c.sizeEntrySet ? stored : unpadded}))
            << c.name;
        EXPECT_EQ(BitmapImage.infoAreaLength, c.infoSize) << c.name;
        EXPECT_EQ(BitmapImage.infoArea[0], c.infoSize) << c.name;
        EXPECT_EQ(BitmapImage.pixelBufferLength, stored) << c.name;
        // Every pixel is red-green-blue, bottom row first whatever the file's order,
        // and the fill bytes at row ends stay as they were.
        for (int row = 0; row < rows; ++row) {
            // For a height of -3, buffer row 0 must hold file row 2; green carries the file's row
            // number, so a row in the wrong place shows.
            const int fileRow = c.height > 0 ? row : rows - 1 - row;
            // Each row starts afresh from the stride, since stepping on by 3 from the last pixel
            // would land in the fill bytes.
            const unsigned char* p = pixels + row * stride;
            for (int x = 0; x < c.width; ++x, p += 3) {
                EXPECT_EQ(p[0], 30) << c.name << ", row " << row << ", x " << x;
                EXPECT_EQ(p[1], 20 + fileRow) << c.name << ", row " << row << ", x " << x;
                EXPECT_EQ(p[2], 10 + x) << c.name << ", row " << row << ", x " << x;
            }
            for (int fill = 3 * c.width; fill < stride; ++fill) {
                EXPECT_EQ(pixels[row * stride + fill], 0) << c.name << ", row " << row;
            }
        }
    }
}

}   // namespace
