// GetOpenFileNameA and GetSaveFileNameA: a modal dialog of winx's own controls
// on the caller's queue.
// One list holds the sub-folders ("[name]", "[..]") and the files of the current
// folder that match the chosen filter; the name field takes a file name, a folder
// name or a path; the owner is disabled while the dialog is open.
#include "internal.h"
#include "dialog.h"

#include <algorithm>
#include <cstring>

namespace winx {

// Differs from the plain "#32770" so that this window class can carry FileDialogProc as its own
// window procedure.
const char FILE_DIALOG_CLASS[] = "#32770 file";
const char DEFAULT_TITLE[] = "Oeffnen";
const char DEFAULT_SAVE_TITLE[] = "Speichern unter";

// Control identifiers, as the Windows dialog template numbers them.
const int ID_FOLDER_LABEL = 1091;
const int ID_FOLDER = 1088;
const int ID_LIST = 1120;
const int ID_NAME_LABEL = 1090;
const int ID_NAME = 1152;
const int ID_TYPE_LABEL = 1089;
const int ID_TYPES = 1136;
const int ID_READ_ONLY = 1040;

struct FilterEntry {
    std::string text;
    std::string patterns;   // one or more, separated by ';'
};

// Lives on RunFileDialog's stack for the whole modal run. The window holds a pointer to it in its
// user data, from which the handlers fetch it through DialogOf.
struct FileDialogRecord {
    OPENFILENAMEA* request = nullptr;
    std::string folder;     // absolute, without a trailing '/' (except "/")
    // A typed pattern replaces the filter's here and stays in force from folder to folder until a
    // file type is chosen again.
    std::string patterns;   // those of the chosen filter, or typed ones
    std::vector<FilterEntry> filters;
    // Row n of the list box is entries[n]. That holds because the list is created without LBS_SORT
    // and FillList refills both together.
    std::vector<FolderEntry> entries;   // what the list shows, in its order
    HWND window = nullptr, list = nullptr, name = nullptr, types = nullptr, folderText = nullptr, readOnly = nullptr;
    // Kept apart from result, since a cancelled dialog is also answered but has the result FALSE.
    bool answered = false;
    BOOL result = FALSE;
    bool save = false;   // GetSaveFileNameA's dialog
};

// The find and replace dialogs report through this, so CommDlgExtendedError reads one shared value
// for them and the file dialogs.
void SetCommonDialogError(DWORD error) { state.commonDialogError = error; }

namespace {

// The list is pairs of strings, each ended by a zero byte, with an empty string closing the whole.
// "Text\0*.txt;*.log\0All\0*\0\0" gives two entries, the first with the patterns "*.txt;*.log". A
// null list gives none.
std::vector<FilterEntry> ParseFilters(const char* list) {
    std::vector<FilterEntry> filters;
    while (list && *list) {
        FilterEntry entry;
        entry.text = list;
        list += entry.text.size() + 1;
        entry.patterns = list;
        list += entry.patterns.size() + 1;
        filters.push_back(entry);
        // An empty pattern means the closing zero byte was just consumed, as in "Text\0\0". The
        // pointer now lies past the end, so the loop must not look at it again. The entry itself
        // is kept.
        if (entry.patterns.empty()) break;
    }
    return filters;
}

// ---- The dialog ---------------------------------------------------------------------------
FileDialogRecord* DialogOf(HWND window) {
    // Null when the window is gone or has no record yet. Open relies on the first case after a
    // question, FileDialogProc on the second during creation.
    WindowRecord* record = LookUpWindow(window);
    return record ? reinterpret_cast<FileDialogRecord*>(record->userData) : nullptr;
}

// Only marks the answer. The window stays until the modal loop in RunFileDialog next tests
// answered.
void Finish(FileDialogRecord* dialog, BOOL result) {
    dialog->result = result;
    dialog->answered = true;
}

std::string TextOf(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    return record ? record->text : std::string();
}

void FocusName(FileDialogRecord* dialog) {
    SetFocus(dialog->name);
    // The range 0 to -1 selects the whole text, so that typing replaces it.
    SendMessageA(dialog->name, EM_SETSEL, 0, -1);
}

// Reads the folder afresh and replaces entries, so pointers from SelectedEntry are invalid after
// this call.
void FillList(FileDialogRecord* dialog) {
    dialog->entries = ListFolder(dialog->folder, dialog->patterns);
    SendMessageA(dialog->list, LB_RESETCONTENT, 0, 0);
    // The rows carry the text from Shown and brackets around folders. The handlers therefore take
    // names from entries and never read them back from the list.
    for (const FolderEntry& entry : dialog->entries) {
        std::string shown = Shown(entry.name);
        if (entry.folder) shown = std::string("[").append(shown).append("]");
        SendMessageA(dialog->list, LB_ADDSTRING, 0, LPARAM(shown.c_str()));
    }
    SetWindowTextA(dialog->folderText, Shown(dialog->folder).c_str());
}

void EnterFolder(FileDialogRecord* dialog, const std::string& folder) {
    dialog->folder = folder;
    FillList(dialog);
}

// The pointer is good only until the next FillList. Without a selection LB_GETCURSEL gives -1,
// which the range check turns into null.
const FolderEntry* SelectedEntry(FileDialogRecord* dialog) {
    int index = int(SendMessageA(dialog->list, LB_GETCURSEL, 0, 0));
    if (index < 0 || size_t(index) >= dialog->entries.size()) return nullptr;
    return &dialog->entries[size_t(index)];
}

int Ask(FileDialogRecord* dialog, const std::string& text, UINT type) {
    return MessageBoxA(dialog->window, text.c_str(), TextOf(dialog->window).c_str(), type);
}

// Writes the chosen path and name into the caller's record; false when lpstrFile is too short.
bool Deliver(FileDialogRecord* dialog, const std::string& path) {
    // The length is checked before anything is written: a path of 10 characters needs nMaxFile of
    // at least 11, for the closing zero.
    OPENFILENAMEA* request = dialog->request;
    if (path.size() + 1 > request->nMaxFile) {
        state.commonDialogError = FNERR_BUFFERTOOSMALL;
        // As on Windows, the first two bytes then tell the size needed.
        if (request->nMaxFile >= 2) {
            // The size is a 16-bit value here, so a larger one is held at 65535 instead of
            // wrapping round to a small number.
            WORD needed = WORD(std::min<size_t>(path.size() + 1, 0xFFFF));
            memcpy(request->lpstrFile, &needed, sizeof needed);
        }
        return false;
    }
    memcpy(request->lpstrFile, path.c_str(), path.size() + 1);
    std::string name = NameOf(path);
    size_t nameOffset = path.size() - name.size();
    // For "/tmp/a.txt" the name starts at 5 and its dot is at 1 within the name, so nFileOffset is
    // 5 and nFileExtension 7, the first letter after the dot. Searching the name alone keeps a dot
    // in a folder's name out of it.
    size_t dot = name.rfind('.');
    request->nFileOffset = WORD(nameOffset);
    request->nFileExtension = dot == std::string::npos ? 0 : WORD(nameOffset + dot + 1);
    if (request->lpstrFileTitle && request->nMaxFileTitle > 0) {
        // The title is cut to fit, not refused: with nMaxFileTitle 4, "a.txt" becomes "a.t" and a
        // zero byte.
        size_t count = std::min<size_t>(name.size(), request->nMaxFileTitle - 1);
        memcpy(request->lpstrFileTitle, name.data(), count);
        request->lpstrFileTitle[count] = '\0';
    }
    int type = int(SendMessageA(dialog->types, LB_GETCURSEL, 0, 0));
    // List rows count from 0, nFilterIndex from 1. Without a selected row the caller's value
    // stays.
    if (type >= 0) request->nFilterIndex = DWORD(type + 1);
    bool readOnly = SendMessageA(dialog->readOnly, BM_GETCHECK, 0, 0) == BST_CHECKED;
    request->Flags = readOnly ? (request->Flags | OFN_READONLY) : (request->Flags & ~DWORD(OFN_READONLY));
    return true;
}

// "Oeffnen", Enter, or a double-click on a file: a folder is entered, a pattern
// filters the list, a file name ends the dialog (after the flags' questions).
void Open(FileDialogRecord* dialog, const std::string& typed) {
    // Works on a copy, because a double-click passes a name held in entries, which EnterFolder
    // below replaces.
    std::string text = typed;
    // Text of spaces alone is erased whole here, as the search finds nothing. The next line then
    // gets npos + 1, which is 0, and the empty text ends the call.
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.empty()) return;
    std::string path = OnDisk(ResolvePath(dialog->folder, text));
    if (NameOf(text).find_first_of("*?") != std::string::npos) {
        dialog->patterns = NameOf(text);
        EnterFolder(dialog, FolderOf(path));
        FocusName(dialog);
        return;
    }
    if (IsFolder(path)) {
        EnterFolder(dialog, path);
        SetWindowTextA(dialog->name, "");
        FocusName(dialog);
        return;
    }
    const char* extension = dialog->request->lpstrDefExt;
    // Comes after the folder test, so typing a folder's name enters it before an extension could
    // be added. At most three characters are used: "page" with "html" becomes "page.htm". A name
    // that already has a dot is left as it is.
    if (extension && *extension && NameOf(path).find('.') == std::string::npos)
        path = OnDisk(path + "." + std::string(extension, strnlen(extension, 3)));
    std::string name = Shown(NameOf(path));
    const std::string accessWarning = name + "\nAuf den Ordner kann nicht zugegriffen werden.\nZugriff verweigert.";
    // The parent folder is checked whatever the flags say, and before the questions about the file
    // itself.
    if (!IsFolder(FolderOf(path))) {
        const std::string missing = name + "\nDer Pfad existiert nicht.\nUeberpruefen Sie den Pfad.";
        Ask(dialog, Unreachable(FolderOf(path)) ? accessWarning : missing, MB_OK | MB_ICONWARNING);
        FocusName(dialog);
        return;
    }
    DWORD flags = dialog->request->Flags;
    if (!Exists(path)) {
        // In a folder that cannot be read or searched, nothing tells whether
        // the file is there: no question whether to make it.
        if (!CanReadFolder(FolderOf(path))) {
            Ask(dialog, accessWarning, MB_OK | MB_ICONWARNING);
            FocusName(dialog);
            return;
        }
        // Comes before the question about creating, so with both flags set a missing file is
        // refused and not offered for creation.
        if (flags & OFN_FILEMUSTEXIST) {
            Ask(dialog, name + "\nDatei nicht gefunden.\nUeberpruefen Sie den Dateinamen.", MB_OK | MB_ICONWARNING);
            FocusName(dialog);
            return;
        }
        if ((flags & OFN_CREATEPROMPT) &&
            Ask(dialog, name + "\nDiese Datei existiert nicht.\nSoll sie erstellt werden?",
                MB_YESNO | MB_ICONQUESTION) != IDYES) {
            // The message box runs while other messages are handled, and the dialog's window may
            // be gone when it returns. The record is still there on RunFileDialog's stack, so its
            // handle can be looked up again.
            if (DialogOf(dialog->window)) FocusName(dialog);
            return;
        }
    }
    // Saving over a file asks first.
    if (dialog->save && (flags & OFN_OVERWRITEPROMPT) && Exists(path) &&
        Ask(dialog, name + " ist bereits vorhanden.\nMoechten Sie sie ersetzen?", MB_YESNO | MB_ICONWARNING) != IDYES) {
        if (DialogOf(dialog->window)) FocusName(dialog);
        return;
    }
    if (!DialogOf(dialog->window)) return;
    // When the buffer is too short the dialog ends all the same: the caller gets FALSE, with
    // FNERR_BUFFERTOOSMALL as the error.
    Finish(dialog, Deliver(dialog, path));
}

void OnOk(FileDialogRecord* dialog) {
    const FolderEntry* entry = SelectedEntry(dialog);
    // A selected folder wins over the name field only while the list has the focus. A selected
    // file needs no case here, as selecting it has already put its name in the field.
    if (GetFocus() == dialog->list && entry && entry->folder) {
        EnterFolder(dialog, ResolvePath(dialog->folder, entry->name));
        return;
    }
    Open(dialog, TextOf(dialog->name));
}

void OnCommand(FileDialogRecord* dialog, int id, int code) {
    switch (id) {
    case IDOK:
        if (code == BN_CLICKED) OnOk(dialog);
        break;
    case IDCANCEL:
        if (code == BN_CLICKED) Finish(dialog, FALSE);
        break;
    case ID_LIST: {
        const FolderEntry* entry = SelectedEntry(dialog);
        if (!entry) break;
        // Selecting a folder leaves the name field alone, so a name typed for saving survives a
        // walk through the folders.
        if (code == LBN_SELCHANGE && !entry->folder) SetWindowTextA(dialog->name, Shown(entry->name).c_str());
        if (code != LBN_DBLCLK) break;
        if (entry->folder)
            EnterFolder(dialog, ResolvePath(dialog->folder, entry->name));
        else
            Open(dialog, entry->name);
        break;
    }
    case ID_TYPES:
        if (code == LBN_SELCHANGE) {
            int index = int(SendMessageA(dialog->types, LB_GETCURSEL, 0, 0));
            if (index >= 0 && size_t(index) < dialog->filters.size()) {
                dialog->patterns = dialog->filters[size_t(index)].patterns;
                FillList(dialog);
            }
        }
        break;
    default: break;
    }
}

LRESULT CALLBACK FileDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages that arrive while CreateModalDialog is still making the window, since the
    // user data is set only afterwards. The cases that use the record therefore test it.
    FileDialogRecord* dialog = DialogOf(hwnd);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(hwnd, &paint);
        WindowRecord* window = LookUpWindow(hwnd);
        FillRect(window, 0, 0, window->clientWidth, window->clientHeight, FACE_COLOUR);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_COMMAND:
        if (dialog) OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
        return 0;
    // Closing counts as cancelling. The message is not passed to DefWindowProcA, which would
    // destroy the window while the modal loop still runs on it.
    case WM_CLOSE:
        if (dialog) Finish(dialog, FALSE);
        return 0;
    // A system colour's index plus one stands for its brush, so the labels get the dialog's own
    // background.
    case WM_CTLCOLORSTATIC: return LRESULT(COLOR_3DFACE + 1);
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

HWND AddControl(FileDialogRecord* dialog, const char* className, const char* text, DWORD style, int x, int y, int width,
                int height, int id) {
    // Tab walks the controls in the order they are made here (IsDialogMessageA).
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, dialog->window,
                           HMENU(intptr_t(id)), nullptr, nullptr);
}

