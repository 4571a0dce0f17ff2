// WINX_TRACE=1: one line on stderr for every message handed to a window
// procedure, sent or dispatched: the window's class and text, the message, its
// wParam and lParam, and the result. A message whose procedure sends further
// messages shows them indented below it and its result on a line of its own.
// Without the variable the only cost is the test of state.trace.enabled.
#include "internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace winx {

namespace {

struct MessageName {
    UINT message;
    const char* name;
};
#define NAMED(message) \
    { message, #message }
const MessageName MESSAGE_NAMES[] = {
    NAMED(WM_NULL),
    NAMED(WM_CREATE),
    NAMED(WM_DESTROY),
    NAMED(WM_MOVE),
    NAMED(WM_SIZE),
    NAMED(WM_ACTIVATE),
    NAMED(WM_SETFOCUS),
    NAMED(WM_KILLFOCUS),
    NAMED(WM_ENABLE),
    NAMED(WM_SETTEXT),
    NAMED(WM_GETTEXT),
    NAMED(WM_GETTEXTLENGTH),
    NAMED(WM_PAINT),
    NAMED(WM_CLOSE),
    NAMED(WM_QUIT),
    NAMED(WM_ERASEBKGND),
    NAMED(WM_SHOWWINDOW),
    NAMED(WM_ACTIVATEAPP),
    NAMED(WM_CANCELMODE),
    NAMED(WM_GETMINMAXINFO),
    NAMED(WM_WINDOWPOSCHANGING),
    NAMED(WM_WINDOWPOSCHANGED),
    NAMED(WM_NCCREATE),
    NAMED(WM_NCDESTROY),
    NAMED(WM_NCCALCSIZE),
    NAMED(WM_NCPAINT),
    NAMED(WM_NCACTIVATE),
    NAMED(WM_GETDLGCODE),
    NAMED(WM_NCMOUSEMOVE),
    NAMED(WM_NCLBUTTONDOWN),
    NAMED(WM_NCLBUTTONUP),
    NAMED(WM_NCLBUTTONDBLCLK),
    NAMED(WM_NCRBUTTONDOWN),
    NAMED(WM_NCRBUTTONUP),
    NAMED(WM_NCMBUTTONDOWN),
    NAMED(WM_NCMBUTTONUP),
    NAMED(WM_KEYDOWN),
    NAMED(WM_KEYUP),
    NAMED(WM_CHAR),
    NAMED(WM_DEADCHAR),
    NAMED(WM_SYSKEYDOWN),
    NAMED(WM_SYSKEYUP),
    NAMED(WM_SYSCHAR),
    NAMED(WM_SYSDEADCHAR),
    NAMED(WM_CONTEXTMENU),
    NAMED(WM_COMMAND),
    NAMED(WM_SYSCOMMAND),
    NAMED(WM_TIMER),
    NAMED(WM_INITMENU),
    NAMED(WM_INITMENUPOPUP),
    NAMED(WM_MENUSELECT),
    NAMED(WM_UNINITMENUPOPUP),
    NAMED(WM_ENTERMENULOOP),
    NAMED(WM_EXITMENULOOP),
    NAMED(WM_CTLCOLOREDIT),
    NAMED(WM_CTLCOLORLISTBOX),
    NAMED(WM_CTLCOLORBTN),
    NAMED(WM_CTLCOLORSTATIC),
    NAMED(WM_MOUSEMOVE),
    NAMED(WM_LBUTTONDOWN),
    NAMED(WM_LBUTTONUP),
    NAMED(WM_LBUTTONDBLCLK),
    NAMED(WM_RBUTTONDOWN),
    NAMED(WM_RBUTTONUP),
    NAMED(WM_RBUTTONDBLCLK),
    NAMED(WM_MBUTTONDOWN),
    NAMED(WM_MBUTTONUP),
    NAMED(WM_MBUTTONDBLCLK),
    NAMED(WM_MOUSEWHEEL),
    NAMED(WM_PARENTNOTIFY),
    NAMED(WM_CAPTURECHANGED),
    NAMED(BM_GETCHECK),
    NAMED(BM_SETCHECK),
    NAMED(BM_GETSTATE),
    NAMED(BM_SETSTATE),
    NAMED(BM_CLICK),
    NAMED(EM_GETSEL),
    NAMED(EM_SETSEL),
    NAMED(EM_LIMITTEXT),
    NAMED(LB_ADDSTRING),
    NAMED(LB_INSERTSTRING),
    NAMED(LB_DELETESTRING),
    NAMED(LB_RESETCONTENT),
    NAMED(LB_SETCURSEL),
    NAMED(LB_GETCURSEL),
    NAMED(LB_GETTEXT),
    NAMED(LB_GETTEXTLEN),
    NAMED(LB_GETCOUNT),
    NAMED(LB_GETTOPINDEX),
    NAMED(LB_FINDSTRING),
    NAMED(LB_SETTOPINDEX),
    NAMED(LB_GETITEMHEIGHT),
    NAMED(LB_FINDSTRINGEXACT),
};
#undef NAMED

std::string NameOf(UINT message) {
    for (const MessageName& entry : MESSAGE_NAMES)
        if (entry.message == message) return entry.name;
    char number[32];
    if (message >= WM_USER && message < 0x8000)
        snprintf(number, sizeof number, "WM_USER+%u", message - WM_USER);
    else
        snprintf(number, sizeof number, "0x%04X", message);
    return number;
}

// Class and text of the window: at most 40 characters of the text, control
// characters shown as blanks, so each message stays on one line.
std::string Describe(const WindowRecord* window) {
    std::string text = window->text.substr(0, 40);
    for (char& c : text)
        if ((unsigned char)c < 0x20) c = ' ';
    if (window->text.size() > 40) text += "...";
    return ClassOf(window).name + " \"" + text + "\"";
}

void FlushPending() {
    if (!state.trace.enclosingPending) return;
    fprintf(stderr, "%s\n", state.trace.pendingLine.c_str());
    state.trace.enclosingPending = false;
}

}   // namespace

LRESULT TraceCall(WindowRecord* window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    FlushPending();   // the enclosing call's line goes out before the nested one
    char numbers[80];
    snprintf(numbers, sizeof numbers, " wParam 0x%lx lParam 0x%lx", (unsigned long)wParam, (unsigned long)lParam);
    std::string indent(size_t(2 * state.trace.depth), ' ');
    std::string name = NameOf(message);
    state.trace.pendingLine = indent + Describe(window) + " " + name + numbers;
    state.trace.enclosingPending = true;

    WNDPROC proc = window->proc;
    ++state.trace.depth;
    LRESULT result = proc(hwnd, message, wParam, lParam);
    --state.trace.depth;

    if (state.trace.enclosingPending) {
        // Nothing nested came: the message and its result on one line.
        fprintf(stderr, "%s -> 0x%lx\n", state.trace.pendingLine.c_str(), (unsigned long)result);
        state.trace.enclosingPending = false;
    } else {
        fprintf(stderr, "%s-> 0x%lx (%s)\n", indent.c_str(), (unsigned long)result, name.c_str());
    }
    return result;
}

}   // namespace winx
