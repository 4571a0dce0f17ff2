// The program's embedded resources (winx_resources.h) as winx uses them: finding
// one by type and name, and the images of an icon.
#pragma once

#include <windows.h>
#include <winx_resources.h>

#include <cstdint>
#include <map>
#include <string>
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

struct AcceleratorRecord {
    bool used = false;
    uint32_t generation = 0;
    std::vector<ACCEL> entries;
    const WinxResource* fromResource = nullptr;   // LoadAccelerators' resource
};

// A block of GlobalAlloc: its bytes, its flags and its lock count.
struct GlobalRecord {
    bool used = false;
    uint32_t generation = 0;
    bool moveable = false;
    bool discarded = false;   // GlobalReAlloc to 0 bytes or GlobalDiscard: a handle without memory
    UINT flags = 0;           // GMEM_ flags it was made with
    unsigned locks = 0;
    void* memory = nullptr;
    size_t size = 0;
};

// One format on the clipboard: its data (a GlobalAlloc handle), or null while
// the owner renders it only when asked (WM_RENDERFORMAT).
struct ClipboardFormat {
    UINT format;
    HANDLE data;
    bool synthesized;   // made from the text format `from` when asked for
    UINT from;
};

struct ClipboardState {
    bool open = false;
    HWND openWindow = nullptr;                  // OpenClipboard's window (may be null)
    HWND owner = nullptr;                       // EmptyClipboard's caller's window
    bool ownsSelection = false;                 // the program holds the X CLIPBOARD selection
    bool changed = false;                       // EmptyClipboard or SetClipboardData since OpenClipboard
    std::vector<ClipboardFormat> formats;       // in the order set
    std::vector<std::string> registeredNames;   // RegisterClipboardFormat's, by format - 0xC000
    unsigned long xwindow = 0;                  // the X window that holds the selection for the program
    unsigned long requestTime = 0;              // the time of the event that led to the claim
};

// What the resource, accelerator, memory and clipboard code keeps.
struct ResourceState {
    std::vector<AcceleratorRecord> accelerators;
    std::vector<GlobalRecord> globals;
    std::map<const void*, size_t> fixedGlobals;   // GMEM_FIXED blocks by their address: their slot
    // LoadStringW's read-only pointers: the strings of each RT_STRING block, as WCHARs.
    std::map<const void*, std::vector<std::wstring>> wideStrings;
    ClipboardState clipboard;
    std::map<HWND, HMENU> systemMenus;
    // The program's cursors (LoadCursor of a CURSOR resource): their X cursors, made once.
    struct ProgramCursor {
        const WinxResource* resource;
        unsigned long xcursor;
    };
    std::vector<ProgramCursor> cursors;   // the windows' own copies of the system menu (GetSystemMenu)
};

// A resource's type or name as a program gives it: MAKEINTRESOURCE(id), "#id" or
// a name (compared without regard to case); not valid for null, 0 or a bad "#".
struct ResourceKey {
    long id = -1;
    std::string name;
    bool valid = true;
};
ResourceKey KeyOf(LPCSTR name);
ResourceKey KeyOf(LPCWSTR name);
// The resource of that type and name in `language`, or any language when it is
// -1: the user's language (from the locale), else the neutral one, else the first.
const WinxResource* FindResourceOf(const ResourceKey& type, const ResourceKey& name, int language);

// The resource of the type named by `name` (MAKEINTRESOURCE(id), "#id" or a
// name, compared without regard to case), or null.
const WinxResource* FindResourceEntry(int type, LPCSTR name);

// The images of an .ico file; images it cannot read (PNG entries, compression,
// sizes over 256, anything reaching past the data) are left out.
std::vector<IconImage> DecodeIconFile(const unsigned char* data, size_t size);

// The images of a .cur file, and the first one's hot spot.
std::vector<IconImage> DecodeCursorFile(const unsigned char* data, size_t size, POINT* hotSpot);

// The icon's images as _NET_WM_ICON wants them: width, height, then one ARGB
// value per pixel, for every image; empty for an icon without images.
std::vector<long> IconProperty(HICON icon);

// The image of a program icon nearest to `size` pixels (DrawIcon's); null for none.
const IconImage* ProgramIconImage(HICON icon, int size);

}   // namespace winx
