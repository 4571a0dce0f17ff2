// The clipboard: the formats a program sets and those Windows makes from them
// (as the same calls give under Wine), WM_RENDERFORMAT and WM_DESTROYCLIPBOARD,
// and the text shared with another X client through the CLIPBOARD selection,
// both ways, with LF line ends on the X side and CR LF on the Windows side.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "winx_test_support.h"

namespace {

using namespace winxtest;

// Puts data on the clipboard from a window made for the test, closes and reopens it, and compares
// the formats, handles and bytes that come back. MakeOwner gives the window whose OwnerProc writes
// what it hears into this list and the handle it renders into `rendered`; both outlive a test, so
// a test that compares the list clears it first. Data goes in through Text and the order of
// formats comes out through Formats, each between OpenClipboard and CloseClipboard. For the X
// side, OtherClient first asks for the program's text and then takes the selection over, while
// PumpFor keeps the program's messages moving.
std::vector<UINT> clipboardMessages;
HANDLE rendered = nullptr;

// Only the two clipboard messages are recorded, in the order they come, so the tests can compare
// the whole list. Both still go on to DefWindowProcA.
LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROYCLIPBOARD) clipboardMessages.push_back(message);
    if (message == WM_RENDERFORMAT) {
        clipboardMessages.push_back(message);
        // A request to render is answered with SetClipboardData alone: the reader has the
        // clipboard open at that moment, so the owner must not open it. The block is unlocked
        // before it is handed over.
        HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 16);
        strcpy(static_cast<char*>(GlobalLock(text)), "later");
        GlobalUnlock(text);
        rendered = SetClipboardData(UINT(wParam), text);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Each test calls this, so RegisterClassA succeeds the first time and finds the class already
// there later. Its result is not looked at, since CreateWindowA needs only that the class exists.
HWND MakeOwner() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = OwnerProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ClipboardOwner";
    RegisterClassA(&windowClass);
    return CreateWindowA("ClipboardOwner", "Clipboard owner", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                         windowClass.hInstance, nullptr);
}

// Makes the kind of block SetClipboardData wants: movable, unlocked, and one byte longer than the
// text for its zero. Once SetClipboardData has taken it, the block belongs to the clipboard and is
// not freed by the test.
HGLOBAL Text(const char* text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
    strcpy(static_cast<char*>(GlobalLock(block)), text);
    GlobalUnlock(block);
    return block;
}

// Walks the formats in clipboard order: 0 asks for the first, each format for its successor, and 0
// comes back at the end. The clipboard must be open, or the walk ends at once with an empty list.
std::vector<UINT> Formats() {
    std::vector<UINT> formats;
    for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format))
        formats.push_back(format);
    return formats;
}

TEST(Clipboard, TextFormatsAreMadeFromTheOneSetOnceTheClipboardCloses) {
    HWND owner = MakeOwner();
    EXPECT_EQ(SetClipboardData(CF_TEXT, Text("x")), nullptr) << "not open";
    ASSERT_TRUE(OpenClipboard(owner));
    EXPECT_TRUE(OpenClipboard(owner)) << "open already, by the same window";
    EXPECT_FALSE(OpenClipboard(nullptr)) << "open by another";
    EXPECT_EQ(GetOpenClipboardWindow(), owner);
    // Emptying is what makes the window that opened the clipboard its owner; opening alone does
    // not.
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetClipboardOwner(), owner);
    // 0xE4 is a-umlaut in Windows-1252. It is the byte that shows the conversions at work: U+00E4
    // in the Unicode form and 0x84 in the OEM form, while the ASCII part stays the same in all
    // three.
    HGLOBAL text = Text("Hallo\r\nWelt \xe4");
    EXPECT_EQ(SetClipboardData(CF_TEXT, text), text);
    // While open, only what was set is there, as under Wine.
    EXPECT_EQ(CountClipboardFormats(), 1);
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr) << "closed";
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT)) << "asked while closed";
    // One format was set and three were added on closing: the locale and the two other text forms.
    EXPECT_EQ(CountClipboardFormats(), 4);

    ASSERT_TRUE(OpenClipboard(owner));
    EXPECT_EQ(Formats(), (std::vector<UINT>{CF_TEXT, CF_LOCALE, CF_OEMTEXT, CF_UNICODETEXT}));
    // The format that was set gives back the very handle that was put in, not a copy.
    EXPECT_EQ(GetClipboardData(CF_TEXT), text);
    HANDLE wide = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::wstring(static_cast<const WCHAR*>(GlobalLock(wide))), L"Hallo\r\nWelt \u00e4");
    GlobalUnlock(wide);
    HANDLE oem = GetClipboardData(CF_OEMTEXT);
    ASSERT_NE(oem, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(oem)), "Hallo\r\nWelt \x84") << "code page 850's a-umlaut";
    GlobalUnlock(oem);
    HANDLE locale = GetClipboardData(CF_LOCALE);
    ASSERT_NE(locale, nullptr);
    // 0x0407 is the locale identifier for German (Germany).
    EXPECT_EQ(*static_cast<const DWORD*>(GlobalLock(locale)), 0x0407u);
    GlobalUnlock(locale);

    // Unicode set: the narrow forms come after the locale.
    EXPECT_TRUE(EmptyClipboard());
    HGLOBAL unicode = GlobalAlloc(GMEM_MOVEABLE, 4 * sizeof(WCHAR));
    WCHAR* units = static_cast<WCHAR*>(GlobalLock(unicode));
    // The letter A, the euro sign, a Greek alpha and the final zero. Windows-1252 has the euro
    // sign at 0x80 but no alpha, so the check of CF_TEXT below compares the first two bytes only.
    units[0] = L'A', units[1] = 0x20AC, units[2] = 0x3B1, units[3] = 0;
    GlobalUnlock(unicode);
    SetClipboardData(CF_UNICODETEXT, unicode);
    CloseClipboard();
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(Formats(), (std::vector<UINT>{CF_UNICODETEXT, CF_LOCALE, CF_TEXT, CF_OEMTEXT}));
    EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT))), 2), "A\x80")
        << "the euro sign in Windows-1252";
    EmptyClipboard();
    EXPECT_EQ(GetClipboardOwner(), nullptr) << "emptied with no window open: no owner";
    CloseClipboard();
    DestroyWindow(owner);
}

