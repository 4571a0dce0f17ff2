// The fonts a program can list: EnumFontFamilies, EnumFontFamiliesEx and
// EnumFonts in both forms, over the scalable faces fontconfig knows. Each font
// listed is described as CreateFontIndirect would take it back, with the
// metrics that font has at a cell height of 16 pixels.
#include "gdi/text_internal.h"

#include <algorithm>
#include <cstring>

namespace winx {

namespace {

// A positive lfHeight asks GDI for a cell height; a negative one would ask for a character height
// without the internal leading.
const int LISTED_HEIGHT = 16;

// N comes from the destination array, so each field cuts the name at its own size: a face name
// field of 32 keeps at most 31 characters and the terminating zero.
template <size_t N>
void CopyName(WCHAR (&out)[N], const std::wstring& name) {
    size_t count = std::min(name.size(), N - 1);
    std::copy(name.begin(), name.begin() + long(count), out);
    out[count] = 0;
}

// The name is converted to ANSI before it is cut, so the limit counts bytes, not characters.
template <size_t N>
void CopyName(BYTE (&out)[N], const std::wstring& name) {
    std::string ansi = AnsiOf(name.c_str());
    size_t count = std::min(ansi.size(), N - 1);
    std::memcpy(out, ansi.data(), count);
    out[count] = 0;
}

// In the A structures lfFaceName is a CHAR array while the full name, style and script are BYTE
// arrays; this overload lets ListAnsi treat them alike.
template <size_t N>
void CopyName(CHAR (&out)[N], const std::wstring& name) {
    CopyName(reinterpret_cast<BYTE(&)[N]>(out), name);
}

// Faces are UTF-8; their names here are ASCII in practice, and kept as code points.
std::wstring Wide(const std::string& utf8) {
    std::wstring wide;
    for (size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = (unsigned char)utf8[i];
        unsigned point = c;
        // The lead byte tells how many continuation bytes follow, and the mask keeps its payload
        // bits. E2 82 AC: two more bytes, E2 & 0x0F = 2, then 0x82, then 0x20AC.
        int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (more) point = c & (0x3F >> more);
        // The bound on i ends a sequence cut short at the end of the string with the bits gathered
        // so far, instead of reading past it.
        for (int k = 0; k < more && i + 1 < utf8.size(); ++k) point = (point << 6) | ((unsigned char)utf8[++i] & 0x3F);
        wide.push_back(WCHAR(point));
    }
    return wide;
}

// The reverse of Wide, so that a family name handed to a callback finds the same family when the
// program passes it back: 0x20AC becomes E2 82 AC again.
std::string Utf8(const std::wstring& wide) {
    std::string utf8;
    for (WCHAR w : wide) {
        unsigned c = unsigned(w);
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

// What one listed font hands the callback, in the W form.
struct Listed {
    // Both structures start zeroed, so a field Describe does not set reaches the callback as 0.
    ENUMLOGFONTEXW font{};
    NEWTEXTMETRICEXW metrics{};
};

// Fills the logical font, makes a real font from it for a moment to measure it, and writes the
// measured values back. False when the font cannot be made or measured; Gather then leaves the
// face out.
bool Describe(const ListedFace& face, Listed* listed) {
    LOGFONTW& logical = listed->font.elfLogFont;
    logical.lfHeight = LISTED_HEIGHT;
    logical.lfWeight = face.weight;
    logical.lfItalic = face.italic;
    logical.lfCharSet = ANSI_CHARSET;
    logical.lfOutPrecision = OUT_STROKE_PRECIS;
    logical.lfClipPrecision = CLIP_STROKE_PRECIS;
    logical.lfQuality = DRAFT_QUALITY;
    CopyName(logical.lfFaceName, Wide(face.family));
    HFONT font = CreateFontFromLogical(logical);
    FontMetrics metrics;
    if (!font || !MetricsOfFont(font, &metrics)) return false;
    FreeFontNow(font);
    // Set only after the font was made: a zero lfWidth at creation asks for the face's natural
    // width, which is what gets measured here.
    logical.lfWidth = metrics.aveCharWidth;
    // The pitch sits in the low two bits and the family in the high four, so the two can be joined
    // with an OR.
    logical.lfPitchAndFamily = BYTE((face.fixed ? FIXED_PITCH : VARIABLE_PITCH) | metrics.family);
    std::wstring style = Wide(face.style);
    // "Regular" is not part of a full name: family "Sans" gives "Sans" for its Regular face and
    // "Sans Bold" for its Bold one.
    CopyName(listed->font.elfFullName, Wide(face.family + (face.style == "Regular" ? "" : " " + face.style)));
    CopyName(listed->font.elfStyle, style);
    CopyName(listed->font.elfScript, L"Western");
    NEWTEXTMETRICW& tm = listed->metrics.ntmTm;
    // This has to come before the lines below, which put the listed face's own weight and slant
    // over whatever it wrote there.
    FillTextMetrics(metrics, &tm, WCHAR(0xFFFC));
    tm.tmWeight = face.weight;
    tm.tmItalic = face.italic ? 255 : 0;
    // Bold starts at 700. An upright face of weight 600 is therefore regular, an italic one of 600
    // is italic only, and an italic one of 700 is both italic and bold.
    tm.ntmFlags = (face.italic ? NTM_ITALIC : 0) | (face.weight >= FW_BOLD ? NTM_BOLD : 0) |
                  (!face.italic && face.weight < FW_BOLD ? NTM_REGULAR : 0);
    tm.ntmSizeEM = 2048;
    tm.ntmCellHeight = UINT(metrics.height);
    tm.ntmAvgWidth = UINT(metrics.aveCharWidth);
    listed->metrics.ntmFontSig.fsCsb[0] = 1;   // the Latin 1 code page
    return true;
}

// The fonts to list: one of each family without a family, else the family's styles.
std::vector<Listed> Gather(const std::wstring& family) {
    std::vector<Listed> listed;
    std::string last;
    for (const ListedFace& face : ListFaces(Utf8(family))) {
        // Only neighbours are compared, so this relies on ListFaces giving the faces of a family
        // one after another. Faces A Regular, A Bold, B Regular list A and B once each; asking for
        // family A lists both of its faces.
        if (family.empty() && face.family == last) continue;
        last = face.family;
        Listed one;
        if (Describe(face, &one)) listed.push_back(one);
    }
    return listed;
}

// Returns the last callback's answer, 1 when there was no font to list, and 0 for an unknown DC or
// a null callback. Gather finishes before the first callback runs, and its list lives until the
// loop ends, so the pointers handed out hold only during the enumeration.
int ListWide(HDC dc, const std::wstring& family, FONTENUMPROCW callback, LPARAM data) {
    if (!LookUpDc(dc) || !callback) return 0;
    int result = 1;
    for (const Listed& one : Gather(family)) {
        // The LOGFONTW is the first member of the larger structure, and the new metrics begin with
        // the fields of TEXTMETRICW, so a callback may cast both pointers back to the extended
        // types.
        result =
            callback(&one.font.elfLogFont, reinterpret_cast<const TEXTMETRICW*>(&one.metrics), TRUETYPE_FONTTYPE, data);
        if (result == 0) break;
    }
    return result;
}

// The same walk and the same return values as ListWide, with each W description turned into its A
// form just before the callback.
int ListAnsi(HDC dc, const std::wstring& family, FONTENUMPROCA callback, LPARAM data) {
    if (!LookUpDc(dc) || !callback) return 0;
    int result = 1;
    for (const Listed& one : Gather(family)) {
        ENUMLOGFONTEXA font{};
        // Up to the face name the A and W structures have the same layout; the names differ in
        // character size and are converted one by one.
        std::memcpy(&font.elfLogFont, &one.font.elfLogFont, offsetof(LOGFONTA, lfFaceName));
        CopyName(font.elfLogFont.lfFaceName, one.font.elfLogFont.lfFaceName);
        CopyName(font.elfFullName, one.font.elfFullName);
        CopyName(font.elfStyle, one.font.elfStyle);
        CopyName(font.elfScript, one.font.elfScript);
        NEWTEXTMETRICEXA metrics{};
        const NEWTEXTMETRICW& wide = one.metrics.ntmTm;
        NEWTEXTMETRICA& tm = metrics.ntmTm;
        // The LONG fields before tmFirstChar lie alike in both forms. From there on the characters
        // are one byte wide instead of two or more, the offsets part, and each field is copied by
        // name.
        std::memcpy(&tm, &wide, offsetof(NEWTEXTMETRICA, tmFirstChar));
        tm.tmFirstChar = BYTE(wide.tmFirstChar);
        // The highest character a single byte can name; a cast of the wide value would keep just
        // its low byte.
        tm.tmLastChar = 0xFF;
        tm.tmDefaultChar = BYTE(wide.tmDefaultChar);
        tm.tmBreakChar = BYTE(wide.tmBreakChar);
        tm.tmItalic = wide.tmItalic;
        tm.tmUnderlined = wide.tmUnderlined;
        tm.tmStruckOut = wide.tmStruckOut;
        tm.tmPitchAndFamily = wide.tmPitchAndFamily;
        tm.tmCharSet = wide.tmCharSet;
        tm.ntmFlags = wide.ntmFlags;
        tm.ntmSizeEM = wide.ntmSizeEM;
        tm.ntmCellHeight = wide.ntmCellHeight;
        tm.ntmAvgWidth = wide.ntmAvgWidth;
        metrics.ntmFontSig = one.metrics.ntmFontSig;
        result = callback(&font.elfLogFont, reinterpret_cast<const TEXTMETRICA*>(&metrics), TRUETYPE_FONTTYPE, data);
        if (result == 0) break;
    }
    return result;
}

// A name may fill the whole field without a terminating zero, so the search for its end stops at
// N.
template <size_t N>
std::wstring NameOf(const CHAR (&name)[N]) {
    return WideOf(std::string(name, strnlen(name, N)));
}

template <size_t N>
std::wstring NameOf(const WCHAR (&name)[N]) {
    size_t length = 0;
    while (length < N && name[length]) ++length;
    return std::wstring(name, length);
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" {

// A null family and an empty one mean the same to Gather: one font of each family.
int WINAPI EnumFontFamiliesA(HDC dc, LPCSTR family, FONTENUMPROCA callback, LPARAM data) {
    return ListAnsi(dc, family ? WideOf(family) : L"", callback, data);
}

int WINAPI EnumFontFamiliesW(HDC dc, LPCWSTR family, FONTENUMPROCW callback, LPARAM data) {
    return ListWide(dc, family ? std::wstring(family) : L"", callback, data);
}

// Of the LOGFONT only the face name is used to choose fonts; an empty one, like a null pointer,
// lists one font of each family.
int WINAPI EnumFontFamiliesExA(HDC dc, LPLOGFONTA font, FONTENUMPROCA callback, LPARAM data, DWORD) {
    return ListAnsi(dc, font ? NameOf(font->lfFaceName) : L"", callback, data);
}

int WINAPI EnumFontFamiliesExW(HDC dc, LPLOGFONTW font, FONTENUMPROCW callback, LPARAM data, DWORD) {
    return ListWide(dc, font ? NameOf(font->lfFaceName) : L"", callback, data);
}

int WINAPI EnumFontsA(HDC dc, LPCSTR face, FONTENUMPROCA callback, LPARAM data) {
    return EnumFontFamiliesA(dc, face, callback, data);
}

int WINAPI EnumFontsW(HDC dc, LPCWSTR face, FONTENUMPROCW callback, LPARAM data) {
    return EnumFontFamiliesW(dc, face, callback, data);
}

}   // extern "C"
