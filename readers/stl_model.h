// The STL model of the viewers: facet normals and vertices in fixed 1-based arrays,
// read by a line scanner (or from binary records) and fitted into the box -50 ... 50.
#pragma once

#include <cstddef>

// Capacities are chosen per program when it is built; slots 1 ... capacity - 1 are used.
#ifndef STL_FACET_SLOTS
#define STL_FACET_SLOTS 100000
#endif
#ifndef STL_VERTEX_SLOTS
#define STL_VERTEX_SLOTS 300000
#endif
static_assert(STL_FACET_SLOTS >= 2, "at least one usable facet slot");
static_assert(3 * (STL_FACET_SLOTS - 1) <= STL_VERTEX_SLOTS - 1, "every usable facet needs its three vertex slots");

// A binary STL: an 80-byte header, the little-endian facet count, then 50 bytes per
// facet (normal and three corners as little-endian floats, two attribute bytes).
const unsigned STL_BINARY_HEADER_LENGTH = 84;
const unsigned STL_BINARY_RECORD_LENGTH = 50;

// LoadStlModel takes a file through one block of at most this many bytes. Small
// enough to stay in the processor's second-level cache between the read that fills
// it and the scan, and few fresh pages to fault in (each costs about as much as
// scanning 4 KB). Whole process against a 4 MB block (paired medians of 31 runs):
// 0.95-0.97 x on 20-25 MB files, 0.81 x on a 2.5 MB one (read in one block before).
#ifndef STL_READ_BLOCK_BYTES
#define STL_READ_BLOCK_BYTES (size_t(256) << 10)
#endif

// Files from this size on are read with huge pages for the model arrays. Whole-
// process read + fit with them against without (paired medians of 11 runs): a
// 10 KB file 1.55 x, 1 MB 1.30 x, 2.5 MB (10,000 facets) 1.05 x, 10 MB 0.98 to
// 1.17 x, 25 MB 0.88 x: they pay from about 12 MB on.
#ifndef STL_HUGE_PAGE_FILE_BYTES
#define STL_HUGE_PAGE_FILE_BYTES (size_t(12) << 20)
#endif

// Extents at or below this count as flat when the scale is chosen.
const double FLAT_EPSILON = 1e-10;

struct StlModelRecord {
    int facetCount;
    int vertexCount;                   // always 3 * facetCount
    double normalX[STL_FACET_SLOTS];   // as written in the file, not normalised
    double normalY[STL_FACET_SLOTS];
    double normalZ[STL_FACET_SLOTS];
    double vertexX[STL_VERTEX_SLOTS];   // raw; facet f has slots 3f-2, 3f-1, 3f
    double vertexY[STL_VERTEX_SLOTS];
    double vertexZ[STL_VERTEX_SLOTS];
    double minX, maxX, minY, maxY, minZ, maxZ;
    double scaleX, scaleY, scaleZ;   // one common scale, set by every read (FitModel)
    double centreX, centreY, centreZ;
    double viewX[STL_VERTEX_SLOTS];   // fitted: (raw - centre) * scale
    double viewY[STL_VERTEX_SLOTS];
    double viewZ[STL_VERTEX_SLOTS];
};
extern StlModelRecord StlModel;

// Reads the model from the file at `path` as ParseStlText reads a text, through one
// block of STL_READ_BLOCK_BYTES reused from read to read (so memory does not grow
// with the file), and stops reading once the facet and vertex slots are both full.
// False when the file cannot be opened or the block not had.
bool LoadStlModel(const char* path);

// Opens `path` and reads the model from it (LoadStlModel). When the file cannot be opened (or
// not read into memory) the program ends through FatalStop with `failText` and the
// error icon; the box caption is always the program's name, which `failCaption`
// names too.
void ReadStlModel(const char* path, const char* failText, const char* failCaption);

// Fills the model from the text of a whole file, exactly as the line loop
// fgets(line, 254, file) / strstr / sscanf would: facet and vertex lines by the
// substrings "normal" and "vertex", numbers by the formats "%s %s %lf %lf %lf" and
// "%s %lf %lf %lf", unconverted slots left as they were. Then sets the counts, the
// bounds, the scale and the centre (FitModel). Facet and vertex lines beyond the
// capacities are not stored.
// A text in which the line loop finds no facet, and whose size is exactly that of
// a binary STL with the facet count at offset 80, is read as binary instead: each
// record's normal and corners, converted to double, fill the same slots (no more
// facets than the slots hold). Every other text reads exactly as the line loop reads it.
void ParseStlText(const char* text, size_t size);

// Bounds, scale and centre of vertices 1 ... vertexCount.
void FitModel();

// Fills viewX, viewY, viewZ for vertices 1 ... vertexCount.
void NormaliseModel();
