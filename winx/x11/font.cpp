// Fonts. CreateFontA/W and CreateFontIndirectA/W find the face through
// fontconfig and size it as GDI does; each font keeps its FreeType face open,
// sized, for its metrics and advances, and an Xft font of the same face and size
// for GDI text. For OpenGL text its 256 single-byte glyphs (Windows-1252) are
// converted once, when first asked for, into monochrome bitmaps: GetCharWidthA
// reports the advances; wglUseFontBitmapsA turns the bitmaps into glBitmap
// display lists that advance by exactly those widths. SelectObject puts a font
// into a device context.
#include "gdi/text_internal.h"

#include <GL/gl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <unordered_map>

namespace winx {

namespace {

const int CODES = 256;
const int FACE_NAME_LIMIT = 31;   // LF_FACESIZE less the terminating zero
const int DEFAULT_CELL_HEIGHT = 16;
// Heights beyond this many pixels are taken as this: 256 glyphs of a larger
// font would cost hundreds of megabytes of bitmaps for no text anyone reads.
const int MAX_HEIGHT = 1024;
// The slant FreeType gives an upright face made oblique (its FT_GlyphSlot_Oblique).
const double OBLIQUE_SHEAR = 0x0366A / 65536.0;

// One glyph as glBitmap wants it.
struct GlyphBitmap {
    int width = 0;
    int rows = 0;
    int left = 0;                // from the origin to the bitmap's left column
    int top = 0;                 // from the base line up to the bitmap's top row
    int advance = 0;             // from this origin to the next, in pixels
    std::vector<GLubyte> bits;   // rows bottom to top, (width + 7) / 8 bytes each, leftmost pixel in the high bit
};

// Another face, for the characters a font's own face lacks.
struct FallbackFace {
    std::string file;
    int index = 0;
    FT_Face face = nullptr;   // at the font's em size, natural proportions
    XftFont* xft = nullptr;   // opened when first drawn with
};

struct FontRecord {
    bool used = false;
    uint32_t generation = 0;
    LOGFONTW logical{};   // as the program described it
    std::string file;     // the face
    int index = 0;
    bool embolden = false;   // bold or slanted by winx, the face's own style being neither
    bool oblique = false;
    bool stock = false;     // a stock font: it stays, whatever DeleteObject is asked
    bool deleted = false;   // DeleteObject came while a DC held it: freed when none does
    double em = 0;          // the em square's height and width in pixels
    double emWidth = 0;
    FontMetrics metrics;
    FT_Face face = nullptr;   // open and sized for the whole life of the font
    // A font narrowed or widened by a width of its own: GDI steps by the face's
    // advances at its natural proportions, times this, rounded up (as Wine
    // does); `squareFace` is the face at those proportions.
    double widthScale = 1;
    FT_Face squareFace = nullptr;
    // Faces that have the characters this one lacks, as fontconfig finds them,
    // at the same size; by character, which of them draws it (-1: the font's own face).
    std::vector<FallbackFace> fallbacks;
    std::unordered_map<unsigned, int> faceOf;
    // The font made anew for a DC whose mapping scales it: by its device
    // height and width; they go with this font.
    std::vector<std::pair<std::pair<LONG, LONG>, HFONT>> scaled;
    bool realization = false;                     // one of those
    bool unicode = false;                         // the face has a Unicode map
    std::unordered_map<unsigned, int> advances;   // by character, as they are asked for
    std::vector<GlyphBitmap> glyphs;              // by character code, once OpenGL lists need them
    XftFont* xft = nullptr;                       // opened when GDI first draws with it
};

}   // namespace

// The state record's fonts: made at the first use, never destroyed, so that
// the records stay reachable until the process has ended.
struct FontTable {
    std::vector<FontRecord> records;
    HFONT stock[DEFAULT_GUI_FONT + 1] = {};
    bool freeTypeTried = false;
    FT_Library freeType = nullptr;
};

namespace {

FontTable& Fonts() {
    if (!state.fonts) state.fonts = new FontTable;
    return *state.fonts;
}

FontRecord* LookUpFont(const void* handle) { return LookUpRecord(Fonts().records, handle, KIND_FONT); }

FT_Library FreeType() {
    FontTable& table = Fonts();
    if (!table.freeTypeTried) {
        table.freeTypeTried = true;
        if (FT_Init_FreeType(&table.freeType) != 0) {
            ReportError("FreeType cannot be started; fonts are not available");
            table.freeType = nullptr;
        }
    }
    return table.freeType;
}

// What a font is asked to be, once the description is made sane.
struct FontRequest {
    std::string face;   // UTF-8: the face looked for
    int height;         // GDI's sign: > 0 cell height, < 0 em height, 0 the default
    int width;          // average character width, 0 for the face's own proportions
    int weight;         // 1 to 1000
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
// exist (same advances, same line breaks), else the nearest design. Windows'
// own raster fonts (System, Fixedsys, Terminal, MS Sans Serif) get the faces
// Wine gives them.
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
    {"MS Shell Dlg", {"Liberation Sans", nullptr}},
    {"MS Shell Dlg 2", {"Liberation Sans", nullptr}},
    {"System", {"Liberation Sans", nullptr}},
    {"Small Fonts", {"Liberation Sans", nullptr}},
    {"Fixedsys", {"Liberation Mono", nullptr}},
    {"Terminal", {"Liberation Mono", nullptr}},
    {"Times New Roman", {"Liberation Serif", "Tinos"}},
    {"Times", {"Nimbus Roman", "Liberation Serif"}},
    {"MS Serif", {"Liberation Serif", nullptr}},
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

const TT_OS2* Os2Of(FT_Face face) {
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    return os2 && os2->version != 0xFFFF ? os2 : nullptr;
}

// Whether the face's own style is bold or italic. Asked of the face itself: the
// matched pattern may already claim the styles fontconfig would synthesize.
bool FaceIsBold(FT_Face face) {
    if (const TT_OS2* os2 = Os2Of(face)) return os2->usWeightClass >= FW_SEMIBOLD;
    return face->style_flags & FT_STYLE_FLAG_BOLD;
}

bool FaceIsItalic(FT_Face face) { return face->style_flags & FT_STYLE_FLAG_ITALIC; }

// The face's cell (ascent above and descent below the base line) in font units:
// what GDI sizes a font by. TrueType and OpenType fonts give it in their OS/2 table.
void CellInFontUnits(FT_Face face, double* ascent, double* descent) {
    const TT_OS2* os2 = Os2Of(face);
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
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
bool SetSize(FT_Face face, const FontRequest& request, FontRecord* font) {
    int height = request.height == 0 ? DEFAULT_CELL_HEIGHT : request.height;
    if (!FT_IS_SCALABLE(face)) {
        // A bitmap face: the strike nearest to the height asked for.
        if (face->num_fixed_sizes <= 0) return false;
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i)
            if (std::abs(face->available_sizes[i].height - std::abs(height)) <
                std::abs(face->available_sizes[best].height - std::abs(height)))
                best = i;
        font->em = font->emWidth = face->available_sizes[best].y_ppem / 64.0;
        return FT_Select_Size(face, best) == 0;
    }
    double em = -height;
    if (height > 0) {
        double ascent, descent;
        CellInFontUnits(face, &ascent, &descent);
        em = height * face->units_per_EM / (ascent + descent);
    }
    double emWidth = em;
    const TT_OS2* os2 = Os2Of(face);
    if (request.width != 0 && os2 && os2->xAvgCharWidth > 0)
        emWidth = em * std::abs(request.width) / (os2->xAvgCharWidth * em / face->units_per_EM);
    auto clamp = [](double pixels) { return std::max(1.0, std::min(pixels, 4.0 * MAX_HEIGHT)); };
    font->em = clamp(em);
    font->emWidth = clamp(emWidth);
    // At 72 dots per inch a point is a pixel.
    auto to26Dot6 = [](double pixels) { return FT_F26Dot6(pixels * 64 + 0.5); };
    return FT_Set_Char_Size(face, to26Dot6(font->emWidth), to26Dot6(font->em), 72, 72) == 0;
}

// The family bits of tmPitchAndFamily, from what the face says of its design.
BYTE FamilyOfFace(FT_Face face) {
    if (FT_IS_FIXED_WIDTH(face)) return FF_MODERN;
    const TT_OS2* os2 = Os2Of(face);
    if (!os2) return FF_SWISS;
    switch (os2->sFamilyClass >> 8) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7: return FF_ROMAN;
    case 9: return FF_DECORATIVE;
    case 10: return FF_SCRIPT;
    default: return FF_SWISS;
    }
}

// The metrics GDI reports for a TrueType face at the size set: each part of the
// cell rounded from the face's own figures (as Wine has them), the cell exactly
// the height asked for when a cell height was asked for.
void MeasureFace(FT_Face face, const FontRequest& request, FontRecord* font) {
    FontMetrics& m = font->metrics;
    m.fixedPitch = FT_IS_FIXED_WIDTH(face);
    m.scalable = FT_IS_SCALABLE(face);
    m.family = FamilyOfFace(face);
    m.italic = request.italic || FaceIsItalic(face);
    const TT_OS2* os2 = Os2Of(face);
    if (font->embolden)
        m.weight = std::max(request.weight, int(FW_BOLD));
    else if (os2)
        m.weight = os2->usWeightClass;
    else
        m.weight = FaceIsBold(face) ? FW_BOLD : FW_NORMAL;
    if (!m.scalable) {
        const FT_Size_Metrics& size = face->size->metrics;
        m.ascent = int((size.ascender + 32) >> 6);
        m.descent = int((-size.descender + 32) >> 6);
        m.height = m.ascent + m.descent;
        m.internalLeading = std::max(0, m.height - int(font->em + 0.5));
        m.aveCharWidth = int((size.max_advance + 32) >> 6) / 2;
        m.maxCharWidth = int((size.max_advance + 32) >> 6);
        return;
    }
    double scale = font->em / face->units_per_EM;
    double scaleX = font->emWidth / face->units_per_EM;
    double ascent, descent;
    CellInFontUnits(face, &ascent, &descent);
    m.ascent = int(std::lround(ascent * scale));
    if (request.height > 0) {
        m.height = request.height;
        m.descent = m.height - m.ascent;
    } else {
        m.descent = int(std::lround(descent * scale));
        m.height = m.ascent + m.descent;
    }
    m.internalLeading = std::max(0, int(std::lround((ascent + descent - face->units_per_EM) * scale)));
    const TT_HoriHeader* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (hhea) {
        double gap = hhea->Line_Gap - ((ascent + descent) - (hhea->Ascender - hhea->Descender));
        m.externalLeading = std::max(0, int(std::lround(gap * scale)));
    }
    if (os2 && os2->xAvgCharWidth > 0)
        m.aveCharWidth = int(std::lround(os2->xAvgCharWidth * scaleX));
    else if (FT_Load_Char(face, 'x', FT_LOAD_TARGET_MONO) == 0)
        m.aveCharWidth = int((face->glyph->advance.x + 32) >> 6);
    m.maxCharWidth = int(std::lround((face->bbox.xMax - face->bbox.xMin) * scaleX));
    if (request.width != 0 && os2 && os2->xAvgCharWidth > 0) {
        int natural = std::max(1, int(std::lround(os2->xAvgCharWidth * scale)));
        font->widthScale = double(std::abs(request.width)) / natural;
        m.aveCharWidth = std::abs(request.width);
        m.maxCharWidth = int(std::lround((face->bbox.xMax - face->bbox.xMin) * scale * font->widthScale));
    }
    if (face->underline_thickness > 0) {
        m.underlineThickness = std::max(1, int(std::lround(face->underline_thickness * scale)));
        m.underlinePosition =
            std::max(1, int(std::lround(-face->underline_position * scale)) - m.underlineThickness / 2);
    }
    if (os2 && os2->yStrikeoutSize > 0) {
        m.strikeOutThickness = std::max(1, int(std::lround(os2->yStrikeoutSize * scale)));
        m.strikeOutPosition = int(std::lround(os2->yStrikeoutPosition * scale)) + m.strikeOutThickness / 2;
    } else {
        m.strikeOutThickness = m.underlineThickness;
        m.strikeOutPosition = m.ascent / 3;
    }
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

// The glyph of a Unicode character; a symbol font without a Unicode map takes
// the character's low byte as its code.
FT_UInt GlyphOfCharacter(const FontRecord& font, unsigned character) {
    if (font.unicode) return FT_Get_Char_Index(font.face, character);
    FT_UInt index = FT_Get_Char_Index(font.face, character);
    return index ? index : GlyphIndex(font.face, false, (unsigned char)(character & 0xFF));
}

// Hinted for one-bit output, which also rounds the advance to whole pixels: the
// advances GDI text and OpenGL text both step by.
const FT_Int32 LOAD_FLAGS = FT_LOAD_TARGET_MONO;

// Loads a glyph (glyph 0, the face's default glyph, when it cannot be had),
// made bold or slanted where the face's own style is not. False when neither loads.
bool LoadGlyph(FT_Face face, FT_UInt index, bool embolden, bool oblique) {
    if (FT_Load_Glyph(face, index, LOAD_FLAGS) != 0 && (index == 0 || FT_Load_Glyph(face, 0, LOAD_FLAGS) != 0))
        return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (embolden) FT_GlyphSlot_Embolden(slot);
        if (oblique) FT_GlyphSlot_Oblique(slot);
    }
    return true;
}

// Renders one glyph as a monochrome bitmap.
void ConvertGlyph(FT_Face face, FT_UInt index, bool embolden, bool oblique, GlyphBitmap* glyph) {
    if (!LoadGlyph(face, index, embolden, oblique)) return;
    FT_GlyphSlot slot = face->glyph;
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

// The glyph bitmaps of all 256 codes, converted at the first call.
const std::vector<GlyphBitmap>& GlyphsOf(FontRecord* font) {
    if (font->glyphs.empty()) {
        font->glyphs.assign(CODES, GlyphBitmap{});
        for (int code = 0; code < CODES; ++code)
            ConvertGlyph(font->face, GlyphIndex(font->face, font->unicode, (unsigned char)code), font->embolden,
                         font->oblique, &font->glyphs[code]);
    }
    return font->glyphs;
}

FT_Face OpenSquareFace(const std::string& file, int index, double em, bool unicode) {
    FT_Library library = FreeType();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, file.c_str(), index, &face) != 0) return nullptr;
    auto to26Dot6 = [](double pixels) { return FT_F26Dot6(pixels * 64 + 0.5); };
    if (FT_Set_Char_Size(face, to26Dot6(em), to26Dot6(em), 72, 72) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    if (unicode) FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    return face;
}

// Which face draws a character: -1 for the font's own, else the index of a
// fallback face that has it. Control characters and characters no installed
// face has stay with the font's own face (its default glyph).
int FaceOfCharacter(FontRecord* font, unsigned character) {
    if (!font->unicode || character < 0x20 || GlyphOfCharacter(*font, character) != 0) return -1;
    auto known = font->faceOf.find(character);
    if (known != font->faceOf.end()) return known->second;
    int chosen = -1;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    if (pattern && wanted && FcCharSetAddChar(wanted, character)) {
        if (font->face->family_name)
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font->face->family_name));
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
        FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(font->metrics.weight));
        FcPatternAddInteger(pattern, FC_SLANT, font->metrics.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
        for (int i = 0; sorted && i < sorted->nfont && chosen < 0; ++i) {
            FcCharSet* has = nullptr;
            FcChar8* path = nullptr;
            int index = 0;
            if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch ||
                !FcCharSetHasChar(has, character) ||
                FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &path) != FcResultMatch)
                continue;
            FcPatternGetInteger(sorted->fonts[i], FC_INDEX, 0, &index);
            std::string file = reinterpret_cast<const char*>(path);
            for (size_t f = 0; f < font->fallbacks.size() && chosen < 0; ++f)
                if (font->fallbacks[f].file == file && font->fallbacks[f].index == index) chosen = int(f);
            if (chosen < 0) {
                FallbackFace fallback;
                fallback.file = file;
                fallback.index = index;
                fallback.face = OpenSquareFace(file, index, font->em, true);
                if (!fallback.face) continue;
                font->fallbacks.push_back(fallback);
                chosen = int(font->fallbacks.size()) - 1;
            }
        }
        if (sorted) FcFontSetDestroy(sorted);
    }
    if (wanted) FcCharSetDestroy(wanted);
    if (pattern) FcPatternDestroy(pattern);
    font->faceOf.emplace(character, chosen);
    return chosen;
}

