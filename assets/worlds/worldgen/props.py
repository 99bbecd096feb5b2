"""The big pieces of a location's look, placed away from the rails: peaks, lakes, rivers, the
volcano, landmarks, fields and the places the ambient life needs (the stadium of the football
match beside a stadium station, rivers for fish and boats, camel paths in the desert, a mountain
ledge for the cable car)."""
import math
import random

from .geometry import v3


class Space:
    """What is taken on the ground: rail points, markers, roads, water and placed props."""

    def __init__(self, rails, roads, ground_size):
        from .rails import near_road
        self._near_road = near_road
        self.gx, self.gz = ground_size
        self.rail_pts = rails.rail_points()
        self.keep_out = list(rails.keep_out)
        self.roads = roads
        self.discs = []  # (x, z, radius) of props and water

    def rail_distance(self, x, z):
        return min(math.hypot(p[0] - x, p[1] - z) for p in self.rail_pts)

    def free(self, x, z, radius, rail_margin=4.0, road_margin=2.0):
        if abs(x) > self.gx / 2 - 2 or abs(z) > self.gz / 2 - 2:
            return False
        for p in self.rail_pts:
            if (p[0] - x) ** 2 + (p[1] - z) ** 2 < (radius + rail_margin) ** 2:
                return False
        for (p, m) in self.keep_out:
            if (p[0] - x) ** 2 + (p[1] - z) ** 2 < (radius + m) ** 2:
                return False
        for (cx, cz, cr) in self.discs:
            if (cx - x) ** 2 + (cz - z) ** 2 < (radius + cr) ** 2:
                return False
        return not self._near_road(self.roads, (x, z), radius + road_margin)

    def take(self, x, z, radius):
        self.discs.append((x, z, radius))

    def find_near(self, origin, tangent, lateral, along, radius, side=0, tries=400, **kw):
        """A free spot beside a place on the rails: `lateral` metres to its side (either side, or
        +1 right / -1 left), `along` metres ahead of it."""
        nx, nz = tangent[1], -tangent[0]
        for _ in range(tries):
            a = random.uniform(*along)
            l = random.uniform(*lateral) * (side or random.choice((-1, 1)))
            x, z = origin[0] + tangent[0] * a + nx * l, origin[1] + tangent[1] * a + nz * l
            if self.free(x, z, radius, **kw):
                return x, z
        return None

    def find(self, radius, region, tries=3000, **kw):
        """A free spot in `region` (a function (x, z) -> bool), or None."""
        for _ in range(tries):
            x = random.uniform(-self.gx / 2 + radius, self.gx / 2 - radius)
            z = random.uniform(-self.gz / 2 + radius, self.gz / 2 - radius)
            if region(x, z) and self.free(x, z, radius, **kw):
                return x, z
        return None


def prop(kind, x, z, size, yaw=0.0, color=(1, 1, 1, 1)):
    return dict(Kind=kind, Position=v3(x, z), Size=[round(c, 2) for c in size], Yaw=round(yaw, 1),
                Color=[round(c, 3) for c in color])


def border(space, depth):
    """Points in the band `depth` metres wide along the edge of the ground."""
    gx, gz = space.gx, space.gz
    return lambda x, z: abs(x) > gx / 2 - depth or abs(z) > gz / 2 - depth


def inside_loop(rails, margin):
    loop = rails.loop
    return lambda x, z: abs(x) < loop.w / 2 - margin and abs(z) < loop.h / 2 - margin


def place_many(space, out, count, kind, radius_range, region, make, **kw):
    for _ in range(count):
        radius = random.uniform(*radius_range)
        spot = space.find(radius, region, **kw)
        if not spot:
            continue
        space.take(spot[0], spot[1], radius)
        out.append(make(kind, spot[0], spot[1], radius))


