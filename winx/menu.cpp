// Menus: templates from the program's resources (LoadMenuA), the menu bar in a
// strip of the whole window above the client area, and its popups, drawn in the
// classic look. Working in a menu runs the one modal loop with the pointer
// captured by the menu's window (and grabbed from X), so timers and paints go
// on behind it; the chosen command is posted as WM_COMMAND once the popup has
// closed. A press outside the menu, or the program losing the focus, ends it
// without one.
#include "internal.h"

#include <algorithm>

namespace winx {
namespace {

const char POPUP_CLASS[] = "#32768";
const int BAR_PADDING = 7;         // left and right of a bar item's caption
const int ITEM_HEIGHT = 20;        // a popup item
const int SEPARATOR_HEIGHT = 8;
const int POPUP_BORDER = 3;        // the popup's raised edge and a pixel inside it
const int TEXT_LEFT = 20;          // room for a check mark
const int TEXT_RIGHT = 24;

MenuRecord* LookUpMenu(HMENU menu) { return LookUpRecord(state.menus, menu, KIND_MENU); }

HMENU NewMenu() {
    size_t slot = FreeSlot(state.menus);
    MenuRecord& record = state.menus[slot];
    record.used = true;
    record.items.clear();
    return MakeHandle<HMENU>(KIND_MENU, slot, record.generation);
}

// One level of a template: items up to the one marked WINX_MENU_END, each popup
// followed by its own level. A template cut short ends where it ends.
HMENU BuildMenu(const WinxMenuItemResource* items, size_t count, size_t& at) {
    HMENU menu = NewMenu();
    while (at < count) {
        const WinxMenuItemResource& item = items[at++];
        MenuItemRecord record{UINT(item.flags & ~WINX_MENU_END), item.id, item.text ? item.text : "", nullptr};
        if (item.flags & MF_POPUP) record.popup = BuildMenu(items, count, at);
        LookUpMenu(menu)->items.push_back(record);   // looked up again: building popups may move the table
        if (item.flags & WINX_MENU_END) break;
    }
    return menu;
}

void FreeMenu(HMENU menu) {
    MenuRecord* record = LookUpMenu(menu);
    if (!record) return;
    std::vector<MenuItemRecord> items = std::move(record->items);
    record->items.clear();
    record->used = false;
    ++record->generation;
    for (const MenuItemRecord& item : items) FreeMenu(item.popup);
}

// The caption as shown, '&' marks removed ("&&" is one '&'), and where the
// access key's character stands in it (npos without one).
struct Caption {
    std::string text;
    size_t key = std::string::npos;
};

Caption CaptionOf(const std::string& marked) {
    Caption caption;
    for (size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] == '&' && i + 1 < marked.size()) {
            ++i;
            if (marked[i] != '&' && caption.key == std::string::npos) caption.key = caption.text.size();
        }
        caption.text += marked[i];
    }
    return caption;
}

char AccessKey(const std::string& marked) {
    Caption caption = CaptionOf(marked);
    if (caption.key == std::string::npos) return 0;
    return char(toupper((unsigned char)caption.text[caption.key]));
}

int TextWidth(const std::string& text) {
    int width, height;
    TextExtent(text, &width, &height);
    return width;
}

bool Selectable(const MenuItemRecord& item) { return !(item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)); }
// The keys and the pointer stop on every item but a separator, grayed ones too,
// as on Windows; only choosing one needs it enabled.
bool Highlightable(const MenuItemRecord& item) { return !(item.flags & MF_SEPARATOR); }

// ---- Layout ------------------------------------------------------------------------
// The bar items' spans, from the strip's left edge.
std::vector<std::pair<int, int>> BarSpans(const MenuRecord* bar) {
    std::vector<std::pair<int, int>> spans;
    int x = 0;
    for (const MenuItemRecord& item : bar->items) {
        int width = TextWidth(CaptionOf(item.text).text) + 2 * BAR_PADDING;
        spans.emplace_back(x, x + width);
        x += width;
    }
    return spans;
}

