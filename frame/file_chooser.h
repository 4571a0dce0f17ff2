// The open-file chooser of the image programs: one dialog set-up per file kind,
// shown by the "STL-Datei" and "BMP-Datei" buttons; the chosen full path goes
// into the reader's path buffer (stlPath or bitmapPath).
#pragma once

#include <windows.h>
#include <commdlg.h>

const int CHOOSER_PATH_LENGTH = MAX_PATH;

enum FileKind { FILE_KIND_STL, FILE_KIND_BMP };

struct FileChooserRecord {
    FileKind kind;
    const char* defaultName;   // shown in the file-name field the first time
    char* target;              // the reader's path buffer, CHOOSER_PATH_LENGTH characters
    OPENFILENAMEA dialog;
    char file[CHOOSER_PATH_LENGTH];        // the field's content; the last chosen full path
    char title[CHOOSER_PATH_LENGTH];       // the chosen name without its folder
    char confirmed[CHOOSER_PATH_LENGTH];   // the last confirmed path (at first the default name)
};

// Fills the dialog record for the chooser's kind and puts the default name in the
// file buffer. Called once, while the main window is created.
void SetUpFileChooser(FileChooserRecord* chooser, HWND owner);

// Shows the dialog. 1 when the user confirmed a file and its path was copied to
// the target; 0 when the dialog was cancelled or failed (target unchanged, and
// the file buffer holds the last confirmed path again).
int ChooseFile(FileChooserRecord* chooser, HWND owner);
