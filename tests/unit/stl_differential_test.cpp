// The fast STL scan against the real fgets / strstr / sscanf loop: bit for bit on
// generated models, on the lines where std::from_chars and sscanf part ways, and on
// random tokens and files.
#include "readers/stl_model.h"
#include "stl_line_loop.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Distinct start values, so that a number stored in the wrong slot, or a slot that
// should have stayed, shows.
double StartValue(int array, int slot) { return 1000.0 * (array + 1) + slot * 0.5; }

// Runs the reference loop and the reader on the same text, from arrays holding the same start
// values, and compares the facet count and six arrays. It reports the first differing slot and
// returns, so one early slip does not flood the output. A failed assertion leaves only this
// helper; the calling test goes on with its next text.
void ExpectSameAsLineLoop(const std::string& text, const std::string& what) {
    const size_t newlines = size_t(std::count(text.begin(), text.end(), '\n'));
    // Bounds how many pieces the line loop can see. A piece ends at a newline or after 253 bytes,
    // so 1000 bytes with 10 newlines give at most 10 + 3 and a tail; the formula says 15. Only
    // slots up to this bound are filled and compared, which keeps thousands of short texts quick.
    // The cap keeps the index inside the reader's arrays.
    const int lineBound = int(std::min<size_t>(newlines + text.size() / 253 + 2, STL_VERTEX_SLOTS - 1));
    // One more than the bound, because slot 0 is unused and the last number is itself an index.
    const int facetSlots = std::min(lineBound + 1, STL_FACET_SLOTS);
    const int vertexSlots = std::min(lineBound + 1, STL_VERTEX_SLOTS);

    LineLoopModel reference;
    // Both pointer lists and the names further down share one order, normals first. The index a
    // ties them together, and a < 3 decides between the facet and the vertex size.
    std::vector<double>* referenceArrays[] = {&reference.normalX, &reference.normalY, &reference.normalZ,
                                              &reference.vertexX, &reference.vertexY, &reference.vertexZ};
    double* readerArrays[] = {StlModel.normalX, StlModel.normalY, StlModel.normalZ,
                              StlModel.vertexX, StlModel.vertexY, StlModel.vertexZ};
    for (int a = 0; a < 6; ++a) {
        int slots = a < 3 ? facetSlots : vertexSlots;
        referenceArrays[a]->resize(size_t(slots));
        for (int i = 0; i < slots; ++i) {
            (*referenceArrays[a])[size_t(i)] = readerArrays[a][i] = StartValue(a, i);
        }
    }

    // The real capacities are passed although the vectors are shorter, so the loop stops storing
    // where the reader does. The vectors must have been sized by then.
    RunStlReference(text, STL_FACET_SLOTS, STL_VERTEX_SLOTS, &reference);
    ParseStlText(text.data(), text.size());

    ASSERT_EQ(StlModel.facetCount, reference.facetCount) << what;
    const char* names[] = {"normalX", "normalY", "normalZ", "vertexX", "vertexY", "vertexZ"};
    for (int a = 0; a < 6; ++a) {
        const std::vector<double>& expected = *referenceArrays[a];
        for (size_t i = 0; i < expected.size(); ++i) {
            // A bitwise comparison tells -0 from 0 and accepts a NaN that matches exactly.
            if (memcmp(&expected[i], &readerArrays[a][i], sizeof(double)) != 0) {
                ADD_FAILURE() << what << ": " << names[a] << "[" << i << "] is " << readerArrays[a][i]
                              << ", the line loop gives " << expected[i];
                return;
            }
        }
    }
}

