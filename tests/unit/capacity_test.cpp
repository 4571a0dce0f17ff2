// Files larger than the capacities, on readers built with tiny ones: nothing is
// stored past the last slot, whatever the file holds.
#include "readers/fe_mesh.h"
#include "readers/stl_model.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <unistd.h>
#include <string>

namespace {

// Slot 0 is not used for data, so these capacities hold 3 facets and 11 vertices.
static_assert(STL_FACET_SLOTS == 4 && STL_VERTEX_SLOTS == 12, "built with tiny capacities");
// Numbering starts at 1 here too: room for 4 nodes and 2 elements.
static_assert(FE_NODE_SLOTS == 5 && FE_ELEMENT_SLOTS == 3, "built with tiny capacities");

TEST(StlCapacity, FacetsAndVertexLinesBeyondTheSlotsAreNotStored) {
    // The model is a global shared by the tests, and the checks for zero below need it cleared
    // first.
    memset(&StlModel, 0, sizeof StlModel);
    std::string text;
    for (int f = 1; f <= 6; ++f) {
        text += "facet normal " + std::to_string(f) + " 0 0\n";
        for (int c = 0; c < 4; ++c) {   // one corner too many each time
            text += "vertex " + std::to_string(10 * f + c) + " 1 1\n";
        }
    }
    ParseStlText(text.data(), text.size());
    EXPECT_EQ(StlModel.facetCount, 3);
    // Three for each stored facet, although 11 vertex lines found a slot.
    EXPECT_EQ(StlModel.vertexCount, 9);
    EXPECT_EQ(StlModel.normalX[3], 3);
    // The x values run 10 to 13, 20 to 23, then 30, 31, 32, so 32 is the eleventh.
    EXPECT_EQ(StlModel.vertexX[11], 32);   // the last vertex slot: 11th vertex line
    // Slot 0 of each array follows the last slot of the one before it.
    for (const double* array :
         {StlModel.normalY, StlModel.normalZ, StlModel.vertexX, StlModel.vertexY, StlModel.vertexZ, StlModel.viewX}) {
        EXPECT_EQ(array[0], 0);
    }
    EXPECT_EQ(StlModel.minX, 10);
    EXPECT_EQ(StlModel.maxX, 30);   // vertices 1 ... 9 only
}

TEST(StlCapacity, BinaryFacetsBeyondTheSlotsAreNotStored) {
    memset(&StlModel, 0, sizeof StlModel);
    std::string text(80, '\0');
    // The facet count, 6, low byte first. The length is given because the other three bytes are
    // zero.
    text += std::string("\x06\0\0\0", 4);
    for (int f = 1; f <= 6; ++f) {
        // Twelve floats a facet: the normal, then three corners of x, y and z.
        for (int v = 0; v < 12; ++v) {
            const float value = float(10 * f + v);
            text.append(reinterpret_cast<const char*>(&value), 4);
        }
        // The two attribute bytes that end each 50-byte record.
        text += "  ";
    }
    ParseStlText(text.data(), text.size());
    EXPECT_EQ(StlModel.facetCount, 3);
    EXPECT_EQ(StlModel.vertexCount, 9);
    EXPECT_EQ(StlModel.normalX[3], 30);
    // Float 11 of facet 3: 30 + 11.
    EXPECT_EQ(StlModel.vertexZ[9], 41);   // facet 3's last corner
    for (const double* array :
         {StlModel.normalY, StlModel.normalZ, StlModel.vertexX, StlModel.vertexY, StlModel.vertexZ, StlModel.viewX}) {
        EXPECT_EQ(array[0], 0);
    }
    // Unlike surplus vertex lines in text, corners of a binary facet that does not fit leave the
    // spare vertex slots untouched.
    EXPECT_EQ(StlModel.vertexX[10], 0);
    EXPECT_EQ(StlModel.maxX, 39);
}

// Bytes this process has read so far, as the system counts them.
long long BytesReadByProcess() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = -1;
    // The file is made of name and number pairs, and the loop runs until the wanted name turns up.
    // Without the file, -1 is returned.
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    return -1;
}

TEST(StlCapacity, ReadingStopsOnceTheSlotsAreFull) {
    std::string text;
    for (int f = 1; f <= 4; ++f) {
        text += "facet normal 0 0 1\nvertex " + std::to_string(f) + " 0 0\nvertex 0 1 0\nvertex 0 0 1\n";
    }
    // 256 MB more of the file, none of which could change the model.
    const std::string path = ScratchPath("full.stl");
    WriteWholeFile(path, text);
    // Lengthens the file with zero bytes without writing them out.
    ASSERT_EQ(truncate(path.c_str(), 256 << 20), 0);
    const long long before = BytesReadByProcess();
    ASSERT_TRUE(LoadStlModel(path.c_str()));
    const long long read = BytesReadByProcess() - before;
    EXPECT_EQ(StlModel.facetCount, 3);
    // The tenth vertex line is the first corner of facet 4, stored in a spare slot though its
    // facet is not counted.
    EXPECT_EQ(StlModel.vertexX[10], 4);
    // Without the counter both readings would be -1 and their difference 0, which would pass the
    // limit below without proving anything.
    ASSERT_GE(before, 0) << "no /proc/self/io";
    // One block is allowed, plus a little for reading the counter itself, which is counted as
    // well.
    EXPECT_LE(read, (long long)STL_READ_BLOCK_BYTES + 4096);
}

