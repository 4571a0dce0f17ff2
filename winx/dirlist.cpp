// Folder listings in list and combo boxes: LB_DIR and CB_DIR, DlgDirList,
// DlgDirListComboBox and the DlgDirSelect calls that read a choice back.
// Folders are listed as "[name]", "[..]" leading up, as Windows writes them;
// a file system without drive letters lists no drives (DDL_DRIVES adds
// nothing), and a folder chosen comes back with '/' after its name.
#include "dialog.h"

#include <unistd.h>

#include <cstring>

namespace winx {

namespace {

// "folder/pattern" into the folder (relative to the current one) and the pattern;
// Windows' "*.*" is every name, with or without a dot.
struct Spec {
    std::string folder;
    std::string pattern;
};

Spec SplitSpec(const std::string& spec) {
    size_t slash = spec.rfind('/');
    Spec split = slash == std::string::npos ? Spec{std::string(1, '.'), spec}
                                            : Spec{spec.substr(0, slash == 0 ? 1 : slash), spec.substr(slash + 1)};
    if (split.pattern.empty() || split.pattern == "*.*") split.pattern = std::string(1, '*');
    return split;
}

size_t CopyOut(const std::string& text, char* out, int count) {
    if (!out || count <= 0) return 0;
    size_t copied = std::min(text.size(), size_t(count - 1));
    memcpy(out, text.data(), copied);
    out[copied] = '\0';
    return copied;
}

// The selection of a list (or combo) box as DlgDirSelectEx gives it: a folder
// without its brackets and with '/' after it (TRUE), or a file name (FALSE).
BOOL SelectedEntry(HWND control, UINT getSelection, UINT getText, UINT getLength, char* out, int count) {
    if (out && count > 0) out[0] = '\0';
    LRESULT index = SendMessageA(control, getSelection, 0, 0);
    if (index < 0) return FALSE;
    LRESULT length = SendMessageA(control, getLength, WPARAM(index), 0);
    if (length < 0) return FALSE;
    std::string text(size_t(length) + 1, '\0');
    SendMessageA(control, getText, WPARAM(index), LPARAM(text.data()));
    text.resize(size_t(length));
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
        std::string folder = text.substr(1, text.size() - 2);
        folder.push_back('/');
        CopyOut(folder, out, count);
        return TRUE;
    }
    CopyOut(text, out, count);
    return FALSE;
}

// DlgDirList's work for a list box or a combo box: into the folder the spec
// names, the list filled, the label set, the spec left holding its pattern.
BOOL FillFromSpec(HWND dialog, char* pathSpec, int listId, int labelId, UINT type, bool combo) {
    std::string spec = pathSpec && *pathSpec ? pathSpec : "*.*";
    std::string whole = OnDisk(ResolvePath(CurrentFolder(), spec));
    if (IsFolder(whole)) {
        if (chdir(whole.c_str()) != 0) return FALSE;
        spec = "*.*";
    } else {
        if (spec.find('/') != std::string::npos) {
            std::string target = OnDisk(ResolvePath(CurrentFolder(), SplitSpec(spec).folder));
            if (!IsFolder(target) || chdir(target.c_str()) != 0) return FALSE;
            spec = spec.substr(spec.rfind('/') + 1);
        }
    }
    // What is left of the spec is its pattern, written back where it fits.
    if (pathSpec && spec.size() <= strlen(pathSpec)) CopyOut(spec, pathSpec, int(spec.size()) + 1);
    if (listId) {
        HWND list = GetDlgItem(dialog, listId);
        if (!list) return FALSE;
        SendMessageA(list, combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
        SendMessageA(list, combo ? CB_DIR : LB_DIR, WPARAM(type), LPARAM(spec.c_str()));
    }
    if (labelId) SetDlgItemTextA(dialog, labelId, Shown(CurrentFolder()).c_str());
    return TRUE;
}

}   // namespace

LRESULT AddDirectoryItems(HWND list, UINT addMessage, UINT type, const char* spec) {
    Spec split = SplitSpec(spec ? spec : "*");
    std::string path = OnDisk(ResolvePath(CurrentFolder(), split.folder));
    if (!IsFolder(path)) return LB_ERR;
    bool files = !(type & DDL_EXCLUSIVE) || (type & (DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM | DDL_ARCHIVE));
    LRESULT last = LB_ERR;
    std::vector<FolderEntry> entries = ListFolder(path, split.pattern);
    for (const FolderEntry& entry : entries) {
        if (entry.folder || !files) continue;
        last = SendMessageA(list, addMessage, 0, LPARAM(Shown(entry.name).c_str()));
    }
    if (type & DDL_DIRECTORY)
        for (const FolderEntry& entry : entries) {
            if (!entry.folder) continue;
            std::string shown(1, '[');
            shown.append(Shown(entry.name)).push_back(']');
            last = SendMessageA(list, addMessage, 0, LPARAM(shown.c_str()));
        }
    return last;
}

}   // namespace winx

