// The large inputs of the benchmarks, written into the build tree (never committed).
#pragma once

#include <string>

// An ASCII STL of `facets` facets of a finely divided torus, in the layout and
// number format ("%e") of common exporters: about 250 bytes per facet.
bool WriteBenchStl(const std::string& path, int facets);

// A bottom-up 24-bit BMP of width x height pixels with padded rows and the size
// entry set, as common writers make it.
bool WriteBenchBitmap(const std::string& path, int width, int height);

// Writes the file unless one of that name exists already; returns the path.
std::string BenchStlPath(const std::string& folder, int facets);
std::string BenchBitmapPath(const std::string& folder, int width, int height);