std::string TextFacets(int count) {
    std::string text = "solid s\n";
    for (int f = 1; f <= count; ++f) {
        text += " facet normal 0 0 1\n  outer loop\n   vertex " + std::to_string(f) +
                " 0 0\n   vertex 0 1 0\n   vertex 0 0 1\n  endloop\n endfacet\n";
    }
    return text + "endsolid s\n";
}

std::string BinaryFacets(int count) {
    // A header of spaces does not begin with "solid", the word that opens a text file.
    std::string bytes(80, ' ');
    for (int shift = 0; shift < 32; shift += 8) bytes += char(count >> shift & 0xff);
    for (int f = 1; f <= count; ++f) {
        for (int v = 0; v < 12; ++v) {
            const float value = float(f + v);
            bytes.append(reinterpret_cast<const char*>(&value), 4);
        }
        bytes += "  ";
    }
    return bytes;
}

// A model cut at the capacity says so in one line on standard error; one that
// fits says nothing.
TEST(StlCapacity, ModelOverTheCapacityIsReportedOnStandardError) {
    const std::string path = ScratchPath("over.stl");
    const std::string over = path + ": more facets than the model holds: 3 facets read, capacity 3 facets\n";
    const struct {
        const char* what;
        std::string bytes;
        std::string report;
    } cases[] = {
        {"text, one facet over", TextFacets(4), over},     {"text, many facets over", TextFacets(50), over},
        {"binary, one facet over", BinaryFacets(4), over}, {"text, at the capacity", TextFacets(3), ""},
        {"binary, at the capacity", BinaryFacets(3), ""},
    };
    for (const auto& c : cases) {
        WriteWholeFile(path, c.bytes);
        // Capturing starts after the file is written and ends before the other checks, so the text
        // compared comes from the load alone.
        testing::internal::CaptureStderr();
        const bool read = LoadStlModel(path.c_str());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report) << c.what;
        // Being cut at the capacity is not a failure: the load still returns true.
        EXPECT_TRUE(read) << c.what;
        EXPECT_EQ(StlModel.facetCount, 3) << c.what;
    }
}

TEST(FeMeshCapacity, CountsAreCutAndTheElementsStayInStep) {
    memset(&FeMesh, 0, sizeof FeMesh);
    std::string text = "1 7 5 0 0 0\n";
    for (int i = 1; i <= 7; ++i) {
        text += std::to_string(i) + " 0 " + std::to_string(i) + " 0 0\n";
    }
    text += "1 17\n1 2 3 4\n2 17\n4 3 2 7\n3 17\n1 1 1 1\n";
    ParseFeMeshText(text.data(), text.size());
    EXPECT_EQ(FeMesh.nodeCount, 4);
    EXPECT_EQ(FeMesh.elementCount, 2);
    EXPECT_EQ(FeMesh.nodeX[4], 4);
    EXPECT_EQ(FeMesh.nodeY[0], 0);   // follows nodeX[4]
    // Type 17 for element 2 shows that the reader was at the right line after the surplus nodes.
    EXPECT_EQ(FeMesh.elementType[2], 17);
    EXPECT_EQ(FeMesh.triangleCoordCount, 72);
    // Element 2's corner 7 has no slot: it stands for the origin.
    EXPECT_EQ(FeMesh.triangleCoords[36 + 3 * 2], 2);
    // Corners 4 3 2 7 give the faces 4 3 2, 4 3 7 and so on, so vertex 2 is node 2 and vertex 5 is
    // the missing node 7.
    EXPECT_EQ(FeMesh.triangleCoords[36 + 3 * 5], 0);
}

TEST(FeMeshCapacity, HugeCountsInATinyFileEndQuickly) {
    memset(&FeMesh, 0, sizeof FeMesh);
    // Two billion of each are announced and one node line follows. The counts must be cut before
    // the loops run, and nodes 2 to 4 repeat that line, which is why nodeX[4] is 5.
    const std::string text = "1 2000000000 2000000000 0 0 0\n1 0 5 5 5\n";
    ParseFeMeshText(text.data(), text.size());
    EXPECT_EQ(FeMesh.nodeCount, 4);
    EXPECT_EQ(FeMesh.nodeX[4], 5);
    EXPECT_EQ(FeMesh.elementCount, 2);
}

}   // namespace
