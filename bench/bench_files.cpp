/*
 * Generates the benchmark inputs: torus surfaces as ASCII STL, grid meshes of four-cornered
 * elements as text, and patterned bitmaps. The path functions build a file name from the
 * parameters and, when no such file exists, have the matching writer fill a name ending in .part
 * and rename it on success, so an interrupted run leaves no partial file under the final name. An
 * existing file is taken as it is, so after a change to a writer or a layout the old files must be
 * deleted. The path comes back even when writing failed.
 */
#include "bench_files.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <random>
#include <vector>

// Fields are positional, in StlLayout's order. The number format goes to snprintf with a single
// double, so it must hold exactly one floating-point conversion. The name becomes part of the file
// name, so two layouts with the same name would share a file. The first entry is BenchStlPath's
// default.
const StlLayout STL_LAYOUTS[] = {
    // -1.234567e+01, blanks
    {"e", "%e", {"  ", "    ", "      "}, " ", "\n", "bench_torus", false, false, false},
    // 177.994, 0.999487
    {"g", "%g", {"  ", "    ", "      "}, " ", "\n", "bench_torus", false, false, false},
    {"9g", "%.9g", {"  ", "    ", "      "}, " ", "\n", "bench_torus", false, false, false},
    // plain decimals
    {"f-tabs-crlf", "%f", {"\t", "\t\t", "\t\t\t"}, "\t", "\r\n", "bench_torus", false, false, false},
    {"e-tabs-crlf", "%e", {"\t", "\t\t", "\t\t\t"}, " ", "\r\n", "bench_torus", false, false, false},
    // capitals, wide indentation and gaps
    {"E-wide", "%.6E", {"   ", "      ", "         "}, "   ", "\n", "bench_torus", false, false, false},
    {"e-shuffled", "%e", {"  ", "    ", "      "}, " ", "\n", "bench_torus", true, false, false},
    // What other tools write: six significant digits and no indentation at all,
    // with a long name; normals of 0 0 0 and a mix of tabs and blanks; fans around
    // one corner, with CRLF.
    {"g-flat-named", "%g", {"", "", ""}, " ", "\n", "Exported mesh: body 1 of 1", false, false, false},
    {"g-mixed-zero", "%g", {" ", "\t", "\t  "}, " ", "\n", "Part", false, true, false},
    {"g-fans-crlf", "%g", {"  ", "    ", "      "}, " ", "\r\n", "fans", false, false, true},
    {"e-zero-fans", "%e", {"", "  ", "    "}, " ", "\n", "", false, true, true},
};
const int STL_LAYOUT_COUNT = int(sizeof STL_LAYOUTS / sizeof STL_LAYOUTS[0]);

