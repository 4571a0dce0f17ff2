// Fonts for OpenGL text. CreateFontA finds the face through fontconfig, sizes it
// as GDI does and converts its 256 single-byte glyphs (Windows-1252) once, with
// FreeType, into monochrome bitmaps; SelectObject puts a font into a device
// context; GetCharWidthA reports the advances; wglUseFontBitmapsA turns the
// bitmaps into glBitmap display lists that advance by exactly those widths.
#include "internal.h"

#include <GL/gl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace winx {

namespace {

const int CODES = 256;
const int FACE_NAME_LIMIT = 31;   // LF_FACESIZE less the terminating zero
const int DEFAULT_CELL_HEIGHT = 16;
// Heights beyond this many pixels are taken as this: 256 glyphs of a larger
// font would cost hundreds of megabytes of bitmaps for no text anyone reads.
const int MAX_HEIGHT = 1024;

// One glyph as glBitmap wants it.
struct GlyphBitmap {
    int width = 0;
    int rows = 0;
    int left = 0;      // from the origin to the bitmap's left column
    int top = 0;       // from the base line up to the bitmap's top row
    int advance = 0;   // from this origin to the next, in pixels
    std::vector<GLubyte> bits;   // rows bottom to top, (width + 7) / 8 bytes each, leftmost pixel in the high bit
};

struct FontRecord {
    bool used = false;
    uint32_t generation = 0;
    std::vector<GlyphBitmap> glyphs;   // by character code
    std::string file;                  // the face, for its outlines
    int index = 0;
    bool embolden = false;             // bold or slanted by winx, the face's own style being neither
    bool oblique = false;
    bool deleted = false;              // DeleteObject came while a DC held it: freed when none does
};

// Never destroyed: the records stay reachable until the process has ended.
std::vector<FontRecord>& fonts = *new std::vector<FontRecord>;
HFONT systemFont = nullptr;

FontRecord* LookUpFont(const void* handle) { return LookUpRecord(fonts, handle, KIND_FONT); }

FT_Library FreeType() {
    static FT_Library library = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (FT_Init_FreeType(&library) != 0) {
            ReportError("FreeType cannot be started; fonts for OpenGL text are not available");
            library = nullptr;
        }
    }
    return library;
}

// What CreateFontA asks for, once its arguments are made sane.
struct FontRequest {
    std::string face;      // UTF-8
    int height;            // GDI's sign: > 0 cell height, < 0 em height, 0 the default
    int width;             // average character width, 0 for the face's own proportions
    int weight;            // 1 to 1000
    bool italic;
    DWORD pitchAndFamily;
};

// The generic fontconfig family a face-less or unknown request falls back to.
const char* GenericFamily(DWORD pitchAndFamily) {
    if ((pitchAndFamily & 3) == FIXED_PITCH) return "monospace";
    switch (pitchAndFamily & 0xF0) {
    case FF_ROMAN: return "serif";
    case FF_MODERN: return "monospace";
    case FF_SCRIPT: return "cursive";
    case FF_DECORATIVE: return "fantasy";
    default: return "sans-serif";
    }
}

// The free fonts from Debian's packages that stand in for the faces Windows
// programs ask for most, first choice first: metric-compatible ones where they
// exist (same advances, same line breaks), else the nearest design.
struct FaceSubstitute {
    const char* asked;
    const char* families[2];
};
const FaceSubstitute FACE_SUBSTITUTES[] = {
    {"Arial", {"Liberation Sans", "Arimo"}},
    {"Arial Narrow", {"Liberation Sans Narrow", nullptr}},
    {"Helvetica", {"Nimbus Sans", "Liberation Sans"}},
    {"MS Sans Serif", {"Liberation Sans", nullptr}},
    {"Microsoft Sans Serif", {"Liberation Sans", nullptr}},
    {"Times New Roman", {"Liberation Serif", "Tinos"}},
    {"Times", {"Nimbus Roman", "Liberation Serif"}},
    {"Courier New", {"Liberation Mono", "Cousine"}},
    {"Courier", {"Nimbus Mono PS", "Liberation Mono"}},
    {"Lucida Console", {"DejaVu Sans Mono", nullptr}},
    {"Consolas", {"DejaVu Sans Mono", nullptr}},
    {"Calibri", {"Carlito", nullptr}},
    {"Cambria", {"Caladea", nullptr}},
    {"Symbol", {"Standard Symbols PS", nullptr}},
    {"Comic Sans MS", {"Comic Neue", nullptr}},
    {"Verdana", {"DejaVu Sans", nullptr}},
    {"Tahoma", {"DejaVu Sans Condensed", "DejaVu Sans"}},
    {"Segoe UI", {"DejaVu Sans", nullptr}},
    {"Trebuchet MS", {"DejaVu Sans", nullptr}},
    {"Impact", {"DejaVu Sans Condensed", "DejaVu Sans"}},
    {"Georgia", {"DejaVu Serif", nullptr}},
    {"Palatino Linotype", {"P052", nullptr}},
    {"Book Antiqua", {"P052", nullptr}},
    {"Century Gothic", {"URW Gothic", nullptr}},
    {"Bookman Old Style", {"URW Bookman", nullptr}},
};

