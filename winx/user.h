// The state of the smaller user32 calls (user.cpp, usertree.cpp, usermisc.cpp).
#pragma once
#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace winx {

struct UserState {
    POINT pointer{};                             // where the pointer was last seen, on the screen
    DWORD messageTime = 0;                       // of the message taken last (GetMessageTime)
    POINT messagePos{};                          // and the pointer then (GetMessagePos)
    std::vector<std::string> messageNames;       // RegisterWindowMessage's, in upper case: 0xC000 + index
    DWORD queueSeen = 0;                         // GetQueueStatus: the kinds it reported last
    std::map<int, std::wstring> wideMenuNames;   // GetClassInfoW's menu names, by class index
};

struct WindowRecord;
// GetWindowLongPtr's answer of `size` bytes (extra bytes at offsets of 0 and
// more), and SetWindowLongPtr's; 0 with the last error for a bad handle or index.
LONG_PTR WindowLong(HWND window, int index, size_t size);
LONG_PTR SetWindowLongOf(HWND window, int index, LONG_PTR value, size_t size, bool wide);
// The class's extra bytes and what RegisterClass(Ex) keeps beyond AddClass; the
// atom back, or for 0 the last error of the refusal.
ATOM SetClassExtras(ATOM atom, const char* name, int classExtra, int windowExtra, HINSTANCE instance, HICON smallIcon);
// GetMessage and PeekMessage took a message: its time and pointer position are the queue's last.
void NoteMessageTaken(const MSG& message);
// The top-level windows (parent null), topmost first, or a window's children in Windows' order.
std::vector<HWND> WindowsInOrder(HWND parent);
void RingBell();                                                   // the X server's bell (x11/x11bell.cpp)
void ReparentXWindow(WindowRecord* child, WindowRecord* parent);   // a child X window under another parent
// A class or window name of a W form as the A forms take it: an atom stays one.
const char* AnsiNameOf(LPCWSTR name, std::string& kept);

}   // namespace winx
