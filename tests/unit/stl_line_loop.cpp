#include "stl_line_loop.h"

#include <cstdio>
#include <cstring>

void RunLineLoop(const std::string& text, int facetSlots, int vertexSlots, LineLoopModel* model)
{
    model->facetCount = 0;
    model->vertexLines = 0;
    if (text.empty()) {
        return;
    }
    FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    char line[256];
    // Words are at most 253 bytes here, so these buffers hold any of them.
    char word1[256];
    char word2[256];
    while (fgets(line, 254, file) != nullptr) {
        if (strstr(line, "normal") != nullptr && model->facetCount < facetSlots - 1) {
            int f = ++model->facetCount;
            sscanf(line, "%s %s %lf %lf %lf", word1, word2, &model->normalX[f], &model->normalY[f],
                   &model->normalZ[f]);
        }
        if (strstr(line, "vertex") != nullptr && model->vertexLines < vertexSlots - 1) {
            int v = ++model->vertexLines;
            sscanf(line, "%s %lf %lf %lf", word1, &model->vertexX[v], &model->vertexY[v],
                   &model->vertexZ[v]);
        }
    }
    fclose(file);
}