// The bar strip of a window on the screen.
RECT BarOnScreen(const WindowRecord* window) {
    RECT strip = MenuBarRectOf(window);
    RECT rect = WindowRectOnScreen(window);
    OffsetRect(&strip, rect.left, rect.top);
    return strip;
}

struct PopupLayout {
    int width = 0, height = 0;
    std::vector<RECT> items;   // client coordinates
};

PopupLayout LayoutPopup(const MenuRecord* popup) {
    PopupLayout layout;
    int widest = 0;
    for (const MenuItemRecord& item : popup->items) widest = std::max(widest, TextWidth(CaptionOf(item.text).text));
    layout.width = std::max(widest + TEXT_LEFT + TEXT_RIGHT, 80) + 2 * POPUP_BORDER;
    int y = POPUP_BORDER;
    for (const MenuItemRecord& item : popup->items) {
        int height = (item.flags & MF_SEPARATOR) ? SEPARATOR_HEIGHT : ITEM_HEIGHT;
        layout.items.push_back(RECT{POPUP_BORDER, y, layout.width - POPUP_BORDER, y + height});
        y += height;
    }
    layout.height = y + POPUP_BORDER;
    return layout;
}

// ---- Tracking ------------------------------------------------------------------------
MenuTracking& Tracking() { return state.menuTracking; }

MenuRecord* BarOf(HWND owner) {
    WindowRecord* window = LookUpWindow(owner);
    return window ? LookUpMenu(window->menu) : nullptr;
}

MenuRecord* OpenPopupMenu() {
    MenuRecord* bar = BarOf(Tracking().owner);
    int item = Tracking().barItem;
    if (!bar || item < 0 || item >= int(bar->items.size())) return nullptr;
    return LookUpMenu(bar->items[size_t(item)].popup);
}

void RedrawBar(HWND owner) {
    WindowRecord* window = LookUpWindow(owner);
    if (!window || !window->xwhole || !window->mapped) return;
    RECT strip = MenuBarRectOf(window);
    if (strip.bottom <= strip.top) return;
    RECT whole = WholeRectOf(window, window->rect);
    OffsetRect(&strip, window->rect.left - whole.left, window->rect.top - whole.top);
    PaintMenuBarItems(window, strip);
}

void ClosePopup() {
    MenuTracking& t = Tracking();
    HWND popup = t.popupWindow;
    t.popupWindow = nullptr;
    t.popupItem = -1;
    if (!IsWindow(popup)) return;
    DestroyWindow(popup);
    MenuRecord* bar = BarOf(t.owner);
    if (bar && t.barItem >= 0 && t.barItem < int(bar->items.size()))
        SendMessageA(t.owner, WM_UNINITMENUPOPUP, WPARAM(bar->items[size_t(t.barItem)].popup), 0);
}

void SelectPopupItem(int item) {
    MenuTracking& t = Tracking();
    if (item == t.popupItem) return;
    t.popupItem = item;
    if (t.popupWindow) InvalidateRect(t.popupWindow, nullptr, TRUE);
    // The owner hears of every item highlighted: its identifier (a popup's
    // place), its state and MF_HILITE, with the popup's menu.
    MenuRecord* bar = BarOf(t.owner);
    MenuRecord* popup = OpenPopupMenu();
    if (!bar || !popup || item < 0 || item >= int(popup->items.size())) return;
    const MenuItemRecord& chosen = popup->items[size_t(item)];
    UINT flags = MF_HILITE | (chosen.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP));
    UINT id = chosen.popup ? UINT(item) : chosen.id;
    SendMessageA(t.owner, WM_MENUSELECT, MAKEWPARAM(id, flags), LPARAM(bar->items[size_t(t.barItem)].popup));
}

