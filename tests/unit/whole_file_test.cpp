// Taking a file whole: one heap block of its own holding the content and a zero
// byte after it, for regular files, empty files, pipes and files without a size.
#include "readers/whole_file.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The content LoadFileText gives for `path`, after checking the zero byte after it.
std::string Loaded(const std::string& path)
{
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

TEST(WholeFile, RegularFilesAreReadWhole)
{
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
TEST(WholeFile, ContentOutlivesTruncation)
{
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

TEST(WholeFile, PipeIsReadToItsEnd)
{
    const std::string fifo = ScratchPath("pipe");
    unlink(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string bytes(200000, 'p');   // more than the first guess of one block
    std::thread writer([&] { WriteWholeFile(fifo, bytes); });
    EXPECT_EQ(Loaded(fifo), bytes);
    writer.join();
}

// Files of the system that say they are empty but are not.
TEST(WholeFile, FileWithoutSizeIsReadToItsEnd)
{
    const char* path = "/proc/self/status";
    if (access(path, R_OK) != 0) {
        GTEST_SKIP() << "no " << path;
    }
    EXPECT_NE(Loaded(path).find("Name:"), std::string::npos);
}

TEST(WholeFile, MissingFileIsRefused)
{
    FileTextRecord text;
    EXPECT_FALSE(LoadFileText(ScratchPath("missing.txt").c_str(), &text));
    EXPECT_EQ(text.data, nullptr);
}

}  // namespace