// A closed torus written the way exporters write numbers, indented by `indent`
// per level, with `gap` between words and lines ending in `lineEnd`.
std::string Torus(int rings, int sides, const char* numberFormat, const std::string& indent = "  ",
                  const std::string& gap = " ", const std::string& lineEnd = "\n") {
    // Each step of ring and side gives one four-cornered patch, written as two facets, so the text
    // holds 2 * rings * sides facets.
    std::string text = "solid torus" + lineEnd;
    char number[64];
    auto put = [&](double v) {
        snprintf(number, sizeof number, numberFormat, v);
        text += gap;
        text += number;
    };
    // The tube has radius 12 around a circle of radius 40 and is lifted by 3.25. Where i reaches
    // rings the sine of 2 pi is not quite zero, so y comes out near -1.3e-14 instead of 0, which
    // puts small exponents into the text.
    auto point = [&](int i, int j, double out[3]) {
        double u = 2 * M_PI * i / rings, v = 2 * M_PI * j / sides;
        out[0] = (40 + 12 * std::cos(v)) * std::cos(u);
        out[1] = (40 + 12 * std::cos(v)) * std::sin(u);
        out[2] = 12 * std::sin(v) + 3.25;
    };
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < sides; ++j) {
            double p[4][3];
            point(i, j, p[0]);
            point(i + 1, j, p[1]);
            point(i + 1, j + 1, p[2]);
            point(i, j + 1, p[3]);
            // The two triangles share corners 0 and 2, so those vertex lines occur twice within a
            // patch.
            const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
            for (const auto& t : triangles) {
                text += indent + "facet" + gap + "normal";
                // These three numbers are not the facet's true normal; the comparison needs only
                // the same text on both sides, not a correct model.
                put(std::cos(2 * M_PI * i / rings));
                put(std::sin(2 * M_PI * i / rings));
                put(std::sin(2 * M_PI * j / sides));
                text += lineEnd + indent + indent + "outer" + gap + "loop" + lineEnd;
                for (int c : t) {
                    text += indent + indent + indent + "vertex";
                    put(p[c][0]);
                    put(p[c][1]);
                    put(p[c][2]);
                    text += lineEnd;
                }
                text += indent + indent + "endloop" + lineEnd + indent + "endfacet" + lineEnd;
            }
        }
    }
    return text + "endsolid torus" + lineEnd;
}

// The formats cover the forms a number can take: exponent with small or capital E, more digits
// than a double holds (%.25f), hexadecimal (%a) and a leading plus. Each text has 60 * 24 * 2 =
// 2880 facets.
TEST(StlDifferential, GeneratedModelsInEveryNumberForm) {
    for (const char* format : {"%e", "%.6e", "%E", "%.17g", "%g", "%f", "%.3f", "%.25f", "%a", "%+.9e"}) {
        ExpectSameAsLineLoop(Torus(60, 24, format), std::string("torus with ") + format);
    }
}

TEST(StlDifferential, GeneratedModelsInEveryExporterLayout) {
    const struct {
        const char* indent;
        const char* gap;
        const char* lineEnd;
    } layouts[] = {
        {"\t", "\t", "\r\n"},    {"\t", " ", "\n"},  {"", " ", "\r\n"},     {"   ", "   ", "\n"},
        {" \t", "\t ", " \r\n"}, {"", "  ", "\t\n"}, {"  ", " ", "\r\r\n"},
    };
    // Crosses each layout with each number format, because recognising a line depends on both its
    // blanks and its digits. The layouts have no names, so the pointer difference supplies the
    // index for the message.
    for (const auto& l : layouts) {
        for (const char* format : {"%e", "%E", "%g", "%.9g", "%f", "%.6f", "%+.3e", "%.1f", "%.12g"}) {
            ExpectSameAsLineLoop(Torus(12, 10, format, l.indent, l.gap, l.lineEnd),
                                 std::string("torus with ") + format + " in layout " + std::to_string(&l - layouts));
        }
    }
}

// How other tools lay out a file, beyond the exporters' one indentation per level:
// each level's own indentation, a name after solid and endsolid, normals left as
// 0 0 0, fans around one corner (the same vertex line in every facet of a run), a
// blank line after each facet.
struct ToolLayout {
    // A printf format, applied to normals and vertices alike.
    const char* number;
    // Index 0 stands before facet and endfacet, 1 before outer loop and endloop, 2 before vertex.
    const char* indent[3];
    const char* solidName;
    const char* lineEnd;
    bool zeroNormals;
    // Set, the first corner stays at point(i, 0) for a whole ring, so with 30 sides the same
    // vertex line comes back 30 times.
    bool fans;
    bool blankLineAfterFacet;
};

