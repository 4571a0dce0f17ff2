// The dialog manager: dialog boxes made from templates (modal on the shared
// modal loop, or modeless), the dialog class "#32770" and DefDlgProc with the
// dialog procedure's return rules, dialog units, and the calls on a dialog's
// items. The keyboard of a dialog is IsDialogMessage's (modal.cpp).
#include "dialog.h"
#include "wide.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace winx {

namespace {

// Serves twice: RegisterDialogClass registers it with DefDlgProcA, and a template that names no
// class of its own is created with it.
const char DIALOG_CLASS[] = "#32770";
// The most a template handed over by a pointer alone is read (65535 items of a
// few dozen bytes fit well inside).
const size_t TEMPLATE_READ_CAP = 16 << 20;
// Turns a template's point size into pixels: 8 points give MulDiv(8, 96, 72) = 11, from 10.67.
const int SCREEN_DPI = 96;
// Both cases, 52 letters, which is why AverageWidthOf divides by 26 and then halves: an extent of
// 338 gives 13, then (13 + 1) / 2 = 7, that is 6.5 rounded up.
const char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Windows' average character width: the alphabet's extent over 52, rounded.
int AverageWidthOf(int alphabetWidth) { return (alphabetWidth / 26 + 1) / 2; }

// The base units of dialogs without a font of their own: winx's control font.
void SystemUnits(int* x, int* y) {
    // Both results are raised to at least 1, so a measurement that leaves these zeros in place
    // cannot make the later scaling multiply by zero.
    int width = 0, height = 0;
    TextExtent(ALPHABET, &width, &height);
    *x = std::max(1, AverageWidthOf(width));
    *y = std::max(1, height);
}

// The messages whose answer is what the dialog procedure returns, not DWLP_MSGRESULT.
bool AnswersItself(UINT message) {
    // For these the value itself carries the meaning: a brush for the WM_CTLCOLOR messages, an
    // order for WM_COMPAREITEM, the focus answer that CreateDialogFromTemplate reads for
    // WM_INITDIALOG. DefaultDialogProcedure passes such a value through untouched.
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG: return true;
    default: return false;
    }
}

