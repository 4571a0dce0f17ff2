// Files the reader tests write and read back, in a folder of their own per process.
#pragma once

#include <string>

// A path for `name` in this process's scratch folder (created on first use).
std::string ScratchPath(const std::string& name);
void WriteWholeFile(const std::string& path, const std::string& bytes);
std::string ReadWholeFileText(const std::string& path);
