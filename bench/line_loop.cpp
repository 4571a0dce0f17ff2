/*
 * Reads an ASCII STL line by line into the arrays of StlModel, which count from 1: a facet line
 * fills the next normal slot and a vertex line the next vertex slot, until the slots run out.
 */
#include "line_loop.h"

#include "readers/stl_model.h"

#include <cstdio>
#include <cstring>

bool ReadStlWithLineLoop(const char* path) {
    FILE* file = fopen(path, "r");
    if (file == nullptr) {
        return false;
    }
    char line[256];
    char word1[256];
    char word2[256];
    int facet = 0;
    int vertex = 0;
    // A piece is at most 253 characters long, so no %s below can overrun its 256-byte word.
    while (fgets(line, 254, file) != nullptr) {
        if (strstr(line, "normal") != nullptr && facet < STL_FACET_SLOTS - 1) {
            ++facet;
            sscanf(line, "%s %s %lf %lf %lf", word1, word2, &StlModel.normalX[facet], &StlModel.normalY[facet],
                   &StlModel.normalZ[facet]);
        }
        if (strstr(line, "vertex") != nullptr && vertex < STL_VERTEX_SLOTS - 1) {
            ++vertex;
            sscanf(line, "%s %lf %lf %lf", word1, &StlModel.vertexX[vertex], &StlModel.vertexY[vertex],
                   &StlModel.vertexZ[vertex]);
        }
    }
    fclose(file);
    StlModel.facetCount = facet;
    StlModel.vertexCount = 3 * facet;
    return true;
}
