// The file side of the STL reader; the only part that needs the program frame.
#include "stl_model.h"

#include "frame/frame.h"
#include "whole_file.h"

#include <cstdio>
#include <cstdlib>

void ReadStlModel(const char* path, const char* failText, const char* failCaption)
{
    (void)failCaption;    // FatalStop titles every box with ProgramName, which this names
    FILE* file = fopen(path, "r");
    size_t size = 0;
    char* text = file != nullptr ? ReadWholeFile(file, &size) : nullptr;
    if (file != nullptr) {
        fclose(file);
    }
    if (text == nullptr) {
        FatalStop(NULL, failText, MB_ICONERROR);
    }
    ParseStlText(text, size);
    free(text);
}
