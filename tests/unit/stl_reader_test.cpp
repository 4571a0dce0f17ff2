// The STL line scanner and the fitting: what a viewer gets from a file.
#include "readers/stl_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// A slot no line of a case wrote still holds this.
const double UNTOUCHED = 7777;

// StlModel is shared by the tests and keeps its arrays between parses, so a case that checks for
// unwritten slots must call this before Parse. Slots 0 to 15 cover five facets' vertices; a larger
// case would need a higher limit.
void FillFirstSlots() {
    for (int i = 0; i < 16; ++i) {
        StlModel.normalX[i] = StlModel.normalY[i] = StlModel.normalZ[i] = UNTOUCHED;
        StlModel.vertexX[i] = StlModel.vertexY[i] = StlModel.vertexZ[i] = UNTOUCHED;
    }
}

// Passes the size along with the pointer, so a zero byte inside the text does not shorten what the
// reader is given.
void Parse(const std::string& text) { ParseStlText(text.data(), text.size()); }

struct Xyz {
    double x, y, z;
};

// Takes the 1-based slot number, as Vertex does; slot 0 is not a facet.
Xyz Normal(int f) { return {StlModel.normalX[f], StlModel.normalY[f], StlModel.normalZ[f]}; }

Xyz Vertex(int k) { return {StlModel.vertexX[k], StlModel.vertexY[k], StlModel.vertexZ[k]}; }

// Compares exactly, without a tolerance. -0.0 and 0.0 count as equal here and a NaN never matches,
// so tests that care about either need signbit or memcmp.
void ExpectXyz(const Xyz& actual, const Xyz& expected, const std::string& what) {
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
    EXPECT_EQ(actual.z, expected.z) << what;
}

const std::string FACET_1 =
    "  facet normal 0 0 1\n"
    "    outer loop\n"
    "      vertex 1 2 3\n"
    "      vertex 4 5 6\n"
    "      vertex 7 8 9\n"
    "    endloop\n"
    "  endfacet\n";

// The lists may be shorter or longer than the counts suggest: only the slots listed are compared,
// and a slot expected to stay unwritten is listed with U.
struct ScanCase {
    const char* name;
    std::string text;
    int facetCount;
    std::vector<Xyz> normals;    // slots 1, 2, ...
    std::vector<Xyz> vertices;   // slots 1, 2, ...
};

// Short form for the tables: a field marked U must still hold its fill value after the parse.
const double U = UNTOUCHED;

std::vector<ScanCase> ScanCases() {
    std::string longLine = "facet normal 1 2 3";
    // Pads the 18 characters to 253, the most that one read of the line loop returns. The vertex
    // text appended to it in the table therefore begins exactly at the start of the next piece.
    longLine.resize(253, ' ');
    return {
        {"empty file", "", 0, {}, {}},
        {"no normal line", "solid part\nendsolid part\n", 0, {}, {}},
        {"standard facet",
         "solid part\n" + FACET_1 + "endsolid part\n",
         1,
         {{0, 0, 1}},
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"tabs and spaces lead the lines",
         "\tfacet normal -1 0 0\n\t \touter loop\n\t\tvertex\t1\t2\t3\n",
         1,
         {{-1, 0, 0}},
         {{1, 2, 3}}},
        {"exporters' forms: CRLF, a solid without a name, %g, plain decimals, signs",
         "solid\r\n  facet normal 0 -1 0\r\n    outer loop\r\n"
         "      vertex 177.994 -20 0.999487\r\n      vertex 1.500000 2.25 -3.125e-05\r\n"
         "\t\tvertex\t-1.234567E+01\t+4  .5 \r\n    endloop\r\n  endfacet\r\nendsolid\r\n",
         1,
         {{0, -1, 0}},
         {{177.994, -20, 0.999487}, {1.5, 2.25, -3.125e-05}, {-12.34567, 4, 0.5}}},
        {"solid name holding normal counts as a facet with words left unconverted",
         "solid abnormal part\n" + FACET_1,
         2,
         {{U, U, U}, {0, 0, 1}},
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"vertex anywhere in the line", "x-vertex-y 4 5 6\n", 0, {}, {{4, 5, 6}}},
        {"a word stops the numbers after it", "vertex 1 two 3\n", 0, {}, {{1, U, U}}},
        {"one line with both words is a facet and a vertex line", "normal vertex 1 2 3\n", 1, {{1, 2, 3}}, {{U, U, U}}},
        {"capitals are not recognised",
         "facet NORMAL 1 2 3\nVERTEX 1 2 3\nNormal 1 2 3\n",
         0,
         {{U, U, U}},
         {{U, U, U}}},
        {"exponent notation as the formatted scan reads it",
         "facet normal 1.5e+00 -2E-1 .25e1\nvertex 1.234567e+01 -0 1e400\n",
         1,
         {{1.5, -0.2, 2.5}},
         {{12.34567, -0.0, HUGE_VAL}}},
        {"a dangling exponent is consumed and shifts the fields", "vertex 1e 2 3\n", 0, {}, {{1, 2, 3}}},
        {"hex, inf and nan words", "vertex 0x10 -inf 0x1p-1\n", 0, {}, {{16, -HUGE_VAL, 0.5}}},
        {"a line longer than 253 bytes goes on as the next line",
         longLine + "vertex 7 8 9\n",
         1,
         {{1, 2, 3}},
         {{7, 8, 9}}},
        {"a zero byte ends what is seen of the line",
         "vertex 1 2\0 3\n\0vertex 4 5 6\nvertex 7 8 9"s,
         0,
         {},
         {{1, 2, U}, {7, 8, 9}}},
        {"the last line may lack its newline", "facet normal 3 2 1", 1, {{3, 2, 1}}, {}},
    };
}

}   // namespace

