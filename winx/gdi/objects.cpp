// GDI objects: pens, brushes, the stock objects and the system colours; and
// what every kind of object shares: SelectObject, DeleteObject, GetObject,
// GetCurrentObject, GetObjectType.
#include "internal.h"
#include "gdi/text_internal.h"

#include "gdi/bitmap.h"

#include <algorithm>
#include <cstring>

namespace winx {

// Keeps pens and brushes as records in slots of the shared state and gives the program handles
// built from a kind, a slot and a generation. New records go in through AddPen and AddBrush, and
// the calls shared by all objects branch on the handle's kind, passing fonts, bitmaps and regions
// on to their own code. Deleting a pen or brush first marks it; the slot is given up once no DC
// state names the handle. Stock objects are made on first need, so code that reads the stock or
// system brush tables calls MakeStockObjects beforehand. Pen and brush colours are stored as given
// and resolved by PenColour and BrushColour.
int GetBitmapObject(HANDLE object, int size, LPVOID buffer);   // image.cpp

namespace {

// The classic colour scheme, which winx's own controls are drawn in.
const COLORREF SYSTEM_COLOURS[31] = {
    RGB(212, 208, 200),   // COLOR_SCROLLBAR
    RGB(58, 110, 165),    // COLOR_BACKGROUND
    RGB(10, 36, 106),     // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),   // COLOR_INACTIVECAPTION
    RGB(212, 208, 200),   // COLOR_MENU
    RGB(255, 255, 255),   // COLOR_WINDOW
    RGB(0, 0, 0),         // COLOR_WINDOWFRAME
    RGB(0, 0, 0),         // COLOR_MENUTEXT
    RGB(0, 0, 0),         // COLOR_WINDOWTEXT
    RGB(255, 255, 255),   // COLOR_CAPTIONTEXT
    RGB(212, 208, 200),   // COLOR_ACTIVEBORDER
    RGB(212, 208, 200),   // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),   // COLOR_APPWORKSPACE
    RGB(10, 36, 106),     // COLOR_HIGHLIGHT
    RGB(255, 255, 255),   // COLOR_HIGHLIGHTTEXT
    RGB(212, 208, 200),   // COLOR_BTNFACE
    RGB(128, 128, 128),   // COLOR_BTNSHADOW
    RGB(128, 128, 128),   // COLOR_GRAYTEXT
    RGB(0, 0, 0),         // COLOR_BTNTEXT
    RGB(212, 208, 200),   // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),   // COLOR_BTNHIGHLIGHT
    RGB(64, 64, 64),      // COLOR_3DDKSHADOW
    RGB(212, 208, 200),   // COLOR_3DLIGHT
    RGB(0, 0, 0),         // COLOR_INFOTEXT
    RGB(255, 255, 225),   // COLOR_INFOBK
    RGB(0, 0, 0),         // (no colour of its own)
    RGB(0, 0, 128),       // COLOR_HOTLIGHT
    RGB(166, 202, 240),   // COLOR_GRADIENTACTIVECAPTION
    RGB(192, 192, 192),   // COLOR_GRADIENTINACTIVECAPTION
    RGB(10, 36, 106),     // COLOR_MENUHILIGHT
    RGB(212, 208, 200),   // COLOR_MENUBAR
};
// Must equal the length of the table above: it bounds the system colour calls, the loop that makes
// the system brushes, and the small values BrushOf accepts as colours.
const int SYSTEM_COLOUR_COUNT = 31;

// The default palette's twenty static colours, which PALETTEINDEX names.
const COLORREF DEFAULT_PALETTE_COLOURS[20] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
    RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

// The kind sits in the bits from 48 up, so uintptr_t has to be 64 bits wide. A null handle, or a
// small value such as COLOR_WINDOW + 1, gives kind 0.
HandleKind KindOf(HGDIOBJ object) { return HandleKind(reinterpret_cast<uintptr_t>(object) >> 48); }

// Copies the caller's record into a free slot and returns its handle. The caller's own used and
// generation fields don't matter, since both are set here.
HPEN AddPen(const PenRecord& pen) {
    size_t slot = FreeSlot(state.gdi.pens);
    PenRecord& record = state.gdi.pens[slot];
    // The slot's generation has to outlive the assignment below. FreePenIfUnused raised it when
    // the last pen left, and losing that count could make an old handle equal to the new one.
    uint32_t generation = record.generation;
    record = pen;
    record.used = true;
    record.generation = generation;
    return MakeHandle<HPEN>(KIND_PEN, slot, generation);
}

// The stock mark is what makes DeleteObject answer TRUE and leave the brush alone. Every call
// makes a new record, so MakeStockObjects keeps the handles for sharing.
HBRUSH StockBrush(UINT style, COLORREF colour) {
    BrushRecord brush;
    brush.stock = true;
    brush.style = style;
    brush.colour = colour;
    return AddBrush(brush);
}

// Width and the other fields keep the record's defaults; the stock mark protects the pen from
// DeleteObject just as it does a stock brush.
HPEN StockPen(int style, COLORREF colour) {
    PenRecord pen;
    pen.stock = true;
    pen.style = DWORD(style);
    pen.colour = colour;
    return AddPen(pen);
}

// Whether any DC (or a state SaveDC keeps) holds the object.
template <typename Pick>
bool HeldByADc(Pick pick) {
    // Saved states count as well as the current one: a pen selected before SaveDC and replaced
    // after it must still exist when that state comes back.
    for (const DcRecord& dc : state.dcs) {
        // A DC slot no longer in use may still contain old handles, which must not keep an object
        // alive.
        if (!dc.used) continue;
        if (pick(dc.gdi)) return true;
        for (const SavedDc& saved : dc.saved)
            if (pick(saved.gdi)) return true;
    }
    return false;
}

}   // namespace

// The brush counterpart of AddPen, with the same care for the generation. The handle is the way
// back to the record, as MakeStockObjects does through HandleSlot.
HBRUSH AddBrush(const BrushRecord& brush) {
    size_t slot = FreeSlot(state.gdi.brushes);
    BrushRecord& record = state.gdi.brushes[slot];
    uint32_t generation = record.generation;
    record = brush;
    record.used = true;
    record.generation = generation;
    return MakeHandle<HBRUSH>(KIND_BRUSH, slot, generation);
}

// Cheap to call again, as the flag ends every later call at once. The stock fonts are not made
// here; GetStockObject asks StockFont for them.
void MakeStockObjects() {
    GdiState& gdi = state.gdi;
    if (gdi.stockMade) return;
    gdi.stockMade = true;
    gdi.stock[WHITE_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
    gdi.stock[LTGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(192, 192, 192));
    gdi.stock[GRAY_BRUSH] = StockBrush(BS_SOLID, RGB(128, 128, 128));
    gdi.stock[DKGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(64, 64, 64));
    gdi.stock[BLACK_BRUSH] = StockBrush(BS_SOLID, RGB(0, 0, 0));
    gdi.stock[NULL_BRUSH] = StockBrush(BS_NULL, RGB(0, 0, 0));
    gdi.stock[WHITE_PEN] = StockPen(PS_SOLID, RGB(255, 255, 255));
    gdi.stock[BLACK_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0));
    gdi.stock[NULL_PEN] = StockPen(PS_NULL, RGB(0, 0, 0));
    HBRUSH dcBrush = StockBrush(BS_SOLID, RGB(255, 255, 255));
    // The mark makes BrushColour take the DC's own brush colour, so this one shared brush can
    // paint differently in each DC. The white given above is what GetObject reports.
    state.gdi.brushes[size_t(HandleSlot(dcBrush, KIND_BRUSH))].dcColour = true;
    gdi.stock[DC_BRUSH] = dcBrush;
    HPEN dcPen = StockPen(PS_SOLID, RGB(0, 0, 0));
    state.gdi.pens[size_t(HandleSlot(dcPen, KIND_PEN))].dcColour = true;
    gdi.stock[DC_PEN] = dcPen;
    for (int index = 0; index < SYSTEM_COLOUR_COUNT; ++index) {
        HBRUSH brush = StockBrush(BS_SOLID, SYSTEM_COLOURS[index]);
        // The brush remembers its index, not just its colour, so that a later SetSysColors shows
        // through the same handle. The colour stored with it is merely the classic one.
        state.gdi.brushes[size_t(HandleSlot(brush, KIND_BRUSH))].systemColour = index;
        gdi.systemBrushes[index] = brush;
    }
}

PenRecord* LookUpPen(HGDIOBJ pen) { return LookUpRecord(state.gdi.pens, pen, KIND_PEN); }

BrushRecord* LookUpBrush(HGDIOBJ brush) { return LookUpRecord(state.gdi.brushes, brush, KIND_BRUSH); }

// Turns a brush argument into its record, whether it is a real handle or a system colour number
// plus one. The system brushes must exist before the table is read.
BrushRecord* BrushOf(HBRUSH brush) {
    MakeStockObjects();
    // COLOR_WINDOW is 5, so a class background of 6 passes the test below and gives
    // systemBrushes[5]. The highest value taken this way is 31, for COLOR_MENUBAR at index 30.
    uintptr_t value = reinterpret_cast<uintptr_t>(brush);
    // A class background of (HBRUSH)(COLOR_x + 1) paints in that system colour.
    if (value >= 1 && value <= uintptr_t(SYSTEM_COLOUR_COUNT)) return LookUpBrush(state.gdi.systemBrushes[value - 1]);
    return LookUpBrush(brush);
}

// Falls back to the black stock pen when the DC's handle finds no record, so drawing starts with a
// pen even where none was selected.
PenRecord* SelectedPen(DcRecord* dc) {
    MakeStockObjects();
    PenRecord* pen = LookUpPen(dc->gdi.pen);
    return pen ? pen : LookUpPen(state.gdi.stock[BLACK_PEN]);
}

// The same fallback as SelectedPen, to the white stock brush. These defaults have to agree with
// the ones SelectObject and GetCurrentObject report.
BrushRecord* SelectedBrush(DcRecord* dc) {
    MakeStockObjects();
    BrushRecord* brush = LookUpBrush(dc->gdi.brush);
    return brush ? brush : LookUpBrush(state.gdi.stock[WHITE_BRUSH]);
}

// Reduces a COLORREF to plain red, green and blue. The top byte tells the form: 0x01 is a palette
// index, and for any other value the byte is simply dropped, which turns PALETTERGB into its RGB
// part.
COLORREF PlainColour(COLORREF colour) {
    switch (colour >> 24) {
    case 0x01: {
        // PALETTEINDEX(13) is 0x0100000D, so the index is 13 and the answer RGB(255, 0, 0). An
        // index of 20 or more gives entry 0, black.
        unsigned index = colour & 0xFFFF;
        return index < 20 ? DEFAULT_PALETTE_COLOURS[index] : DEFAULT_PALETTE_COLOURS[0];
    }
    default: return colour & 0xFFFFFF;
    }
}

// The order matters: the DC brush and the system brushes also have a stored colour, which must not
// win over the live one. A negative systemColour means the brush follows no system colour.
COLORREF BrushColour(DcRecord* dc, const BrushRecord& brush) {
    if (brush.dcColour) return PlainColour(dc->gdi.dcBrushColour);
    if (brush.systemColour >= 0) return GetSysColor(brush.systemColour);
    return PlainColour(brush.colour);
}

// The DC pen takes its colour from the DC at the time of drawing; PlainColour is applied here
// because SetDCPenColor stores its value unresolved.
COLORREF PenColour(DcRecord* dc, const PenRecord& pen) {
    return PlainColour(pen.dcColour ? dc->gdi.dcPenColour : pen.colour);
}

// The mask is needed because an extended pen keeps its type, cap and join bits in the same field:
// PS_GEOMETRIC | PS_NULL is still a null pen.
bool IsNullPen(const PenRecord& pen) { return (pen.style & PS_STYLE_MASK) == PS_NULL; }

bool IsNullBrush(const BrushRecord& brush) { return brush.style == BS_NULL; }

// Gives the slot back if the pen was deleted and no DC state holds it; otherwise does nothing, so
// it may be called whenever a DC lets go of a pen. The DC must have dropped the handle before the
// call, or the pen counts as held.
void FreePenIfUnused(HPEN handle) {
    PenRecord* pen = LookUpPen(handle);
    if (!pen || !pen->deleted) return;
    if (HeldByADc([&](const DcState& gdi) { return gdi.pen == handle; })) return;
    pen->used = false;
    // From here on the old handle carries an outdated generation, even when the slot is filled
    // again.
    pen->generation++;
    // Swapping with an empty vector gives the memory back; clear() could leave it with the unused
    // slot.
    std::vector<DWORD>().swap(pen->userStyle);
}

// Works as FreePenIfUnused does, and also ends the life of the pattern bitmap, which belongs to
// the brush.
void FreeBrushIfUnused(HBRUSH handle) {
    BrushRecord* brush = LookUpBrush(handle);
    if (!brush || !brush->deleted) return;
    if (HeldByADc([&](const DcState& gdi) { return gdi.brush == handle; })) return;
    brush->used = false;
    brush->generation++;
    // The pattern goes only with the record itself: a deleted brush that is still selected needs
    // it for painting.
    if (brush->pattern) DeleteObject(brush->pattern);
    brush->pattern = nullptr;
}

}   // namespace winx

