// The open-file chooser: the dialog record of one file kind, and the copy of the
// chosen path into the reader's path buffer.
#include "frame/file_chooser.h"

#include <cstring>

// Each list: display text, pattern, ..., ended by an empty entry (the literal's
// own terminating zero makes the second one).
static const char STL_FILTER[] = "STL-Dateien (*.STL)\0*.stl\0Alle Dateien (*.*)\0*.*\0";
static const char BMP_FILTER[] = "BMP-Dateien (*.BMP)\0*.bmp\0Alle Dateien (*.*)\0*.*\0";

void SetUpFileChooser(FileChooserRecord* chooser, HWND owner) {
    bool stl = chooser->kind == FILE_KIND_STL;
    OPENFILENAMEA& dialog = chooser->dialog;
    memset(&dialog, 0, sizeof dialog);
    // The record without the fields later versions added, as older programs pass it.
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    dialog.hwndOwner = owner;
    dialog.hInstance = NULL;
    dialog.lpstrFilter = stl ? STL_FILTER : BMP_FILTER;
    dialog.lpstrCustomFilter = NULL;
    dialog.nMaxCustFilter = 0;
    dialog.nFilterIndex = 0;
    dialog.lpstrFile = NULL;
    dialog.nMaxFile = CHOOSER_PATH_LENGTH;
    dialog.lpstrFileTitle = NULL;
    dialog.nMaxFileTitle = CHOOSER_PATH_LENGTH;
    dialog.lpstrInitialDir = NULL;
    dialog.lpstrTitle = NULL;
    dialog.Flags = 0;
    dialog.nFileOffset = 0;
    dialog.nFileExtension = 0;
    dialog.lpstrDefExt = stl ? "stl" : "bmp";
    dialog.lCustData = 0;
    dialog.lpfnHook = NULL;
    dialog.lpTemplateName = NULL;

    strncpy(chooser->file, chooser->defaultName, CHOOSER_PATH_LENGTH - 1);
    chooser->file[CHOOSER_PATH_LENGTH - 1] = '\0';
    memcpy(chooser->confirmed, chooser->file, CHOOSER_PATH_LENGTH);
    chooser->title[0] = '\0';
}

int ChooseFile(FileChooserRecord* chooser, HWND owner) {
    OPENFILENAMEA& dialog = chooser->dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFile = chooser->file;
    dialog.lpstrFileTitle = chooser->title;
    dialog.Flags = OFN_CREATEPROMPT;
    if (!GetOpenFileNameA(&dialog)) {
        // A failed call may have written into the buffer (a name too long leaves
        // the length it needs in the first two bytes): the next dialog opens
        // with the last confirmed path instead.
        memcpy(chooser->file, chooser->confirmed, CHOOSER_PATH_LENGTH);
        return 0;
    }
    // The dialog keeps the path within nMaxFile, zero included; the target is as long.
    size_t length = strnlen(chooser->file, CHOOSER_PATH_LENGTH - 1);
    memcpy(chooser->target, chooser->file, length);
    chooser->target[length] = '\0';
    memcpy(chooser->confirmed, chooser->target, length + 1);
    return 1;
}