def river(space, side, width, wiggle, region_pad=6.0, share=0.5):
    """A river running the length of the ground beside one edge (`side` "north" or "south"),
    `share` of the way from the outermost rails to the edge (a half: as far from both as the
    ground allows)."""
    gx, gz = space.gx, space.gz
    sign = 1.0 if side == "north" else -1.0
    # The line between the outermost rails and the edge.
    rail_edge = max(p[1] * sign for p in space.rail_pts)
    base = rail_edge + (gz / 2 - rail_edge) * share
    pts = []
    n = 24
    phase = random.uniform(0, math.pi)
    room = max(0.0, (gz / 2 - rail_edge) * min(share, 1.0 - share) - width / 2 - region_pad)
    amp = min(wiggle, room)
    for i in range(n + 1):
        x = -gx / 2 - 4 + (gx + 8) * i / n
        z = sign * (base + amp * math.sin(phase + i * 0.7))
        pts.append(v3(x, z))
    for p in pts:
        space.take(p[0], p[2], width / 2 + 1.0)
    return dict(Points=pts, Width=width)


def sea(space, side, width):
    """Open water along a whole edge of the ground."""
    gx, gz = space.gx, space.gz
    if side in ("north", "south"):
        sign = 1.0 if side == "north" else -1.0
        z = sign * (gz / 2 - width / 2 + 8)
        pts = [v3(-gx / 2 - 10, z), v3(gx / 2 + 10, z)]
        for i in range(13):
            space.take(-gx / 2 + gx * i / 12, z, width / 2 + 2)
    else:
        sign = 1.0 if side == "east" else -1.0
        x = sign * (gx / 2 - width / 2 + 8)
        pts = [v3(x, -gz / 2 - 10), v3(x, gz / 2 + 10)]
        for i in range(13):
            space.take(x, -gz / 2 + gz * i / 12, width / 2 + 2)
    return dict(Points=pts, Width=width)


def near_station(space, rails, station_id, radius, distance=(26.0, 60.0)):
    """A free spot beside a station, on its platform side."""
    for s in rails.markers["Stations"]:
        if s["id"] != station_id:
            continue
        m = s["place"]
        p, t = rails.poly(m["spline"]).at(m["arc"])
        # Platform side: +1 right of the laid-out heading.
        nx, nz = t[1] * m["side"], -t[0] * m["side"]
        for d in [distance[0] + k * 4.0 for k in range(int((distance[1] - distance[0]) / 4) + 1)]:
            for along in (0.0, 14.0, -14.0, 28.0, -28.0):
                x, z = p[0] + nx * d + t[0] * along, p[1] + nz * d + t[1] * along
                if space.free(x, z, radius):
                    return x, z
    return None


def build_waters(style, space):
    """(waters, paths): rivers and sea, and the paths animals walk, laid before the roads so that
    the roads stop at the water's edge."""
    waters, paths = [], []
    kind = style["name"]
    if kind == "green":
        # A river north of the line for the piranhas and a boat, clear of the road.
        waters.append(river(space, "north", 12.0, 6.0, share=0.4))
    elif kind == "desert":
        # Camel paths wind through the sand along the edges.
        for side in ("north", "south"):
            paths.append(river(space, side, 3.0, 10.0))
        # An oasis river between the line and the southern camel path.
        waters.append(river(space, "south", 11.0, 4.0, region_pad=3.0, share=0.3))
    elif kind == "islands":
        waters.append(sea(space, "south", 46.0))
        waters.append(sea(space, "east", 40.0))
    elif kind == "europe":
        waters.append(river(space, "north", 12.0, 8.0))
    elif kind == "usa":
        waters.append(sea(space, "east", 34.0))
    elif kind == "southamerica":
        # Rivers for the fish and the boats.
        waters.append(river(space, "north", 16.0, 14.0))
        waters.append(river(space, "south", 14.0, 12.0))
    return waters, paths