// The advance GDI text steps by: the face hinted as Windows and Wine hint it
// for the screen, at the font's natural proportions.
int Advance(FontRecord* font, unsigned character) {
    auto known = font->advances.find(character);
    if (known != font->advances.end()) return known->second;
    if (font->widthScale != 1 && !font->squareFace)
        font->squareFace = OpenSquareFace(font->file, font->index, font->em, font->unicode);
    FT_Face face = font->squareFace ? font->squareFace : font->face;
    FT_UInt index = GlyphOfCharacter(*font, character);
    bool square = face == font->squareFace;
    int fallback = FaceOfCharacter(font, character);
    if (fallback >= 0) {
        face = font->fallbacks[size_t(fallback)].face;
        index = FT_Get_Char_Index(face, character);
        square = true;
    }
    int advance = 0;
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0 ||
        (index != 0 && FT_Load_Glyph(face, 0, FT_LOAD_DEFAULT) == 0)) {
        FT_GlyphSlot slot = face->glyph;
        if (font->embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_GlyphSlot_Embolden(slot);
        if (square)
            advance = int((FT_Pos(slot->advance.x * font->widthScale) + 63) >> 6);
        else
            advance = int((slot->advance.x + 32) >> 6);
    }
    font->advances.emplace(character, advance);
    return advance;
}

