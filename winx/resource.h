// The program's embedded resources (winx_resources.h) as winx uses them: finding
// one by type and name, and the images of an icon.
#pragma once

#include <windows.h>
#include <winx_resources.h>

#include <cstdint>
#include <vector>

namespace winx {

// One image of an icon: ARGB pixels (0xAARRGGBB), rows top to bottom.
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
};

struct IconRecord {
    bool used = false;
    uint32_t generation = 0;
    const WinxResource* resource = nullptr;   // loaded from this entry
    std::vector<IconImage> images;
};

// The resource of the type named by `name` (MAKEINTRESOURCE(id), "#id" or a
// name, compared without regard to case), or null.
const WinxResource* FindResourceEntry(int type, LPCSTR name);

// The images of an .ico file; images it cannot read (PNG entries, compression,
// sizes over 256, anything reaching past the data) are left out.
std::vector<IconImage> DecodeIconFile(const unsigned char* data, size_t size);

// The icon's images as _NET_WM_ICON wants them: width, height, then one ARGB
// value per pixel, for every image; empty for an icon without images.
std::vector<long> IconProperty(HICON icon);

}  // namespace winx
