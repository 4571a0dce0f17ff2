// Taking a file whole: one heap block of its own holding the content and a zero
// byte after it, for regular files and empty ones; never more than the size.
#include "readers/whole_file.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The content LoadFileText gives for `path`, after checking the zero byte after it.
std::string Loaded(const std::string& path) {
    FileTextRecord text;
    EXPECT_TRUE(LoadFileText(path.c_str(), &text)) << path;
    if (text.data == nullptr) {
        return "";
    }
    EXPECT_EQ(text.data[text.size], '\0') << path;
    std::string content(text.data, text.size);
    ReleaseFileText(&text);
    return content;
}

TEST(WholeFile, RegularFilesAreReadWhole) {
    std::string withZero(100000, 'x');
    withZero[5] = '\0';
    withZero += "end";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty.txt", ""},
        {"one.txt", "a"},
        {"zero-byte.txt", withZero},
        {"no-final-newline.stl", "solid a\nendsolid a"},
        {"large.txt", std::string(3 * 1024 * 1024 + 7, 'l')},   // past any stdio buffer
    };
    for (const auto& c : cases) {
        WriteWholeFile(ScratchPath(c.name), c.bytes);
        EXPECT_EQ(Loaded(ScratchPath(c.name)), c.bytes) << c.name;
    }
}

// The content is a copy: cutting the file short or rewriting it afterwards leaves
// it whole and readable (a mapped view would fault on the vanished pages).
TEST(WholeFile, ContentOutlivesTruncation) {
    const std::string path = ScratchPath("truncated.txt");
    const std::string bytes(1 << 20, 't');
    WriteWholeFile(path, bytes);
    FileTextRecord text;
    ASSERT_TRUE(LoadFileText(path.c_str(), &text));
    ASSERT_EQ(truncate(path.c_str(), 0), 0);
    WriteWholeFile(path, "other");
    EXPECT_EQ(std::string(text.data, text.size), bytes);
    ReleaseFileText(&text);
}

// A system file whose size says 0 is read as the empty file it says it is: no
// reader takes more than a file's size.
TEST(WholeFile, FileIsReadUpToTheSizeItHas) {
    const char* path = "/proc/self/status";
    if (access(path, R_OK) != 0) {
        GTEST_SKIP() << "no " << path;
    }
    EXPECT_EQ(Loaded(path), "");
}

TEST(WholeFile, MissingFileIsRefused) {
    FileTextRecord text;
    EXPECT_FALSE(LoadFileText(ScratchPath("missing.txt").c_str(), &text));
    EXPECT_EQ(text.data, nullptr);
}

}   // namespace
