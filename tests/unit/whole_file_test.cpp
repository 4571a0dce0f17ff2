// Taking a file whole: mapped when it is a regular file, read otherwise.
#include "readers/whole_file.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

std::string Loaded(const std::string& path, bool* mapped)
{
    FileTextRecord text;
    EXPECT_TRUE(LoadFileText(path.c_str(), &text)) << path;
    std::string content(text.data, text.size);
    *mapped = text.mapping != nullptr;
    ReleaseFileText(&text);
    return content;
}

TEST(WholeFile, RegularFileIsMappedWhole)
{
    std::string bytes(100000, 'x');
    bytes[5] = '\0';
    bytes += "end";
    WriteWholeFile(ScratchPath("regular.txt"), bytes);
    bool mapped = false;
    EXPECT_EQ(Loaded(ScratchPath("regular.txt"), &mapped), bytes);
    EXPECT_TRUE(mapped);
}

TEST(WholeFile, EmptyFileAndPipeAreRead)
{
    WriteWholeFile(ScratchPath("empty.txt"), "");
    bool mapped = true;
    EXPECT_EQ(Loaded(ScratchPath("empty.txt"), &mapped), "");
    EXPECT_FALSE(mapped);

    const std::string fifo = ScratchPath("pipe");
    unlink(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string bytes(200000, 'p');   // more than one read's guess
    std::thread writer([&] { WriteWholeFile(fifo, bytes); });
    EXPECT_EQ(Loaded(fifo, &mapped), bytes);
    writer.join();
    EXPECT_FALSE(mapped);
}

TEST(WholeFile, MissingFileIsRefused)
{
    FileTextRecord text;
    EXPECT_FALSE(LoadFileText(ScratchPath("missing.txt").c_str(), &text));
}

}  // namespace
