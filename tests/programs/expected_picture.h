// What a viewer must show, computed the way fixed-function OpenGL computes it:
// the model fitted as the STL reader fits it, the navigation transform of a pose,
// the orthographic view box -100 ... 100 by -64 ... 64 on the drawing area below
// the strip, the nearest facet at each pixel centre, lit by the lighting equation
// for its normal, the lights on and the viewers' material, and the picture laid
// on by the facet's texture coordinates. A capture is compared with it only where
// a pixel's whole neighbourhood has one expected colour, so edges that fall a
// fraction of a pixel either way do not count.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "robot.h"

namespace expected {

using robot::Image;
using robot::Rgb;

struct Vec3 {
    double x, y, z;
};

struct Facet {
    Vec3 normal;
    Vec3 corner[3];
};

// An octahedron with its corners at +-radii on the axes: eight facets with
// normals of the signs (+-1, +-1, +-1). Seen from the front, each of its four
// front facets leans towards one of the four corners the lights of the tables
// shine from, and only that light reaches it.
std::vector<Facet> Octahedron(Vec3 radii);
// An axis-parallel box from `low` to `high`, two facets a side.
std::vector<Facet> Box(Vec3 low, Vec3 high);
// A flat slab with a cube on one corner of its front: no turn, mirror or
// exchange of the rotations shows it the same.
std::vector<Facet> MarkedSlab();
// A prism of `sides` sides around the z axis from z0 to z1, closed at both ends:
// the outline of kx11's tube and disk.
std::vector<Facet> Prism(double radius, double z0, double z1, int sides);
void WriteStl(const std::string& path, const std::vector<Facet>& facets);
// The facets moved and scaled as the STL reader fits a model: the centre of the
// bounding box to the origin, the largest extent to 100.
std::vector<Facet> Fitted(const std::vector<Facet>& facets);

// ---- Navigation ---------------------------------------------------------------------
const int CLIENT_WIDTH = 692, CLIENT_HEIGHT = 566, STRIP = 100;
const int AREA_WIDTH = CLIENT_WIDTH, AREA_HEIGHT = CLIENT_HEIGHT - STRIP;

// The five navigation values, in the order the model-view matrix takes them:
// scale, then shift, then the turn about y, then the turn about x.
struct Pose {
    double scale = 1, shiftX = 0, shiftY = 0, rotationY = 0, rotationX = 0;
};
// The value of each mode for a pointer at (x, y) in the client area; the others keep theirs.
Pose Zoomed(Pose pose, double x);
Pose Panned(Pose pose, double x, double y);
Pose Turned(Pose pose, double x, double y);
// The pose of the first picture: the zoom of the creation handler's pointer at x 350.
Pose StartPose();
// The model-view matrix of the pose on a point, and its turn on a direction.
Vec3 Apply(const Pose& pose, Vec3 point);
Vec3 Turn(const Pose& pose, Vec3 direction);

// ---- Lighting -----------------------------------------------------------------------
struct Colour {
    double r, g, b;
};
// A directional light as a light table gives it; `position` in the coordinates it
// is set in.
struct Light {
    Vec3 position;
    Colour specular, diffuse, ambient;
};
// The light with its position taken under the pose's matrix (as glLightfv does).
Light PlacedUnder(const Pose& pose, Light light);
// The light-colour panel's rule for a light at `position`: specular, diffuse and
// ambient shares 0.01, 0.008 and 0.004 of each level.
Light PanelLight(Vec3 position, const int levels[3]);
// The lighting equation for a facet whose eye-space normal is `normal`, lit by
// `lights` (positions in eye space), with the viewers' material (ambient and
// diffuse 1, specular 0.5, shininess 50) and the default global ambient 0.2,
// the viewer at infinity; clamped to 0 ... 1.
Colour LitColour(Vec3 normal, const std::vector<Light>& lights);
Rgb ToRgb(Colour colour);

// ---- The picture --------------------------------------------------------------------
// A texture as OpenGL holds it: bottom row first.
struct Texture {
    int width = 0, height = 0;
    std::vector<Rgb> texels;
};
// The texture of a picture whose pixel at (x, y), y from the top, is colour(x, y)
// (the same function writes the BMP file).
Texture TextureOf(int width, int height, const std::function<Rgb(int x, int y)>& colour);

struct Scene {
    std::vector<Facet> facets;   // as drawn (fitted)
    Pose pose;                   // the matrix they are drawn with
    std::vector<Light> lights;   // the lights on, positions in eye space
    // With a texture, each facet's corners take the coordinates (0, 0), (1, 0), (0, 1)
    // in order, and the texture modulates the lit colour.
    const Texture* texture = nullptr;
    Rgb background = {212, 209, 199};
};

struct Picture {
    int width = CLIENT_WIDTH, height = CLIENT_HEIGHT;
    Rgb background;
    std::vector<Rgb> colour;
    std::vector<bool> covered;   // a facet lies there
    std::vector<bool> sure;      // the pixel and its eight neighbours have one colour
};
Picture Render(const Scene& scene);

// Client rectangle compared: the drawing area inset by 8 pixels (off the frame),
// less an optional corner left out (the panel's text).
struct Region {
    int left = 8, top = STRIP + 8, right = CLIENT_WIDTH - 8, bottom = CLIENT_HEIGHT - 8;
    int skipRight = 0, skipBottom = 0;   // [left, skipRight) x [top, skipBottom) is left out
};
const Region TEXT_LEFT_OUT = {8, STRIP + 8, CLIENT_WIDTH - 8, CLIENT_HEIGHT - 8, 140, STRIP + 66};

// Compares a capture with the expected picture at its sure pixels: colours within
// `tolerance` levels, or with `outlineOnly` only whether a pixel is background.
// Returns "" when at most a few hundredths of a percent differ, else what differs.
std::string Mismatch(const Picture& expected, const Image& image, const Region& region = {}, int tolerance = 4,
                     bool outlineOnly = false);

}   // namespace expected