// Asks the control rather than looking at its class or style, since the style bits of a push
// button mean something else on other controls. Either flag will do: one is a push button shown as
// default, the other an ordinary one.
bool IsPushButton(HWND control) {
    return (SendMessageA(control, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// Shows `button` (null: none) as the default push button, the other push buttons as ordinary ones.
void ShowDefaultButton(HWND dialog, HWND button) {
    for (WindowRecord& record : state.windows) {
        // Only direct children count. The push button test comes last because it sends a message
        // to the control.
        if (!record.used || record.parent != dialog || !IsPushButton(record.handle)) continue;
        bool isDefault = record.handle == button;
        DWORD type = record.style & BS_TYPEMASK;
        // Sends the style only where it changes, so buttons that already look right are not
        // redrawn.
        if (isDefault != (type == BS_DEFPUSHBUTTON))
            SendMessageA(record.handle, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

HWND DefaultButtonOf(HWND dialog) {
    // Asked by message, not read from the state, so a dialog procedure may answer with an id of
    // its own. The high word tells a real id from the plain 0 that means none.
    LRESULT answer = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    return HIWORD(answer) == DC_HASDEFID ? GetDlgItem(dialog, LOWORD(answer)) : nullptr;
}

void RestoreFocus(HWND dialog, DialogState* dialogState) {
    HWND to = dialogState->focusSaved;
    // The remembered control may since have been destroyed, moved elsewhere or disabled; the first
    // tab stop takes its place then.
    if (!to || !IsChild(dialog, to) || !IsWindowEnabled(to)) to = GetNextDlgTabItem(dialog, nullptr, FALSE);
    if (to) FocusDialogControl(dialog, to);
}

// Runs when the dialog procedure is absent or returned 0. The caller guarantees that dialogState
// is not null and belongs to a window that still exists.
LRESULT DefaultDialogProcessing(HWND dialog, DialogState* dialogState, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: {
        WindowRecord* window = LookUpWindow(dialog);
        if (window) FillRect(window, 0, 0, window->clientWidth, window->clientHeight, FACE_COLOUR);
        // Nonzero reports the background as erased, so it is not asked for again at painting.
        return 1;
    }
    case WM_CLOSE: {
        // As the Cancel button would, unless it is there and disabled.
        HWND cancel = GetDlgItem(dialog, IDCANCEL);
        // Closing destroys nothing here: the dialog procedure gets an IDCANCEL command and has to
        // end or destroy the dialog itself. The command is posted, so it arrives after WM_CLOSE
        // has returned. Without a Cancel button the control handle in lParam is null.
        if (!cancel || IsWindowEnabled(cancel))
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(cancel));
        return 0;
    }
    case WM_SETFONT:
        // Only a font the dialog owns is deleted, and not when the same handle is being set again,
        // as it is about to be stored.
        if (dialogState->ownFont && dialogState->font && dialogState->font != HFONT(wParam))
            DeleteObject(dialogState->font);
        dialogState->font = HFONT(wParam);
        // A font that comes by message stays the sender's. CreateDialogFromTemplate therefore
        // claims its own font after sending WM_SETFONT, not before.
        dialogState->ownFont = false;
        return 0;
    case WM_GETFONT: return LRESULT(dialogState->font);
    case WM_NEXTDLGCTL: {
        // A nonzero low word of lParam makes wParam the control's handle; otherwise wParam picks
        // the direction from the current focus, nonzero meaning the previous tab stop.
        HWND to = LOWORD(lParam) ? HWND(wParam) : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
        if (to && IsChild(dialog, to)) FocusDialogControl(dialog, to);
        return 0;
    }
    // An id of 0 stands for no default button, so a button with id 0 cannot be reported as the
    // default.
    case DM_GETDEFID: return dialogState->defId ? MAKELONG(dialogState->defId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        dialogState->defId = int(wParam);
        // While a push button has the focus it is the one drawn as default, so only the new id is
        // stored. The drawing catches up when FocusDialogControl moves the focus to a control that
        // is not a push button.
        if (!IsChild(dialog, GetFocus()) || !IsPushButton(GetFocus()))
            ShowDefaultButton(dialog, GetDlgItem(dialog, int(wParam)));
        return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            // Remembered for the next activation, when RestoreFocus gives it back. If the focus is
            // outside the dialog, the earlier memory stays.
            if (IsChild(dialog, GetFocus())) dialogState->focusSaved = GetFocus();
        } else if (!IsChild(dialog, GetFocus())) {
            RestoreFocus(dialog, dialogState);
        }
        return 0;
    // Focus that lands on the dialog window itself is handed on to one of its controls.
    case WM_SETFOCUS: RestoreFocus(dialog, dialogState); return 0;
    case WM_NCDESTROY:
        // Deleted only at the window's last message, as the controls were given the same font
        // handle and may use it until they are gone.
        if (dialogState->ownFont && dialogState->font) DeleteObject(dialogState->font);
        dialogState->font = nullptr;
        return DefWindowProcA(dialog, message, wParam, lParam);
    default: return DefWindowProcA(dialog, message, wParam, lParam);
    }
}

// What a template's name or ordinal is as the A calls take it.
std::string AnsiName(const TemplateName& name, LPCSTR* pointer) {
    // Exactly one of the two results counts: for an ordinal the pointer is set, for a text it is
    // null and the caller takes c_str() from the string it keeps. That string must live as long as
    // the pointer taken from it is in use.
    if (name.isOrdinal) {
        *pointer = MAKEINTRESOURCEA(name.ordinal);
        return "";
    }
    std::string text = AnsiOf(name.text.c_str());
    *pointer = nullptr;
    return text;
}

// In pixels, frame included. The position is on the screen, or in the parent's client area for a
// WS_CHILD dialog.
struct Placement {
    int x, y, width, height;
};

// The dialog's window rectangle: the template's rectangle in dialog units is its
// client area, relative to the owner's client area (the screen with
// DS_ABSALIGN or without an owner), or centred with DS_CENTER.
Placement PlaceDialog(const DialogTemplate& dialog, DWORD style, DWORD exStyle, bool menu, HWND owner, int unitX,
                      int unitY) {
    // A horizontal dialog unit is a quarter of the base width, a vertical one an eighth of the
    // base height. With units of 7 and 16, a 200 by 100 template gives 350 by 200 pixels; MulDiv
    // rounds, so 5 across gives 9, from 8.75.
    RECT rect{0, 0, MulDiv(dialog.cx, unitX, 4), MulDiv(dialog.cy, unitY, 8)};
    // Adds the frame, the caption and, if there is one, the menu bar, so the full template size is
    // left for the controls.
    AdjustWindowRectEx(&rect, style, menu, exStyle);
    Placement place{MulDiv(dialog.x, unitX, 4) + rect.left, MulDiv(dialog.y, unitY, 8) + rect.top,
                    rect.right - rect.left, rect.bottom - rect.top};
    // A child is placed in its parent's coordinates, so neither the owner's screen origin nor the
    // limits of the screen apply.
    if (style & WS_CHILD) {
        place.x = MulDiv(dialog.x, unitX, 4);
        place.y = MulDiv(dialog.y, unitY, 8);
        return place;
    }
    int screenWidth, screenHeight;
    ScreenSize(&screenWidth, &screenHeight);
    if (dialog.style & DS_CENTER) {
        RECT area{0, 0, screenWidth, screenHeight};
        if (owner) GetWindowRect(owner, &area);
        // Half of what is left over goes to each side: a width of 300 in an area from 0 to 1024
        // gives 362. With an owner the area is its whole window, not just its client area.
        place.x = (area.left + area.right - place.width) / 2;
        place.y = (area.top + area.bottom - place.height) / 2;
    } else if (owner && !(dialog.style & DS_ABSALIGN)) {
        POINT origin{0, 0};
        ClientToScreen(owner, &origin);
        place.x = origin.x + MulDiv(dialog.x, unitX, 4);
        place.y = origin.y + MulDiv(dialog.y, unitY, 8);
    } else {
        place.x = MulDiv(dialog.x, unitX, 4);
        place.y = MulDiv(dialog.y, unitY, 8);
    }
    // Kept on the screen, as Windows moves a dialog that would leave it.
    place.x = std::clamp(place.x, 0, std::max(0, screenWidth - place.width));
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. A dialog 900 high on a screen of 768 gets the range 0 to 0, so its top edge stays
    // in view.
    place.y = std::clamp(place.y, 0, std::max(0, screenHeight - place.height));
    return place;
}

// Makes the dialog and its controls from a template and runs WM_INITDIALOG;
// null when the window or (without DS_NOFAILCREATE) a control cannot be made.
HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialog, HWND owner, DLGPROC proc, LPARAM param,
                              bool wide) {
    int unitX = 0, unitY = 0;
    SystemUnits(&unitX, &unitY);
    HFONT font = nullptr;
    if (dialog.hasFont) {
        std::string face = AnsiOf(dialog.face.c_str());
        int em = MulDiv(dialog.pointSize, SCREEN_DPI, 72);
        int alphabet = 0, height = 0;
        // If the font cannot be measured, the system units set above stay in force, though the
        // font is still created and used.
        if (MeasureFontForDialog(face, em, dialog.weight, dialog.italic != 0, &alphabet, &height) && height > 0) {
            unitX = std::max(1, AverageWidthOf(alphabet));
            unitY = height;
        }
        // A negative height asks for the em height, matching the em that was just measured; a
        // positive one would mean the cell height.
        font = CreateFontA(-em, 0, 0, 0, dialog.weight, dialog.italic, 0, 0, dialog.charset, 0, 0, 0, 0, face.c_str());
    }

    // Kept hidden until all controls exist and WM_INITDIALOG has run, so the user does not see it
    // being built. The template's own WS_VISIBLE is looked at again at the end.
    DWORD style = dialog.style & ~WS_VISIBLE;
    DWORD exStyle = dialog.exStyle;
    if (dialog.style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
    if (dialog.style & DS_SYSMODAL) exStyle |= WS_EX_TOPMOST;

    HMENU menu = nullptr;
    if (dialog.menu.isOrdinal || !dialog.menu.text.empty()) {
        LPCSTR pointer;
        std::string name = AnsiName(dialog.menu, &pointer);
        menu = LoadMenuA(instance, pointer ? pointer : name.c_str());
    }
    LPCSTR classPointer = nullptr;
    std::string className = DIALOG_CLASS;
    if (dialog.className.isOrdinal) {
        // An atom of RegisterClass.
        classPointer = MAKEINTRESOURCEA(dialog.className.ordinal);
    } else if (!dialog.className.text.empty()) {
        className = AnsiOf(dialog.className.text.c_str());
    }
    std::string title = AnsiOf(dialog.title.c_str());
    // The menu has to be loaded before this, because a menu bar adds to the window's height.
    Placement place = PlaceDialog(dialog, style, exStyle, menu != nullptr, owner, unitX, unitY);
    HWND window = CreateWindowExA(exStyle, classPointer ? classPointer : className.c_str(), title.c_str(), style,
                                  place.x, place.y, place.width, place.height, owner, menu, instance, nullptr);
    if (!window) {
        // No window exists to take over the font and the menu, so both are released here.
        if (font) DeleteObject(font);
        if (menu) DestroyMenu(menu);
        return nullptr;
    }
    // Messages sent during CreateWindowExA may have made the state already, in which case it is
    // taken over. They did not reach the dialog procedure, since proc is only set on the next
    // line.
    DialogState* dialogState = DialogStateOf(window, true);
    dialogState->proc = proc;
    dialogState->wide = wide;
    dialogState->unitX = unitX;
    dialogState->unitY = unitY;
    if (font) {
        SendMessageA(window, WM_SETFONT, WPARAM(font), 0);
        // Looked up again because the dialog procedure sees WM_SETFONT and may destroy the window.
        // Ownership is recorded only now, as the default handling of that message has just cleared
        // it.
        if ((dialogState = DialogStateOf(window, false))) {
            dialogState->font = font;
            dialogState->ownFont = true;
        }
    }
    if (!IsWindow(window)) return nullptr;

    for (const DialogItem& item : dialog.items) {
        LPCSTR itemClass = nullptr;
        std::string itemClassName;
        if (item.className.isOrdinal)
            itemClass = ClassNameOfAtom(item.className.ordinal);
        else
            itemClassName = AnsiOf(item.className.text.c_str());
        // Points into itemClassName, which lives until the end of this pass and so through the
        // creation of the control.
        if (!itemClass) itemClass = itemClassName.c_str();
        // An ordinal text names a resource (an icon's); the control shows no text then.
        std::string text = item.text.isOrdinal ? "" : AnsiOf(item.text.text.c_str());
        // Whatever the template says, an item becomes a child and not a popup. Its id travels in
        // the menu argument, cut to 16 bits: an id of -1 arrives as 65535. Creation data is passed
        // as a pointer into the template, so the template must outlive this call.
        HWND control = CreateWindowExA(item.exStyle | WS_EX_NOPARENTNOTIFY, itemClass, text.c_str(),
                                       (item.style | WS_CHILD) & ~WS_POPUP, MulDiv(item.x, unitX, 4),
                                       MulDiv(item.y, unitY, 8), MulDiv(item.cx, unitX, 4), MulDiv(item.cy, unitY, 8),
                                       window, HMENU(uintptr_t(item.id & 0xFFFF)), instance,
                                       item.creationData.empty() ? nullptr : (void*)item.creationData.data());
        if (!control) {
            if (dialog.style & DS_NOFAILCREATE) continue;
            // Also destroys the controls made so far; the template's font goes with the dialog's
            // WM_NCDESTROY.
            DestroyWindow(window);
            return nullptr;
        }
        if (font) SendMessageA(control, WM_SETFONT, WPARAM(font), FALSE);
        // The style bits alone are not enough: BS_DEFPUSHBUTTON is 1, and so are ES_CENTER and
        // SS_CENTER, so a centred edit would match. The first default button in the template wins,
        // as a later one finds defId set.
        if ((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && IsPushButton(control) &&
            (dialogState = DialogStateOf(window, false)) && !dialogState->defId)
            dialogState->defId = int(item.id & 0xFFFF);
    }
    if (!IsWindow(window)) return nullptr;

    // WM_INITDIALOG: wParam the control that would get the focus; TRUE gives it.
    HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
    LRESULT giveFocus = SendMessageA(window, WM_INITDIALOG, WPARAM(first), param);
    // The dialog procedure may have destroyed the dialog while handling WM_INITDIALOG; the state
    // pointer from before is not to be used either, hence the new lookup.
    if (!IsWindow(window)) return nullptr;
    dialogState = DialogStateOf(window, false);
    if (dialogState && giveFocus) {
        // Searched afresh, since WM_INITDIALOG may have disabled, hidden or added controls since
        // the first search.
        HWND to = GetNextDlgTabItem(window, nullptr, FALSE);
        // Stored even while the dialog is hidden; the activation that comes with showing it then
        // finds the control through RestoreFocus.
        dialogState->focusSaved = to;
        if (IsWindowVisible(window) && to) FocusDialogControl(window, to);
    } else if (dialogState && IsChild(window, GetFocus())) {
        // Zero means the procedure chose the focus itself, and that choice is what gets
        // remembered.
        dialogState->focusSaved = GetFocus();
    }
    // A dialog that called EndDialog during WM_INITDIALOG is not shown at all; RunDialogBox then
    // finds it ended and destroys it.
    if ((dialog.style & WS_VISIBLE) && dialogState && !dialogState->ended) ShowWindow(window, SW_SHOWNORMAL);
    return window;
}

// A template handed over in memory, read within what may be read of it.
bool ReadTemplate(const void* data, DialogTemplate* out) {
    if (!data) return false;
    return ParseDialogTemplate(data, ReadableTemplateExtent(data, TEMPLATE_READ_CAP), out);
}

// Fails both when there is no such dialog and when its data does not parse. The lookup takes no
// module; the callers' instance only serves the menu and the windows.
bool LoadTemplate(LPCSTR name, DialogTemplate* out) {
    const WinxResource* resource = FindResourceEntry(WINX_RESOURCE_DIALOG, name);
    return resource && ParseDialogTemplate(resource->data, resource->size, out);
}

INT_PTR RunDialogBox(HINSTANCE instance, const DialogTemplate& dialog, HWND owner, DLGPROC proc, LPARAM param,
                     bool wide) {
    // A null owner is allowed, but a handle that is no window fails before anything is created.
    if (owner && !IsWindow(owner)) return -1;
    // A control or other child passed as owner stands for its top-level window, which then owns
    // the dialog and sets its position.
    HWND top = owner ? TopLevelOf(owner) : nullptr;
    HWND window = CreateDialogFromTemplate(instance, dialog, top, proc, param, wide);
    if (!window) return -1;
    // The answer outlives the window: the loop destroys it.
    bool ended = false;
    INT_PTR result = 0;
    // Copies the answer out of the state on each call, because the state disappears with the
    // window. Once the window is gone, the last copied values stand.
    auto endedNow = [&] {
        if (DialogState* dialogState = DialogStateOf(window, false)) {
            ended = dialogState->ended;
            result = dialogState->result;
        }
        return ended;
    };
    // EndDialog may have been called during WM_INITDIALOG. The modal loop is not entered then, so
    // the window is destroyed here.
    if (endedNow()) {
        DestroyWindow(window);
        return result;
    }
    // The first function puts the focus into the dialog unless it is there already; the second is
    // the test for the end, which also saves the result.
    RunModalDialog(
        window, top,
        [&] {
            DialogState* dialogState = DialogStateOf(window, false);
            if (dialogState && !IsChild(window, GetFocus())) RestoreFocus(window, dialogState);
        },
        endedNow);
    // Gives 0 when the window went away without EndDialog, for example through DestroyWindow.
    return ended ? result : 0;
}

LPCSTR AnsiTemplateName(LPCWSTR name, std::string* storage) {
    // Ordinals pass through unchanged and leave the storage unused. For a text the returned
    // pointer belongs to the storage, so the caller must keep that string until the lookup is
    // done.
    if (IS_INTRESOURCE(name)) return reinterpret_cast<LPCSTR>(name);
    *storage = AnsiOf(name);
    return storage->c_str();
}

}   // namespace

DialogState* DialogStateOf(HWND window, bool make) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return nullptr;
    DialogState* dialogState = ControlOf<DialogState>(record);
    // A state is only made where the window record holds no control data yet, so a window that is
    // already some other kind of control gives null. The record owns the state: a pointer to it
    // ends with the window, which is why callers look it up again after sending messages.
    if (!dialogState && make && !record->control) {
        record->control = std::make_unique<DialogState>();
        dialogState = ControlOf<DialogState>(record);
    }
    return dialogState;
}

// Reads one of the three dialog slots and, if `set` is not null, replaces it. False means that the
// window has no dialog state or that the index is none of the three, and `value` is then
// untouched.
bool DialogLongPtr(HWND window, int index, const LONG_PTR* set, LONG_PTR* value) {
    DialogState* dialogState = DialogStateOf(window, false);
    if (!dialogState) return false;
    LONG_PTR* field = index == DWLP_MSGRESULT ? &dialogState->msgResult
                      : index == DWLP_DLGPROC ? reinterpret_cast<LONG_PTR*>(&dialogState->proc)
                      : index == DWLP_USER    ? &dialogState->user
                                              : nullptr;
    if (!field) return false;
    *value = *field;
    // Comes after the old value was read, so the caller gets the previous contents even when
    // setting.
    if (set) *field = *set;
    return true;
}

void FocusDialogControl(HWND dialog, HWND control) {
    if (!control) return;
    SetFocus(control);
    LRESULT code = SendMessageA(control, WM_GETDLGCODE, 0, 0);
    // The range 0 to -1 selects the whole text, so typing replaces what an edit field held.
    if (code & DLGC_HASSETSEL) SendMessageA(control, EM_SETSEL, 0, -1);
    // Changing the focus sends messages whose handlers may destroy the dialog, so its state is
    // checked before its buttons are touched.
    if (!DialogStateOf(dialog, false)) return;
    // A focused push button becomes the default for as long as it has the focus; on any other
    // control the mark returns to the button named by DM_GETDEFID.
    ShowDefaultButton(dialog, code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON) ? control : DefaultButtonOf(dialog));
}

// Has to run before the first dialog whose template names no class, since creating its window
// looks this class up.
void RegisterDialogClass() { RegisterBuiltInClass(DIALOG_CLASS, WNDPROC(DefDlgProcA), CS_DBLCLKS); }

}   // namespace winx

using namespace winx;

extern "C" {}   // extern "C"

namespace winx {
namespace {

// The dialog procedure first, in its own form (a W form made a wide one); its
// answer by the return rules, or the dialog's default processing.
LRESULT DefaultDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, bool wideSender) {
    // Makes the state on the first message, so a window of a program's own class becomes a dialog
    // once its procedure calls DefDlgProc.
    DialogState* dialogState = DialogStateOf(dialog, true);
    if (!dialogState) return DefWindowProcA(dialog, message, wParam, lParam);
    if (DLGPROC proc = dialogState->proc) {
        // Cleared for each message so that an old result cannot answer a new one. A message sent
        // to the same dialog from within the procedure clears it too, so DWLP_MSGRESULT should be
        // set right before returning TRUE.
        dialogState->msgResult = 0;
        ProcedureCall call = [&](UINT m, WPARAM w, LPARAM l) { return LRESULT(proc(dialog, m, w, l)); };
        LRESULT handled = CallInForm(call, dialog, message, wParam, lParam, wideSender, dialogState->wide);
        // The procedure may have destroyed the window, and the state with it; its plain return
        // value is all that is left to give back then.
        dialogState = DialogStateOf(dialog, false);
        if (handled || !dialogState) {
            // A brush returned for WM_CTLCOLORSTATIC is the answer itself, while TRUE for
            // WM_NCHITTEST only means handled, and the hit code comes from msgResult.
            if (AnswersItself(message) || !dialogState) return handled;
            return dialogState->msgResult;
        }
    }
    return DefaultDialogProcessing(dialog, dialogState, message, wParam, lParam);
}

}   // namespace
}   // namespace winx

