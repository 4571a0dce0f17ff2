// embed_resources: turns a program's .rc file into a C++ source that embeds its
// resources for winx (winx_resources.h), so that one .rc serves the Windows
// resource compiler and the Linux build alike.
//
//   embed_resources <input.rc> <output.cpp> [<depfile>]
//
// The subset of the resource language it reads:
//   #include "file"                 only the directives of the file count
//   #include <file>                 system headers; the names of <windows.h> a script uses are known
//   #define NAME value, #undef      values are expressions of numbers with C's operators
//   #if, #ifdef, #ifndef, #elif, #else, #endif, defined(NAME); #error; #pragma is ignored
//   LANGUAGE primary, sub           for the resources that follow; CHARACTERISTICS and VERSION
//                                   are accepted and have no effect
//   id ICON "file.ico", id CURSOR "file.cur"   the file's bytes
//   id BITMAP "file.bmp"            the file without its BITMAPFILEHEADER, as Windows stores it
//   name MENU [LANGUAGE p, s] BEGIN ... END
//       POPUP "text" BEGIN ... END, MENUITEM "text", id, MENUITEM SEPARATOR,
//       with the item options GRAYED, INACTIVE, CHECKED, MENUBARBREAK, MENUBREAK and HELP
//   STRINGTABLE BEGIN id, "text" ... END          blocks of 16 strings (RT_STRING)
//   name ACCELERATORS BEGIN event, id [, VIRTKEY|ASCII] [, NOINVERT, ALT, SHIFT, CONTROL] END
//   name RCDATA, name TYPE: "file" or BEGIN data END, the data numbers (a WORD each, a
//       DWORD with an L suffix) and strings (their bytes; L"..." as UTF-16), commas between
//   name VERSIONINFO ... BEGIN ... END          read and left out
//   name DIALOG, name DIALOGEX                  tools/rc_dialog.cpp
// BEGIN and END may be written { and }; comments are // and /* */. Anything else
// stops the conversion with the file and line at fault, and the build fails.
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rc_script.h"

namespace fs = std::filesystem;

