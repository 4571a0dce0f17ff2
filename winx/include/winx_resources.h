// winx: the resources of a program as the build embeds them. tools/embed_resources
// turns the program's .rc file into a source file that defines winxProgramResources;
// FindResource, LoadIcon, LoadMenu, LoadString, LoadAccelerators and the class menu
// read it. A program without a .rc has no table, and every lookup finds nothing, as
// on Windows.
//
// Each resource's bytes are what Windows stores for it (RT_STRING blocks of sixteen
// counted UTF-16 strings, RT_ACCELERATOR entries of eight bytes, RT_MENU and RT_DIALOG
// templates, RT_BITMAP without the file's BITMAPFILEHEADER, RCDATA and user-defined
// types as written), with one difference: an icon or cursor is one resource of type
// RT_GROUP_ICON or RT_GROUP_CURSOR holding the whole .ico or .cur file.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// The resource types winx reads itself, by their RT_ values.
enum WinxResourceType {
    WINX_RESOURCE_BITMAP = 2,
    WINX_RESOURCE_MENU = 4,
    WINX_RESOURCE_DIALOG = 5,
    WINX_RESOURCE_STRING = 6,
    WINX_RESOURCE_ACCELERATOR = 9,
    WINX_RESOURCE_RCDATA = 10,
    WINX_RESOURCE_CURSOR = 12,   // RT_GROUP_CURSOR: the .cur file
    WINX_RESOURCE_ICON = 14      // RT_GROUP_ICON: the .ico file
};

// One item of a menu template, in the order of the .rc file. Items of a popup
// follow the popup's own item; the last item of each level carries WINX_MENU_END.
#define WINX_MENU_END 0x0080
typedef struct WinxMenuItemResource {
    uint16_t flags;     // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_MENUBARBREAK,
                        // MF_MENUBREAK, MF_HELP, WINX_MENU_END
    uint16_t id;        // command identifier; 0 for popups and separators
    const char* text;   // caption with its '&' marks; "" for a separator
} WinxMenuItemResource;

typedef struct WinxResource {
    int type;                    // RT_ value; 0 for a type with a name
    const char* typeName;        // upper-case name of a user-defined type, or NULL
    const char* name;            // upper-case name, or NULL for a numeric id
    uint16_t id;                 // numeric id when name is NULL
    uint16_t language;           // MAKELANGID(primary, sub)
    const unsigned char* data;   // the resource's bytes (NULL when it has none)
    size_t size;
    const WinxMenuItemResource* items;   // menus: the template, for LoadMenu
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