using namespace winx;

extern "C" {

// ---- Pens ------------------------------------------------------------------------
HPEN WINAPI CreatePen(int style, int width, COLORREF colour) {
    // PS_USERSTYLE and PS_ALTERNATE lie above PS_INSIDEFRAME and are refused here; ExtCreatePen is
    // the way to make them.
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
    PenRecord pen;
    pen.style = DWORD(style);
    // A negative width becomes 0, so the record never holds one below zero.
    pen.width = std::max(width, 0);
    pen.colour = colour;
    return AddPen(pen);
}

// Only the x part of the width counts. The style is checked by CreatePen, where a value too large
// for int arrives negative and fails.
HPEN WINAPI CreatePenIndirect(const LOGPEN* pen) {
    return pen ? CreatePen(int(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor) : nullptr;
}

// Cosmetic pens are one pixel wide in any style; geometric pens have a width,
// an end cap and a join, in the styles of a solid brush (a hatched or patterned
// brush draws in its colour).
HPEN WINAPI ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles) {
    if (!brush) return nullptr;
    DWORD kind = style & PS_TYPE_MASK;
    DWORD dashes = style & PS_STYLE_MASK;
    if (kind != PS_COSMETIC && kind != PS_GEOMETRIC) return nullptr;
    if (dashes > PS_ALTERNATE) return nullptr;
    // A cosmetic pen must come with width 1 and no cap or join bits. The round cap and round join
    // are 0, so naming them passes.
    if (kind == PS_COSMETIC && (width != 1 || (style & (PS_ENDCAP_MASK | PS_JOIN_MASK)))) return nullptr;
    if (dashes == PS_ALTERNATE && kind != PS_COSMETIC) return nullptr;
    if (dashes == PS_USERSTYLE) {
        // A user style needs 1 to 16 entries. Any other style must come with a count of 0 and a
        // null pointer, or the call fails.
        if (styleCount == 0 || styleCount > 16 || !styles) return nullptr;
    } else if (styleCount != 0 || styles) {
        return nullptr;
    }
    PenRecord pen;
    pen.extended = true;
    pen.style = style;
    // The record keeps a signed width, so a larger value is held at the greatest int; 0xFFFFFFFF
    // would otherwise turn into -1.
    pen.width = int(std::min<DWORD>(width, 0x7FFFFFFF));
    pen.colour = brush->lbColor;
    // A null brush makes a pen that draws nothing: just the style bits are exchanged for PS_NULL,
    // while the type, cap and join stay readable through GetObject.
    if (brush->lbStyle == BS_NULL) pen.style = (style & ~DWORD(PS_STYLE_MASK)) | PS_NULL;
    // The entries are copied, so the caller's array may go away after the call.
    if (dashes == PS_USERSTYLE) pen.userStyle.assign(styles, styles + styleCount);
    return AddPen(pen);
}

// ---- Brushes -----------------------------------------------------------------------
HBRUSH WINAPI CreateSolidBrush(COLORREF colour) {
    BrushRecord brush;
    brush.style = BS_SOLID;
    brush.colour = colour;
    return AddBrush(brush);
}

HBRUSH WINAPI CreateHatchBrush(int hatch, COLORREF colour) {
    // Valid hatches run from HS_HORIZONTAL, 0, to HS_DIAGCROSS, 5.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
    BrushRecord brush;
    brush.style = BS_HATCHED;
    brush.colour = colour;
    brush.hatch = hatch;
    return AddBrush(brush);
}

// Makes solid and hatched brushes through the plain calls, whose checks then apply. Other styles,
// patterns among them, give null.
HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return nullptr;
    switch (brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    case BS_HATCHED: return CreateHatchBrush(int(brush->lbHatch), brush->lbColor);
    case BS_NULL: {
        MakeStockObjects();
        // No new record is made: the caller shares the stock null brush, and a later DeleteObject
        // on it succeeds without effect.
        return static_cast<HBRUSH>(state.gdi.stock[NULL_BRUSH]);
    }
    default: return nullptr;
    }
}

