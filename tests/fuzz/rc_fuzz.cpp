// libFuzzer target: the .rc converter (tools/embed_resources) on any script.
// Each input is written as x.rc into a folder of this process's own, beside an
// icon a.ico, a cursor a.cur, a bitmap a.bmp and a header r.h that it may name;
// the converter must either make its source or refuse with an error, and never
// crash, hang or take much memory.
#define EMBED_RESOURCES_WITHOUT_MAIN
#include "tools/embed_resources.cpp"

#include <cstdint>
#include <unistd.h>

static fs::path folder;

static void RemoveFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

static const fs::path& Folder() {
    if (folder.empty()) {
        const char* temporary = getenv("TMPDIR");
        folder = fs::path(temporary != nullptr && temporary[0] != 0 ? temporary : "/tmp") /
                 ("kx-rc-fuzz-" + std::to_string(getpid()));
        fs::create_directories(folder);
        std::ofstream(folder / "a.ico", std::ios::binary) << std::string("\0\0\1\0\0\0", 6);
        std::ofstream(folder / "a.cur", std::ios::binary) << std::string("\0\0\2\0\0\0", 6);
        std::ofstream(folder / "a.bmp", std::ios::binary) << std::string("BM") + std::string(60, '\0');
        std::ofstream(folder / "r.h") << "#define IDM_A 100\n#define IDM_B (IDM_A + 1)\n";
        atexit(RemoveFolder);
    }
    return folder;
}

static volatile size_t sink;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path script = Folder() / "x.rc";
    {
        std::ofstream out(script, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    std::vector<fs::path> files;
    try {
        sink = ConvertScript(script, &files).size();
    } catch (const std::exception&) {
        // A refusal, as the tool's main reports it, is a right answer.
    }
    return 0;
}