extern "C" {

// The A and W forms share all handling and differ only in the form in which they say the message
// arrives.
LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultDialogProcedure(dialog, message, wParam, lParam, false);
}

LRESULT WINAPI DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultDialogProcedure(dialog, message, wParam, lParam, true);
}

// Gives null if the template is null or does not parse. The A and W forms read the same template
// layout; the last argument only records which form of messages the dialog procedure expects.
HWND WINAPI CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND owner, DLGPROC proc,
                                       LPARAM param) {
    DialogTemplate dialog;
    if (!ReadTemplate(dialogTemplate, &dialog)) return nullptr;
    return CreateDialogFromTemplate(instance, dialog, owner, proc, param, false);
}

HWND WINAPI CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner, DLGPROC proc,
                                       LPARAM param) {
    DialogTemplate dialog;
    if (!ReadTemplate(dialogTemplate, &dialog)) return nullptr;
    return CreateDialogFromTemplate(instance, dialog, owner, proc, param, true);
}

HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
    DialogTemplate dialog;
    if (!LoadTemplate(templateName, &dialog)) return nullptr;
    return CreateDialogFromTemplate(instance, dialog, owner, proc, param, false);
}

HWND WINAPI CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
    // Declared outside the call because the converted name points into it while the template is
    // looked up.
    std::string storage;
    DialogTemplate dialog;
    if (!LoadTemplate(AnsiTemplateName(templateName, &storage), &dialog)) return nullptr;
    return CreateDialogFromTemplate(instance, dialog, owner, proc, param, true);
}