namespace {

using rc::Error;
using rc::Kind;
using rc::Put16;
using rc::Put32;
using rc::Token;

// Values of the menu flags in the Windows API.
const unsigned MF_GRAYED = 0x0001, MF_DISABLED = 0x0002, MF_CHECKED = 0x0008, MF_POPUP = 0x0010,
               MF_MENUBARBREAK = 0x0020, MF_MENUBREAK = 0x0040, MENU_END = 0x0080, MF_SEPARATOR = 0x0800,
               MF_HELP = 0x4000;

// Resource types (RT_ values).
const unsigned RT_CURSOR_GROUP = 12, RT_BITMAP = 2, RT_MENU = 4, RT_DIALOG = 5, RT_STRING = 6, RT_ACCELERATOR = 9,
               RT_RCDATA = 10, RT_ICON_GROUP = 14;

std::string ReadFile(const fs::path& path, const std::string& where) {
    // Only regular files: a pipe or a device would never end the read.
    std::error_code error;
    if (!fs::is_regular_file(path, error)) throw Error(where + ": cannot read " + path.string());
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error(where + ": cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

using rc::SameWord;

std::string Upper(std::string text) {
    for (char& c : text) c = char(std::toupper((unsigned char)c));
    return text;
}

// Reads the resource script and the files it includes into one token list,
// expanding the #define names it knows.
class Lexer {
public:
    std::vector<Token> tokens;
    std::vector<fs::path> filesRead;

    Lexer() {
        // What the system headers define that scripts use: languages, virtual keys
        // for accelerators, the dialog answers, what the resource compiler defines.
        static const rc::KnownName known[] = {
            {"LANG_NEUTRAL", 0x00},
            {"LANG_GERMAN", 0x07},
            {"LANG_ENGLISH", 0x09},
            {"LANG_FRENCH", 0x0C},
            {"SUBLANG_NEUTRAL", 0x00},
            {"SUBLANG_DEFAULT", 0x01},
            {"SUBLANG_SYS_DEFAULT", 0x02},
            {"SUBLANG_GERMAN", 0x01},
            {"SUBLANG_ENGLISH_US", 0x01},
            {"SUBLANG_ENGLISH_UK", 0x02},
            {"SUBLANG_FRENCH", 0x01},
            {"VK_LBUTTON", 0x01},
            {"VK_RBUTTON", 0x02},
            {"VK_CANCEL", 0x03},
            {"VK_MBUTTON", 0x04},
            {"VK_BACK", 0x08},
            {"VK_TAB", 0x09},
            {"VK_CLEAR", 0x0C},
            {"VK_RETURN", 0x0D},
            {"VK_SHIFT", 0x10},
            {"VK_CONTROL", 0x11},
            {"VK_MENU", 0x12},
            {"VK_PAUSE", 0x13},
            {"VK_CAPITAL", 0x14},
            {"VK_ESCAPE", 0x1B},
            {"VK_SPACE", 0x20},
            {"VK_PRIOR", 0x21},
            {"VK_NEXT", 0x22},
            {"VK_END", 0x23},
            {"VK_HOME", 0x24},
            {"VK_LEFT", 0x25},
            {"VK_UP", 0x26},
            {"VK_RIGHT", 0x27},
            {"VK_DOWN", 0x28},
            {"VK_SELECT", 0x29},
            {"VK_PRINT", 0x2A},
            {"VK_EXECUTE", 0x2B},
            {"VK_SNAPSHOT", 0x2C},
            {"VK_INSERT", 0x2D},
            {"VK_DELETE", 0x2E},
            {"VK_HELP", 0x2F},
            {"VK_LWIN", 0x5B},
            {"VK_RWIN", 0x5C},
            {"VK_APPS", 0x5D},
            {"VK_MULTIPLY", 0x6A},
            {"VK_ADD", 0x6B},
            {"VK_SEPARATOR", 0x6C},
            {"VK_SUBTRACT", 0x6D},
            {"VK_DECIMAL", 0x6E},
            {"VK_DIVIDE", 0x6F},
            {"VK_NUMLOCK", 0x90},
            {"VK_SCROLL", 0x91},
            {"IDOK", 1},
            {"IDCANCEL", 2},
            {"IDABORT", 3},
            {"IDRETRY", 4},
            {"IDIGNORE", 5},
            {"IDYES", 6},
            {"IDNO", 7},
            {"IDCLOSE", 8},
            {"IDHELP", 9},
            {"RC_INVOKED", 1},
            {"_WIN32", 1},
        };
        for (const rc::KnownName& name : known) Know(name);
        for (int i = 0; i <= 9; ++i) Know({nullptr, uint32_t(0x60 + i)}, "VK_NUMPAD" + std::to_string(i));
        for (int i = 1; i <= 24; ++i) Know({nullptr, uint32_t(0x6F + i)}, "VK_F" + std::to_string(i));
        for (const rc::KnownName& name : rc::DialogNames()) Know(name);
    }

    // `where` names the #include that asks for the file, for the error if it is missing.
    void ReadScript(const fs::path& path, bool definesOnly, const std::string& where, int depth = 0) {
        if (depth > 16) throw Error(where + ": #include nested too deeply");
        std::string text = ReadFile(path, where);
        filesRead.push_back(path);
        StripComments(text, path.string());
        std::istringstream lines(text);
        std::string line;
        int number = 0;
        std::vector<Conditional> conditionals;   // the #if levels open in this file
        while (std::getline(lines, line)) {
            ++number;
            std::string where = path.string() + ":" + std::to_string(number);
            // A backslash at the end continues the line (long #defines).
            while (!line.empty() &&
                   (line.back() == '\\' || (line.back() == '\r' && line.size() > 1 && line[line.size() - 2] == '\\'))) {
                line.erase(line.find_last_of('\\'));
                std::string more;
                if (!std::getline(lines, more)) break;
                ++number;
                line += " " + more;
            }
            size_t first = line.find_first_not_of(" \t\r");
            bool active = conditionals.empty() || conditionals.back().active;
            if (first != std::string::npos && line[first] == '#') {
                Directive(line.substr(first + 1), path, where, depth, conditionals);
            } else if (active && !definesOnly) {
                std::vector<Token> lineTokens = Split(line, where);
                for (Token& token : lineTokens) Expand(token);
            }
        }
        if (!conditionals.empty()) throw Error(conditionals.back().where + ": #if without #endif");
    }

private:
    std::map<std::string, std::vector<Token>> defines;

    static void StripComments(std::string& text, const std::string& file) {
        // Comments become blanks; newlines stay, so line numbers stay right.
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '"') {
                for (++i; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i)
                    if (text[i] == '\\' && i + 1 < text.size()) ++i;
            } else if (text.compare(i, 2, "//") == 0) {
                while (i < text.size() && text[i] != '\n') text[i++] = ' ';
            } else if (text.compare(i, 2, "/*") == 0) {
                size_t end = text.find("*/", i + 2);
                if (end == std::string::npos) throw Error(file + ": a /* comment is not closed");
                for (; i < end + 2; ++i)
                    if (text[i] != '\n') text[i] = ' ';
                --i;
            }
        }
    }

    struct Conditional {
        bool active;   // the lines under it count
        bool taken;    // one branch of this #if was active already
        bool sawElse;
        bool outerActive;   // the level around it counts
        std::string where;
    };

    void Know(const rc::KnownName& name, const std::string& text = "") {
        std::string key = name.name ? name.name : text;
        defines[key] = {Token{Kind::Number, std::to_string(name.value), long(name.value), "<windows.h>"}};
    }

    void Directive(const std::string& body, const fs::path& file, const std::string& where, int depth,
                   std::vector<Conditional>& conditionals) {
        std::istringstream in(body);
        std::string name;
        in >> name;
        std::string rest;
        std::getline(in, rest);
        size_t start = rest.find_first_not_of(" \t");
        rest = start == std::string::npos ? "" : rest.substr(start);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
        bool outer = conditionals.empty() || conditionals.back().active;
        // The conditionals count everywhere, to find their ends; the rest only where active.
        if (name == "if" || name == "ifdef" || name == "ifndef") {
            if (conditionals.size() >= 64) throw Error(where + ": #if nested too deeply");
            bool value = false;
            if (outer)
                value = name == "if" ? Condition(rest, where)
                                     : (defines.count(NameOf(rest, where)) > 0) == (name == "ifdef");
            conditionals.push_back(Conditional{outer && value, value, false, outer, where});
            return;
        }
        if (name == "elif" || name == "else" || name == "endif") {
            if (conditionals.empty()) throw Error(where + ": #" + name + " without #if");
            Conditional& level = conditionals.back();
            if (name == "endif") {
                conditionals.pop_back();
                return;
            }
            if (level.sawElse) throw Error(where + ": #" + name + " after #else");
            bool value = false;
            if (name == "else") {
                level.sawElse = true;
                value = !level.taken;
            } else {
                value = !level.taken && level.outerActive && Condition(rest, where);
            }
            level.active = level.outerActive && value;
            level.taken = level.taken || value;
            return;
        }
        if (!outer) return;
        if (name == "include") {
            if (rest.size() >= 2 && rest.front() == '<' && rest.back() == '>') return;   // a system header
            if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"')
                throw Error(where + ": #include wants \"file\" or <file>");
            ReadScript(file.parent_path() / rest.substr(1, rest.size() - 2), true, where, depth + 1);
        } else if (name == "define") {
            size_t end = 0;
            while (end < rest.size() && (std::isalnum((unsigned char)rest[end]) || rest[end] == '_')) ++end;
            if (end == 0 || std::isdigit((unsigned char)rest[0])) throw Error(where + ": #define wants a name");
            if (end < rest.size() && rest[end] == '(') throw Error(where + ": macros with arguments are not supported");
            defines[rest.substr(0, end)] = Split(rest.substr(end), where);
            expanded.clear();   // names used after this see the new value
        } else if (name == "undef") {
            defines.erase(NameOf(rest, where));
            expanded.clear();
        } else if (name == "error") {
            throw Error(where + ": #error " + rest);
        } else if (name == "pragma") {
            // once, code_page(...) and the like: each file is read once per #include
            // anyway, and the script's bytes are read as the default code page.
        } else {
            throw Error(where + ": #" + name + " is not supported");
        }
    }

    static std::string NameOf(const std::string& rest, const std::string& where) {
        size_t end = 0;
        while (end < rest.size() && (std::isalnum((unsigned char)rest[end]) || rest[end] == '_')) ++end;
        if (end == 0 || end != rest.size()) throw Error(where + ": a name expected after the directive");
        return rest;
    }

    // The value of an #if or #elif: defined NAME and defined(NAME) first, then the
    // names expanded; a name left without a value counts 0, as in C.
    bool Condition(const std::string& text, const std::string& where) {
        std::vector<Token> raw = Split(text, where), tokens;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i].kind == Kind::Word && raw[i].text == "defined") {
                bool parens = i + 1 < raw.size() && raw[i + 1].kind == Kind::Punct && raw[i + 1].text == "(";
                size_t at = i + (parens ? 2 : 1);
                if (at >= raw.size() || raw[at].kind != Kind::Word) throw Error(where + ": defined wants a name");
                bool known = defines.count(raw[at].text) > 0;
                tokens.push_back(Token{Kind::Number, known ? "1" : "0", known ? 1 : 0, where});
                i = at;
                if (parens) {
                    if (i + 1 >= raw.size() || raw[i + 1].text != ")")
                        throw Error(where + ": ')' expected after defined(");
                    ++i;
                }
                continue;
            }
            const std::vector<Token>* expansion = Expansion(raw[i], 0);
            if (expansion)
                tokens.insert(tokens.end(), expansion->begin(), expansion->end());
            else
                tokens.push_back(raw[i]);
        }
        for (Token& token : tokens)
            if (token.kind == Kind::Word) token = Token{Kind::Number, "0", 0, where};
        if (tokens.empty()) throw Error(where + ": #if wants an expression");
        tokens.push_back(Token{Kind::End, "the end of the line", 0, where});
        rc::Reader reader(tokens);
        uint32_t value = reader.Expression();
        if (!reader.AtLast()) reader.Fail("the end of the condition");
        return value != 0;
    }

    // Each name's expansion is made once and kept: chains of names that use the one
    // before them several times cost their length, not its power.
    static const int MAX_DEFINE_DEPTH = 32;
    static const size_t MAX_EXPANSION_TOKENS = 4096;
    std::map<std::string, std::vector<Token>> expanded;

    void Expand(const Token& token) {
        const std::vector<Token>* expansion = Expansion(token, 0);
        if (!expansion) {
            tokens.push_back(token);
            return;
        }
        for (Token inner : *expansion) {
            inner.where = token.where;
            tokens.push_back(inner);
        }
    }

    // The tokens `token` stands for, every name in them expanded; null when it is no
    // defined name. `token.where` is where it is used, for the errors.
    const std::vector<Token>* Expansion(const Token& token, int depth) {
        auto define = token.kind == Kind::Word ? defines.find(token.text) : defines.end();
        if (define == defines.end()) return nullptr;
        auto done = expanded.find(token.text);
        if (done != expanded.end()) {
            if (done->second.size() == 1 && done->second[0].kind == Kind::End)
                throw Error(token.where + ": #define " + token.text + " refers to itself");
            return &done->second;
        }
        if (depth >= MAX_DEFINE_DEPTH)
            throw Error(token.where + ": #define " + token.text + " nests more than " +
                        std::to_string(MAX_DEFINE_DEPTH) + " names deep");
        expanded[token.text] = {Token{Kind::End, "", 0, ""}};   // being expanded
        std::vector<Token> result;
        for (Token inner : define->second) {
            inner.where = token.where;
            const std::vector<Token>* nested = Expansion(inner, depth + 1);
            if (nested)
                result.insert(result.end(), nested->begin(), nested->end());
            else
                result.push_back(inner);
            if (result.size() > MAX_EXPANSION_TOKENS)
                throw Error(token.where + ": #define " + token.text + " expands to more than " +
                            std::to_string(MAX_EXPANSION_TOKENS) + " tokens");
        }
        return &(expanded[token.text] = std::move(result));
    }

    static std::vector<Token> Split(const std::string& line, const std::string& where) {
        std::vector<Token> out;
        size_t i = 0;
        while (i < line.size()) {
            unsigned char c = (unsigned char)line[i];
            if (std::isspace(c)) {
                ++i;
            } else if (c == 'L' && i + 1 < line.size() && line[i + 1] == '"') {
                ++i;
                Token token{Kind::String, ReadString(line, i, where), 0, where};
                token.wide = true;
                out.push_back(token);
            } else if (std::isalpha(c) || c == '_') {
                size_t end = i;
                while (end < line.size() && (std::isalnum((unsigned char)line[end]) || line[end] == '_')) ++end;
                out.push_back(Token{Kind::Word, line.substr(i, end - i), 0, where});
                i = end;
            } else if (std::isdigit(c)) {
                size_t end = i;
                while (end < line.size() && std::isalnum((unsigned char)line[end])) ++end;
                std::string digits = line.substr(i, end - i);
                bool isLong = false;
                while (!digits.empty() &&
                       (digits.back() == 'L' || digits.back() == 'l' || digits.back() == 'U' || digits.back() == 'u'))
                    isLong = isLong || std::toupper((unsigned char)digits.back()) == 'L', digits.pop_back();
                char* stop = nullptr;
                long value = std::strtol(digits.c_str(), &stop, 0);
                if (digits.empty() || *stop || value < 0 || value > 0xFFFFFFFFL)
                    throw Error(where + ": bad number " + line.substr(i, end - i));
                Token token{Kind::Number, digits, value, where};
                token.isLong = isLong;
                out.push_back(token);
                i = end;
            } else if (c == '"') {
                out.push_back(Token{Kind::String, ReadString(line, i, where), 0, where});
            } else {
                // The two-character operators of expressions are one token.
                static const char* const pairs[] = {"||", "&&", "==", "!=", "<=", ">=", "<<", ">>"};
                size_t length = 1;
                for (const char* pair : pairs)
                    if (line.compare(i, 2, pair) == 0) length = 2;
                out.push_back(Token{Kind::Punct, line.substr(i, length), 0, where});
                i += length;
            }
        }
        return out;
    }

    // A string literal from line[at] (the opening quote); at moves past it. ""
    // inside the string is one quote, as in the resource compiler.
    static std::string ReadString(const std::string& line, size_t& at, const std::string& where) {
        std::string text;
        for (size_t i = at + 1; i < line.size(); ++i) {
            char c = line[i];
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    text += '"';
                    ++i;
                    continue;
                }
                at = i + 1;
                return text;
            }
            if (c == '\\' && i + 1 < line.size()) {
                char next = line[++i];
                switch (next) {
                case 'n': text += '\n'; break;
                case 't': text += '\t'; break;
                case 'a': text += '\a'; break;
                case '\\': text += '\\'; break;
                case '"': text += '"'; break;
                case 'r': text += '\r'; break;
                case 'x': {
                    // \x and up to four hex digits; a value over 255 keeps its low byte.
                    unsigned value = 0;
                    int digits = 0;
                    while (digits < 4 && i + 1 < line.size() && std::isxdigit((unsigned char)line[i + 1]))
                        value = value * 16 + unsigned(std::stoi(std::string(1, line[++i]), nullptr, 16)), ++digits;
                    if (digits == 0) throw Error(where + ": \\x wants hex digits");
                    text += char(value & 0xFF);
                    break;
                }
                default:
                    if (next >= '0' && next <= '7') {
                        unsigned value = unsigned(next - '0');
                        for (int digits = 1;
                             digits < 3 && i + 1 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '7'; ++digits)
                            value = value * 8 + unsigned(line[++i] - '0');
                        text += char(value & 0xFF);
                        break;
                    }
                    throw Error(where + ": the escape \\" + std::string(1, next) + " is not supported");
                }
                continue;
            }
            text += c;
        }
        throw Error(where + ": a string is not closed on its line");
    }
};

