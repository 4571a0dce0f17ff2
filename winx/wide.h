// The two forms of window procedures and messages (winproc.cpp), and the W
// forms' conversions at the boundary (wide.cpp).
#pragma once

#include "internal.h"

#include <functional>

namespace winx {

// Calls a procedure with a message; the conversion may call it twice (a list
// item's length, then its text).
using ProcedureCall = std::function<LRESULT(UINT, WPARAM, LPARAM)>;
// The message in the sender's form handed to a procedure of the given form:
// converted on the way in and its answer on the way out when the forms differ.
LRESULT CallInForm(const ProcedureCall& call, HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool wideSender,
                   bool wideProc);
// SendMessageA and SendMessageW: to the window's procedure, in its form.
LRESULT SendInForm(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool wideSender);
// Whether a procedure takes wide messages: DefWindowProcW, a procedure of a
// class or window of the wide form; `otherwise` for one winx does not know.
bool IsWideProcedure(WNDPROC proc, HWND window, bool otherwise);
bool IsCharacterMessage(UINT message);   // WM_CHAR, WM_SYSCHAR and the dead ones
bool CarriesTextPointer(UINT message);   // lParam points at a text or a record holding one
WPARAM WideCharacterOf(WPARAM ansi);     // a character message's 1252 byte as a code point
WPARAM AnsiCharacterOf(WPARAM wide);     // and back, '?' for what 1252 lacks
// PostMessage, GetMessage and PeekMessage (queue.cpp): character messages in the given form.
BOOL PostMessageInForm(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool wide);
BOOL GetMessageInForm(LPMSG message, HWND window, UINT filterMin, UINT filterMax, bool wide);
BOOL PeekMessageInForm(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT remove, bool wide);

}   // namespace winx
