// libFuzzer target: winx's .ico decoder on any bytes. Checks that every image it
// gives has the size it claims and reads each pixel, so that a picture made from
// bytes outside the data shows as an overflow.
//
// Only the decoder is linked from winx (resource.cpp); the handle table and the
// program state that its other functions use are left out, and these stand-ins
// take their place for the linker.
#include "internal.h"
#include "resource.h"

#include <cstdint>
#include <cstdlib>

namespace winx {
static State fuzzState;
State& state = fuzzState;
long HandleSlot(const void*, HandleKind) { return -1; }
uint32_t HandleGeneration(const void*) { return 0; }
}   // namespace winx

static volatile uint32_t sink;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint32_t sum = 0;
    for (const winx::IconImage& image : winx::DecodeIconFile(data, size)) {
        if (image.width < 1 || image.width > 256 || image.height < 1 || image.height > 256 ||
            image.argb.size() != size_t(image.width) * size_t(image.height)) {
            abort();
        }
        for (uint32_t pixel : image.argb) {
            sum += pixel;
        }
    }
    sink = sum;
    return 0;
}
