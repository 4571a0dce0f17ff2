// The large inputs of the benchmarks, written into the build tree (never committed).
#pragma once

#include <string>

// How an exporter lays out an ASCII STL: the number format, the indentation of
// each of the three levels, the gap between words and the line end; the name
// after "solid" and "endsolid"; whether the facets come in a shuffled order, so
// that a corner's lines lie far apart (every corner is still written once per
// facet that shares it, but seldom near its last time); whether every normal is
// written as 0 0 0 (left to the reader to compute); and whether the surface is
// written as fans around one corner, so that the same vertex line comes back in
// every facet of a long run.
struct StlLayout {
    const char* name;
    const char* number;
    const char* indent[3];
    const char* gap;
    const char* lineEnd;
    const char* solidName;
    bool shuffled;
    bool zeroNormals;
    bool fans;
};

// The layouts of common exporters and other tools; the first is the "%e" one
// with blanks.
extern const StlLayout STL_LAYOUTS[];
extern const int STL_LAYOUT_COUNT;

// An ASCII STL of `facets` facets of a finely divided torus in `layout`: about
// 150 to 290 bytes per facet.
bool WriteBenchStl(const std::string& path, int facets, const StlLayout& layout);

// A bottom-up 24-bit BMP of width x height pixels with padded rows and the size
// entry set, as common writers make it.
bool WriteBenchBitmap(const std::string& path, int width, int height);

// A finite-element mesh in kx6's input layout: a block of nodes on a grid, each
// cube of it cut into six four-cornered elements (type 17), `elements` of them.
bool WriteBenchMesh(const std::string& path, int elements);

// Writes the file unless one of that name exists already; returns the path.
std::string BenchStlPath(const std::string& folder, int facets, const StlLayout& layout = STL_LAYOUTS[0]);
std::string BenchMeshPath(const std::string& folder, int elements);
std::string BenchBitmapPath(const std::string& folder, int width, int height);
