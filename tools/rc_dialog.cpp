// DIALOG and DIALOGEX statements to RT_DIALOG bytes (rc_dialog.h).
//
//   name DIALOG [memory options] x, y, cx, cy
//   name DIALOGEX x, y, cx, cy [, helpID]
//       STYLE, EXSTYLE, CAPTION, FONT size, "face" [, weight, italic, charset],
//       MENU, CLASS, LANGUAGE, CHARACTERISTICS, VERSION
//   BEGIN
//       CONTROL text, id, class, style, x, y, cx, cy [, exstyle [, helpID]]
//       LTEXT | CTEXT | RTEXT | PUSHBUTTON | DEFPUSHBUTTON | CHECKBOX | AUTOCHECKBOX |
//       STATE3 | AUTO3STATE | RADIOBUTTON | AUTORADIOBUTTON | GROUPBOX
//           text, id, x, y, cx, cy [, style [, exstyle [, helpID]]]
//       EDITTEXT | LISTBOX | COMBOBOX | SCROLLBAR id, x, y, cx, cy [, style [, exstyle [, helpID]]]
//       ICON name, id, x, y [, cx, cy [, style [, exstyle [, helpID]]]]   (cx, cy ignored)
//   END
// A control's style adds to the default of its statement (WS_CHILD | WS_VISIBLE
// and the kind's own bits; a few bits, such as the WS_GROUP of LTEXT, only when
// the statement gives no style); NOT name takes bits away. The defaults, the forms of
// names and the layout are those MinGW's windres writes for the same script.
#include "rc_script.h"

