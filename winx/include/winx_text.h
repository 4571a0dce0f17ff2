// winx: GDI text. Logical fonts and their metrics, text drawn into a device
// context (TextOut, ExtTextOut, TabbedTextOut, DrawText), text extents, the
// DC's text colour, background mode and alignment. Included by windows.h; the
// values and record layouts are those of the Windows API, the declarations our own.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// ---- GDI text: logical fonts and text metrics ----------------------------------
#define LF_FACESIZE 32
// Counted in characters with the closing zero, so a full name holds at most 63 of them; the W
// records need 128 bytes for it with a two-byte WCHAR.
#define LF_FULLFACESIZE 64
// Several weights have two names for one value (200, 800), so a switch cannot have a case label
// for both.
#define FW_EXTRALIGHT 200
#define FW_ULTRALIGHT 200
#define FW_REGULAR 400
#define FW_DEMIBOLD 600
#define FW_EXTRABOLD 800
#define FW_ULTRABOLD 800
#define FW_BLACK 900
#define MAC_CHARSET 77
#define SHIFTJIS_CHARSET 128
#define HANGEUL_CHARSET 129
#define HANGUL_CHARSET 129
#define JOHAB_CHARSET 130
#define GB2312_CHARSET 134
#define CHINESEBIG5_CHARSET 136
#define GREEK_CHARSET 161
#define TURKISH_CHARSET 162
#define VIETNAMESE_CHARSET 163
#define HEBREW_CHARSET 177
#define ARABIC_CHARSET 178
#define BALTIC_CHARSET 186
#define RUSSIAN_CHARSET 204
#define THAI_CHARSET 222
#define EASTEUROPE_CHARSET 238
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_OUTLINE_PRECIS 8
#define OUT_SCREEN_OUTLINE_PRECIS 9
#define OUT_PS_ONLY_PRECIS 10
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
// The low four bits hold one precision value, the bits above are separate flags. 0x12 & CLIP_MASK
// gives 2, CLIP_STROKE_PRECIS, with CLIP_LH_ANGLES left over.
#define CLIP_MASK 0xF
#define CLIP_LH_ANGLES 0x10
#define CLIP_TT_ALWAYS 0x20
#define CLIP_EMBEDDED 0x80
#define CLEARTYPE_QUALITY 5
#define CLEARTYPE_NATURAL_QUALITY 6
#define MONO_FONT 8
// tmPitchAndFamily: TMPF_FIXED_PITCH set means a variable-pitch font.
#define TMPF_FIXED_PITCH 0x01
// These bits share the byte with the font family in the high four bits, so mask before comparing.
// 0x26 is a vector TrueType font of family 0x20 (FF_SWISS), and fixed-pitch because bit 0 is
// clear.
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

