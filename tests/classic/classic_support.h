// What the areas' tests of the classic textbook-style programs share.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "wine_harness.h"

namespace classic {

// The builds of each program, as their binaries' suffixes: "_a" (ANSI), "_u" (Unicode).
inline std::vector<std::string> variants() {
    std::vector<std::string> suffixes;
    std::istringstream list(KX_CLASSIC_VARIANTS);   // "a,u"
    for (std::string variant; std::getline(list, variant, ',');) suffixes.push_back("_" + variant);
    return suffixes;
}

// The winx build and the Windows build of one program's variant.
inline winetest::Winx winxBuild(const std::string& program, const std::string& variant) {
    return winetest::Winx({std::string(KX_CLASSIC_BIN_DIR) + "/" + program + variant});
}
inline winetest::Wine windowsBuild(const std::string& program, const std::string& variant) {
    return winetest::Wine(std::string(KX_CLASSIC_WINDOWS_DIR) + "/" + program + variant + ".exe");
}

}   // namespace classic
