// The .rc converter's reading side, shared by its statements: the tokens of a
// resource script (after #include, #define and #if have been applied), a cursor over
// them with the expression evaluator, and the helpers that write the little-endian
// binary forms Windows stores its resources in.
//
// Statements with a file of their own (tools/rc_dialog.cpp for DIALOG and DIALOGEX)
// get a Reader placed just after the statement's type word and return the bytes of
// the resource; the converter stores them under the statement's type, name and
// language. Errors are thrown as rc::Error with "file:line: what" and stop the build.
#pragma once

#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace rc {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Kind { Word, Number, String, Punct, End };

struct Token {
    Kind kind = Kind::End;
    std::string text;      // the word, the string's characters (bytes of the script) or the punctuation
    long value = 0;        // numbers: 0..0xFFFFFFFF
    std::string where;     // "file:line"
    bool wide = false;     // strings written L"..."
    bool isLong = false;   // numbers written with an L suffix (a DWORD in RCDATA)
};

inline bool SameWord(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::toupper((unsigned char)a[i]) != std::toupper((unsigned char)b[i])) return false;
    return i == a.size() && !b[i];
}

// The UTF-16 code units of script text: the script's bytes are Windows-1252, the
// code page the resource compiler reads them in by default.
inline std::u16string Utf16OfScript(const std::string& text) {
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::u16string out;
    for (unsigned char c : text) out.push_back(c >= 0x80 && c < 0xA0 ? high[c - 0x80] : char16_t(c));
    return out;
}

// Little-endian writers for the binary resource forms.
inline void Put16(std::string& out, unsigned value) {
    out += char(value & 0xFF);
    out += char(value >> 8 & 0xFF);
}
inline void Put32(std::string& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}
// A zero-terminated UTF-16 string.
inline void PutWide(std::string& out, const std::string& scriptText) {
    for (char16_t unit : Utf16OfScript(scriptText)) Put16(out, unit);
    Put16(out, 0);
}
// Pads `out` with zero bytes to a multiple of four (DWORD alignment in templates).
inline void AlignTo4(std::string& out) {
    while (out.size() % 4) out += '\0';
}

// A cursor over the tokens of a script.
class Reader {
public:
    explicit Reader(const std::vector<Token>& tokens) : tokens(tokens) {}

    const Token& Peek() const {
        static const Token end{Kind::End, "end of file", 0, "end of file"};
        return at < tokens.size() ? tokens[at] : end;
    }
    // The token after the next one, for statements that look one further ahead.
    const Token& PeekSecond() const {
        static const Token end{Kind::End, "end of file", 0, "end of file"};
        return at + 1 < tokens.size() ? tokens[at + 1] : end;
    }
    Token Next() {
        Token token = Peek();
        if (at < tokens.size()) ++at;
        return token;
    }
    bool IsWord(const char* word) const { return Peek().kind == Kind::Word && SameWord(Peek().text, word); }
    bool IsPunct(char c) const { return Peek().kind == Kind::Punct && Peek().text.size() == 1 && Peek().text[0] == c; }
    bool IsString() const { return Peek().kind == Kind::String; }
    [[noreturn]] void Fail(const std::string& wanted) const {
        throw Error(Peek().where + ": " + wanted + " expected, not '" + Peek().text + "'");
    }
    // Skips one ',' if it is next (the resource compiler's commas are often optional).
    void SkipComma() {
        if (IsPunct(',')) Next();
    }
    void Expect(char c) {
        if (!IsPunct(c)) Fail(std::string("'") + c + "'");
        Next();
    }
    std::string String(const char* what) {
        if (!IsString()) Fail(std::string(what) + " in quotes");
        return Next().text;
    }

    void Begin() {
        if (IsWord("BEGIN") || IsPunct('{'))
            Next();
        else
            Fail("BEGIN");
    }
    bool AtEnd() const { return IsWord("END") || IsPunct('}'); }
    void End() {
        if (!AtEnd()) Fail("END");
        Next();
    }

    // Does an expression start here?
    bool AtExpression() const {
        return Peek().kind == Kind::Number || IsPunct('(') || IsPunct('-') || IsPunct('~') || IsPunct('+') ||
               IsPunct('!') || IsWord("NOT");
    }

    // An expression of numbers as C evaluates it, on 32-bit unsigned values: unary
    // - + ~ ! (and NOT, the resource compiler's ~), then * / %, + -, << >>, the
    // comparisons, &, ^, |, && and ||. Parentheses and unary operators nest up to
    // MAX_NESTING deep; division by zero is an error.
    uint32_t Expression() { return Binary(1, 0); }