// Failure is -1 here, not null as for modeless dialogs, since 0 is a result that EndDialog may
// give.
INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND owner, DLGPROC proc,
                                       LPARAM param) {
    DialogTemplate dialog;
    if (!ReadTemplate(dialogTemplate, &dialog)) return -1;
    return RunDialogBox(instance, dialog, owner, proc, param, false);
}

INT_PTR WINAPI DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner, DLGPROC proc,
                                       LPARAM param) {
    DialogTemplate dialog;
    if (!ReadTemplate(dialogTemplate, &dialog)) return -1;
    return RunDialogBox(instance, dialog, owner, proc, param, true);
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
    DialogTemplate dialog;
    if (!LoadTemplate(templateName, &dialog)) return -1;
    return RunDialogBox(instance, dialog, owner, proc, param, false);
}

INT_PTR WINAPI DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
    std::string storage;
    DialogTemplate dialog;
    if (!LoadTemplate(AnsiTemplateName(templateName, &storage), &dialog)) return -1;
    return RunDialogBox(instance, dialog, owner, proc, param, true);
}

BOOL WINAPI EndDialog(HWND dialog, INT_PTR result) {
    DialogState* dialogState = DialogStateOf(dialog, false);
    if (!dialogState) return FALSE;
    // Both fields are set before the window is hidden, as hiding sends messages and whatever runs
    // then should see the dialog as ended. The call returns at once, and the dialog procedure
    // carries on after it.
    dialogState->ended = true;
    dialogState->result = result;
    // A modal dialog goes when its loop sees this; a modeless one is hidden.
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect) {
    DialogState* dialogState = DialogStateOf(dialog, false);
    if (!dialogState || !rect) return FALSE;
    // Uses the units stored when the dialog was created, so the result matches how its controls
    // were placed. With units of 7 and 16, a left of 4 becomes 7 and a top of 8 becomes 16.
    rect->left = MulDiv(rect->left, dialogState->unitX, 4);
    rect->right = MulDiv(rect->right, dialogState->unitX, 4);
    rect->top = MulDiv(rect->top, dialogState->unitY, 8);
    rect->bottom = MulDiv(rect->bottom, dialogState->unitY, 8);
    return TRUE;
}