TEST(Clipboard, LaterRenderingAndRegisteredFormats) {
    HWND owner = MakeOwner();
    clipboardMessages.clear();
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    // A null handle promises the format without giving data. The null answer is therefore the
    // expected one here, and the owner gets WM_RENDERFORMAT when someone reads CF_TEXT.
    EXPECT_EQ(SetClipboardData(CF_TEXT, nullptr), nullptr) << "to be rendered when asked";
    UINT mine = RegisterClipboardFormatA("Winx Test Format");
    // Registered formats have numbers from 0xC000 up, clear of the predefined ones.
    EXPECT_GE(mine, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormatW(L"winx test format"), mine) << "names without regard to case";
    char name[40];
    // The answer counts characters without the final zero: 4 + 1 + 4 + 1 + 6 = 16.
    EXPECT_EQ(GetClipboardFormatNameA(mine, name, sizeof name), 16);
    EXPECT_STREQ(name, "Winx Test Format");
    SetClipboardData(mine, Text("private"));
    CloseClipboard();

    ASSERT_TRUE(OpenClipboard(owner));
    HANDLE text = GetClipboardData(CF_TEXT);
    // Exactly one message: reading CF_TEXT asked for it once, and the registered format had its
    // data already.
    EXPECT_EQ(clipboardMessages, std::vector<UINT>{WM_RENDERFORMAT});
    EXPECT_EQ(text, rendered);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(text)), "later");
    GlobalUnlock(text);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(GetClipboardData(mine))), "private");
    // Emptied by the owner again: it hears WM_DESTROYCLIPBOARD first.
    EmptyClipboard();
    EXPECT_EQ(clipboardMessages, (std::vector<UINT>{WM_RENDERFORMAT, WM_DESTROYCLIPBOARD}));
    CloseClipboard();
    DestroyWindow(owner);
}

