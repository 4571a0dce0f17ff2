/*
 * Works out in software what a correct OpenGL picture of a model looks like and compares a
 * captured image with it. Facet lists come from the shape builders, may be written out as STL or
 * scaled by Fitted, and go to Render in a Scene with a pose, lights and perhaps a texture. Render
 * turns them into a colour, a covered flag and a sure flag for each pixel. Mismatch then compares
 * only the sure pixels, since edges may fall differently in another rasteriser.
 */
#include "expected_picture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace expected {

namespace {

const double PI = 3.14159265358979323846;
// The view box of the STL viewers and kx11.
const double BOX_RIGHT = 100, BOX_TOP = 64;

Vec3 Add(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Mul(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A vector of length zero comes back unchanged instead of being divided by zero.
Vec3 Unit(Vec3 a) {
    double length = std::sqrt(Dot(a, a));
    return length > 0 ? Mul(a, 1 / length) : a;
}

// The facet through a, b, c with its normal facing away from `inside`.
Facet Outward(Vec3 a, Vec3 b, Vec3 c, Vec3 inside) {
    Vec3 n = Unit(Cross(Sub(b, a), Sub(c, a)));
    // Swapping b and c along with the sign keeps the corner order in step with the normal. For
    // (-1,0,0), (0,1,0), (0,0,1) around the origin the cross product points along (1,-1,-1),
    // towards the inside, so the result faces (-1,1,1) with the corners a, c, b. The order also
    // decides how Render lays a texture on the facet.
    if (Dot(n, Sub(a, inside)) < 0) return {Mul(n, -1), {a, c, b}};
    return {n, {a, b, c}};
}

// Adds twelve facets, two for each of the six faces. Outward sorts out the winding, so the corners
// can be listed the same way for opposite faces.
void AppendBox(std::vector<Facet>& facets, Vec3 low, Vec3 high) {
    Vec3 centre = Mul(Add(low, high), 0.5);
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            double at[3] = {low.x, low.y, low.z}, hi[3] = {high.x, high.y, high.z};
            double value = side ? hi[axis] : at[axis];
            // The two axes that span the face: for axis 1 (y) these are 2 (z) and 0 (x).
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vec3 q[4];
            const double us[4] = {at[u], hi[u], hi[u], at[u]}, vs[4] = {at[v], at[v], hi[v], hi[v]};
            for (int k = 0; k < 4; ++k) {
                double p[3];
                p[axis] = value, p[u] = us[k], p[v] = vs[k];
                q[k] = {p[0], p[1], p[2]};
            }
            // Both triangles share the diagonal from q[0] to q[2], so together they cover the
            // rectangle without a gap.
            facets.push_back(Outward(q[0], q[1], q[2], centre));
            facets.push_back(Outward(q[0], q[2], q[3], centre));
        }
}

std::string Number(double value) {
    std::ostringstream out;
    // 17 significant digits are enough for a double to be read back as exactly the same value.
    out.precision(17);
    out << value;
    return out.str();
}

}   // namespace

// One facet for each octant, its corners on the three half axes that bound it.
std::vector<Facet> Octahedron(Vec3 radii) {
    std::vector<Facet> facets;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            for (int sz : {-1, 1})
                facets.push_back(Outward({sx * radii.x, 0, 0}, {0, sy * radii.y, 0}, {0, 0, sz * radii.z}, {0, 0, 0}));
    return facets;
}

std::vector<Facet> Box(Vec3 low, Vec3 high) {
    std::vector<Facet> facets;
    AppendBox(facets, low, high);
    return facets;
}

// The block breaks the slab's symmetry, so a mirrored or half-turned picture differs from the
// right one. The whole spans z from -12 to 32, so Fitted moves its centre from z = 10 to the
// origin and, as the longest side is 100 already, scales by 1.
std::vector<Facet> MarkedSlab() {
    std::vector<Facet> facets;
    AppendBox(facets, {-50, -30, -12}, {50, 30, 12});
    AppendBox(facets, {18, 6, 12}, {44, 26, 32});   // towards +x, +y on the +z face
    return facets;
}

// Each side adds four facets: two for the wall and one for each end, which together form a fan
// round the axis. The walls stay flat, with a normal of their own, rather than being smoothed into
// a cylinder.
std::vector<Facet> Prism(double radius, double z0, double z1, int sides) {
    std::vector<Facet> facets;
    Vec3 centre = {0, 0, (z0 + z1) / 2};
    for (int i = 0; i < sides; ++i) {
        double a = 2 * PI * i / sides, b = 2 * PI * (i + 1) / sides;
        Vec3 p = {radius * std::cos(a), radius * std::sin(a), 0}, q = {radius * std::cos(b), radius * std::sin(b), 0};
        Vec3 p0 = {p.x, p.y, z0}, q0 = {q.x, q.y, z0}, p1 = {p.x, p.y, z1}, q1 = {q.x, q.y, z1};
        facets.push_back(Outward(p0, q0, q1, centre));
        facets.push_back(Outward(p0, q1, p1, centre));
        facets.push_back(Outward({0, 0, z0}, p0, q0, centre));
        facets.push_back(Outward({0, 0, z1}, p1, q1, centre));
    }
    return facets;
}

void WriteStl(const std::string& path, const std::vector<Facet>& facets) {
    std::ofstream out(path);
    out << "solid expected\n";
    for (const Facet& f : facets) {
        out << "  facet normal " << Number(f.normal.x) << " " << Number(f.normal.y) << " " << Number(f.normal.z)
            << "\n    outer loop\n";
        for (const Vec3& c : f.corner)
            out << "      vertex " << Number(c.x) << " " << Number(c.y) << " " << Number(c.z) << "\n";
        out << "    endloop\n  endfacet\n";
    }
    out << "endsolid expected\n";
}

std::vector<Facet> Fitted(const std::vector<Facet>& facets) {
    // An empty list throws std::out_of_range here.
    Vec3 low = facets.at(0).corner[0], high = low;
    for (const Facet& f : facets)
        for (const Vec3& c : f.corner) {
            low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
            high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
        }
    Vec3 extent = Sub(high, low), centre = Mul(Add(low, high), 0.5);
    // One factor for all axes makes the longest side 100 and keeps the proportions, so the normals
    // stay valid and are not touched. A model 50 long is doubled. The facets must span some
    // length, as it is the divisor.
    double scale = 100 / std::max({extent.x, extent.y, extent.z});
    std::vector<Facet> fitted = facets;
    for (Facet& f : fitted)
        for (Vec3& c : f.corner) c = Mul(Sub(c, centre), scale);
    return fitted;
}

Pose Zoomed(Pose pose, double x) {
    // Grows with the square of x: 1/3 at x = 0, 2/3 + 1/3 = 1 at half of AREA_WIDTH and 8/3 + 1/3
    // = 3 at the full width.
    pose.scale = x * x * 8 / 3 / AREA_WIDTH / AREA_WIDTH + 1.0 / 3;
    return pose;
}

Pose Panned(Pose pose, double x, double y) {
    // k is negative, which turns both differences round: x = 0 gives a shift of -128, the middle 0
    // and x = AREA_WIDTH gives 128. For y it is the reverse, 128 at 0, because rows count
    // downwards and eye space upwards. Both use half the width.
    double half = AREA_WIDTH / 2.0, k = BOX_TOP * -2 / half;
    pose.shiftX = (half - x) * k;
    pose.shiftY = (y - half) * k;
    return pose;
}

Pose Turned(Pose pose, double x, double y) {
    pose.rotationY = y;
    pose.rotationX = x;
    return pose;
}

Pose StartPose() { return Zoomed({}, 350); }

// Turns about x first and then about y, and the order matters: with both angles at 90 degrees
// (0,1,0) goes to (0,0,1) and on to (1,0,0), while the other order would end at (0,0,1). Without
// shift or scale it also suits directions such as normals.
Vec3 Turn(const Pose& pose, Vec3 d) {
    double ax = pose.rotationX * PI / 180, ay = pose.rotationY * PI / 180;
    Vec3 aboutX = {d.x, d.y * std::cos(ax) - d.z * std::sin(ax), d.y * std::sin(ax) + d.z * std::cos(ax)};
    return {aboutX.x * std::cos(ay) + aboutX.z * std::sin(ay), aboutX.y,
            -aboutX.x * std::sin(ay) + aboutX.z * std::cos(ay)};
}

Vec3 Apply(const Pose& pose, Vec3 point) {
    // The shift is added before scaling and so grows with the zoom: a shiftX of 10 at scale 2
    // moves the model 20 units.
    return Mul(Add(Turn(pose, point), {pose.shiftX, pose.shiftY, 0}), pose.scale);
}

Light PlacedUnder(const Pose& pose, Light light) {
    // The scale does not alter the lighting, as LitColour uses only the direction.
    light.position = Mul(Turn(pose, light.position), pose.scale);   // w = 0: no shift
    return light;
}

Light PanelLight(Vec3 position, const int levels[3]) {
    // Computed in double precision and stored as floats, as the program does.
    auto share = [&](double factor) {
        // A level of 100 gives shares of 1.0, 0.8 and 0.4 for the three factors below.
        return Colour{float(levels[0] * factor), float(levels[1] * factor), float(levels[2] * factor)};
    };
    return {position, share(0.01), share(0.008), share(0.004)};
}

// Follows OpenGL's fixed lighting for directional lights and a viewer far away along +z. With the
// normal along +z and a light 60 degrees off it, diffuse is 0.5, while the half vector lies 30
// degrees off and 0.866 to the 50th leaves almost no highlight.
Colour LitColour(Vec3 normal, const std::vector<Light>& lights) {
    const double GLOBAL_AMBIENT = 0.2, MATERIAL_SPECULAR = 0.5, SHININESS = 50;
    Vec3 n = Unit(normal);
    Colour c = {GLOBAL_AMBIENT, GLOBAL_AMBIENT, GLOBAL_AMBIENT};
    for (const Light& light : lights) {
        Vec3 toLight = Unit(light.position);
        double diffuse = std::max(0.0, Dot(n, toLight));
        double specular = 0;
        // A facet turned away from the light gets no highlight, but still receives that light's
        // ambient part below.
        if (Dot(n, toLight) > 0) {
            Vec3 half = Unit(Add(toLight, {0, 0, 1}));
            specular = std::pow(std::max(0.0, Dot(n, half)), SHININESS) * MATERIAL_SPECULAR;
        }
        c.r += light.ambient.r + diffuse * light.diffuse.r + specular * light.specular.r;
        c.g += light.ambient.g + diffuse * light.diffuse.g + specular * light.specular.g;
        c.b += light.ambient.b + diffuse * light.diffuse.b + specular * light.specular.b;
    }
    // Limited only after all lights are summed, so the order of the lights does not decide where a
    // channel saturates.
    auto clamp = [](double v) { return std::min(1.0, std::max(0.0, v)); };
    return {clamp(c.r), clamp(c.g), clamp(c.b)};
}

Rgb ToRgb(Colour c) { return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))}; }

