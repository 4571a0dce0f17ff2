// Where tests find programs, sample data and the folder for failure captures.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <stdlib.h>
#include <unistd.h>

#include "robot.h"

namespace robot {
namespace {

// A variable that is set but empty counts as unset, so the built-in folder is used and a path
// never starts at "/" for want of a folder.
std::string fromEnvironment(const char* name, const char* builtIn) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : builtIn;
}

}   // namespace

std::chrono::milliseconds deadline() {
    // The variable is read afresh at each call, so a test can shorten the deadline partway: "0.2"
    // gives 200 ms. atof turns text that is no number into 0, which falls back to 10 s like zero
    // and negative values.
    const char* value = std::getenv("KX_ROBOT_DEADLINE");
    double seconds = value != nullptr ? std::atof(value) : 0.0;
    if (seconds <= 0.0) seconds = 10.0;
    return std::chrono::milliseconds(static_cast<long>(seconds * 1000.0));
}

std::string programPath(const std::string& name) { return fromEnvironment("KX_BIN_DIR", KX_BIN_DIR) + "/" + name; }

std::string dataFile(const std::string& name) { return fromEnvironment("KX_DATA_DIR", KX_DATA_DIR) + "/" + name; }

std::string outputFile(const std::string& name) {
    std::string folder = fromEnvironment("KX_TEST_OUTPUT", KX_TEST_OUTPUT);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder + "/" + name;
}

TempFolder::TempFolder(const std::string& tag) {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/" + tag + "-XXXXXX";
    // mkdtemp replaces the six X's in place, so the pattern holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw Failure("cannot create a temporary folder " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}   // namespace robot