void OpenPopup() {
    MenuTracking& t = Tracking();
    MenuRecord* bar = BarOf(t.owner);
    MenuRecord* popup = OpenPopupMenu();
    WindowRecord* owner = LookUpWindow(t.owner);
    if (!popup || !owner || popup->items.empty()) return;
    SendMessageA(t.owner, WM_INITMENUPOPUP, WPARAM(bar->items[size_t(t.barItem)].popup), MAKELPARAM(t.barItem, 0));
    if (!(owner = LookUpWindow(t.owner)) || !(popup = OpenPopupMenu())) return;
    PopupLayout layout = LayoutPopup(popup);
    RECT strip = BarOnScreen(owner);
    int x = strip.left + BarSpans(BarOf(t.owner))[size_t(t.barItem)].first, y = strip.bottom;
    int screenWidth, screenHeight;
    ScreenSize(&screenWidth, &screenHeight);
    x = std::max(0, std::min(x, screenWidth - layout.width));
    // Disabled, so that showing it takes no activation; the pointer is captured
    // by the owner anyway. Its text is the caption, by which tools find it.
    t.popupWindow = CreateWindowExA(0, POPUP_CLASS, CaptionOf(bar->items[size_t(t.barItem)].text).text.c_str(),
                                    WS_POPUP | WS_DISABLED, x, y, layout.width, layout.height, t.owner, nullptr,
                                    nullptr, nullptr);
    if (t.popupWindow) ShowWindow(t.popupWindow, SW_SHOWNOACTIVATE);
}

void SelectBarItem(int item, bool open) {
    MenuTracking& t = Tracking();
    if (item != t.barItem || !open) ClosePopup();
    t.barItem = item;
    if (WindowRecord* owner = LookUpWindow(t.owner))
        SendMessageA(t.owner, WM_MENUSELECT, MAKEWPARAM(item, MF_POPUP | MF_HILITE), LPARAM(owner->menu));
    if (open && !t.popupWindow) OpenPopup();
    RedrawBar(t.owner);
}

void End(UINT command) {
    Tracking().done = true;
    Tracking().chosen = command;
}

int FirstSelectable(const MenuRecord* popup, int from, int step) {
    int count = int(popup->items.size());
    for (int n = 0; n < count; ++n) {
        int i = ((from + step * n) % count + count) % count;
        if (Highlightable(popup->items[size_t(i)])) return i;
    }
    return -1;
}

void Choose(int item) {
    MenuRecord* popup = OpenPopupMenu();
    if (!popup || item < 0 || item >= int(popup->items.size())) return;
    const MenuItemRecord& chosen = popup->items[size_t(item)];
    if (Selectable(chosen) && !chosen.popup) End(chosen.id);
}

int BarItemAt(HWND window, POINT screen) {
    WindowRecord* owner = LookUpWindow(window);
    MenuRecord* bar = BarOf(window);
    if (!owner || !bar) return -1;
    RECT strip = BarOnScreen(owner);
    if (screen.y < strip.top || screen.y >= strip.bottom) return -1;
    std::vector<std::pair<int, int>> spans = BarSpans(bar);
    for (size_t i = 0; i < spans.size(); ++i)
        if (screen.x >= strip.left + spans[i].first && screen.x < strip.left + spans[i].second) return int(i);
    return -1;
}

bool InPopup(POINT screen) {
    RECT rect;
    return Tracking().popupWindow && GetWindowRect(Tracking().popupWindow, &rect) && screen.x >= rect.left &&
           screen.x < rect.right && screen.y >= rect.top && screen.y < rect.bottom;
}

int PopupItemAt(POINT screen) {
    MenuRecord* popup = OpenPopupMenu();
    if (!popup || !InPopup(screen)) return -1;
    RECT rect;
    GetWindowRect(Tracking().popupWindow, &rect);
    PopupLayout layout = LayoutPopup(popup);
    for (size_t i = 0; i < layout.items.size(); ++i)
        if (screen.y - rect.top >= layout.items[i].top && screen.y - rect.top < layout.items[i].bottom) return int(i);
    return -1;
}

