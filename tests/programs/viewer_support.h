// What the end-to-end tests of the model viewers (kx6, kx7a-c) share: the
// drawing area below the button strip, the model's silhouette in a capture,
// radio-button check marks, a drag held across several legs, and the fatal
// stop of a missing input file.
#pragma once

#include <string>
#include <vector>

#include "robot.h"

namespace viewer {

using namespace robot;

const int STRIP = 100;   // the button strip above the drawing area
// glClearColor(0.83, 0.82, 0.78) as the display shows it.
const Rgb BACKGROUND = {212, 209, 199};

// The pixels of the drawing area that are not background, a few pixels in from
// its border so the frame rectangle does not count.
struct Silhouette {
    int count = 0;
    int left = 0, right = -1, top = 0, bottom = -1;   // client coordinates; right < 0: empty
    std::vector<bool> mask;                           // row by row over the whole image
    int width() const { return right < 0 ? 0 : right - left + 1; }
    int height() const { return right < 0 ? 0 : bottom - top + 1; }
    double centreX() const { return (left + right + 1) / 2.0; }
    double centreY() const { return (top + bottom + 1) / 2.0; }
    // Half the drawing area's columns (or rows) of the bounding box, for messages.
    std::string describe() const;
};
Silhouette SilhouetteOf(const Image& image);
// Pixels in one silhouette and not in the other.
int MaskDifference(const Silhouette& a, const Silhouette& b);

// Whether the radio button shows its mark: the middle of its circle is dark.
bool IsChecked(Window radioButton);
// Waits until exactly the named radio button of `names` is checked.
void WaitChecked(Window window, const std::vector<std::string>& names, const std::string& checked);

// A drag with the left button held through several points: press at the first,
// one move straight to each of the others, `between` called after each move with
// the point's index (a check of what the program shows there), release at the end.
void HeldDrag(Window window, const std::vector<Point>& points, const std::function<void(int point)>& between);

// Waits until the capture's silhouette satisfies `condition` (which may explain in `why`).
Image WaitSilhouette(Window window, Process& process, const std::string& what,
                     const std::function<bool(const Silhouette&, std::string& why)>& condition);
// Waits until two captures in a row are the same: the program has drawn.
Image SettledCapture(Window window, Process& process);

// Starts `program` in `folder` without its input file and checks the fatal stop:
// a box captioned `caption` with `text`, OK, status 1.
void ExpectFatalStopWithoutInput(const std::string& program, const std::string& caption, const std::string& text);

// The same when the input `input` is there but no regular file: in turn a pipe
// without a writer, a link to /dev/zero and a folder of that name, with `files`
// beside it. Each is a file the program cannot open.
void ExpectFatalStopWithSpecialInput(const std::string& program, const std::string& caption, const std::string& text,
                                     const std::string& input, const std::vector<std::string>& files = {});

}   // namespace viewer
