// libFuzzer target: winx's reading of DIB headers (BITMAPINFO, BITMAPCOREINFO
// and the packed DIBs of bitmap resources) on any bytes. Every format it
// accepts must lie inside the bytes given, and every pixel of the rows the
// bytes hold is read and written back, so that a row or a colour index
// reaching outside shows as an overflow.
#include "gdi/dib.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

static volatile uint32_t sink;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    winx::DibFormat format;
    size_t header = 0;
    for (UINT usage : {UINT(DIB_RGB_COLORS), UINT(DIB_PAL_COLORS)}) {
        if (!winx::ReadDibFormat(data, size, usage, &format, &header)) continue;
        size_t rowBytes = (size_t(format.width) * size_t(format.bitsPerPixel) + 7) / 8;
        if (header > size || format.width <= 0 || format.height <= 0 || format.stride < rowBytes ||
            format.ImageSize() > winx::MOST_DIB_BYTES || format.colours.size() > 256) {
            abort();
        }
        // The rows the bytes after the header hold, as a bitmap resource keeps them.
        size_t rows = std::min<size_t>((size - header) / format.stride, size_t(format.height));
        std::vector<BYTE> copy(data + header, data + header + rows * format.stride);
        uint32_t sum = 0;
        for (size_t y = 0; y < rows; ++y) {
            BYTE* row = copy.data() + y * format.stride;
            for (LONG x = 0; x < format.width; ++x) {
                uint32_t rgb = winx::ReadDibPixel(format, row, x);
                winx::WriteDibPixel(format, row, x, rgb ^ 0x010101);
                sum += rgb;
            }
        }
        sink = sum;
    }
    return 0;
}