// Programs copy and store this record whole, so field order and widths must not change: with a
// four-byte LONG it is 20 + 8 + 32 = 60 bytes.
typedef struct tagLOGFONTA {
    // The sign chooses what is measured: positive is the cell height, negative the character
    // height without internal leading, 0 a default. For a font with tmHeight 16 and
    // tmInternalLeading 3, both 16 and -13 ask for the same size.
    LONG lfHeight;
    LONG lfWidth;
    // Tenths of a degree, counterclockwise from the x axis: 900 runs the text straight up.
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    // Zero is ANSI_CHARSET, not "any": a record cleared with zeros asks for that character set,
    // and DEFAULT_CHARSET (1) must be set explicitly.
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA, *PLOGFONTA, *NPLOGFONTA, *LPLOGFONTA;

// Matches LOGFONTA up to the face name, so those first fields can be copied across as a block, but
// the name has to be converted. Casting one record to the other would misread it.
typedef struct tagLOGFONTW {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
} LOGFONTW, *PLOGFONTW, *NPLOGFONTW, *LPLOGFONTW;

// tmHeight is tmAscent + tmDescent and already contains the internal leading; the external leading
// lies outside it. With ascent 13, descent 3 and external leading 1, the height is 16 and lines
// stand 17 apart.
typedef struct tagTEXTMETRICA {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICA, *PTEXTMETRICA, *NPTEXTMETRICA, *LPTEXTMETRICA;

// The four character fields are WCHAR here, which moves everything after them: with a four-byte
// LONG, tmItalic is at offset 48 in the A record and at 52 in this one.
typedef struct tagTEXTMETRICW {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICW, *PTEXTMETRICW, *NPTEXTMETRICW, *LPTEXTMETRICW;

// A character advances by A + B + C, where A and C may be negative for overhanging glyphs. As abcB
// is unsigned, the sum is too: A = -3 with B = 2 gives 4294967295 unless abcB is cast to int
// first.
typedef struct _ABC {
    int abcA;
    UINT abcB;
    int abcC;
} ABC, *PABC, *NPABC, *LPABC;

// The caller owns the returned font and releases it with DeleteObject, after selecting it out of
// any device context.
HFONT WINAPI CreateFontIndirectA(const LOGFONTA* font);
HFONT WINAPI CreateFontIndirectW(const LOGFONTW* font);
BOOL WINAPI GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics);
BOOL WINAPI GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics);
// The face name of the selected font; with a null buffer, its length with the zero.
int WINAPI GetTextFaceA(HDC dc, int size, LPSTR face);
int WINAPI GetTextFaceW(HDC dc, int size, LPWSTR face);
// Both ends of the range are included, so the array needs last - first + 1 entries: 26 for 'A'
// (65) to 'Z' (90).
BOOL WINAPI GetCharWidth32A(HDC dc, UINT first, UINT last, LPINT widths);
BOOL WINAPI GetCharWidth32W(HDC dc, UINT first, UINT last, LPINT widths);
BOOL WINAPI GetCharABCWidthsA(HDC dc, UINT first, UINT last, LPABC widths);
BOOL WINAPI GetCharABCWidthsW(HDC dc, UINT first, UINT last, LPABC widths);

// ---- GDI text: drawing text and measuring it -------------------------------------
#define TA_NOUPDATECP 0
// With this set, drawing starts at the DC's current position, ignores the x and y passed, and
// moves the position past the text.
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
// Contains the bit of TA_RIGHT, just as TA_BASELINE (24) contains TA_BOTTOM (8). Testing align &
// TA_RIGHT is also true for centred text, so mask with TA_CENTER and compare the whole value.
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define TA_RTLREADING 256
// The parts share no bits, so adding equals OR: 24 + 6 + 1 + 256 = 0x11F.
#define TA_MASK (TA_BASELINE + TA_CENTER + TA_UPDATECP + TA_RTLREADING)
#define GDI_ERROR 0xFFFFFFFF
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004
#define ETO_GLYPH_INDEX 0x0010
#define ETO_RTLREADING 0x0080
#define ETO_NUMERICSLOCAL 0x0400
#define ETO_NUMERICSLATIN 0x0800
#define ETO_IGNORELANGUAGE 0x1000
// The distances then come in pairs, x and y for each character, so the array needs twice as many
// entries as the text has characters.
#define ETO_PDY 0x2000
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
// Like DT_BOTTOM, this takes effect only together with DT_SINGLELINE.
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
// The tab length then travels in bits 8 to 15 of the format, the same bits as the flags from
// DT_NOCLIP to DT_END_ELLIPSIS. A length of 4 is 0x0400, which otherwise means DT_CALCRECT, so
// those flags cannot be combined with this one.
#define DT_TABSTOP 0x00000080
#define DT_NOCLIP 0x00000100
#define DT_EXTERNALLEADING 0x00000200
// Measures without drawing and writes the result into the rectangle, which is why DrawText takes
// it as non-const.
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_INTERNAL 0x00001000
#define DT_EDITCONTROL 0x00002000
#define DT_PATH_ELLIPSIS 0x00004000
#define DT_END_ELLIPSIS 0x00008000
// Lets the shortened text be written back into the caller's buffer, so the text must be writable
// and not a literal; DrawTextEx takes a non-const pointer for this.
#define DT_MODIFYSTRING 0x00010000
#define DT_RTLREADING 0x00020000
#define DT_WORD_ELLIPSIS 0x00040000
#define DT_NOFULLWIDTHCHARBREAK 0x00080000
#define DT_HIDEPREFIX 0x00100000
#define DT_PREFIXONLY 0x00200000

// The caller sets cbSize to the size of the record before the call.
typedef struct tagDRAWTEXTPARAMS {
    UINT cbSize;
    int iTabLength;   // in average character widths
    int iLeftMargin;
    int iRightMargin;
    UINT uiLengthDrawn;   // out: the characters DrawTextEx went through
} DRAWTEXTPARAMS, *LPDRAWTEXTPARAMS;

// Returns the previous setting, so a caller can put it back afterwards, or GDI_ERROR on failure.
UINT WINAPI SetTextAlign(HDC dc, UINT align);
UINT WINAPI GetTextAlign(HDC dc);
int WINAPI SetTextCharacterExtra(HDC dc, int extra);
int WINAPI GetTextCharacterExtra(HDC dc);
// Spreads extra over the given number of break characters: 12 units over 4 spaces widen each by 3.
// The setting stays in the DC and affects later extents, so reset it with 0, 0 before measuring
// the next line.
BOOL WINAPI SetTextJustification(HDC dc, int extra, int breaks);
BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
BOOL WINAPI TextOutW(HDC dc, int x, int y, LPCWSTR text, int length);
BOOL WINAPI ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                        const INT* distances);
BOOL WINAPI ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length,
                        const INT* distances);
