// The clipboard on the X CLIPBOARD selection: the program holds it through an
// unmapped window of its own and answers other clients' requests for text
// (TARGETS, UTF8_STRING, text/plain;charset=utf-8, TEXT and STRING) from its event
// loop; the text another client holds is asked for and waited for a second at
// most. Text sent in pieces (INCR) is refused both ways: a request for more than
// one X request can carry gets no answer, and such a reply reads as no text.
#include "clipboard.h"
#include "internal.h"

#include <X11/Xatom.h>
#include <poll.h>

namespace winx {
namespace {

struct Atoms {
    Atom clipboard, targets, utf8, text, plainUtf8, timestamp, incr, property;
};

const Atoms& ClipboardAtoms() {
    static Atoms atoms{};
    static Display* madeFor = nullptr;
    if (madeFor != state.display) {
        const char* names[] = {"CLIPBOARD", "TARGETS", "UTF8_STRING",   "TEXT", "text/plain;charset=utf-8",
                               "TIMESTAMP", "INCR",    "WINX_SELECTION"};
        Atom values[8];
        XInternAtoms(state.display, const_cast<char**>(names), 8, False, values);
        atoms = Atoms{values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
        madeFor = state.display;
    }
    return atoms;
}

::Window ClipboardWindow() {
    ClipboardState& clip = state.resourceArea.clipboard;
    if (!clip.xwindow && state.display) {
        XSetWindowAttributes attributes{};
        attributes.event_mask = PropertyChangeMask;
        clip.xwindow = XCreateWindow(state.display, state.root, -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                                     CopyFromParent, CWEventMask, &attributes);
    }
    return ::Window(clip.xwindow);
}

// The server's time now, from a property change of the window's own: the
// selection is claimed with it, as the conventions between clients ask.
Time ServerTime(::Window window) {
    unsigned char nothing = 0;
    XChangeProperty(state.display, window, ClipboardAtoms().property, XA_STRING, 8, PropModeAppend, &nothing, 0);
    XEvent event;
    uint64_t deadline = NowMs() + 1000;
    while (NowMs() < deadline) {
        if (XCheckTypedWindowEvent(state.display, window, PropertyNotify, &event)) return event.xproperty.time;
        XFlush(state.display);
        pollfd socket{ConnectionNumber(state.display), POLLIN, 0};
        poll(&socket, 1, 10);
    }
    return CurrentTime;
}

// Waits a second at most for the answer to the window's selection request.
bool AwaitSelectionNotify(::Window window, XEvent* event) {
    uint64_t deadline = NowMs() + 1000;
    while (NowMs() < deadline) {
        if (XCheckTypedWindowEvent(state.display, window, SelectionNotify, event)) return true;
        XFlush(state.display);
        pollfd socket{ConnectionNumber(state.display), POLLIN, 0};
        poll(&socket, 1, 10);
    }
    return false;
}

void Answer(const XSelectionRequestEvent& request, Atom property) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = request.display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = property;
    reply.xselection.time = request.time;
    XSendEvent(state.display, request.requestor, False, NoEventMask, &reply);
}

void Serve(const XSelectionRequestEvent& request) {
    const Atoms& atoms = ClipboardAtoms();
    ClipboardState& clip = state.resourceArea.clipboard;
    // Clients of old give no property: the target names it then.
    Atom property = request.property != None ? request.property : request.target;
    if (request.selection != atoms.clipboard || !clip.ownsSelection ||
        (request.time != CurrentTime && request.time < clip.requestTime))
        return Answer(request, None);
    TrapXErrors();   // the requestor may be gone already
    bool served = false;
    if (request.target == atoms.targets) {
        Atom targets[] = {atoms.targets, atoms.timestamp, atoms.utf8, atoms.plainUtf8, atoms.text, XA_STRING};
        XChangeProperty(state.display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(targets), 6);
        served = true;
    } else if (request.target == atoms.timestamp) {
        long time = long(clip.requestTime);
        XChangeProperty(state.display, request.requestor, property, XA_INTEGER, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&time), 1);
        served = true;
    } else if (request.target == atoms.utf8 || request.target == atoms.plainUtf8 || request.target == atoms.text ||
               request.target == XA_STRING) {
        std::string utf8;
        if (ClipboardTextForOthers(&utf8)) {
            std::string bytes = utf8;
            Atom type = request.target == atoms.text ? atoms.utf8 : request.target;
            if (request.target == XA_STRING) {
                // Latin-1, '?' for the characters it lacks.
                std::wstring wide;
                bytes.clear();
                std::string latin = FromUtf8(utf8);   // Windows-1252
                for (unsigned char c : latin) {
                    unsigned value = Windows1252ToUnicode(c);
                    bytes += value < 0x100 ? char(value) : '?';
                }
            }
            // What one request can carry; more would need INCR, which is not spoken.
            long most = XExtendedMaxRequestSize(state.display) ? XExtendedMaxRequestSize(state.display)
                                                               : XMaxRequestSize(state.display);
            if (long(bytes.size()) < most * 4 - 64) {
                XChangeProperty(state.display, request.requestor, property, type, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
                served = true;
            }
        }
    }
    Answer(request, served ? property : None);
    XFlush(state.display);
    UntrapXErrors();
}

// The selection's value in `target` as bytes; false for none, a refusal or INCR.
bool Convert(Atom target, std::string* bytes) {
    const Atoms& atoms = ClipboardAtoms();
    ::Window window = ClipboardWindow();
    XDeleteProperty(state.display, window, atoms.property);
    XConvertSelection(state.display, atoms.clipboard, target, atoms.property, window, CurrentTime);
    XEvent event;
    if (!AwaitSelectionNotify(window, &event) || event.xselection.property == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool read = XGetWindowProperty(state.display, window, atoms.property, 0, 1 << 24, True, AnyPropertyType, &type,
                                   &format, &count, &after, &data) == Success;
    bool ok = read && type != atoms.incr && format == 8 && data;
    if (ok) bytes->assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    if (type == atoms.incr) XDeleteProperty(state.display, window, atoms.property);
    return ok;
}

}   // namespace

bool ClaimClipboardSelection() {
    if (!state.display) return false;
    ::Window window = ClipboardWindow();
    if (!window) return false;
    ClipboardState& clip = state.resourceArea.clipboard;
    Time time = ServerTime(window);
    XSetSelectionOwner(state.display, ClipboardAtoms().clipboard, window, time);
    bool owned = XGetSelectionOwner(state.display, ClipboardAtoms().clipboard) == window;
    if (owned) clip.requestTime = time;
    return owned;
}

bool SelectionHeldByOther() {
    if (!state.display) return false;
    ::Window owner = XGetSelectionOwner(state.display, ClipboardAtoms().clipboard);
    return owner != None && owner != ::Window(state.resourceArea.clipboard.xwindow);
}

bool ReadSelectionText(std::string* utf8) {
    if (!state.display || !ClipboardWindow()) return false;
    if (Convert(ClipboardAtoms().utf8, utf8)) return true;
    std::string latin;
    if (!Convert(XA_STRING, &latin)) return false;
    utf8->clear();
    for (unsigned char c : latin) {
        if (c < 0x80)
            *utf8 += char(c);
        else
            *utf8 += char(0xC0 | c >> 6), *utf8 += char(0x80 | (c & 0x3F));
    }
    return true;
}

bool HandleClipboardEvent(XEvent& event) {
    ClipboardState& clip = state.resourceArea.clipboard;
    if (!clip.xwindow) return false;
    if (event.type == SelectionRequest && event.xselectionrequest.owner == ::Window(clip.xwindow)) {
        Serve(event.xselectionrequest);
        return true;
    }
    if (event.type == SelectionClear && event.xselectionclear.window == ::Window(clip.xwindow)) {
        if (event.xselectionclear.selection == ClipboardAtoms().clipboard) ClipboardSelectionLost();
        return true;
    }
    return false;
}

}   // namespace winx
