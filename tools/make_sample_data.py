#!/usr/bin/env python3
"""Makes the bundled sample inputs of the KX programs.

    tools/make_sample_data.py [OUTPUT_FOLDER]      (default: data/ beside tools/)

Writes kx7.stl, kx9.stl, kx10.stl (ASCII STL, closed models), q47i1.txt (a
tetrahedral mesh in the Q47 input layout) and kx9.bmp, kx10.bmp, KX11.bmp
(24-bit pictures). Standard library only; the output is the same on every run.
"""

import math
import os
import struct
import sys


# ---------------------------------------------------------------- STL models

def revolve(profile, segments):
    """Triangles of the closed solid swept by a profile of (radius, height) points
    around the z axis; the profile starts and ends on the axis."""
    rings = []
    for r, z in profile:
        if r == 0:
            rings.append([(0.0, 0.0, z)])
        else:
            rings.append([(r * math.cos(2 * math.pi * k / segments),
                           r * math.sin(2 * math.pi * k / segments), z)
                          for k in range(segments)])
    triangles = []
    for lower, upper in zip(rings, rings[1:]):
        for k in range(segments):
            k1 = (k + 1) % segments
            if len(lower) == 1 and len(upper) == 1:
                continue
            if len(lower) == 1:
                triangles.append((lower[0], upper[k], upper[k1]))
            elif len(upper) == 1:
                triangles.append((lower[k], upper[0], lower[k1]))
            else:
                triangles.append((lower[k], upper[k], upper[k1]))
                triangles.append((lower[k], upper[k1], lower[k1]))
    return triangles


def torus(major, minor, rings, sides):
    def point(i, j):
        u = 2 * math.pi * i / rings
        v = 2 * math.pi * j / sides
        return ((major + minor * math.cos(v)) * math.cos(u),
                (major + minor * math.cos(v)) * math.sin(u),
                minor * math.sin(v))
    triangles = []
    for i in range(rings):
        for j in range(sides):
            i1, j1 = (i + 1) % rings, (j + 1) % sides   # the seams share their points
            a, b = point(i, j), point(i1, j)
            c, d = point(i1, j1), point(i, j1)
            triangles.append((a, b, c))
            triangles.append((a, c, d))
    return triangles


def arc(centre_r, centre_z, radius, start_degrees, end_degrees, steps):
    """Points on a circle in the profile plane, start and end included."""
    points = []
    for s in range(steps + 1):
        t = math.radians(start_degrees + (end_degrees - start_degrees) * s / steps)
        r = centre_r + radius * math.cos(t)
        points.append((r if r > 1e-9 else 0.0, centre_z + radius * math.sin(t)))
    return points


def subtract(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def outward(triangles):
    """Turns every triangle around when the set encloses a negative volume."""
    volume = 0.0
    for a, b, c in triangles:
        volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                   a[2] * (b[0] * c[1] - b[1] * c[0]))
    return triangles if volume > 0 else [(a, c, b) for a, b, c in triangles]


def write_stl(path, name, triangles, offset=(0.0, 0.0, 0.0)):
    lines = ["solid %s" % name]
    for a, b, c in outward(triangles):
        n = cross(subtract(b, a), subtract(c, a))
        length = math.sqrt(n[0] ** 2 + n[1] ** 2 + n[2] ** 2) or 1.0
        lines.append("  facet normal %e %e %e" % (n[0] / length, n[1] / length, n[2] / length))
        lines.append("    outer loop")
        for p in (a, b, c):
            lines.append("      vertex %e %e %e" % (p[0] + offset[0], p[1] + offset[1], p[2] + offset[2]))
        lines.append("    endloop")
        lines.append("  endfacet")
    lines.append("endsolid %s" % name)
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def flanged_shaft():
    """A turned part: a flange with flat faces, a shaft, a cone, a neck and a
    rounded end (millimetres, standing on the flange)."""
    profile = [(0.0, 0.0), (45.0, 0.0), (45.0, 10.0), (30.0, 10.0), (30.0, 14.0),
               (16.0, 14.0), (16.0, 55.0), (24.0, 62.0), (24.0, 72.0), (11.0, 84.0),
               (11.0, 100.0)]
    profile += arc(0.0, 100.0, 11.0, 0.0, 90.0, 10)[1:]
    return revolve(profile, 120)