struct MenuItem {
    unsigned flags;
    unsigned id;
    std::string text;
};

struct Resource {
    unsigned type = 0;      // RT_ value, when typeName is empty
    std::string typeName;   // a user-defined type's name, upper case
    std::string name;       // upper case; empty for a numeric id
    unsigned id = 0;
    unsigned language = 0;
    std::string bytes;             // the resource as Windows stores it
    std::vector<MenuItem> items;   // menus: the template for LoadMenu as well
    std::string where;

    bool SameKey(const Resource& other) const {
        return type == other.type && typeName == other.typeName && name == other.name && id == other.id &&
               language == other.language;
    }
};

class Parser : rc::Reader {
public:
    Parser(const std::vector<Token>& tokens, fs::path folder) : rc::Reader(tokens), folder(std::move(folder)) {}

    std::vector<Resource> resources;
    std::vector<fs::path> filesRead;

    void Run() {
        while (Peek().kind != Kind::End) {
            if (IsWord("LANGUAGE")) {
                Next();
                language = Language();
                continue;
            }
            if (IsWord("CHARACTERISTICS") || IsWord("VERSION")) {
                Next();
                Expression();
                continue;
            }
            if (IsWord("STRINGTABLE")) {
                StringTable();
                continue;
            }
            Resource resource;
            resource.where = Peek().where;
            Name(resource);
            resource.language = language;
            Token type = Next();
            bool word = type.kind == Kind::Word;
            if (word && SameWord(type.text, "ICON"))
                File(resource, RT_ICON_GROUP, 0);
            else if (word && SameWord(type.text, "CURSOR"))
                File(resource, RT_CURSOR_GROUP, 0);
            else if (word && SameWord(type.text, "BITMAP"))
                File(resource, RT_BITMAP, 14);
            else if (word && SameWord(type.text, "MENU"))
                Menu(resource);
            else if (word && SameWord(type.text, "ACCELERATORS"))
                Accelerators(resource);
            else if (word && (SameWord(type.text, "DIALOG") || SameWord(type.text, "DIALOGEX"))) {
                resource.type = RT_DIALOG;
                resource.bytes = rc::DialogTemplate(*this, SameWord(type.text, "DIALOGEX"), &resource.language);
            } else if (word && SameWord(type.text, "VERSIONINFO")) {
                SkipVersionInfo();
                continue;
            } else if (word && (SameWord(type.text, "MENUEX") || SameWord(type.text, "MESSAGETABLE") ||
                                SameWord(type.text, "FONT") || SameWord(type.text, "TEXTINCLUDE") ||
                                SameWord(type.text, "DLGINIT") || SameWord(type.text, "TOOLBAR")))
                throw Error(type.where + ": resource type '" + type.text + "' is not supported");
            else if (word && SameWord(type.text, "RCDATA"))
                Data(resource, RT_RCDATA, "");
            else if (word)
                Data(resource, 0, Upper(type.text));
            else if (type.kind == Kind::Number && type.value > 0 && type.value <= 0xFFFF)
                Data(resource, unsigned(type.value), "");
            else
                throw Error(type.where + ": a resource type expected, not '" + type.text + "'");
            Add(resource);
        }
        for (auto& [key, strings] : stringBlocks) {
            Resource block;
            block.type = RT_STRING;
            block.language = key.first;
            block.id = key.second;
            for (const auto& text : strings) {
                std::u16string units = rc::Utf16OfScript(text.second);
                Put16(block.bytes, unsigned(text.first ? units.size() : 0));
                for (char16_t unit : units) Put16(block.bytes, unit);
            }
            resources.push_back(block);
        }
    }

private:
    fs::path folder;
    unsigned language = 0;
    // STRINGTABLE blocks by (language, block id): sixteen strings each, present or not.
    std::map<std::pair<unsigned, unsigned>, std::array<std::pair<bool, std::string>, 16>> stringBlocks;