// Writes one triangle per step of ring and side, half as many as Torus, so the surface is not
// closed. The layout alone decides blanks, line ends and repetition.
std::string ToolModel(const ToolLayout& layout, int rings, int sides) {
    const std::string end = layout.lineEnd;
    // The blank is tied to the name: an empty name gives a bare "solid" with nothing between the
    // word and the line end.
    std::string text = std::string("solid") + (*layout.solidName ? " " : "") + layout.solidName + end;
    char number[64];
    auto put = [&](double v) {
        snprintf(number, sizeof number, layout.number, v);
        text += ' ';
        text += number;
    };
    auto point = [&](int i, int j, double out[3]) {
        double u = 2 * M_PI * i / rings, v = 2 * M_PI * j / sides;
        out[0] = (40 + 12 * std::cos(v)) * std::cos(u);
        out[1] = (40 + 12 * std::cos(v)) * std::sin(u);
        out[2] = 12 * std::sin(v) - 7.5;
    };
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < sides; ++j) {
            double corners[3][3];
            point(layout.fans ? i : i + (j & 1), layout.fans ? 0 : j, corners[0]);
            point(i + 1, j, corners[1]);
            point(i + 1, j + 1, corners[2]);
            text += std::string(layout.indent[0]) + "facet normal";
            // The division by 52, the largest distance from the axis (40 + 12), keeps the
            // components within -1 to 1. They are plausible numbers, not unit normals.
            for (int k = 0; k < 3; ++k) put(layout.zeroNormals ? 0.0 : corners[1][k] / 52);
            text += end + layout.indent[1] + "outer loop" + end;
            for (const auto& corner : corners) {
                text += std::string(layout.indent[2]) + "vertex";
                put(corner[0]);
                put(corner[1]);
                put(corner[2]);
                text += end;
            }
            text += std::string(layout.indent[1]) + "endloop" + end + layout.indent[0] + "endfacet" + end;
            if (layout.blankLineAfterFacet) text += end;
        }
    }
    return text + "endsolid" + (*layout.solidName ? " " : "") + layout.solidName + end;
}

TEST(StlDifferential, GeneratedModelsInOtherToolsLayouts) {
    const ToolLayout layouts[] = {
        {"%g", {"", "", ""}, "Exported mesh: body 1 of 1", "\n", false, false, false},
        {"%g", {" ", "\t", "\t  "}, "Part", "\n", true, false, false},
        {"%g", {"  ", "    ", "      "}, "fans", "\r\n", false, true, false},
        {"%e", {"", "  ", "    "}, "", "\n", true, true, false},
        {"%.9g", {" ", "  ", "  "}, "Scene", "\n", false, false, true},
        {"%f", {"\t", " \t", "\t \t"}, "x", "\r\n", true, true, true},
    };
    for (const ToolLayout& layout : layouts) {
        ExpectSameAsLineLoop(ToolModel(layout, 40, 30),
                             std::string("tool layout ") + std::to_string(&layout - layouts));
    }
}

TEST(StlDifferential, BundledSampleModels) {
    for (const char* name : {"kx7.stl", "kx9.stl", "kx10.stl"}) {
        std::string text = ReadWholeFileText(std::string(KX_DATA_DIR) + "/" + name);
        // An empty text would make both sides agree without testing anything.
        ASSERT_FALSE(text.empty()) << name;
        ExpectSameAsLineLoop(text, name);
    }
}

