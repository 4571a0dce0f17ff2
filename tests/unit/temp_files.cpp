/*
 * Makes the scratch folder when a path is first asked for, removes it at normal process exit, and
 * moves file content as unconverted bytes.
 */
#include "temp_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <unistd.h>

// Kept apart from `folder`, which is destroyed before the exit handler runs because its
// initialisation finishes after the atexit call.
static std::filesystem::path scratchFolder;

static void RemoveScratchFolder() {
    // The error_code overload reports failure without throwing; an exception leaving an exit
    // handler would terminate the process.
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder, ignored);
}

std::string ScratchPath(const std::string& name) {
    static const std::filesystem::path folder = [] {
        scratchFolder = std::filesystem::temp_directory_path() / ("kx-reader-tests-" + std::to_string(getpid()));
        std::filesystem::create_directories(scratchFolder);
        atexit(RemoveScratchFolder);
        return scratchFolder;
    }();
    return (folder / name).string();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    // Replaces existing content; the temporary stream closes as the statement ends, so the file
    // can be read on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadWholeFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty or unopenable file sets failbit here, and the result is "" for both.
    text << in.rdbuf();
    return text.str();
}
