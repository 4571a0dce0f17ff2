// The open-file dialog's side of the file system: folders listed and filtered,
// typed names and paths resolved, and names on disk (UTF-8) matched with the
// names the program speaks (Windows-1252).
#include "internal.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace winx {

// Case-insensitive match against "a;b;c"; "*.*" and "*" take every name, with or without a dot.
bool MatchesPatterns(const std::string& name, const std::string& patterns) {
    size_t start = 0;
    while (start <= patterns.size()) {
        size_t end = patterns.find(';', start);
        if (end == std::string::npos) end = patterns.size();
        std::string pattern = patterns.substr(start, end - start);
        pattern.erase(0, pattern.find_first_not_of(' '));
        pattern.erase(pattern.find_last_not_of(' ') + 1);
        if (pattern == "*.*" || pattern == "*") return true;
        if (!pattern.empty() && fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
        start = end + 1;
    }
    return false;
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// A path that stat cannot reach because a folder on the way may not be searched.
bool Unreachable(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) != 0 && errno == EACCES;
}

// Whether the names of a folder can be read and its files reached, with the
// program's own rights (root's too, where it has laid them down).
bool CanReadFolder(const std::string& folder) {
    return faccessat(AT_FDCWD, folder.c_str(), R_OK | X_OK, AT_EACCESS) == 0;
}

namespace {

bool NameLess(const std::string& a, const std::string& b) {
    int folded = strcasecmp(a.c_str(), b.c_str());
    return folded != 0 ? folded < 0 : a < b;
}

}   // namespace

std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& patterns) {
    std::vector<FolderEntry> folders, files;
    DIR* directory = opendir(folder.c_str());
    // A folder that cannot be read shows nothing at all.
    if (!directory) return {};
    while (dirent* entry = readdir(directory)) {
        std::string name = entry->d_name;
        // Hidden names (and ".") stay out of the list; ".." leads up, except at the root.
        if (name == ".." ? folder == "/" : name[0] == '.') continue;
        if (IsFolder(folder + "/" + name))
            folders.push_back(FolderEntry{name, true});
        else if (MatchesPatterns(name, patterns))
            files.push_back(FolderEntry{name, false});
    }
    closedir(directory);
    auto byName = [](const FolderEntry& a, const FolderEntry& b) {
        if ((a.name == "..") != (b.name == "..")) return a.name == "..";
        return NameLess(a.name, b.name);
    };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

// `typed` taken relative to `folder` unless it is absolute, with "." and ".." resolved.
std::string ResolvePath(const std::string& folder, const std::string& typed) {
    std::string joined = !typed.empty() && typed[0] == '/' ? typed : folder + "/" + typed;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= joined.size()) {
        size_t end = joined.find('/', start);
        if (end == std::string::npos) end = joined.size();
        std::string part = joined.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string path;
    for (const std::string& part : parts) path += "/" + part;
    return path.empty() ? "/" : path;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Names on disk are UTF-8, the program's texts Windows-1252: the dialog shows a
// name in Windows-1252 and hands back the bytes of the name on disk, so the
// program's own fopen opens the file.
std::string Shown(const std::string& diskName) { return FromUtf8(diskName); }

namespace {

// Windows-1252 text in one case, as Windows compares file names.
std::string FoldCase(std::string text) {
    for (char& c : text) {
        unsigned char u = (unsigned char)c;
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
            c = char(u + 0x20);
        else if (u == 0x8A || u == 0x8C || u == 0x8E)
            c = char(u + 0x10);
        else if (u == 0x9F)
            c = char(0xFF);
    }
    return text;
}

// The entry of `folder` a typed Windows-1252 name means: the same bytes, else
// the name shown the same, else the same but for case; empty when none is.
std::string EntryNamed(const std::string& folder, const std::string& typed) {
    if (Exists(folder + "/" + typed)) return typed;
    DIR* directory = opendir(folder.c_str());
    if (!directory) return {};
    std::string found;
    bool exact = false;
    while (dirent* entry = readdir(directory)) {
        std::string shown = Shown(entry->d_name);
        if (shown == typed) {
            found = entry->d_name;
            exact = true;
        } else if (!exact && found.empty() && FoldCase(shown) == FoldCase(typed)) {
            found = entry->d_name;
        }
    }
    closedir(directory);
    return found;
}

}   // namespace

// An absolute path as typed (Windows-1252) turned into the path on disk; a
// name that names nothing yet is written in UTF-8, as the disk has names.
std::string OnDisk(const std::string& typedPath) {
    std::string path;
    size_t start = 1;
    while (start <= typedPath.size()) {
        size_t end = typedPath.find('/', start);
        if (end == std::string::npos) end = typedPath.size();
        std::string part = typedPath.substr(start, end - start);
        if (!part.empty()) {
            std::string found = EntryNamed(path.empty() ? "/" : path, part);
            path.append("/").append(found.empty() ? ToUtf8(part) : found);
        }
        start = end + 1;
    }
    return path.empty() ? "/" : path;
}

std::string CurrentFolder() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string("/");
}

}   // namespace winx
