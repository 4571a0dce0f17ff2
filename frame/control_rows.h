// Child controls made from a table: each program lists its buttons and texts as
// rows and creates them in order.
#pragma once

#include <windows.h>

struct ControlRow {
    const char* className;   // "button" or "static"
    const char* text;
    DWORD style;   // added to WS_CHILD | WS_VISIBLE
    int x, y, width, height;
    int id;
};

// Creates the rows as children of `window`, in order, keeping their handles.
void CreateControls(HWND window, const ControlRow rows[], int count, HWND handles[]);
// The handle of the row with command `id`, or NULL.
HWND FindControl(const ControlRow rows[], const HWND handles[], int count, int id);
