// The bundled inputs read as the programs expect them.
#include "readers/bitmap_reader.h"
#include "readers/fe_mesh.h"
#include "readers/stl_model.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Runs the bundled models, mesh and pictures through the real readers and checks the global
// records they fill. The models are parsed and then normalised, the mesh is parsed into a cleared
// record, and the pictures are read by a path held in a global. The bounds describe what the
// sample files must offer the other code: enough data, valid node numbers and a picture whose rows
// need padding.
const std::string DATA = KX_DATA_DIR;

TEST(SampleData, ModelsFitTheSmallerCapacityAndSpanTheBox) {
    for (const char* name : {"kx7.stl", "kx9.stl", "kx10.stl"}) {
        std::string text = ReadWholeFileText(DATA + "/" + name);
        ParseStlText(text.data(), text.size());
        NormaliseModel();
        EXPECT_GT(StlModel.facetCount, 1000) << name;
        EXPECT_LT(StlModel.facetCount, 30000 - 1) << name;
        double largest = 0;
        // Vertices are numbered from 1, so the loop includes vertexCount itself and leaves out
        // slot 0.
        for (int k = 1; k <= StlModel.vertexCount; ++k) {
            largest = std::fmax(largest, std::fabs(StlModel.viewX[k]));
            largest = std::fmax(largest, std::fabs(StlModel.viewY[k]));
            largest = std::fmax(largest, std::fabs(StlModel.viewZ[k]));
        }
        // Normalising scales the model so that its farthest coordinate lies at 50, whichever axis
        // that is on.
        EXPECT_NEAR(largest, 50, 1e-9) << name;
    }
}

TEST(SampleData, MeshIsTetrahedraOfBothTypesWithinPlusMinusHundred) {
    memset(&FeMesh, 0, sizeof FeMesh);
    std::string text = ReadWholeFileText(DATA + "/q47i1.txt");
    ParseFeMeshText(text.data(), text.size());
    EXPECT_GT(FeMesh.elementCount, 200);
    // A tetrahedron has 4 faces of 3 corners with 3 coordinates each, which makes 36.
    EXPECT_EQ(FeMesh.triangleCoordCount, 36 * FeMesh.elementCount);
    int types[2] = {0, 0};
    for (int i = 1; i <= FeMesh.elementCount; ++i) {
        // Must end the test on failure, since the type minus 16 indexes the two counters on the
        // next line.
        ASSERT_TRUE(FeMesh.elementType[i] == 16 || FeMesh.elementType[i] == 17) << i;
        ++types[FeMesh.elementType[i] - 16];
        for (int j = 0; j < 4; ++j) {
            int node = FeMesh.cornerNodes[FeMesh.elementStart[i] + j];
            ASSERT_TRUE(node >= 1 && node <= FeMesh.nodeCount) << "element " << i;
        }
    }
    EXPECT_GT(types[0], 0);
    EXPECT_GT(types[1], 0);
    for (int i = 1; i <= FeMesh.nodeCount; ++i) {
        EXPECT_LE(std::fabs(FeMesh.nodeX[i]), 100) << i;
        EXPECT_LE(std::fabs(FeMesh.nodeY[i]), 100) << i;
        EXPECT_LE(std::fabs(FeMesh.nodeZ[i]), 100) << i;
    }
}

TEST(SampleData, PicturesAreTwentyFourBitAndOneWidthIsNotAMultipleOfFour) {
    // ReadBitmapFile writes its messages to this global log, so it is opened before the first read
    // and reset to null after closing.
    infoLog = fopen(ScratchPath("sample.inf").c_str(), "w");
    bool oddWidth = false;
    for (const char* name : {"kx9.bmp", "kx10.bmp", "KX11.bmp"}) {
        snprintf(bitmapPath, sizeof bitmapPath, "%s/%s", DATA.c_str(), name);
        ASSERT_NE(ReadBitmapFile(), nullptr) << name;
        EXPECT_EQ(BitmapImage.infoArea[14], 24) << name;
        // Rows are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes and is stored in
        // 16.
        long long rows = (3LL * BitmapImage.imageWidth + 3) / 4 * 4 * BitmapImage.imageHeight;
        EXPECT_GE(BitmapImage.pixelBufferLength, rows) << name;
        // Three bytes a pixel need padding exactly when the width is no multiple of 4, so one such
        // picture keeps that case covered.
        oddWidth |= BitmapImage.imageWidth % 4 != 0;
    }
    EXPECT_TRUE(oddWidth);
    fclose(infoLog);
    infoLog = nullptr;
}

}   // namespace