    void Add(const Resource& resource) {
        for (const Resource& other : resources)
            if (other.SameKey(resource)) throw Error(resource.where + ": this resource is declared twice");
        resources.push_back(resource);
    }

    unsigned Language() {
        unsigned primary = Word16("language");
        if (!IsPunct(',')) Fail("',' and a sublanguage");
        Next();
        unsigned sub = Word16("sublanguage");
        if (primary > 0x3FF || sub > 0x3F) throw Error(Peek().where + ": language out of range");
        return (sub << 10) | primary;
    }

    void Name(Resource& resource) {
        const Token& token = Peek();
        if (AtExpression()) {
            resource.id = Word16("resource id");
            if (resource.id == 0) throw Error(token.where + ": resource id 0");
        } else if (token.kind == Kind::Word || token.kind == Kind::String) {
            if (token.text.empty()) throw Error(token.where + ": empty resource name");
            resource.name = Upper(Next().text);
        } else {
            Fail("a resource id or name");
        }
    }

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

    // The statements a resource may carry before its BEGIN; LANGUAGE changes its language.
    void OptionalStatements(Resource* resource) {
        while (true) {
            if (IsWord("LANGUAGE")) {
                Next();
                unsigned value = Language();
                if (resource) resource->language = value;
            } else if (IsWord("CHARACTERISTICS") || IsWord("VERSION")) {
                Next();
                Expression();
            } else {
                return;
            }
        }
    }

