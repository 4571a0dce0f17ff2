// The bare GLX reference of the viewer benchmark: one X window of the viewers'
// client size, the model read by the same reader, and per frame the GL calls the
// viewer's paint makes in rotate mode (kx7b for an .stl, kx6 in its first
// graphics mode for a mesh .txt), with no window system of ours in between.
//   bare_glx_viewer MODEL --follow        draws a frame, then reads every pointer
//                                         event as it comes and, whenever none
//                                         waits, draws one frame turned by the
//                                         last position of a left-button drag,
//                                         as the viewers turn; ends when closed
//   bare_glx_viewer MODEL --first-frame   reads, draws one frame, prints
//                                         "read_ms frame_ms" and ends
#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "readers/fe_mesh.h"
#include "readers/stl_model.h"
#include "readers/whole_file.h"
#include "viewer_drag_path.h"

using namespace viewer_bench;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// kx7b's three blue lights and the material of every kx7 variant.
const float LIGHT_POSITIONS[3][4] = {{-100, 100, -100, 0}, {100, -100, -100, 0}, {0, 0, -100, 0}};
const float SPECULAR[4] = {0, 0.45f, 0.9f, 1}, DIFFUSE[4] = {0, 0.35f, 0.7f, 1}, AMBIENT[4] = {0, 0.2f, 0.4f, 1};
const float MATERIAL_AMBIENT_AND_DIFFUSE[4] = {1, 1, 1, 1}, MATERIAL_SPECULAR[4] = {0.5f, 0.5f, 0.5f, 1};

// The viewers' zoom scale for the pointer at x = 350 (as they start), times their zoom factor.
double StartScale(double zoomFactor) {
    return (350.0 * 350.0 * 2.6666666666666665 / VIEWPORT_WIDTH / VIEWPORT_WIDTH + 0.3333333333333333) * zoomFactor;
}

void FrameRectangle(double right, double top) {
    const double inset = 0.2;
    glLineWidth(3);
    glBegin(GL_LINE_LOOP);
    glVertex3d(-right + inset, top - inset, 0);
    glVertex3d(-right + inset, -top + inset, 0);
    glVertex3d(right - inset, -top + inset, 0);
    glVertex3d(right - inset, top - inset, 0);
    glEnd();
    glLineWidth(1);
}

void ClearFrame() {
    glClearColor(0.83f, 0.82f, 0.78f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Rotate mode: degrees about y from the pointer's y, about x from its x.
void TurnModel(double scale, PointerPosition pointer) {
    glScaled(scale, scale, scale);
    glTranslated(0, 0, 0);
    glRotated(pointer.y, 0, 1, 0);
    glRotated(pointer.x, 1, 0, 0);
}

// kx7b: lit, one triangle per facet with doubles; the lights stay with the viewer.
void DrawStlFrame(PointerPosition pointer) {
    ClearFrame();
    glEnable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    FrameRectangle(100, 64);
    TurnModel(StartScale(1.0), pointer);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_NORMALIZE);
    glEnable(GL_LIGHTING);
    const GLenum lights[3] = {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2};
    for (int i = 0; i < 3; ++i) {
        glLightfv(lights[i], GL_POSITION, LIGHT_POSITIONS[i]);
        glLightfv(lights[i], GL_SPECULAR, SPECULAR);
        glLightfv(lights[i], GL_DIFFUSE, DIFFUSE);
        glLightfv(lights[i], GL_AMBIENT, AMBIENT);
    }
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, MATERIAL_AMBIENT_AND_DIFFUSE);
    glMaterialfv(GL_FRONT, GL_SPECULAR, MATERIAL_SPECULAR);
    glMaterialf(GL_FRONT, GL_SHININESS, 50);
    for (GLenum light : lights) glDisable(light);
    for (GLenum light : lights) glEnable(light);
    glPopMatrix();
    for (int f = 1; f <= StlModel.facetCount; ++f) {
        glBegin(GL_TRIANGLES);
        glNormal3d(StlModel.normalX[f], StlModel.normalY[f], StlModel.normalZ[f]);
        for (int k = 3 * f - 2; k <= 3 * f; ++k) glVertex3d(StlModel.viewX[k], StlModel.viewY[k], StlModel.viewZ[k]);
        glEnd();
    }
}

// kx6 in its first graphics mode: unlit, black edges over orange faces pushed
// back in depth, both from one vertex array of doubles.
void DrawMeshFrame(PointerPosition pointer) {
    ClearFrame();
    glColor3d(0, 0, 1);
    FrameRectangle(50, 50.0 * VIEWPORT_HEIGHT / VIEWPORT_WIDTH);
    TurnModel(StartScale(0.5), pointer);
    glEnable(GL_DEPTH_TEST);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_DOUBLE, 0, FeMesh.triangleCoords);
    GLsizei vertices = FeMesh.triangleCoordCount / 3;
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor3d(0, 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, vertices);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 0.0f);
    glColor3d(1, 0.5, 0);
    glDrawArrays(GL_TRIANGLES, 0, vertices);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

bool ReadModel(const std::string& path, bool* isMesh) {
    *isMesh = path.size() > 4 && path.compare(path.size() - 4, 4, ".txt") == 0;
    if (!*isMesh) {
        if (!LoadStlModel(path.c_str())) return false;
        NormaliseModel();
        return true;
    }
    FileTextRecord text;
    if (!LoadFileText(path.c_str(), &text)) return false;
    ParseFeMeshText(text.data, text.size);
    ReleaseFileText(&text);
    return true;
}

}   // namespace

