// stl_fit_cli [--line-loop] FILE: reads and fits an ASCII STL as the viewers do
// (or with the fgets / sscanf loop) and prints the facet count and the scale;
// a whole process to time against other tools.
#include "line_loop.h"
#include "readers/stl_model.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    bool lineLoop = argc == 3 && strcmp(argv[1], "--line-loop") == 0;
    if (argc != 2 && !lineLoop) {
        fprintf(stderr, "usage: stl_fit_cli [--line-loop] FILE\n");
        return 2;
    }
    const char* path = argv[argc - 1];
    bool read = lineLoop ? ReadStlWithLineLoop(path) : LoadStlModel(path);
    if (!read) {
        fprintf(stderr, "stl_fit_cli: cannot read %s\n", path);
        return 1;
    }
    if (lineLoop) {
        FitModel();
    }
    NormaliseModel();
    printf("%d facets, scale %.17g\n", StlModel.facetCount, StlModel.scaleX);
    return 0;
}
