// libFuzzer target: the STL reader on any bytes, built with small capacities so
// that inputs reach them, and with a block of 512 bytes, so that reading a file
// crosses block boundaries. Besides the sanitizers' checks it compares every
// result, from memory and from a file, with the plain fgets / strstr / sscanf loop
// (or the binary records) and stops on the first difference.
// Built with STL_FUZZ_BINARY_RECORDS it turns each input into a binary STL first
// (see BinaryStl), so that the binary reader and its limits are reached by every
// input, not only by those that happen to keep the exact binary size.
#include "readers/stl_model.h"
#include "tests/unit/stl_line_loop.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

static void CopyOut(LineLoopModel* reference) {
    reference->normalX.assign(StlModel.normalX, StlModel.normalX + STL_FACET_SLOTS);
    reference->normalY.assign(StlModel.normalY, StlModel.normalY + STL_FACET_SLOTS);
    reference->normalZ.assign(StlModel.normalZ, StlModel.normalZ + STL_FACET_SLOTS);
    reference->vertexX.assign(StlModel.vertexX, StlModel.vertexX + STL_VERTEX_SLOTS);
    reference->vertexY.assign(StlModel.vertexY, StlModel.vertexY + STL_VERTEX_SLOTS);
    reference->vertexZ.assign(StlModel.vertexZ, StlModel.vertexZ + STL_VERTEX_SLOTS);
}

static void CopyIn(const LineLoopModel& saved) {
    memcpy(StlModel.normalX, saved.normalX.data(), sizeof StlModel.normalX);
    memcpy(StlModel.normalY, saved.normalY.data(), sizeof StlModel.normalY);
    memcpy(StlModel.normalZ, saved.normalZ.data(), sizeof StlModel.normalZ);
    memcpy(StlModel.vertexX, saved.vertexX.data(), sizeof StlModel.vertexX);
    memcpy(StlModel.vertexY, saved.vertexY.data(), sizeof StlModel.vertexY);
    memcpy(StlModel.vertexZ, saved.vertexZ.data(), sizeof StlModel.vertexZ);
}

static void ExpectSame(const std::vector<double>& expected, const double* actual, const char* name, const char* how) {
    if (memcmp(expected.data(), actual, expected.size() * sizeof(double)) != 0) {
        fprintf(stderr, "%s: %s differs from the line loop\n", how, name);
        abort();
    }
}

static void ExpectModel(const LineLoopModel& reference, const char* how) {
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

static void RemoveInput() { unlink(inputPath); }

static const char* InputPath() {
    if (inputPath[0] == 0) {
        const char* folder = getenv("TMPDIR");
        snprintf(inputPath, sizeof inputPath, "%s/kx-stl-fuzz-%d.stl",
                 folder != nullptr && folder[0] != 0 ? folder : "/tmp", int(getpid()));
        atexit(RemoveInput);
    }
    return inputPath;
}

// The input's first byte chooses the header and how the facet count at offset 80
// stands to the records that follow, the rest are the 50-byte records: mostly a
// count that fits the file's size exactly (read as binary), sometimes one more or
// one less (the size no longer fits: read as text), and a header that starts like
// a text file ("solid ") in a quarter of the cases.
static std::string BinaryStl(const uint8_t* data, size_t size) {
    const unsigned choice = size > 0 ? data[0] : 0;
    std::string records(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
    uint32_t count = uint32_t(records.size() / STL_BINARY_RECORD_LENGTH);
    switch (choice & 7) {
    case 6: count += 1; break;
    case 7: count = count > 0 ? count - 1 : 0xFFFFFFFFu; break;
    default: records.resize(size_t(count) * STL_BINARY_RECORD_LENGTH); break;   // whole records
    }
    std::string header(80, '\0');
    if ((choice >> 3 & 3) == 0) {
        header.replace(0, 8, "solid x ");
    }
    for (int shift = 0; shift < 32; shift += 8) {
        header += char(count >> shift & 0xff);
    }
    return header + records;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t inputSize) {
#ifdef STL_FUZZ_BINARY_RECORDS
    const std::string text = BinaryStl(input, inputSize);
#else
    const std::string text(reinterpret_cast<const char*>(input), inputSize);
#endif
    const uint8_t* data = reinterpret_cast<const uint8_t*>(text.data());
    const size_t size = text.size();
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