Texture TextureOf(int width, int height, const std::function<Rgb(int x, int y)>& colour) {
    Texture t;
    t.width = width, t.height = height;
    // The callback counts y from the top, while the texels are stored from the bottom row up, as
    // OpenGL expects: with a height of 4, row 0 asks for y = 3.
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) t.texels.push_back(colour(x, height - 1 - row));
    return t;
}

namespace {

// The texel OpenGL's linear filter gives at (s, t) with wrapping, when the four
// texels it blends agree; false when they differ (near a colour boundary).
bool SampleTexture(const Texture& texture, double s, double t, Rgb& texel) {
    // Texel centres lie at half steps, so with a width of 8, s = 0.5 gives u = 3.5, midway between
    // texels 3 and 4.
    double u = s * texture.width - 0.5, v = t * texture.height - 0.5;
    int u0 = int(std::floor(u)), v0 = int(std::floor(v));
    auto at = [&](int i, int j) {
        // The remainder of a negative number is negative in C++, so the width is added once more:
        // -1 with a width of 8 becomes 7.
        i = ((i % texture.width) + texture.width) % texture.width;
        j = ((j % texture.height) + texture.height) % texture.height;
        return texture.texels[size_t(j) * texture.width + i];
    };
    texel = at(u0, v0);
    // When all four are equal, the blend is that colour whatever the weights, so the weights need
    // not be computed.
    return texel == at(u0 + 1, v0) && texel == at(u0, v0 + 1) && texel == at(u0 + 1, v0 + 1);
}

struct Projected {
    Vec3 eye[3];
    Vec3 normal;   // eye space
};

}   // namespace

