// The DIALOG and DIALOGEX writer (tools/rc_dialog.cpp) against MinGW's windres:
// the same script compiled by both gives the same RT_DIALOG bytes. The
// converter reads the script as it does for the builds.
#define EMBED_RESOURCES_WITHOUT_MAIN
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include "tools/embed_resources.cpp"
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <unistd.h>

namespace {

const char FIXTURE[] = KX_UNIT_FIXTURES "/dialogs.rc";

// Each dialog of a script, by name (a number as its digits): its bytes as the converter makes them.
std::map<std::string, std::string> WrittenDialogs(const fs::path& script) {
    Lexer lexer;
    lexer.ReadScript(script, false, "test");
    Parser parser(lexer.tokens, script.parent_path());
    parser.Run();
    std::map<std::string, std::string> dialogs;
    for (const Resource& resource : parser.resources)
        if (resource.type == RT_DIALOG)
            dialogs[resource.name.empty() ? std::to_string(resource.id) : resource.name] = resource.bytes;
    return dialogs;
}

std::map<std::string, std::string> DialogsOfScript(const std::string& script) {
    char path[] = "/tmp/rc_dialog_XXXXXX";
    int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, script.data(), script.size()), ssize_t(script.size()));
    close(fd);
    try {
        std::map<std::string, std::string> dialogs = WrittenDialogs(fs::path(path));
        unlink(path);
        return dialogs;
    } catch (...) {
        unlink(path);
        throw;
    }
}

// RT_DIALOG resources of a .res file: DataSize, HeaderSize, type and name (each
// 0xFFFF and an ordinal, or a UTF-16 string), the rest of the header, the data
// padded to 4 bytes.
std::map<std::string, std::string> DialogsOfResFile(const std::string& res) {
    std::map<std::string, std::string> dialogs;
    auto word = [&](size_t at) { return unsigned((unsigned char)res[at]) | unsigned((unsigned char)res[at + 1]) << 8; };
    auto dword = [&](size_t at) { return word(at) | uint32_t(word(at + 2)) << 16; };
    auto nameAt = [&](size_t& at) {
        if (word(at) == 0xFFFF) {
            std::string name = std::to_string(word(at + 2));
            at += 4;
            return name;
        }
        std::string name;
        for (; word(at); at += 2) name += char(word(at));
        at += 2;
        return name;
    };
    size_t at = 0;
    while (at + 8 <= res.size()) {
        uint32_t dataSize = dword(at), headerSize = dword(at + 4);
        size_t field = at + 8;
        std::string type = nameAt(field);
        std::string name = nameAt(field);
        if (type == "5") dialogs[name] = res.substr(at + headerSize, dataSize);
        at = (at + headerSize + dataSize + 3) & ~size_t(3);
    }
    return dialogs;
}

std::string Hex(const std::string& bytes) {
    std::string out;
    char two[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        snprintf(two, sizeof two, "%02x", (unsigned char)bytes[i]);
        out += i % 16 == 0 ? '\n' : ' ';
        out += two;
    }
    return out;
}

TEST(RcDialog, EveryDialogOfTheFixtureIsTheBytesWindresWrites) {
    const char* windres = KX_MINGW_WINDRES;
    if (!*windres) GTEST_SKIP() << "x86_64-w64-mingw32-windres is not installed";
    char res[] = "/tmp/rc_dialog_res_XXXXXX";
    int fd = mkstemp(res);
    ASSERT_GE(fd, 0);
    close(fd);
    std::string command = std::string(windres) + " -O res -o " + res + " " + FIXTURE;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::map<std::string, std::string> expected = DialogsOfResFile(ReadFile(res, "test"));
    unlink(res);

    std::map<std::string, std::string> written = WrittenDialogs(fs::path(FIXTURE));
    ASSERT_FALSE(expected.empty());
    for (const auto& [name, bytes] : expected) {
        ASSERT_TRUE(written.count(name)) << name << " was not written";
        EXPECT_EQ(Hex(written[name]), Hex(bytes)) << "dialog " << name;
    }
    EXPECT_EQ(written.size(), expected.size());
}

// Scripts the writer refuses, each with the line at fault.
TEST(RcDialog, FaultsNameTheirLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"D DIALOG 0, 0, 10, 10\nBEGIN\nLTEXT \"x\", 1, 0, 0, 1\nEND\n", ":4: ',' expected"},
        {"D DIALOG 0, 0, 10\nBEGIN\nEND\n", ":2: ',' expected"},
        {"D DIALOG 0, 0, 10, 10\nSTYLE WS_NOSUCH\nBEGIN\nEND\n", ":2: 'WS_NOSUCH' is not defined"},
        {"D DIALOG 0, 0, 10, 40000\nBEGIN\nEND\n", ":1: 40000 is no 16-bit value"},
        {"D DIALOG 0, 0, 10, 10\nBEGIN\nWIDGET 1, 2, 3, 4, 5\nEND\n", ":3: a control statement or END expected"},
        {"D DIALOG 0, 0, 10, 10\nBEGIN\nCONTROL \"x\", 1, 5, 0, 1, 2, 3, 4\nEND\n", ":3: the control's class expected"},
        {"D DIALOG 0, 0, 10, 10\nCAPTION 5\nBEGIN\nEND\n", ":2: the caption in quotes expected"},
        {"D DIALOG 0, 0, 10, 10\nBEGIN\nPUSHBUTTON \"x\", 70000, 0, 0, 1, 1\nEND\n",
         ":3: control id 70000 out of range"},
        {"D DIALOGEX 0, 0, 10, 10\nFONT 8, \"A\", 400, 300\nBEGIN\nEND\n", ": italic and charset are bytes"},
        {"D DIALOG 0, 0, 10, 10\nBEGIN\nLTEXT \"x\", 1, 0, 0, 1, 1\n", "END expected"},
    };
    for (const Case& c : cases) {
        try {
            DialogsOfScript(c.script);
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const rc::Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.script << "\ngave: " << error.what();
        }
    }
}

// What windres does not accept but the resource compiler does: class keywords
// in CONTROL become the atoms of the built-in classes.
TEST(RcDialog, ClassKeywordsOfControlAreAtoms) {
    struct Case {
        const char* keyword;
        unsigned atom;
    };
    const Case cases[] = {{"BUTTON", 0x80},  {"EDIT", 0x81},      {"STATIC", 0x82},
                          {"LISTBOX", 0x83}, {"SCROLLBAR", 0x84}, {"COMBOBOX", 0x85}};
    for (const Case& c : cases) {
        std::string script =
            std::string("D DIALOG 0, 0, 10, 10\nBEGIN\nCONTROL \"\", 7, ") + c.keyword + ", 0, 1, 2, 3, 4\nEND\n";
        std::string bytes = DialogsOfScript(script)["D"];
        // Header: 18 bytes, no menu, no class, empty title (2 bytes each): the item at 24.
        ASSERT_GE(bytes.size(), 24u + 22u) << c.keyword;
        const unsigned char* item = reinterpret_cast<const unsigned char*>(bytes.data()) + 24;
        EXPECT_EQ(item[18] | item[19] << 8, 0xFFFFu) << c.keyword;
        EXPECT_EQ(item[20] | item[21] << 8, c.atom) << c.keyword;
    }
}

}   // namespace
