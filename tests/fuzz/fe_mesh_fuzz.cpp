// libFuzzer target: the mesh reader on any bytes, built with small capacities so
// that inputs reach them; every run starts from a fresh record, as a program does.
#include "readers/fe_mesh.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    memset(&FeMesh, 0, sizeof FeMesh);
    ParseFeMeshText(reinterpret_cast<const char*>(data), size);
    if (FeMesh.triangleCoordCount < 0 || FeMesh.triangleCoordCount > FE_TRIANGLE_COORD_SLOTS ||
        FeMesh.nodeCount > FE_NODE_SLOTS - 1 || FeMesh.elementCount > FE_ELEMENT_SLOTS - 1) {
        abort();
    }
    return 0;
}
