// Menus: templates from the program's resources (LoadMenuA), the menu bar in a
// strip of the whole window above the client area, and its popups, drawn in the
// classic look. Working in a menu runs the one modal loop with the pointer
// captured by the menu's window (and grabbed from X), so timers and paints go
// on behind it; the chosen command is posted as WM_COMMAND once the popup has
// closed. A press outside the menu, or the program losing the focus, ends it
// without one.
#include "menu.h"

#include <algorithm>

namespace winx {
namespace {

const char POPUP_CLASS[] = "#32768";
const int BAR_PADDING = 7;    // left and right of a bar item's caption
const int ITEM_HEIGHT = 20;   // a popup item
const int SEPARATOR_HEIGHT = 8;
const int POPUP_BORDER = 3;      // the popup's raised edge and a pixel inside it
const int TEXT_LEFT = 20;        // room for a check mark
const int TEXT_RIGHT = 24;       // room for a submenu's arrow
const int KEYS_GAP = 16;         // between an item's caption and its keys
const int SUBMENU_OVERLAP = 3;   // a submenu covers this much of its parent's edge

// One level of a template: items up to the one marked WINX_MENU_END, each popup
// followed by its own level. A template cut short ends where it ends.
HMENU BuildMenu(const WinxMenuItemResource* items, size_t count, size_t& at, bool bar) {
    HMENU menu = NewMenu(bar);
    while (at < count) {
        const WinxMenuItemResource& item = items[at++];
        MenuItemRecord record{UINT(item.flags & ~WINX_MENU_END), item.id, item.text ? item.text : "", nullptr};
        // A separator is grayed and disabled, as Windows keeps it.
        if (record.flags & MF_SEPARATOR) record.flags |= MF_GRAYED | MF_DISABLED;
        if (item.flags & MF_POPUP) record.popup = BuildMenu(items, count, at, false);
        LookUpMenu(menu)->items.push_back(record);   // looked up again: building popups may move the table
        if (item.flags & WINX_MENU_END) break;
    }
    return menu;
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
// The bar items' spans, from the strip's left edge; an item marked
// MF_RIGHTJUSTIFY (MF_HELP) and those after it stand at the strip's right end,
// where the strip is wide enough.
std::vector<std::pair<int, int>> BarSpans(const MenuRecord* bar, int stripWidth) {
    std::vector<std::pair<int, int>> spans;
    int x = 0;
    size_t right = bar->items.size();
    for (size_t i = 0; i < bar->items.size(); ++i) {
        const MenuItemRecord& item = bar->items[i];
        if ((item.flags & MF_RIGHTJUSTIFY) && right == bar->items.size()) right = i;
        int width = TextWidth(CaptionOf(item.text).text) + 2 * BAR_PADDING;
        spans.emplace_back(x, x + width);
        x += width;
    }
    if (right < spans.size()) {
        int shift = stripWidth - spans.back().second;
        if (shift > 0)
            for (size_t i = right; i < spans.size(); ++i) spans[i].first += shift, spans[i].second += shift;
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

// An item's caption and, after a tab, the keys shown at the right ("Alt+F4").
std::pair<std::string, std::string> SplitAtTab(const std::string& text) {
    size_t tab = text.find('\t');
    if (tab == std::string::npos) return {text, ""};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

struct PopupLayout {
    int width = 0, height = 0;
    int keysRight = 0;         // the right edge of the keys column, client coordinates
    std::vector<RECT> items;   // client coordinates
};

PopupLayout LayoutPopup(const MenuRecord* popup) {
    PopupLayout layout;
    int widest = 0, widestKeys = 0;
    for (const MenuItemRecord& item : popup->items) {
        auto [caption, keys] = SplitAtTab(item.text);
        widest = std::max(widest, TextWidth(CaptionOf(caption).text));
        if (!keys.empty()) widestKeys = std::max(widestKeys, TextWidth(keys));
    }
    int keysColumn = widestKeys ? widestKeys + KEYS_GAP : 0;
    layout.width = std::max(widest + keysColumn + TEXT_LEFT + TEXT_RIGHT, 80) + 2 * POPUP_BORDER;
    layout.keysRight = layout.width - POPUP_BORDER - TEXT_RIGHT;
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

bool Notify() { return !(Tracking().popupFlags & TPM_NONOTIFY); }

MenuRecord* BarOf(HWND owner) {
    WindowRecord* window = LookUpWindow(owner);
    return window ? LookUpMenu(window->menu) : nullptr;
}

MenuRecord* LevelMenu(size_t level) {
    MenuTracking& t = Tracking();
    return level < t.levels.size() ? LookUpMenu(t.levels[level].menu) : nullptr;
}

// The innermost open popup's level, or -1.
int Innermost() { return int(Tracking().levels.size()) - 1; }

void RedrawBar(HWND owner) {
    WindowRecord* window = LookUpWindow(owner);
    if (!window || !window->xwhole || !window->mapped) return;
    RECT strip = MenuBarRectOf(window);
    if (strip.bottom <= strip.top) return;
    RECT whole = WholeRectOf(window, window->rect);
    OffsetRect(&strip, window->rect.left - whole.left, window->rect.top - whole.top);
    PaintMenuBarItems(window, strip);
}

// Closes the popups from `level` inwards, the innermost first.
void CloseLevels(size_t level) {
    MenuTracking& t = Tracking();
    while (t.levels.size() > level) {
        MenuLevel closing = t.levels.back();
        t.levels.pop_back();
        if (IsWindow(closing.window)) DestroyWindow(closing.window);
        if (Notify() && IsWindow(t.owner)) SendMessageA(t.owner, WM_UNINITMENUPOPUP, WPARAM(closing.menu), 0);
    }
    if (!t.levels.empty() && IsWindow(t.levels.back().window)) InvalidateRect(t.levels.back().window, nullptr, TRUE);
}

void SelectItem(size_t level, int item) {
    MenuTracking& t = Tracking();
    if (level >= t.levels.size() || item == t.levels[level].item) return;
    CloseLevels(level + 1);
    t.levels[level].item = item;
    if (t.levels[level].window) InvalidateRect(t.levels[level].window, nullptr, TRUE);
    // The owner hears of every item highlighted: its identifier (a popup's
    // place), its state and MF_HILITE, with the popup's menu.
    MenuRecord* popup = LevelMenu(level);
    if (!popup || item < 0 || item >= int(popup->items.size())) return;
    const MenuItemRecord& chosen = popup->items[size_t(item)];
    UINT flags = MF_HILITE | (chosen.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP)) |
                 (chosen.popup ? MF_POPUP : 0) | (t.system ? MF_SYSMENU : 0);
    UINT id = chosen.popup ? UINT(item) : chosen.id;
    SendMessageA(t.owner, WM_MENUSELECT, MAKEWPARAM(id, flags), LPARAM(t.levels[level].menu));
}

// Opens `menu` as the next level at (x, y) on the screen, moved to stay on it;
// a submenu that would leave the screen on the right opens on its parent's left
// (`leftEdge`). `place` is the item's place in the menu it opens from.
void OpenLevel(HMENU menu, int x, int y, int place, int leftEdge) {
    MenuTracking& t = Tracking();
    if (!LookUpMenu(menu) || LookUpMenu(menu)->items.empty()) return;
    if (Notify()) SendMessageA(t.owner, WM_INITMENUPOPUP, WPARAM(menu), MAKELPARAM(place, t.system ? 1 : 0));
    MenuRecord* popup = LookUpMenu(menu);
    if (!popup || popup->items.empty() || !IsWindow(t.owner) || t.done) return;
    PopupLayout layout = LayoutPopup(popup);
    int screenWidth, screenHeight;
    ScreenSize(&screenWidth, &screenHeight);
    if (x + layout.width > screenWidth && leftEdge >= 0) x = leftEdge - layout.width;
    x = std::max(0, std::min(x, screenWidth - layout.width));
    y = std::max(0, std::min(y, screenHeight - layout.height));
    // Disabled, so that showing it takes no activation; the pointer is captured
    // by the owner anyway. Its text is the caption of the item that opens it, by
    // which tools find it.
    std::string caption = "";
    if (t.levels.empty() && t.fromBar) {
        MenuRecord* bar = BarOf(t.owner);
        if (bar && t.barItem >= 0 && t.barItem < int(bar->items.size()))
            caption = CaptionOf(bar->items[size_t(t.barItem)].text).text;
    } else if (!t.levels.empty()) {
        MenuRecord* parent = LevelMenu(t.levels.size() - 1);
        int item = t.levels.back().item;
        if (parent && item >= 0 && item < int(parent->items.size()))
            caption = CaptionOf(SplitAtTab(parent->items[size_t(item)].text).first).text;
    }
    t.levels.push_back(MenuLevel{menu, nullptr, -1});
    HWND window = CreateWindowExA(0, POPUP_CLASS, caption.c_str(), WS_POPUP | WS_DISABLED, x, y, layout.width,
                                  layout.height, t.owner, nullptr, nullptr, nullptr);
    if (!window) {
        t.levels.pop_back();
        return;
    }
    t.levels.back().window = window;
    ShowWindow(window, SW_SHOWNOACTIVATE);
}

// The popup of the selected bar item, below it.
void OpenBarPopup() {
    MenuTracking& t = Tracking();
    MenuRecord* bar = BarOf(t.owner);
    WindowRecord* owner = LookUpWindow(t.owner);
    if (!bar || !owner || t.barItem < 0 || t.barItem >= int(bar->items.size()) || !t.levels.empty()) return;
    HMENU popup = bar->items[size_t(t.barItem)].popup;
    if (!popup) return;
    RECT strip = BarOnScreen(owner);
    OpenLevel(popup, strip.left + BarSpans(bar, strip.right - strip.left)[size_t(t.barItem)].first, strip.bottom,
              t.barItem, -1);
}

// The submenu of the highlighted item of `level`, at that item's right.
void OpenSubmenu(size_t level) {
    MenuTracking& t = Tracking();
    MenuRecord* menu = LevelMenu(level);
    if (!menu || level + 1 != t.levels.size()) return;
    int item = t.levels[level].item;
    if (item < 0 || item >= int(menu->items.size()) || !menu->items[size_t(item)].popup) return;
    if (!Selectable(menu->items[size_t(item)])) return;   // a grayed popup item opens nothing
    RECT rect;
    GetWindowRect(t.levels[level].window, &rect);
    PopupLayout layout = LayoutPopup(menu);
    OpenLevel(menu->items[size_t(item)].popup, rect.right - SUBMENU_OVERLAP,
              rect.top + layout.items[size_t(item)].top - POPUP_BORDER, item, rect.left + SUBMENU_OVERLAP);
}

void SelectBarItem(int item, bool open) {
    MenuTracking& t = Tracking();
    if (item != t.barItem || !open) CloseLevels(0);
    t.barItem = item;
    if (WindowRecord* owner = LookUpWindow(t.owner))
        SendMessageA(t.owner, WM_MENUSELECT, MAKEWPARAM(item, MF_POPUP | MF_HILITE), LPARAM(owner->menu));
    if (open && t.levels.empty()) OpenBarPopup();
    RedrawBar(t.owner);
}

void End(UINT command) {
    Tracking().done = true;
    Tracking().chosen = command;
}

// A bar item that opens no popup is a command of its own: chosen, it ends the menu.
bool ChooseBarCommand(int item) {
    MenuRecord* bar = BarOf(Tracking().owner);
    if (!bar || item < 0 || item >= int(bar->items.size()) || bar->items[size_t(item)].popup) return false;
    if (Selectable(bar->items[size_t(item)])) End(bar->items[size_t(item)].id);
    return true;
}

int FirstSelectable(const MenuRecord* popup, int from, int step) {
    int count = int(popup->items.size());
    for (int n = 0; n < count; ++n) {
        int i = ((from + step * n) % count + count) % count;
        if (Highlightable(popup->items[size_t(i)])) return i;
    }
    return -1;
}

// The item `item` of `level` chosen: a command ends the menu, a popup item opens
// its submenu with its first item highlighted.
void Choose(size_t level, int item, bool fromKeys) {
    MenuRecord* popup = LevelMenu(level);
    if (!popup || item < 0 || item >= int(popup->items.size())) return;
    const MenuItemRecord& chosen = popup->items[size_t(item)];
    if (chosen.popup) {
        SelectItem(level, item);
        OpenSubmenu(level);
        if (fromKeys && Tracking().levels.size() > level + 1)
            if (MenuRecord* sub = LevelMenu(level + 1)) SelectItem(level + 1, FirstSelectable(sub, 0, 1));
        return;
    }
    if (Selectable(chosen)) End(chosen.id);
}

int BarItemAt(HWND window, POINT screen) {
    WindowRecord* owner = LookUpWindow(window);
    MenuRecord* bar = BarOf(window);
    if (!owner || !bar) return -1;
    RECT strip = BarOnScreen(owner);
    if (screen.y < strip.top || screen.y >= strip.bottom) return -1;
    std::vector<std::pair<int, int>> spans = BarSpans(bar, strip.right - strip.left);
    for (size_t i = 0; i < spans.size(); ++i)
        if (screen.x >= strip.left + spans[i].first && screen.x < strip.left + spans[i].second) return int(i);
    return -1;
}

// The innermost open popup under the point, or -1.
int LevelAt(POINT screen) {
    MenuTracking& t = Tracking();
    for (int level = Innermost(); level >= 0; --level) {
        RECT rect;
        if (t.levels[size_t(level)].window && GetWindowRect(t.levels[size_t(level)].window, &rect) &&
            screen.x >= rect.left && screen.x < rect.right && screen.y >= rect.top && screen.y < rect.bottom)
            return level;
    }
    return -1;
}

int ItemAt(size_t level, POINT screen) {
    MenuRecord* popup = LevelMenu(level);
    RECT rect;
    if (!popup || !GetWindowRect(Tracking().levels[level].window, &rect)) return -1;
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
    int bar = t.fromBar ? BarItemAt(t.owner, screen) : -1;
    if (bar >= 0 && bar != t.barItem && !t.levels.empty()) {
        SelectBarItem(bar, true);
        return;
    }
    int level = LevelAt(screen);
    if (level >= 0) {
        int item = ItemAt(size_t(level), screen);
        MenuRecord* popup = LevelMenu(size_t(level));
        if (!popup || item < 0 || !Highlightable(popup->items[size_t(item)])) item = -1;
        if (item != t.levels[size_t(level)].item) {
            SelectItem(size_t(level), item);
            // The pointer resting on a popup item opens its submenu.
            OpenSubmenu(size_t(level));
        }
    } else if (!t.levels.empty()) {
        // Off the menus: the innermost popup's highlight goes, unless it opened the next.
        int innermost = Innermost();
        MenuRecord* popup = LevelMenu(size_t(innermost));
        int item = t.levels.back().item;
        if (popup && item >= 0 && !popup->items[size_t(item)].popup) SelectItem(size_t(innermost), -1);
    }
}

void PointerPressed(POINT screen) {
    MenuTracking& t = Tracking();
    int bar = t.fromBar ? BarItemAt(t.owner, screen) : -1;
    if (bar >= 0) {
        // A second click on the open item closes the menu.
        if (bar == t.barItem && !t.levels.empty())
            End(0);
        else
            SelectBarItem(bar, true);
        return;
    }
    if (LevelAt(screen) >= 0) return;
    // Anywhere else: no command. The menu closes now and ends with the release,
    // which it takes too.
    CloseLevels(0);
    t.barItem = -1;
    RedrawBar(t.owner);
    t.endOnRelease = true;
}

void PointerReleased(POINT screen, UINT message) {
    MenuTracking& t = Tracking();
    if (t.endOnRelease) return End(0);
    int barItem = t.fromBar ? BarItemAt(t.owner, screen) : -1;
    if (barItem >= 0 && barItem == t.barItem && t.levels.empty() && ChooseBarCommand(barItem)) return;
    int level = LevelAt(screen);
    if (level < 0) return;
    // A popup menu at a point takes the right button only with TPM_RIGHTBUTTON.
    bool right = message == WM_RBUTTONUP || message == WM_NCRBUTTONUP;
    if (right && !t.fromBar && !(t.popupFlags & TPM_RIGHTBUTTON)) return;
    Choose(size_t(level), ItemAt(size_t(level), screen), false);
}

// A letter with no item: the owner is asked (WM_MENUCHAR) what it means.
void AskOwnerAboutLetter(UINT key, int level) {
    MenuTracking& t = Tracking();
    WindowRecord* owner = LookUpWindow(t.owner);
    HMENU menu = level >= 0 ? t.levels[size_t(level)].menu : owner ? owner->menu : nullptr;
    if (!menu) return;
    WPARAM character = key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
    UINT flags = (level >= 0 ? MF_POPUP : 0) | (t.system ? MF_SYSMENU : 0);
    LRESULT answer = SendMessageA(t.owner, WM_MENUCHAR, MAKEWPARAM(character, flags), LPARAM(menu));
    int item = LOWORD(answer);
    switch (HIWORD(answer)) {
    case MNC_CLOSE: End(0); break;
    case MNC_EXECUTE:
        if (level >= 0) Choose(size_t(level), item, true);
        break;
    case MNC_SELECT:
        if (level >= 0) SelectItem(size_t(level), item);
        break;
    default: break;
    }
}

void KeyPressed(UINT key) {
    MenuTracking& t = Tracking();
    MenuRecord* bar = t.fromBar ? BarOf(t.owner) : nullptr;
    if (t.fromBar && !bar) return End(0);
    int level = Innermost();
    MenuRecord* popup = level >= 0 ? LevelMenu(size_t(level)) : nullptr;
    int barCount = bar ? int(bar->items.size()) : 0;
    switch (key) {
    case VK_ESCAPE:
        // The innermost popup closes first; the bar's popup leaves its bar item
        // selected; then the menu ends.
        if (level > 0 || (level == 0 && t.fromBar)) {
            CloseLevels(size_t(level));
            RedrawBar(t.owner);
        } else {
            End(0);
        }
        return;
    case VK_MENU:
    case VK_F10: return End(0);
    case VK_LEFT:
        if (level > 0) return CloseLevels(size_t(level));
        if (bar && barCount) {
            bool open = level >= 0;
            SelectBarItem(((t.barItem - 1) % barCount + barCount) % barCount, open);
            if (open && (popup = LevelMenu(0))) SelectItem(0, FirstSelectable(popup, 0, 1));
        }
        return;
    case VK_RIGHT:
        if (popup && t.levels.back().item >= 0 && popup->items[size_t(t.levels.back().item)].popup &&
            Selectable(popup->items[size_t(t.levels.back().item)]))
            return Choose(size_t(level), t.levels.back().item, true);
        if (bar && barCount) {
            bool open = level >= 0;
            SelectBarItem((t.barItem + 1) % barCount, open);
            if (open && (popup = LevelMenu(0))) SelectItem(0, FirstSelectable(popup, 0, 1));
        }
        return;
    case VK_DOWN:
    case VK_UP: {
        int step = key == VK_DOWN ? 1 : -1;
        if (level < 0) {
            if (!bar) return;
            SelectBarItem(t.barItem, true);
            if ((popup = LevelMenu(0))) SelectItem(0, FirstSelectable(popup, step > 0 ? 0 : -1, step));
        } else if (popup) {
            int from = t.levels.back().item;
            SelectItem(size_t(level), FirstSelectable(popup, from < 0 ? (step > 0 ? 0 : -1) : from + step, step));
        }
        return;
    }
    case VK_RETURN:
        if (level >= 0) {
            Choose(size_t(level), t.levels.back().item, true);
        } else if (bar && !ChooseBarCommand(t.barItem)) {
            SelectBarItem(t.barItem, true);
            if ((popup = LevelMenu(0))) SelectItem(0, FirstSelectable(popup, 0, 1));
        }
        return;
    default: break;
    }
    if (!((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) return;
    // A letter: the item of the innermost popup, or else the bar item, with that access key.
    if (popup) {
        for (size_t i = 0; i < popup->items.size(); ++i)
            if (AccessKey(SplitAtTab(popup->items[i].text).first) == char(key) && Selectable(popup->items[i])) {
                // The item is highlighted (WM_MENUSELECT) before it is chosen, as on Windows.
                SelectItem(size_t(level), int(i));
                return Choose(size_t(level), int(i), true);
            }
        return AskOwnerAboutLetter(key, level);
    }
    for (int i = 0; i < barCount; ++i)
        if (AccessKey(bar->items[size_t(i)].text) == char(key)) {
            SelectBarItem(i, true);
            if (ChooseBarCommand(i)) return;
            if ((popup = LevelMenu(0))) SelectItem(0, FirstSelectable(popup, 0, 1));
            return;
        }
    AskOwnerAboutLetter(key, -1);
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
    case WM_MBUTTONUP: ClientToScreen(msg.hwnd, &screen); break;
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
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
    case WM_NCMBUTTONUP: PointerReleased(screen, msg.message); break;
    default: PointerPressed(screen); break;
    }
    return true;
}

// Takes down what the menu holds while it is open: the popups, the pointer grab
// and the capture.
void ReleaseMenuHolds(HWND owner) {
    MenuTracking& t = Tracking();
    CloseLevels(0);
    KeepContentsUnderMenus(owner, false);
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
    t.fromBar = true;
    t.pointer = PointerPosition();
    SendMessageA(owner, WM_ENTERMENULOOP, FALSE, 0);
    SendMessageA(owner, WM_INITMENU, WPARAM(LookUpWindow(owner)->menu), 0);
    SetCapture(owner);
    // The capture alone sees only what X reports to the program; the grab brings
    // presses on other clients' windows and the root too, which end the menu.
    t.grabbed = GrabPointer(LookUpWindow(owner));
    KeepContentsUnderMenus(owner, true);
    SelectBarItem(item, open);
    MenuRecord* popup = LevelMenu(0);
    if (selectFirst && popup) SelectItem(0, FirstSelectable(popup, 0, 1));
    if (selectFirst && !popup) ChooseBarCommand(item);   // Alt and the access key of a command in the bar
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

// A popup menu at a screen point (TrackPopupMenu), or the window's system menu.
UINT TrackPopup(HMENU menu, UINT flags, int x, int y, HWND owner, bool system) {
    MenuTracking& t = Tracking();
    MenuRecord* popup = LookUpMenu(menu);
    if (t.owner || !popup || !IsWindow(owner)) return 0;
    t = MenuTracking{};
    t.owner = owner;
    t.fromBar = false;
    t.system = system;
    t.popupFlags = flags;
    bool notify = Notify();
    t.pointer = PointerPosition();
    if (notify) SendMessageA(owner, WM_ENTERMENULOOP, TRUE, 0);
    if (notify && IsWindow(owner)) SendMessageA(owner, WM_INITMENU, WPARAM(menu), 0);
    UINT chosen = 0;
    if (IsWindow(owner) && (popup = LookUpMenu(menu))) {
        PopupLayout layout = LayoutPopup(popup);
        if (flags & TPM_CENTERALIGN)
            x -= layout.width / 2;
        else if (flags & TPM_RIGHTALIGN)
            x -= layout.width;
        if (flags & TPM_VCENTERALIGN)
            y -= layout.height / 2;
        else if (flags & TPM_BOTTOMALIGN)
            y -= layout.height;
        SetCapture(owner);
        t.grabbed = GrabPointer(LookUpWindow(owner));
        KeepContentsUnderMenus(owner, true);
        OpenLevel(menu, x, y, 0, -1);
        if (!t.levels.empty()) RunModalLoop([&] { return Tracking().done || !IsWindow(owner); }, FilterMenuMessage);
        chosen = t.done ? t.chosen : 0;
        ReleaseMenuHolds(owner);
    }
    t = MenuTracking{};
    // TPM_NONOTIFY keeps back the menu's opening and its popups' messages, not
    // the selections and the loop's end, as under Wine.
    if (IsWindow(owner)) SendMessageA(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    if (IsWindow(owner)) SendMessageA(owner, WM_EXITMENULOOP, TRUE, 0);
    return chosen;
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

// The check mark of a checked item (a radio item's is a dot), centred in the
// room left of the text.
void DrawCheck(WindowRecord* window, const RECT& r, bool radio, Colour colour) {
    int cx = r.left + TEXT_LEFT / 2, cy = (r.top + r.bottom) / 2;
    if (radio) {
        const int rows[] = {1, 2, 3, 3, 3, 2, 1};   // half-widths of a small disc
        for (int i = 0; i < 7; ++i) FillRect(window, cx - rows[i], cy - 3 + i, 2 * rows[i] + 1, 1, colour);
        return;
    }
    // A tick of three pixels' thickness: down to the right, then up.
    for (int i = 0; i < 3; ++i) FillRect(window, cx - 3 + i, cy - 1 + i, 1, 3, colour);
    for (int i = 0; i < 4; ++i) FillRect(window, cx + i, cy + 1 - i, 1, 3, colour);
}

// The arrow of an item that opens a submenu, at its right.
void DrawSubmenuArrow(WindowRecord* window, const RECT& r, Colour colour) {
    int x = r.right - TEXT_RIGHT / 2 - 2, cy = (r.top + r.bottom) / 2;
    for (int i = 0; i < 4; ++i) FillRect(window, x + i, cy - 3 + i, 1, 7 - 2 * i, colour);
}

void PaintPopup(WindowRecord* window) {
    int width = window->clientWidth, height = window->clientHeight;
    FillRect(window, 0, 0, width, height, FACE_COLOUR);
    DrawBevel(window, 0, 0, width, height, false);
    MenuTracking& t = Tracking();
    size_t level = 0;
    while (level < t.levels.size() && t.levels[level].window != window->handle) ++level;
    MenuRecord* popup = LevelMenu(level);
    if (!popup) return;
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
        bool selected = int(i) == t.levels[level].item;
        if (selected) FillRect(window, r.left, r.top, r.right - r.left, r.bottom - r.top, HIGHLIGHT_COLOUR);
        int textWidth, textHeight;
        TextExtent("X", &textWidth, &textHeight);
        int y = r.top + (r.bottom - r.top - textHeight) / 2;
        auto [caption, keys] = SplitAtTab(item.text);
        auto draw = [&](Colour colour, int dx) {
            DrawMarkedText(
                caption, r.left + TEXT_LEFT + dx, y + dx,
                [&](const std::string& text, int x, int ty) { DrawControlText(window, text, x, ty, colour); },
                [&](int x, int ly, int w) { FillRect(window, x, ly, w, 1, colour); });
            if (!keys.empty()) DrawControlText(window, keys, layout.keysRight - TextWidth(keys) + dx, y + dx, colour);
            if (item.flags & MF_CHECKED) {
                RECT shifted{r.left + dx, r.top + dx, r.right + dx, r.bottom + dx};
                DrawCheck(window, shifted, (item.flags & MFT_RADIOCHECK) != 0, colour);
            }
            if (item.popup) {
                RECT shifted{r.left + dx, r.top + dx, r.right + dx, r.bottom + dx};
                DrawSubmenuArrow(window, shifted, colour);
            }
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

}   // namespace

void PaintMenuBarItems(WindowRecord* window, const RECT& strip) {
    FillWholeRect(window, strip, FACE_COLOUR);
    MenuRecord* bar = LookUpMenu(window->menu);
    if (!bar) return;
    std::vector<std::pair<int, int>> spans = BarSpans(bar, strip.right - strip.left);
    int textWidth, textHeight;
    TextExtent("X", &textWidth, &textHeight);
    int y = strip.top + (strip.bottom - strip.top - textHeight) / 2;
    bool tracking = Tracking().owner == window->handle;
    for (size_t i = 0; i < bar->items.size(); ++i) {
        RECT item{strip.left + spans[i].first, strip.top + 1, strip.left + spans[i].second, strip.bottom - 1};
        if (tracking && int(i) == Tracking().barItem) {
            // Open: a thin sunken edge; selected from the keyboard: a thin raised one.
            bool open = !Tracking().levels.empty();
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
            [&](int x, int ly, int w) {
                FillWholeRect(window, RECT{x, ly, x + w, ly + 1}, colour);
            });
    }
}

void AttachCreationMenu(WindowRecord* window, const ClassRecord& cls, HMENU menu) {
    if (window->style & WS_CHILD) return;
    if (!LookUpMenu(menu))
        menu = cls.menuName.empty() ? nullptr : LoadMenuA(GetModuleHandleA(nullptr), cls.menuName.c_str());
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

namespace {

// The system menu of a German Windows as Wine shows it (its texts in the ANSI
// code page), its Close item the default.
HMENU MakeSystemMenu() {
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, SC_RESTORE, "&Wiederherstellen");
    AppendMenuA(menu, MF_STRING, SC_MOVE, "&Verschieben");
    AppendMenuA(menu, MF_STRING, SC_SIZE,
                "&Gr\xf6\xdf"
                "e");
    AppendMenuA(menu, MF_STRING, SC_MINIMIZE, "Mi&nimieren");
    AppendMenuA(menu, MF_STRING, SC_MAXIMIZE, "Ma&ximieren");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, SC_CLOSE,
                "&Schlie\xdf"
                "en\tAlt+F4");
    SetMenuDefaultItem(menu, SC_CLOSE, FALSE);
    return menu;
}

// Before it shows, the system menu's items are enabled as the window's state and
// style allow.
void UpdateSystemMenu(HWND window, HMENU menu) {
    WindowRecord* record = LookUpWindow(window);
    if (!record) return;
    bool maximized = record->maximized, minimized = record->minimized;
    DWORD style = record->style;
    auto enable = [&](UINT command, bool on) {
        EnableMenuItem(menu, command, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    };
    enable(SC_RESTORE, maximized || minimized);
    enable(SC_MOVE, !maximized);
    enable(SC_SIZE, !maximized && !minimized && (style & WS_THICKFRAME));
    enable(SC_MINIMIZE, !minimized && (style & WS_MINIMIZEBOX));
    enable(SC_MAXIMIZE, !maximized && (style & WS_MAXIMIZEBOX));
}

// Alt+Space: the system menu below the window's top-left corner; its command
// comes as WM_SYSCOMMAND.
void TrackSystemMenu(HWND top) {
    HMENU menu = GetSystemMenu(top, FALSE);
    WindowRecord* record = LookUpWindow(top);
    if (!menu || !record) return;
    UpdateSystemMenu(top, menu);
    POINT corner{0, 0};
    ClientToScreen(top, &corner);
    if (record->menuBar) corner.y -= MENU_BAR_HEIGHT;
    UINT chosen = TrackPopup(menu, TPM_LEFTALIGN | TPM_TOPALIGN, corner.x, corner.y, top, true);
    if (chosen && IsWindow(top)) PostMessageA(top, WM_SYSCOMMAND, chosen, 0);
}

}   // namespace

void StartMenuFromKey(HWND window, char letter) {
    HWND top = TopLevelOf(window);
    if (letter == ' ') return TrackSystemMenu(top);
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

}   // namespace winx

using namespace winx;

extern "C" {

HMENU WINAPI LoadMenuA(HINSTANCE, LPCSTR name) {
    const WinxResource* resource = FindResourceEntry(WINX_RESOURCE_MENU, name);
    if (!resource || !resource->items || resource->itemCount == 0) return nullptr;
    size_t at = 0;
    return BuildMenu(resource->items, resource->itemCount, at, true);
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

BOOL WINAPI TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS) {
    if (!LookUpMenu(menu) || !IsWindow(owner) || Tracking().owner) return FALSE;
    UINT chosen = TrackPopup(menu, flags, x, y, owner, false);
    if (flags & TPM_RETURNCMD) return BOOL(chosen);
    // The command comes once the popup has closed, as from the menu bar.
    if (chosen && IsWindow(owner)) PostMessageA(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

BOOL WINAPI EndMenu(void) {
    if (!Tracking().owner) return FALSE;
    CancelMenu();
    return TRUE;
}

HMENU WINAPI GetSystemMenu(HWND window, BOOL revert) {
    if (!IsWindow(window)) return nullptr;
    auto& menus = state.resourceArea.systemMenus;
    auto found = menus.find(window);
    if (found != menus.end() && !LookUpMenu(found->second)) {
        menus.erase(found);
        found = menus.end();
    }
    if (revert) {
        // Back to the system's menu: the window's copy goes.
        if (found != menus.end()) {
            FreeMenu(found->second);
            menus.erase(found);
        }
        return nullptr;
    }
    if (found != menus.end()) return found->second;
    return menus[window] = MakeSystemMenu();
}

BOOL WINAPI DestroyMenu(HMENU menu) {
    if (!LookUpMenu(menu)) return FALSE;
    for (WindowRecord& window : state.windows)
        if (window.used && window.menu == menu) SetMenu(window.handle, nullptr);
    FreeMenu(menu);
    return TRUE;
}

}   // extern "C"
