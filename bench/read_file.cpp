/*
 * Loads the whole text, parses it into StlModel, then releases the text.
 */
#include "read_file.h"

#include "readers/stl_model.h"
#include "readers/whole_file.h"

bool ReadStlFile(const char* path)
{
    FileTextRecord text;
    if (!LoadFileText(path, &text)) {
        return false;
    }
    ParseStlText(text.data, text.size);
    ReleaseFileText(&text);
    return true;
}