// Its width in the low word, its height in the high word.
LONG WINAPI TabbedTextOutA(HDC dc, int x, int y, LPCSTR text, int length, int tabCount, const INT* tabStops,
                           int tabOrigin);
// Tab stops count from tabOrigin, not from x, so a line drawn in several pieces keeps its columns
// if each call passes the same origin. A single stop repeats: 40 gives 40, 80, 120.
LONG WINAPI TabbedTextOutW(HDC dc, int x, int y, LPCWSTR text, int length, int tabCount, const INT* tabStops,
                           int tabOrigin);
// Packed as TabbedTextOut's result is, so each dimension has only 16 bits.
DWORD WINAPI GetTabbedTextExtentA(HDC dc, LPCSTR text, int length, int tabCount, const INT* tabStops);
DWORD WINAPI GetTabbedTextExtentW(HDC dc, LPCWSTR text, int length, int tabCount, const INT* tabStops);
// The height of the text drawn (from the rectangle's top with DT_VCENTER or DT_BOTTOM), 0 on failure.
int WINAPI DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
int WINAPI DrawTextW(HDC dc, LPCWSTR text, int length, LPRECT rect, UINT format);
int WINAPI DrawTextExA(HDC dc, LPSTR text, int length, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params);
int WINAPI DrawTextExW(HDC dc, LPWSTR text, int length, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params);
BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
BOOL WINAPI GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, LPSIZE size);
BOOL WINAPI GetTextExtentPointA(HDC dc, LPCSTR text, int length, LPSIZE size);
BOOL WINAPI GetTextExtentPointW(HDC dc, LPCWSTR text, int length, LPSIZE size);
// How many characters fit into `maxExtent` (with `fit`), and where each of
// them ends (with `ends`), beside the extent of the whole text.
BOOL WINAPI GetTextExtentExPointA(HDC dc, LPCSTR text, int length, int maxExtent, LPINT fit, LPINT ends, LPSIZE size);
// The ends are running totals from the start of the text, and the array needs one entry per
// character. Widths 7, 5 and 6 give ends 7, 12 and 18, and a maxExtent of 13 gives a fit of 2.
BOOL WINAPI GetTextExtentExPointW(HDC dc, LPCWSTR text, int length, int maxExtent, LPINT fit, LPINT ends, LPSIZE size);

// ---- GDI text: listing the fonts ---------------------------------------------------
#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
// Test this bit in a callback before reading the metrics as a NEWTEXTMETRIC; for other fonts the
// extra fields are not there.
#define TRUETYPE_FONTTYPE 0x0004
#define NTM_ITALIC 0x00000001
#define NTM_BOLD 0x00000020
#define NTM_REGULAR 0x00000040
#define NTM_PS_OPENTYPE 0x00020000
#define NTM_TT_OPENTYPE 0x00040000

// The LOGFONT must stay first: the callback is handed a LOGFONT pointer and casts it to this
// record to reach the full name and style.
typedef struct tagENUMLOGFONTA {
    LOGFONTA elfLogFont;
    BYTE elfFullName[LF_FULLFACESIZE];
    BYTE elfStyle[LF_FACESIZE];
} ENUMLOGFONTA, *LPENUMLOGFONTA;