void CreateControls(FileDialogRecord* dialog, const std::string& name) {
    bool save = dialog->save;
    // SS_NOPREFIX shows an ampersand in a folder's name as it is, where it would otherwise
    // underline the next letter.
    DWORD label = SS_LEFTNOWORDWRAP | SS_NOPREFIX;
    DWORD list = WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY;
    AddControl(dialog, "static", save ? "Speichern in:" : "Suchen in:", label, 12, 14, 76, 18, ID_FOLDER_LABEL);
    dialog->folderText = AddControl(dialog, "static", "", label, 92, 14, 324, 18, ID_FOLDER);
    // Made before the list although it sits below it, which puts it first in the Tab order.
    dialog->name = AddControl(dialog, "edit", name.c_str(), WS_TABSTOP | ES_AUTOHSCROLL, 92, 252, 220, 24, ID_NAME);
    dialog->list = AddControl(dialog, "listbox", "", list, 12, 38, 404, 202, ID_LIST);
    AddControl(dialog, "static", "Dateiname:", label, 12, 256, 76, 18, ID_NAME_LABEL);
    AddControl(dialog, "static", "Dateityp:", label, 12, 288, 76, 18, ID_TYPE_LABEL);
    dialog->types = AddControl(dialog, "listbox", "", list, 92, 286, 220, 42, ID_TYPES);
    dialog->readOnly = AddControl(dialog, "button", "Schreibgeschuetzt oeffnen", WS_TABSTOP | BS_AUTOCHECKBOX, 92, 334,
                                  220, 20, ID_READ_ONLY);
    AddControl(dialog, "button", save ? "Speichern" : "Oeffnen", WS_TABSTOP | BS_DEFPUSHBUTTON, 326, 252, 90, 24, IDOK);
    AddControl(dialog, "button", "Abbrechen", WS_TABSTOP, 326, 286, 90, 24, IDCANCEL);
}