namespace rc {

namespace {

// Values of the Windows headers that resource scripts name in dialogs.
const KnownName KNOWN_NAMES[] = {
    // Window styles.
    {"WS_OVERLAPPED", 0},
    {"WS_TILED", 0},
    {"WS_POPUP", 0x80000000L},
    {"WS_CHILD", 0x40000000L},
    {"WS_CHILDWINDOW", 0x40000000L},
    {"WS_MINIMIZE", 0x20000000L},
    {"WS_ICONIC", 0x20000000L},
    {"WS_VISIBLE", 0x10000000L},
    {"WS_DISABLED", 0x08000000L},
    {"WS_CLIPSIBLINGS", 0x04000000L},
    {"WS_CLIPCHILDREN", 0x02000000L},
    {"WS_MAXIMIZE", 0x01000000L},
    {"WS_CAPTION", 0x00C00000L},
    {"WS_BORDER", 0x00800000L},
    {"WS_DLGFRAME", 0x00400000L},
    {"WS_VSCROLL", 0x00200000L},
    {"WS_HSCROLL", 0x00100000L},
    {"WS_SYSMENU", 0x00080000L},
    {"WS_THICKFRAME", 0x00040000L},
    {"WS_SIZEBOX", 0x00040000L},
    {"WS_GROUP", 0x00020000L},
    {"WS_TABSTOP", 0x00010000L},
    {"WS_MINIMIZEBOX", 0x00020000L},
    {"WS_MAXIMIZEBOX", 0x00010000L},
    {"WS_OVERLAPPEDWINDOW", 0x00CF0000L},
    {"WS_TILEDWINDOW", 0x00CF0000L},
    {"WS_POPUPWINDOW", 0x80880000L},
    // Extended styles.
    {"WS_EX_DLGMODALFRAME", 0x1},
    {"WS_EX_NOPARENTNOTIFY", 0x4},
    {"WS_EX_TOPMOST", 0x8},
    {"WS_EX_ACCEPTFILES", 0x10},
    {"WS_EX_TRANSPARENT", 0x20},
    {"WS_EX_MDICHILD", 0x40},
    {"WS_EX_TOOLWINDOW", 0x80},
    {"WS_EX_WINDOWEDGE", 0x100},
    {"WS_EX_CLIENTEDGE", 0x200},
    {"WS_EX_CONTEXTHELP", 0x400},
    {"WS_EX_RIGHT", 0x1000},
    {"WS_EX_LEFT", 0},
    {"WS_EX_RTLREADING", 0x2000},
    {"WS_EX_LTRREADING", 0},
    {"WS_EX_LEFTSCROLLBAR", 0x4000},
    {"WS_EX_RIGHTSCROLLBAR", 0},
    {"WS_EX_CONTROLPARENT", 0x10000},
    {"WS_EX_STATICEDGE", 0x20000},
    {"WS_EX_APPWINDOW", 0x40000},
    {"WS_EX_OVERLAPPEDWINDOW", 0x300},
    {"WS_EX_PALETTEWINDOW", 0x188},
    {"WS_EX_LAYERED", 0x80000},
    {"WS_EX_NOINHERITLAYOUT", 0x100000},
    {"WS_EX_LAYOUTRTL", 0x400000},
    {"WS_EX_COMPOSITED", 0x2000000},
    {"WS_EX_NOACTIVATE", 0x8000000},
    // Dialog styles.
    {"DS_ABSALIGN", 0x1},
    {"DS_SYSMODAL", 0x2},
    {"DS_3DLOOK", 0x4},
    {"DS_FIXEDSYS", 0x8},
    {"DS_NOFAILCREATE", 0x10},
    {"DS_LOCALEDIT", 0x20},
    {"DS_SETFONT", 0x40},
    {"DS_MODALFRAME", 0x80},
    {"DS_NOIDLEMSG", 0x100},
    {"DS_SETFOREGROUND", 0x200},
    {"DS_CONTROL", 0x400},
    {"DS_CENTER", 0x800},
    {"DS_CENTERMOUSE", 0x1000},
    {"DS_CONTEXTHELP", 0x2000},
    {"DS_SHELLFONT", 0x48},
    // Buttons.
    {"BS_PUSHBUTTON", 0x0},
    {"BS_DEFPUSHBUTTON", 0x1},
    {"BS_CHECKBOX", 0x2},
    {"BS_AUTOCHECKBOX", 0x3},
    {"BS_RADIOBUTTON", 0x4},
    {"BS_3STATE", 0x5},
    {"BS_AUTO3STATE", 0x6},
    {"BS_GROUPBOX", 0x7},
    {"BS_USERBUTTON", 0x8},
    {"BS_AUTORADIOBUTTON", 0x9},
    {"BS_PUSHBOX", 0xA},
    {"BS_OWNERDRAW", 0xB},
    {"BS_TYPEMASK", 0xF},
    {"BS_LEFTTEXT", 0x20},
    {"BS_RIGHTBUTTON", 0x20},
    {"BS_TEXT", 0},
    {"BS_ICON", 0x40},
    {"BS_BITMAP", 0x80},
    {"BS_LEFT", 0x100},
    {"BS_RIGHT", 0x200},
    {"BS_CENTER", 0x300},
    {"BS_TOP", 0x400},
    {"BS_BOTTOM", 0x800},
    {"BS_VCENTER", 0xC00},
    {"BS_PUSHLIKE", 0x1000},
    {"BS_MULTILINE", 0x2000},
    {"BS_NOTIFY", 0x4000},
    {"BS_FLAT", 0x8000},
    // Statics.
    {"SS_LEFT", 0x0},
    {"SS_CENTER", 0x1},
    {"SS_RIGHT", 0x2},
    {"SS_ICON", 0x3},
    {"SS_BLACKRECT", 0x4},
    {"SS_GRAYRECT", 0x5},
    {"SS_WHITERECT", 0x6},
    {"SS_BLACKFRAME", 0x7},
    {"SS_GRAYFRAME", 0x8},
    {"SS_WHITEFRAME", 0x9},
    {"SS_USERITEM", 0xA},
    {"SS_SIMPLE", 0xB},
    {"SS_LEFTNOWORDWRAP", 0xC},
    {"SS_OWNERDRAW", 0xD},
    {"SS_BITMAP", 0xE},
    {"SS_ENHMETAFILE", 0xF},
    {"SS_ETCHEDHORZ", 0x10},
    {"SS_ETCHEDVERT", 0x11},
    {"SS_ETCHEDFRAME", 0x12},
    {"SS_TYPEMASK", 0x1F},
    {"SS_REALSIZECONTROL", 0x40},
    {"SS_NOPREFIX", 0x80},
    {"SS_NOTIFY", 0x100},
    {"SS_CENTERIMAGE", 0x200},
    {"SS_RIGHTJUST", 0x400},
    {"SS_REALSIZEIMAGE", 0x800},
    {"SS_SUNKEN", 0x1000},
    {"SS_EDITCONTROL", 0x2000},
    {"SS_ENDELLIPSIS", 0x4000},
    {"SS_PATHELLIPSIS", 0x8000},
    {"SS_WORDELLIPSIS", 0xC000},
    // Edit fields.
    {"ES_LEFT", 0x0},
    {"ES_CENTER", 0x1},
    {"ES_RIGHT", 0x2},
    {"ES_MULTILINE", 0x4},
    {"ES_UPPERCASE", 0x8},
    {"ES_LOWERCASE", 0x10},
    {"ES_PASSWORD", 0x20},
    {"ES_AUTOVSCROLL", 0x40},
    {"ES_AUTOHSCROLL", 0x80},
    {"ES_NOHIDESEL", 0x100},
    {"ES_OEMCONVERT", 0x400},
    {"ES_READONLY", 0x800},
    {"ES_WANTRETURN", 0x1000},
    {"ES_NUMBER", 0x2000},
    // List boxes.
    {"LBS_NOTIFY", 0x1},
    {"LBS_SORT", 0x2},
    {"LBS_NOREDRAW", 0x4},
    {"LBS_MULTIPLESEL", 0x8},
    {"LBS_OWNERDRAWFIXED", 0x10},
    {"LBS_OWNERDRAWVARIABLE", 0x20},
    {"LBS_HASSTRINGS", 0x40},
    {"LBS_USETABSTOPS", 0x80},
    {"LBS_NOINTEGRALHEIGHT", 0x100},
    {"LBS_MULTICOLUMN", 0x200},
    {"LBS_WANTKEYBOARDINPUT", 0x400},
    {"LBS_EXTENDEDSEL", 0x800},
    {"LBS_DISABLENOSCROLL", 0x1000},
    {"LBS_NODATA", 0x2000},
    {"LBS_NOSEL", 0x4000},
    {"LBS_COMBOBOX", 0x8000},
    {"LBS_STANDARD", 0xA00003},
    // Combo boxes.
    {"CBS_SIMPLE", 0x1},
    {"CBS_DROPDOWN", 0x2},
    {"CBS_DROPDOWNLIST", 0x3},
    {"CBS_OWNERDRAWFIXED", 0x10},
    {"CBS_OWNERDRAWVARIABLE", 0x20},
    {"CBS_AUTOHSCROLL", 0x40},
    {"CBS_OEMCONVERT", 0x80},
    {"CBS_SORT", 0x100},
    {"CBS_HASSTRINGS", 0x200},
    {"CBS_NOINTEGRALHEIGHT", 0x400},
    {"CBS_DISABLENOSCROLL", 0x800},
    {"CBS_UPPERCASE", 0x2000},
    {"CBS_LOWERCASE", 0x4000},
    // Scroll bars.
    {"SBS_HORZ", 0x0},
    {"SBS_VERT", 0x1},
    {"SBS_TOPALIGN", 0x2},
    {"SBS_LEFTALIGN", 0x2},
    {"SBS_BOTTOMALIGN", 0x4},
    {"SBS_RIGHTALIGN", 0x4},
    {"SBS_SIZEBOXTOPLEFTALIGN", 0x2},
    {"SBS_SIZEBOXBOTTOMRIGHTALIGN", 0x4},
    {"SBS_SIZEBOX", 0x8},
    {"SBS_SIZEGRIP", 0x10},
    // The identifier resource editors give labels.
    {"IDC_STATIC", 0xFFFFFFFFu},
    // Font weights and character sets of FONT.
    {"FW_DONTCARE", 0},
    {"FW_THIN", 100},
    {"FW_EXTRALIGHT", 200},
    {"FW_LIGHT", 300},
    {"FW_NORMAL", 400},
    {"FW_REGULAR", 400},
    {"FW_MEDIUM", 500},
    {"FW_SEMIBOLD", 600},
    {"FW_DEMIBOLD", 600},
    {"FW_BOLD", 700},
    {"FW_EXTRABOLD", 800},
    {"FW_HEAVY", 900},
    {"ANSI_CHARSET", 0},
    {"DEFAULT_CHARSET", 1},
    {"SYMBOL_CHARSET", 2},
    {"OEM_CHARSET", 255},
};

const uint32_t WS_CHILD = 0x40000000, WS_VISIBLE = 0x10000000, WS_TABSTOP = 0x00010000, WS_GROUP = 0x00020000,
               WS_BORDER = 0x00800000, WS_CAPTION = 0x00C00000, WS_POPUP = 0x80000000, WS_SYSMENU = 0x00080000,
               DS_SETFONT = 0x40;
const uint16_t BUTTON_ATOM = 0x80, EDIT_ATOM = 0x81, STATIC_ATOM = 0x82, LISTBOX_ATOM = 0x83, SCROLLBAR_ATOM = 0x84,
               COMBOBOX_ATOM = 0x85;
const uint16_t DEFAULT_CHARSET = 1;

// The control statements besides CONTROL: their class, the style bits they
// always add, and those they add only when the statement gives no style.
enum class Text { Caption, None, Name };
struct ControlKind {
    const char* keyword;
    uint16_t atom;
    uint32_t style;
    uint32_t styleWhenNoneGiven;
    Text text;
};
const ControlKind CONTROL_KINDS[] = {
    {"LTEXT", STATIC_ATOM, 0x0, WS_GROUP, Text::Caption},
    {"CTEXT", STATIC_ATOM, 0x1, WS_GROUP, Text::Caption},
    {"RTEXT", STATIC_ATOM, 0x2, WS_GROUP, Text::Caption},
    {"PUSHBUTTON", BUTTON_ATOM, 0x0 | WS_TABSTOP, 0, Text::Caption},
    {"DEFPUSHBUTTON", BUTTON_ATOM, 0x1 | WS_TABSTOP, 0, Text::Caption},
    {"CHECKBOX", BUTTON_ATOM, 0x2 | WS_TABSTOP, 0, Text::Caption},
    {"AUTOCHECKBOX", BUTTON_ATOM, 0x3 | WS_TABSTOP, 0, Text::Caption},
    {"RADIOBUTTON", BUTTON_ATOM, 0x4, WS_TABSTOP, Text::Caption},
    {"STATE3", BUTTON_ATOM, 0x5, WS_TABSTOP, Text::Caption},
    {"AUTO3STATE", BUTTON_ATOM, 0x6, WS_TABSTOP, Text::Caption},
    {"GROUPBOX", BUTTON_ATOM, 0x7, 0, Text::Caption},
    {"AUTORADIOBUTTON", BUTTON_ATOM, 0x9, WS_TABSTOP, Text::Caption},
    {"EDITTEXT", EDIT_ATOM, 0x0 | WS_BORDER | WS_TABSTOP, 0, Text::None},
    {"LISTBOX", LISTBOX_ATOM, 0x1 | WS_BORDER, 0, Text::None},
    {"COMBOBOX", COMBOBOX_ATOM, 0, 0x1 | WS_TABSTOP, Text::None},
    {"SCROLLBAR", SCROLLBAR_ATOM, 0x0, 0, Text::None},
    {"ICON", STATIC_ATOM, 0x3, 0, Text::Name},
};

// The class names CONTROL may give as words (the resource compiler's keywords).
const std::pair<const char*, uint16_t> CLASS_WORDS[] = {
    {"BUTTON", BUTTON_ATOM},   {"EDIT", EDIT_ATOM},           {"STATIC", STATIC_ATOM},
    {"LISTBOX", LISTBOX_ATOM}, {"SCROLLBAR", SCROLLBAR_ATOM}, {"COMBOBOX", COMBOBOX_ATOM},
};

std::string Upper(std::string text) {
    for (char& c : text) c = char(std::toupper((unsigned char)c));
    return text;
}

// A name or an ordinal, as menus, classes, control classes and texts are stored.
struct NameOrId {
    bool isId = false;
    uint16_t id = 0;
    std::string name;   // Windows-1252
};

class TemplateWriter {
public:
    std::string bytes;