typedef struct tagENUMLOGFONTW {
    LOGFONTW elfLogFont;
    WCHAR elfFullName[LF_FULLFACESIZE];
    WCHAR elfStyle[LF_FACESIZE];
} ENUMLOGFONTW, *LPENUMLOGFONTW;

// ENUMLOGFONTA with the script added at the end, so code that knows only the shorter record can
// still read this one.
typedef struct tagENUMLOGFONTEXA {
    LOGFONTA elfLogFont;
    BYTE elfFullName[LF_FULLFACESIZE];
    BYTE elfStyle[LF_FACESIZE];
    BYTE elfScript[LF_FACESIZE];
} ENUMLOGFONTEXA, *LPENUMLOGFONTEXA;

typedef struct tagENUMLOGFONTEXW {
    LOGFONTW elfLogFont;
    WCHAR elfFullName[LF_FULLFACESIZE];
    WCHAR elfStyle[LF_FACESIZE];
    WCHAR elfScript[LF_FACESIZE];
} ENUMLOGFONTEXW, *LPENUMLOGFONTEXW;

// TEXTMETRIC's fields, then what a listed font adds.
typedef struct tagNEWTEXTMETRICA {
    // From here to tmCharSet the fields must repeat TEXTMETRICA exactly, since callbacks receive
    // this record through a TEXTMETRIC pointer.
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    DWORD ntmFlags;
    // This and the next two fields are in the font's design units, not pixels: an average width of
    // 1024 with an em of 2048 is half the em at any size.
    UINT ntmSizeEM;
    UINT ntmCellHeight;
    UINT ntmAvgWidth;
} NEWTEXTMETRICA, *PNEWTEXTMETRICA, *LPNEWTEXTMETRICA;

typedef struct tagNEWTEXTMETRICW {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    DWORD ntmFlags;
    UINT ntmSizeEM;
    UINT ntmCellHeight;
    UINT ntmAvgWidth;
} NEWTEXTMETRICW, *PNEWTEXTMETRICW, *LPNEWTEXTMETRICW;

typedef struct tagFONTSIGNATURE {
    // One bit per Unicode range, 128 in all: bit n is fsUsb[n / 32] >> (n % 32) & 1, so bit 57 is
    // bit 25 of fsUsb[1].
    DWORD fsUsb[4];
    DWORD fsCsb[2];
} FONTSIGNATURE, *PFONTSIGNATURE, *LPFONTSIGNATURE;

typedef struct tagNEWTEXTMETRICEXA {
    NEWTEXTMETRICA ntmTm;
    FONTSIGNATURE ntmFontSig;
} NEWTEXTMETRICEXA;

typedef struct tagNEWTEXTMETRICEXW {
    NEWTEXTMETRICW ntmTm;
    FONTSIGNATURE ntmFontSig;
} NEWTEXTMETRICEXW;

// Called once per font listed with its description, its metrics (a
// NEWTEXTMETRIC for TrueType fonts) and its type; listing stops at a 0 returned.
typedef int(CALLBACK* FONTENUMPROCA)(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD type, LPARAM data);
typedef int(CALLBACK* FONTENUMPROCW)(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM data);
typedef FONTENUMPROCA OLDFONTENUMPROCA;
typedef FONTENUMPROCW OLDFONTENUMPROCW;

// A null family lists one font of each family, a family each of its styles;
// the result is what the callback returned last.
int WINAPI EnumFontFamiliesA(HDC dc, LPCSTR family, FONTENUMPROCA callback, LPARAM data);
int WINAPI EnumFontFamiliesW(HDC dc, LPCWSTR family, FONTENUMPROCW callback, LPARAM data);
// The search uses the record's lfCharSet and lfFaceName. With DEFAULT_CHARSET a font is reported
// once for each character set it covers, so a callback that collects names must expect duplicates.
int WINAPI EnumFontFamiliesExA(HDC dc, LPLOGFONTA font, FONTENUMPROCA callback, LPARAM data, DWORD flags);
int WINAPI EnumFontFamiliesExW(HDC dc, LPLOGFONTW font, FONTENUMPROCW callback, LPARAM data, DWORD flags);
int WINAPI EnumFontsA(HDC dc, LPCSTR face, FONTENUMPROCA callback, LPARAM data);
int WINAPI EnumFontsW(HDC dc, LPCWSTR face, FONTENUMPROCW callback, LPARAM data);

