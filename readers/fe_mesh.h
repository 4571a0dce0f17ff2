// The finite-element mesh of kx6: nodes and elements of the Q47 input file and the
// ready-to-draw triangle list built from them.
#pragma once

#include <cstddef>

// Slots 1 ... capacity - 1 are used (50999 nodes, 28999 elements).
#ifndef FE_NODE_SLOTS
#define FE_NODE_SLOTS 51000
#endif
#ifndef FE_ELEMENT_SLOTS
#define FE_ELEMENT_SLOTS 29000
#endif
#define FE_CORNER_SLOTS (10 * FE_ELEMENT_SLOTS)
#define FE_TRIANGLE_COORD_SLOTS (36 * FE_ELEMENT_SLOTS)
static_assert(FE_NODE_SLOTS >= 2 && FE_ELEMENT_SLOTS >= 2, "at least one usable slot");

struct FeMeshRecord {
    int nodeCount;                 // node lines read, cut to FE_NODE_SLOTS - 1
    int elementCount;              // elements read, cut to FE_ELEMENT_SLOTS - 1
    double nodeX[FE_NODE_SLOTS];   // node i from the i-th node line
    double nodeY[FE_NODE_SLOTS];
    double nodeZ[FE_NODE_SLOTS];
    int elementType[FE_ELEMENT_SLOTS];
    int elementStart[FE_ELEMENT_SLOTS];   // first corner of element i in cornerNodes
    int cornerNodes[FE_CORNER_SLOTS];
    int lastCornerCount;   // 4 once an element of type 16 or 17 was read, 0 before
    // Twelve vertices (x, y, z) per element from index 0 on: the vertex array to draw.
    double triangleCoords[FE_TRIANGLE_COORD_SLOTS];
    int triangleCoordCount;   // doubles filled: 36 per element
};
extern FeMeshRecord FeMesh;

// Reads "q47i1.txt" from the current directory into FeMesh and builds the triangle
// list. When the file cannot be opened the program ends through FatalStop.
void ReadFeMesh();

// Fills FeMesh from the text of a whole file, exactly as the line loop
// fgets(line, 256, file) / sscanf would, then builds the triangle list. Counts
// beyond the capacities are cut to them (all announced node lines are still
// passed over, so the elements stay in step); corner node numbers outside the
// node slots stand for node 0, the origin.
void ParseFeMeshText(const char* text, size_t size);

// The four faces a,b,c / a,b,d / a,c,d / b,c,d of every element 1 ... elementCount.
void BuildTriangleList();