    void Word(uint32_t value) { Put16(bytes, value & 0xFFFF); }
    void DWord(uint32_t value) { Put32(bytes, value); }
    void Byte(uint32_t value) { bytes += char(value & 0xFF); }
    void Align() { AlignTo4(bytes); }
    void Text(const std::string& text) { PutWide(bytes, text); }
    void NameOrOrdinal(const NameOrId& value) {
        if (value.isId) {
            Word(0xFFFF);
            Word(value.id);
        } else {
            Text(value.name);
        }
    }
};

struct Control {
    uint32_t helpId = 0;
    uint32_t exStyle = 0;
    uint32_t style = 0;
    long x = 0, y = 0, cx = 0, cy = 0;
    long id = 0;
    NameOrId cls;
    NameOrId text;
};

class DialogParser {
public:
    DialogParser(Reader& reader, bool extended, unsigned* language)
        : reader(reader), extended(extended), language(language) {}

    std::string Run() {
        SkipMemoryOptions();
        long x = Coordinate(), y = (Comma(), Coordinate()), cx = (Comma(), Coordinate()), cy = (Comma(), Coordinate());
        uint32_t helpId = 0;
        if (extended && IsPunct(',')) {
            Next();
            helpId = uint32_t(Expression());
        }
        Options();
        Begin();
        std::vector<Control> controls;
        while (!AtEnd()) {
            if (Peek().kind == Kind::End) Fail("END");
            controls.push_back(ControlStatement());
            if (controls.size() > 0xFFFF) throw Error(Peek().where + ": more than 65535 controls");
        }
        Next();

        uint32_t finalStyle = (styleGiven ? style : WS_POPUP | WS_BORDER | WS_SYSMENU) |
                              (captionGiven ? WS_CAPTION : 0) | (fontGiven ? DS_SETFONT : 0);
        TemplateWriter out;
        if (extended) {
            out.Word(1);
            out.Word(0xFFFF);
            out.DWord(helpId);
            out.DWord(exStyle);
            out.DWord(finalStyle);
        } else {
            out.DWord(finalStyle);
            out.DWord(exStyle);
        }
        out.Word(uint32_t(controls.size()));
        for (long value : {x, y, cx, cy}) out.Word(uint32_t(value) & 0xFFFF);
        out.NameOrOrdinal(menu);
        out.NameOrOrdinal(dialogClass);
        out.Text(caption);
        if (fontGiven) {
            out.Word(fontSize);
            if (extended) {
                out.Word(fontWeight);
                out.Byte(fontItalic);
                out.Byte(fontCharset);
            }
            out.Text(fontFace);
        }
        for (const Control& control : controls) {
            out.Align();
            if (extended) {
                out.DWord(control.helpId);
                out.DWord(control.exStyle);
                out.DWord(control.style);
            } else {
                out.DWord(control.style);
                out.DWord(control.exStyle);
            }
            for (long value : {control.x, control.y, control.cx, control.cy}) out.Word(uint32_t(value) & 0xFFFF);
            if (extended)
                out.DWord(uint32_t(control.id));
            else
                out.Word(uint32_t(control.id) & 0xFFFF);
            out.NameOrOrdinal(control.cls);
            out.NameOrOrdinal(control.text);
            out.Word(0);   // no creation data
        }
        return out.bytes;
    }

private:
    Reader& reader;
    bool extended;
    unsigned* language;

