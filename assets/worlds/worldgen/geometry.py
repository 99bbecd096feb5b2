"""Plane geometry shared by the rails, the scenery and the props: polylines with arc length."""
import math


def v3(x, z, y=0.0):
    return [round(x, 3), round(y, 3), round(z, 3)]


class Poly:
    """A polyline in the ground plane with its arc length."""

    def __init__(self, pts, closed=False):
        self.pts = pts
        self.closed = closed
        ring = pts + ([pts[0]] if closed else [])
        self.ring = ring
        self.s = [0.0]
        for a, b in zip(ring, ring[1:]):
            self.s.append(self.s[-1] + math.dist(a, b))
        self.length = self.s[-1]

    def at(self, s):
        if self.closed:
            s %= self.length
        s = max(0.0, min(self.length, s))
        lo, hi = 0, len(self.s) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.s[mid] <= s:
                lo = mid
            else:
                hi = mid
        a, b = self.ring[lo], self.ring[hi]
        seg = self.s[hi] - self.s[lo]
        t = 0.0 if seg == 0 else (s - self.s[lo]) / seg
        p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        d = (b[0] - a[0], b[1] - a[1])
        n = math.hypot(*d) or 1.0
        return p, (d[0] / n, d[1] / n)


class RoundedRect:
    """The loop of line A: a rectangle with rounded corners, run clockwise seen from above from the
    bottom of its west side. Knows where its straight sides lie along the arc."""

    def __init__(self, w, h, r, centre=(0.0, 0.0)):
        self.w, self.h, self.r = w, h, r
        cx, cz = centre
        x0, x1, z0, z1 = cx - w / 2, cx + w / 2, cz - h / 2, cz + h / 2
        pts = []

        def line(a, b):
            n = max(1, int(math.dist(a, b) / 2.0))
            for i in range(n):
                pts.append((a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n))

        def arc(c, a0, a1):
            n = 12
            for i in range(n):
                a = a0 + (a1 - a0) * i / n
                pts.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))

        line((x0, z0 + r), (x0, z1 - r))
        arc((x0 + r, z1 - r), math.pi, math.pi / 2)
        line((x0 + r, z1), (x1 - r, z1))
        arc((x1 - r, z1 - r), math.pi / 2, 0.0)
        line((x1, z1 - r), (x1, z0 + r))
        arc((x1 - r, z0 + r), 0.0, -math.pi / 2)
        line((x1 - r, z0), (x0 + r, z0))
        arc((x0 + r, z0 + r), -math.pi / 2, -math.pi)
        self.poly = Poly(pts, closed=True)
        self.length = self.poly.length
        # Arc ranges of the sides, from the drawn polyline (its corners are slightly shorter than
        # true quarter circles).
        side, corner = h - 2 * r, w - 2 * r
        q = (self.length - 2 * side - 2 * corner) / 4
        self.west = (0.0, side)
        self.north = (side + q, side + q + corner)
        self.east = (self.north[1] + q, self.north[1] + q + side)
        self.south = (self.east[1] + q, self.east[1] + q + corner)

    def at(self, s):
        return self.poly.at(s)


def left(t):
    return (-t[1], t[0])


def smooth(u):
    u = max(0.0, min(1.0, u))
    return u * u * (3 - 2 * u)


def sample_range(a, b, step, extra=()):
    n = max(1, int(math.ceil((b - a) / step)))
    values = [a + (b - a) * i / n for i in range(n + 1)]
    for e in extra:
        if a < e < b:
            values.append(e)
    return sorted(set(round(v, 6) for v in values))


def bezier(a, c, b, step=4.0):
    pts = []
    length = math.dist(a, c) + math.dist(c, b)
    n = max(4, int(length / step))
    for i in range(n + 1):
        u = i / n
        pts.append(((1 - u) ** 2 * a[0] + 2 * u * (1 - u) * c[0] + u * u * b[0],
                    (1 - u) ** 2 * a[1] + 2 * u * (1 - u) * c[1] + u * u * b[1]))
    return pts


def direction_name(d):
    # Compass of a ground direction (+x east, +z north).
    angle = math.degrees(math.atan2(d[1], d[0])) % 360
    names = ["East", "NorthEast", "North", "NorthWest", "West", "SouthWest", "South", "SouthEast"]
    return names[int((angle + 22.5) // 45) % 8]


def segment_distance(p, a, b):
    ax, az = a
    bx, bz = b
    dx, dz = bx - ax, bz - az
    n = dx * dx + dz * dz
    u = 0.0 if n == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - az) * dz) / n))
    return math.dist(p, (ax + dx * u, az + dz * u))
