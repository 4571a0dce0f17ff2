/*
 * Reads STL text through stdio into a LineLoopModel, and decodes binary records byte by byte when
 * the text gives no facet. RunStlReference runs RunLineLoop first and goes on to the binary layout
 * only if the size fits the stored count exactly. Both fill slots from 1 upward, so a slot nobody
 * writes keeps the caller's value.
 */
#include "stl_line_loop.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

void RunLineLoop(const std::string& text, int facetSlots, int vertexSlots, LineLoopModel* model) {
    model->facetCount = 0;
    model->vertexLines = 0;
    // fmemopen may refuse a zero-length buffer, so empty text ends here with both counts at 0.
    if (text.empty()) {
        return;
    }
    FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    char line[256];
    // Words are at most 253 bytes here, so these buffers hold any of them.
    char word1[256];
    char word2[256];
    // A request of 254 yields at most 253 characters, so the rest of a longer line comes back as a
    // line of its own.
    while (fgets(line, 254, file) != nullptr) {
        if (strstr(line, "normal") != nullptr && model->facetCount < facetSlots - 1) {
            int f = ++model->facetCount;
            // sscanf stops at the first field that does not convert; the facet still counts and
            // its remaining components keep their old values.
            sscanf(line, "%s %s %lf %lf %lf", word1, word2, &model->normalX[f], &model->normalY[f], &model->normalZ[f]);
        }
        if (strstr(line, "vertex") != nullptr && model->vertexLines < vertexSlots - 1) {
            int v = ++model->vertexLines;
            sscanf(line, "%s %lf %lf %lf", word1, &model->vertexX[v], &model->vertexY[v], &model->vertexZ[v]);
        }
    }
    fclose(file);
}

static double FloatAt(const std::string& text, size_t at) {
    uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        // Starts at the highest byte, so the result does not depend on the host's byte order: 00
        // 00 80 3F becomes 0x3F800000, which is 1.0.
        bits = bits << 8 | uint8_t(text[at + size_t(i)]);
    }
    float value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

void RunStlReference(const std::string& text, int facetSlots, int vertexSlots, LineLoopModel* model) {
    RunLineLoop(text, facetSlots, vertexSlots, model);
    if (model->facetCount != 0 || text.size() < 84) {
        return;
    }
    const uint64_t count = uint64_t(uint8_t(text[80])) | uint64_t(uint8_t(text[81])) << 8 |
                           uint64_t(uint8_t(text[82])) << 16 | uint64_t(uint8_t(text[83])) << 24;
    // The 64-bit count keeps 50 * count from wrapping even for the largest 32-bit value.
    if (text.size() != 84 + 50 * count) {
        return;
    }
    const int facets = int(count < uint64_t(facetSlots - 1) ? count : uint64_t(facetSlots - 1));
    std::vector<double>* normals[] = {&model->normalX, &model->normalY, &model->normalZ};
    std::vector<double>* vertices[] = {&model->vertexX, &model->vertexY, &model->vertexZ};
    for (int f = 1; f <= facets; ++f) {
        const size_t record = 84 + 50 * size_t(f - 1);
        for (int axis = 0; axis < 3; ++axis) {
            if (normals[axis]->size() <= size_t(f)) {
                normals[axis]->resize(size_t(f) + 1);
            }
            (*normals[axis])[size_t(f)] = FloatAt(text, record + 4 * size_t(axis));
            for (int corner = 0; corner < 3; ++corner) {
                // Facet 1 takes slots 1 to 3, facet 2 slots 4 to 6: f = 2 with corner 0 gives 3 *
                // 2 - 2 = 4.
                const size_t k = size_t(3 * f - 2 + corner);
                if (vertices[axis]->size() <= k) {
                    vertices[axis]->resize(k + 1);
                }
                (*vertices[axis])[k] = FloatAt(text, record + 12 + 12 * size_t(corner) + 4 * size_t(axis));
            }
        }
    }
    model->facetCount = facets;
    model->vertexLines = 3 * facets;
}