// Opens the matched face and sizes it.
bool OpenFont(const FontRequest& request, FontRecord* font) {
    FT_Library library = FreeType();
    if (!library || !MatchFace(request, &font->file, &font->index)) return false;
    if (FT_New_Face(library, font->file.c_str(), font->index, &font->face) != 0) {
        font->face = nullptr;
        return false;
    }
    if (!SetSize(font->face, request, font)) {
        FT_Done_Face(font->face);
        font->face = nullptr;
        return false;
    }
    font->unicode = FT_Select_Charmap(font->face, FT_ENCODING_UNICODE) == 0;
    font->embolden = request.weight >= FW_SEMIBOLD && !FaceIsBold(font->face);
    font->oblique = request.italic && !FaceIsItalic(font->face);
    MeasureFace(font->face, request, font);
    // A fixed-pitch face's average is its one advance.
    if (font->metrics.fixedPitch && request.width == 0) font->metrics.aveCharWidth = Advance(font, ' ');
    return true;
}

void FreeFont(FontRecord* font) {
    std::vector<std::pair<std::pair<LONG, LONG>, HFONT>> scaled = std::move(font->scaled);
    for (const auto& entry : scaled)
        if (FontRecord* realized = LookUpRecord(Fonts().records, entry.second, KIND_FONT)) FreeFont(realized);
    if (font->xft && state.display) XftFontClose(state.display, font->xft);
    if (font->face) FT_Done_Face(font->face);
    if (font->squareFace) FT_Done_Face(font->squareFace);
    for (FallbackFace& fallback : font->fallbacks) {
        if (fallback.xft && state.display) XftFontClose(state.display, fallback.xft);
        if (fallback.face) FT_Done_Face(fallback.face);
    }
    uint32_t generation = font->generation + 1;
    *font = FontRecord{};
    font->generation = generation;
}