    std::string ReadNamedFile(const Token& file) {
        fs::path path = folder / file.text;
        std::string bytes = ReadFile(path, file.where);
        filesRead.push_back(path);
        return bytes;
    }

    // A resource made of a file's bytes, the first `skip` left out.
    void File(Resource& resource, unsigned type, size_t skip) {
        resource.type = type;
        SkipMemoryOptions();
        if (!IsString()) Fail("the file name in quotes");
        Token file = Next();
        std::string bytes = ReadNamedFile(file);
        if (skip) {
            if (bytes.size() < skip || bytes.compare(0, 2, "BM") != 0)
                throw Error(file.where + ": " + file.text + " is no .bmp file");
            bytes.erase(0, skip);
        }
        resource.bytes = bytes;
    }

    // RCDATA and user-defined types: a file, or the data between BEGIN and END.
    void Data(Resource& resource, unsigned type, const std::string& typeName) {
        resource.type = type;
        resource.typeName = typeName;
        SkipMemoryOptions();
        OptionalStatements(&resource);
        if (IsString()) {
            resource.bytes = ReadNamedFile(Next());
            return;
        }
        Begin();
        while (!AtEnd()) {
            if (Peek().kind == Kind::End) Fail("END");
            if (IsString()) {
                Token text = Next();
                if (text.wide) {
                    for (char16_t unit : rc::Utf16OfScript(text.text)) Put16(resource.bytes, unit);
                } else {
                    resource.bytes += text.text;
                }
            } else {
                bool isLong = Peek().isLong;
                std::string where = Peek().where;
                uint32_t value = Expression();
                if (isLong)
                    Put32(resource.bytes, value);
                else
                    Put16(resource.bytes, value & 0xFFFF);
            }
            SkipComma();
        }
        Next();
    }