void PointerMoved(POINT screen) {
    MenuTracking& t = Tracking();
    // A window appearing under the resting pointer (a popup opened from the
    // keyboard) reports it where it was: no move, the keyboard's selection stays.
    if (screen.x == t.pointer.x && screen.y == t.pointer.y) return;
    t.pointer = screen;
    int bar = BarItemAt(t.owner, screen);
    if (bar >= 0 && bar != t.barItem && t.popupWindow) {
        SelectBarItem(bar, true);
        return;
    }
    if (InPopup(screen)) {
        int item = PopupItemAt(screen);
        MenuRecord* popup = OpenPopupMenu();
        SelectPopupItem(popup && item >= 0 && Highlightable(popup->items[size_t(item)]) ? item : -1);
    } else if (t.popupWindow) {
        SelectPopupItem(-1);
    }
}

void PointerPressed(POINT screen) {
    MenuTracking& t = Tracking();
    int bar = BarItemAt(t.owner, screen);
    if (bar >= 0) {
        // A second click on the open item closes the menu.
        if (bar == t.barItem && t.popupWindow) End(0);
        else SelectBarItem(bar, true);
        return;
    }
    if (!InPopup(screen)) End(0);   // anywhere else: no command
}

void PointerReleased(POINT screen) {
    if (InPopup(screen)) Choose(PopupItemAt(screen));
}

void KeyPressed(UINT key) {
    MenuTracking& t = Tracking();
    MenuRecord* bar = BarOf(t.owner);
    MenuRecord* popup = OpenPopupMenu();
    if (!bar) return End(0);
    int barCount = int(bar->items.size());
    switch (key) {
    case VK_ESCAPE:
        // The open popup closes first, leaving its bar item selected; then the menu.
        if (t.popupWindow) {
            ClosePopup();
            RedrawBar(t.owner);
        } else {
            End(0);
        }
        return;
    case VK_MENU:
    case VK_F10: return End(0);
    case VK_LEFT:
    case VK_RIGHT: {
        bool open = t.popupWindow != nullptr;
        SelectBarItem(((t.barItem + (key == VK_LEFT ? -1 : 1)) % barCount + barCount) % barCount, open);
        if (open && (popup = OpenPopupMenu())) SelectPopupItem(FirstSelectable(popup, 0, 1));
        return;
    }
    case VK_DOWN:
    case VK_UP: {
        int step = key == VK_DOWN ? 1 : -1;
        if (!t.popupWindow) {
            SelectBarItem(t.barItem, true);
            if ((popup = OpenPopupMenu())) SelectPopupItem(FirstSelectable(popup, step > 0 ? 0 : -1, step));
        } else if (popup) {
            SelectPopupItem(FirstSelectable(popup, t.popupItem < 0 ? (step > 0 ? 0 : -1) : t.popupItem + step, step));
        }
        return;
    }
    case VK_RETURN:
        if (t.popupWindow) {
            Choose(t.popupItem);
        } else {
            SelectBarItem(t.barItem, true);
            if ((popup = OpenPopupMenu())) SelectPopupItem(FirstSelectable(popup, 0, 1));
        }
        return;
    default: break;
    }
    if (!((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) return;
    // A letter: the item of the open popup, or else the bar item, with that access key.
    if (popup) {
        for (size_t i = 0; i < popup->items.size(); ++i)
            if (AccessKey(popup->items[i].text) == char(key) && Selectable(popup->items[i])) return Choose(int(i));
        return;
    }
    for (int i = 0; i < barCount; ++i)
        if (AccessKey(bar->items[size_t(i)].text) == char(key)) {
            SelectBarItem(i, true);
            if ((popup = OpenPopupMenu())) SelectPopupItem(FirstSelectable(popup, 0, 1));
            return;
        }
}

// What the modal loop hands over before dispatching: the pointer and the keys
// belong to the menu; everything else (timers, paints, posted messages) goes on.
bool FilterMenuMessage(MSG& msg) {
    POINT screen{short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam))};
    switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        ClientToScreen(msg.hwnd, &screen);
        break;
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONUP: break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: KeyPressed(UINT(msg.wParam)); return true;
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_MOUSEWHEEL: return true;
    case WM_NULL: return msg.hwnd == Tracking().owner;   // CancelMenu's wake-up
    default: return false;
    }
    switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: PointerMoved(screen); break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONUP: PointerReleased(screen); break;
    default: PointerPressed(screen); break;
    }
    return true;
}