int main(int argc, char** argv) {
    // The heap thresholds winx sets where a program starts (winx/entry.cpp says
    // why): without them this program's heap, like the viewers', is cut back and
    // faulted in again every frame, and the comparison would measure that.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    bool firstFrame = argc == 3 && strcmp(argv[2], "--first-frame") == 0;
    bool follow = argc == 3 && strcmp(argv[2], "--follow") == 0;
    if (!firstFrame && !follow) {
        fprintf(stderr, "usage: bare_glx_viewer MODEL.stl|MESH.txt --first-frame | --follow\n");
        return 2;
    }
    Clock::time_point readStart = Clock::now();
    bool isMesh = false;
    if (!ReadModel(argv[1], &isMesh)) {
        fprintf(stderr, "bare_glx_viewer: cannot read %s\n", argv[1]);
        return 1;
    }
    double readMs = MillisecondsSince(readStart);
    void (*drawFrame)(PointerPosition) = isMesh ? DrawMeshFrame : DrawStlFrame;

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        fprintf(stderr, "bare_glx_viewer: cannot open the display\n");
        return 1;
    }
    // The frame buffer configuration winx picks for every window (winx/x11.cpp):
    // double-buffered RGB, a depth buffer of at least 16 bits, a 24-bit visual first.
    const int configAttributes[] = {GLX_X_RENDERABLE,
                                    True,
                                    GLX_DRAWABLE_TYPE,
                                    GLX_WINDOW_BIT,
                                    GLX_RENDER_TYPE,
                                    GLX_RGBA_BIT,
                                    GLX_DOUBLEBUFFER,
                                    True,
                                    GLX_RED_SIZE,
                                    1,
                                    GLX_GREEN_SIZE,
                                    1,
                                    GLX_BLUE_SIZE,
                                    1,
                                    GLX_DEPTH_SIZE,
                                    16,
                                    None};
    int count = 0, bestRank = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), configAttributes, &count);
    GLXFBConfig config = nullptr;
    XVisualInfo* visual = nullptr;
    for (int i = 0; i < count; ++i) {
        XVisualInfo* info = glXGetVisualFromFBConfig(display, configs[i]);
        if (info == nullptr) continue;
        int rank = info->c_class != TrueColor && info->c_class != DirectColor ? 0
                   : info->depth == 24                                        ? 3
                   : info->depth == 32                                        ? 1
                                                                              : 2;
        if (rank > bestRank) {
            bestRank = rank;
            if (visual != nullptr) XFree(visual);
            visual = info;
            config = configs[i];
        } else {
            XFree(info);
        }
    }
    if (visual == nullptr) {
        fprintf(stderr, "bare_glx_viewer: no double-buffered RGB frame buffer configuration\n");
        return 1;
    }
    XSetWindowAttributes attributes{};
    attributes.colormap = XCreateColormap(display, RootWindow(display, visual->screen), visual->visual, AllocNone);
    attributes.background_pixmap = None;
    attributes.event_mask =
        StructureNotifyMask | ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    ::Window window =
        XCreateWindow(display, RootWindow(display, visual->screen), 0, 0, CLIENT_WIDTH, CLIENT_HEIGHT, 0, visual->depth,
                      InputOutput, visual->visual, CWColormap | CWBackPixmap | CWEventMask, &attributes);
    XStoreName(display, window, BARE_TITLE);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&pid), 1);
    GLXContext context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
    XFree(configs);
    glXMakeCurrent(display, window, context);
    XMapWindow(display, window);
    for (XEvent event;;) {
        XNextEvent(display, &event);
        if (event.type == MapNotify) break;
    }
    glViewport(0, 0, VIEWPORT_WIDTH, VIEWPORT_HEIGHT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (isMesh) {
        const double top = 50.0 * VIEWPORT_HEIGHT / VIEWPORT_WIDTH;
        glOrtho(-50, 50, -top, top, -100, 100);
    } else {
        glOrtho(-100, 100, -64, 64, -100, 100);
    }
    glMatrixMode(GL_MODELVIEW);

    // Until the first drag, the pointer the viewers start with.
    PointerPosition pointer = {350, 0};
    if (firstFrame) {
        Clock::time_point frameStart = Clock::now();
        drawFrame({0, 0});   // unturned, as kx7b starts
        glFlush();
        glXSwapBuffers(display, window);
        glFinish();
        XSync(display, False);
        printf("%.2f %.2f\n", readMs, MillisecondsSince(frameStart));
        return 0;
    }
    bool dirty = true;
    for (;;) {
        while (!dirty || XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MotionNotify && (event.xmotion.state & Button1Mask)) {
                pointer = {event.xmotion.x, event.xmotion.y};
                dirty = true;
            } else if (event.type == ButtonPress && event.xbutton.button == Button1) {
                pointer = {event.xbutton.x, event.xbutton.y};
                dirty = true;
            } else if (event.type == Expose) {
                dirty = true;
            } else if (event.type == ClientMessage && Atom(event.xclient.data.l[0]) == deleteWindow) {
                return 0;
            }
        }
        drawFrame(pointer);
        glFlush();
        glXSwapBuffers(display, window);
        dirty = false;
    }
}
