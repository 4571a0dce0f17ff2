// libFuzzer target: the STL reader on any bytes, built with small capacities so
// that inputs reach them, and with a block of 512 bytes, so that reading a file
// crosses block boundaries. Besides the sanitizers' checks it compares every
// result, from memory and from a file, with the plain fgets / strstr / sscanf loop
// (or the binary records) and stops on the first difference.
#include "readers/stl_model.h"
#include "tests/unit/stl_line_loop.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

static void CopyOut(LineLoopModel* reference)
{
    reference->normalX.assign(StlModel.normalX, StlModel.normalX + STL_FACET_SLOTS);
    reference->normalY.assign(StlModel.normalY, StlModel.normalY + STL_FACET_SLOTS);
    reference->normalZ.assign(StlModel.normalZ, StlModel.normalZ + STL_FACET_SLOTS);
    reference->vertexX.assign(StlModel.vertexX, StlModel.vertexX + STL_VERTEX_SLOTS);
    reference->vertexY.assign(StlModel.vertexY, StlModel.vertexY + STL_VERTEX_SLOTS);
    reference->vertexZ.assign(StlModel.vertexZ, StlModel.vertexZ + STL_VERTEX_SLOTS);
}

static void CopyIn(const LineLoopModel& saved)
{
    memcpy(StlModel.normalX, saved.normalX.data(), sizeof StlModel.normalX);
    memcpy(StlModel.normalY, saved.normalY.data(), sizeof StlModel.normalY);
    memcpy(StlModel.normalZ, saved.normalZ.data(), sizeof StlModel.normalZ);
    memcpy(StlModel.vertexX, saved.vertexX.data(), sizeof StlModel.vertexX);
    memcpy(StlModel.vertexY, saved.vertexY.data(), sizeof StlModel.vertexY);
    memcpy(StlModel.vertexZ, saved.vertexZ.data(), sizeof StlModel.vertexZ);
}

static void ExpectSame(const std::vector<double>& expected, const double* actual, const char* name,
                       const char* how)
{
    if (memcmp(expected.data(), actual, expected.size() * sizeof(double)) != 0) {
        fprintf(stderr, "%s: %s differs from the line loop\n", how, name);
        abort();
    }
}

static void ExpectModel(const LineLoopModel& reference, const char* how)
{
    if (StlModel.facetCount != reference.facetCount || StlModel.vertexCount != 3 * StlModel.facetCount) {
        fprintf(stderr, "%s: facet count %d, the line loop counts %d\n", how, StlModel.facetCount,
                reference.facetCount);
        abort();
    }
    ExpectSame(reference.normalX, StlModel.normalX, "normalX", how);
    ExpectSame(reference.normalY, StlModel.normalY, "normalY", how);
    ExpectSame(reference.normalZ, StlModel.normalZ, "normalZ", how);
    ExpectSame(reference.vertexX, StlModel.vertexX, "vertexX", how);
    ExpectSame(reference.vertexY, StlModel.vertexY, "vertexY", how);
    ExpectSame(reference.vertexZ, StlModel.vertexZ, "vertexZ", how);
}

// The file each input is written to for LoadStlModel, one per process, in
// TMPDIR (the test command's own folder, gone even when a run is interrupted),
// removed at exit.
static char inputPath[4096];

static void RemoveInput()
{
    unlink(inputPath);
}

static const char* InputPath()
{
    if (inputPath[0] == 0) {
        const char* folder = getenv("TMPDIR");
        snprintf(inputPath, sizeof inputPath, "%s/kx-stl-fuzz-%d.stl",
                 folder != nullptr && folder[0] != 0 ? folder : "/tmp", int(getpid()));
        atexit(RemoveInput);
    }
    return inputPath;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    LineLoopModel reference;
    CopyOut(&reference);
    const LineLoopModel before = reference;
    RunStlReference(text, STL_FACET_SLOTS, STL_VERTEX_SLOTS, &reference);
    ParseStlText(text.data(), text.size());
    NormaliseModel();
    ExpectModel(reference, "from memory");
    if (std::isnan(StlModel.scaleX) && !std::isnan(StlModel.maxX - StlModel.minX) &&
        !std::isnan(StlModel.maxY - StlModel.minY) && !std::isnan(StlModel.maxZ - StlModel.minZ)) {
        fprintf(stderr, "scale is NaN for finite extents\n");
        abort();
    }

    FILE* file = fopen(InputPath(), "wb");
    if (file == nullptr || fwrite(data, 1, size, file) != size || fclose(file) != 0) {
        abort();
    }
    CopyIn(before);
    if (!LoadStlModel(InputPath())) {
        abort();
    }
    ExpectModel(reference, "from a file");
    return 0;
}
