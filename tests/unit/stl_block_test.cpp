// LoadStlModel takes a file through a block reused from read to read; built here
// with a block of 600 bytes, so that every kind of line falls across a block
// boundary at every offset. The file must read exactly as the whole text does.
#include "readers/stl_model.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Compares two ways into the same global model: ParseStlText on a text held in memory, and
// LoadStlModel on a file with the same bytes, read block by block. Because both fill StlModel, the
// first result is copied out before the second run, and the arrays are reset to the same pattern
// before each. The binary case has no such partner and is checked against values computed from its
// records. The assertion keeps the block so small that these inputs really span several.
static_assert(STL_READ_BLOCK_BYTES == 600, "built with a small block");

using namespace std::string_literals;

struct Arrays {
    int facetCount;
    std::vector<double> values;
};

// Copies the first slots of the six arrays into one vector, followed by two of the values derived
// from the model, so that a single memcmp covers them all.
Arrays Snapshot(int slots) {
    Arrays a{StlModel.facetCount, {}};
    for (const double* array :
         {StlModel.normalX, StlModel.normalY, StlModel.normalZ, StlModel.vertexX, StlModel.vertexY, StlModel.vertexZ}) {
        a.values.insert(a.values.end(), array, array + slots);
    }
    a.values.push_back(StlModel.scaleX);
    a.values.push_back(StlModel.centreX);
    return a;
}

// Writes a pattern rather than zeros: a slot that only one of the two runs stores then differs,
// even if the stored number is 0.
void ClearSlots(int slots) {
    for (double* array :
         {StlModel.normalX, StlModel.normalY, StlModel.normalZ, StlModel.vertexX, StlModel.vertexY, StlModel.vertexZ}) {
        for (int i = 0; i < slots; ++i) {
            array[i] = -1.25 * i;
        }
    }
}

TEST(StlBlocks, EveryKindOfLineAcrossABlockBoundaryReadsAsTheWholeText) {
    std::string longLine = "  facet normal 1 2 3 " + std::string(700, 'x') + " vertex 4 5 6\n";   // longer than a block
    // The 12 is the length of "vertex 7 8 9". With its newline directly behind, the line just
    // fills a chunk; the second use adds a blank and so spills over into another.
    const std::string exactChunk = "vertex 7 8 9" + std::string(253 - 12, ' ');   // 253 bytes, then '\n'
    const std::string lines =
        "solid exported part\r\n"
        "  facet normal 0.000000e+00 -1.000000e+00 0.000000e+00\n"
        "    outer loop\n"
        "      vertex 1.780000e+02 -2.000000e+01 9.994870e-01\n"
        "\tvertex\t177.994\t-20\t0.999487\r\n"
        "      vertex 0x1p3 inf 1e\n"
        "    endloop\n"
        "  endfacet\n" +
        longLine + exactChunk + "\n" + exactChunk + " \n" +
        "facet normal 1 2\0 3 vertex 9 9 9\n"s
        "vertex +.5 -5. 1.25E-3\n"
        "endsolid exported part\n"
        "vertex 3 2 1";   // the last line lacks its newline
    const std::string path = ScratchPath("blocks.stl");
    const int slots = 64;
    // The 601 successive shifts go through every remainder of 600, so each byte of the lines comes
    // to lie on both sides of a block boundary.
    for (size_t shift = 0; shift <= 600; ++shift) {
        const std::string text = std::string(shift, ' ') + "\n" + lines + "\n" + lines;
        ClearSlots(slots);
        ParseStlText(text.data(), text.size());
        const Arrays whole = Snapshot(slots);
        // Keeps the comparison from succeeding on two models that are both nearly empty.
        ASSERT_GT(whole.facetCount, 4);
        WriteWholeFile(path, text);
        ClearSlots(slots);
        ASSERT_TRUE(LoadStlModel(path.c_str()));
        const Arrays read = Snapshot(slots);
        ASSERT_EQ(read.facetCount, whole.facetCount) << "shift " << shift;
        // Compares bits, since == would take -0 for 0 and would never accept a NaN as equal to
        // itself.
        ASSERT_EQ(memcmp(read.values.data(), whole.values.data(), whole.values.size() * sizeof(double)), 0)
            << "shift " << shift;
    }
}

TEST(StlBlocks, BinaryFileLongerThanABlockReadsWhole) {
    std::string file(80, ' ');
    const unsigned facets = 40;   // 2084 bytes: the records take several blocks
    file.append(reinterpret_cast<const char*>(&facets), 4);
    for (unsigned f = 0; f < facets; ++f) {
        for (int v = 0; v < 12; ++v) {
            // Eighths are exact in a float, so the checks below can use plain equality.
            const float value = float(f) + 0.125f * float(v);
            file.append(reinterpret_cast<const char*>(&value), 4);
        }
        // Two more bytes complete the record: 12 floats of 4 bytes and these make 50, and 80 + 4 +
        // 40 * 50 is 2084.
        file += "\n\n";
    }
    const std::string path = ScratchPath("binary.stl");
    WriteWholeFile(path, file);
    ASSERT_TRUE(LoadStlModel(path.c_str()));
    EXPECT_EQ(StlModel.facetCount, 40);
    EXPECT_EQ(StlModel.normalY[40], 39.125);
    // Slots count from 1 with three vertices a facet, so 120 is the last corner of facet 40. Its z
    // is the twelfth float of the record with f = 39.
    EXPECT_EQ(StlModel.vertexZ[120], 39 + 0.125 * 11);
}

TEST(StlBlocks, MissingFileIsRefused) { EXPECT_FALSE(LoadStlModel(ScratchPath("missing.stl").c_str())); }

}   // namespace