// UTF-8 of a wide face name, up to its zero or its 31 characters.
std::string FaceUtf8(const WCHAR* face) {
    std::string utf8;
    for (int i = 0; i < FACE_NAME_LIMIT && face[i]; ++i) {
        unsigned c = unsigned(face[i]);
        if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) c = 0xFFFD;
        if (c < 0x80) {
            utf8 += char(c);
        } else if (c < 0x800) {
            utf8 += char(0xC0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += char(0xE0 | (c >> 12));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        } else {
            utf8 += char(0xF0 | (c >> 18));
            utf8 += char(0x80 | ((c >> 12) & 0x3F));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// A font for a description; `matchFace`, when given, is the face looked for in
// place of the description's own (the stock fonts' faces are Windows' names).
HFONT AddFont(const LOGFONTW& logical, const char* matchFace = nullptr) {
    FontRequest request;
    request.face = matchFace ? matchFace : FaceUtf8(logical.lfFaceName);
    request.height = int(std::clamp<long>(logical.lfHeight, -MAX_HEIGHT, MAX_HEIGHT));
    request.width = int(std::clamp<long>(logical.lfWidth, -MAX_HEIGHT, MAX_HEIGHT));
    request.weight = logical.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(logical.lfWeight, 1000);
    request.italic = logical.lfItalic != 0;
    request.pitchAndFamily = logical.lfPitchAndFamily;
    FontRecord opened;
    if (!OpenFont(request, &opened)) return nullptr;
    opened.logical = logical;
    opened.logical.lfFaceName[LF_FACESIZE - 1] = 0;
    opened.metrics.underline = logical.lfUnderline != 0;
    opened.metrics.strikeOut = logical.lfStrikeOut != 0;
    if (!opened.unicode)
        opened.metrics.charSet = SYMBOL_CHARSET;
    else if (logical.lfCharSet == DEFAULT_CHARSET || logical.lfCharSet == OEM_CHARSET)
        opened.metrics.charSet = ANSI_CHARSET;
    else
        opened.metrics.charSet = logical.lfCharSet;
    size_t slot = FreeSlot(Fonts().records);
    FontRecord& font = Fonts().records[slot];
    uint32_t generation = font.generation;
    font = std::move(opened);
    font.used = true;
    font.generation = generation;
    return MakeHandle<HFONT>(KIND_FONT, slot, font.generation);
}

LOGFONTW Describe(int height, int width, int weight, BYTE charSet, BYTE pitchAndFamily, const char* face) {
    LOGFONTW logical{};
    logical.lfHeight = height;
    logical.lfWidth = width;
    logical.lfWeight = weight;
    logical.lfCharSet = charSet;
    logical.lfPitchAndFamily = pitchAndFamily;
    for (int i = 0; face[i] && i < FACE_NAME_LIMIT; ++i) logical.lfFaceName[i] = WCHAR((unsigned char)face[i]);
    return logical;
}

// Windows' stock fonts, described as Windows describes them and with the faces
// Wine shows for them.
struct StockFontRow {
    int index;
    LONG height, width, weight;
    BYTE charSet, pitchAndFamily;
    const char* face;        // in the description
    const char* shownFace;   // looked for
};
const StockFontRow STOCK_FONTS[] = {
    {OEM_FIXED_FONT, 12, 0, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN, "", "Terminal"},
    {ANSI_FIXED_FONT, 12, 0, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier", "Courier New"},
    {ANSI_VAR_FONT, 12, 0, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif", "MS Sans Serif"},
    {SYSTEM_FONT, 16, 7, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System", "System"},
    {DEVICE_DEFAULT_FONT, 16, 0, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System", "System"},
    {SYSTEM_FIXED_FONT, 16, 0, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier", "Courier New"},
    {DEFAULT_GUI_FONT, -11, 0, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg", "MS Shell Dlg"},
};

FontRecord* SelectedFont(HDC dc) { return LookUpFont(FontOfDc(dc)); }

}   // namespace

HFONT StockFont(int index) {
    for (const StockFontRow& row : STOCK_FONTS) {
        if (row.index != index) continue;
        if (!LookUpFont(Fonts().stock[index])) {
            Fonts().stock[index] = AddFont(
                Describe(row.height, row.width, row.weight, row.charSet, row.pitchAndFamily, row.face), row.shownFace);
            if (FontRecord* font = LookUpFont(Fonts().stock[index])) font->stock = true;
        }
        return Fonts().stock[index];
    }
    return nullptr;
}

HFONT FontOfDc(HDC dc) {
    DcRecord* record = LookUpDc(dc);
    if (!record) return nullptr;
    if (LookUpFont(record->font)) return record->font;
    return StockFont(SYSTEM_FONT);
}

bool IsStockFont(HGDIOBJ object) {
    FontRecord* font = LookUpFont(object);
    return font && font->stock;
}

bool MetricsOfFont(HFONT handle, FontMetrics* metrics) {
    FontRecord* font = LookUpFont(handle);
    if (!font) return false;
    *metrics = font->metrics;
    return true;
}

bool LogicalFontOf(HFONT handle, LOGFONTW* logical) {
    FontRecord* font = LookUpFont(handle);
    if (!font) return false;
    *logical = font->logical;
    return true;
}

std::wstring FaceNameOf(HFONT handle) {
    FontRecord* font = LookUpFont(handle);
    if (!font || !font->face->family_name) return L"";
    // Family names are ASCII in the faces fontconfig lists; anything else is
    // taken as UTF-8 would be, byte by byte, which keeps ASCII names exact.
    std::wstring name;
    for (const char* c = font->face->family_name; *c && name.size() < size_t(FACE_NAME_LIMIT); ++c)
        name.push_back(WCHAR((unsigned char)*c));
    return name;
}

int AdvanceOf(HFONT handle, unsigned character) {
    FontRecord* font = LookUpFont(handle);
    return font ? Advance(font, character) : 0;
}

bool AbcOf(HFONT handle, unsigned character, ABC* abc) {
    FontRecord* font = LookUpFont(handle);
    if (!font) return false;
    int advance = Advance(font, character);
    *abc = ABC{0, UINT(std::max(advance, 0)), 0};
    if (!LoadGlyph(font->face, GlyphOfCharacter(*font, character), font->embolden, font->oblique)) return true;
    FT_GlyphSlot slot = font->face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_BBox box;
        FT_Outline_Get_CBox(&slot->outline, &box);
        int left = int(std::floor(box.xMin / 64.0)), right = int(std::ceil(box.xMax / 64.0));
        if (right > left) *abc = ABC{left, UINT(right - left), advance - right};
    }
    return true;
}

HFONT CreateFontFromLogical(const LOGFONTW& logical) { return AddFont(logical); }

std::vector<ListedFace> ListFaces(const std::string& family) {
    std::vector<ListedFace> faces;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_SPACING, FC_SCALABLE, nullptr);
    if (pattern && wanted) {
        if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        if (FcFontSet* set = FcFontList(nullptr, pattern, wanted)) {
            for (int i = 0; i < set->nfont; ++i) {
                FcChar8* name = nullptr;
                FcChar8* style = nullptr;
                int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, spacing = FC_PROPORTIONAL;
                if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &name) != FcResultMatch || !name) continue;
                FcPatternGetString(set->fonts[i], FC_STYLE, 0, &style);
                FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
                FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant);
                FcPatternGetInteger(set->fonts[i], FC_SPACING, 0, &spacing);
                ListedFace face;
                face.family = reinterpret_cast<const char*>(name);
                face.style = style ? reinterpret_cast<const char*>(style) : "Regular";
                face.weight = int(FcWeightToOpenType(weight));
                face.italic = slant != FC_SLANT_ROMAN;
                face.fixed = spacing >= FC_MONO;
                faces.push_back(face);
            }
            FcFontSetDestroy(set);
        }
    }
    if (wanted) FcObjectSetDestroy(wanted);
    if (pattern) FcPatternDestroy(pattern);
    // By family, the upright normal weights first, as a reader looks for them.
    std::sort(faces.begin(), faces.end(), [](const ListedFace& a, const ListedFace& b) {
        if (a.family != b.family) return a.family < b.family;
        if (a.italic != b.italic) return !a.italic;
        if (a.weight != b.weight) return std::abs(a.weight - FW_NORMAL) < std::abs(b.weight - FW_NORMAL);
        return a.style < b.style;
    });
    return faces;
}

HFONT FontAtDeviceSize(HFONT handle, LONG height, LONG width) {
    FontRecord* font = LookUpFont(handle);
    if (!font) return nullptr;
    // Stock fonts keep their pixels in every mapping, as Windows' raster fonts do.
    if (font->stock || (height == font->logical.lfHeight && width == font->logical.lfWidth)) return handle;
    for (const auto& entry : font->scaled)
        if (entry.first == std::make_pair(height, width) && LookUpFont(entry.second)) return entry.second;
    LOGFONTW logical = font->logical;
    logical.lfHeight = height;
    logical.lfWidth = width;
    HFONT realized = AddFont(logical);
    font = LookUpFont(handle);   // the table may have grown
    if (!realized) return handle;
    LookUpFont(realized)->realization = true;
    font->scaled.push_back({{height, width}, realized});
    return realized;
}

void FreeFontNow(HFONT handle) {
    FontRecord* font = LookUpFont(handle);
    if (font && !font->stock) FreeFont(font);
}

int FontObject(HGDIOBJ object, int size, void* buffer, bool wide) {
    FontRecord* font = LookUpFont(object);
    if (!font) return 0;
    int needed = wide ? int(sizeof(LOGFONTW)) : int(sizeof(LOGFONTA));
    if (!buffer) return needed;
    if (size <= 0) return 0;
    LOGFONTA narrow{};
    const void* description = &font->logical;
    if (!wide) {
        std::memcpy(&narrow, &font->logical, offsetof(LOGFONTA, lfFaceName));
        std::string face = AnsiOf(font->logical.lfFaceName);
        std::memcpy(narrow.lfFaceName, face.c_str(), std::min<size_t>(face.size(), LF_FACESIZE - 1));
        description = &narrow;
    }
    // As much as the buffer takes, as Windows copies it.
    int copied = std::min(size, needed);
    std::memcpy(buffer, description, size_t(copied));
    return copied;
}

namespace {

// An Xft font of a face at the font's size, proportions and style.
XftFont* OpenXftFont(const FontRecord& font, const std::string& file, int index) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return nullptr;
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, index);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, font.em);
    FcPatternAddBool(pattern, FC_EMBOLDEN, font.embolden);
    FcPatternAddBool(pattern, FC_ANTIALIAS, font.logical.lfQuality != NONANTIALIASED_QUALITY);
    double angle = (font.logical.lfEscapement % 3600) * M_PI / 1800;
    if (font.widthScale != 1 || font.oblique || angle != 0) {
        // Narrowed and slanted in the glyph's own frame, then turned by the escapement.
        FcMatrix shape;
        FcMatrixInit(&shape);
        shape.xx = font.widthScale;
        if (font.oblique) shape.xy = OBLIQUE_SHEAR;
        FcMatrix turn;
        FcMatrixInit(&turn);
        turn.xx = std::cos(angle);
        turn.xy = -std::sin(angle);
        turn.yx = std::sin(angle);
        turn.yy = std::cos(angle);
        FcMatrix matrix;
        FcMatrixMultiply(&matrix, &turn, &shape);
        FcPatternAddMatrix(pattern, FC_MATRIX, &matrix);
    }
    // An opened font owns the pattern; one that could not be opened leaves it to us.
    XftFont* xft = XftFontOpenPattern(state.display, pattern);
    if (!xft) FcPatternDestroy(pattern);
    return xft;
}

}   // namespace

