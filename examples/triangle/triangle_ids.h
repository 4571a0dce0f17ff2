// The command identifiers that triangle.rc and triangle.cpp share.
#define IDM_QUIT 100
