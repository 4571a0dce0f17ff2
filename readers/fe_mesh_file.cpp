// The file side of the mesh reader; the only part that needs the program frame.
#include "fe_mesh.h"

#include "frame/frame.h"
#include "whole_file.h"

void ReadFeMesh() {
    FileTextRecord text;
    if (!LoadFileText("q47i1.txt", &text)) {
        FatalStop(NULL, "Kann Q47I1.TXT nicht oeffnen - Stop", MB_ICONERROR);
    }
    ParseFeMeshText(text.data, text.size);
    ReleaseFileText(&text);
}
