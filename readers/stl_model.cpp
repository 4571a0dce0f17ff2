#include "stl_model.h"

#include "stl_scan.h"
#include "whole_file.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

StlModelRecord StlModel;

// Facet and vertex lines converted in the current read (stl_scan.h).
static StlLineCache LineCache;

// What a pass over the text has stored so far.
struct StlReadState {
    int facet;
    int vertexLine;
    bool fastPath;   // false under another rounding mode than round-to-nearest
    bool cut;        // the file has more facets than the slots hold
};

// Huge pages for the model arrays pay only for large models: a huge page costs
// its 2 MB of zero-filling at the first touch, where small pages cost one fault
// per 4 KB actually used (the break-even is at STL_HUGE_PAGE_FILE_BYTES).
static void AdviseModelPages(unsigned long long fileSize) {
    static bool asked = false;
    if (!asked && fileSize >= STL_HUGE_PAGE_FILE_BYTES) {
        AdviseHugePages(&StlModel, sizeof StlModel);
        asked = true;
    }
}

static StlReadState StartReading(unsigned long long fileSize) {
    AdviseModelPages(fileSize);
    StartLineCache(&LineCache);
    return StlReadState{0, 0, fegetround() == FE_TONEAREST, false};
}

// Nothing later in a file can change the model once both kinds of slot are full.
static bool SlotsAreFull(const StlReadState& state) {
    return state.facet == STL_FACET_SLOTS - 1 && state.vertexLine == STL_VERTEX_SLOTS - 1;
}

// The lines of [p, stop), which ends where a chunk of the whole text ends (after a
// '\n', or at the end of the text). Bytes from `first` up to `readable` may be loaded.
static void ParseStlLines(StlReadState* state, const char* first, const char* p, const char* stop,
                          const char* readable) {
    const bool fastPath = state->fastPath;
    StlLineSink sink = {{StlModel.normalX, StlModel.normalY, StlModel.normalZ},
                        {StlModel.vertexX, StlModel.vertexY, StlModel.vertexZ},
                        state->facet,
                        STL_FACET_SLOTS - 1,
                        state->vertexLine,
                        STL_VERTEX_SLOTS - 1,
                        state->cut};
    int& facet = sink.facet;
    int& vertexLine = sink.vertexLine;
    while (p < stop) {
        // Most lines of an exported file have one of a few layouts, taken in one pass.
        if (fastPath) {
            p = ScanCommonStlLines(first, p, stop, readable, &LineCache, &sink);
            if (p >= stop) {
                break;
            }
        }
        StlChunkRecord chunk = ScanStlChunk(p, stop);
        const char* seenEnd = chunk.end;
        if (chunk.hasZero) {
            // A zero byte ends what the substring search and the scan see of a chunk.
            seenEnd = static_cast<const char*>(memchr(p, 0, size_t(chunk.end - p)));
            chunk.hasNormal = ContainsWord(p, seenEnd, "normal");
            chunk.hasVertex = ContainsWord(p, seenEnd, "vertex");
        }
        sink.facetPassedOver |= chunk.hasNormal && facet == STL_FACET_SLOTS - 1;
        if (chunk.hasNormal && facet < STL_FACET_SLOTS - 1) {
            ++facet;
            double n[3] = {StlModel.normalX[facet], StlModel.normalY[facet], StlModel.normalZ[facet]};
            ScanStlNumbers(p, seenEnd, readable, 2, n, fastPath);
            StlModel.normalX[facet] = n[0];
            StlModel.normalY[facet] = n[1];
            StlModel.normalZ[facet] = n[2];
        }
        if (chunk.hasVertex && vertexLine < STL_VERTEX_SLOTS - 1) {
            ++vertexLine;
            double v[3] = {StlModel.vertexX[vertexLine], StlModel.vertexY[vertexLine], StlModel.vertexZ[vertexLine]};
            ScanStlNumbers(p, seenEnd, readable, 1, v, fastPath);
            StlModel.vertexX[vertexLine] = v[0];
            StlModel.vertexY[vertexLine] = v[1];
            StlModel.vertexZ[vertexLine] = v[2];
        }
        p = chunk.end;
    }
    state->facet = facet;
    state->vertexLine = vertexLine;
    state->cut = sink.facetPassedOver;
}

static uint32_t LittleEndian32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The facet count of a binary STL whose first 84 bytes are `head`, when the file's
// size is exactly that of an 80-byte header, the count and 50 bytes per facet;
// otherwise -1.
static long long BinaryStlFacets(const unsigned char* head, unsigned long long fileSize) {
    if (fileSize < STL_BINARY_HEADER_LENGTH) {
        return -1;
    }
    const unsigned long long count = LittleEndian32(head + 80);
    return fileSize == STL_BINARY_HEADER_LENGTH + STL_BINARY_RECORD_LENGTH * count ? (long long)count : -1;
}

