// MessageBoxA: a modal dialog of our own controls whose loop keeps dispatching the
// program's other messages (paints, timers) until a button answers it.
#include "internal.h"
#include "dialog.h"

#include <algorithm>
#include <vector>

namespace winx {

// MessageBoxA turns the type flags into a row of buttons, measures the text and the labels to size
// the dialog, and then blocks in RunModalDialog until there is an answer. The answer travels
// through a MessageBoxRecord on its own stack, whose address is kept in the dialog's user data.
// Clicks, Esc and the close box end up in MessageBoxProc, which only records the answer. The loop
// then sees the flag, and RunModalDialog clears the pointer and destroys the window before the
// record goes out of scope. RegisterMessageBoxClass has to run before the first box is created.
const char MESSAGE_BOX_CLASS[] = "#32770";
const int ICON_SIZE = 32;
const int MARGIN = 12;
const int BUTTON_WIDTH = 75;
const int BUTTON_HEIGHT = 23;
const int BUTTON_GAP = 6;
const int TEXT_ID = 0xFFFF;

// Valid only while the MessageBoxA call that owns it runs. The result counts only once answered is
// true.
struct MessageBoxRecord {
    UINT type;
    int result = 0;
    bool answered = false;
    bool hasCancel = false;
    int defaultId = IDOK;
    std::vector<int> buttons;
};

struct ButtonLabel {
    int id;
    const char* text;
};

namespace {

std::vector<ButtonLabel> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    // With the access keys of a German Windows: Cancel has none, Abort has "a".
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Abbrechen"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abbrechen"}, {IDRETRY, "&Wiederholen"}, {IDIGNORE, "&Ignorieren"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Ja"}, {IDNO, "&Nein"}, {IDCANCEL, "Abbrechen"}};
    case MB_YESNO: return {{IDYES, "&Ja"}, {IDNO, "&Nein"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Wiederholen"}, {IDCANCEL, "Abbrechen"}};
    default: return {{IDOK, "OK"}};
    }
}

MessageBoxRecord* BoxOf(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    return record ? reinterpret_cast<MessageBoxRecord*>(record->userData) : nullptr;
}

// The answer Esc and the close box give: Cancel where there is one, OK for a lone OK.
int CancelAnswer(const MessageBoxRecord* box) {
    if (box->hasCancel) return IDCANCEL;
    if (box->buttons.size() == 1 && box->buttons[0] == IDOK) return IDOK;
    return 0;
}

void Answer(MessageBoxRecord* box, int id) {
    if (!id || box->answered) return;
    box->result = id;
    box->answered = true;
}

// The four standard icons: stop sign, question mark, warning triangle, information.
void DrawIcon(WindowRecord* window, UINT icon, int x, int y) {
    const Colour red = {204, 0, 0}, blue = {0, 84, 166}, yellow = {255, 204, 0}, white = {255, 255, 255};
    switch (icon) {
    case MB_ICONERROR:
        FillEllipse(window, x, y, ICON_SIZE, ICON_SIZE, red);
        DrawThickLine(window, x + 10, y + 10, x + 22, y + 22, 4, white);
        DrawThickLine(window, x + 22, y + 10, x + 10, y + 22, 4, white);
        break;
    case MB_ICONQUESTION:
        FillEllipse(window, x, y, ICON_SIZE, ICON_SIZE, blue);
        DrawSymbol(window, "?", x, y, ICON_SIZE, white);
        break;
    case MB_ICONWARNING: {
        XPoint triangle[3] = {{short(x + ICON_SIZE / 2), short(y + 1)},
                              {short(x + ICON_SIZE - 1), short(y + ICON_SIZE - 2)},
                              {short(x), short(y + ICON_SIZE - 2)}};
        FillPolygon(window, triangle, 3, yellow);
        DrawSymbol(window, "!", x, y + 3, ICON_SIZE, TEXT_COLOUR);
        break;
    }
    case MB_ICONINFORMATION:
        FillEllipse(window, x, y, ICON_SIZE, ICON_SIZE, blue);
        DrawSymbol(window, "i", x, y, ICON_SIZE, white);
        break;
    default: break;
    }
}

// The box's dialog procedure: the dialog class does the rest.
INT_PTR CALLBACK MessageBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    MessageBoxRecord* box = BoxOf(hwnd);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(hwnd, &paint);
        WindowRecord* window = LookUpWindow(hwnd);
        FillRect(window, 0, 0, window->clientWidth, window->clientHeight, FACE_COLOUR);
        if (box) DrawIcon(window, box->type & MB_ICONMASK, MARGIN, MARGIN);
        EndPaint(hwnd, &paint);
        return TRUE;
    }
    case WM_COMMAND:
        // Esc asks for IDCANCEL: the cancel answer where there is no Cancel button.
        if (box && HIWORD(wParam) == BN_CLICKED)
            Answer(box, LOWORD(wParam) == IDCANCEL ? CancelAnswer(box) : LOWORD(wParam));
        return TRUE;
    case WM_CLOSE:
        if (box) Answer(box, CancelAnswer(box));
        return TRUE;
    case WM_CTLCOLORSTATIC: return INT_PTR(COLOR_3DFACE + 1);
    default: return FALSE;
    }
}

}   // namespace

}   // namespace winx

