// Inputs that are no regular file: a pipe (with and without a writer), a link to a
// device and a folder under the input's name. Every reader refuses them as files
// it cannot open, at once and without taking memory. Each read runs in a child
// process, so that a reader that blocks or reads for ever fails the test instead
// of hanging it.
#include "readers/bitmap_reader.h"
#include "readers/stl_model.h"
#include "readers/whole_file.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const long long MEMORY_BOUND_BYTES = 512LL << 20;

long long ResidentBytes(pid_t child) {
    std::ifstream statm("/proc/" + std::to_string(child) + "/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// "refused", "accepted", or how the child that ran `read` failed to end.
std::string OutcomeInChild(const std::function<bool()>& read) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(read() ? 0 : 3);
    }
    if (child < 0) {
        return "no child process";
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            if (WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3)) {
                return WEXITSTATUS(status) == 3 ? "refused" : "accepted";
            }
            if (WIFEXITED(status)) {
                return "exit status " + std::to_string(WEXITSTATUS(status));
            }
            return "ended by signal " + std::to_string(WTERMSIG(status));
        }
        std::string failure;
        if (ResidentBytes(child) > MEMORY_BOUND_BYTES) {
            failure = "took more than 512 MB";
        } else if (std::chrono::steady_clock::now() > deadline) {
            failure = "still reading after 30 s";
        }
        if (!failure.empty()) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return failure;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// A binary STL of one facet: what a pipe is fed with.
std::string OneFacetBinaryStl() {
    std::string bytes(84 + 50, '\0');
    bytes[80] = 1;
    return bytes;
}

struct SpecialInput {
    const char* what;
    // Puts the special file at `path`; returns a descriptor to close afterwards or -1.
    std::function<int(const std::string& path)> make;
};

const SpecialInput SPECIAL_INPUTS[] = {
    {"a pipe without a writer", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0 ? -1 : -2; }},
    {"a pipe held open and fed with a binary STL",
     [](const std::string& path) {
         if (mkfifo(path.c_str(), 0600) != 0) return -2;
         const int fd = open(path.c_str(), O_RDWR);   // a writer that never ends
         const std::string bytes = OneFacetBinaryStl();
         return fd >= 0 && write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) ? fd : -2;
     }},
    {"a link to /dev/zero", [](const std::string& path) { return symlink("/dev/zero", path.c_str()) == 0 ? -1 : -2; }},
    {"a link to /dev/null", [](const std::string& path) { return symlink("/dev/null", path.c_str()) == 0 ? -1 : -2; }},
    {"a folder", [](const std::string& path) { return mkdir(path.c_str(), 0700) == 0 ? -1 : -2; }},
};

// Runs `read` on each special input made at `path` in turn and expects it refused.
void ExpectEachRefused(const std::string& path, const std::function<bool()>& read,
                       const std::function<void(const char* what)>& check = nullptr) {
    for (const SpecialInput& input : SPECIAL_INPUTS) {
        std::filesystem::remove_all(path);
        const int held = input.make(path);
        ASSERT_NE(held, -2) << "cannot make " << input.what;
        EXPECT_EQ(OutcomeInChild(read), "refused") << input.what;
        if (held >= 0) close(held);
        if (check) check(input.what);
        std::filesystem::remove_all(path);
    }
}

TEST(SpecialFiles, TextReaderRefusesThem) {
    const std::string path = ScratchPath("q47i1.txt");
    ExpectEachRefused(path, [&] {
        FileTextRecord text;
        return LoadFileText(path.c_str(), &text);
    });
}

TEST(SpecialFiles, StlReaderRefusesThem) {
    const std::string path = ScratchPath("kx7.stl");
    ExpectEachRefused(path, [&] { return LoadStlModel(path.c_str()); });
}

TEST(SpecialFiles, BitmapReaderRefusesThemAsFilesItCannotOpen) {
    const std::string path = ScratchPath("kx9.bmp");
    const std::string log = ScratchPath("kx9.inf");
    ExpectEachRefused(
        path,
        [&] {
            snprintf(bitmapPath, sizeof bitmapPath, "%s", path.c_str());
            infoLog = fopen(log.c_str(), "w");
            return infoLog != nullptr && ReadBitmapFile() != nullptr;
        },
        [&](const char* what) {
            EXPECT_EQ(ReadWholeFileText(log), "Kann Bitmap-Datei nicht oeffnen - Stop\n") << what;
        });
}

}   // namespace
