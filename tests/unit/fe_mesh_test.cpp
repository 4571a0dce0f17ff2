// The mesh reader: nodes by line position, elements of types 16 and 17, the
// triangle list, and what a short or odd file gives.
#include "readers/fe_mesh.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class FeMeshTest : public ::testing::Test {
protected:
    // Every test starts from the record a fresh program has.
    void SetUp() override { memset(&FeMesh, 0, sizeof FeMesh); }

    static void Parse(const std::string& text) { ParseFeMeshText(text.data(), text.size()); }

    // The 12 vertices of element `element` (1-based) as node coordinates.
    static std::vector<std::vector<double>> ElementVertices(int element) {
        std::vector<std::vector<double>> vertices;
        const double* p = FeMesh.triangleCoords + 36 * (element - 1);
        for (int v = 0; v < 12; ++v, p += 3) {
            vertices.push_back({p[0], p[1], p[2]});
        }
        return vertices;
    }
};

// Node i sits at (i, 10 i, 100 i), so a vertex tells which node it came from.
std::string NodeLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += std::to_string(i) + " 0 " + std::to_string(i) + ".0 " + std::to_string(10 * i) + ".0 " +
                std::to_string(100 * i) + ".0\n";
    }
    return text;
}

std::vector<double> At(int node) { return {double(node), 10.0 * node, 100.0 * node}; }

std::vector<std::vector<double>> Faces(int a, int b, int c, int d) {
    return {At(a), At(b), At(c), At(a), At(b), At(d), At(a), At(c), At(d), At(b), At(c), At(d)};
}

TEST_F(FeMeshTest, OneTetrahedronGivesItsFourFaces) {
    Parse("1 4 1 0 0 0\n" + NodeLines(4) + "1 17\n1 2 3 4\n");
    EXPECT_EQ(FeMesh.nodeCount, 4);
    EXPECT_EQ(FeMesh.elementCount, 1);
    EXPECT_EQ(FeMesh.triangleCoordCount, 36);
    EXPECT_EQ(ElementVertices(1), Faces(1, 2, 3, 4));
}

TEST_F(FeMeshTest, TypesSixteenAndSeventeenAreAlikeAndExtraCornersIgnored) {
    Parse("1 6 2 0 0 0\n" + NodeLines(6) + "1 16\n1 2 3 4 5 6 7 8 9 10\n2 17\n6 5 4 3\n");
    EXPECT_EQ(FeMesh.triangleCoordCount, 72);
    EXPECT_EQ(FeMesh.elementStart[2], 5);
    EXPECT_EQ(ElementVertices(1), Faces(1, 2, 3, 4));
    EXPECT_EQ(ElementVertices(2), Faces(6, 5, 4, 3));
    EXPECT_EQ(FeMesh.lastCornerCount, 4);
}

TEST_F(FeMeshTest, NodesGoToTheirLinePositionWhateverTheirNumber) {
    Parse("1 3 1 0 0 0\n30 0 1 1 1\n10 0 2 2 2\n20 0 3 3 3\n1 17\n1 2 3 0\n");
    EXPECT_EQ(FeMesh.nodeX[1], 1);
    EXPECT_EQ(FeMesh.nodeX[2], 2);
    EXPECT_EQ(FeMesh.nodeX[3], 3);
    // Node number 0 is the never-written slot 0, the origin.
    EXPECT_EQ(ElementVertices(1)[1], (std::vector<double>{2, 2, 2}));
    EXPECT_EQ(ElementVertices(1)[5], (std::vector<double>{0, 0, 0}));
}

TEST_F(FeMeshTest, CornerNumbersWithoutANodeSlotStandForTheOrigin) {
    for (const char* corners : {"-1 2 3 4", "51000 2 3 4", "99999999999 2 3 4", "-2147483648 2 3 4"}) {
        SetUp();
        Parse("1 4 1 0 0 0\n" + NodeLines(4) + "1 17\n" + corners + "\n");
        EXPECT_EQ(ElementVertices(1)[0], (std::vector<double>{0, 0, 0})) << corners;
        EXPECT_EQ(ElementVertices(1)[1], At(2)) << corners;
    }
}

TEST_F(FeMeshTest, MissingNodeLinesCopyTheLastLineRead) {
    Parse("1 5 0 0 0 0\n" + NodeLines(3));
    EXPECT_EQ(FeMesh.nodeCount, 5);
    for (int i : {4, 5}) {
        EXPECT_EQ(FeMesh.nodeX[i], 3) << i;
        EXPECT_EQ(FeMesh.nodeZ[i], 300) << i;
    }
}

TEST_F(FeMeshTest, MissingNodeLinesShiftTheElementsOutOfStep) {
    // Node 4 takes the element line, node 5 the corner line; element 1 then reads
    // the corner line again at the end of the file and finds type 2.
    Parse("1 5 1 0 0 0\n" + NodeLines(3) + "1 17\n1 2 3 4\n");
    EXPECT_EQ(FeMesh.nodeX[4], 0);
    EXPECT_EQ(FeMesh.nodeX[5], 3);
    EXPECT_EQ(FeMesh.nodeY[5], 4);
    EXPECT_EQ(FeMesh.elementType[1], 2);
    EXPECT_EQ(FeMesh.triangleCoordCount, 36);
}

TEST_F(FeMeshTest, ElementsPastTheEndOfTheFileRepeatTheLastLine) {
    Parse("1 4 3 0 0 0\n" + NodeLines(4) + "1 17\n1 2 3 4\n");
    EXPECT_EQ(FeMesh.elementCount, 3);
    EXPECT_EQ(FeMesh.elementType[2], 2);
    EXPECT_EQ(FeMesh.elementType[3], 2);
    EXPECT_EQ(FeMesh.triangleCoordCount, 108);
}

TEST_F(FeMeshTest, OtherTypesReadNoCornerLineAndDrawFromSlotZero) {
    Parse("1 4 3 0 0 0\n" + NodeLines(4) + "1 17\n1 2 3 4\n2 5\n3 17\n3 4 1 2\n");
    EXPECT_EQ(FeMesh.elementType[2], 5);
    EXPECT_EQ(FeMesh.elementStart[2], 0);
    // The next start is the other element's start (0) plus the last corner count.
    EXPECT_EQ(FeMesh.elementStart[3], 4);
    EXPECT_EQ(ElementVertices(2), Faces(0, 1, 2, 3));
    EXPECT_EQ(ElementVertices(3), Faces(3, 4, 1, 2));
    EXPECT_EQ(ElementVertices(1), Faces(1, 2, 3, 3));   // its last corner was overwritten
}

TEST_F(FeMeshTest, EmptyOrHeaderlessFileGivesNoTriangles) {
    for (const char* text : {"", "\n", "Q47 input\n1 2 3\n"}) {
        SetUp();
        Parse(text);
        EXPECT_EQ(FeMesh.triangleCoordCount, 0) << text;
    }
}

}   // namespace