    void StringTable() {
        Next();
        SkipMemoryOptions();
        Resource options;
        options.language = language;
        OptionalStatements(&options);
        Begin();
        while (!AtEnd()) {
            if (Peek().kind == Kind::End) Fail("END");
            std::string where = Peek().where;
            unsigned id = Word16("string id");
            SkipComma();
            std::string text = String("the string");
            while (IsString()) text += Next().text;   // strings side by side are one
            auto& block = stringBlocks[{options.language, (id >> 4) + 1}];
            auto& slot = block[id & 15];
            if (slot.first) throw Error(where + ": string " + std::to_string(id) + " is defined twice");
            slot = {true, text};
        }
        Next();
    }

    // ACCELTABLEENTRY: WORD fFlags, WORD wAnsi, WORD wId, WORD padding; the last
    // entry's flags carry 0x80.
    void Accelerators(Resource& resource) {
        const unsigned FVIRTKEY = 0x01, FNOINVERT = 0x02, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10, LAST = 0x80;
        resource.type = RT_ACCELERATOR;
        SkipMemoryOptions();
        OptionalStatements(&resource);
        Begin();
        size_t count = 0;
        while (!AtEnd()) {
            if (Peek().kind == Kind::End) Fail("END");
            std::string where = Peek().where;
            unsigned key = 0;
            bool control = false;
            if (IsString()) {
                std::string text = Next().text;
                if (text.size() == 2 && text[0] == '^') {
                    unsigned char letter = (unsigned char)std::toupper((unsigned char)text[1]);
                    if (letter < '@' || letter > '_') throw Error(where + ": ^ wants a letter");
                    key = letter - '@';
                    control = true;
                } else if (text.size() == 1) {
                    key = (unsigned char)text[0];
                } else {
                    throw Error(where + ": an accelerator's key is one character or ^ and a letter");
                }
            } else {
                key = Word16("key");
            }
            Expect(',');
            unsigned id = Word16("command id");
            unsigned flags = 0;
            bool ascii = false;
            while (IsPunct(',')) {
                Next();
                if (IsWord("VIRTKEY"))
                    flags |= FVIRTKEY;
                else if (IsWord("ASCII"))
                    ascii = true;
                else if (IsWord("NOINVERT"))
                    flags |= FNOINVERT;
                else if (IsWord("SHIFT"))
                    flags |= FSHIFT;
                else if (IsWord("CONTROL"))
                    flags |= FCONTROL;
                else if (IsWord("ALT"))
                    flags |= FALT;
                else
                    Fail("VIRTKEY, ASCII, NOINVERT, SHIFT, CONTROL or ALT");
                Next();
            }
            if (ascii && (flags & FVIRTKEY)) throw Error(where + ": an accelerator is VIRTKEY or ASCII, not both");
            if (control && (flags & FVIRTKEY)) throw Error(where + ": ^ and a letter is an ASCII key");
            // A virtual key is written as its upper-case letter; a lower-case one is
            // kept as the code it is, as the MinGW resource compiler keeps it.
            Put16(resource.bytes, flags);
            Put16(resource.bytes, key);
            Put16(resource.bytes, id);
            Put16(resource.bytes, 0);
            ++count;
        }
        Next();
        if (count)
            resource.bytes[resource.bytes.size() - 8] =
                char((unsigned char)resource.bytes[resource.bytes.size() - 8] | LAST);
    }