using namespace winx;

extern "C" int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if (owner && !LookUpWindow(owner)) owner = nullptr;
    HWND top = owner ? TopLevelOf(owner) : nullptr;
    MessageBoxRecord record;
    record.type = type;
    std::vector<ButtonLabel> labels = ButtonsOf(type);
    for (const ButtonLabel& label : labels) {
        record.buttons.push_back(label.id);
        if (label.id == IDCANCEL) record.hasCancel = true;
    }
    size_t defaultIndex = std::min<size_t>((type & MB_DEFMASK) >> 8, labels.size() - 1);
    record.defaultId = labels[defaultIndex].id;

    // Layout: icon at the left, the text beside it, the buttons centred below.
    std::string message = text ? text : "";
    int screenWidth, screenHeight;
    ScreenSize(&screenWidth, &screenHeight);
    bool hasIcon = (type & MB_ICONMASK) != 0;
    int textLeft = MARGIN + (hasIcon ? ICON_SIZE + MARGIN : 0);
    int maxTextWidth = screenWidth * 3 / 5;
    int lineWidth = 0, lineHeight = 0;
    TextExtent("Ag", &lineWidth, &lineHeight);
    // As Windows wraps it: between words, and inside a word longer than a line.
    std::vector<std::string> lines = WrapText(message, maxTextWidth, true, true);
    int textWidth = 0;
    for (const std::string& line : lines) {
        int w, h;
        TextExtent(line, &w, &h);
        textWidth = std::max(textWidth, w);
    }
    // The box stays within the screen: a text taller than room leaves it shows its start.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_DLGMODALFRAME);
    int textRoom = screenHeight - (frame.bottom - frame.top) - 3 * MARGIN - BUTTON_HEIGHT;
    int textHeight = std::min(int(lines.size()) * lineHeight, std::max(lineHeight, textRoom / lineHeight * lineHeight));
    // All buttons get one width: the standard one, or more where a label needs it.
    int buttonWidth = BUTTON_WIDTH;
    for (const ButtonLabel& label : labels) {
        int w, h;
        TextExtent(ShownText(label.text), &w, &h);
        buttonWidth = std::max(buttonWidth, w + 2 * MARGIN);
    }
    int rowWidth = int(labels.size()) * buttonWidth + int(labels.size() - 1) * BUTTON_GAP;
    int clientWidth = std::max(textLeft + textWidth + 2 * MARGIN, rowWidth + 2 * MARGIN);
    int upperHeight = std::max(textHeight, hasIcon ? ICON_SIZE : 0);
    int clientHeight = MARGIN + upperHeight + MARGIN + BUTTON_HEIGHT + MARGIN;
    int textTop = MARGIN + (upperHeight - textHeight) / 2;

    HWND box = CreateModalDialog(MESSAGE_BOX_CLASS, caption ? caption : "Error", clientWidth, clientHeight, top);
    if (!box) return 0;
    SetWindowLongPtrA(box, GWLP_USERDATA, LONG_PTR(&record));
    SetWindowLongPtrA(box, DWLP_DLGPROC, LONG_PTR(MessageBoxProc));
    CreateWindowExA(0, "static", message.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL,
                    textLeft, textTop, textWidth + MARGIN, textHeight, box, HMENU(intptr_t(TEXT_ID)), nullptr, nullptr);
    int buttonX = (clientWidth - rowWidth) / 2, buttonY = clientHeight - MARGIN - BUTTON_HEIGHT;
    HWND defaultButton = nullptr;
    for (const ButtonLabel& label : labels) {
        DWORD buttonStyle =
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | (label.id == record.defaultId ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        HWND button = CreateWindowExA(0, "button", label.text, buttonStyle, buttonX, buttonY, buttonWidth,
                                      BUTTON_HEIGHT, box, HMENU(intptr_t(label.id)), nullptr, nullptr);
        if (label.id == record.defaultId) defaultButton = button;
        buttonX += buttonWidth + BUTTON_GAP;
    }

    SendMessageA(box, DM_SETDEFID, WPARAM(record.defaultId), 0);
    RunModalDialog(
        box, top, [&] { FocusDialogControl(box, defaultButton); }, [&] { return record.answered; });
    return record.answered ? record.result : 0;
}
