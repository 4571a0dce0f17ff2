// wglUseFontOutlinesA: display lists of glyph outlines. FreeType gives each
// glyph's outline in font units; its curves are flattened into line segments
// no farther from the curve than the deviation asked for, and the contours
// become a GL_LINE_LOOP each, or filled polygons tessellated by GLU. An em
// square is one unit, as on Windows; the glyph's front face lies at z = 0 and an
// extrusion adds its back face at z = -extrusion and the sides between.
#include "internal.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BBOX_H

#include <array>
#include <cmath>
#include <deque>

namespace winx {
namespace {

const int CODES = 256;
const int MAX_CURVE_SEGMENTS = 256;

struct Point {
    double x, y;
};
using Contour = std::vector<Point>;   // closed: the last point joins the first

// Flattens FreeType's outline into contours of points, in font units.
struct Flattener {
    std::vector<Contour> contours;
    double tolerance;   // the largest distance allowed between a curve and its chords

    void Add(Point p) { contours.back().push_back(p); }
    Point Last() const { return contours.back().back(); }

    // Enough uniform steps of the curve's parameter that no chord strays more
    // than the tolerance: a step h keeps within h^2/8 of the largest second
    // derivative.
    int Segments(double secondDerivative) const {
        double n = std::ceil(std::sqrt(secondDerivative / (8 * tolerance)));
        return int(std::clamp(n, 1.0, double(MAX_CURVE_SEGMENTS)));
    }
};

Point At(const FT_Vector* v) { return Point{double(v->x), double(v->y)}; }

int MoveTo(const FT_Vector* to, void* user) {
    auto* f = static_cast<Flattener*>(user);
    f->contours.emplace_back();
    f->Add(At(to));
    return 0;
}

int LineTo(const FT_Vector* to, void* user) {
    static_cast<Flattener*>(user)->Add(At(to));
    return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* f = static_cast<Flattener*>(user);
    Point p0 = f->Last(), p1 = At(control), p2 = At(to);
    // B'' = 2 (p0 - 2 p1 + p2)
    int n = f->Segments(2 * std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y));
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        f->Add(Point{u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
    }
    return 0;
}

int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
    auto* f = static_cast<Flattener*>(user);
    Point p0 = f->Last(), p1 = At(control1), p2 = At(control2), p3 = At(to);
    // |B''| <= 6 max(|p0 - 2 p1 + p2|, |p1 - 2 p2 + p3|)
    double d1 = std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y);
    double d2 = std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y);
    int n = f->Segments(6 * std::max(d1, d2));
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        f->Add(Point{a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
    return 0;
}

// One glyph: its contours in em units and its metrics.
struct GlyphOutline {
    std::vector<Contour> contours;
    bool fillRight = true;   // the filled side of each contour, walking along it (TrueType's way)
    GLYPHMETRICSFLOAT metrics{};
};

// The glyph's outline as the font draws it, bold or slanted where winx makes
// it so; false when FreeType cannot load it.
bool LoadOutline(const OutlineFace& font, FT_UInt index, double deviation, GlyphOutline* glyph) {
    FT_Face face = font.face;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 &&
        (index == 0 || FT_Load_Glyph(face, 0, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0))
        return false;
    FT_GlyphSlot slot = face->glyph;
    double em = face->units_per_EM ? face->units_per_EM : 2048;
    double advance = double(slot->advance.x);
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    FT_Outline* outline = &slot->outline;
    if (font.embolden) {
        // As FreeType emboldens a glyph slot: a 24th of the em, the advance grows with it.
        FT_Pos strength = FT_Pos(em / 24);
        FT_Outline_Embolden(outline, strength);
        advance += double(strength);
    }
    if (font.oblique) {
        FT_Matrix shear = {0x10000, 0x0366A, 0, 0x10000};   // a slant of about 12 degrees
        FT_Outline_Transform(outline, &shear);
    }
    // Deviation 0 stands for one design unit of the font.
    Flattener flattener{{}, deviation > 0 ? deviation * em : 1.0};
    FT_Outline_Funcs funcs = {MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    if (FT_Outline_Decompose(outline, &funcs, &flattener) != 0) return false;
    glyph->fillRight = FT_Outline_Get_Orientation(outline) != FT_ORIENTATION_POSTSCRIPT;

    for (Contour& contour : flattener.contours) {
        if (contour.size() > 1 && contour.front().x == contour.back().x && contour.front().y == contour.back().y)
            contour.pop_back();
        if (contour.size() < 2) continue;
        for (Point& p : contour) p = Point{p.x / em, p.y / em};
        glyph->contours.push_back(std::move(contour));
    }
    // An empty glyph (a space) has a black box of one unit each way, as GDI reports it.
    FT_BBox box{0, 0, 1, 1};
    if (outline->n_points > 0) FT_Outline_Get_BBox(outline, &box);
    GLYPHMETRICSFLOAT& m = glyph->metrics;
    m.gmfBlackBoxX = FLOAT((box.xMax - box.xMin) / em);
    m.gmfBlackBoxY = FLOAT((box.yMax - box.yMin) / em);
    m.gmfptGlyphOrigin.x = FLOAT(box.xMin / em);   // the black box's upper left corner
    m.gmfptGlyphOrigin.y = FLOAT(outline->n_points > 0 ? box.yMax / em : 0);
    m.gmfCellIncX = FLOAT(advance / em);
    m.gmfCellIncY = 0;
    return true;
}

// ---- Filled faces through the GLU tessellator -----------------------------------
struct Tessellation {
    std::deque<std::array<GLdouble, 3>> vertices;   // stable addresses until the polygon ends
};

void CALLBACK OnBegin(GLenum type) { glBegin(type); }
void CALLBACK OnVertex(void* vertex) { glVertex3dv(static_cast<const GLdouble*>(vertex)); }
void CALLBACK OnEnd() { glEnd(); }
void CALLBACK OnCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    auto* t = static_cast<Tessellation*>(data);
    t->vertices.push_back({coords[0], coords[1], coords[2]});
    *out = t->vertices.back().data();
}

// One face of the glyph at depth z, facing +z or (back) -z. Contours are
// filled by the non-zero rule, which fonts are drawn by.
void DrawFace(GLUtesselator* tess, const GlyphOutline& glyph, double z, bool back) {
    Tessellation t;
    glNormal3f(0, 0, back ? -1.0f : 1.0f);
    gluTessNormal(tess, 0, 0, back ? -1 : 1);
    gluTessBeginPolygon(tess, &t);
    for (const Contour& contour : glyph.contours) {
        gluTessBeginContour(tess);
        for (const Point& p : contour) {
            t.vertices.push_back({p.x, p.y, z});
            gluTessVertex(tess, t.vertices.back().data(), t.vertices.back().data());
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
}

// The sides of an extruded glyph: a quad per contour segment, facing away from
// the filled side.
void DrawSides(const GlyphOutline& glyph, double depth) {
    glBegin(GL_QUADS);
    for (const Contour& contour : glyph.contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
            Point a = contour[i], b = contour[(i + 1) % contour.size()];
            double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
            if (length == 0) continue;
            // Walking from a to b, the outside lies to the left when the fill is on the right.
            double nx = glyph.fillRight ? -dy : dy, ny = glyph.fillRight ? dx : -dx;
            glNormal3d(nx / length, ny / length, 0);
            if (glyph.fillRight) {
                glVertex3d(a.x, a.y, 0);
                glVertex3d(b.x, b.y, 0);
                glVertex3d(b.x, b.y, -depth);
                glVertex3d(a.x, a.y, -depth);
            } else {
                glVertex3d(a.x, a.y, 0);
                glVertex3d(a.x, a.y, -depth);
                glVertex3d(b.x, b.y, -depth);
                glVertex3d(b.x, b.y, 0);
            }
        }
    }
    glEnd();
}

// The contours as lines: front, and with an extrusion the back and the edges between.
void DrawLines(const GlyphOutline& glyph, double depth) {
    for (double z : {0.0, -depth}) {
        for (const Contour& contour : glyph.contours) {
            glBegin(GL_LINE_LOOP);
            for (const Point& p : contour) glVertex3d(p.x, p.y, z);
            glEnd();
        }
        if (depth == 0) return;
    }
    glBegin(GL_LINES);
    for (const Contour& contour : glyph.contours)
        for (const Point& p : contour) {
            glVertex3d(p.x, p.y, 0);
            glVertex3d(p.x, p.y, -depth);
        }
    glEnd();
}

void CompileGlyph(GLUtesselator* tess, const GlyphOutline& glyph, double depth, int format) {
    if (format == WGL_FONT_POLYGONS) {
        DrawFace(tess, glyph, 0, false);
        if (depth != 0) {
            DrawSides(glyph, depth);
            DrawFace(tess, glyph, -depth, true);
        }
    } else {
        DrawLines(glyph, depth);
    }
    // The next glyph starts where this one's advance ends.
    glTranslatef(glyph.metrics.gmfCellIncX, glyph.metrics.gmfCellIncY, 0);
}

}   // namespace
}   // namespace winx