TEST(StlReader, LinesAreScannedLikeTheFormattedLineLoop) {
    for (const ScanCase& c : ScanCases()) {
        FillFirstSlots();
        Parse(c.text);
        EXPECT_EQ(StlModel.facetCount, c.facetCount) << c.name;
        // The vertex count follows from the facets, not from the vertex lines: "x-vertex-y 4 5 6"
        // writes slot 1 and still leaves a count of 0.
        EXPECT_EQ(StlModel.vertexCount, 3 * c.facetCount) << c.name;
        for (size_t i = 0; i < c.normals.size(); ++i) {
            ExpectXyz(Normal(int(i) + 1), c.normals[i], std::string(c.name) + ", normal " + std::to_string(i + 1));
        }
        for (size_t i = 0; i < c.vertices.size(); ++i) {
            ExpectXyz(Vertex(int(i) + 1), c.vertices[i], std::string(c.name) + ", vertex " + std::to_string(i + 1));
        }
    }
}

// Vertex lines fill consecutive slots whatever facet they stand under, so one missing or surplus
// line moves all later corners.
TEST(StlReader, MissingOrExtraVertexLinesShiftTheFollowingFacets) {
    const std::string facetWithTwo = "facet normal 0 0 1\nvertex 1 1 1\nvertex 2 2 2\n";
    const std::string facetWithFour = "facet normal 0 0 1\nvertex 1 1 1\nvertex 2 2 2\nvertex 3 3 3\nvertex 4 4 4\n";
    const std::string next = "facet normal 0 1 0\nvertex 5 5 5\nvertex 6 6 6\nvertex 7 7 7\n";

    FillFirstSlots();
    Parse(facetWithTwo + next);
    EXPECT_EQ(StlModel.facetCount, 2);
    // Slots 1 to 5 receive 1, 2, 5, 6, 7. Two facets still claim six vertices, so slot 6 is
    // counted although no line wrote it.
    EXPECT_EQ(StlModel.vertexX[3], 5);   // the second facet's first corner closes the first
    EXPECT_EQ(StlModel.vertexX[5], 7);
    EXPECT_EQ(StlModel.vertexX[6], UNTOUCHED);

    FillFirstSlots();
    Parse(facetWithFour + next);
    EXPECT_EQ(StlModel.vertexX[4], 4);   // the surplus corner opens the second facet
    // Seven lines fill slots 1 to 7 with 1, 2, 3, 4, 5, 6, 7; the last one lies beyond the six
    // that two facets count.
    EXPECT_EQ(StlModel.vertexX[6], 6);
}

TEST(StlReader, WordsOfAnyLengthAreSkippedWhole) {
    FillFirstSlots();
    // 206 characters of first word, a space, 40 of second word and " 1 2 3" make exactly 253, so
    // the numbers just fit in one piece and only the newline falls into the next.
    Parse(std::string(200, 'w') + "normal " + std::string(40, 'q') + " 1 2 3\n");
    EXPECT_EQ(StlModel.facetCount, 1);
    ExpectXyz(Normal(1), {1, 2, 3}, "long words");
}