// Another X client on its own connection and thread.
class OtherClient {
public:
    // Opens a connection separate from the program's, so requests really pass through the X
    // server. The small window is never mapped; it serves as requestor in ask() and as selection
    // owner in own(), and `property` is where answers to ask() are put.
    OtherClient() : display(XOpenDisplay(nullptr)) {
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display, window, PropertyChangeMask);
        clipboard = XInternAtom(display, "CLIPBOARD", False);
        utf8 = XInternAtom(display, "UTF8_STRING", False);
        targets = XInternAtom(display, "TARGETS", False);
        property = XInternAtom(display, "OTHER_CLIENT", False);
    }
    // The order matters: the server thread uses the display until it sees `stop`, so it has to be
    // joined before the connection closes. Without own() there is no thread to join.
    ~OtherClient() {
        stop = true;
        if (server.joinable()) server.join();
        XCloseDisplay(display);
    }

    // Asks for the clipboard's value in `target` while the program's loop runs.
    bool ask(Atom target, std::string* bytes, Atom* type) {
        // The answer comes as a SelectionNotify event after the owner has written the value to
        // `property` on this window.
        XConvertSelection(display, clipboard, target, property, window, CurrentTime);
        XFlush(display);
        // Polls up to 200 times with 10 ms of pumping between, about two seconds. Blocking for the
        // event would stop the program's loop, which has to run for the request to be answered.
        for (int i = 0; i < 200; ++i) {
            XEvent event;
            if (XCheckTypedWindowEvent(display, window, SelectionNotify, &event)) {
                // None as property is how a selection owner refuses a target.
                if (event.xselection.property == None) return false;
                int format;
                unsigned long count, after;
                unsigned char* data = nullptr;
                // True deletes the property once it is read, leaving the window ready for the next
                // request. The length counts 32-bit units, so up to 4 MB are fetched.
                XGetWindowProperty(display, window, property, 0, 1 << 20, True, AnyPropertyType, type, &format, &count,
                                   &after, &data);
                // Xlib hands out format 32 data as an array of long, whatever the size of long.
                // Five atoms thus fill 40 bytes where long has 8, and the caller divides by
                // sizeof(long) to count them.
                size_t unit = format == 32 ? sizeof(long) : format / 8;
                bytes->assign(reinterpret_cast<char*>(data), count * unit);
                if (data) XFree(data);
                return true;
            }
            PumpFor(10);
        }
        return false;
    }

    // Takes CLIPBOARD with `text` and answers requests for it from a thread of its own.
    void own(const std::string& text) {
        XSetSelectionOwner(display, clipboard, window, CurrentTime);
        XFlush(display);
        // From here on the thread alone uses the display, so ask() must not be called after own().
        // The text is captured by value because the thread outlives this call.
        server = std::thread([this, text] {
            while (!stop) {
                while (XPending(display)) {
                    XEvent event;
                    XNextEvent(display, &event);
                    // Other events on the window, such as property changes, are taken from the
                    // queue and dropped.
                    if (event.type != SelectionRequest) continue;
                    const XSelectionRequestEvent& request = event.xselectionrequest;
                    XEvent reply{};
                    // The reply starts as a refusal, with None as property. Only a request for
                    // UTF8_STRING turns it into an answer; TARGETS and the rest stay refused.
                    reply.xselection = XSelectionEvent{
                        SelectionNotify, 0,    True,        display, request.requestor, request.selection,
                        request.target,  None, request.time};
                    if (request.target == utf8) {
                        // The value must be on the requestor's window before the event says so,
                        // for the requestor reads it as soon as the event arrives.
                        XChangeProperty(display, request.requestor, request.property, utf8, 8, PropModeReplace,
                                        reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
                        reply.xselection.property = request.property;
                    }
                    XSendEvent(display, request.requestor, False, 0, &reply);
                    XFlush(display);
                }
                // Sleeping between looks at the queue, instead of waiting in XNextEvent, lets the
                // thread notice `stop` within a few milliseconds.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }

    Display* display;
    ::Window window;
    Atom clipboard, utf8, targets, property;
    // Written by the destructor on the test's thread and read by the server thread, hence atomic.
    std::atomic<bool> stop{false};
    std::thread server;
};

TEST(Clipboard, AnotherClientGetsTheTextWithLineFeedsAndTheProgramGetsItsTextWithCrLf) {
    HWND owner = MakeOwner();
    clipboardMessages.clear();
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, Text("Zeile 1\r\nZeile 2 \xe4\xdf \x80"));
    CloseClipboard();
    {
        OtherClient other;
        std::string bytes;
        Atom type = None;
        ASSERT_TRUE(other.ask(other.utf8, &bytes, &type));
        EXPECT_EQ(type, other.utf8);
        EXPECT_EQ(bytes, "Zeile 1\nZeile 2 \xc3\xa4\xc3\x9f \xe2\x82\xac") << "UTF-8, LF";
        ASSERT_TRUE(other.ask(XA_STRING, &bytes, &type));
        EXPECT_EQ(bytes, "Zeile 1\nZeile 2 \xe4\xdf ?") << "Latin-1 lacks the euro sign";
        ASSERT_TRUE(other.ask(other.targets, &bytes, &type));
        EXPECT_EQ(type, XA_ATOM);
        EXPECT_GE(bytes.size() / sizeof(long), 5u);

        // The other client takes the selection: the owner hears WM_DESTROYCLIPBOARD.
        other.own(
            "Von drau\xc3\x9f"
            "en\nzweite Zeile\r\ndritte");
        // Gives the program's loop time to learn that it has lost the selection.
        PumpFor(200);
        EXPECT_EQ(clipboardMessages, std::vector<UINT>{WM_DESTROYCLIPBOARD});
        EXPECT_EQ(GetClipboardOwner(), nullptr);
        // Text counts as available although the other client refuses TARGETS and answers for
        // UTF8_STRING only.
        EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
        ASSERT_TRUE(OpenClipboard(owner));
        // The call is served while it runs on this thread, which works because the other client
        // answers from its own.
        HANDLE wide = GetClipboardData(CF_UNICODETEXT);
        ASSERT_NE(wide, nullptr);
        EXPECT_EQ(std::wstring(static_cast<const WCHAR*>(GlobalLock(wide))),
                  L"Von drau\u00dfen\r\nzweite Zeile\r\ndritte")
            << "CR LF, a CR LF kept as it is";
        HANDLE narrow = GetClipboardData(CF_TEXT);
        ASSERT_NE(narrow, nullptr);
        // The literal is split after \xdf because the e that follows is a hex digit too and would
        // be read as part of the escape.
        EXPECT_STREQ(static_cast<const char*>(GlobalLock(narrow)),
                     "Von drau\xdf"
                     "en\r\nzweite Zeile\r\ndritte");
        CloseClipboard();
    }
    DestroyWindow(owner);
}

}   // namespace