LONG WINAPI GetDialogBaseUnits(void) {
    int x, y;
    SystemUnits(&x, &y);
    // Horizontal unit in the low word, vertical in the high word. A dialog with its own font
    // scales by other units; MapDialogRect takes those into account.
    return MAKELONG(x, y);
}

UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR text, int maxCount) {
    HWND item = GetDlgItem(dialog, id);
    if (!text || maxCount <= 0) return 0;
    if (!item) {
        // A missing item leaves an empty string, so the caller does not read an uninitialised
        // buffer.
        text[0] = '\0';
        return 0;
    }
    return UINT(SendMessageA(item, WM_GETTEXT, WPARAM(maxCount), LPARAM(text)));
}

UINT WINAPI GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int maxCount) {
    if (!text || maxCount <= 0) return 0;
    text[0] = 0;
    HWND item = GetDlgItem(dialog, id);
    if (!item) return 0;
    int length = GetWindowTextLengthA(item);
    // One more than the length, for the terminator that GetWindowTextA writes.
    std::string ansi(size_t(length) + 1, '\0');
    GetWindowTextA(item, ansi.data(), length + 1);
    std::wstring wide = WideOf(ansi.c_str());
    // Leaves room for the terminator: with maxCount 5, "Cancel" is cut to "Canc" and 4 is
    // returned.
    size_t copied = std::min(wide.size(), size_t(maxCount - 1));
    std::copy_n(wide.begin(), copied, text);
    text[copied] = 0;
    return UINT(copied);
}

BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SetWindowTextA(item, text) : FALSE;
}

BOOL WINAPI SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
    HWND item = GetDlgItem(dialog, id);
    // The converted string is a temporary that lives until the whole expression is done, so the
    // pointer holds during the call.
    return item ? SetWindowTextA(item, AnsiOf(text).c_str()) : FALSE;
}

UINT WINAPI GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    // Set first, so every early return below already reports failure. The 0 returned then can only
    // be told from a real 0 through this flag.
    if (translated) *translated = FALSE;
    HWND item = GetDlgItem(dialog, id);
    if (!item) return 0;
    char text[64];
    // A text that does not fit is refused rather than cut, as its first 63 characters could read
    // as a different number.
    if (GetWindowTextLengthA(item) >= int(sizeof text)) return 0;
    GetWindowTextA(item, text, sizeof text);
    // Blanks before and after, a sign when signed, decimal digits; out of range fails.
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    // Without isSigned a sign is left in place and fails the digit test that follows.
    if (isSigned && (*p == '-' || *p == '+')) negative = *p++ == '-';
    if (*p < '0' || *p > '9') return 0;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Stops long before the long long could overflow. The bound is deliberately loose:
        // 4294967296 gets past it and is refused by the exact range test below.
        if (value > (long long)UINT_MAX + 1) return 0;
    }
    while (*p == ' ' || *p == '\t') ++p;
    // Anything left after the number and its blanks fails the whole text, so "12a" is not taken as
    // 12.
    if (*p) return 0;
    if (negative) value = -value;
    // Tested after the sign is applied: signed, "-2147483648" is accepted while "2147483648" is
    // not.
    if (isSigned ? (value < INT_MIN || value > INT_MAX) : value > UINT_MAX) return 0;
    if (translated) *translated = TRUE;
    // A negative number comes back as its bit pattern, -5 as 4294967291, and the caller casts it
    // to int.
    return isSigned ? UINT(int(value)) : UINT(value);
}

BOOL WINAPI SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // The longest text, "-2147483648", takes 11 characters and a terminator.
    char text[16];
    if (isSigned)
        snprintf(text, sizeof text, "%d", int(value));
    else
        snprintf(text, sizeof text, "%u", value);
    return SetDlgItemTextA(dialog, id, text);
}

BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) return FALSE;
    SendMessageA(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    // A missing item gives 0, the same as BST_UNCHECKED.
    return item ? UINT(SendMessageA(item, BM_GETCHECK, 0, 0)) : 0;
}

BOOL WINAPI CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    bool any = false;
    // Both ends are included and gaps in the ids are skipped. A checkId outside the range leaves
    // the whole group unchecked.
    for (int id = firstId; id <= lastId; ++id) {
        HWND item = GetDlgItem(dialog, id);
        if (!item) continue;
        any = true;
        SendMessageA(item, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    // FALSE only when no id in the range has a control, which includes a range with firstId above
    // lastId.
    return any;
}

LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    // The 0 for a missing item cannot be told from a control that answers 0.
    return item ? SendMessageA(item, message, wParam, lParam) : 0;
}

LRESULT WINAPI SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessageW(item, message, wParam, lParam) : 0;
}

}   // extern "C"