// Takes down what the menu holds while it is open: the popup, the pointer grab
// and the capture.
void ReleaseMenuHolds(HWND owner) {
    MenuTracking& t = Tracking();
    ClosePopup();
    if (t.grabbed) UngrabPointer();
    t.grabbed = false;
    if (GetCapture() == owner) ReleaseCapture();
}

// Works in the window's menu bar until a command is chosen or the menu is left,
// starting with `item` selected, its popup open or not.
void TrackMenu(HWND owner, int item, bool open, bool selectFirst) {
    MenuTracking& t = Tracking();
    MenuRecord* bar = BarOf(owner);
    if (t.owner || !bar || item < 0 || item >= int(bar->items.size())) return;
    t = MenuTracking{};
    t.owner = owner;
    t.pointer = PointerPosition();
    SendMessageA(owner, WM_ENTERMENULOOP, FALSE, 0);
    SendMessageA(owner, WM_INITMENU, WPARAM(LookUpWindow(owner)->menu), 0);
    SetCapture(owner);
    // The capture alone sees only what X reports to the program; the grab brings
    // presses on other clients' windows and the root too, which end the menu.
    t.grabbed = GrabPointer(LookUpWindow(owner));
    SelectBarItem(item, open);
    MenuRecord* popup = OpenPopupMenu();
    if (selectFirst && popup) SelectPopupItem(FirstSelectable(popup, 0, 1));
    RunModalLoop([&] { return Tracking().done || !IsWindow(owner); }, FilterMenuMessage);
    UINT chosen = t.done ? t.chosen : 0;
    ReleaseMenuHolds(owner);
    t = MenuTracking{};
    RedrawBar(owner);
    // The menu closed: the selection that ends it.
    if (IsWindow(owner)) SendMessageA(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    if (IsWindow(owner)) SendMessageA(owner, WM_EXITMENULOOP, FALSE, 0);
    if (chosen && IsWindow(owner)) PostMessageA(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
}

// ---- Drawing ------------------------------------------------------------------------
// A caption with its access key underlined, its top-left corner at (x, y).
template <typename DrawText, typename FillLine>
void DrawMarkedText(const std::string& marked, int x, int y, const DrawText& drawText, const FillLine& fillLine) {
    Caption caption = CaptionOf(marked);
    drawText(caption.text, x, y);
    if (caption.key == std::string::npos) return;
    int before = TextWidth(caption.text.substr(0, caption.key));
    int width = TextWidth(caption.text.substr(caption.key, 1));
    int textWidth, textHeight;
    TextExtent(caption.text, &textWidth, &textHeight);
    fillLine(x + before, y + textHeight - 1, width);
}

void PaintPopup(WindowRecord* window) {
    MenuRecord* popup = OpenPopupMenu();
    int width = window->clientWidth, height = window->clientHeight;
    FillRect(window, 0, 0, width, height, FACE_COLOUR);
    DrawBevel(window, 0, 0, width, height, false);
    if (!popup || Tracking().popupWindow != window->handle) return;
    PopupLayout layout = LayoutPopup(popup);
    for (size_t i = 0; i < popup->items.size(); ++i) {
        const MenuItemRecord& item = popup->items[i];
        const RECT& r = layout.items[i];
        if (item.flags & MF_SEPARATOR) {
            int y = (r.top + r.bottom) / 2 - 1;
            DrawLine(window, r.left + 1, y, r.right - 2, y, SHADOW_COLOUR);
            DrawLine(window, r.left + 1, y + 1, r.right - 2, y + 1, LIGHT_COLOUR);
            continue;
        }
        bool selected = int(i) == Tracking().popupItem;
        if (selected) FillRect(window, r.left, r.top, r.right - r.left, r.bottom - r.top, HIGHLIGHT_COLOUR);
        int textWidth, textHeight;
        TextExtent("X", &textWidth, &textHeight);
        int y = r.top + (r.bottom - r.top - textHeight) / 2;
        auto draw = [&](Colour colour, int dx) {
            DrawMarkedText(
                item.text, r.left + TEXT_LEFT + dx, y + dx,
                [&](const std::string& text, int x, int ty) { DrawControlText(window, text, x, ty, colour); },
                [&](int x, int ly, int w) { FillRect(window, x, ly, w, 1, colour); });
        };
        if (!Selectable(item) && !selected) draw(LIGHT_COLOUR, 1);   // grey text standing out of the face
        draw(selected ? LIGHT_COLOUR : Selectable(item) ? TEXT_COLOUR : GREY_TEXT_COLOUR, 0);
    }
}

LRESULT CALLBACK MenuPopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(hwnd, &paint);
        if (WindowRecord* window = LookUpWindow(hwnd)) PaintPopup(window);
        EndPaint(hwnd, &paint);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

void PaintMenuBarItems(WindowRecord* window, const RECT& strip) {
    FillWholeRect(window, strip, FACE_COLOUR);
    MenuRecord* bar = LookUpMenu(window->menu);
    if (!bar) return;
    std::vector<std::pair<int, int>> spans = BarSpans(bar);
    int textWidth, textHeight;
    TextExtent("X", &textWidth, &textHeight);
    int y = strip.top + (strip.bottom - strip.top - textHeight) / 2;
    bool tracking = Tracking().owner == window->handle;
    for (size_t i = 0; i < bar->items.size(); ++i) {
        RECT item{strip.left + spans[i].first, strip.top + 1, strip.left + spans[i].second, strip.bottom - 1};
        if (tracking && int(i) == Tracking().barItem) {
            // Open: a thin sunken edge; selected from the keyboard: a thin raised one.
            bool open = Tracking().popupWindow != nullptr;
            Colour topLeft = open ? SHADOW_COLOUR : LIGHT_COLOUR, bottomRight = open ? LIGHT_COLOUR : SHADOW_COLOUR;
            FillWholeRect(window, RECT{item.left, item.top, item.right, item.top + 1}, topLeft);
            FillWholeRect(window, RECT{item.left, item.top, item.left + 1, item.bottom}, topLeft);
            FillWholeRect(window, RECT{item.left, item.bottom - 1, item.right, item.bottom}, bottomRight);
            FillWholeRect(window, RECT{item.right - 1, item.top, item.right, item.bottom}, bottomRight);
        }
        Colour colour = Selectable(bar->items[i]) ? TEXT_COLOUR : GREY_TEXT_COLOUR;
        DrawMarkedText(
            bar->items[i].text, item.left + BAR_PADDING, y,
            [&](const std::string& text, int x, int ty) { DrawWholeText(window, text, x, ty, colour); },
            [&](int x, int ly, int w) { FillWholeRect(window, RECT{x, ly, x + w, ly + 1}, colour); });
    }
}

void AttachCreationMenu(WindowRecord* window, const ClassRecord& cls, HMENU menu) {
    if (window->style & WS_CHILD) return;
    if (!LookUpMenu(menu)) menu = cls.menuName.empty() ? nullptr : LoadMenuA(GetModuleHandleA(nullptr), cls.menuName.c_str());
    window->menu = menu;
    window->menuBar = menu != nullptr;
}

void RegisterMenuClass() { RegisterBuiltInClass(POPUP_CLASS, MenuPopupProc, 0); }

bool IsMenuPopup(const WindowRecord* window) { return ClassOf(window).proc == MenuPopupProc; }

bool MenuKeyOrClick(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MenuTracking& t = Tracking();
    HWND top = TopLevelOf(window);
    switch (message) {
    case WM_NCLBUTTONDOWN: {
        if (wParam != HTMENU || t.owner) return false;
        int item = BarItemAt(top, POINT{short(LOWORD(lParam)), short(HIWORD(lParam))});
        if (item >= 0) TrackMenu(top, item, true, false);
        return true;
    }
    case WM_SYSKEYDOWN:
        // Alt pressed and released alone, or F10 released, enters the menu bar.
        t.altAlone = (wParam == VK_MENU && (!(HIWORD(lParam) & KF_REPEAT) || t.altAlone)) || wParam == VK_F10;
        return wParam == VK_F10;
    case WM_KEYDOWN: t.altAlone = false; return false;
    case WM_SYSKEYUP:
        if ((wParam != VK_MENU && wParam != VK_F10) || !t.altAlone) return false;
        t.altAlone = false;
        SendMessageA(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
        return true;
    case WM_SYSCHAR:
        // Alt+letter: the bar item with that access key, or, in a window
        // without a bar, whatever WM_SYSCOMMAND makes of it.
        SendMessageA(top, WM_SYSCOMMAND, SC_KEYMENU, wParam);
        return true;
    default: return false;
    }
}

void StartMenuFromKey(HWND window, char letter) {
    HWND top = TopLevelOf(window);
    MenuRecord* bar = BarOf(top);
    if (!bar || bar->items.empty()) return;
    if (letter == 0) return TrackMenu(top, 0, false, false);
    for (size_t i = 0; i < bar->items.size(); ++i)
        if (AccessKey(bar->items[i].text) == char(toupper((unsigned char)letter)))
            return TrackMenu(top, int(i), true, true);
}

void CancelMenu(HWND window) {
    MenuTracking& t = Tracking();
    if (!t.owner || t.done || (window && window != t.owner)) return;
    End(0);
    // Its modal loop may lie below another one (a box opened by a timer):
    // the popup, grab and capture go now, the loop ends when it runs again.
    ReleaseMenuHolds(t.owner);
    t.barItem = -1;
    RedrawBar(t.owner);
    // That loop waits for a message before it looks again.
    PostMessageA(t.owner, WM_NULL, 0, 0);
}

}  // namespace winx

using namespace winx;

extern "C" {

HMENU WINAPI LoadMenuA(HINSTANCE, LPCSTR name) {
    const WinxResource* resource = FindResourceEntry(WINX_RESOURCE_MENU, name);
    if (!resource || !resource->items || resource->itemCount == 0) return nullptr;
    size_t at = 0;
    return BuildMenu(resource->items, resource->itemCount, at);
}

HMENU WINAPI GetMenu(HWND window) {
    WindowRecord* record = LookUpWindow(window);
    return record && !record->parent ? record->menu : nullptr;
}

BOOL WINAPI SetMenu(HWND window, HMENU menu) {
    WindowRecord* record = LookUpWindow(window);
    if (!record || record->parent || (menu && !LookUpMenu(menu))) return FALSE;
    record->menu = menu;
    // The window keeps its rectangle; the client area gives up or takes the strip.
    SetMenuBarPresent(record, menu != nullptr);
    if ((record = LookUpWindow(window))) PaintNonClient(record);
    return TRUE;
}

BOOL WINAPI DestroyMenu(HMENU menu) {
    if (!LookUpMenu(menu)) return FALSE;
    for (WindowRecord& window : state.windows)
        if (window.used && window.menu == menu) SetMenu(window.handle, nullptr);
    FreeMenu(menu);
    return TRUE;
}

}  // extern "C"
