// The reference the STL reader must equal: the plain loop of fgets into a 256-byte
// buffer with a 254-byte request, strstr and sscanf, over a real stdio stream.
#pragma once

#include <string>
#include <vector>

struct LineLoopModel {
    int facetCount = 0;
    int vertexLines = 0;
    // Slot 0 unused, like the reader's arrays.
    std::vector<double> normalX, normalY, normalZ, vertexX, vertexY, vertexZ;
};

// Runs the loop over `text` on a model whose arrays the caller sized and filled
// with the contents the reader's arrays hold. Stops storing at `facetSlots` - 1
// facets and `vertexSlots` - 1 vertex lines, as the reader does.
void RunLineLoop(const std::string& text, int facetSlots, int vertexSlots, LineLoopModel* model);

// The line loop, then, when it found no facet and the text's size is exactly that
// of a binary STL with the count at offset 80, the binary records decoded one float
// at a time (the arrays grow to hold them).
void RunStlReference(const std::string& text, int facetSlots, int vertexSlots, LineLoopModel* model);