TEST(StlDifferential, LinesWhereFromCharsAndTheScanDiffer) {
    // std::from_chars takes no leading plus and no 0x prefix, and from 1e it takes the 1 and
    // leaves the e. For 1e400 it reports an error and leaves the value alone, where strtod gives
    // infinity. The list holds such forms next to ordinary ones, and also limits of the double
    // range, ties in rounding, missing numbers, and lines holding one keyword or both.
    const std::vector<std::string> lines = {
        "vertex +1 +.5 +inf",
        "vertex 0x1p3 -0x.8 0x1",
        "vertex 0x 0xp1 0x.",
        "vertex 0x1p 2 3",
        "vertex 0X1P-2 0x1.8p1 0xg",
        "vertex -0x 1 2",
        "vertex 1e 2 3",
        "vertex 1e+ 2 3",
        "vertex 5.e- 1 2",
        "vertex 1e-.5 2",
        "vertex 1E 2e 3",
        "vertex infin 1 2",
        "vertex infinit 1 2",
        "vertex infinity -INF NaN",
        "vertex inf1 2 3",
        "vertex nan(123) 4 5",
        "vertex nan() 1",
        "vertex nan(x y) 1 2",
        "vertex 1e400 -1e400 1e-400",
        "vertex 1e-320 -4.9e-324 2.4703282292062327e-324",
        "vertex 2.2250738585072011e-308 1.7976931348623157e308 1.7976931348623159e308",
        "vertex \v1\f2\r3",
        "vertex 1.5abc 2 3",
        "vertex 1,5 2 3",
        "vertex - + .",
        "vertex -. .e1 1.e1",
        "vertex 00000000000000000000000001.5 0.000000000000000000000000000123 1",
        "vertex 123456789012345678901234567890 0.1234567890123456789012345 9007199254740993",
        "vertex 9007199254740992 9007199254740993e-5 18014398509481985e3",
        "vertex 1e22 1e23 1e-22",
        "vertex 123456789e-30 4e-23 -0",
        "vertex -0.0 -0e5 0e-999",
        "vertex 1e99999999999 1e-99999999999 0e99999999999",
        "facet normal 1 2 3 vertex 4 5 6",
        "normal",
        "vertex",
        "\tvertex\t",
        "vertex\n",
        "vertexx 1 2 3",
        "facet normal\t-1\t-2\t-3",
        "   facet   normal   .5   5.   -.5e-1",
        "facet normal 1 2",
        "facet normal 1e 1e 1e",
        "vertex 1 2 3 4 5 6",
        "vertex 0.1e1 1.e-1 .1e+1",
        "vertex " + std::string(100, '9') + " 1 2",
        "vertex 0." + std::string(300, '1'),
        std::string(90, 'w') + "vertex 1 2 3",
    };
    for (const std::string& line : lines) {
        ExpectSameAsLineLoop(line + "\n", line);
        // Without the newline the last number ends where the text ends, so a scan that relies on a
        // following byte is caught.
        ExpectSameAsLineLoop(line, line + " (no newline)");
    }
}

// The scan takes digits eight bytes at a time and looks past the end of short
// numbers: numbers whose digits or exponent run across the 253-byte cut of a long
// line, a zero byte, or the end of the text must still stop exactly there.
TEST(StlDifferential, DigitRunsCutByChunkEndZeroByteAndTextEnd) {
    const std::string numbers[] = {
        "1.234567e+01",       "-9.876543E-02",   "1234567.1234567",   "-42", "7", "12345678901234567",
        "1.234567890123e+05", "-0.000000001234", "98765432.123456789"};
    for (const std::string& number : numbers) {
        // Moves the 253-byte cut across both numbers. With the smallest pad the second number ends
        // exactly at byte 253; with the largest the first one starts just behind the cut. For
        // "-42" that is a pad of 240 to 248, as 6 + 240 + 3 + 1 + 3 = 253.
        for (size_t pad = 253 - 7 - 2 * number.size(); pad <= 253 - 7 + 2; ++pad) {
            const std::string line = "vertex" + std::string(pad, ' ') + number + " " + number + " 5 6";
            const std::string what = "cut after " + std::to_string(pad) + " blanks: " + number;
            ExpectSameAsLineLoop(line + "\n", what);
            // The same line with more text behind it: the bytes after the number now exist, and
            // must still not be taken into it.
            ExpectSameAsLineLoop(line + "\n    endloop\n  endfacet\n  facet normal 0 0 1\n", what + ", more lines");
        }
        for (size_t at = 1; at < number.size(); ++at) {
            std::string withZero = "vertex " + number + " 2 3\n";
            // "vertex " is 7 bytes long, so this overwrites byte number at of the number itself.
            // It starts at 1, which leaves at least one character in front of the zero.
            withZero[7 + at] = '\0';
            ExpectSameAsLineLoop(withZero + "vertex 4 5 6\n", "zero inside " + number);
            // Ends the whole text inside the number, as with "1.234567e", whose exponent never
            // comes.
            ExpectSameAsLineLoop("vertex 1 2 " + number.substr(0, at), "text ends in " + number);
        }
    }
}

