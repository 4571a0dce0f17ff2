// Device-independent bitmaps: the layout a BITMAPINFO describes, and reading
// and writing their pixels as 0xRRGGBB values. A header handed over by a
// program or read from a file is checked here before any pixel is touched.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace winx {

struct DibFormat {
    LONG width = 0;
    LONG height = 0;                // rows, always positive
    bool topDown = false;           // a negative biHeight: the first row is the top one
    int bitsPerPixel = 0;           // 1, 4, 8, 16, 24 or 32
    DWORD masks[3] = {};            // red, green, blue at 16 and 32 bits
    std::vector<RGBQUAD> colours;   // the colour table at 1, 4 and 8 bits
    size_t stride = 0;              // bytes per row, a multiple of 4
    size_t ImageSize() const { return stride * size_t(height); }
};

// Pixels of no particular bitmap: rows from the top, 0xRRGGBB each.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgb;
    uint32_t& At(int x, int y) { return rgb[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t At(int x, int y) const { return rgb[size_t(y) * size_t(width) + size_t(x)]; }
};

// The largest DIB winx makes: its bits stay below 1 GiB.
const uint64_t MOST_DIB_BYTES = uint64_t(1) << 30;

// The format a BITMAPINFO (or BITMAPCOREINFO) describes; `available` bytes may
// be read at `info` (the header and its colour table). False for what winx
// does not draw: compressed rows, odd depths, sizes over MOST_DIB_BYTES, or a
// header or colour table reaching past `available`. `headerBytes` gets the
// size of the header with its colour table (where the bits of a packed DIB start).
// DIB_PAL_COLORS tables (indices into a palette) are read as the system's first colours.
bool ReadDibFormat(const void* info, size_t available, UINT usage, DibFormat* format, size_t* headerBytes = nullptr);
// The format of a bitmap of this size and depth (BI_RGB, the default colour table at 1 bit).
DibFormat PlainDibFormat(LONG width, LONG height, int bitsPerPixel);
// The row `y` counted from the top.
inline size_t DibRowOffset(const DibFormat& format, LONG y) {
    return (format.topDown ? size_t(y) : size_t(format.height - 1 - y)) * format.stride;
}
uint32_t ReadDibPixel(const DibFormat& format, const BYTE* row, LONG x);
void WriteDibPixel(const DibFormat& format, BYTE* row, LONG x, uint32_t rgb);
// The nearest entry of the colour table (for writing at 1, 4 and 8 bits).
int NearestColour(const DibFormat& format, uint32_t rgb);

inline uint32_t RgbOf(COLORREF colour) { return (colour & 0xFF) << 16 | (colour & 0xFF00) | ((colour >> 16) & 0xFF); }
inline COLORREF ColourOfRgb(uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}   // namespace winx