    // VERSIONINFO: its fixed statements up to BEGIN, then blocks to the matching END.
    void SkipVersionInfo() {
        while (!IsWord("BEGIN") && !IsPunct('{')) {
            if (Peek().kind == Kind::End) Fail("BEGIN");
            Next();
        }
        size_t depth = 0;
        do {
            if (Peek().kind == Kind::End) Fail("END");
            if (IsWord("BEGIN") || IsPunct('{'))
                ++depth;
            else if (AtEnd())
                --depth;
            Next();
        } while (depth > 0);
    }

    void Menu(Resource& resource) {
        resource.type = RT_MENU;
        SkipMemoryOptions();
        OptionalStatements(&resource);
        Items(resource.items, true);
        // MENUITEMTEMPLATEHEADER (version 0, offset 0), then each item: its flags,
        // its id unless it is a popup, its text in UTF-16; END marks each level's last.
        Put16(resource.bytes, 0);
        Put16(resource.bytes, 0);
        for (const MenuItem& item : resource.items) {
            Put16(resource.bytes, item.flags & ~MF_SEPARATOR);
            if (!(item.flags & MF_POPUP)) Put16(resource.bytes, item.id);
            rc::PutWide(resource.bytes, item.text);
        }
    }

    unsigned ItemOptions() {
        unsigned flags = 0;
        while (true) {
            if (IsPunct(',')) Next();
            if (IsWord("GRAYED"))
                flags |= MF_GRAYED;
            else if (IsWord("INACTIVE"))
                flags |= MF_DISABLED;
            else if (IsWord("CHECKED"))
                flags |= MF_CHECKED;
            else if (IsWord("MENUBARBREAK"))
                flags |= MF_MENUBARBREAK;
            else if (IsWord("MENUBREAK"))
                flags |= MF_MENUBREAK;
            else if (IsWord("HELP"))
                flags |= MF_HELP;
            else
                return flags;
            Next();
        }
    }