const FaceSubstitute* SubstituteFor(const std::string& face) {
    for (const FaceSubstitute& substitute : FACE_SUBSTITUTES)
        if (strcasecmp(face.c_str(), substitute.asked) == 0) return &substitute;
    return nullptr;
}

// The installed face nearest to the request: its file and its index in the file.
// False when there is no font at all.
bool MatchFace(const FontRequest& request, std::string* file, int* index) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return false;
    if (const FaceSubstitute* substitute = SubstituteFor(request.face))
        for (const char* family : substitute->families)
            if (family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (!request.face.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.face.c_str()));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(GenericFamily(request.pitchAndFamily)));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(request.weight));
    FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* path = nullptr;
    *index = 0;
    bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path;
    if (found) *file = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(match, FC_INDEX, 0, index);
    FcPatternDestroy(match);
    return found;
}

// Whether the face's own style is bold or italic. Asked of the face itself: the
// matched pattern may already claim the styles fontconfig would synthesize.
bool FaceIsBold(FT_Face face) {
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF) return os2->usWeightClass >= FW_SEMIBOLD;
    return face->style_flags & FT_STYLE_FLAG_BOLD;
}

bool FaceIsItalic(FT_Face face) { return face->style_flags & FT_STYLE_FLAG_ITALIC; }

// The face's cell (ascent above and descent below the base line) in font units:
// what GDI sizes a font by. TrueType and OpenType fonts give it in their OS/2 table.
void CellInFontUnits(FT_Face face, double* ascent, double* descent) {
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        *ascent = os2->usWinAscent;
        *descent = os2->usWinDescent;
    } else if (face->ascender - face->descender > 0) {
        *ascent = face->ascender;
        *descent = -face->descender;
    } else {
        *ascent = face->bbox.yMax;
        *descent = -face->bbox.yMin;
    }
}

// Sets the face's size as GDI maps a height: a positive height is the cell
// height (ascent + descent), a negative one the em height.
bool SetSize(FT_Face face, const FontRequest& request) {
    int height = request.height == 0 ? DEFAULT_CELL_HEIGHT : request.height;
    if (!FT_IS_SCALABLE(face)) {
        // A bitmap face: the strike nearest to the height asked for.
        if (face->num_fixed_sizes <= 0) return false;
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i)
            if (std::abs(face->available_sizes[i].height - std::abs(height)) <
                std::abs(face->available_sizes[best].height - std::abs(height)))
                best = i;
        return FT_Select_Size(face, best) == 0;
    }
    double em = -height;
    if (height > 0) {
        double ascent, descent;
        CellInFontUnits(face, &ascent, &descent);
        em = height * face->units_per_EM / (ascent + descent);
    }
    double emWidth = em;
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (request.width != 0 && os2 && os2->xAvgCharWidth > 0)
        emWidth = em * std::abs(request.width) / (os2->xAvgCharWidth * em / face->units_per_EM);
    auto to26Dot6 = [](double pixels) { return FT_F26Dot6(std::max(64.0, std::min(pixels, 4.0 * MAX_HEIGHT) * 64 + 0.5)); };
    // At 72 dots per inch a point is a pixel.
    return FT_Set_Char_Size(face, to26Dot6(emWidth), to26Dot6(em), 72, 72) == 0;
}

bool PixelSet(const FT_Bitmap& bitmap, int x, int row) {
    int pitch = bitmap.pitch;
    const unsigned char* line =
        pitch >= 0 ? bitmap.buffer + size_t(row) * pitch : bitmap.buffer + size_t(bitmap.rows - 1 - row) * -pitch;
    switch (bitmap.pixel_mode) {
    case FT_PIXEL_MODE_MONO: return line[x / 8] & (0x80 >> (x % 8));
    case FT_PIXEL_MODE_GRAY: return line[x] >= 128;
    case FT_PIXEL_MODE_BGRA: return line[4 * x + 3] >= 128;
    default: return false;
    }
}