// Lines in or close to the exporters' layout, which the reader takes in one pass
// when it recognises them and otherwise hands to the general scan. Each is
// followed by enough lines that the one-pass path is tried on it.
TEST(StlDifferential, LinesCloseToTheCommonLayout) {
    // Most entries differ from a common line in one respect, such as a digit too many, a missing
    // sign, a second blank or a trailing word. Two entries are built with an explicit length, 30
    // and 44, because they contain a zero byte at which a string made from a plain literal would
    // end.
    const std::vector<std::string> lines = {
        "      vertex 1.780000e+02 -2.000000e+01 0.000000e+00",
        "  facet normal 9.994869e-01 6.280044e-03 3.141014e-02",
        "vertex -0.000000e+00 -1.000000e-00 9.999999e+22",
        "vertex 1.0e+22 1.0e-22 1.0E+05",
        "vertex 1.000000e+17 1.000000e-16 1.000000e-17",
        "vertex 1.000000e+23 1.0e+23 1.0e-23",
        "vertex 1.0000000e+15 1.0000000e-15 1.0000000e-16",
        "vertex 1.00000000e+00 2 3",
        "vertex 1.e+00 2.5e+00 3.5e+00",
        "vertex 1.5e+0 2.5e+00 3.5e+00",
        "vertex 1.5e+000 2.5e+00 3.5e+00",
        "vertex 1.5e+100 2.5e+00 3.5e+00",
        "vertex 1.5e00 2.5e+00 3.5e+00",
        "vertex 1.5e+00x 2.5e+00 3.5e+00",
        "vertex 12.5e+00 2.5e+00 3.5e+00",
        "vertex +1.5e+00 2.5e+00 3.5e+00",
        "vertex 1.5e+00 2.5e+00",
        "vertex 1.5e+00 2.5e+00 3.5e+00 4.5e+00",
        "vertex 1.5e+00 2.5e+00 3.5e+00 ",
        "vertex 1.5e+00 2.5e+00 3.5e+00\r",
        "vertex 1.5e+00 2.5e+00 3.5e+00\r\r",
        "vertex 1.5e+00\t2.5e+00 3.5e+00",
        "vertex 1.5e+00\r2.5e+00 3.5e+00",
        "vertex  1.5e+00  2.5e+00   3.5e+00",
        "vertex        1.5e+00 2.5e+00 3.5e+00",
        "vertex         1.5e+00 2.5e+00 3.5e+00",
        "vertex 1.5e+00         2.5e+00 3.5e+00",
        "\tvertex 1.5e+00 2.5e+00 3.5e+00",
        std::string(32, ' ') + "vertex 1.5e+00 2.5e+00 3.5e+00",
        std::string(33, ' ') + "vertex 1.5e+00 2.5e+00 3.5e+00",
        "vertex\t1.5e+00 2.5e+00 3.5e+00",
        "vertexx 1.5e+00 2.5e+00 3.5e+00",
        "vertex 1.5e+00 normal 3.5e+00",
        "facet normal 1.5e+00 2.5e+00 3.5e+00 vertex",
        "facet  normal 1.5e+00 2.5e+00 3.5e+00",
        "facet normals 1.5e+00 2.5e+00 3.5e+00",
        "facets normal 1.5e+00 2.5e+00 3.5e+00",
        "vertex 1.5e+00 2.5e+00 3.5e+00vertex 1 2 3",
        "vertex 1.5e+00 2.5e+00 inf",
        "vertex 0x1.5e+00 2 3",
        "vertex 1.5e+0a 2.5e+00 3.5e+00",
        std::string("vertex 1.5e-\0"
                    "2 2.5e+00 3.5e+00",
                    30),
        std::string("vertex 1.5e+00 2.5e+00 3.5e+00\0 normal 1 2 3", 44),
        "vertex .5 -.5 +.5",
        "vertex 5. -5. +5.",
        "\tvertex\t177.994\t-20\t0.999487",
        "vertex 1e5 1E-5 -1e+05",
        "vertex 12345678 1.2345678 0.12345678",
        "vertex 1234567.1234567 -0.0000001 9999999",
        "vertex 1.5\v2.5 3.5",
        "vertex 1.5\f2.5 3.5",
        "vertex 1.5 2.5 3.5\t\r\t",
        "vertex 1 2 3 \r x",
        "facet\tnormal\t0\t0\t1",
        "facet \t normal 0 0 1",
        "outer\tloop",
        "vertex - 1 2",
        "vertex 1 2 +-3",
        "vertex 1.5e+1000 2 3",
        "vertex 1e-5000 2 3",
        "vertex 00000000.5 1 2",
        "endloop",
        "endloop ",
        "endloop\r",
        "endloopvertex 1 2 3",
        "endloop normal 1 2 3",
        "endfacet",
        "endfacet vertex 4 5 6",
        "endfacets",
        "outer loop",
        "outer loop normal 1 2 3",
        "outer  loop",
        "endsolid",
        "endsolid vertex 7 8 9",
    };
    // Exponents at and past the largest exact power of ten, in the exporters' form,
    // with one, three and six digits after the point: every power from 10^16 to
    // 10^35 and its inverse, three numbers of one sign of exponent per line.
    std::vector<std::string> withExponents = lines;
    for (int exponent = 22; exponent <= 29; ++exponent) {
        for (const char* format : {"%.1e", "%.3e", "%.6e"}) {
            for (double sign : {1.0, -1.0}) {
                std::string line = "vertex";
                for (double mantissa : {1.2345678, -5.0, 9.9999999}) {
                    char number[40];
                    // Printing rounds the mantissa, which moves some powers: 9.9999999 with %.1e
                    // becomes 1.0 and raises the exponent by one. With %.6e, 1.2345678 at exponent
                    // 22 prints as 1.234568e+22, that is 1234568 times 10^16.
                    snprintf(number, sizeof number, format, mantissa * std::pow(10.0, sign * exponent));
                    line += std::string(" ") + number;
                }
                withExponents.push_back(line);
                // Cutting off the 6 letters of "vertex" leaves the three numbers with their
                // leading blank, so the same values also go through the facet line.
                withExponents.push_back("  facet normal" + line.substr(6));
            }
        }
    }
    // One complete facet and then 160 blanks, so that plenty of bytes remain even behind its last
    // words.
    const std::string more =
        "  facet normal 0.000000e+00 0.000000e+00 1.000000e+00\n    outer loop\n"
        "      vertex 1.000000e+00 2.000000e+00 3.000000e+00\n    endloop\n"
        "  endfacet\n" +
        std::string(160, ' ') + "\n";
    for (const std::string& line : withExponents) {
        ExpectSameAsLineLoop("solid s\n" + line + "\n" + more, line);
        ExpectSameAsLineLoop("solid s\n" + line + "\r\n" + more, line + " (\\r\\n)");
        // Here the line comes after a facet and before an identical one, so it is also met in the
        // middle of a run of ordinary lines.
        ExpectSameAsLineLoop(more + line + "\n" + more, line + " (after a facet)");
    }
}