// ---- Stock objects and system colours -----------------------------------------------------
HGDIOBJ WINAPI GetStockObject(int index) {
    // Fonts are asked for first because they share the index range but live elsewhere; their
    // places in the stock table are not filled by MakeStockObjects.
    if (HFONT font = StockFont(index)) return font;
    MakeStockObjects();
    // The cast to int keeps the comparison signed. The range check has to come before the table is
    // read, as the index is the program's.
    if (index < 0 || index >= int(sizeof state.gdi.stock / sizeof state.gdi.stock[0])) return nullptr;
    return state.gdi.stock[index];
}

// The colour takes effect through the DC_BRUSH stock object alone; other brushes ignore it. It is
// kept as given, palette index included, so the previous value can be handed back unchanged.
COLORREF WINAPI SetDCBrushColor(HDC handle, COLORREF colour) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return CLR_INVALID;
    COLORREF previous = dc->gdi.dcBrushColour;
    dc->gdi.dcBrushColour = colour;
    return previous;
}

COLORREF WINAPI GetDCBrushColor(HDC handle) {
    DcRecord* dc = LookUpDc(handle);
    return dc ? dc->gdi.dcBrushColour : CLR_INVALID;
}

// Sets what the DC_PEN stock object draws with in this DC. CLR_INVALID marks a handle that names
// no DC.
COLORREF WINAPI SetDCPenColor(HDC handle, COLORREF colour) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return CLR_INVALID;
    COLORREF previous = dc->gdi.dcPenColour;
    dc->gdi.dcPenColour = colour;
    return previous;
}

