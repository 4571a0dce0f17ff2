// The BMP reader of the image programs: one 24-bit picture in red-green-blue byte
// order for glDrawPixels and glTexImage2D, and an account of each read in the
// program's info log.
#pragma once

#include <cstdio>

// The program's default picture, e.g. BITMAP_DEFAULT_PATH="kx9.bmp".
#ifndef BITMAP_DEFAULT_PATH
#define BITMAP_DEFAULT_PATH ""
#endif

struct BitmapImageRecord {
    unsigned char* infoArea;   // the file's bytes between the file header and the pixels
    int infoAreaLength;
    unsigned char* pixels;   // bottom row first (a top-down file's rows reversed), RGB
                             // in each row, rows padded to 4 bytes as in the file
    int pixelBufferLength;   // bytes in pixels: at least the size read, see below
    int imageWidth;
    int imageHeight;   // negative for a top-down file: draw |imageHeight| rows
    int pixelCount;    // imageWidth * imageHeight (held to the 32-bit range)
};
extern BitmapImageRecord BitmapImage;

// The file to read; the open-file chooser writes the picked path here, so the
// buffer is as long as a Windows path may be (MAX_PATH).
const int BITMAP_PATH_LENGTH = 260;
extern char bitmapPath[BITMAP_PATH_LENGTH];
// The info log, opened by the program before the first read. A failing read closes
// it and sets it to null.
extern FILE* infoLog;

// Reads bitmapPath into BitmapImage, replacing (and releasing) the previous image,
// and writes its account to infoLog. Returns the new pixel buffer, or null after
// writing the reason ending in " - Stop" and closing the log.
//
// The buffer holds |imageHeight| rows of 3 * imageWidth bytes padded to a multiple
// of 4 (what OpenGL reads with its default unpack alignment), taken from the file as
// far as it has them (also past a size that leaves out the fill bytes) and zero
// beyond, whenever the file is that long or those rows are at most 24 times the
// bytes read plus 3 per row: always when the size was computed (size entry 0) from
// one bit per pixel or more. A hostile file's rows can be longer than that (a tiny
// size entry under a huge width); pixelBufferLength tells what the buffer holds in
// any case, and drawing must not read past it.
unsigned char* ReadBitmapFile();

// The same from a stream opened on bitmapPath's file and standing at its start
// (for tests): closes `image` on every path.
unsigned char* ReadBitmapStream(FILE* image);