// Facet and vertex lines met again are taken from a cache of the lines already
// converted: a line that differs from an earlier one in any single byte, or that
// no longer fits one chunk, must still read as the line loop reads it.
TEST(StlDifferential, LinesMetAgainWithOneByteChangedOrTooLong) {
    const std::string more =
        "  facet normal 0.000000e+00 0.000000e+00 1.000000e+00\n    outer loop\n"
        "      vertex 1.000000e+00 2.000000e+00 3.000000e+00\n    endloop\n"
        "  endfacet\n" +
        std::string(160, ' ') + "\n";
    const std::vector<std::string> seen = {
        "      vertex 1.780000e+02 -2.000000e+01 0.000000e+00",
        "  facet normal 9.994869e-01 6.280044e-03 3.141014e-02",
        "\t\t\tvertex\t178.000000\t-19.019849\t1.130229",
        "facet normal 0.999486899 0.00628004409 0.0314101335",
        "vertex   1.780000E+02   -2.000000E+01   0.000000E+00   ",
    };
    for (const std::string& line : seen) {
        // Changes start at the first letter, leaving the indentation as it is.
        const size_t start = line.find_first_not_of(" \t");
        std::vector<std::string> again;
        for (size_t at = start; at < line.size(); ++at) {
            for (char other : {'0', '7', ' ', '\t', 'e', '.', '-', '\0', '\r'}) {
                // Writing the byte already there would only repeat the original line.
                if (other != line[at]) {
                    again.push_back(line.substr(0, at) + other + line.substr(at + 1));
                }
            }
            again.push_back(line.substr(0, at) + line.substr(at + 1));
            // The deletion above and this insertion shift the rest of the line by one byte, so its
            // length changes as well as its content.
            again.push_back(line.substr(0, at) + '5' + line.substr(at));
        }
        for (size_t cut : {0, 1, 3, 8}) {   // the chunk ends this many bytes before the line does
            // Blanks in front push the line's end to byte 253 + cut. The first line of the list
            // has 52 bytes: cut 0 needs 201 blanks and still fits, while cut 3 needs 204 and
            // leaves the chunk ending in "0.000000e".
            again.push_back(std::string(253 + cut - line.size(), ' ') + line);
        }
        again.push_back(line + "\r");
        again.push_back(line + "5");
        for (const std::string& other : again) {
            // The two lines alternate, so each is met again after the other has been converted.
            // Numbers remembered for one and wrongly handed out for the other would show in either
            // direction.
            const std::string text = more + line + "\n" + other + "\n" + line + "\n" + other + "\n" + more;
            ExpectSameAsLineLoop(text, "\"" + line + "\" and then \"" + other + "\"");
        }
    }
}

