// Resources embedded at build time (tools/embed_resources): finding them
// (FindResource, LoadResource), the string tables (LoadString), the program's
// icons (LoadIcon) and their pixels for the window manager.
#include "internal.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

// A program built without a .rc has no table; the weak reference is then null.
extern "C" const WinxResourceTable winxProgramResources __attribute__((weak));

namespace winx {

// A key holds either a number or a name. A pointer value that IS_INTRESOURCE accepts is the number
// itself and must not be read as text; the test has to come before name[0] is looked at.
ResourceKey KeyOf(LPCSTR name) {
    ResourceKey key;
    if (!name) return key;
    if (IS_INTRESOURCE(name)) {
        key.id = long(reinterpret_cast<uintptr_t>(name));
        key.valid = key.id != 0;
    } else if (name[0] == '#') {
        char* end = nullptr;
        key.id = strtol(name + 1, &end, 10);
        // "#101" means number 101. The digits must run to the end of the string and lie in 1 to
        // 65535, so "#", "#12x", "#0" and "#65536" all give an invalid key, which matches nothing.
        key.valid = end != name + 1 && !*end && key.id > 0 && key.id <= 0xFFFF;
    } else {
        key.name = name;
        key.valid = !key.name.empty();
    }
    return key;
}

ResourceKey KeyOf(LPCWSTR name) {
    // Null and numbers carry no text to convert, so they go to the narrow form as they are.
    if (!name || IS_INTRESOURCE(name)) return KeyOf(reinterpret_cast<LPCSTR>(name));
    std::string ansi = AnsiOf(name);
    // The key keeps its own copy of the name, so the temporary string may die on return.
    return KeyOf(ansi.c_str());
}

namespace {

bool Matches(const ResourceKey& key, int id, const char* name) {
    if (!key.valid) return false;
    // The key's id decides the kind of comparison: from 0 up it is a number and fits an entry
    // without a name; below 0 the names are compared, ignoring case.
    return key.id >= 0 ? !name && id == key.id : name && strcasecmp(name, key.name.c_str()) == 0;
}

// The primary language the user's locale asks for (LANG and friends), 0 when unknown.
unsigned UserLanguage() {
    // The first of these that is set and not empty decides, in this order. "de_DE.UTF-8" gives
    // 0x07, since two letters are compared.
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* name : names) {
        const char* value = getenv(name);
        if (!value || !*value) continue;
        const struct {
            const char* prefix;
            unsigned language;
        } known[] = {{"de", 0x07}, {"en", 0x09}, {"fr", 0x0C}, {"es", 0x0A}, {"it", 0x10}, {"nl", 0x13}};
        for (const auto& k : known)
            if (strncmp(value, k.prefix, 2) == 0) return k.language;
        // A language outside the table ends the search too: with LC_ALL=C a German LANG is not
        // consulted.
        return 0;
    }
    return 0;
}

}   // namespace

// Searches the table once. A language of 0 or more asks for that exact language; -1 leaves the
// choice to the user's locale. Returns a pointer into the table, or null.
const WinxResource* FindResourceOf(const ResourceKey& type, const ResourceKey& name, int language) {
    // The address of the weak table is tested before anything reads it: a program without
    // resources would otherwise dereference null here.
    if (!&winxProgramResources || !type.valid || !name.valid) return nullptr;
    const WinxResourceTable& table = winxProgramResources;
    const WinxResource *neutral = nullptr, *user = nullptr, *first = nullptr;
    unsigned userLanguage = UserLanguage();
    for (size_t i = 0; i < table.count; ++i) {
        const WinxResource& resource = table.resources[i];
        if (!Matches(type, resource.type, resource.typeName) || !Matches(name, resource.id, resource.name)) continue;
        if (language >= 0 && resource.language == language) return &resource;
        if (!first) first = &resource;
        // The low ten bits are the primary language, the rest the sublanguage: 0x0407 and 0x0807
        // both give 0x07, so either serves a German user.
        if (!neutral && (resource.language & 0x3FF) == 0) neutral = &resource;
        if (!user && userLanguage && (resource.language & 0x3FF) == userLanguage) user = &resource;
    }
    // FindResourceEx with a language looks for that one, then the neutral one.
    if (language >= 0) return language == 0 ? nullptr : neutral;
    // Without a requested language the order is the user's, then neutral, then whichever matching
    // entry the table lists first.
    return user ? user : neutral ? neutral : first;
}

const WinxResource* FindResourceEntry(int type, LPCSTR name) {
    ResourceKey key;
    // Just the number is set; FindResourceOf refuses invalid keys, so this relies on a new
    // ResourceKey starting out valid. FindString does the same.
    key.id = type;
    return FindResourceOf(key, KeyOf(name), -1);
}