COLORREF WINAPI GetDCPenColor(HDC handle) {
    DcRecord* dc = LookUpDc(handle);
    return dc ? dc->gdi.dcPenColour : CLR_INVALID;
}

DWORD WINAPI GetSysColor(int index) {
    // An unknown index gives 0, which is also black, so the caller cannot tell the two apart by
    // the result.
    if (index < 0 || index >= SYSTEM_COLOUR_COUNT) return 0;
    // A separate flag tells whether the program set a colour, since 0 is a proper value: setting
    // COLOR_WINDOW to black must not bring back the classic white.
    return state.gdi.systemColoursSet[index] ? state.gdi.systemColours[index] : SYSTEM_COLOURS[index];
}

// Returns the shared brush, not a new one, so calls with the same index get the same handle, and
// DeleteObject leaves it in place.
HBRUSH WINAPI GetSysColorBrush(int index) {
    if (index < 0 || index >= SYSTEM_COLOUR_COUNT) return nullptr;
    MakeStockObjects();
    return state.gdi.systemBrushes[index];
}

// The colours change for the program (its system colour brushes follow); its
// windows are painted anew.
BOOL WINAPI SetSysColors(int count, const INT* indices, const COLORREF* colours) {
    // A count of 0 is valid even with null arrays; it changes no colour but still repaints the
    // windows.
    if (count < 0 || (count > 0 && (!indices || !colours))) return FALSE;
    for (int i = 0; i < count; ++i) {
        // A bad index is skipped and the others still apply. If an index comes twice, the later
        // colour wins.
        if (indices[i] < 0 || indices[i] >= SYSTEM_COLOUR_COUNT) continue;
        state.gdi.systemColours[indices[i]] = PlainColour(colours[i]);
        state.gdi.systemColoursSet[indices[i]] = true;
    }
    // Invalidated after the whole list is stored, and with erase set, because the backgrounds may
    // use the changed colours too.
    for (HWND window : state.zOrder) InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

COLORREF WINAPI GetNearestColor(HDC dc, COLORREF colour) { return LookUpDc(dc) ? PlainColour(colour) : CLR_INVALID; }

// ---- All kinds of objects ----------------------------------------------------------------
HGDIOBJ WINAPI SelectObject(HDC handle, HGDIOBJ object) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc || !object) return nullptr;
    MakeStockObjects();
    switch (KindOf(object)) {
    case KIND_PEN: {
        PenRecord* pen = LookUpPen(object);
        if (!pen) return nullptr;
        // A DC that never had a pen selected holds null. Reporting the black stock pen instead
        // gives the caller a handle to restore and keeps null for failure.
        HPEN previous = dc->gdi.pen ? dc->gdi.pen : static_cast<HPEN>(state.gdi.stock[BLACK_PEN]);
        dc->gdi.pen = static_cast<HPEN>(object);
        // The new pen must already be in the DC here, or the previous one would still count as
        // held. This is where a pen deleted while selected finally goes. Selecting the same pen
        // again leaves it held, so it stays.
        FreePenIfUnused(previous);
        return previous;
    }
    case KIND_BRUSH: {
        BrushRecord* brush = LookUpBrush(object);
        if (!brush) return nullptr;
        HBRUSH previous = dc->gdi.brush ? dc->gdi.brush : static_cast<HBRUSH>(state.gdi.stock[WHITE_BRUSH]);
        dc->gdi.brush = static_cast<HBRUSH>(object);
        // As with pens, the exchange comes first; a deleted brush then goes together with its
        // pattern.
        FreeBrushIfUnused(previous);
        return previous;
    }
    case KIND_FONT: return SelectFontInto(dc, object);
    case KIND_BITMAP: return SelectBitmapInto(dc, object);
    // A region is copied as the clip region; the answer is its kind.
    case KIND_REGION: return reinterpret_cast<HGDIOBJ>(intptr_t(SelectRegionInto(dc, object)));
    default: return nullptr;
    }
}