// ---- GDI text: generic names ----------------------------------------------------
#ifdef UNICODE
typedef LOGFONTW LOGFONT;
// Both branches must define the same generic names, or a program would compile in only one of the
// two modes.
typedef PLOGFONTW PLOGFONT;
typedef NPLOGFONTW NPLOGFONT;
typedef LPLOGFONTW LPLOGFONT;
typedef TEXTMETRICW TEXTMETRIC;
typedef PTEXTMETRICW PTEXTMETRIC;
typedef NPTEXTMETRICW NPTEXTMETRIC;
typedef LPTEXTMETRICW LPTEXTMETRIC;
typedef ENUMLOGFONTW ENUMLOGFONT;
typedef LPENUMLOGFONTW LPENUMLOGFONT;
typedef ENUMLOGFONTEXW ENUMLOGFONTEX;
typedef LPENUMLOGFONTEXW LPENUMLOGFONTEX;
typedef NEWTEXTMETRICW NEWTEXTMETRIC;
typedef LPNEWTEXTMETRICW LPNEWTEXTMETRIC;
typedef NEWTEXTMETRICEXW NEWTEXTMETRICEX;
typedef FONTENUMPROCW FONTENUMPROC;
// Function names are macros, replaced wherever the word appears: a class method called DrawText
// becomes DrawTextW too, so its declaration and its callers must all see this header with the same
// UNICODE setting.
#define EnumFontFamilies EnumFontFamiliesW
#define EnumFontFamiliesEx EnumFontFamiliesExW
#define EnumFonts EnumFontsW
#define CreateFontIndirect CreateFontIndirectW
#define GetTextMetrics GetTextMetricsW
#define GetTextFace GetTextFaceW
#define GetCharWidth32 GetCharWidth32W
#define GetCharABCWidths GetCharABCWidthsW
#define TextOut TextOutW
#define ExtTextOut ExtTextOutW
#define TabbedTextOut TabbedTextOutW
#define GetTabbedTextExtent GetTabbedTextExtentW
#define DrawText DrawTextW
#define DrawTextEx DrawTextExW
#define GetTextExtentPoint32 GetTextExtentPoint32W
#define GetTextExtentPoint GetTextExtentPointW
#define GetTextExtentExPoint GetTextExtentExPointW
#else
typedef LOGFONTA LOGFONT;
typedef PLOGFONTA PLOGFONT;
typedef NPLOGFONTA NPLOGFONT;
typedef LPLOGFONTA LPLOGFONT;
typedef TEXTMETRICA TEXTMETRIC;
typedef PTEXTMETRICA PTEXTMETRIC;
typedef NPTEXTMETRICA NPTEXTMETRIC;
typedef LPTEXTMETRICA LPTEXTMETRIC;
typedef ENUMLOGFONTA ENUMLOGFONT;
typedef LPENUMLOGFONTA LPENUMLOGFONT;
typedef ENUMLOGFONTEXA ENUMLOGFONTEX;
typedef LPENUMLOGFONTEXA LPENUMLOGFONTEX;
typedef NEWTEXTMETRICA NEWTEXTMETRIC;
typedef LPNEWTEXTMETRICA LPNEWTEXTMETRIC;
typedef NEWTEXTMETRICEXA NEWTEXTMETRICEX;
typedef FONTENUMPROCA FONTENUMPROC;
#define EnumFontFamilies EnumFontFamiliesA
#define EnumFontFamiliesEx EnumFontFamiliesExA
#define EnumFonts EnumFontsA
#define CreateFontIndirect CreateFontIndirectA
#define GetTextMetrics GetTextMetricsA
#define GetTextFace GetTextFaceA
#define GetCharWidth32 GetCharWidth32A
#define GetCharABCWidths GetCharABCWidthsA
#define TextOut TextOutA
#define ExtTextOut ExtTextOutA
#define TabbedTextOut TabbedTextOutA
#define GetTabbedTextExtent GetTabbedTextExtentA
#define DrawText DrawTextA
#define DrawTextEx DrawTextExA
#define GetTextExtentPoint32 GetTextExtentPoint32A
#define GetTextExtentPoint GetTextExtentPointA
#define GetTextExtentExPoint GetTextExtentExPointA
#endif

#ifdef __cplusplus
}
#endif