// Binary records: normal and three corners as little-endian floats, then two
// attribute bytes that are not used. Facets beyond the slots are not stored.
static void ParseBinaryRecords(StlReadState* state, const unsigned char* record, long long count) {
    auto value = [](const unsigned char* p) {
        const uint32_t bits = LittleEndian32(p);
        float f;
        memcpy(&f, &bits, sizeof f);
        return double(f);
    };
    for (; count > 0 && state->facet < STL_FACET_SLOTS - 1; --count, record += STL_BINARY_RECORD_LENGTH) {
        const int f = ++state->facet;
        StlModel.normalX[f] = value(record);
        StlModel.normalY[f] = value(record + 4);
        StlModel.normalZ[f] = value(record + 8);
        for (int corner = 0; corner < 3; ++corner) {
            const int k = 3 * f - 2 + corner;
            const unsigned char* xyz = record + 12 + 12 * corner;
            StlModel.vertexX[k] = value(xyz);
            StlModel.vertexY[k] = value(xyz + 4);
            StlModel.vertexZ[k] = value(xyz + 8);
        }
        state->vertexLine = 3 * f;
    }
}

// Vertex k belongs to facet ceil(k / 3) by position; surplus vertex lines are unused.
static void FinishReading(const StlReadState& state) {
    StlModel.facetCount = state.facet;
    StlModel.vertexCount = 3 * state.facet;
    FitModel();
}

void ParseStlText(const char* text, size_t size) {
    StlReadState state = StartReading(size);
    ParseStlLines(&state, text, text, text + size, text + size);
    if (state.facet == 0) {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
        const long long binaryFacets = BinaryStlFacets(bytes, size);
        if (binaryFacets > 0) {
            state.vertexLine = 0;
            state.cut = binaryFacets > STL_FACET_SLOTS - 1;
            ParseBinaryRecords(&state, bytes + STL_BINARY_HEADER_LENGTH, binaryFacets);
        }
    }
    FinishReading(state);
}

// Where the text in [data, data + used), which starts where a chunk starts, can be
// cut so that everything before the cut is parsed exactly as in the whole file:
// after the last '\n', plus whole chunks of a long line that has no '\n' yet. The
// rest (less than one chunk) waits for the next read.
static const char* WholeChunksEnd(const char* data, size_t used) {
    const char* cut = data + used;
    while (cut > data && cut[-1] != '\n') {
        --cut;
    }
    const size_t rest = size_t(data + used - cut);
    return cut + rest / STL_CHUNK_LENGTH * STL_CHUNK_LENGTH;
}

static_assert(STL_READ_BLOCK_BYTES >= 2 * STL_CHUNK_LENGTH, "a block holds several chunks");
// Zero bytes before the block: the scan may look a little before a number.
const size_t STL_BLOCK_FRONT_BYTES = 64;

// The binary records of `path`, read again without text translation, when its
// size is that of a binary STL.
static void ReadBinaryRecords(const char* path, StlReadState* state, char* block, size_t capacity) {
    long long size = 0;
    FILE* file = OpenRegularFile(path, true, &size);
    if (file == nullptr) {
        return;
    }
    unsigned char* bytes = reinterpret_cast<unsigned char*>(block);
    long long facets = -1;
    if (size >= 0 && fread(bytes, 1, STL_BINARY_HEADER_LENGTH, file) == STL_BINARY_HEADER_LENGTH) {
        facets = BinaryStlFacets(bytes, (unsigned long long)size);
    }
    state->cut = facets > STL_FACET_SLOTS - 1;
    const size_t perRead = capacity / STL_BINARY_RECORD_LENGTH;
    while (facets > 0 && state->facet < STL_FACET_SLOTS - 1) {
        const size_t want = facets < (long long)perRead ? size_t(facets) : perRead;
        const size_t got = fread(bytes, STL_BINARY_RECORD_LENGTH, want, file);
        ParseBinaryRecords(state, bytes, (long long)got);
        if (got < want) {
            break;
        }
        facets -= (long long)got;
    }
    fclose(file);
}

