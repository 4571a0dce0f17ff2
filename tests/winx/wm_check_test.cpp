// A window manager announces itself with _NET_SUPPORTING_WM_CHECK on the root
// window, naming a window whose own property names itself. A property left by
// a manager that has gone (or one that names another window) means nobody
// manages the windows: the program must then take the keyboard focus itself.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "robot.h"
#include "robot_gtest.h"

namespace {

using namespace robot;

class ManagerCheckTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        root = DefaultRootWindow(display);
        check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
        saved = ReadCheck(root, &hadOne);
    }
    void TearDown() override {
        // What a real manager announced stays as it was.
        if (hadOne)
            SetCheck(root, saved);
        else
            XDeleteProperty(display, root, check);
        for (::Window window : made) XDestroyWindow(display, window);
        XCloseDisplay(display);
        EndToEndTest::TearDown();
    }
    ::Window ReadCheck(::Window window, bool* found) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        *found = XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                                    &data) == Success &&
                 data && count == 1;
        ::Window value = *found ? ::Window(*reinterpret_cast<long*>(data)) : 0;
        if (data) XFree(data);
        return value;
    }
    void SetCheck(::Window on, ::Window value) {
        long data = long(value);
        XChangeProperty(display, on, check, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&data), 1);
        XSync(display, False);
    }
    ::Window MakeWindow() {
        ::Window window = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
        made.push_back(window);
        return window;
    }

    Display* display = nullptr;
    ::Window root = 0;
    Atom check = 0;
    ::Window saved = 0;
    bool hadOne = false;
    std::vector<::Window> made;
};

TEST_F(ManagerCheckTest, ALeftoverAnnouncementDoesNotKeepTheFocusAway) {
    struct Case {
        const char* what;
        bool windowExists;
        bool pointsBack;
    } cases[] = {
        {"the window it names is gone", false, false},
        {"the window it names does not name itself", true, false},
    };
    for (const Case& c : cases) {
        ::Window named = MakeWindow();
        if (c.pointsBack) SetCheck(named, named);
        if (!c.windowExists) {
            XDestroyWindow(display, named);
            made.pop_back();
            XSync(display, False);
        }
        SetCheck(root, named);
        TempFolder folder("kx-wm-check");
        Process process = launch(programPath("kx1"), folder.path());
        Window window = waitWindow("Unser OpenGL- Programm KX1", &process);
        waitFocus(window);
        key(XK_F4, Alt);
        EXPECT_EQ(waitExit(process), 0) << c.what << ": " << errorsForMessage(process);
    }
}

}   // namespace