def showcase(style, rails, space, props):
    """The location's own pieces right beside the start, where the first view falls."""
    kind = style["name"]
    (sx, sz), t = rails.start

    def near(k, radius, lateral, along, make, side=0):
        spot = space.find_near((sx, sz), t, lateral, along, radius, side)
        if spot:
            space.take(spot[0], spot[1], radius)
            props.append(make(k, spot[0], spot[1], radius))

    if kind == "green":
        near("Hill", 9, (22, 34), (-10, 50), lambda k, x, z, r: prop(k, x, z, (r, r * 0.45, r), 0, (0.42, 0.66, 0.33, 1)))
    elif kind == "desert":
        near("Pyramid", 9, (24, 36), (10, 55), lambda k, x, z, r: prop(k, x, z, (r * 1.5, r * 1.1, r * 1.5), 8.0,
                                                                     (0.9, 0.76, 0.5, 1)))
        near("Dune", 8, (14, 30), (-20, 40), lambda k, x, z, r: prop(k, x, z, (r * 1.4, r * 0.3, r), 30.0, (0.95, 0.82, 0.56, 1)))
    elif kind == "mountains":
        near("Mountain", 11, (17, 26), (10, 45), lambda k, x, z, r: prop(k, x, z, (r, r * 1.5, 1.0), 20.0,
                                                                       style.get("rock", (0.55, 0.52, 0.5, 1))))
        near("Lake", 8, (16, 28), (-25, 10), lambda k, x, z, r: prop(k, x, z, (r, 0.1, r * 0.7), 15.0, (0.78, 0.9, 0.97, 1)))
    elif kind == "islands":
        near("Lake", 11, (18, 32), (-10, 45), lambda k, x, z, r: prop(k, x, z, (r, 0.1, r * 0.75), 30.0, (0.2, 0.62, 0.85, 1)))
        near("Volcano", 14, (34, 48), (30, 70), lambda k, x, z, r: prop(k, x, z, (r, r * 1.1, 1), 0.0, (0.45, 0.38, 0.34, 1)))
    elif kind == "europe":
        near("ClockTower", 4, (16, 26), (20, 50), lambda k, x, z, r: prop(k, x, z, (4.5, 22, 4.5), 0.0, (0.78, 0.7, 0.55, 1)))
    elif kind == "usa":
        near("Dome", 7, (20, 30), (25, 55), lambda k, x, z, r: prop(k, x, z, (7, 14, 7), 0.0, (0.95, 0.95, 0.93, 1)))
    elif kind == "zen":
        for _ in range(3):
            near("Paddy", 7, (12, 30), (-20, 50), lambda k, x, z, r: prop(k, x, z, (r * 1.3, 0.1, r * 0.9),
                                                                         random.choice([0, 5, -5]), (0.48, 0.7, 0.5, 1)),
                 side=1)
        near("Torii", 4, (9, 12), (5, 30), lambda k, x, z, r: prop(k, x, z, (6, 6, 1), 90.0, (0.85, 0.22, 0.18, 1)), side=-1)
    elif kind == "minecraft":
        near("BlockHill", 10, (20, 34), (0, 50), lambda k, x, z, r: prop(k, x, z, (r, r * 0.9, r), 0.0, (0.45, 0.62, 0.3, 1)))
        near("BlockPool", 5, (12, 22), (-20, 20), lambda k, x, z, r: prop(k, x, z, (r, 0.1, r), 0.0, (0.25, 0.45, 0.85, 1)))
    elif kind == "dreamland":
        near("CandyHill", 9, (20, 32), (-10, 45), lambda k, x, z, r: prop(k, x, z, (r, r * 0.7, r), 0.0, (0.98, 0.72, 0.85, 1)))
        near("Castle", 11, (26, 40), (25, 70), lambda k, x, z, r: prop(k, x, z, (r * 1.3, 15, r * 1.3), 0.0, (0.96, 0.8, 0.9, 1)))
    elif kind == "southamerica":
        near("Lake", 9, (16, 28), (-10, 40), lambda k, x, z, r: prop(k, x, z, (r * 1.4, 0.1, r * 0.6), 80.0, (0.35, 0.55, 0.45, 1)))
    elif kind == "backtoschool":
        near("SportsField", 15, (46, 60), (0, 60), lambda k, x, z, r: prop(k, x, z, (26, 0.1, 18), 0.0, (0.35, 0.65, 0.32, 1)))