    void Items(std::vector<MenuItem>& items, bool bar, int depth = 0) {
        if (depth > 16) throw Error(Peek().where + ": popups nested too deeply");
        Begin();
        size_t count = 0, last = 0;
        while (!AtEnd()) {
            if (Peek().kind == Kind::End) Fail("END");
            last = items.size();
            ++count;
            if (IsWord("POPUP")) {
                Next();
                std::string text = String("the popup's caption");
                items.push_back(MenuItem{MF_POPUP | ItemOptions(), 0, text});
                Items(items, false, depth + 1);
            } else if (IsWord("MENUITEM")) {
                Next();
                if (IsWord("SEPARATOR")) {
                    if (bar) throw Error(Peek().where + ": a separator cannot stand in the menu bar");
                    Next();
                    items.push_back(MenuItem{MF_SEPARATOR, 0, ""});
                    continue;
                }
                std::string text = String("the item's caption");
                if (!IsPunct(',')) Fail("',' and the item's id");
                Next();
                unsigned id = Word16("menu item id");
                items.push_back(MenuItem{ItemOptions(), id, text});
            } else {
                Fail("POPUP, MENUITEM or END");
            }
        }
        if (count == 0) throw Error(Peek().where + ": an empty menu");
        Next();
        items[last].flags |= MENU_END;
    }
};

std::string CString(const std::string& text) {
    std::string out = "\"";
    char octal[8];
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7F && c != '?') {   // '?' could start a trigraph
            out += char(c);
        } else {
            snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        }
    }
    return out + "\"";
}

std::string Generate(const std::vector<Resource>& resources, const std::string& input) {
    std::ostringstream out;
    out << "// Generated by tools/embed_resources from " << input << ": do not edit.\n"
        << "#include <winx_resources.h>\n\n";
    char hex[8];
    for (size_t r = 0; r < resources.size(); ++r) {
        const Resource& resource = resources[r];
        if (!resource.items.empty()) {
            out << "static const WinxMenuItemResource items" << r << "[] = {\n";
            for (const MenuItem& item : resource.items)
                out << "    {0x" << std::hex << item.flags << std::dec << ", " << item.id << ", " << CString(item.text)
                    << "},\n";
            out << "};\n\n";
        }
        if (resource.bytes.empty()) continue;
        out << "static const unsigned char data" << r << "[] = {";
        for (size_t i = 0; i < resource.bytes.size(); ++i) {
            snprintf(hex, sizeof hex, "0x%02x,", (unsigned char)resource.bytes[i]);
            out << (i % 16 == 0 ? "\n    " : " ") << hex;
        }
        out << "\n};\n\n";
    }
    if (resources.empty()) {
        out << "extern \"C\" const WinxResourceTable winxProgramResources = {0, 0};\n";
        return out.str();
    }
    out << "static const WinxResource resources[] = {\n";
    for (size_t r = 0; r < resources.size(); ++r) {
        const Resource& resource = resources[r];
        snprintf(hex, sizeof hex, "0x%04x", resource.language);
        out << "    {" << resource.type << ", " << (resource.typeName.empty() ? "0" : CString(resource.typeName))
            << ", " << (resource.name.empty() ? "0" : CString(resource.name)) << ", " << resource.id << ", " << hex
            << ", ";
        if (resource.bytes.empty())
            out << "0, 0, ";
        else
            out << "data" << r << ", sizeof data" << r << ", ";
        if (resource.items.empty())
            out << "0, 0},\n";
        else
            out << "items" << r << ", " << resource.items.size() << "},\n";
    }
    out << "};\n\nextern \"C\" const WinxResourceTable winxProgramResources = {resources, " << resources.size()
        << "};\n";
    return out.str();
}

std::string MakeEscaped(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw Error("cannot write " + path);
}

// The source made from the script `input`; the files read for it go to `files`.
std::string ConvertScript(const fs::path& input, std::vector<fs::path>* files) {
    Lexer lexer;
    lexer.ReadScript(input, false, "embed_resources");
    Parser parser(lexer.tokens, input.parent_path());
    parser.Run();
    *files = lexer.filesRead;
    files->insert(files->end(), parser.filesRead.begin(), parser.filesRead.end());
    return Generate(parser.resources, input.filename().string());
}

}   // namespace

// The fuzz target includes this file for ConvertScript alone.
#ifndef EMBED_RESOURCES_WITHOUT_MAIN
int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        fprintf(stderr, "usage: embed_resources <input.rc> <output.cpp> [<depfile>]\n");
        return 2;
    }
    try {
        std::vector<fs::path> files;
        WriteFile(argv[2], ConvertScript(argv[1], &files));
        if (argc == 4) {
            std::string deps = MakeEscaped(argv[2]) + ":";
            for (const fs::path& file : files) deps.append(" ").append(MakeEscaped(fs::absolute(file).string()));
            WriteFile(argv[3], deps + "\n");
        }
    } catch (const std::exception& error) {
        fprintf(stderr, "embed_resources: %s\n", error.what());
        return 1;
    }
    return 0;
}
#endif