// One random number-like word: a mix of the forms the two conversions treat alike
// and the ones where they do not.
std::string RandomToken(std::mt19937& random) {
    // Plain remainders of the generator, whose sequence the standard fixes, give the same texts
    // with any library; the standard's distributions would not promise that.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto digits = [&](int most, bool hex) {
        std::string s;
        // The count may be 0, which is how words such as "0x", "." or "-e" without digits arise.
        for (int i = pick(most + 1); i > 0; --i) {
            s += hex ? "0123456789abcdefABCDEF"[pick(22)] : char('0' + pick(10));
        }
        return s;
    };
    static const char* const SIGNS[] = {"", "", "", "-", "+", "--", "+-"};
    static const char* const WORDS[] = {"inf", "INF", "infinity", "infin", "nan", "NaN", "nan(", "nan(1)", "nan()",
                                        "in",  "n",   "abc",      ",",     "x",   ".",   "e5",   "-"};
    static const char* const SUFFIXES[] = {"", "", "", "", "", "x", ",", "e", "(", ".", "p1", "/"};
    std::string token = SIGNS[pick(7)];
    // One word in six is a special word, one in six is hexadecimal, and the other four fall to the
    // decimal branch.
    switch (pick(6)) {
    case 0: token += WORDS[pick(17)]; break;
    case 1:
        token += pick(2) ? "0x" : "0X";
        token += digits(6, true);
        if (pick(2)) {
            token += '.';
            token += digits(4, true);
        }
        if (pick(2)) {
            token += pick(2) ? 'p' : 'P';
            // Only the first five signs are drawn for an exponent, which leaves out the doubled
            // ones.
            token += SIGNS[pick(5)];
            token += digits(3, false);
        }
        break;
    default:
        // One number in four may have up to 25 digits before the point, more than a 64-bit integer
        // can hold.
        token += digits(pick(4) ? 8 : 25, false);
        if (pick(3)) {
            token += '.';
            token += digits(pick(4) ? 9 : 30, false);
        }
        if (pick(2)) {
            token += pick(2) ? 'e' : 'E';
            token += SIGNS[pick(5)];
            // One exponent in eight may run to 12 digits, enough to overflow a 32-bit count.
            token += digits(pick(8) ? 3 : 12, false);
        }
        break;
    }
    return token + SUFFIXES[pick(12)];
}

