// The clipboard inside winx: what clipboard.cpp asks of the X driver
// (x11/x11clipboard.cpp) and what the driver asks back when other clients want
// the program's text or take the selection.
#pragma once

#include <string>

union _XEvent;

namespace winx {

// ---- The driver ---------------------------------------------------------------------
// The program takes the CLIPBOARD selection; false when the X server refused it.
bool ClaimClipboardSelection();
// Another client holds CLIPBOARD (false when none does, or the program does).
bool SelectionHeldByOther();
// The text of the client that holds CLIPBOARD, in UTF-8 with its line ends as it
// sent them; false when there is none, it sends none within a second, or it sends
// it in pieces (INCR).
bool ReadSelectionText(std::string* utf8);
// SelectionRequest and SelectionClear events for the program's clipboard window;
// false for other events.
bool HandleClipboardEvent(union _XEvent& event);

// ---- Asked by the driver ---------------------------------------------------------------
// The clipboard's text for another client, in UTF-8 with LF line ends; false
// when the clipboard holds no text.
bool ClipboardTextForOthers(std::string* utf8);
// Another client took CLIPBOARD: the owner hears WM_DESTROYCLIPBOARD, the data goes.
void ClipboardSelectionLost();

}   // namespace winx
