// bitmap_read_cli FILE: reads a BMP as the image programs do, with the info log
// going to /dev/null, and prints its size; a whole process to time against cat.
#include "readers/bitmap_reader.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: bitmap_read_cli FILE\n");
        return 2;
    }
    snprintf(bitmapPath, sizeof bitmapPath, "%s", argv[1]);
    infoLog = fopen("/dev/null", "w");
    if (ReadBitmapFile() == nullptr) {
        fprintf(stderr, "bitmap_read_cli: cannot read %s\n", argv[1]);
        return 1;
    }
    printf("%d x %d\n", BitmapImage.imageWidth, BitmapImage.imageHeight);
    return 0;
}