// Draws every facet into a depth buffer under a parallel projection, then marks in a second pass
// which pixels are certain enough to compare.
Picture Render(const Scene& scene) {
    Picture picture;
    const size_t pixels = size_t(picture.width) * picture.height;
    picture.background = scene.background;
    picture.colour.assign(pixels, scene.background);
    picture.covered.assign(pixels, false);
    picture.sure.assign(pixels, false);
    std::vector<bool> texelSure(pixels, true);
    // Larger eye z is nearer to the viewer, so the buffer starts far behind any model.
    std::vector<double> depth(pixels, -1e300);

    // The 0.5 aims at the pixel's centre; toColumn and toRow below are the inverses of these two.
    auto toEyeX = [](double px) { return ((px + 0.5) / AREA_WIDTH * 2 - 1) * BOX_RIGHT; };
    // Client rows from the top; the viewport's rows count from the bottom of the client area.
    auto toEyeY = [&](double py) { return ((CLIENT_HEIGHT - py - 0.5) / AREA_HEIGHT * 2 - 1) * BOX_TOP; };
    auto toColumn = [](double ex) { return (ex / BOX_RIGHT + 1) / 2 * AREA_WIDTH - 0.5; };
    auto toRow = [&](double ey) { return CLIENT_HEIGHT - 0.5 - (ey / BOX_TOP + 1) / 2 * AREA_HEIGHT; };

    for (const Facet& facet : scene.facets) {
        Projected p;
        for (int k = 0; k < 3; ++k) p.eye[k] = Apply(scene.pose, facet.corner[k]);
        p.normal = Turn(scene.pose, facet.normal);
        const Vec3 a = p.eye[0], b = p.eye[1], c = p.eye[2];
        // Twice the signed area of the projected triangle. Its sign cancels in the weights below,
        // so facets of either winding are drawn and none is culled.
        double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(area) < 1e-12) continue;   // edge on, or a degenerate facet: nothing drawn
        // The box around the triangle, rounded outwards and cut to the picture. Rows run
        // downwards, so the top row comes from the largest y, and the rows above STRIP keep the
        // background.
        int x0 = std::max(0, int(std::floor(toColumn(std::min({a.x, b.x, c.x})))));
        int x1 = std::min(picture.width - 1, int(std::ceil(toColumn(std::max({a.x, b.x, c.x})))));
        int y0 = std::max(STRIP, int(std::floor(toRow(std::max({a.y, b.y, c.y})))));
        int y1 = std::min(picture.height - 1, int(std::ceil(toRow(std::min({a.y, b.y, c.y})))));
        // One colour serves the whole facet, because its normal and the directions to lights and
        // viewer are the same all over it.
        Colour litColour = LitColour(p.normal, scene.lights);
        Rgb lit = ToRgb(litColour);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                double ex = toEyeX(x), ey = toEyeY(y);
                // Weights of the corners b and c, with a taking the rest. For a = (0,0), b =
                // (2,0), c = (0,2) the area is 4, and the point (1, 0.5) gets w1 = 0.5, w2 = 0.25
                // and w0 = 0.25.
                double w1 = ((ex - a.x) * (c.y - a.y) - (c.x - a.x) * (ey - a.y)) / area;
                double w2 = ((b.x - a.x) * (ey - a.y) - (ex - a.x) * (b.y - a.y)) / area;
                double w0 = 1 - w1 - w2;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                double z = w0 * a.z + w1 * b.z + w2 * c.z;
                size_t i = size_t(y) * picture.width + x;
                // At equal depth the facet drawn first stays, as with GL_LESS.
                if (z <= depth[i]) continue;
                depth[i] = z;
                picture.covered[i] = true;
                Rgb colour = lit;
                // A nearer facet replaces the verdict left by the one behind it.
                texelSure[i] = true;
                if (scene.texture) {
                    Rgb texel;
                    // The weights double as texture coordinates: corner 0 lies at (0,0), corner 1
                    // at (1,0) and corner 2 at (0,1).
                    texelSure[i] = SampleTexture(*scene.texture, w1, w2, texel);
                    colour =
                        ToRgb({litColour.r * texel.r / 255, litColour.g * texel.g / 255, litColour.b * texel.b / 255});
                }
                picture.colour[i] = colour;
            }
    }
    // The outermost rows and columns lack a full set of neighbours and so stay unsure.
    for (int y = 1; y + 1 < picture.height; ++y)
        for (int x = 1; x + 1 < picture.width; ++x) {
            size_t i = size_t(y) * picture.width + x;
            // A pixel is sure only if all nine pixels around and including it have sure texels,
            // the same covered flag and colours within 1. That leaves out outlines and visible
            // creases, but keeps seams between facets of one colour.
            bool same = texelSure[i];
            for (int dy = -1; dy <= 1 && same; ++dy)
                for (int dx = -1; dx <= 1 && same; ++dx) {
                    size_t j = size_t(y + dy) * picture.width + x + dx;
                    same = texelSure[j] && picture.covered[j] == picture.covered[i] &&
                           robot::near(picture.colour[j], picture.colour[i], 1);
                }
            picture.sure[i] = same;
        }
    return picture;
}