namespace {

// The resource an HRSRC names: a pointer into the table, checked.
const WinxResource* ResourceOf(HRSRC handle) {
    if (!&winxProgramResources || !handle) return nullptr;
    const WinxResourceTable& table = winxProgramResources;
    const WinxResource* resource = reinterpret_cast<const WinxResource*>(handle);
    // The handle is compared with the address of each entry and not read through, so a stray value
    // gives null and no bad access.
    for (size_t i = 0; i < table.count; ++i)
        if (&table.resources[i] == resource) return resource;
    return nullptr;
}

// String `id` of the program's string tables: its UTF-16 units and count.
bool FindString(UINT id, const unsigned char** units, size_t* length, const WinxResource** block) {
    ResourceKey type, name;
    type.id = WINX_RESOURCE_STRING;
    // Strings are stored in blocks of 16, numbered from 1. String 100 is in block 100 / 16 + 1 =
    // 7, at position 100 & 15 = 4.
    name.id = long((id >> 4) + 1);
    if (name.id > 0xFFFF) return false;
    const WinxResource* resource = FindResourceOf(type, name, -1);
    if (!resource || !resource->data) return false;
    size_t at = 0;
    // Each string is a 16-bit count followed by that many UTF-16 units, with no terminator, so
    // reaching one means stepping over those before it.
    for (UINT i = 0; i < 16; ++i) {
        if (at + 2 > resource->size) return false;
        size_t count = resource->data[at] | size_t(resource->data[at + 1]) << 8;
        at += 2;
        // Dividing what is left avoids doubling the count. `at` is no larger than size after the
        // check above, so the subtraction cannot wrap.
        if (count > (resource->size - at) / 2) return false;
        if (i == (id & 15)) {
            *units = resource->data + at;
            *length = count;
            *block = resource;
            // An unused position has count 0 and is reported as not found; LoadStringW's cache
            // depends on that.
            return count > 0;
        }
        at += 2 * count;
    }
    return false;
}

// The caller vouches for 2 * length readable bytes, which FindString has checked. Units are put
// together from bytes, so the data need not be aligned.
std::wstring WideOfUnits(const unsigned char* units, size_t length) {
    std::wstring text;
    for (size_t i = 0; i < length; ++i) {
        unsigned unit = units[2 * i] | unsigned(units[2 * i + 1]) << 8;
        // A surrogate pair is one character; a WCHAR holds any code point.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < length) {
            unsigned low = units[2 * i + 2] | unsigned(units[2 * i + 3]) << 8;
            if (low >= 0xDC00 && low < 0xE000) {
                // D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The result can
                // therefore be shorter than the unit count.
                text.push_back(WCHAR(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
                ++i;
                continue;
            }
        }
        // Half a pair on its own is kept as it stands.
        text.push_back(WCHAR(unit));
    }
    return text;
}

}   // namespace

namespace {

// ---- .ico files --------------------------------------------------------------------
uint32_t Read16(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
// Little-endian and read bytewise, so any offset will do; the callers check the bounds first.
uint32_t Read32(const unsigned char* p) { return Read16(p) | Read16(p + 2) << 16; }

// One image of an icon: a BITMAPINFOHEADER with the doubled height, a palette
// for 8 bits a pixel and fewer, the colour rows and the AND mask, both bottom-up.
bool DecodeIconImage(const unsigned char* data, size_t size, IconImage* image) {
    if (size < 40) return false;   // also too short for a PNG signature we could read
    // PNG images inside an icon are not decoded; the callers skip them and go on with the other
    // entries.
    if (memcmp(data, "\x89PNG", 4) == 0) return false;
    uint32_t headerSize = Read32(data);
    int32_t width = int32_t(Read32(data + 4)), doubledHeight = int32_t(Read32(data + 8));
    uint32_t bits = Read16(data + 14), compression = Read32(data + 16), coloursUsed = Read32(data + 32);
    if (headerSize < 40 || headerSize > size || compression != 0) return false;
    // These limits also keep the size arithmetic below small: neither side exceeds 256 pixels.
    if (width <= 0 || width > 256 || doubledHeight <= 0 || doubledHeight % 2 || doubledHeight > 512) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    size_t height = size_t(doubledHeight / 2), w = size_t(width);
    // A colour count of 0 stands for the full palette, 16 entries at 4 bits.
    size_t paletteCount = bits <= 8 ? (coloursUsed ? coloursUsed : 1u << bits) : 0;
    if (paletteCount > 256) return false;
    size_t paletteAt = headerSize, colourAt = paletteAt + 4 * paletteCount;
    // Rows are padded to 4 bytes. At 17 pixels and 4 bits, 68 bits take 12 bytes of colour, and
    // the mask row takes 4.
    size_t colourStride = (w * bits + 31) / 32 * 4, maskStride = (w + 31) / 32 * 4;
    size_t maskAt = colourAt + colourStride * height;
    // The mask comes last, so this one check covers palette, colours and mask, and the loops below
    // read without further tests. A 32-bit image must have its mask as well.
    if (maskAt + maskStride * height > size) return false;

    image->width = width;
    image->height = int(height);
    image->argb.assign(w * height, 0);
    bool anyAlpha = false;
    for (size_t y = 0; y < height; ++y) {
        // The file stores the bottom row first; argb starts with the top one.
        const unsigned char* row = data + colourAt + colourStride * (height - 1 - y);
        for (size_t x = 0; x < w; ++x) {
            uint32_t pixel;   // 0xAARRGGBB
            if (bits <= 8) {
                size_t bit = x * bits;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 is bit 12: byte 1,
                // shifted by 0, the low half.
                uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // An index past a short palette becomes opaque black instead of reading beyond it.
                pixel = index < paletteCount ? 0xFF000000u | (Read32(data + paletteAt + 4 * index) & 0xFFFFFF)
                                             : 0xFF000000u;
            } else if (bits == 24) {
                pixel = 0xFF000000u | Read16(row + 3 * x) | uint32_t(row[3 * x + 2]) << 16;
            } else {
                pixel = Read32(row + 4 * x);
                // Some 32-bit images leave every alpha byte 0. Taken literally they would be
                // invisible, so for them the mask decides.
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

}   // namespace

std::vector<IconImage> DecodeCursorFile(const unsigned char* data, size_t size, POINT* hotSpot) {
    std::vector<IconImage> images;
    *hotSpot = POINT{0, 0};
    // A .cur file is an .ico file of type 2 whose entries carry the hot spot.
    if (size < 6 || Read16(data) != 0 || Read16(data + 2) != 2) return images;
    size_t count = Read16(data + 4);
    if (6 + 16 * count > size) return images;
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* entry = data + 6 + 16 * i;
        size_t bytes = Read32(entry + 8), offset = Read32(entry + 12);
        // Comparing with size - offset avoids a sum that could wrap. A bad entry is skipped, not
        // the whole file.
        if (offset > size || bytes > size - offset) continue;
        IconImage image;
        if (!DecodeIconImage(data + offset, bytes, &image)) continue;
        // The hot spot belongs to the first image that decodes, which need not be the first entry,
        // so this must run before push_back.
        if (images.empty()) *hotSpot = POINT{LONG(Read16(entry + 4)), LONG(Read16(entry + 6))};
        images.push_back(std::move(image));
    }
    return images;
}

// The same directory layout as a cursor file, with type 1. An empty result means a bad header or
// no image that could be decoded.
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

namespace {

IconRecord* LookUpIcon(HICON icon) { return LookUpRecord(state.icons, icon, KIND_PROGRAM_ICON); }

}   // namespace

// Each image contributes width, height and then its pixels from the top row, one long apiece: 16
// by 16 and 32 by 32 together give 258 + 1026 = 1284 values.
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

// Picks the image nearest in width. On a tie the earlier one stays: for 24, with 16 and 32
// present, whichever the file lists first. The record still owns the result.
const IconImage* ProgramIconImage(HICON icon, int size) {
    IconRecord* record = LookUpIcon(icon);
    if (!record) return nullptr;
    const IconImage* best = nullptr;
    for (const IconImage& image : record->images)
        if (!best || std::abs(image.width - size) < std::abs(best->width - size)) best = &image;
    return best;
}

namespace {

// A program icon, loaded once: later calls return the same handle, as Windows
// shares the icons LoadIconA loads.
HICON LoadProgramIcon(LPCSTR name) {
    const WinxResource* resource = FindResourceEntry(WINX_RESOURCE_ICON, name);
    if (!resource) return nullptr;
    // Records are compared by table entry, not by name, so number 101 and "#101" share one icon.
    for (IconRecord& record : state.icons)
        if (record.used && record.resource == resource)
            return MakeHandle<HICON>(KIND_PROGRAM_ICON, size_t(&record - state.icons.data()), record.generation);
    // Decoding comes before a slot is claimed, so a failed load leaves no half-filled record
    // behind.
    std::vector<IconImage> images = DecodeIconFile(resource->data, resource->size);
    if (images.empty()) return nullptr;
    size_t slot = FreeSlot(state.icons);
    IconRecord& record = state.icons[slot];
    record.used = true;
    record.resource = resource;
    record.images = std::move(images);
    return MakeHandle<HICON>(KIND_PROGRAM_ICON, slot, record.generation);
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

// A null instance asks for a system icon, by number alone. With any other value the program's own
// table is searched, whatever the instance is.
HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name) {
    // The system's icons (IDI_*) exist as handles; the window manager draws its own.
    if (!instance) return IS_INTRESOURCE(name) ? MakeHandle<HICON>(KIND_ICON, size_t(uintptr_t(name)), 0) : nullptr;
    return LoadProgramIcon(name);
}

HRSRC WINAPI FindResourceExA(HMODULE, LPCSTR type, LPCSTR name, WORD language) {
    // The handle is the address of the table entry, which ResourceOf checks later. A WORD widens
    // to an int of 0 or more, so this call cannot reach the -1 that lets the locale choose.
    return reinterpret_cast<HRSRC>(const_cast<WinxResource*>(FindResourceOf(KeyOf(type), KeyOf(name), language)));
}

HRSRC WINAPI FindResourceExW(HMODULE, LPCWSTR type, LPCWSTR name, WORD language) {
    return reinterpret_cast<HRSRC>(const_cast<WinxResource*>(FindResourceOf(KeyOf(type), KeyOf(name), language)));
}

// Name comes before type here, the reverse of the Ex forms.
HRSRC WINAPI FindResourceA(HMODULE, LPCSTR name, LPCSTR type) {
    return reinterpret_cast<HRSRC>(const_cast<WinxResource*>(FindResourceOf(KeyOf(type), KeyOf(name), -1)));
}

HRSRC WINAPI FindResourceW(HMODULE, LPCWSTR name, LPCWSTR type) {
    return reinterpret_cast<HRSRC>(const_cast<WinxResource*>(FindResourceOf(KeyOf(type), KeyOf(name), -1)));
}

// The data stays where the program's image holds it, as on Windows: the handle is
// its address, and LockResource gives it back.
HGLOBAL WINAPI LoadResource(HMODULE, HRSRC handle) {
    // An entry without data still gets a non-null address, so that null from LoadResource means a
    // bad handle.
    static const unsigned char empty[1] = {0};
    const WinxResource* resource = ResourceOf(handle);
    if (!resource) return nullptr;
    return const_cast<unsigned char*>(resource->data ? resource->data : empty);
}

LPVOID WINAPI LockResource(HGLOBAL data) { return data; }

DWORD WINAPI SizeofResource(HMODULE, HRSRC handle) {
    // 0 stands for an unknown handle as well as for an empty resource.
    const WinxResource* resource = ResourceOf(handle);
    return resource ? DWORD(resource->size) : 0;
}

// Nothing was allocated, so there is nothing to free; FALSE is the success value of this call on
// Windows.
BOOL WINAPI FreeResource(HGLOBAL) { return FALSE; }

int WINAPI LoadStringW(HINSTANCE, UINT id, LPWSTR buffer, int size) {
    if (!buffer || size < 0) return 0;
    const unsigned char* units = nullptr;
    size_t length = 0;
    const WinxResource* block = nullptr;
    bool found = FindString(id, &units, &length, &block);
    if (size == 0) {
        // A read-only pointer to the string in the resource, not terminated.
        if (!found) return 0;
        // The resource holds UTF-16 while a WCHAR holds a code point, so the pointer handed out
        // leads to a converted copy, kept per block. All 16 places are made at once: growing the
        // list later could move strings callers already point to.
        auto& strings = state.resourceArea.wideStrings[block];
        if (strings.empty()) strings.resize(16);
        std::wstring& text = strings[id & 15];
        // Empty means not converted yet, as FindString does not report empty strings as found.
        if (text.empty()) text = WideOfUnits(units, length);
        *reinterpret_cast<const WCHAR**>(buffer) = text.c_str();
        return int(text.size());
    }
    std::wstring text = found ? WideOfUnits(units, length) : std::wstring();
    // Size is at least 1 here, and one place is kept for the terminator: 11 characters into a
    // buffer of 5 give 4 and a zero. A missing string leaves an empty buffer and returns 0.
    size_t count = std::min(text.size(), size_t(size - 1));
    std::copy(text.begin(), text.begin() + long(count), buffer);
    buffer[count] = 0;
    return int(count);
}

int WINAPI LoadStringA(HINSTANCE, UINT id, LPSTR buffer, int size) {
    // Size 0 is refused here; the pointer form exists in LoadStringW alone.
    if (!buffer || size <= 0) return 0;
    const unsigned char* units = nullptr;
    size_t length = 0;
    const WinxResource* block = nullptr;
    std::string text = FindString(id, &units, &length, &block) ? AnsiOf(WideOfUnits(units, length).c_str()) : "";
    // Counted in bytes after the conversion to ANSI, terminator left out.
    size_t count = std::min(text.size(), size_t(size - 1));
    memcpy(buffer, text.data(), count);
    buffer[count] = 0;
    return int(count);
}

}   // extern "C"