bool WriteBenchStl(const std::string& path, int facets, const StlLayout& layout) {
    FILE* file = fopen(path.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    const int rings = 500;
    // Rounded up, so that one turn of 500 rings with two facets per quad is enough: 99,999 facets
    // give 100998 / 1000 = 100 sides, room for 100,000, and the loops stop one short.
    const int sides = (facets + 2 * rings - 1) / (2 * rings);
    // The remainders wrap both directions, so ring 500 gets exactly ring 0's numbers and the
    // vertices at the seam print the same text. x spans 22 to 178, y -98 to 58 and z -18 to 18.
    auto point = [&](int i, int j, double p[3]) {
        double u = 2 * M_PI * (i % rings) / rings;
        double v = 2 * M_PI * (j % sides) / sides;
        p[0] = (60 + 18 * std::cos(v)) * std::cos(u) + 100;
        p[1] = (60 + 18 * std::cos(v)) * std::sin(u) - 20;
        p[2] = 18 * std::sin(v);
    };
    // Each facet's text, written in the torus's order or shuffled.
    std::vector<std::string> facetTexts;
    std::string text;
    char number[64];
    auto putNumbers = [&](double x, double y, double z) {
        for (double v : {x, y, z}) {
            text += layout.gap;
            snprintf(number, sizeof number, layout.number, v);
            text += number;
        }
    };
    fprintf(file, "solid%s%s%s", *layout.solidName ? " " : "", layout.solidName, layout.lineEnd);
    const std::string end = layout.lineEnd;
    auto addFacet = [&](const double* a, const double* b, const double* c) {
        double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        double v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        // A facet without area has no direction, and dividing by its zero length would not give a
        // number; a length of 1 makes both cases come out as 0 0 0.
        if (length == 0 || layout.zeroNormals) {
            length = 1;
            n[0] = n[1] = n[2] = 0;
        }
        text = std::string(layout.indent[0]) + "facet" + layout.gap + "normal";
        putNumbers(n[0] / length, n[1] / length, n[2] / length);
        text += end + layout.indent[1] + "outer" + layout.gap + "loop" + end;
        for (const double* q : {a, b, c}) {
            text += std::string(layout.indent[2]) + "vertex";
            putNumbers(q[0], q[1], q[2]);
            text += end;
        }
        text += std::string(layout.indent[1]) + "endloop" + end + layout.indent[0] + "endfacet" + end;
        facetTexts.push_back(text);
    };
    int written = 0;
    // i has no bound of its own: fans yield one facet per side, so 99,999 facets take two turns,
    // and from ring 500 on point() wraps and the same facets come again.
    for (int i = 0; written < facets; ++i) {
        for (int j = 0; j < sides && written < facets; ++j) {
            double p[4][3];
            if (layout.fans) {
                // Ring i's fan: every facet has the ring's first point as a corner.
                point(i, 0, p[0]);
                point(i + 1, j, p[1]);
                point(i + 1, j + 1, p[2]);
                addFacet(p[0], p[1], p[2]);
                ++written;
                continue;
            }
            point(i, j, p[0]);
            point(i + 1, j, p[1]);
            point(i + 1, j + 1, p[2]);
            point(i, j + 1, p[3]);
            const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
            for (int t = 0; t < 2 && written < facets; ++t, ++written) {
                addFacet(p[triangles[t][0]], p[triangles[t][1]], p[triangles[t][2]]);
            }
        }
    }
    if (layout.shuffled) {
        std::shuffle(facetTexts.begin(), facetTexts.end(), std::mt19937(20261220));
    }
    for (const std::string& facet : facetTexts) {
        fputs(facet.c_str(), file);
    }
    fprintf(file, "endsolid%s%s%s", *layout.solidName ? " " : "", layout.solidName, layout.lineEnd);
    return fclose(file) == 0;
}

// Stores v low byte first whatever the machine's byte order, as BMP headers need: 50331702, the
// file size of a 4096 x 4096 picture, is 0x03000036 and becomes 36 00 00 03.
static void Put32(unsigned char* p, unsigned v) {
    p[0] = v & 0xff;
    p[1] = v >> 8 & 0xff;
    p[2] = v >> 16 & 0xff;
    p[3] = v >> 24 & 0xff;
}

bool WriteBenchBitmap(const std::string& path, int width, int height) {
    // Rows are padded to a multiple of four bytes: width 5 gives (15 + 3) & ~3 = 16. The sizes are
    // 32-bit, so stride times height plus 54 must stay below 2^32.
    const unsigned stride = (3u * unsigned(width) + 3) & ~3u;
    const unsigned size = stride * unsigned(height);
    unsigned char header[54] = {'B', 'M'};
    Put32(header + 2, 54 + size);
    Put32(header + 10, 54);
    Put32(header + 14, 40);
    Put32(header + 18, unsigned(width));
    Put32(header + 22, unsigned(height));
    header[26] = 1;
    header[28] = 24;
    Put32(header + 34, size);
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    fwrite(header, 1, sizeof header, file);
    std::vector<unsigned char> row(stride, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Blue, green, red. The shifts bring coordinates up to 4095 into one byte; beyond that
            // the pattern repeats. The padding stays zero because x stops at width.
            row[3 * size_t(x)] = (unsigned char)(x ^ y);
            row[3 * size_t(x) + 1] = (unsigned char)(y >> 4);
            row[3 * size_t(x) + 2] = (unsigned char)(x >> 4);
        }
        fwrite(row.data(), 1, stride, file);
    }
    return fclose(file) == 0;
}