// Where the dialog starts and what its name field shows: a path in lpstrFile opens
// its folder, a bare name is taken in lpstrInitialDir or the current folder.
void ChooseStart(FileDialogRecord* dialog, std::string* name) {
    const OPENFILENAMEA* request = dialog->request;
    // The length is bounded by nMaxFile, so a buffer without a closing zero is not read past its
    // end.
    std::string initial(request->lpstrFile, strnlen(request->lpstrFile, request->nMaxFile));
    std::string base =
        request->lpstrInitialDir && IsFolder(request->lpstrInitialDir) ? request->lpstrInitialDir : CurrentFolder();
    // Makes a relative initial folder absolute, as the record's folder has to be.
    dialog->folder = ResolvePath(CurrentFolder(), base);
    *name = initial;
    // With a slash, "/data/a.txt" starts in /data and shows "a.txt", and an existing folder leaves
    // the field empty. If neither the path nor its parent is a folder, the start folder stays and
    // the field keeps the full text.
    if (initial.find('/') == std::string::npos) return;
    std::string path = ResolvePath(dialog->folder, initial);
    if (IsFolder(path)) {
        dialog->folder = path;
        name->clear();
    } else if (IsFolder(FolderOf(path))) {
        dialog->folder = FolderOf(path);
        *name = NameOf(path);
    }
}

}   // namespace

