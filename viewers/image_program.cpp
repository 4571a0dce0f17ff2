// The pieces kx9, kx10 and kx11 share (see image_program.h).
#include "viewers/image_program.h"

#include <GL/gl.h>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "frame/frame.h"
#include "readers/bitmap_reader.h"
#include "viewers/navigation.h"

static_assert(BITMAP_PATH_LENGTH == CHOOSER_PATH_LENGTH, "the chooser fills the reader's whole path buffer");

BOOL lightOn[FOUR_LIGHTS];
unsigned char* image;

const ControlRow LIGHT_SWITCHES[FOUR_LIGHTS] = {
    {"button", "Licht 0", BS_AUTOCHECKBOX, 260, 10, 80, 30, ID_LIGHT_0},
    {"button", "Licht 1", BS_AUTOCHECKBOX, 260, 50, 80, 30, ID_LIGHT_0 + 2},
    {"button", "Licht 2", BS_AUTOCHECKBOX, 360, 10, 80, 30, ID_LIGHT_0 + 4},
    {"button", "Licht 3", BS_AUTOCHECKBOX, 360, 50, 100, 30, ID_LIGHT_0 + 6},
};

LRESULT OnSize(LPARAM size) {
    WindowSize.width = LOWORD(size);
    WindowSize.height = HIWORD(size);
    SetViewport(WindowSize.width, WindowSize.height);
    return 0;
}

void OpenInfoLog(const char* name) {
    infoLog = fopen(name, "w");
    if (!infoLog) FatalStop(NULL, "Kann Info-Datei nicht oeffnen - Stop", MB_ICONERROR);
}

void LoadPicture(HWND window) {
    image = ReadBitmapFile();
    if (!image) FatalStop(window, "Bitmap-Datei nicht geladen - Stop", MB_ICONINFORMATION);
}

BOOL OnLightSwitch(HWND window, int id) {
    int light = (id - ID_LIGHT_0) / 2;
    if (id < ID_LIGHT_0 || (id - ID_LIGHT_0) % 2 != 0 || light >= FOUR_LIGHTS) return FALSE;
    lightOn[light] = lightOn[light] == 0 ? 1 : 0;
    InvalidateRect(window, NULL, TRUE);
    return TRUE;
}

// OpenGL reads a picture as |imageHeight| rows of 3 * imageWidth bytes, each row
// starting at a multiple of 4 (the default unpack alignment); the reader keeps them
// bottom row first whatever the file's order. The rows it may be given are those
// the buffer holds whole: all of them for every buffer the reader could pad, fewer
// only when the file itself was short.
static int RowsHeld() {
    if (!image || BitmapImage.imageWidth <= 0 || BitmapImage.imageHeight == 0) return 0;
    int64_t rowBytes = (3 * int64_t(BitmapImage.imageWidth) + 3) / 4 * 4;
    int64_t rows = PictureHeight();
    int64_t held = BitmapImage.pixelBufferLength / rowBytes;
    return int(rows < held ? rows : held);
}

int PictureHeight() { return BitmapImage.imageHeight == INT_MIN ? INT_MAX : std::abs(BitmapImage.imageHeight); }

void DrawPicture() {
    int rows = RowsHeld();
    if (rows > 0) glDrawPixels(BitmapImage.imageWidth, rows, GL_RGB, GL_UNSIGNED_BYTE, image);
}

void UploadPictureTexture() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    int rows = RowsHeld();
    // Without a picture (a failed read) the texture is given without data.
    int width = rows ? BitmapImage.imageWidth : 0;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, rows, 0, GL_RGB, GL_UNSIGNED_BYTE, rows ? image : NULL);
}

void OnChoosePicture(HWND window, FileChooserRecord* chooser) {
    if (!ChooseFile(chooser, window)) {
        MessageBoxA(window, "keine BMP-Datei ausgewaehlt", ProgramName, MB_ICONINFORMATION);
        return;
    }
    LoadPicture(window);
    InvalidateRect(window, NULL, TRUE);
}
