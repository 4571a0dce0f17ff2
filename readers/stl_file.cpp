// The file side of the STL reader; the only part that needs the program frame.
#include "stl_model.h"

#include "frame/frame.h"

void ReadStlModel(const char* path, const char* failText, const char* failCaption) {
    (void)failCaption;   // FatalStop titles every box with ProgramName, which this names
    if (!LoadStlModel(path)) {
        FatalStop(NULL, failText, MB_ICONERROR);
    }
}
