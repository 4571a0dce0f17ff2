// The number scan of the STL reader: what sscanf with "%s %s %lf %lf %lf" (two
// words skipped) or "%s %lf %lf %lf" (one word) converts from one line, found
// without sscanf for the common number forms and by sscanf itself for all others.
#pragma once

#include <cstddef>

// Longest piece of a line the reader takes at once: fgets with a 254-byte request.
const size_t STL_CHUNK_LENGTH = 253;

// Scans the text [begin, end), which holds no zero byte and at most
// STL_CHUNK_LENGTH bytes, like sscanf would scan it as a zero-terminated string:
// skips `skipWords` words (1 or 2), then converts up to three numbers into
// values[0], values[1], values[2]. Returns how many were converted, in order; the
// slots after them are left alone. `fastPath` false sends every line to sscanf
// (used when the rounding mode is not round-to-nearest). The bytes from `end` up to
// `readable` may be loaded (never used); nothing at or past `readable` is touched.
int ScanStlNumbers(const char* begin, const char* end, const char* readable, int skipWords, double values[3],
                   bool fastPath);

// Whether the six-letter `word` occurs in [begin, end) (case-sensitive).
bool ContainsWord(const char* begin, const char* end, const char word[6]);

struct StlChunkRecord {
    const char* end;   // just after the chunk's '\n', or STL_CHUNK_LENGTH bytes on, or stop
    bool hasNormal;    // found anywhere in the chunk, zero bytes not heeded
    bool hasVertex;
    bool hasZero;   // a zero byte lies in the chunk
};

// The chunk that starts at p in the text [p, stop): what fgets(line, 254, file)
// would take, and whether "normal" and "vertex" occur in it. When the chunk holds a
// zero byte, the two strstr calls see only the bytes before it: the caller then
// looks for the words there itself.
StlChunkRecord ScanStlChunk(const char* p, const char* stop);

// What the common-line path found: a facet or vertex line with its three numbers,
// or a line of the format that holds neither keyword (outer loop, endloop, endfacet).
enum class StlLineKind { Facet, Vertex, Other };

struct StlCommonLine {
    StlLineKind kind;
    double values[3];   // for Facet and Vertex lines
    const char* end;    // just after the line's '\n'
};

// The lines exporters write, taken whole in one pass: blank or tab indentation and
// gaps, then "facet normal" or "vertex" and three numbers in any of the forms of
// "%e", "%E", "%g", "%f" or plain digits (signs, ".5", "5." included), trailing
// blanks, tabs or carriage returns, and '\n'; or "outer loop", "endloop",
// "endfacet" alone. Such a line is one chunk and holds no zero byte and no other
// keyword, so the result is exactly what the general scan gives. Returns false for
// anything else, leaving *line undefined; the caller then takes the general path.
// Bytes from `first` up to `readable` may be loaded; a line is only taken when it
// starts 16 bytes or more after `first` and ends more than 32 bytes before
// `readable`, and nothing is taken when fewer than STL_COMMON_LINE_ROOM bytes are
// there. Needs round-to-nearest. (ScanCommonStlLines below takes them in a row.)
const ptrdiff_t STL_COMMON_LINE_ROOM = 160;

// Facet and vertex lines already taken by the common-line path, by their text
// from "facet" or "vertex" to the line's end. An ASCII STL writes each corner once
// per facet that shares it, so in a closed triangle mesh the same vertex line comes
// about six times, mostly within a few hundred lines; the facets of a flat face
// share their normal line. A line found here is not converted again: its three
// numbers depend on nothing but its text, so the result is the same bit for bit.
// Direct-mapped; a slot counts only in the read (generation) that filled it.
const int STL_CACHED_TEXT_BYTES = 64;   // the text and the bytes after it, as loaded
#ifndef STL_LINE_CACHE_SLOTS
#define STL_LINE_CACHE_SLOTS 4096   // a power of two
#endif
struct StlCachedLine {
    char text[STL_CACHED_TEXT_BYTES];
    double values[3];
    unsigned length;   // bytes of text that count, up to the '\n'
    unsigned generation;
};
struct StlLineCache {
    unsigned generation;
    unsigned lookups, hits;   // since the read began
    bool enabled;             // off once few lines were found again
    StlCachedLine slots[STL_LINE_CACHE_SLOTS];
};

// Begins a read: forgets every slot and turns the cache on.
void StartLineCache(StlLineCache* cache);

// Where the common-line path stores what it takes: the model's facet normals and
// vertices (1-based), the last slot of each kind used so far and the last usable.
struct StlLineSink {
    double* normal[3];
    double* vertex[3];
    int facet, facetLimit;
    int vertexLine, vertexLimit;
    bool facetPassedOver;   // set once a facet line came with no slot left for it
};

// Takes common lines one after another from p on while p < stop, as
// ScanCommonStlLine would, storing facet and vertex lines through `sink` (lines
// past the last usable slot are passed over, as the line loop passes over them).
// Returns where it stopped: at or past stop, or at the start of a line it does
// not take. `cache` may be null.
const char* ScanCommonStlLines(const char* first, const char* p, const char* stop, const char* readable,
                               StlLineCache* cache, StlLineSink* sink);
