// make_bench_files FOLDER: writes the benchmark inputs into FOLDER unless they are
// there, and prints one line "NAME PATH" for each: the 99,999-facet ASCII STL in
// every exporter layout ("stl-e", "stl-g", ...), the "%e" one also with 10,000
// and 1,000,000 facets ("scale-10000" ...), and a 4096 x 4096 BMP ("bmp").
#include "bench_files.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: make_bench_files FOLDER\n");
        return 2;
    }
    for (int i = 0; i < STL_LAYOUT_COUNT; ++i) {
        printf("stl-%s %s\n", STL_LAYOUTS[i].name, BenchStlPath(argv[1], 99999, STL_LAYOUTS[i]).c_str());
    }
    for (int facets : {10000, 100000, 1000000}) {
        printf("scale-%d %s\n", facets, BenchStlPath(argv[1], facets).c_str());
    }
    printf("bmp %s\n", BenchBitmapPath(argv[1], 4096, 4096).c_str());
    return 0;
}