TEST(StlReader, RereadingStartsTheCountsAgainAndKeepsHigherSlots) {
    FillFirstSlots();
    Parse(FACET_1 + FACET_1);
    // There is no refill between the two parses, because the values left by the first are what the
    // last check looks for.
    Parse("facet normal 1 0 0\nvertex 9 9 9\n");
    EXPECT_EQ(StlModel.facetCount, 1);
    EXPECT_EQ(StlModel.vertexX[1], 9);
    EXPECT_EQ(StlModel.vertexX[2], 4);   // left from the first file
}

// A binary STL: the 80-byte header, the count at offset 80, 50 bytes per facet.
std::string BinaryStl(const std::string& header, const std::vector<std::vector<float>>& facets, size_t countInFile) {
    // The header is padded with spaces, or cut, to exactly 80 bytes. The count is a separate
    // argument from the facets so that a case can make the two disagree.
    std::string file = header;
    file.resize(80, ' ');
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first: a count of 2 is written as 02 00 00 00.
        file += char(countInFile >> (8 * i) & 0xff);
    }
    for (const std::vector<float>& facet : facets) {   // normal, then three corners
        for (float value : facet) {
            uint32_t bits;
            // Copying the bits keeps the float's exact pattern, including the sign of -0.0f.
            memcpy(&bits, &value, sizeof bits);
            for (int i = 0; i < 4; ++i) {
                file += char(bits >> (8 * i) & 0xff);
            }
        }
        // Twelve floats take 48 bytes and these two complete the 50. They are not zero, so a
        // reader that stepped by 48 or took them for coordinates would give wrong values.
        file += std::string(2, '\x7f');   // attribute bytes, not used
    }
    return file;
}

// Each row must hold twelve floats, or the file size no longer fits the count. The values include
// ones a float cannot hold exactly, such as 0.1f, and a negative zero.
const std::vector<std::vector<float>> TWO_FACETS = {
    {0, 0, 1, 0.1f, 0.2f, 0.3f, 1e5f, -2.5f, 3, -0.0f, 7.25f, 1e-3f},
    {0.6f, -0.8f, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90.5f},
};

TEST(StlBinary, RecordsFillTheSlotsAsDoublesWhenTheSizeMatchesAndNoFacetReads) {
    FillFirstSlots();
    Parse(BinaryStl("solid part exported as binary", TWO_FACETS, 2));
    // Stops the test on a wrong count, since the slot checks below mean nothing without two
    // facets.
    ASSERT_EQ(StlModel.facetCount, 2);
    EXPECT_EQ(StlModel.vertexCount, 6);
    for (int f = 0; f < 2; ++f) {
        const std::vector<float>& v = TWO_FACETS[size_t(f)];
        ExpectXyz(Normal(f + 1), {v[0], v[1], v[2]}, "normal " + std::to_string(f + 1));
        for (int c = 0; c < 3; ++c) {
            // Corner c begins at float 3 + 3 * c of its row: for f = 1 and c = 2 that is floats 9
            // to 11, expected in slot 6.
            ExpectXyz(Vertex(3 * f + c + 1), {v[size_t(3 + 3 * c)], v[size_t(4 + 3 * c)], v[size_t(5 + 3 * c)]},
                      "corner " + std::to_string(3 * f + c + 1));
        }
    }
    EXPECT_EQ(StlModel.vertexX[1], double(0.1f));   // the float's value, not 0.1
    // ExpectXyz accepts either zero, so the sign of the -0.0f in corner 3 needs its own check.
    EXPECT_TRUE(std::signbit(StlModel.vertexX[3]));
    EXPECT_EQ(StlModel.vertexX[7], UNTOUCHED);
    EXPECT_EQ(StlModel.maxX, 1e5);
    // Parse has already fitted the model, with no separate FitModel call: x runs from -0 to 1e5,
    // the largest extent, so the scale is 0.001.
    EXPECT_EQ(StlModel.scaleX, 100 / (1e5 - double(-0.0f)));
}