XftFont* XftFontOf(HFONT handle, unsigned character) {
    FontRecord* font = LookUpFont(handle);
    if (!font || !state.display) return nullptr;
    int fallback = FaceOfCharacter(font, character);
    if (fallback >= 0) {
        FallbackFace& face = font->fallbacks[size_t(fallback)];
        if (!face.xft) face.xft = OpenXftFont(*font, face.file, face.index);
        if (face.xft) return face.xft;
    }
    if (!font->xft) font->xft = OpenXftFont(*font, font->file, font->index);
    return font->xft;
}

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
    return record && record->face->family_name ? record->face->family_name : "";
}

bool DeleteFont(HGDIOBJ object) {
    FontRecord* font = LookUpFont(object);
    // Stock fonts stay, as on Windows, where deleting one is allowed and does nothing.
    if (font && font->stock) return true;
    if (!font || font->deleted) return false;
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
    FreeFont(font);
}

}   // namespace winx

using namespace winx;

extern "C" {

// The escapement and orientation (rotated text) are kept in the description
// but not drawn; every character set is read as Unicode (W) or Windows-1252 (A).
HFONT WINAPI CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                         DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                         DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
    std::wstring face = faceName ? WideOf(std::string(faceName, strnlen(faceName, FACE_NAME_LIMIT))) : L"";
    return CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                       outPrecision, clipPrecision, quality, pitchAndFamily, face.c_str());
}