bool LoadStlModel(const char* path) {
    long long size = 0;
    FILE* file = OpenRegularFile(path, false, &size);
    if (file == nullptr) {
        return false;
    }
    // Unbuffered, each fread is one system read straight into the block.
    setvbuf(file, nullptr, _IONBF, 0);
    size_t capacity = STL_READ_BLOCK_BYTES;
    if (size >= 0 && (unsigned long long)size + 1 < capacity) {
        capacity = size_t(size) + 1 > 2 * STL_CHUNK_LENGTH ? size_t(size) + 1 : 2 * STL_CHUNK_LENGTH;
    }
    char* block = AllocateBlock(STL_BLOCK_FRONT_BYTES + capacity);
    if (block == nullptr) {
        fclose(file);
        return false;
    }
    memset(block, 0, STL_BLOCK_FRONT_BYTES);
    char* const data = block + STL_BLOCK_FRONT_BYTES;
    StlReadState state = StartReading(size > 0 ? (unsigned long long)size : 0);
    size_t carried = 0;
    // Never more than the file's length: a file that grows while it is read ends there.
    unsigned long long unread = (unsigned long long)size;
    for (;;) {
        const size_t room = capacity - carried;
        const size_t got = fread(data + carried, 1, unread < room ? size_t(unread) : room, file);
        unread -= got;
        const size_t used = carried + got;
        if (got == 0) {
            ParseStlLines(&state, block, data, data + used, data + used);   // the last line
            break;
        }
        const char* cut = WholeChunksEnd(data, used);
        ParseStlLines(&state, block, data, cut, data + used);
        carried = size_t(data + used - cut);
        memmove(data, cut, carried);
        if (SlotsAreFull(state)) {
            break;
        }
    }
    fclose(file);
    if (state.facet == 0) {
        state.vertexLine = 0;
        ReadBinaryRecords(path, &state, data, capacity);
    }
    free(block);
    FinishReading(state);
    if (state.cut) {
        fprintf(stderr, "%s: more facets than the model holds: %d facets read, capacity %d facets\n", path,
                StlModel.facetCount, STL_FACET_SLOTS - 1);
    }
    return true;
}

// The bounds of v[1 ... count] as the plain loop finds them: both start at v[1],
// and a value replaces a bound only when it lies strictly beyond it (so a NaN
// never does, and of -0 and +0 the earlier one stays).
static void Bounds(const double* v, int count, double* low, double* high) {
    double lo = v[1], hi = v[1];
    int k = 2;
#if defined(__SSE2__) || defined(_M_X64)
    // Two lanes, each the plain loop over every other value: min_pd(x, lo) is
    // x < lo ? x : lo, max_pd(x, hi) is x > hi ? x : hi. The lanes agree with the
    // plain loop unless their bounds compare equal with other bits (-0 and +0),
    // where only the order of the values can tell: then the plain loop decides.
    if (count >= 3) {
        __m128d lanesLow = _mm_set1_pd(lo), lanesHigh = lanesLow;
        for (; k + 1 <= count; k += 2) {
            const __m128d x = _mm_loadu_pd(v + k);
            lanesLow = _mm_min_pd(x, lanesLow);
            lanesHigh = _mm_max_pd(x, lanesHigh);
        }
        double l[2], h[2];
        _mm_storeu_pd(l, lanesLow);
        _mm_storeu_pd(h, lanesHigh);
        if ((l[0] == l[1] && memcmp(&l[0], &l[1], sizeof l[0]) != 0) ||
            (h[0] == h[1] && memcmp(&h[0], &h[1], sizeof h[0]) != 0)) {
            k = 2;   // signed zeros at a bound
        } else {
            lo = l[1] < l[0] ? l[1] : l[0];
            hi = h[1] > h[0] ? h[1] : h[0];
        }
    }
#endif
    for (; k <= count; ++k) {
        if (v[k] < lo) lo = v[k];
        if (v[k] > hi) hi = v[k];
    }
    *low = lo;
    *high = hi;
}

void FitModel() {
    StlModelRecord& m = StlModel;
    Bounds(m.vertexX, m.vertexCount, &m.minX, &m.maxX);
    Bounds(m.vertexY, m.vertexCount, &m.minY, &m.maxY);
    Bounds(m.vertexZ, m.vertexCount, &m.minZ, &m.maxZ);
    double dx = m.maxX - m.minX;
    double dy = m.maxY - m.minY;
    double dz = m.maxZ - m.minZ;
    double scale;
    if (std::fabs(dy) > FLAT_EPSILON && std::fabs(dz) > FLAT_EPSILON) {
        // 100 over the largest extent; a zero x extent never decides.
        scale = dx != 0 ? 100.0 / dx : HUGE_VAL;
        if (100.0 / dy < scale) scale = 100.0 / dy;
        if (100.0 / dz < scale) scale = 100.0 / dz;
    } else {
        // Flat in y or z: the x extent decides, and a model without one keeps its size.
        scale = dx != 0 ? 100.0 / dx : 1.0;
    }
    m.scaleX = m.scaleY = m.scaleZ = scale;
    m.centreX = (m.maxX + m.minX) * 0.5;
    m.centreY = (m.maxY + m.minY) * 0.5;
    m.centreZ = (m.maxZ + m.minZ) * 0.5;
}

void NormaliseModel() {
    StlModelRecord& m = StlModel;
    for (int k = 1; k <= m.vertexCount; ++k) {
        m.viewX[k] = (m.vertexX[k] - m.centreX) * m.scaleX;
        m.viewY[k] = (m.vertexY[k] - m.centreY) * m.scaleY;
        m.viewZ[k] = (m.vertexZ[k] - m.centreZ) * m.scaleZ;
    }
}
