// The "STL-Datei" command of kx9 and kx10 (kept apart from image_program.cpp,
// since kx11 has no model and no STL reader).
#include "viewers/image_program.h"

#include "frame/frame.h"
#include "readers/stl_model.h"
#include "viewers/navigation.h"

void OnChooseModel(HWND window, FileChooserRecord* chooser, const char* stlPath) {
    if (!ChooseFile(chooser, window)) {
        MessageBoxA(window, "keine STL-Datei ausgewaehlt", ProgramName, MB_ICONINFORMATION);
        return;
    }
    ReadStlModel(stlPath, "Kann STL-Datei nicht oeffnen - Stop", ProgramName);
    NormaliseModel();
    // A new model starts from the first view: pointer at the corner, no zoom, shift or turn.
    ViewState.mouseX = ViewState.mouseY = 0;
    ViewState.scale = 1;
    ViewState.shiftX = ViewState.shiftY = ViewState.rotationY = ViewState.rotationX = 0;
    partPose = {1, 0, 0, 0, 0};
    InvalidateRect(window, NULL, TRUE);
}
