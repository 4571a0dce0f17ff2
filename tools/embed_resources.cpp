// embed_resources: turns a program's .rc file into a C++ source that embeds its
// resources for winx (winx_resources.h), so that one .rc serves the Windows
// resource compiler and the Linux build alike.
//
//   embed_resources <input.rc> <output.cpp> [<depfile>]
//
// The subset of the resource language it reads:
//   #include "file"                 only the #define lines of the file count
//   #include <file>                 system headers; LANG_* and SUBLANG_* are known
//   #define NAME value              numbers and expressions of numbers, |, + and ( )
//   LANGUAGE primary, sub           for the resources that follow
//   id ICON "file.ico"              embeds the file's bytes
//   name MENU [LANGUAGE p, s] BEGIN ... END
//       POPUP "text" BEGIN ... END, MENUITEM "text", id, MENUITEM SEPARATOR,
//       with the item options GRAYED, INACTIVE and CHECKED
// BEGIN and END may be written { and }; comments are // and /* */. Anything else
// stops the conversion with the file and line at fault, and the build fails.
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

namespace fs = std::filesystem;

namespace {

// Values of the menu flags in the Windows API.
const unsigned MF_GRAYED = 0x0001, MF_DISABLED = 0x0002, MF_CHECKED = 0x0008, MF_POPUP = 0x0010,
               MENU_END = 0x0080, MF_SEPARATOR = 0x0800;

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Kind { Word, Number, String, Punct, End };

struct Token {
    Kind kind = Kind::End;
    std::string text;     // the word, the string's characters or the punctuation
    long value = 0;       // numbers
    std::string where;    // "file:line"
};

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

bool SameWord(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::toupper((unsigned char)a[i]) != std::toupper((unsigned char)b[i])) return false;
    return i == a.size() && !b[i];
}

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
        // What the system headers define for LANGUAGE statements.
        const std::pair<const char*, long> known[] = {
            {"LANG_NEUTRAL", 0x00}, {"LANG_GERMAN", 0x07}, {"LANG_ENGLISH", 0x09},
            {"SUBLANG_NEUTRAL", 0x00}, {"SUBLANG_DEFAULT", 0x01}, {"SUBLANG_GERMAN", 0x01},
            {"SUBLANG_ENGLISH_US", 0x01}, {"SUBLANG_ENGLISH_UK", 0x02},
        };
        for (const auto& [name, value] : known) defines[name] = {Token{Kind::Number, name, value, "<windows.h>"}};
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
        while (std::getline(lines, line)) {
            ++number;
            std::string where = path.string() + ":" + std::to_string(number);
            size_t first = line.find_first_not_of(" \t\r");
            if (first != std::string::npos && line[first] == '#') {
                Directive(line.substr(first + 1), path, where, depth);
            } else if (!definesOnly) {
                std::vector<Token> lineTokens = Split(line, where);
                for (Token& token : lineTokens) Expand(token);
            }
        }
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

    void Directive(const std::string& body, const fs::path& file, const std::string& where, int depth) {
        std::istringstream in(body);
        std::string name;
        in >> name;
        std::string rest;
        std::getline(in, rest);
        size_t start = rest.find_first_not_of(" \t");
        rest = start == std::string::npos ? "" : rest.substr(start);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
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
        } else if (name == "pragma" && rest == "once") {
            // Each file is read once per #include anyway; a second read only repeats defines.
        } else {
            throw Error(where + ": #" + name + " is not supported");
        }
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
            if (nested) result.insert(result.end(), nested->begin(), nested->end());
            else result.push_back(inner);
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
            } else if (std::isalpha(c) || c == '_') {
                size_t end = i;
                while (end < line.size() && (std::isalnum((unsigned char)line[end]) || line[end] == '_')) ++end;
                out.push_back(Token{Kind::Word, line.substr(i, end - i), 0, where});
                i = end;
            } else if (std::isdigit(c)) {
                size_t end = i;
                while (end < line.size() && std::isalnum((unsigned char)line[end])) ++end;
                std::string digits = line.substr(i, end - i);
                while (!digits.empty() && (digits.back() == 'L' || digits.back() == 'l' || digits.back() == 'U' ||
                                           digits.back() == 'u'))
                    digits.pop_back();
                char* stop = nullptr;
                long value = std::strtol(digits.c_str(), &stop, 0);
                if (digits.empty() || *stop || value < 0 || value > 0xFFFFFFFFL)
                    throw Error(where + ": bad number " + line.substr(i, end - i));
                out.push_back(Token{Kind::Number, digits, value, where});
                i = end;
            } else if (c == '"') {
                out.push_back(Token{Kind::String, ReadString(line, i, where), 0, where});
            } else {
                out.push_back(Token{Kind::Punct, std::string(1, char(c)), 0, where});
                ++i;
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
                default: throw Error(where + ": the escape \\" + std::string(1, next) + " is not supported");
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
    bool menu = false;
    std::string name;    // upper case; empty for a numeric id
    unsigned id = 0;
    unsigned language = 0;
    std::string bytes;   // icons
    std::vector<MenuItem> items;
    std::string where;
};

class Parser {
public:
    Parser(const std::vector<Token>& tokens, fs::path folder) : tokens(tokens), folder(std::move(folder)) {}

    std::vector<Resource> resources;
    std::vector<fs::path> filesRead;

