// libFuzzer target: the STL reader on any bytes, built with small capacities so
// that inputs reach them. Besides the sanitizers' checks it compares every result
// with the plain fgets / strstr / sscanf loop and stops on the first difference.
#include "readers/stl_model.h"
#include "tests/unit/stl_line_loop.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static void CopyOut(LineLoopModel* reference)
{
    reference->normalX.assign(StlModel.normalX, StlModel.normalX + STL_FACET_SLOTS);
    reference->normalY.assign(StlModel.normalY, StlModel.normalY + STL_FACET_SLOTS);
    reference->normalZ.assign(StlModel.normalZ, StlModel.normalZ + STL_FACET_SLOTS);
    reference->vertexX.assign(StlModel.vertexX, StlModel.vertexX + STL_VERTEX_SLOTS);
    reference->vertexY.assign(StlModel.vertexY, StlModel.vertexY + STL_VERTEX_SLOTS);
    reference->vertexZ.assign(StlModel.vertexZ, StlModel.vertexZ + STL_VERTEX_SLOTS);
}

static void ExpectSame(const std::vector<double>& expected, const double* actual, const char* name)
{
    if (memcmp(expected.data(), actual, expected.size() * sizeof(double)) != 0) {
        fprintf(stderr, "%s differs from the line loop\n", name);
        abort();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    LineLoopModel reference;
    CopyOut(&reference);
    RunStlReference(text, STL_FACET_SLOTS, STL_VERTEX_SLOTS, &reference);
    ParseStlText(text.data(), text.size());
    NormaliseModel();

    if (StlModel.facetCount != reference.facetCount || StlModel.vertexCount != 3 * StlModel.facetCount) {
        fprintf(stderr, "facet count %d, the line loop counts %d\n", StlModel.facetCount, reference.facetCount);
        abort();
    }
    ExpectSame(reference.normalX, StlModel.normalX, "normalX");
    ExpectSame(reference.normalY, StlModel.normalY, "normalY");
    ExpectSame(reference.normalZ, StlModel.normalZ, "normalZ");
    ExpectSame(reference.vertexX, StlModel.vertexX, "vertexX");
    ExpectSame(reference.vertexY, StlModel.vertexY, "vertexY");
    ExpectSame(reference.vertexZ, StlModel.vertexZ, "vertexZ");
    if (std::isnan(StlModel.scaleX) && !std::isnan(StlModel.maxX - StlModel.minX) &&
        !std::isnan(StlModel.maxY - StlModel.minY) && !std::isnan(StlModel.maxZ - StlModel.minZ)) {
        fprintf(stderr, "scale is NaN for finite extents\n");
        abort();
    }
    return 0;
}
