// What the image programs kx9, kx10 and kx11 share: the info log, the controls
// made from a table, the four switchable lights, the picture drawn or laid on as
// a texture without reading past its buffer, and the "STL-Datei" / "BMP-Datei"
// commands.
#pragma once

#include <windows.h>

#include "frame/control_rows.h"
#include "frame/file_chooser.h"
#include "viewers/lights.h"

// Command identifiers the image programs share.
const int ID_EXIT = 100;
const int ID_LIGHT_0 = 112;   // 114, 116, 118 for lights 1, 2, 3
const int ID_CHOOSE_STL = 130;
const int ID_CHOOSE_BMP = 140;

const int FOUR_LIGHTS = 4;

// Light n shines when lightOn[n] is 1; all start off. Given to ApplyLights and
// PlaceLightsAndModel as their on flags.
extern BOOL lightOn[FOUR_LIGHTS];

// The picture drawn at each paint: what ReadBitmapFile returned last.
extern unsigned char* image;

// The check boxes "Licht 0" ... "Licht 3" at the same place in every image program.
extern const ControlRow LIGHT_SWITCHES[FOUR_LIGHTS];

// WM_SIZE: stores the client size and sets the viewport below the strip.
LRESULT OnSize(LPARAM size);

// Opens the program's info log for the BMP reader; ends the program when it cannot.
void OpenInfoLog(const char* name);

// Reads bitmapPath into `image`; ends the program when the read fails.
void LoadPicture(HWND window);

// Commands 112, 114, 116, 118: toggles the light and repaints. FALSE for other ids.
BOOL OnLightSwitch(HWND window, int id);

// The picture's height in rows, whichever order its file has them in.
int PictureHeight();
// Draws the picture's rows, bottom row first, at the current raster position
// with the current pixel zoom, as far as the buffer holds them.
void DrawPicture();
// Makes the picture the 2D texture (no texture object: the default one), at its
// own size; without a picture, a texture without data.
void UploadPictureTexture();

// "STL-Datei": a new model from the chooser, with the view reset (model_choice.cpp).
void OnChooseModel(HWND window, FileChooserRecord* chooser, const char* stlPath);
// "BMP-Datei": a new picture from the chooser, the view kept.
void OnChoosePicture(HWND window, FileChooserRecord* chooser);
