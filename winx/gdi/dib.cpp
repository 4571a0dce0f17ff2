// Reading BITMAPINFO headers and the pixels of the rows they describe.
#include "gdi/dib.h"

#include <climits>
#include <cstring>

namespace winx {

namespace {

// Turns a BITMAPINFO in memory into a DibFormat and converts single pixels between a DIB's row
// layout and 0xRRGGBB. ReadDibFormat checks the header against the bytes available, starts from
// PlainDibFormat for stride and default masks, then replaces the masks and colour table with those
// stored. ReadDibPixel and WriteDibPixel work from that format and a pointer to the row; finding
// the row, top-down or not, and keeping x within it are left to the caller. Multi-byte values are
// assembled byte by byte, so neither alignment nor the host's byte order matters.
uint32_t Read32(const BYTE* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint32_t Read16(const BYTE* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }

const size_t CORE_HEADER = 12, INFO_HEADER = 40;

// The position of a mask's lowest bit and its width.
void MaskShape(DWORD mask, int* shift, int* bits) {
    *shift = 0;
    *bits = 0;
    // Without this the search for the lowest set bit would never end. A mask of 0x03E0 gives shift
    // 5 and 5 bits; only the lowest run of ones is counted.
    if (!mask) return;
    while (!(mask & 1)) {
        mask >>= 1;
        ++*shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++*bits;
    }
}

// A channel of `bits` bits widened to 8, so that the full value gives 255.
uint32_t Widen(uint32_t value, int bits) {
    if (bits <= 0) return 0;
    if (bits >= 8) return value >> (bits - 8);
    uint32_t out = value << (8 - bits);
    // Repeats the value's own bits downwards until 8 are filled. Five bits of 31 become 248, then
    // 248 | 7 = 255; 16 becomes 128 | 4 = 132.
    for (int filled = bits; filled < 8; filled += bits) out |= out >> bits;
    return out & 0xFF;
}

// Undoes Widen by keeping the top bits: 132 in five bits is 16 again. Channels wider than 8 bits
// get zeros at the bottom.
uint32_t Narrow(uint32_t value8, int bits) {
    if (bits <= 0) return 0;
    if (bits >= 8) return value8 << (bits - 8);
    return value8 >> (8 - bits);
}

}   // namespace

DibFormat PlainDibFormat(LONG width, LONG height, int bitsPerPixel) {
    DibFormat format;
    format.width = width;
    format.height = height;
    format.bitsPerPixel = bitsPerPixel;
    // Rows are padded to whole 32-bit units: 3 pixels of 24 bits are 72 bits, which take 3 units
    // or 12 bytes. The width must not be negative, as it is cast to size_t.
    format.stride = (size_t(width) * size_t(bitsPerPixel) + 31) / 32 * 4;
    if (bitsPerPixel == 16) {
        format.masks[0] = 0x7C00;
        format.masks[1] = 0x03E0;
        format.masks[2] = 0x001F;
    } else if (bitsPerPixel == 32) {
        format.masks[0] = 0xFF0000;
        format.masks[1] = 0x00FF00;
        format.masks[2] = 0x0000FF;
    } else if (bitsPerPixel == 1) {
        format.colours = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
    }
    return format;
}

// Returns false for a header it cannot use, and writes format and headerBytes only on success.
bool ReadDibFormat(const void* info, size_t available, UINT usage, DibFormat* format, size_t* headerBytes) {
    if (!info || available < 4) return false;
    const BYTE* p = static_cast<const BYTE*>(info);
    uint32_t size = Read32(p);
    if (size < CORE_HEADER || size > available) return false;
    int64_t width, height;
    uint32_t planes, bitCount, compression = BI_RGB, used = 0;
    bool core = size < INFO_HEADER;
    if (core) {
        // Header sizes from 13 to 39 are refused; from 40 up the fields of a BITMAPINFOHEADER are
        // read.
        if (size != CORE_HEADER) return false;
        width = Read16(p + 4);
        height = Read16(p + 6);
        planes = Read16(p + 8);
        bitCount = Read16(p + 10);
    } else {
        width = int32_t(Read32(p + 4));
        height = int32_t(Read32(p + 8));
        planes = Read16(p + 12);
        bitCount = Read16(p + 14);
        compression = Read32(p + 16);
        used = Read32(p + 32);
    }
    bool depthKnown =
        bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
    bool plain = compression == BI_RGB || (compression == BI_BITFIELDS && (bitCount == 16 || bitCount == 32));
    if (planes != 1 || !depthKnown || !plain || width <= 0 || height == 0) return false;
    // A negative height means the top row comes first. In 64 bits even the lowest 32-bit height
    // can be negated, and the next check then refuses it as more than INT_MAX rows.
    int64_t rows = height < 0 ? -height : height;
    uint64_t stride = (uint64_t(width) * bitCount + 31) / 32 * 4;
    if (rows > INT_MAX || width > INT_MAX || stride * uint64_t(rows) > MOST_DIB_BYTES) return false;

    DibFormat out = PlainDibFormat(LONG(width), LONG(rows), int(bitCount));
    out.topDown = height < 0;
    out.colours.clear();
    // Offset of the next unread part: header, masks, colours. It never passes available, so the
    // subtractions below cannot wrap around.
    size_t at = size;
    if (compression == BI_BITFIELDS) {
        // The three masks follow a BITMAPINFOHEADER; larger headers hold them inside.
        size_t masksAt = size == INFO_HEADER ? size : INFO_HEADER;
        if (masksAt + 12 > available) return false;
        for (int i = 0; i < 3; ++i) out.masks[i] = Read32(p + masksAt + 4 * i);
        if (size == INFO_HEADER) at += 12;
    }
    if (bitCount <= 8) {
        uint32_t most = 1u << bitCount;
        // A count of zero, or one beyond what the depth can index, means the full table. A 4-bit
        // DIB with 5 used colours has just 5 entries.
        uint32_t count = used && used < most ? used : most;
        size_t entry = core ? 3 : (usage == DIB_PAL_COLORS ? 2 : 4);
        if (uint64_t(count) * entry > available - at) return false;
        for (uint32_t i = 0; i < count; ++i) {
            const BYTE* e = p + at + i * entry;
            RGBQUAD colour{};
            if (entry == 2) {
                // A palette index: the default palette's first entries are black and white.
                uint32_t index = Read16(e);
                BYTE level = index == 0 ? 0 : 255;
                colour = RGBQUAD{level, level, level, 0};
            } else {
                colour = RGBQUAD{e[0], e[1], e[2], 0};
            }
            out.colours.push_back(colour);
        }
        at += size_t(count) * entry;
    } else if (used && !core) {
        // A table of colours a deeper DIB does not need still comes before its bits.
        if (uint64_t(used) * 4 > available - at) return false;
        at += size_t(used) * 4;
    }
    *format = std::move(out);
    // By now the offset is where the pixel bits start when they directly follow the header.
    if (headerBytes) *headerBytes = at;
    return true;
}

uint32_t ReadDibPixel(const DibFormat& format, const BYTE* row, LONG x) {
    switch (format.bitsPerPixel) {
    case 1:
    case 4:
    case 8: {
        int bits = format.bitsPerPixel;
        size_t bit = size_t(x) * size_t(bits);
        // The leftmost pixel sits in a byte's highest bits. At 4 bits, x = 2 starts at bit 8 and
        // takes the upper half of byte 1; x = 3 takes the lower half.
        unsigned index = (row[bit / 8] >> (8 - bits - int(bit % 8))) & ((1u << bits) - 1);
        // A short colour table can leave indices without an entry; they read as black.
        if (index >= format.colours.size()) return 0;
        const RGBQUAD& c = format.colours[index];
        return uint32_t(c.rgbRed) << 16 | uint32_t(c.rgbGreen) << 8 | c.rgbBlue;
    }
    case 24: {
        const BYTE* p = row + size_t(x) * 3;
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }
    case 16:
    case 32: {
        uint32_t value = format.bitsPerPixel == 16 ? Read16(row + size_t(x) * 2) : Read32(row + size_t(x) * 4);
        uint32_t rgb = 0;
        for (int i = 0; i < 3; ++i) {
            int shift, bits;
            MaskShape(format.masks[i], &shift, &bits);
            // Masks are in red, green, blue order, so each turn pushes the earlier channels up by
            // 8 bits. With 5-5-5 masks 0x7C00 gives 31, widened to 255, and ends as 0xFF0000.
            rgb = rgb << 8 | Widen((value & format.masks[i]) >> shift, bits);
        }
        return rgb;
    }
    default: return 0;
    }
}

// Picks the least sum of squared channel differences. The first entry wins a tie, an exact match
// ends the search, and an empty table gives 0.
int NearestColour(const DibFormat& format, uint32_t rgb) {
    int best = 0;
    long bestDistance = LONG_MAX;
    for (size_t i = 0; i < format.colours.size(); ++i) {
        const RGBQUAD& c = format.colours[i];
        long dr = long((rgb >> 16) & 0xFF) - c.rgbRed, dg = long((rgb >> 8) & 0xFF) - c.rgbGreen,
             db = long(rgb & 0xFF) - c.rgbBlue;
        long distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = int(i);
            if (!distance) break;
        }
    }
    return best;
}

void WriteDibPixel(const DibFormat& format, BYTE* row, LONG x, uint32_t rgb) {
    switch (format.bitsPerPixel) {
    case 1:
    case 4:
    case 8: {
        int bits = format.bitsPerPixel;
        size_t bit = size_t(x) * size_t(bits);
        int shift = 8 - bits - int(bit % 8);
        BYTE mask = BYTE(((1u << bits) - 1) << shift);
        BYTE& byte = row[bit / 8];
        // Neighbouring pixels share the byte, so only the masked bits change. At 4 bits and x = 2
        // the mask is 0xF0 and pixel 3 keeps its value.
        byte = BYTE((byte & ~mask) | ((unsigned(NearestColour(format, rgb)) << shift) & mask));
        return;
    }
    case 24: {
        BYTE* p = row + size_t(x) * 3;
        p[0] = BYTE(rgb);
        p[1] = BYTE(rgb >> 8);
        p[2] = BYTE(rgb >> 16);
        return;
    }
    case 16:
    case 32: {
        uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            int shift, bits;
            MaskShape(format.masks[i], &shift, &bits);
            uint32_t channel = (rgb >> (16 - 8 * i)) & 0xFF;
            // Bits outside the masks stay zero. In 5-5-5, 0x8040C0 narrows to 16, 8 and 24, which
            // combine as 0x4000 | 0x0100 | 0x0018 = 0x4118.
            value |= (Narrow(channel, bits) << shift) & format.masks[i];
        }
        if (format.bitsPerPixel == 16) {
            BYTE* p = row + size_t(x) * 2;
            p[0] = BYTE(value);
            p[1] = BYTE(value >> 8);
        } else {
            BYTE* p = row + size_t(x) * 4;
            for (int i = 0; i < 4; ++i) p[i] = BYTE(value >> (8 * i));
        }
        return;
    }
    default: return;
    }
}

}   // namespace winx