// Returns an empty string for agreement, otherwise a description of the first difference and the
// counts. Right and bottom of the region are exclusive.
std::string Mismatch(const Picture& expected, const Image& image, const Region& region, int tolerance,
                     bool outlineOnly) {
    if (image.width != expected.width || image.height != expected.height)
        return "the capture is " + std::to_string(image.width) + " x " + std::to_string(image.height);
    int compared = 0, wrong = 0, wrongModel = 0, wrongBackground = 0;
    std::string first;
    for (int y = region.top; y < region.bottom; ++y)
        for (int x = region.left; x < region.right; ++x) {
            // Leaves out the corner block that starts at the picture's top left, not at the
            // region's.
            if (x < region.skipRight && y < region.skipBottom) continue;
            size_t i = size_t(y) * expected.width + x;
            if (!expected.sure[i]) continue;
            ++compared;
            Rgb seen = robot::pixel(image, x, y), want = expected.colour[i];
            // In outline mode only the shape counts: a covered pixel must differ from the
            // background and an uncovered one must match it within 12. The model's colours
            // therefore have to stand out from the background.
            bool fine = outlineOnly ? robot::near(seen, expected.background, 12) != expected.covered[i]
                                    : robot::near(seen, want, tolerance);
            if (fine) continue;
            ++wrong;
            (expected.covered[i] ? wrongModel : wrongBackground)++;
            if (first.empty())
                first = "at (" + std::to_string(x) + ", " + std::to_string(y) + ") " + robot::toString(seen) +
                        " where " + (expected.covered[i] ? "the model " : "the background ") + robot::toString(want) +
                        " belongs";
        }
    // Too few sure pixels count as a failure, so an empty comparison cannot pass as agreement.
    if (compared < 1000) return "only " + std::to_string(compared) + " pixels could be compared";
    // Tolerates a few strays, growing with the area: 100,000 compared pixels allow 10 + 20 = 30.
    if (wrong <= 10 + compared / 5000) return "";
    return std::to_string(wrong) + " of " + std::to_string(compared) + " pixels differ (" + std::to_string(wrongModel) +
           " on the model, " + std::to_string(wrongBackground) + " on the background), first " + first;
}

}   // namespace expected
