// Child controls made from a table (see control_rows.h).
#include "frame/control_rows.h"

#include "frame/frame.h"

// Turns table rows into child windows, passing each command id in the menu argument; handles[i]
// belongs to rows[i], and FindControl relies on that pairing to get from an id to its handle.
void CreateControls(HWND window, const ControlRow rows[], int count, HWND handles[]) {
    for (int i = 0; i < count; ++i) {
        const ControlRow& row = rows[i];
        handles[i] = CreateWindowExA(0, row.className, row.text, WS_CHILD | WS_VISIBLE | row.style, row.x, row.y,
                                     row.width, row.height, window, (HMENU)(INT_PTR)row.id, FrameState.instance, NULL);
    }
}

// If an id occurs twice, the first row wins.
HWND FindControl(const ControlRow rows[], const HWND handles[], int count, int id) {
    for (int i = 0; i < count; ++i)
        if (rows[i].id == id) return handles[i];
    return NULL;
}