using namespace winx;

extern "C" {

int WINAPI DlgDirListA(HWND dialog, LPSTR pathSpec, int listId, int labelId, UINT type) {
    return FillFromSpec(dialog, pathSpec, listId, labelId, type, false);
}

int WINAPI DlgDirListComboBoxA(HWND dialog, LPSTR pathSpec, int comboId, int labelId, UINT type) {
    return FillFromSpec(dialog, pathSpec, comboId, labelId, type, true);
}

BOOL WINAPI DlgDirSelectExA(HWND dialog, LPSTR out, int count, int listId) {
    return SelectedEntry(GetDlgItem(dialog, listId), LB_GETCURSEL, LB_GETTEXT, LB_GETTEXTLEN, out, count);
}

BOOL WINAPI DlgDirSelectComboBoxExA(HWND dialog, LPSTR out, int count, int comboId) {
    return SelectedEntry(GetDlgItem(dialog, comboId), CB_GETCURSEL, CB_GETLBTEXT, CB_GETLBTEXTLEN, out, count);
}

int WINAPI DlgDirListW(HWND dialog, LPWSTR pathSpec, int listId, int labelId, UINT type) {
    std::string ansi = pathSpec ? AnsiOf(pathSpec) : "";
    std::vector<char> buffer(ansi.begin(), ansi.end());
    buffer.push_back('\0');
    int done = DlgDirListA(dialog, pathSpec ? buffer.data() : nullptr, listId, labelId, type);
    if (pathSpec) {
        std::wstring wide = WideOf(buffer.data());
        std::copy(wide.begin(), wide.end(), pathSpec);
        pathSpec[wide.size()] = 0;
    }
    return done;
}

int WINAPI DlgDirListComboBoxW(HWND dialog, LPWSTR pathSpec, int comboId, int labelId, UINT type) {
    std::string ansi = pathSpec ? AnsiOf(pathSpec) : "";
    std::vector<char> buffer(ansi.begin(), ansi.end());
    buffer.push_back('\0');
    int done = DlgDirListComboBoxA(dialog, pathSpec ? buffer.data() : nullptr, comboId, labelId, type);
    if (pathSpec) {
        std::wstring wide = WideOf(buffer.data());
        std::copy(wide.begin(), wide.end(), pathSpec);
        pathSpec[wide.size()] = 0;
    }
    return done;
}

BOOL WINAPI DlgDirSelectExW(HWND dialog, LPWSTR out, int count, int listId) {
    std::vector<char> buffer(size_t(std::max(count, 1)), '\0');
    BOOL folder = DlgDirSelectExA(dialog, buffer.data(), count, listId);
    if (out && count > 0) {
        std::wstring wide = WideOf(buffer.data());
        size_t copied = std::min(wide.size(), size_t(count - 1));
        std::copy_n(wide.begin(), copied, out);
        out[copied] = 0;
    }
    return folder;
}

BOOL WINAPI DlgDirSelectComboBoxExW(HWND dialog, LPWSTR out, int count, int comboId) {
    std::vector<char> buffer(size_t(std::max(count, 1)), '\0');
    BOOL folder = DlgDirSelectComboBoxExA(dialog, buffer.data(), count, comboId);
    if (out && count > 0) {
        std::wstring wide = WideOf(buffer.data());
        size_t copied = std::min(wide.size(), size_t(count - 1));
        std::copy_n(wide.begin(), copied, out);
        out[copied] = 0;
    }
    return folder;
}

}   // extern "C"
