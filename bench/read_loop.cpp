// read_loop FILE [FACETS]: reads the file through one 256 KB block with plain
// read() calls, as the STL reader takes it, and does nothing with the bytes: the
// kernel's share of any reader of the file. With FACETS, also the first touch
// of the model's pages that a reader of that many facets fills (normals,
// vertices and fitted vertices, with the reader's huge-page advice): the
// kernel's share of the STL reader, parsing left out.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "readers/stl_model.h"
#include "readers/whole_file.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        fprintf(stderr, "usage: read_loop FILE [FACETS]\n");
        return 2;
    }
    int file = open(argv[1], O_RDONLY);
    if (file < 0) {
        perror(argv[1]);
        return 1;
    }
    std::vector<char> block(STL_READ_BLOCK_BYTES);
    long long total = 0;
    for (ssize_t n; (n = read(file, block.data(), block.size())) > 0;) {
        total += n;
    }
    const int facets = argc == 3 ? atoi(argv[2]) : 0;
    if (facets > 0 && facets < STL_FACET_SLOTS) {
        if (size_t(total) >= STL_HUGE_PAGE_FILE_BYTES) {
            AdviseHugePages(&StlModel, sizeof StlModel);
        }
        // One store per 4 KB page of each array, over the slots the reader fills.
        const int perPage = 4096 / sizeof(double);
        for (double* array : {StlModel.normalX, StlModel.normalY, StlModel.normalZ}) {
            for (int i = 1; i <= facets; i += perPage) array[i] = 1;
        }
        for (double* array :
             {StlModel.vertexX, StlModel.vertexY, StlModel.vertexZ, StlModel.viewX, StlModel.viewY, StlModel.viewZ}) {
            for (int i = 1; i <= 3 * facets; i += perPage) array[i] = 1;
        }
    }
    printf("%lld bytes\n", total);
    return 0;
}