void RegisterFileDialogClass() { RegisterBuiltInClass(FILE_DIALOG_CLASS, FileDialogProc, 0); }

}   // namespace winx

using namespace winx;

extern "C" {

DWORD WINAPI CommDlgExtendedError(void) { return state.commonDialogError; }

}   // extern "C"

namespace winx {

namespace {

BOOL RunFileDialog(LPOPENFILENAMEA request, bool save) {
    // Cleared first, so that after a cancelled dialog CommDlgExtendedError gives 0 and the caller
    // can tell cancelling from failure.
    state.commonDialogError = 0;
    // Both the shorter Windows NT 4 layout and the current one are accepted.
    if (!request ||
        (request->lStructSize != OPENFILENAME_SIZE_VERSION_400A && request->lStructSize != sizeof(OPENFILENAMEA))) {
        state.commonDialogError = CDERR_STRUCTSIZE;
        return FALSE;
    }
    if (!request->lpstrFile || request->nMaxFile == 0) {
        state.commonDialogError = CDERR_INITIALIZATION;
        return FALSE;
    }
    // The owner may be given as a child window; its top-level window is then used. An unknown
    // handle counts as no owner.
    HWND owner = LookUpWindow(request->hwndOwner) ? TopLevelOf(request->hwndOwner) : nullptr;

    FileDialogRecord dialog;
    dialog.request = request;
    dialog.save = save;
    dialog.filters = ParseFilters(request->lpstrFilter);
    // nFilterIndex counts from 1. With three filters, 2 gives index 1, while 0 or 4 falls back to
    // the first.
    size_t filterIndex =
        request->nFilterIndex >= 1 && request->nFilterIndex <= dialog.filters.size() ? request->nFilterIndex - 1 : 0;
    dialog.patterns = dialog.filters.empty() ? "*" : dialog.filters[filterIndex].patterns;
    std::string name;
    ChooseStart(&dialog, &name);

    const int clientWidth = 428, clientHeight = 366;
    const char* title = request->lpstrTitle ? request->lpstrTitle : save ? DEFAULT_SAVE_TITLE : DEFAULT_TITLE;
    dialog.window = CreateModalDialog(FILE_DIALOG_CLASS, title, clientWidth, clientHeight, owner);
    if (!dialog.window) {
        state.commonDialogError = CDERR_DIALOGFAILURE;
        return FALSE;
    }
    // Must come before the controls are made and filled, so that the WM_COMMAND messages they send
    // find the record.
    SetWindowLongPtrA(dialog.window, GWLP_USERDATA, LONG_PTR(&dialog));
    CreateControls(&dialog, name);
    for (const FilterEntry& filter : dialog.filters)
        SendMessageA(dialog.types, LB_ADDSTRING, 0, LPARAM(filter.text.c_str()));
    SendMessageA(dialog.types, LB_SETCURSEL, filterIndex, 0);
    // Set even when the box is then hidden, because Deliver reads the box back into Flags. A
    // hidden box thus returns OFN_READONLY as the caller passed it.
    SendMessageA(dialog.readOnly, BM_SETCHECK, (request->Flags & OFN_READONLY) ? BST_CHECKED : BST_UNCHECKED, 0);
    // The save dialog has no read-only box.
    if ((request->Flags & OFN_HIDEREADONLY) || save) ShowWindow(dialog.readOnly, SW_HIDE);
    // Needs the list and the folder label to exist, and the patterns chosen above, which belong to
    // the row just selected.
    FillList(&dialog);

    RunModalDialog(
        dialog.window, owner, [&] { FocusName(&dialog); }, [&] { return dialog.answered; });
    // If the loop ends without an answer, the caller gets FALSE as for a cancelled dialog.
    return dialog.answered ? dialog.result : FALSE;
}

}   // namespace

}   // namespace winx

extern "C" {

BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA request) { return RunFileDialog(request, false); }

BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA request) { return RunFileDialog(request, true); }

}   // extern "C"