    bool styleGiven = false, captionGiven = false, fontGiven = false;
    uint32_t style = 0, exStyle = 0;
    std::string caption;
    NameOrId menu, dialogClass;
    uint32_t fontSize = 0, fontWeight = 0, fontItalic = 0, fontCharset = DEFAULT_CHARSET;
    std::string fontFace;

    const Token& Peek() { return reader.Peek(); }
    Token Next() { return reader.Next(); }
    bool IsWord(const char* word) { return reader.IsWord(word); }
    bool IsPunct(char c) { return reader.IsPunct(c); }
    [[noreturn]] void Fail(const std::string& wanted) { reader.Fail(wanted); }
    void Comma() { reader.Expect(','); }
    long Expression() { return long(int32_t(reader.Expression())); }

    // One term of a style: a number (names are numbers by now), a parenthesised
    // expression, or one of them negated (-) or inverted (~).
    uint32_t Term() {
        if (IsPunct('-')) {
            Next();
            return 0u - Term();
        }
        if (IsPunct('~')) {
            Next();
            return ~Term();
        }
        if (Peek().kind == Kind::Number) return uint32_t(Next().value);
        if (IsPunct('(')) {
            Next();
            uint32_t value = reader.Expression();
            reader.Expect(')');
            return value;
        }
        if (Peek().kind == Kind::Word) throw Error(Peek().where + ": '" + Peek().text + "' is not defined");
        Fail("a number");
    }
    // A style: terms joined by '|', each added to `base`, or taken away from it after NOT.
    uint32_t Style(uint32_t base) {
        uint32_t value = base;
        while (true) {
            bool remove = IsWord("NOT");
            if (remove) Next();
            uint32_t term = Term();
            value = remove ? value & ~term : value | term;
            if (!IsPunct('|') && !IsPunct('+')) return value;
            Next();
        }
    }
    long Coordinate() {
        std::string where = Peek().where;
        long value = Expression();
        if (value < -32768 || value > 32767) throw Error(where + ": " + std::to_string(value) + " is no 16-bit value");
        return value;
    }
    uint32_t Unsigned16(const char* what) {
        std::string where = Peek().where;
        long value = Expression();
        if (value < 0 || value > 0xFFFF)
            throw Error(where + ": " + what + " " + std::to_string(value) + " is not 0..65535");
        return uint32_t(value);
    }
    std::string String(const char* what) { return reader.String(what); }