// The glyph of a character code: through the Unicode map as Windows-1252, or for
// a symbol font without one, as the code stands or where Windows puts symbols.
FT_UInt GlyphIndex(FT_Face face, bool unicode, unsigned char code) {
    if (unicode) return FT_Get_Char_Index(face, Windows1252ToUnicode(code));
    FT_UInt index = FT_Get_Char_Index(face, code);
    return index ? index : FT_Get_Char_Index(face, 0xF000 + code);
}

// Renders one glyph (glyph 0, the face's default glyph, for codes it lacks) as a
// monochrome bitmap, made bold or slanted where the face's own style is not.
void ConvertGlyph(FT_Face face, FT_UInt index, bool embolden, bool oblique, GlyphBitmap* glyph) {
    // Hinted for one-bit output, which also rounds the advance to whole pixels.
    const FT_Int32 flags = FT_LOAD_TARGET_MONO;
    if (FT_Load_Glyph(face, index, flags) != 0 && (index == 0 || FT_Load_Glyph(face, 0, flags) != 0)) return;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (embolden) FT_GlyphSlot_Embolden(slot);
        if (oblique) FT_GlyphSlot_Oblique(slot);
    }
    glyph->advance = int((slot->advance.x + 32) >> 6);
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || !bitmap.buffer) return;
    glyph->width = int(bitmap.width);
    glyph->rows = int(bitmap.rows);
    glyph->left = slot->bitmap_left;
    glyph->top = slot->bitmap_top;
    size_t rowBytes = (bitmap.width + 7) / 8;
    glyph->bits.assign(rowBytes * bitmap.rows, 0);
    for (int row = 0; row < glyph->rows; ++row) {
        GLubyte* out = glyph->bits.data() + size_t(glyph->rows - 1 - row) * rowBytes;
        for (int x = 0; x < glyph->width; ++x)
            if (PixelSet(bitmap, x, row)) out[x / 8] |= GLubyte(0x80 >> (x % 8));
    }
}

// Opens the matched face, sizes it and converts the glyphs of all 256 codes.
bool ConvertFont(const FontRequest& request, FontRecord* font) {
    FT_Library library = FreeType();
    if (!library || !MatchFace(request, &font->file, &font->index)) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(library, font->file.c_str(), font->index, &face) != 0) return false;
    bool converted = SetSize(face, request);
    if (converted) {
        bool unicode = FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0;
        font->embolden = request.weight >= FW_SEMIBOLD && !FaceIsBold(face);
        font->oblique = request.italic && !FaceIsItalic(face);
        font->glyphs.assign(CODES, GlyphBitmap{});
        for (int code = 0; code < CODES; ++code)
            ConvertGlyph(face, GlyphIndex(face, unicode, (unsigned char)code), font->embolden, font->oblique,
                         &font->glyphs[code]);
    }
    FT_Done_Face(face);
    return converted;
}

HFONT AddFont(const FontRequest& request) {
    FontRecord converted;
    if (!ConvertFont(request, &converted)) return nullptr;
    size_t slot = FreeSlot(fonts);
    FontRecord& font = fonts[slot];
    uint32_t generation = font.generation;
    font = std::move(converted);
    font.used = true;
    font.generation = generation;
    return MakeHandle<HFONT>(KIND_FONT, slot, font.generation);
}

// The font a DC starts with, as Windows' bold system font; made when first needed.
HFONT SystemFont() {
    if (!LookUpFont(systemFont))
        systemFont = AddFont(FontRequest{"", DEFAULT_CELL_HEIGHT, 0, FW_BOLD, false, FF_SWISS});
    return systemFont;
}

// The font selected in a DC, or null when the DC is not valid or no font can be had.
FontRecord* SelectedFont(HDC dc) {
    DcRecord* record = LookUpDc(dc);
    if (!record) return nullptr;
    FontRecord* font = LookUpFont(record->font);
    return font ? font : LookUpFont(SystemFont());
}

}  // namespace

bool OpenSelectedFace(HDC dc, OutlineFace* out) {
    FontRecord* font = SelectedFont(dc);
    FT_Library library = FreeType();
    FT_Face face = nullptr;
    if (!font || !library || FT_New_Face(library, font->file.c_str(), font->index, &face) != 0) return false;
    out->face = face;
    out->unicode = FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0;
    out->embolden = font->embolden;
    out->oblique = font->oblique;
    return true;
}

