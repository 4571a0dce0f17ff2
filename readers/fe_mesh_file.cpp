// The file side of the mesh reader; the only part that needs the program frame.
#include "fe_mesh.h"

#include "frame/frame.h"
#include "whole_file.h"

#include <cstdio>
#include <cstdlib>

void ReadFeMesh()
{
    FILE* file = fopen("q47i1.txt", "r");
    size_t size = 0;
    char* text = file != nullptr ? ReadWholeFile(file, &size) : nullptr;
    if (file != nullptr) {
        fclose(file);
    }
    if (text == nullptr) {
        FatalStop(NULL, "Kann Q47I1.TXT nicht oeffnen - Stop", MB_ICONERROR);
    }
    ParseFeMeshText(text, size);
    free(text);
}