    void SkipMemoryOptions() {
        static const char* const options[] = {"PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE", "DISCARDABLE",
                                              "PURE",    "IMPURE",     "SHARED", "NONSHARED"};
        for (bool more = true; more;) {
            more = false;
            for (const char* option : options)
                if (IsWord(option)) {
                    Next();
                    more = true;
                }
        }
    }

    // MENU and CLASS: a number is an ordinal, a name or a string is kept in upper case.
    NameOrId ResourceName() {
        NameOrId value;
        if (Peek().kind == Kind::String || Peek().kind == Kind::Word) {
            value.name = Upper(Next().text);
        } else {
            value.isId = true;
            value.id = uint16_t(Unsigned16("a resource id"));
        }
        return value;
    }

    void Options() {
        while (true) {
            if (IsWord("STYLE")) {
                Next();
                style = Style(0);
                styleGiven = true;
            } else if (IsWord("EXSTYLE")) {
                Next();
                exStyle = Style(0);
            } else if (IsWord("CAPTION")) {
                Next();
                caption = String("the caption");
                captionGiven = true;
            } else if (IsWord("FONT")) {
                Next();
                Font();
            } else if (IsWord("MENU")) {
                Next();
                menu = ResourceName();
            } else if (IsWord("CLASS")) {
                Next();
                dialogClass = ResourceName();
            } else if (IsWord("LANGUAGE")) {
                Next();
                std::string where = Peek().where;
                uint32_t primary = reader.Expression();
                Comma();
                uint32_t sub = reader.Expression();
                if (primary > 0x3FF || sub > 0x3F) throw Error(where + ": language out of range");
                *language = sub << 10 | primary;
            } else if (IsWord("CHARACTERISTICS") || IsWord("VERSION")) {
                Next();
                Expression();
            } else {
                return;
            }
        }
    }

