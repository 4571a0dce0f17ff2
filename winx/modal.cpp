// The one modal loop (message boxes, the open-file dialog, menu tracking) and
// IsDialogMessageA, the keyboard of a dialog: Tab, the arrow keys, Enter, Esc.
#include "internal.h"
#include "dialog.h"

#include <algorithm>
#include <cctype>

namespace winx {

bool RunModalLoop(const std::function<bool()>& ended, const std::function<bool(MSG&)>& filter) {
    MSG msg;
    while (!ended()) {
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The program's own loop ends on it, once the modal loop has returned.
            PostQuitMessage(int(msg.wParam));
            return false;
        }
        if (got < 0) return false;
        if (filter && filter(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return true;
}

HWND CreateModalDialog(const char* className, const char* title, int clientWidth, int clientHeight, HWND owner) {
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT rect{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&rect, style, FALSE, 0);
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    int screenWidth, screenHeight;
    ScreenSize(&screenWidth, &screenHeight);
    RECT area{0, 0, screenWidth, screenHeight};
    if (owner) GetWindowRect(owner, &area);
    // Centred, and moved in where that would leave part of it off the screen.
    int x = std::clamp(int(area.left + area.right - width) / 2, 0, std::max(0, screenWidth - width));
    int y = std::clamp(int(area.top + area.bottom - height) / 2, 0, std::max(0, screenHeight - height));
    return CreateWindowExA(WS_EX_DLGMODALFRAME, className, title, style, x, y, width, height, owner, nullptr, nullptr,
                           nullptr);
}

bool RunModalDialog(HWND dialog, HWND owner, const std::function<void()>& start, const std::function<bool()>& ended) {
    // An owned dialog disables its owner for as long as it is open; without an
    // owner nothing is disabled.
    bool disabledOwner = owner && IsWindowEnabled(owner);
    if (disabledOwner) EnableWindow(owner, FALSE);
    ShowWindow(dialog, SW_SHOW);
    if (start) start();
    bool answered = RunModalLoop([&] { return ended() || !IsWindow(dialog); },
                                 [&](MSG& msg) { return IsDialogMessageA(dialog, &msg) != FALSE; });
    answered = answered && ended();
    // The owner comes back before the dialog goes, so that it takes the
    // activation; a dialog that another client destroyed has gone already, and
    // the owner takes the activation that found no enabled window then.
    if (disabledOwner && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
        if (!IsWindow(dialog) && !GetActiveWindow() && IsWindowVisible(owner)) SetActiveWindow(owner);
    }
    if (IsWindow(dialog)) {
        SetWindowLongPtrA(dialog, GWLP_USERDATA, 0);
        DestroyWindow(dialog);
    }
    return answered;
}

namespace {

// The dialog's controls in creation order: the order of Tab and the arrow keys.
std::vector<WindowRecord*> ControlsOf(HWND dialog) {
    std::vector<WindowRecord*> controls;
    for (WindowRecord& record : state.windows)
        if (record.used && record.parent == dialog) controls.push_back(&record);
    std::sort(controls.begin(), controls.end(),
              [](const WindowRecord* a, const WindowRecord* b) { return a->stackOrder < b->stackOrder; });
    return controls;
}

bool CanTakeFocus(const WindowRecord* control) {
    return control->visible && control->enabled && !control->destroying &&
           !(SendMessageA(control->handle, WM_GETDLGCODE, 0, 0) & DLGC_STATIC);
}

// The next (or previous) control after `from` that Tab, or within its group
// the arrow keys, would move to; null when there is none.
HWND NextControl(HWND dialog, HWND from, bool backwards, bool withinGroup) {
    std::vector<WindowRecord*> controls = ControlsOf(dialog);
    if (controls.empty()) return nullptr;
    // The focus may be inside a control (a combo box's edit field): the control counts.
    for (WindowRecord* inner = LookUpWindow(from); inner && inner->parent && inner->parent != dialog;
         inner = LookUpWindow(inner->parent))
        from = inner->parent;
    size_t count = controls.size();
    // From no control (or one not in the dialog), forwards starts at the first, backwards at the last.
    size_t start = backwards ? 0 : count - 1;
    for (size_t i = 0; i < count; ++i)
        if (controls[i]->handle == from) start = i;
    // A group runs from a control with WS_GROUP up to the next one.
    size_t first = 0, last = count;
    if (withinGroup) {
        first = start;
        while (first > 0 && !(controls[first]->style & WS_GROUP)) --first;
        last = start + 1;
        while (last < count && !(controls[last]->style & WS_GROUP)) ++last;
    }
    size_t span = last - first;
    for (size_t step = 1; step <= span; ++step) {
        size_t offset = (start - first + (backwards ? span - step % span : step)) % span;
        WindowRecord* candidate = controls[first + offset];
        if (CanTakeFocus(candidate) && (withinGroup || (candidate->style & WS_TABSTOP))) return candidate->handle;
    }
    return nullptr;
}

void MoveFocus(HWND dialog, HWND to) {
    if (to) FocusDialogControl(dialog, to);
}

// The push button Enter presses when the focus is on something else: the
// dialog's default (DM_GETDEFID), else one drawn as the default, else IDOK.
int DefaultButtonId(HWND dialog) {
    LRESULT defId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(defId) == DC_HASDEFID) return LOWORD(defId);
    for (WindowRecord* control : ControlsOf(dialog))
        if (control->proc == ButtonProc && (control->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return control->id;
    return IDOK;
}

void Command(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

// A letter typed where the focus takes no characters, or with Alt: the button
// whose access key it is gets the focus and is clicked; the label (a static or
// a group box) whose key it is gives the focus to the next control that takes
// it. False when none has it.
bool PressAccessKey(HWND dialog, char letter) {
    letter = char(tolower(static_cast<unsigned char>(letter)));
    std::vector<WindowRecord*> controls = ControlsOf(dialog);
    for (size_t i = 0; i < controls.size(); ++i) {
        WindowRecord* control = controls[i];
        if (!control->visible || !control->enabled || AccessKeyOf(control->text) != letter) continue;
        bool label = (control->proc == StaticProc && !(control->style & SS_NOPREFIX)) ||
                     (control->proc == ButtonProc && (control->style & BS_TYPEMASK) == BS_GROUPBOX);
        if (label) {
            for (size_t j = i + 1; j < controls.size(); ++j)
                if (CanTakeFocus(controls[j])) {
                    MoveFocus(dialog, controls[j]->handle);
                    return true;
                }
            continue;
        }
        if (control->proc != ButtonProc || !CanTakeFocus(control)) continue;
        HWND button = control->handle;
        MoveFocus(dialog, button);
        SendMessageA(button, BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" BOOL WINAPI IsDialogMessageA(HWND dialog, LPMSG msg) {
    if (!msg || !LookUpWindow(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
    if (msg->message == WM_KEYDOWN) {
        HWND focus = GetFocus();
        LRESULT code = IsChild(dialog, focus) ? SendMessageA(focus, WM_GETDLGCODE, msg->wParam, LPARAM(msg)) : 0;
        if (!(code & DLGC_WANTALLKEYS)) {
            switch (msg->wParam) {
            case VK_TAB:
                if (code & DLGC_WANTTAB) break;
                MoveFocus(dialog, NextControl(dialog, focus, ShiftHeld(), false));
                return TRUE;
            case VK_LEFT:
            case VK_UP:
            case VK_RIGHT:
            case VK_DOWN:
                if (code & DLGC_WANTARROWS) break;
                if (HWND to = NextControl(dialog, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP, true)) {
                    MoveFocus(dialog, to);
                    // A radio button reached by the arrows is clicked: an automatic one checks itself.
                    if (to != focus && (SendMessageA(to, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
                        SendMessageA(to, BM_CLICK, 0, 0);
                }
                return TRUE;
            case VK_RETURN: {
                WindowRecord* control = LookUpWindow(focus);
                bool pushButton = control && control->parent == dialog && control->proc == ButtonProc &&
                                  (control->style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON;
                Command(dialog, pushButton ? control->id : DefaultButtonId(dialog));
                return TRUE;
            }
            case VK_ESCAPE: Command(dialog, IDCANCEL); return TRUE;
            default: break;
            }
        }
    }
    if (msg->message == WM_CHAR || msg->message == WM_SYSCHAR) {
        HWND focus = GetFocus();
        LRESULT code = IsChild(dialog, focus) ? SendMessageA(focus, WM_GETDLGCODE, msg->wParam, LPARAM(msg)) : 0;
        bool taken = msg->message == WM_CHAR && (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS));
        if (!taken && msg->wParam > ' ' && PressAccessKey(dialog, char(msg->wParam))) return TRUE;
    }
    TranslateMessage(msg);
    DispatchMessageA(msg);
    return TRUE;
}

extern "C" HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    if (!LookUpWindow(dialog)) return nullptr;
    HWND next = NextControl(dialog, control, previous != FALSE, false);
    return next ? next : control;
}

extern "C" HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    if (!LookUpWindow(dialog)) return nullptr;
    HWND next = NextControl(dialog, control, previous != FALSE, true);
    return next ? next : control;
}