// Frees a GDI object the program made, by the kind of its handle; stale and
// made-up handles are refused, stock objects stay. A pen or brush still
// selected into a DC goes when the DC lets it go.
BOOL WINAPI DeleteObject(HGDIOBJ object) {
    switch (KindOf(object)) {
    case KIND_FONT: return DeleteFont(object);
    case KIND_BITMAP: return DeleteBitmap(object);
    case KIND_REGION: return DeleteRegion(object);
    case KIND_PEN: {
        PenRecord* pen = LookUpPen(object);
        // A pen deleted while selected still has a record, so the mark is tested too: deleting it
        // a second time fails.
        if (!pen || pen->deleted) return FALSE;
        if (pen->stock) return TRUE;
        // The mark has to be set first, as FreePenIfUnused leaves unmarked pens alone. If a DC
        // holds the pen, the call still succeeds and the record waits for SelectObject.
        pen->deleted = true;
        FreePenIfUnused(static_cast<HPEN>(object));
        return TRUE;
    }
    case KIND_BRUSH: {
        BrushRecord* brush = LookUpBrush(object);
        if (!brush || brush->deleted) return FALSE;
        // Success is reported though nothing is freed, so a program may delete stock and system
        // colour brushes like its own.
        if (brush->stock) return TRUE;
        brush->deleted = true;
        FreeBrushIfUnused(static_cast<HBRUSH>(object));
        return TRUE;
    }
    default: return FALSE;
    }
}

