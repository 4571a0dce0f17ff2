// winx: the resources of a program as the build embeds them. tools/embed_resources
// turns the program's .rc file into a source file that defines winxProgramResources;
// LoadIconA, LoadMenuA and the class menu read it. A program without a .rc has no
// table, and every lookup finds nothing, as on Windows.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum WinxResourceType { WINX_RESOURCE_ICON = 1, WINX_RESOURCE_MENU = 2 };

// One item of a menu template, in the order of the .rc file. Items of a popup
// follow the popup's own item; the last item of each level carries WINX_MENU_END.
#define WINX_MENU_END 0x0080
typedef struct WinxMenuItemResource {
    uint16_t flags;    // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED, WINX_MENU_END
    uint16_t id;       // command identifier; 0 for popups and separators
    const char* text;  // caption with its '&' marks; "" for a separator
} WinxMenuItemResource;

typedef struct WinxResource {
    int type;                             // WinxResourceType
    const char* name;                     // upper-case name, or NULL for a numeric id
    uint16_t id;                          // numeric id when name is NULL
    uint16_t language;                    // MAKELANGID(primary, sub)
    const unsigned char* data;            // icons: the bytes of the .ico file
    size_t size;
    const WinxMenuItemResource* items;    // menus: the template
    size_t itemCount;
} WinxResource;

typedef struct WinxResourceTable {
    const WinxResource* resources;
    size_t count;
} WinxResourceTable;

// Defined by the generated source of a program built with RESOURCES.
extern const WinxResourceTable winxProgramResources;

#ifdef __cplusplus
}
#endif