def cable_cars(space, props):
    """Each cable-car station on a peak is moved out onto the peak's slope facing the middle of
    the map, and gets a valley station below it on free ground that way; the cable loop runs
    between their wheels: (gear A, gear B). Searched without random draws so the rest of the
    world stays as it was."""
    cars = []
    mountains = [p for p in props if p["Kind"] == "Mountain"]
    for top in [p for p in props if p["Kind"] == "CableCarStation"]:
        tx, tz = top["Position"][0], top["Position"][2]
        peak = min(mountains, key=lambda m: math.hypot(m["Position"][0] - tx, m["Position"][2] - tz), default=None)
        if not peak:
            continue
        px, pz = peak["Position"][0], peak["Position"][2]
        r, h = peak["Size"][0], peak["Size"][1]
        length = math.hypot(px, pz) or 1.0
        ux, uz = -px / length, -pz / length
        # On the slope, its platform just out of the rock.
        top["Position"] = v3(px + ux * r * 0.74, pz + uz * r * 0.74)
        top["Size"][1] = round(h * 0.22, 2)
        tx, tz = top["Position"][0], top["Position"][2]
        spot = None
        for d in range(26, 62, 2):
            for lateral in (0, 4, -4, 8, -8, 12, -12):
                x, z = tx + ux * d - uz * lateral, tz + uz * d + ux * lateral
                if space.free(x, z, 5.0, rail_margin=6.0):
                    spot = (x, z)
                    break
            if spot:
                break
        if not spot:
            continue
        space.take(spot[0], spot[1], 5.0)
        valley = prop("CableCarStation", spot[0], spot[1], (4, 1.2, 4), top["Yaw"], top["Color"])
        props.append(valley)
        gear = lambda p: [round(p["Position"][0], 3), round(p["Size"][1] + 2.3, 3), round(p["Position"][2], 3)]
        cars.append(dict(GearA=gear(valley), GearB=gear(top), Cabins=6))
    return cars


