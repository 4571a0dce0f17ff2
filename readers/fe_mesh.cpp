#include "fe_mesh.h"

#include <climits>
#include <cstdio>
#include <cstring>

FeMeshRecord FeMesh;

// Lines handed out as fgets(line, 256, file) would: at most 255 bytes each, and at
// the end of the text the buffer keeps the last line read.
struct LineSourceRecord {
    const char* next;
    const char* stop;
    char line[256];
};

static bool ReadLine(LineSourceRecord* source) {
    if (source->next >= source->stop) {
        return false;
    }
    size_t room = size_t(source->stop - source->next);
    if (room > sizeof source->line - 1) {
        room = sizeof source->line - 1;
    }
    const char* newline = static_cast<const char*>(memchr(source->next, '\n', room));
    size_t length = newline != nullptr ? size_t(newline + 1 - source->next) : room;
    memcpy(source->line, source->next, length);
    source->line[length] = 0;
    source->next += length;
    return true;
}

// The file's integers are read as long; the record keeps 32-bit values.
static int ToInt(long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return int(value);
}

static int CutToCapacity(long count, int slots) { return count > slots - 1 ? slots - 1 : ToInt(count); }

static void ReadNodes(LineSourceRecord* source, long announced) {
    FeMesh.nodeCount = CutToCapacity(announced, FE_NODE_SLOTS);
    for (long i = 1; i <= announced; ++i) {
        bool gotLine = ReadLine(source);
        if (i >= FE_NODE_SLOTS) {
            if (!gotLine) {
                break;   // past the slots and the text: nothing is left to change
            }
            continue;
        }
        long number = 0;
        long other = 0;
        double xyz[3] = {FeMesh.nodeX[i], FeMesh.nodeY[i], FeMesh.nodeZ[i]};
        sscanf(source->line, "%ld %ld %lf %lf %lf", &number, &other, &xyz[0], &xyz[1], &xyz[2]);
        FeMesh.nodeX[i] = xyz[0];
        FeMesh.nodeY[i] = xyz[1];
        FeMesh.nodeZ[i] = xyz[2];
    }
}

static void ReadElements(LineSourceRecord* source, long announced) {
    FeMesh.elementCount = CutToCapacity(announced, FE_ELEMENT_SLOTS);
    for (int i = 1; i <= FeMesh.elementCount; ++i) {
        ReadLine(source);
        long number = 0;
        long type = FeMesh.elementType[i];
        sscanf(source->line, "%ld %ld", &number, &type);
        FeMesh.elementType[i] = ToInt(type);
        if (FeMesh.elementType[i] != 16 && FeMesh.elementType[i] != 17) {
            continue;   // no corner line; the start stays as it was
        }
        int start = i == 1 ? 1 : FeMesh.elementStart[i - 1] + FeMesh.lastCornerCount;
        ReadLine(source);
        if (start < 0 || start > FE_CORNER_SLOTS - 4) {
            continue;   // cannot happen with starts this reader set; never index outside
        }
        FeMesh.elementStart[i] = start;
        int* corners = &FeMesh.cornerNodes[start];
        long c[4] = {corners[0], corners[1], corners[2], corners[3]};
        sscanf(source->line, "%ld %ld %ld %ld", &c[0], &c[1], &c[2], &c[3]);
        for (int j = 0; j < 4; ++j) {
            corners[j] = ToInt(c[j]);
        }
        FeMesh.lastCornerCount = 4;
    }
}

void ParseFeMeshText(const char* text, size_t size) {
    LineSourceRecord source = {text, text + size, {0}};
    ReadLine(&source);
    long header[6] = {0, FeMesh.nodeCount, FeMesh.elementCount, 0, 0, 0};
    sscanf(source.line, "%ld %ld %ld %ld %ld %ld", &header[0], &header[1], &header[2], &header[3], &header[4],
           &header[5]);
    ReadNodes(&source, header[1]);
    ReadElements(&source, header[2]);
    BuildTriangleList();
}

// Node number n is the n-th node line; numbers without a slot stand for node 0.
static int NodeSlot(int cornerSlot) {
    if (cornerSlot < 0 || cornerSlot >= FE_CORNER_SLOTS) {
        return 0;
    }
    int node = FeMesh.cornerNodes[cornerSlot];
    return node >= 0 && node < FE_NODE_SLOTS ? node : 0;
}

void BuildTriangleList() {
    static const int FACES[4][3] = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}};
    FeMesh.triangleCoordCount = 0;
    double* out = FeMesh.triangleCoords;
    for (int i = 1; i <= FeMesh.elementCount; ++i) {
        int s = FeMesh.elementStart[i];
        int nodes[4] = {NodeSlot(s), NodeSlot(s + 1), NodeSlot(s + 2), NodeSlot(s + 3)};
        for (const auto& face : FACES) {
            for (int corner : face) {
                int n = nodes[corner];
                *out++ = FeMesh.nodeX[n];
                *out++ = FeMesh.nodeY[n];
                *out++ = FeMesh.nodeZ[n];
            }
        }
        FeMesh.triangleCoordCount += 36;
    }
}