namespace {

// Follows GetObject's convention: without a buffer the answer is the size needed, and a buffer
// that is too small gets nothing and gives 0. A LOGPEN takes 16 bytes, so a size of 12 returns 0.
int CopyOut(const void* description, int length, int size, LPVOID buffer) {
    if (!buffer) return length;
    if (size < length) return 0;
    memcpy(buffer, description, size_t(length));
    return length;
}

}   // namespace

int WINAPI GetObjectA(HANDLE object, int size, LPVOID buffer) {
    switch (KindOf(object)) {
    case KIND_BITMAP: return GetBitmapObject(object, size, buffer);
    case KIND_FONT: return FontObject(object, size, buffer, false);
    case KIND_PEN: {
        PenRecord* pen = LookUpPen(object);
        // A deleted pen can no longer be described, even while a DC keeps its record alive.
        if (!pen || pen->deleted) return 0;
        if (!pen->extended) {
            LOGPEN description{};
            description.lopnStyle = pen->style;
            description.lopnWidth = POINT{pen->width, 0};
            description.lopnColor = pen->colour;
            return CopyOut(&description, int(sizeof description), size, buffer);
        }
        // The style entries follow the record, as many as the pen has.
        size_t entries = pen->userStyle.size();
        // Counted from the offset of the entries, not from sizeof, since the structure already
        // includes one entry. In the 64-bit layout the offset is 28, so no entries give 28 bytes
        // and three give 40.
        size_t length = offsetof(EXTLOGPEN, elpStyleEntry) + entries * sizeof(DWORD);
        // At least a whole structure is allocated, because with no entries the length is shorter
        // than the type written through below. The bytes start as zero, which leaves the hatch
        // field 0.
        std::vector<unsigned char> bytes(std::max(length, sizeof(EXTLOGPEN)));
        EXTLOGPEN* description = reinterpret_cast<EXTLOGPEN*>(bytes.data());
        description->elpPenStyle = pen->style;
        description->elpWidth = DWORD(pen->width);
        // The pen keeps no brush style of its own, so a pen made from a hatched brush is reported
        // as solid.
        description->elpBrushStyle = IsNullPen(*pen) ? BS_NULL : BS_SOLID;
        description->elpColor = pen->colour;
        description->elpNumEntries = DWORD(entries);
        if (entries)
            memcpy(bytes.data() + offsetof(EXTLOGPEN, elpStyleEntry), pen->userStyle.data(), entries * sizeof(DWORD));
        return CopyOut(bytes.data(), int(length), size, buffer);
    }
    case KIND_BRUSH: {
        BrushRecord* brush = LookUpBrush(object);
        if (!brush || brush->deleted) return 0;
        LOGBRUSH description{};
        description.lbStyle = brush->style;
        // A system colour brush reports the colour as it is now, after any SetSysColors. The DC
        // brush reports its stored white, as no DC is known here.
        description.lbColor = brush->systemColour >= 0 ? GetSysColor(brush->systemColour) : brush->colour;
        // The meaning of this field depends on the style: a hatch number, the handle of the
        // pattern bitmap, or 0. That bitmap still belongs to the brush.
        description.lbHatch = brush->style == BS_HATCHED   ? ULONG_PTR(brush->hatch)
                              : brush->style == BS_PATTERN ? reinterpret_cast<ULONG_PTR>(brush->pattern)
                                                           : 0;
        return CopyOut(&description, int(sizeof description), size, buffer);
    }
    default: return 0;
    }
}