def pawn():
    """A chess pawn: base with a bead, tapering stem, collar and head."""
    profile = [(0.0, 0.0), (22.0, 0.0)]
    profile += arc(22.0, 4.0, 4.0, -90.0, 90.0, 8)[1:]
    profile += [(19.0, 8.0), (19.0, 11.0)]
    profile += arc(17.0, 13.0, 3.0, -60.0, 90.0, 6)[1:]
    for s in range(1, 13):
        t = s / 12.0
        profile.append((15.0 - 8.0 * t + 1.5 * math.sin(math.pi * t), 16.0 + 26.0 * t))
    profile += [(13.0, 43.0), (13.0, 45.5), (6.5, 46.5)]
    head = arc(0.0, 56.0, 10.5, -90.0, 90.0, 24)
    start = next(i for i, (r, z) in enumerate(head) if r >= 6.5 and z > 46.5)
    profile += head[start:]
    return revolve(profile, 64)


# --------------------------------------------------------------- FE mesh

def write_mesh(path):
    """An L-shaped bracket of tetrahedra: a base plate and an upright wall, every
    hexahedral cell cut into six tetrahedra along its main diagonal. The plate's
    elements are of type 17, the wall's of type 16."""
    step = 20.0
    xs = [-100.0 + step * i for i in range(11)]
    ys = [-40.0, 0.0, 40.0]
    zs = [-100.0 + step * k for k in range(11)]

    def in_part(i, k):   # cell (i, j, k) spans xs[i..i+1], ys[j..j+1], zs[k..k+1]
        return k < 2 or i < 2   # the plate or the wall

    cells = [(i, j, k) for k in range(10) for j in range(2) for i in range(10) if in_part(i, k)]
    corners = {(i + di, j + dj, k + dk) for i, j, k in cells for di in (0, 1) for dj in (0, 1) for dk in (0, 1)}
    nodes_sorted = sorted(corners, key=lambda n: (n[2], n[1], n[0]))
    numbers = {n: index + 1 for index, n in enumerate(nodes_sorted)}

    # The six tetrahedra around the diagonal from corner 0 to corner 7 of a cell
    # (corner bits: x 1, y 2, z 4), each as a path 0 -> one axis -> two axes -> 7.
    paths = [(1, 2), (1, 4), (2, 1), (2, 4), (4, 1), (4, 2)]
    elements = []
    for i, j, k in cells:
        def corner(bits):
            return numbers[(i + (bits & 1), j + (bits >> 1 & 1), k + (bits >> 2 & 1))]
        kind = 17 if k < 2 else 16
        for first, second in paths:
            elements.append((kind, (corner(0), corner(first), corner(first | second), corner(7))))

    lines = ["%d %d %d %d %d %d" % (3, len(nodes_sorted), len(elements), 1, 0, 0)]
    for index, (i, j, k) in enumerate(nodes_sorted, start=1):
        fixed = 1 if k == 0 else 0     # the plate's underside is held
        lines.append("%6d %2d %14.6f %14.6f %14.6f" % (index, fixed, xs[i], ys[j], zs[k]))
    for index, (kind, corners) in enumerate(elements, start=1):
        lines.append("%6d %3d" % (index, kind))
        lines.append("%6d %6d %6d %6d" % corners)
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------- pictures

def noise(x, y, seed):
    """Smooth value noise in 0 ... 1 from an integer hash."""
    def lattice(ix, iy):
        h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xffffffff
        h = ((h ^ (h >> 13)) * 1274126177) & 0xffffffff
        return ((h ^ (h >> 16)) & 0xffff) / 65535.0
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * sx
    bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * sx
    return top + (bottom - top) * sy


def fractal(x, y, seed, octaves=4):
    total, amplitude, scale = 0.0, 0.5, 1.0
    for o in range(octaves):
        total += amplitude * noise(x * scale, y * scale, seed + o)
        amplitude *= 0.5
        scale *= 2.0
    return total


def mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(a[c] + (b[c] - a[c]) * t for c in range(3))


