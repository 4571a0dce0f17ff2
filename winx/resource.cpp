// Resources embedded at build time (tools/embed_resources): finding them, the
// program's icons (LoadIconA) and their pixels for the window manager.
#include "internal.h"

#include <cstring>
#include <strings.h>

// A program built without a .rc has no table; the weak reference is then null.
extern "C" const WinxResourceTable winxProgramResources __attribute__((weak));

namespace winx {

const WinxResource* FindResourceEntry(int type, LPCSTR name) {
    if (!&winxProgramResources || !name) return nullptr;
    long id = -1;
    if (IS_INTRESOURCE(name)) {
        id = long(reinterpret_cast<uintptr_t>(name));
    } else if (name[0] == '#') {
        char* end = nullptr;
        id = strtol(name + 1, &end, 10);
        if (end == name + 1 || *end || id <= 0 || id > 0xFFFF) return nullptr;
    }
    const WinxResourceTable& table = winxProgramResources;
    for (size_t i = 0; i < table.count; ++i) {
        const WinxResource& resource = table.resources[i];
        if (resource.type != type) continue;
        bool match = id >= 0 ? !resource.name && resource.id == id
                             : resource.name && strcasecmp(resource.name, name) == 0;
        if (match) return &resource;
    }
    return nullptr;
}

// ---- .ico files --------------------------------------------------------------------
static uint32_t Read16(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
static uint32_t Read32(const unsigned char* p) { return Read16(p) | Read16(p + 2) << 16; }

// One image of an icon: a BITMAPINFOHEADER with the doubled height, a palette
// for 8 bits a pixel and fewer, the colour rows and the AND mask, both bottom-up.
static bool DecodeIconImage(const unsigned char* data, size_t size, IconImage* image) {
    if (size < 40) return false;   // also too short for a PNG signature we could read
    if (memcmp(data, "\x89PNG", 4) == 0) return false;
    uint32_t headerSize = Read32(data);
    int32_t width = int32_t(Read32(data + 4)), doubledHeight = int32_t(Read32(data + 8));
    uint32_t bits = Read16(data + 14), compression = Read32(data + 16), coloursUsed = Read32(data + 32);
    if (headerSize < 40 || headerSize > size || compression != 0) return false;
    if (width <= 0 || width > 256 || doubledHeight <= 0 || doubledHeight % 2 || doubledHeight > 512) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    size_t height = size_t(doubledHeight / 2), w = size_t(width);
    size_t paletteCount = bits <= 8 ? (coloursUsed ? coloursUsed : 1u << bits) : 0;
    if (paletteCount > 256) return false;
    size_t paletteAt = headerSize, colourAt = paletteAt + 4 * paletteCount;
    size_t colourStride = (w * bits + 31) / 32 * 4, maskStride = (w + 31) / 32 * 4;
    size_t maskAt = colourAt + colourStride * height;
    if (maskAt + maskStride * height > size) return false;

    image->width = width;
    image->height = int(height);
    image->argb.assign(w * height, 0);
    bool anyAlpha = false;
    for (size_t y = 0; y < height; ++y) {
        const unsigned char* row = data + colourAt + colourStride * (height - 1 - y);
        for (size_t x = 0; x < w; ++x) {
            uint32_t pixel;   // 0xAARRGGBB
            if (bits <= 8) {
                size_t bit = x * bits;
                uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                pixel = index < paletteCount ? 0xFF000000u | (Read32(data + paletteAt + 4 * index) & 0xFFFFFF)
                                             : 0xFF000000u;
            } else if (bits == 24) {
                pixel = 0xFF000000u | Read16(row + 3 * x) | uint32_t(row[3 * x + 2]) << 16;
            } else {
                pixel = Read32(row + 4 * x);
                anyAlpha = anyAlpha || (pixel >> 24) != 0;
            }
            image->argb[y * w + x] = pixel;
        }
    }
    // The AND mask makes pixels transparent, unless a 32-bit image carries alpha of its own.
    bool useMask = bits != 32 || !anyAlpha;
    for (size_t y = 0; y < height && useMask; ++y) {
        const unsigned char* row = data + maskAt + maskStride * (height - 1 - y);
        for (size_t x = 0; x < w; ++x) {
            uint32_t& pixel = image->argb[y * w + x];
            bool transparent = (row[x / 8] >> (7 - x % 8)) & 1;
            pixel = transparent ? 0 : pixel | 0xFF000000u;
        }
    }
    return true;
}

std::vector<IconImage> DecodeIconFile(const unsigned char* data, size_t size) {
    std::vector<IconImage> images;
    if (size < 6 || Read16(data) != 0 || Read16(data + 2) != 1) return images;
    size_t count = Read16(data + 4);
    if (6 + 16 * count > size) return images;
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* entry = data + 6 + 16 * i;
        size_t bytes = Read32(entry + 8), offset = Read32(entry + 12);
        if (offset > size || bytes > size - offset) continue;
        IconImage image;
        if (DecodeIconImage(data + offset, bytes, &image)) images.push_back(std::move(image));
    }
    return images;
}

static IconRecord* LookUpIcon(HICON icon) { return LookUpRecord(state.icons, icon, KIND_PROGRAM_ICON); }

std::vector<long> IconProperty(HICON icon) {
    std::vector<long> values;
    IconRecord* record = LookUpIcon(icon);
    if (!record) return values;
    for (const IconImage& image : record->images) {
        values.push_back(image.width);
        values.push_back(image.height);
        values.insert(values.end(), image.argb.begin(), image.argb.end());
    }
    return values;
}

// A program icon, loaded once: later calls return the same handle, as Windows
// shares the icons LoadIconA loads.
static HICON LoadProgramIcon(LPCSTR name) {
    const WinxResource* resource = FindResourceEntry(WINX_RESOURCE_ICON, name);
    if (!resource) return nullptr;
    for (IconRecord& record : state.icons)
        if (record.used && record.resource == resource)
            return MakeHandle<HICON>(KIND_PROGRAM_ICON, size_t(&record - state.icons.data()), record.generation);
    std::vector<IconImage> images = DecodeIconFile(resource->data, resource->size);
    if (images.empty()) return nullptr;
    size_t slot = FreeSlot(state.icons);
    IconRecord& record = state.icons[slot];
    record.used = true;
    record.resource = resource;
    record.images = std::move(images);
    return MakeHandle<HICON>(KIND_PROGRAM_ICON, slot, record.generation);
}

}  // namespace winx

using namespace winx;

extern "C" {

HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name) {
    // The system's icons (IDI_*) exist as handles; the window manager draws its own.
    if (!instance) return IS_INTRESOURCE(name) ? MakeHandle<HICON>(KIND_ICON, size_t(uintptr_t(name)), 0) : nullptr;
    return LoadProgramIcon(name);
}

}  // extern "C"