HFONT WINAPI CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                         DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                         DWORD quality, DWORD pitchAndFamily, LPCWSTR faceName) {
    LOGFONTW logical{};
    logical.lfHeight = height;
    logical.lfWidth = width;
    logical.lfEscapement = escapement;
    logical.lfOrientation = orientation;
    logical.lfWeight = weight;
    logical.lfItalic = BYTE(italic);
    logical.lfUnderline = BYTE(underline);
    logical.lfStrikeOut = BYTE(strikeOut);
    logical.lfCharSet = BYTE(charSet);
    logical.lfOutPrecision = BYTE(outPrecision);
    logical.lfClipPrecision = BYTE(clipPrecision);
    logical.lfQuality = BYTE(quality);
    logical.lfPitchAndFamily = BYTE(pitchAndFamily);
    for (int i = 0; faceName && i < FACE_NAME_LIMIT && faceName[i]; ++i) logical.lfFaceName[i] = faceName[i];
    return CreateFontIndirectW(&logical);
}

HFONT WINAPI CreateFontIndirectW(const LOGFONTW* logical) {
    if (!logical) return nullptr;
    return AddFont(*logical);
}

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* logical) {
    if (!logical) return nullptr;
    LOGFONTW wide;
    static_assert(offsetof(LOGFONTA, lfFaceName) == offsetof(LOGFONTW, lfFaceName), "same fields before the name");
    std::memcpy(&wide, logical, offsetof(LOGFONTA, lfFaceName));
    std::wstring face = WideOf(std::string(logical->lfFaceName, strnlen(logical->lfFaceName, FACE_NAME_LIMIT)));
    std::fill(std::begin(wide.lfFaceName), std::end(wide.lfFaceName), 0);
    std::copy(face.begin(), face.end(), wide.lfFaceName);
    return AddFont(wide);
}

}   // extern "C"