// Two records make 84 + 100 = 184 bytes. A count of 3 would need 234 and a count of 1 only 134,
// and a single byte too many or too few also rules out the binary form.
TEST(StlBinary, OtherwiseTheFileIsReadAsText) {
    const std::string good = BinaryStl("solid x", TWO_FACETS, 2);
    const struct {
        const char* name;
        std::string bytes;
        int facetCount;
        double firstNormalX;
    } cases[] = {
        {"count one more than the records", BinaryStl("solid x", TWO_FACETS, 3), 0, UNTOUCHED},
        {"count one less than the records", BinaryStl("solid x", TWO_FACETS, 1), 0, UNTOUCHED},
        {"one byte more", good + " ", 0, UNTOUCHED},
        {"one byte less", good.substr(0, good.size() - 1), 0, UNTOUCHED},
        {"count zero, no records", BinaryStl("solid x", {}, 0), 0, UNTOUCHED},
        // The size matches, but the header reads as a facet line: the text wins.
        {"header holding a facet line", BinaryStl("solid x\nfacet normal 4 5 6\n", TWO_FACETS, 2), 1, 4},
    };
    for (const auto& c : cases) {
        FillFirstSlots();
        Parse(c.bytes);
        EXPECT_EQ(StlModel.facetCount, c.facetCount) << c.name;
        // Decoding the records would put 0 in this slot, so UNTOUCHED shows that none was decoded,
        // and 4 that the value came from the header's text.
        EXPECT_EQ(StlModel.normalX[1], c.firstNormalX) << c.name;
    }
}

// The scale is 100 divided by the extent that decides, and the centre is the midpoint of each
// axis: 10 to 30 gives 100 / 20 = 5 and centre 20.
struct FitCase {
    const char* name;
    std::vector<Xyz> corners;   // the vertices of the file, three per facet
    double scale;
    Xyz centre;
};

// Give it corners in multiples of three. The reader counts three vertices per normal line, so four
// corners would count as six and bring stale slots 5 and 6 into the bounds.
std::string FacetsThrough(const std::vector<Xyz>& corners) {
    std::string text;
    char line[160];
    for (size_t k = 0; k < corners.size(); ++k) {
        if (k % 3 == 0) {
            text += "facet normal 0 0 1\n";
        }
        // Seventeen significant digits bring each double back unchanged, which the exact
        // comparisons rely on. The longest line is well below both the buffer size and the
        // 253-character limit.
        snprintf(line, sizeof line, "vertex %.17g %.17g %.17g\n", corners[k].x, corners[k].y, corners[k].z);
        text += line;
    }
    return text;
}

TEST(StlFit, ScaleAndCentreFollowTheExtents) {
    const std::vector<FitCase> cases = {
        {"cube 10 to 30", {{10, 10, 10}, {30, 30, 30}, {10, 30, 20}}, 5, {20, 20, 20}},
        {"largest extent decides", {{0, 0, 0}, {50, 10, 200}, {0, 5, 0}}, 0.5, {25, 5, 100}},
        {"flat in z: x decides although y is larger", {{0, 0, 3}, {10, 400, 3}, {5, 5, 3}}, 10, {5, 200, 3}},
        {"flat in y: x decides", {{0, 1, 0}, {4, 1, 400}, {2, 1, 2}}, 25, {2, 1, 200}},
        {"plane x = const: larger of y and z", {{2, 0, 0}, {2, 20, 40}, {2, 1, 1}}, 2.5, {2, 10, 20}},
        {"flat with no x extent keeps its size", {{3, 0, 1}, {3, 8, 1}, {3, 2, 1}}, 1, {3, 4, 1}},
        {"every extreme in the last vertex", {{0, 0, 0}, {1, 2, 3}, {-40, 9, 80}}, 1.25, {-19.5, 4.5, 40}},
        {"a single point keeps its size", {{6, 7, 8}, {6, 7, 8}, {6, 7, 8}}, 1, {6, 7, 8}},
    };
    for (const FitCase& c : cases) {
        // No refill is needed: each case writes its three vertices, and the fit covers just those.
        Parse(FacetsThrough(c.corners));
        EXPECT_EQ(StlModel.scaleX, c.scale) << c.name;
        EXPECT_EQ(StlModel.scaleY, c.scale) << c.name;
        EXPECT_EQ(StlModel.scaleZ, c.scale) << c.name;
        ExpectXyz({StlModel.centreX, StlModel.centreY, StlModel.centreZ}, c.centre, c.name);
        EXPECT_TRUE(std::isfinite(StlModel.scaleX)) << c.name;
    }
}