HGDIOBJ WINAPI GetCurrentObject(HDC handle, UINT type) {
    DcRecord* dc = LookUpDc(handle);
    if (!dc) return nullptr;
    MakeStockObjects();
    switch (type) {
    // Gives the same default as SelectObject, so asking for the current pen and replacing it name
    // the same object. Extended pens are found under OBJ_PEN as well.
    case OBJ_PEN: return dc->gdi.pen ? dc->gdi.pen : static_cast<HPEN>(state.gdi.stock[BLACK_PEN]);
    case OBJ_BRUSH: return dc->gdi.brush ? dc->gdi.brush : static_cast<HBRUSH>(state.gdi.stock[WHITE_BRUSH]);
    case OBJ_FONT: return dc->font ? dc->font : GetStockObject(SYSTEM_FONT);
    case OBJ_BITMAP: return dc->gdi.bitmap;
    default: return nullptr;
    }
}

DWORD WINAPI GetObjectType(HGDIOBJ object) {
    switch (KindOf(object)) {
    case KIND_PEN: {
        PenRecord* pen = LookUpPen(object);
        return !pen ? 0 : pen->extended ? OBJ_EXTPEN : OBJ_PEN;
    }
    case KIND_BRUSH: return LookUpBrush(object) ? OBJ_BRUSH : 0;
    // Asking for the size with no buffer serves as the test that the bitmap exists; a size of 0
    // means it doesn't.
    case KIND_BITMAP: return GetBitmapObject(object, 0, nullptr) ? OBJ_BITMAP : 0;
    case KIND_FONT: return IsFont(object) ? OBJ_FONT : 0;
    case KIND_DC: {
        DcRecord* dc = LookUpDc(static_cast<HDC>(object));
        return !dc ? 0 : dc->kind == DcKind::Memory ? OBJ_MEMDC : OBJ_DC;
    }
    default: return 0;
    }
}

}   // extern "C"