TEST(StlDifferential, RandomTokens) {
    // The fixed seed makes a failing batch come back unchanged on the next run.
    std::mt19937 random(20240611);
    static const char* const SPACES[] = {" ", " ", " ", "  ", "\t", "\v", "\f", "\r", " \t "};
    static const char* const STARTS[] = {"vertex", "facet normal",        "  vertex", "x-vertex",
                                         "normal", "facet normal vertex", "solid"};
    for (int batch = 0; batch < 20; ++batch) {
        std::string text;
        for (int line = 0; line < 4000; ++line) {
            text += STARTS[random() % 7];
            // With 0 to 4 words after the keyword, some lines leave numbers missing, whose slots
            // must keep what they held, and others have one too many.
            int tokens = int(random() % 5);
            for (int t = 0; t < tokens; ++t) {
                text += SPACES[random() % 9];
                text += RandomToken(random);
            }
            text += '\n';
        }
        ExpectSameAsLineLoop(text, "random batch " + std::to_string(batch));
    }
}

TEST(StlDifferential, RandomFilesWithLongLinesZerosAndCarriageReturns) {
    std::mt19937 random(7);
    const std::string model = Torus(8, 6, "%.6e");
    for (int round = 0; round < 200; ++round) {
        std::string text = model;
        // Between 0 and 19 edits are applied one after another, and each position is drawn anew
        // because the text has changed its length. At most 19 * 8 bytes are removed, far less than
        // the model has, so the text never becomes empty.
        for (int edit = int(random() % 20); edit > 0; --edit) {
            size_t at = random() % text.size();
            switch (random() % 5) {
            // Up to 300 blanks can push a line past 253 bytes, so it is cut at a place the model
            // never had.
            case 0: text.insert(at, std::string(1 + random() % 300, ' ')); break;
            case 1: text.insert(text.begin() + long(at), '\0'); break;
            case 2: text.insert(text.begin() + long(at), '\r'); break;
            // Removing a newline joins two lines, which can put two keywords into one.
            case 3: text.erase(at, 1 + random() % 8); break;
            default: text.insert(at, RandomToken(random)); break;
            }
        }
        ExpectSameAsLineLoop(text, "random file " + std::to_string(round));
    }
}

TEST(StlDifferential, OtherRoundingModesAreFollowedLikeTheScan) {
    for (const char* format : {"%.17g", "%e"}) {
        // The text is made while the mode is still to nearest, so the three runs read identical
        // digits and differ only in how those are converted.
        const std::string model = Torus(20, 10, format);
        for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
            // std::from_chars rounds to nearest whatever the mode, while glibc's sscanf follows
            // it, so the reader cannot simply take over the former's result here.
            ASSERT_EQ(fesetround(mode), 0);
            ExpectSameAsLineLoop(model, "rounding mode " + std::to_string(mode) + " with " + format);
            // The mode belongs to the thread and would otherwise reach the next model's text and
            // later tests. It is restored even after a mismatch, since a failed assertion in the
            // helper returns only to this line.
            fesetround(FE_TONEAREST);
        }
    }
}

}   // namespace