def write_bmp(path, width, height, colour_at):
    """A bottom-up 24-bit BMP as common writers make it: 54-byte headers, rows
    padded to four bytes, the size entry set. colour_at(x, y) is (r, g, b) for
    y counted from the top."""
    stride = (3 * width + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = colour_at(x, y)
            row += bytes((int(b + 0.5), int(g + 0.5), int(r + 0.5)))
        row += bytes(stride - 3 * width)
        rows.append(bytes(row))
    pixels = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def landscape(width, height):
    """Mountains under a sky with a sun, a lake mirroring them and a meadow."""
    horizon = int(height * 0.62)
    sun_x, sun_y, sun_r = width * 0.73, height * 0.2, height * 0.07

    def ridge(x, seed, base, rise):
        return base - rise * fractal(x / width * 6.0, 0.5, seed, 5)

    far = [ridge(x, 11, horizon, height * 0.38) for x in range(width)]
    near = [ridge(x, 23, horizon + 2, height * 0.2) for x in range(width)]

    def land_or_sky(x, y):
        if y < far[x] and y < near[x]:
            d = math.hypot(x - sun_x, y - sun_y)
            if d < sun_r:
                return (255, 244, 190)
            sky = mix((70, 130, 210), (190, 220, 245), y / horizon)
            return mix((255, 240, 200), sky, (d - sun_r) / (height * 0.12)) if d < sun_r + height * 0.12 else sky
        if y < near[x]:
            snow = far[x] + height * 0.05 > y and far[x] < horizon - height * 0.25
            rock = mix((120, 110, 125), (90, 95, 110), fractal(x / 20.0, y / 20.0, 5))
            return (235, 238, 245) if snow else rock
        return mix((40, 95, 50), (70, 120, 60), fractal(x / 30.0, y / 30.0, 7))

    lake_x, lake_y = width * 0.4, horizon + (height - horizon) * 0.3
    lake_rx, lake_ry = width * 0.3, (height - horizon) * 0.3

    def colour(x, y):
        if y < horizon:
            return land_or_sky(x, y)
        depth = (y - horizon) / (height - horizon)
        if ((x - lake_x) / lake_rx) ** 2 + ((y - lake_y) / lake_ry) ** 2 < 1:
            mirrored = land_or_sky(x, max(0, 2 * horizon - y - 1))
            ripple = 0.85 + 0.1 * math.sin(y * 1.7 + 3 * fractal(x / 15.0, y / 3.0, 9))
            return mix((30, 60, 90), tuple(c * ripple for c in mirrored), 0.75)
        grass = mix((80, 150, 50), (40, 110, 35), depth + 0.3 * fractal(x / 12.0, y / 6.0, 3))
        if fractal(x / 3.0, y / 3.0, 13) > 0.72:
            return mix(grass, (240, 220, 60), 0.7)
        return grass
    return colour


def bricks(width, height):
    """Red bricks in running bond with light mortar."""
    brick_w, brick_h, mortar = 64, 32, 4

    def colour(x, y):
        row = y // brick_h
        shift = (brick_w // 2) * (row % 2)
        bx = (x + shift) % brick_w
        by = y % brick_h
        if bx < mortar or by < mortar:
            grain = fractal(x / 4.0, y / 4.0, 31)
            return mix((170, 165, 155), (205, 200, 190), grain)
        index = (x + shift) // brick_w + 17 * row
        tint = noise(index * 1.37, row * 2.11, 41)
        base = mix((150, 50, 35), (190, 85, 55), tint)
        grain = fractal(x / 6.0, y / 6.0, 43)
        return mix(base, (110, 40, 30), 0.35 * grain)
    return colour


def wood(width, height):
    """Plank of wood: growth rings around an off-picture pith, bent by noise."""
    def colour(x, y):
        u, v = x / width, y / height
        d = math.hypot((u - 0.3) * 3.0, (v + 1.6) * 0.8)
        d += 0.08 * fractal(u * 4.0, v * 16.0, 51)
        ring = 0.5 + 0.5 * math.sin(d * 2 * math.pi * 9.0)
        ring = ring ** 3
        fibre = fractal(u * 60.0, v * 3.0, 53, 3)
        base = mix((222, 184, 135), (160, 105, 60), ring)
        return mix(base, (130, 85, 45), 0.3 * fibre)
    return colour


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(out, exist_ok=True)
    write_stl(os.path.join(out, "kx7.stl"), "flanged_shaft", flanged_shaft(), offset=(120.0, -35.0, 12.5))
    write_stl(os.path.join(out, "kx9.stl"), "pawn", pawn())
    write_stl(os.path.join(out, "kx10.stl"), "torus", torus(30.0, 12.0, 64, 32))
    write_mesh(os.path.join(out, "q47i1.txt"))
    write_bmp(os.path.join(out, "kx9.bmp"), 397, 298, landscape(397, 298))
    write_bmp(os.path.join(out, "kx10.bmp"), 256, 256, bricks(256, 256))
    write_bmp(os.path.join(out, "KX11.bmp"), 256, 256, wood(256, 256))


if __name__ == "__main__":
    main()