namespace winx {

bool IsFont(HGDIOBJ object) {
    FontRecord* font = LookUpFont(object);
    return font && !font->deleted;
}

// SelectObject's part for fonts (objects.cpp dispatches by the kind of handle).
HFONT SelectFontInto(DcRecord* record, HGDIOBJ object) {
    FontRecord* font = LookUpFont(object);
    if (!record || !font || font->deleted) return nullptr;
    HFONT previous = LookUpFont(record->font) ? record->font : StockFont(SYSTEM_FONT);
    record->font = static_cast<HFONT>(object);
    FreeFontIfUnused(previous);
    return previous;
}

}   // namespace winx

extern "C" {

// Single-byte codes only: the ANSI entry point knows no others.
BOOL WINAPI GetCharWidthA(HDC dc, UINT first, UINT last, LPINT widths) {
    FontRecord* font = SelectedFont(dc);
    if (!font || !widths || first > last || last >= UINT(CODES)) return FALSE;
    // The advances the OpenGL lists step by.
    const std::vector<GlyphBitmap>& glyphs = GlyphsOf(font);
    for (UINT code = first; code <= last; ++code) widths[code - first] = glyphs[code].advance;
    return TRUE;
}

// List listBase + i draws the glyph of code first + i at the raster position in
// the raster colour and moves the raster position on by the glyph's advance.
BOOL WINAPI wglUseFontBitmapsA(HDC dc, DWORD first, DWORD count, DWORD listBase) {
    FontRecord* font = SelectedFont(dc);
    if (!font || !glXGetCurrentContext() || uint64_t(first) + count > uint64_t(CODES) || listBase == 0) return FALSE;
    const std::vector<GlyphBitmap>& glyphs = GlyphsOf(font);
    // The bitmaps are packed byte rows; the caller's unpacking state comes back afterwards.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    for (DWORD i = 0; i < count; ++i) {
        const GlyphBitmap& glyph = glyphs[first + i];
        glNewList(listBase + i, GL_COMPILE);
        glBitmap(glyph.width, glyph.rows, GLfloat(-glyph.left), GLfloat(glyph.rows - glyph.top), GLfloat(glyph.advance),
                 0, glyph.bits.empty() ? nullptr : glyph.bits.data());
        glEndList();
    }
    glPopClientAttrib();
    return TRUE;
}

}   // extern "C"
