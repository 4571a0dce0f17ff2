// The rectangle helpers: a rectangle holds the points left <= x < right,
// top <= y < bottom, and is empty when it holds none.
#include "internal.h"

#include <algorithm>

extern "C" {

// Sets, compares and combines rectangles in plain coordinate arithmetic, with no state between
// calls. A null pointer makes each call return FALSE, except IsRectEmpty, which counts it as
// empty. IsRectEmpty is the shared test behind the intersection, union and subtraction, which
// write an all-zero rectangle when nothing is left. They finish reading their sources before they
// write, so the destination may be one of them.
BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (!rect) return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL WINAPI CopyRect(LPRECT destination, const RECT* source) {
    if (!destination || !source) return FALSE;
    *destination = *source;
    return TRUE;
}

// Negative amounts shrink, and the edges may cross: {0, 0, 10, 10} by -6 becomes {6, 6, 4, 4},
// which IsRectEmpty counts as empty.
BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    *rect = RECT{rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy};
    return TRUE;
}

BOOL WINAPI IsRectEmpty(const RECT* rect) { return !rect || rect->right <= rect->left || rect->bottom <= rect->top; }

BOOL WINAPI IntersectRect(LPRECT destination, const RECT* a, const RECT* b) {
    if (!destination || !a || !b) return FALSE;
    // The larger of the near edges and the smaller of the far ones. For {0, 0, 10, 10} and {10, 0,
    // 20, 10} both left and right come to 10, so rectangles that merely touch don't meet.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    // No common point: an empty rectangle.
    if (IsRectEmpty(a) || IsRectEmpty(b) || IsRectEmpty(&r)) {
        *destination = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *destination = r;
    return TRUE;
}

// Gives the smallest rectangle around both, which can include points in neither. FALSE means both
// were empty.
BOOL WINAPI UnionRect(LPRECT destination, const RECT* a, const RECT* b) {
    if (!destination || !a || !b) return FALSE;
    // An empty rectangle adds nothing.
    if (IsRectEmpty(a)) {
        *destination = IsRectEmpty(b) ? RECT{0, 0, 0, 0} : *b;
    } else if (IsRectEmpty(b)) {
        *destination = *a;
    } else {
        *destination = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                            std::max(a->bottom, b->bottom)};
    }
    return !IsRectEmpty(destination);
}

BOOL WINAPI SubtractRect(LPRECT destination, const RECT* a, const RECT* b) {
    if (!destination || !a || !b) return FALSE;
    // Starts as the whole of a, which remains the answer when b misses it or cuts just a corner or
    // a middle strip.
    RECT r = *a, cut;
    // Only a cut across the whole width or height leaves a rectangle smaller.
    if (IntersectRect(&cut, a, b)) {
        // Taking {60, 0, 200, 50} from {0, 0, 100, 50} cuts {60, 0, 100, 50}: full height, at the
        // right edge, so the second branch leaves {0, 0, 60, 50}. If b covers a, this first branch
        // moves top down to bottom and the result is empty.
        if (cut.left == a->left && cut.right == a->right) {
            if (cut.top == a->top)
                r.top = cut.bottom;
            else if (cut.bottom == a->bottom)
                r.bottom = cut.top;
        } else if (cut.top == a->top && cut.bottom == a->bottom) {
            if (cut.left == a->left)
                r.left = cut.right;
            else if (cut.right == a->right)
                r.right = cut.left;
        }
    }
    if (IsRectEmpty(&r)) {
        *destination = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *destination = r;
    return TRUE;
}

// Compares edges, not points: two empty rectangles with different coordinates are unequal.
BOOL WINAPI EqualRect(const RECT* a, const RECT* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL WINAPI PtInRect(const RECT* rect, POINT point) {
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

}   // extern "C"
