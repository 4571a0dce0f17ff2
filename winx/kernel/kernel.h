// The kernel layer's own records and helpers: the handles of open files and
// searches, local memory, and the conversions between the program's texts
// (Windows-1252 or wide) and the names on disk (UTF-8).
#pragma once
#include <windows.h>

#include "../codepage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace winx {

// Handle kinds of the kernel's objects, numbered apart from the window system's.
const uint64_t KIND_FILE_HANDLE = 0x40;
const uint64_t KIND_FIND_HANDLE = 0x41;
const uint64_t KIND_LOCAL_HANDLE = 0x42;

struct FileRecord {
    bool used = false;
    uint32_t generation = 0;
    int fd = -1;
    bool canRead = false;
    bool canWrite = false;
    bool standard = false;       // one of the process's standard streams: never closed
    std::string deleteOnClose;   // FILE_FLAG_DELETE_ON_CLOSE: the path on disk
};
struct FindRecord {
    bool used = false;
    uint32_t generation = 0;
    std::string folder;               // on disk, with a closing '/'
    std::vector<std::string> names;   // on disk, in the order they are reported
    size_t next = 0;
};
struct LocalRecord {   // a moveable block of local memory
    bool used = false;
    uint32_t generation = 0;
    void* block = nullptr;   // from HeapAlloc
    unsigned locks = 0;
};
struct KernelState {
    std::vector<FileRecord> files;
    std::vector<FindRecord> finds;
    std::vector<LocalRecord> locals;
    HANDLE standard[3] = {};        // GetStdHandle's, made at first use
    std::string commandLine;        // as the process was started (UTF-8), made at first use
    std::string commandLineAnsi;    // GetCommandLineA's
    std::wstring commandLineWide;   // GetCommandLineW's
};
KernelState& Kernel();

// The handle of a kernel table's slot; the record a handle names, or null.
HANDLE KernelHandle(uint64_t kind, size_t slot, uint32_t generation);
template <typename Record>
Record* KernelRecord(std::vector<Record>& table, const void* handle, uint64_t kind) {
    uint64_t value = reinterpret_cast<uintptr_t>(handle);
    if ((value >> 48) != kind) return nullptr;
    uint64_t slot = (value & 0xFFFFFF);
    if (slot == 0 || slot > table.size()) return nullptr;
    Record& record = table[slot - 1];
    if (!record.used || (record.generation & 0xFFFFFF) != ((value >> 24) & 0xFFFFFF)) return nullptr;
    return &record;
}
template <typename Record>
HANDLE NewKernelRecord(std::vector<Record>& table, uint64_t kind, Record** out) {
    size_t slot = 0;
    while (slot < table.size() && table[slot].used) ++slot;
    if (slot == table.size()) table.emplace_back();
    uint32_t generation = table[slot].generation + 1;
    table[slot] = Record();
    table[slot].used = true;
    table[slot].generation = generation;
    *out = &table[slot];
    return KernelHandle(kind, slot, generation);
}

// Frees a record's slot; its generation stays, so old handles stop matching.
template <typename Record>
void ReleaseKernelRecord(Record* record) {
    uint32_t generation = record->generation;
    *record = Record();
    record->generation = generation;
}

// The last error of the thread, from errno after a failed POSIX call.
DWORD ErrorOfErrno(int error);
void SetErrorFromErrno();

// A path as the program gives it (A: Windows-1252, W: wide) as it is written on
// disk: '\' becomes '/', and each part that does not exist as written is looked
// for without regard to case.
std::string DiskPathOfAnsi(const char* path);
std::string DiskPathOfWide(const WCHAR* path);
std::string DiskPath(const std::string& utf8Path);
// A disk name (UTF-8) in the program's texts.
std::string AnsiOfDisk(const std::string& utf8);
// Copies `text` (length characters) and its zero into `buffer` of `size`
// characters; the length without the zero when it fits, else the size it needs
// with the zero and nothing copied, as the Get...Directory calls answer.
DWORD CopyOutOrNeed(const std::string& text, char* buffer, DWORD size);
DWORD CopyOutOrNeed(const std::wstring& text, WCHAR* buffer, DWORD size);

// The user's locale (locale.cpp).
LCID UserLocale();

}   // namespace winx