// The bounds are those of the plain loop that starts at vertex 1 and lets a value
// replace a bound only when it lies strictly beyond it: a NaN never replaces one,
// a NaN first stays, and of -0 and +0 at a bound the earlier one stays. Every
// count from 0 to 9 with the special value at every place.
TEST(StlFit, BoundsAreThoseOfThePlainLoopWithSignedZerosAndNaNs) {
    const double nan = std::nan("");
    const std::vector<std::vector<double>> patterns = {
        {1, 2, 3},
        {0.0, -0.0},
        {-0.0, 0.0},
        {nan},
        {nan, -0.0, 0.0},
        {0.0, nan, -0.0},
        {5, -0.0, 0.0, -0.0},
        {5, 1, -0.0, 0.0},
        {5, 1, nan, 0.0, -0.0},
    };
    for (const std::vector<double>& pattern : patterns) {
        for (int count = 0; count <= 9; ++count) {
            // Rotates the pattern so that different values come first, which matters because
            // vertex 1 supplies the starting bounds.
            for (int shift = 0; shift < count; ++shift) {
                for (int k = 1; k <= count; ++k) {
                    StlModel.vertexX[k] = pattern[size_t(k + shift) % pattern.size()];
                    // Y holds only zeros, positive at odd slots and negative at even ones, so both
                    // of its bounds must keep the +0 of vertex 1.
                    StlModel.vertexY[k] = k % 2 == 0 ? -0.0 : 0.0;
                    // Negating X swaps the parts of low and high and flips the sign of each zero,
                    // so the same pattern tests the opposite bound.
                    StlModel.vertexZ[k] = -StlModel.vertexX[k];
                }
                // Setting the count directly reaches vertex counts that are not multiples of
                // three, which parsing cannot produce.
                StlModel.vertexCount = count;
                FitModel();
                const double* arrays[] = {StlModel.vertexX, StlModel.vertexY, StlModel.vertexZ};
                const double found[3][2] = {
                    {StlModel.minX, StlModel.maxX}, {StlModel.minY, StlModel.maxY}, {StlModel.minZ, StlModel.maxZ}};
                for (int a = 0; a < 3; ++a) {
                    // Starting from vertex 1 makes a leading NaN stick, because each later
                    // comparison with it is false.
                    double low = arrays[a][1], high = arrays[a][1];
                    for (int k = 1; k <= count; ++k) {
                        if (arrays[a][k] < low) low = arrays[a][k];
                        if (arrays[a][k] > high) high = arrays[a][k];
                    }
                    const std::string what = "array " + std::to_string(a) + ", count " + std::to_string(count) +
                                             ", shift " + std::to_string(shift);
                    // Compares bytes, since == would treat -0 and +0 as the same and a NaN as
                    // different from itself.
                    EXPECT_EQ(memcmp(&found[a][0], &low, sizeof low), 0) << what << ": low " << found[a][0];
                    EXPECT_EQ(memcmp(&found[a][1], &high, sizeof high), 0) << what << ": high " << found[a][1];
                }
            }
        }
    }
}

TEST(StlFit, NormalisedCubeCornersLieAtPlusMinusFifty) {
    Parse(FacetsThrough({{10, 10, 10}, {30, 30, 30}, {10, 30, 10}, {30, 10, 30}, {20, 20, 20}, {10, 10, 30}}));
    // Uses the scale and centre that Parse has just set: with centre 20 and scale 5, 10 becomes
    // (10 - 20) * 5 = -50 and 30 becomes 50. These values are exact in a double, so no tolerance
    // is needed.
    NormaliseModel();
    const Xyz expected[] = {{-50, -50, -50}, {50, 50, 50}, {-50, 50, -50}, {50, -50, 50}, {0, 0, 0}, {-50, -50, 50}};
    for (int k = 1; k <= StlModel.vertexCount; ++k) {
        ExpectXyz({StlModel.viewX[k], StlModel.viewY[k], StlModel.viewZ[k]}, expected[k - 1],
                  "corner " + std::to_string(k));
    }
}

// With no vertices there is no extent to divide by. Whatever vertices earlier parses left in
// StlModel, the scale must come out as 1.
TEST(StlFit, EmptyFileLeavesAFiniteScale) {
    Parse("");
    NormaliseModel();
    EXPECT_EQ(StlModel.vertexCount, 0);
    EXPECT_EQ(StlModel.scaleX, 1);
}