    uint32_t Word16(const char* what) {
        std::string where = Peek().where;
        uint32_t value = Expression();
        // Negative ids written as -1 and the like wrap to 16 bits as in the compiler.
        if (value > 0xFFFF && value < 0xFFFF8000u)
            throw Error(where + ": " + what + " " + std::to_string(value) + " is not 0..65535");
        return value & 0xFFFF;
    }

    // Tokens left after an expression, for callers that want it to be all there is.
    bool AtLast() const { return Peek().kind == Kind::End; }

    static const int MAX_NESTING = 64;

private:
    const std::vector<Token>& tokens;
    size_t at = 0;

    // The binding strength of the binary operator next, 0 when none is.
    int Precedence() const {
        if (Peek().kind != Kind::Punct) return 0;
        static const struct {
            const char* op;
            int level;
        } table[] = {{"||", 1}, {"&&", 2}, {"|", 3},  {"^", 4},  {"&", 5}, {"==", 6}, {"!=", 6}, {"<", 7},  {">", 7},
                     {"<=", 7}, {">=", 7}, {"<<", 8}, {">>", 8}, {"+", 9}, {"-", 9},  {"*", 10}, {"/", 10}, {"%", 10}};
        for (const auto& entry : table)
            if (Peek().text == entry.op) return entry.level;
        return 0;
    }

    uint32_t Unary(int depth) {
        if (depth > MAX_NESTING) throw Error(Peek().where + ": an expression nests too deeply");
        if (Peek().kind == Kind::Number) return uint32_t(Next().value);
        if (IsPunct('-')) return Next(), 0u - Unary(depth + 1);
        if (IsPunct('+')) return Next(), Unary(depth + 1);
        if (IsPunct('~') || IsWord("NOT")) return Next(), ~Unary(depth + 1);
        if (IsPunct('!')) return Next(), uint32_t(!Unary(depth + 1));
        if (IsPunct('(')) {
            Next();
            uint32_t value = Binary(1, depth + 1);
            Expect(')');
            return value;
        }
        Fail("a number");
    }

    // Operators of `level` and stronger, left to right.
    uint32_t Binary(int level, int depth) {
        uint32_t value = Unary(depth);
        for (int next = Precedence(); next >= level; next = Precedence()) {
            Token op = Next();
            uint32_t right = Binary(next + 1, depth);
            const std::string& o = op.text;
            if ((o == "/" || o == "%") && right == 0) throw Error(op.where + ": division by zero");
            if (o == "||")
                value = value || right;
            else if (o == "&&")
                value = value && right;
            else if (o == "|")
                value |= right;
            else if (o == "^")
                value ^= right;
            else if (o == "&")
                value &= right;
            else if (o == "==")
                value = value == right;
            else if (o == "!=")
                value = value != right;
            else if (o == "<")
                value = value < right;
            else if (o == ">")
                value = value > right;
            else if (o == "<=")
                value = value <= right;
            else if (o == ">=")
                value = value >= right;
            else if (o == "<<")
                value = right < 32 ? value << right : 0;
            else if (o == ">>")
                value = right < 32 ? value >> right : 0;
            else if (o == "+")
                value += right;
            else if (o == "-")
                value -= right;
            else if (o == "*")
                value *= right;
            else if (o == "/")
                value /= right;
            else
                value %= right;
        }
        return value;
    }
};

// Names the dialog statements know without a header (styles and the like), added
// to the names the converter knows from <windows.h>; defined in tools/rc_dialog.cpp.
struct KnownName {
    const char* name;
    uint32_t value;
};
const std::vector<KnownName>& DialogNames();

// DIALOG and DIALOGEX (tools/rc_dialog.cpp): `reader` stands after the type word
// (DIALOG or DIALOGEX, `extended` telling which), at the memory options and the
// x, y, cx, cy of the dialog; the function reads through the dialog's END and returns
// the resource's bytes as Windows stores them in RT_DIALOG: a DLGTEMPLATE (or
// DLGTEMPLATEEX) with its menu, class, caption and font, then each control's
// DLGITEMTEMPLATE(EX), every one DWORD-aligned, strings as zero-terminated UTF-16
// (Put16, PutWide, AlignTo4 above). A LANGUAGE statement inside the dialog's
// options is passed back in `*language` (MAKELANGID(primary, sub)); leave it
// untouched otherwise.
std::string DialogTemplate(Reader& reader, bool extended, unsigned* language);

}   // namespace rc