def build_props(style, rails, space):
    """The props of a location's style."""
    props = []
    showcase(style, rails, space, props)
    kind = style["name"]
    gx, gz = space.gx, space.gz

    def peak(k, x, z, radius, color=None, snow=True):
        h = radius * random.uniform(1.1, 1.6)
        return prop(k, x, z, (radius, h, 1.0 if snow else 0.0), random.uniform(0, 360),
                    color or style.get("rock", (0.55, 0.52, 0.5, 1)))

    if kind == "green":
        spot = near_station(space, rails, "Stadium", 16.0)
        if spot:
            space.take(spot[0], spot[1], 16.0)
            props.append(prop("Stadium", spot[0], spot[1], (34, 7, 24), 0.0, (0.85, 0.85, 0.88, 1)))
        place_many(space, props, 5, "Hill", (10, 16), border(space, 40),
                   lambda k, x, z, r: prop(k, x, z, (r, r * 0.45, r), 0, (0.42, 0.66, 0.33, 1)))
        place_many(space, props, 1, "Lake", (12, 15), lambda x, z: True,
                   lambda k, x, z, r: prop(k, x, z, (r, 0.1, r * 0.75), random.uniform(0, 180), (0.35, 0.6, 0.85, 1)))
    elif kind == "desert":
        place_many(space, props, 3, "Pyramid", (11, 16), border(space, 60),
                   lambda k, x, z, r: prop(k, x, z, (r * 1.5, r * 1.1, r * 1.5), random.choice([0, 12, -8]),
                                           (0.9, 0.76, 0.5, 1)))
        place_many(space, props, 7, "Dune", (9, 16), lambda x, z: True,
                   lambda k, x, z, r: prop(k, x, z, (r * 1.4, r * 0.3, r), random.uniform(0, 180), (0.95, 0.82, 0.56, 1)))
        place_many(space, props, 1, "Lake", (9, 11), lambda x, z: True,
                   lambda k, x, z, r: prop(k, x, z, (r, 0.1, r * 0.8), 0.0, (0.25, 0.6, 0.75, 1)))
    elif kind == "mountains":
        place_many(space, props, 14, "Mountain", (16, 30), border(space, 55), lambda k, x, z, r: peak(k, x, z, r),
                   rail_margin=6.0)
        # A ledge on the biggest peak for the cable car.
        big = max((p for p in props if p["Kind"] == "Mountain"), key=lambda p: p["Size"][0], default=None)
        if big:
            x, z = big["Position"][0], big["Position"][2]
            props.append(prop("CableCarStation", x - big["Size"][0] * 0.35, z, (4, big["Size"][1] * 0.35, 4), 90.0,
                              (0.75, 0.25, 0.2, 1)))
        place_many(space, props, 1, "Lake", (18, 22), inside_loop(rails, 40),
                   lambda k, x, z, r: prop(k, x, z, (r, 0.1, r * 0.7), random.uniform(0, 180), (0.78, 0.9, 0.97, 1)))
        place_many(space, props, 2, "Lake", (10, 13), lambda x, z: True,
                   lambda k, x, z, r: prop(k, x, z, (r, 0.1, r * 0.7), random.uniform(0, 180), (0.78, 0.9, 0.97, 1)))
        place_many(space, props, 10, "Rock", (2, 4), lambda x, z: True,
                   lambda k, x, z, r: prop(k, x, z, (r, r * 0.7, r), random.uniform(0, 360), (0.62, 0.62, 0.66, 1)))
    elif kind == "islands":
        spot = space.find(30.0, lambda x, z: x < -gx / 2 + 70 and z > 0, tries=6000)
        if spot:
            space.take(spot[0], spot[1], 30.0)
            props.append(prop("Volcano", spot[0], spot[1], (30, 34, 1), 0.0, (0.45, 0.38, 0.34, 1)))
        lighthouse = space.find(5.0, lambda x, z: x > gx / 2 - 60 and z < -gz / 2 + 70)
        if lighthouse:
            space.take(lighthouse[0], lighthouse[1], 5.0)
            props.append(prop("Lighthouse", lighthouse[0], lighthouse[1], (2.4, 16, 2.4), 0.0, (0.95, 0.95, 0.95, 1)))
        place_many(space, props, 5, "Hill", (9, 14), border(space, 60),
                   lambda k, x, z, r: prop(k, x, z, (r, r * 0.5, r), 0, (0.4, 0.68, 0.3, 1)))
    elif kind == "europe":
        for k, (name, color) in enumerate([("ClockTower", (0.78, 0.7, 0.55, 1)), ("Dome", (0.88, 0.85, 0.78, 1)),
                                           ("LatticeTower", (0.45, 0.38, 0.3, 1))]):
            spot = space.find(9.0, inside_loop(rails, 34) if k < 2 else border(space, 70))
            if spot:
                space.take(spot[0], spot[1], 9.0)
                size = {"ClockTower": (5, 26, 5), "Dome": (9, 16, 9), "LatticeTower": (7, 34, 7)}[name]
                props.append(prop(name, spot[0], spot[1], size, 0.0, color))
        place_many(space, props, 4, "Park", (8, 12), lambda x, z: True,
                   lambda k, x, z, r: prop(k, x, z, (r, 0.1, r), 0.0, (0.4, 0.66, 0.34, 1)))
    elif kind == "usa":
        place_many(space, props, 6, "Mesa", (12, 20), border(space, 50),
                   lambda k, x, z, r: prop(k, x, z, (r, r * 0.7, r * 0.8), random.uniform(0, 180), (0.78, 0.45, 0.3, 1)))
        spot = space.find(8.0, inside_loop(rails, 34))
        if spot:
            space.take(spot[0], spot[1], 8.0)
            props.append(prop("Dome", spot[0], spot[1], (8, 15, 8), 0.0, (0.95, 0.95, 0.93, 1)))
    elif kind == "zen":
        place_many(space, props, 16, "Paddy", (7, 11), lambda x, z: True,
                   lambda k, x, z, r: prop(k, x, z, (r * 1.5, 0.1, r), random.choice([0, 90, 5, -5]), (0.48, 0.7, 0.5, 1)),
                   rail_margin=2.0)
        place_many(space, props, 6, "Mountain", (18, 28), border(space, 40),
                   lambda k, x, z, r: peak(k, x, z, r, (0.45, 0.52, 0.48, 1), snow=False))
        place_many(space, props, 1, "Lake", (14, 18), inside_loop(rails, 36),
                   lambda k, x, z, r: prop(k, x, z, (r, 0.1, r * 0.7), 20.0, (0.35, 0.6, 0.72, 1)))
        for _ in range(2):
            spot = space.find(6.0, lambda x, z: True)
            if spot:
                space.take(spot[0], spot[1], 6.0)
                props.append(prop("Torii", spot[0], spot[1], (6, 6, 1), random.choice([0, 90]), (0.85, 0.22, 0.18, 1)))
    elif kind == "minecraft":
        place_many(space, props, 12, "BlockHill", (8, 16), border(space, 60),
                   lambda k, x, z, r: prop(k, x, z, (r, r * 0.9, r), 0.0, (0.45, 0.62, 0.3, 1)))
        place_many(space, props, 3, "BlockHill", (8, 12), lambda x, z: True,
                   lambda k, x, z, r: prop(k, x, z, (r, r * 0.7, r), 0.0, (0.55, 0.55, 0.55, 1)))
        place_many(space, props, 2, "BlockPool", (7, 10), lambda x, z: True,
                   lambda k, x, z, r: prop(k, x, z, (r, 0.1, r), 0.0, (0.25, 0.45, 0.85, 1)))
    elif kind == "dreamland":
        palette = [(0.98, 0.72, 0.85, 1), (0.78, 0.7, 0.98, 1), (0.7, 0.92, 0.85, 1), (0.99, 0.88, 0.62, 1)]
        place_many(space, props, 12, "CandyHill", (10, 18), border(space, 55),
                   lambda k, x, z, r: prop(k, x, z, (r, r * 0.7, r), 0.0, random.choice(palette)))
        for _ in range(2):
            spot = space.find(14.0, border(space, 80) if not props else lambda x, z: True)
            if spot:
                space.take(spot[0], spot[1], 14.0)
                props.append(prop("Castle", spot[0], spot[1], (14, 16, 14), random.choice([0, 30]),
                                  random.choice([(0.96, 0.8, 0.9, 1), (0.85, 0.85, 0.98, 1)])))
        place_many(space, props, 1, "Lake", (12, 15), lambda x, z: True,
                   lambda k, x, z, r: prop(k, x, z, (r, 0.1, r * 0.8), 0.0, (0.6, 0.85, 0.98, 1)))
    elif kind == "southamerica":
        place_many(space, props, 5, "Mountain", (18, 26), lambda x, z: abs(x) > gx / 2 - 45,
                   lambda k, x, z, r: peak(k, x, z, r, (0.36, 0.5, 0.32, 1), snow=False))
        spot = space.find(12.0, inside_loop(rails, 36))
        if spot:
            space.take(spot[0], spot[1], 12.0)
            props.append(prop("Pyramid", spot[0], spot[1], (16, 13, 16), 0.0, (0.6, 0.6, 0.52, 1)))
    elif kind == "backtoschool":
        spot = space.find(22.0, inside_loop(rails, 30))
        if spot:
            space.take(spot[0], spot[1], 24.0)
            props.append(prop("SportsField", spot[0], spot[1], (40, 0.1, 26), 0.0, (0.35, 0.65, 0.32, 1)))
        spot = space.find(8.0, lambda x, z: True)
        if spot:
            space.take(spot[0], spot[1], 8.0)
            props.append(prop("ClockTower", spot[0], spot[1], (5, 20, 5), 0.0, (0.7, 0.35, 0.28, 1)))
        place_many(space, props, 3, "Park", (8, 12), lambda x, z: True,
                   lambda k, x, z, r: prop(k, x, z, (r, 0.1, r), 0.0, (0.42, 0.7, 0.36, 1)))
    return props