    void Font() {
        fontGiven = true;
        fontSize = Unsigned16("the font size");
        Comma();
        fontFace = String("the font's face name");
        if (!extended) return;
        // Weight, italic and character set, each optional from the right.
        uint32_t* fields[] = {&fontWeight, &fontItalic, &fontCharset};
        for (uint32_t* field : fields) {
            if (!IsPunct(',')) break;
            Next();
            *field = Unsigned16("a font value");
        }
        if (fontItalic > 0xFF || fontCharset > 0xFF) throw Error(Peek().where + ": italic and charset are bytes");
    }

    void Begin() {
        if (IsWord("BEGIN") || IsPunct('{'))
            Next();
        else
            Fail("BEGIN");
    }
    bool AtEnd() { return IsWord("END") || IsPunct('}'); }

    // A control's text: a string, or an ordinal (an icon's resource id).
    NameOrId ControlText(bool nameAllowed) {
        NameOrId value;
        if (Peek().kind == Kind::String) {
            value.name = Next().text;
        } else if (nameAllowed && Peek().kind == Kind::Word) {
            value.name = Upper(Next().text);
        } else {
            value.isId = true;
            value.id = uint16_t(Unsigned16("the text's resource id"));
        }
        return value;
    }

    long ControlId() {
        std::string where = Peek().where;
        long value = Expression();
        if (value < -0x8000 || value > (extended ? 0xFFFFFFFFL : 0xFFFFL))
            throw Error(where + ": control id " + std::to_string(value) + " out of range");
        return value;
    }

