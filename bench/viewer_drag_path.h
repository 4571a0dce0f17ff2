// What the viewer benchmark and the bare GLX program share: the window and
// viewport of the viewers, and the scripted drag both follow.
#pragma once

#include <cmath>

namespace viewer_bench {

// kx6's and kx7b's client area (700 x 600 outer) and its drawing viewport below the strip.
const int CLIENT_WIDTH = 692, CLIENT_HEIGHT = 566;
const int VIEWPORT_WIDTH = 692, VIEWPORT_HEIGHT = 466;
const int STRIP = 100;

const char BARE_TITLE[] = "KX bare GLX viewer";

// The pointer of a continuous drag in rotate mode, in client pixels, t seconds
// after it began: an ellipse around the drawing area's middle every 1.5 s, about
// 730 pixels a second, so that even at 350 moves a second each lands on a new pixel.
struct PointerPosition {
    int x, y;
};
inline PointerPosition DragPointer(double t) {
    const double turn = 2 * M_PI * t / 1.5;
    return {int(346 + 200 * std::cos(turn)), int(STRIP + 233 + 150 * std::sin(turn))};
}

}   // namespace viewer_bench