    void Run() {
        while (Peek().kind != Kind::End) {
            if (Peek().kind == Kind::Word && SameWord(Peek().text, "LANGUAGE")) {
                Next();
                language = Language();
                continue;
            }
            Resource resource;
            resource.where = Peek().where;
            Name(resource);
            resource.language = language;
            Token type = Next();
            if (type.kind == Kind::Word && SameWord(type.text, "ICON")) Icon(resource);
            else if (type.kind == Kind::Word && SameWord(type.text, "MENU")) Menu(resource);
            else throw Error(type.where + ": resource type '" + type.text + "' is not supported (ICON and MENU are)");
            for (const Resource& other : resources)
                if (other.menu == resource.menu && other.name == resource.name && other.id == resource.id &&
                    other.language == resource.language)
                    throw Error(resource.where + ": this resource is declared twice");
            resources.push_back(resource);
        }
    }

private:
    const std::vector<Token>& tokens;
    fs::path folder;
    size_t at = 0;
    unsigned language = 0;

    const Token& Peek() {
        static const Token end{Kind::End, "end of file", 0, "end of file"};
        return at < tokens.size() ? tokens[at] : end;
    }
    Token Next() {
        Token token = Peek();
        if (at < tokens.size()) ++at;
        return token;
    }
    bool IsWord(const char* word) { return Peek().kind == Kind::Word && SameWord(Peek().text, word); }
    bool IsPunct(char c) { return Peek().kind == Kind::Punct && Peek().text[0] == c; }
    [[noreturn]] void Fail(const std::string& wanted) {
        throw Error(Peek().where + ": " + wanted + " expected, not '" + Peek().text + "'");
    }

    long Primary() {
        if (Peek().kind == Kind::Number) return Next().value;
        if (IsPunct('(')) {
            Next();
            long value = Expression();
            if (!IsPunct(')')) Fail("')'");
            Next();
            return value;
        }
        Fail("a number");
    }
    long Expression() {
        long value = Primary();
        while (IsPunct('|') || IsPunct('+')) {
            char op = Next().text[0];
            long right = Primary();
            value = op == '|' ? (value | right) : (value + right);
        }
        return value;
    }
    unsigned Word16(const char* what) {
        std::string where = Peek().where;
        long value = Expression();
        if (value < 0 || value > 0xFFFF) throw Error(where + ": " + what + " " + std::to_string(value) + " is not 0..65535");
        return unsigned(value);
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
        if (token.kind == Kind::Number || IsPunct('(')) {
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
        static const char* const options[] = {"PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE", "DISCARDABLE",
                                              "PURE", "IMPURE", "SHARED", "NONSHARED"};
        for (bool more = true; more;) {
            more = false;
            for (const char* option : options)
                if (IsWord(option)) {
                    Next();
                    more = true;
                }
        }
    }

    void Icon(Resource& resource) {
        SkipMemoryOptions();
        if (Peek().kind != Kind::String) Fail("the icon's file name in quotes");
        Token file = Next();
        fs::path path = folder / file.text;
        resource.bytes = ReadFile(path, file.where);
        filesRead.push_back(path);
    }

    void Menu(Resource& resource) {
        resource.menu = true;
        SkipMemoryOptions();
        if (IsWord("LANGUAGE")) {
            Next();
            resource.language = Language();
        }
        Items(resource.items, true);
    }

    void Begin() {
        if (IsWord("BEGIN") || IsPunct('{')) Next();
        else Fail("BEGIN");
    }
    bool AtEnd() { return IsWord("END") || IsPunct('}'); }

    unsigned ItemOptions() {
        unsigned flags = 0;
        while (true) {
            if (IsPunct(',')) Next();
            if (IsWord("GRAYED")) flags |= MF_GRAYED;
            else if (IsWord("INACTIVE")) flags |= MF_DISABLED;
            else if (IsWord("CHECKED")) flags |= MF_CHECKED;
            else if (IsWord("HELP") || IsWord("MENUBARBREAK") || IsWord("MENUBREAK"))
                throw Error(Peek().where + ": the menu option " + Peek().text + " is not supported");
            else return flags;
            Next();
        }
    }

    void Items(std::vector<MenuItem>& items, bool bar) {
        Begin();
        size_t count = 0, last = 0;
        while (!AtEnd()) {
            if (Peek().kind == Kind::End) Fail("END");
            last = items.size();
            ++count;
            if (IsWord("POPUP")) {
                Next();
                if (Peek().kind != Kind::String) Fail("the popup's caption in quotes");
                std::string text = Next().text;
                items.push_back(MenuItem{MF_POPUP | ItemOptions(), 0, text});
                Items(items, false);
            } else if (IsWord("MENUITEM")) {
                Next();
                if (IsWord("SEPARATOR")) {
                    if (bar) throw Error(Peek().where + ": a separator cannot stand in the menu bar");
                    Next();
                    items.push_back(MenuItem{MF_SEPARATOR, 0, ""});
                    continue;
                }
                if (Peek().kind != Kind::String) Fail("the item's caption in quotes");
                std::string text = Next().text;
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
        } else if (c >= 0x20 && c < 0x7F) {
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
        if (resource.menu) {
            out << "static const WinxMenuItemResource resource" << r << "[] = {\n";
            for (const MenuItem& item : resource.items)
                out << "    {0x" << std::hex << item.flags << std::dec << ", " << item.id << ", "
                    << CString(item.text) << "},\n";
            out << "};\n\n";
            continue;
        }
        out << "static const unsigned char resource" << r << "[] = {";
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
        out << "    {" << (resource.menu ? "WINX_RESOURCE_MENU" : "WINX_RESOURCE_ICON") << ", "
            << (resource.name.empty() ? "0" : CString(resource.name)) << ", " << resource.id << ", " << hex << ", ";
        if (resource.menu)
            out << "0, 0, resource" << r << ", " << resource.items.size() << "},\n";
        else
            out << "resource" << r << ", sizeof resource" << r << ", 0, 0},\n";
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

}  // namespace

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