using namespace winx;

extern "C" {

// List listBase + i draws the glyph of code first + i (Windows-1252) with the
// current transformation and moves it on by the glyph's advance; metrics, when
// given, receives count records.
BOOL WINAPI wglUseFontOutlinesA(HDC dc, DWORD first, DWORD count, DWORD listBase, FLOAT deviation, FLOAT extrusion,
                                int format, LPGLYPHMETRICSFLOAT metrics) {
    if (!glXGetCurrentContext() || uint64_t(first) + count > uint64_t(CODES) || listBase == 0 || !(deviation >= 0) ||
        !std::isfinite(extrusion) || (format != WGL_FONT_LINES && format != WGL_FONT_POLYGONS))
        return FALSE;
    OutlineFace font;
    if (!OpenSelectedFace(dc, &font)) return FALSE;
    GLUtesselator* tess = gluNewTess();
    if (!tess) {
        FT_Done_Face(font.face);
        return FALSE;
    }
    using Callback = void(CALLBACK*)();
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<Callback>(OnBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<Callback>(OnVertex));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<Callback>(OnEnd));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(OnCombine));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    BOOL made = TRUE;
    for (DWORD i = 0; i < count; ++i) {
        GlyphOutline glyph;
        if (!LoadOutline(font, GlyphOfCode(font, (unsigned char)(first + i)), deviation, &glyph)) {
            // A glyph without an outline (a bitmap-only face) still advances.
            glyph = GlyphOutline{};
            made = FALSE;
        }
        glNewList(listBase + i, GL_COMPILE);
        CompileGlyph(tess, glyph, extrusion, format);
        glEndList();
        if (metrics) metrics[i] = glyph.metrics;
    }
    gluDeleteTess(tess);
    FT_Done_Face(font.face);
    return made;
}

}   // extern "C"
