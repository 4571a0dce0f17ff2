// The large inputs of the benchmarks, written into the build tree (never committed).
#pragma once

#include <string>

// How an exporter lays out an ASCII STL: the number format, the indentation per
// level, the gap between words and the line end; and whether the facets come in
// a shuffled order, so that a corner's lines lie far apart (every corner is still
// written once per facet that shares it, but seldom near its last time).
struct StlLayout {
    const char* name;
    const char* number;
    const char* indent;
    const char* gap;
    const char* lineEnd;
    bool shuffled;
};

// The layouts of common exporters; the first is the "%e" one with blanks.
extern const StlLayout STL_LAYOUTS[];
extern const int STL_LAYOUT_COUNT;

// An ASCII STL of `facets` facets of a finely divided torus in `layout`: about
// 150 to 290 bytes per facet.
bool WriteBenchStl(const std::string& path, int facets, const StlLayout& layout);

// A bottom-up 24-bit BMP of width x height pixels with padded rows and the size
// entry set, as common writers make it.
bool WriteBenchBitmap(const std::string& path, int width, int height);

// Writes the file unless one of that name exists already; returns the path.
std::string BenchStlPath(const std::string& folder, int facets, const StlLayout& layout = STL_LAYOUTS[0]);
std::string BenchBitmapPath(const std::string& folder, int width, int height);