unsigned GlyphOfCode(const OutlineFace& face, unsigned char code) { return GlyphIndex(face.face, face.unicode, code); }

std::string FamilyOfFont(HFONT font) {
    FontRecord* record = LookUpFont(font);
    FT_Library library = FreeType();
    FT_Face face = nullptr;
    if (!record || !library || FT_New_Face(library, record->file.c_str(), record->index, &face) != 0) return "";
    std::string family = face->family_name ? face->family_name : "";
    FT_Done_Face(face);
    return family;
}

bool DeleteFont(HGDIOBJ object) {
    FontRecord* font = LookUpFont(object);
    // The font a DC starts with stays, as Windows' stock fonts do.
    if (!font || font->deleted || object == systemFont) return false;
    // A font still selected into a DC goes when the DC lets it go (as Windows
    // and Wine do it); until then the DC draws with it.
    font->deleted = true;
    FreeFontIfUnused(static_cast<HFONT>(object));
    return true;
}

void FreeFontIfUnused(HFONT handle) {
    FontRecord* font = LookUpFont(handle);
    if (!font || !font->deleted) return;
    for (const DcRecord& dc : state.dcs)
        if (dc.used && dc.font == handle) return;
    uint32_t generation = font->generation + 1;
    *font = FontRecord{};
    font->generation = generation;
}

}  // namespace winx

using namespace winx;

extern "C" {

// The escapement and orientation (rotated text), underline and strike-out do not
// reach glyph bitmaps and are not kept; every quality gives one-bit glyphs, which
// is what glBitmap draws; every character set is read as Windows-1252.
HFONT WINAPI CreateFontA(int height, int width, int, int, int weight, DWORD italic, DWORD, DWORD, DWORD, DWORD,
                         DWORD, DWORD, DWORD pitchAndFamily, LPCSTR faceName) {
    FontRequest request;
    if (faceName) request.face = ToUtf8(std::string(faceName, strnlen(faceName, FACE_NAME_LIMIT)));
    request.height = int(std::clamp<long>(height, -MAX_HEIGHT, MAX_HEIGHT));
    request.width = int(std::clamp<long>(width, -MAX_HEIGHT, MAX_HEIGHT));
    request.weight = weight <= 0 ? FW_NORMAL : std::min(weight, 1000);
    request.italic = italic != 0;
    request.pitchAndFamily = pitchAndFamily;
    return AddFont(request);
}

}  // extern "C"

namespace winx {

bool IsFont(HGDIOBJ object) {
    FontRecord* font = LookUpFont(object);
    return font && !font->deleted;
}

// SelectObject's part for fonts (objects.cpp dispatches by the kind of handle).
HFONT SelectFontInto(DcRecord* record, HGDIOBJ object) {
    FontRecord* font = LookUpFont(object);
    if (!record || !font || font->deleted) return nullptr;
    HFONT previous = LookUpFont(record->font) ? record->font : SystemFont();
    record->font = static_cast<HFONT>(object);
    FreeFontIfUnused(previous);
    return previous;
}

}  // namespace winx

extern "C" {

// Single-byte codes only: the ANSI entry point knows no others.
BOOL WINAPI GetCharWidthA(HDC dc, UINT first, UINT last, LPINT widths) {
    FontRecord* font = SelectedFont(dc);
    if (!font || !widths || first > last || last >= UINT(CODES)) return FALSE;
    for (UINT code = first; code <= last; ++code) widths[code - first] = font->glyphs[code].advance;
    return TRUE;
}

// List listBase + i draws the glyph of code first + i at the raster position in
// the raster colour and moves the raster position on by the glyph's advance.
BOOL WINAPI wglUseFontBitmapsA(HDC dc, DWORD first, DWORD count, DWORD listBase) {
    FontRecord* font = SelectedFont(dc);
    if (!font || !glXGetCurrentContext() || uint64_t(first) + count > uint64_t(CODES) || listBase == 0) return FALSE;
    // The bitmaps are packed byte rows; the caller's unpacking state comes back afterwards.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    for (DWORD i = 0; i < count; ++i) {
        const GlyphBitmap& glyph = font->glyphs[first + i];
        glNewList(listBase + i, GL_COMPILE);
        glBitmap(glyph.width, glyph.rows, GLfloat(-glyph.left), GLfloat(glyph.rows - glyph.top),
                 GLfloat(glyph.advance), 0, glyph.bits.empty() ? nullptr : glyph.bits.data());
        glEndList();
    }
    glPopClientAttrib();
    return TRUE;
}

}  // extern "C"
