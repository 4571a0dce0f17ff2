/* Identifiers shared by resdemo.c and resdemo.rc. */
#define IDM_NEW 101
#define IDM_SAVE 102
#define IDM_ABOUT 103
#define IDM_COUNT 104
#define IDM_CLEAR 105
#define IDM_EXIT 106

#define IDS_APPNAME 1
#define IDS_CAPTION 2
#define IDS_ABOUT 3
#define IDS_COUNT 17
