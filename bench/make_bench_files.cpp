// make_bench_files FOLDER: writes the benchmark inputs (a 99,999-facet ASCII STL
// and a 4096 x 4096 BMP) into FOLDER unless they are there, and prints their paths.
#include "bench_files.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: make_bench_files FOLDER\n");
        return 2;
    }
    printf("%s\n", BenchStlPath(argv[1], 99999).c_str());
    printf("%s\n", BenchBitmapPath(argv[1], 4096, 4096).c_str());
    return 0;
}