    // The optional tail of a control: [, exstyle [, helpID]] (helpID in DIALOGEX only).
    void ExtendedTail(Control& control) {
        if (!IsPunct(',')) return;
        Next();
        control.exStyle = Style(0);
        if (extended && IsPunct(',')) {
            Next();
            control.helpId = uint32_t(Expression());
        }
    }

    void Place(Control& control, bool sizeOptional) {
        control.x = Coordinate();
        Comma();
        control.y = Coordinate();
        if (sizeOptional && !IsPunct(',')) return;
        Comma();
        control.cx = Coordinate();
        Comma();
        control.cy = Coordinate();
    }

    Control ControlStatement() {
        Control control;
        const ControlKind* kind = nullptr;
        for (const ControlKind& candidate : CONTROL_KINDS)
            if (IsWord(candidate.keyword)) kind = &candidate;
        if (!kind && !IsWord("CONTROL")) Fail("a control statement or END");
        Next();
        if (!kind) {
            control.text = ControlText(false);
            Comma();
            control.id = ControlId();
            Comma();
            if (Peek().kind == Kind::String) {
                control.cls.name = Upper(Next().text);
            } else if (Peek().kind == Kind::Word) {
                bool found = false;
                for (const auto& [word, atom] : CLASS_WORDS)
                    if (SameWord(Peek().text, word)) {
                        control.cls.isId = true;
                        control.cls.id = atom;
                        found = true;
                    }
                if (!found) Fail("the control's class");
                Next();
            } else {
                Fail("the control's class");
            }
            Comma();
            control.style = Style(WS_CHILD | WS_VISIBLE);
            Comma();
            Place(control, false);
            ExtendedTail(control);
        } else {
            control.cls.isId = true;
            control.cls.id = kind->atom;
            if (kind->text != Text::None) {
                control.text = ControlText(kind->text == Text::Name);
                Comma();
            }
            control.id = ControlId();
            Comma();
            Place(control, kind->text == Text::Name);
            // An icon takes the size of its image: the size a script gives is not stored.
            if (kind->text == Text::Name) control.cx = control.cy = 0;
            control.style = WS_CHILD | WS_VISIBLE | kind->style;
            if (IsPunct(',')) {
                Next();
                control.style = Style(control.style);
                ExtendedTail(control);
            } else {
                control.style |= kind->styleWhenNoneGiven;
            }
        }
        if (IsWord("BEGIN") || IsPunct('{')) throw Error(Peek().where + ": a control's creation data is not supported");
        return control;
    }
};

}   // namespace

const std::vector<KnownName>& DialogNames() {
    static const std::vector<KnownName> names(std::begin(KNOWN_NAMES), std::end(KNOWN_NAMES));
    return names;
}

std::string DialogTemplate(Reader& reader, bool extended, unsigned* language) {
    return DialogParser(reader, extended, language).Run();
}

}   // namespace rc
