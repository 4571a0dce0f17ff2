// The bare GLX reference of the viewer benchmark: one X window of kx7b's client
// size, the STL model read by the same reader, and per frame the GL calls kx7b's
// paint makes in rotate mode with the model moving (frame rectangle, navigation,
// lights, one triangle list per facet, flush, swap), with no window system of
// ours in between.
//   bare_glx_viewer MODEL.stl --loop SECONDS   draws frames for that long, the
//                                               pointer following the scripted drag
//   bare_glx_viewer MODEL.stl --first-frame    reads, draws one frame, prints
//                                               "read_ms frame_ms" and ends
#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "readers/stl_model.h"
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

void DrawFrame(Display* display, ::Window window, PointerPosition pointer) {
    const double scale = 350.0 * 350.0 * 2.6666666666666665 / 692 / 692 + 0.3333333333333333;
    glClearColor(0.83f, 0.82f, 0.78f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glLineWidth(3);
    glBegin(GL_LINE_LOOP);
    glVertex3d(-99.8, 63.8, 0);
    glVertex3d(-99.8, -63.8, 0);
    glVertex3d(99.8, -63.8, 0);
    glVertex3d(99.8, 63.8, 0);
    glEnd();
    glLineWidth(1);
    // The model moves; the lights stay with the viewer.
    glScaled(scale, scale, scale);
    glTranslated(0, 0, 0);
    glRotated(pointer.y, 0, 1, 0);
    glRotated(pointer.x, 1, 0, 0);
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
    glFlush();
    glXSwapBuffers(display, window);
}

}  // namespace

int main(int argc, char** argv) {
    bool firstFrame = argc == 3 && strcmp(argv[2], "--first-frame") == 0;
    bool loop = argc == 4 && strcmp(argv[2], "--loop") == 0;
    if (!firstFrame && !loop) {
        fprintf(stderr, "usage: bare_glx_viewer MODEL.stl --first-frame | --loop SECONDS\n");
        return 2;
    }
    Clock::time_point readStart = Clock::now();
    if (!LoadStlModel(argv[1])) {
        fprintf(stderr, "bare_glx_viewer: cannot read %s\n", argv[1]);
        return 1;
    }
    NormaliseModel();
    double readMs = MillisecondsSince(readStart);

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        fprintf(stderr, "bare_glx_viewer: cannot open the display\n");
        return 1;
    }
    int visualAttributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_DEPTH_SIZE, 16, None};
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), visualAttributes);
    if (visual == nullptr) {
        fprintf(stderr, "bare_glx_viewer: no double-buffered RGBA visual\n");
        return 1;
    }
    XSetWindowAttributes attributes{};
    attributes.colormap = XCreateColormap(display, RootWindow(display, visual->screen), visual->visual, AllocNone);
    attributes.background_pixmap = None;
    attributes.event_mask = StructureNotifyMask;
    ::Window window = XCreateWindow(display, RootWindow(display, visual->screen), 0, 0, CLIENT_WIDTH, CLIENT_HEIGHT, 0,
                                    visual->depth, InputOutput, visual->visual,
                                    CWColormap | CWBackPixmap | CWEventMask, &attributes);
    XStoreName(display, window, "KX bare GLX viewer");
    GLXContext context = glXCreateContext(display, visual, nullptr, True);
    glXMakeCurrent(display, window, context);
    XMapWindow(display, window);
    for (XEvent event;;) {
        XNextEvent(display, &event);
        if (event.type == MapNotify) break;
    }
    glViewport(0, 0, VIEWPORT_WIDTH, VIEWPORT_HEIGHT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-100, 100, -64, 64, -100, 100);
    glMatrixMode(GL_MODELVIEW);

    if (firstFrame) {
        Clock::time_point frameStart = Clock::now();
        DrawFrame(display, window, {0, 0});   // unturned, as kx7b starts
        glFinish();
        XSync(display, False);
        printf("%.2f %.2f\n", readMs, MillisecondsSince(frameStart));
        return 0;
    }
    double seconds = atof(argv[3]);
    Clock::time_point start = Clock::now();
    int frames = 0;
    for (double t = 0; t < seconds; t = MillisecondsSince(start) / 1000, ++frames) DrawFrame(display, window, DragPointer(t));
    printf("%d frames in %.2f s\n", frames, MillisecondsSince(start) / 1000);
    return 0;
}