std::string BenchStlPath(const std::string& folder, int facets, const StlLayout& layout) {
    std::filesystem::create_directories(folder);
    std::string path = folder + "/torus-" + layout.name + "-" + std::to_string(facets) + ".stl";
    if (!std::filesystem::exists(path) && WriteBenchStl(path + ".part", facets, layout)) {
        std::filesystem::rename(path + ".part", path);
    }
    return path;
}

bool WriteBenchMesh(const std::string& path, int elements) {
    FILE* file = fopen(path.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    int cubes = 1;   // per side
    // Finds the smallest grid with room for all elements: 1000 needs 6 cubes per side, since 6 *
    // 125 = 750 is too few and 6 * 216 = 1296 is enough.
    while (6 * cubes * cubes * cubes < elements) {
        ++cubes;
    }
    const int side = cubes + 1;
    // Numbers the nodes from 1 with i running fastest, the order in which the loops below write
    // them; with side 7, a step in i, j or k adds 1, 7 or 49.
    auto node = [side](int i, int j, int k) { return 1 + i + side * (j + side * k); };
    fprintf(file, "3 %d %d 1 0 0\n", side * side * side, elements);
    for (int k = 0; k < side; ++k) {
        for (int j = 0; j < side; ++j) {
            for (int i = 0; i < side; ++i) {
                fprintf(file, "%6d %2d %15.6f %15.6f %15.6f\n", node(i, j, k), k == 0 || k == cubes,
                        -100 + 200.0 * i / cubes, -40 + 80.0 * j / cubes, -100 + 200.0 * k / cubes);
            }
        }
    }
    // The six elements around the cube's diagonal from corner 0 to corner 7.
    static const int SPLIT[6][4] = {{0, 1, 3, 7}, {0, 1, 5, 7}, {0, 2, 3, 7}, {0, 2, 6, 7}, {0, 4, 5, 7}, {0, 4, 6, 7}};
    int written = 0;
    for (int k = 0; k < cubes && written < elements; ++k) {
        for (int j = 0; j < cubes && written < elements; ++j) {
            for (int i = 0; i < cubes && written < elements; ++i) {
                for (int e = 0; e < 6 && written < elements; ++e) {
                    fprintf(file, "%6d  17\n", ++written);
                    for (int c : SPLIT[e]) {
                        // Bits 0, 1 and 2 of a corner number are its steps in i, j and k: corner 5
                        // is (1, 0, 1). Each row of SPLIT goes from 0 to 7 adding one bit at a
                        // time, and as all cubes are cut alike, neighbours agree on the diagonal
                        // of their common face.
                        fprintf(file, " %6d", node(i + (c & 1), j + (c >> 1 & 1), k + (c >> 2 & 1)));
                    }
                    fputc('\n', file);
                }
            }
        }
    }
    return fclose(file) == 0;
}

std::string BenchMeshPath(const std::string& folder, int elements) {
    std::filesystem::create_directories(folder);
    std::string path = folder + "/mesh-" + std::to_string(elements) + ".txt";
    if (!std::filesystem::exists(path) && WriteBenchMesh(path + ".part", elements)) {
        std::filesystem::rename(path + ".part", path);
    }
    return path;
}

std::string BenchBitmapPath(const std::string& folder, int width, int height) {
    std::filesystem::create_directories(folder);
    std::string path = folder + "/picture-" + std::to_string(width) + "x" + std::to_string(height) + ".bmp";
    if (!std::filesystem::exists(path) && WriteBenchBitmap(path + ".part", width, height)) {
        std::filesystem::rename(path + ".part", path);
    }
    return path;
}
