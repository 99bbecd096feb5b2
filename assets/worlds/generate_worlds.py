#!/usr/bin/env python3
"""Writes the world layouts of the locations (green.json, desert.json) next to this script.

Each location is a loop of line A with its stations, and lines B.. that leave the loop at one
junction and join it again at another, running beside it at a distance. The last line carries the
spur to the location's exit; line A carries the spur from the way in. The rail graph (nodes at
joints, junctions, stations and depots, and a node a few metres into each way of a junction so
the junction edges are short) is computed here and stored with the layout.

Run it again after changing a location below; the game reads only the JSON.
"""
import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
STEP = 4.0          # distance between rail control points
HELPER = 6.0        # distance of the node that ends a junction's way edge
RAMP = 30.0         # length over which a line moves away from (or back to) its parent

LOCATIONS = [
    dict(file="green", id="Green", index=0, loop=(150.0, 110.0, 22.0, (-0.0, 0.0)),
         pieces=[0.0, 90.0, 215.0, 300.0], entry=8.0, depot=470.0,
         stations_a=[("Airport", 45.0, True), ("Police", 150.0, True), ("Hospital", 285.0, False)],
         lines=[("B", 70.0, 251.0, 30.0, ["Pizzeria", "Stadium"]),
                ("C", 345.0, 425.0, -28.0, ["Observatory", "PowerPlant"]),
                ("D", 110.0, 200.0, -26.0, ["Gas", "Spaceport"]),
                ("E", 330.0, 455.0, 30.0, ["Windmills"])],
         ground=dict(Color=[0.47, 0.72, 0.36, 1], Accent=[0.38, 0.63, 0.3, 1], Size=[360, 0, 320],
                     BallastColor=[0.62, 0.6, 0.55, 1], RoadColor=[0.36, 0.36, 0.4, 1]),
         road_x=20.0, houses=(0.9, 0.85, 0.75), seed=7),
    dict(file="desert", id="Desert", index=1, loop=(190.0, 120.0, 28.0, (0.0, 0.0)),
         pieces=[0.0, 90.0, 230.0, 360.0], entry=8.0, depot=565.0,
         stations_a=[("Mosque", 50.0, True), ("Pyramids", 175.0, True), ("Mall", 330.0, False)],
         lines=[("B", 75.0, 300.0, 32.0, ["Beach", "Sphinx"]),
                ("C", 400.0, 510.0, -30.0, ["Aquapark", "OilDerrick"]),
                ("D", 385.0, 545.0, 34.0, ["Market"])],
         ground=dict(Color=[0.93, 0.8, 0.55, 1], Accent=[0.86, 0.7, 0.45, 1], Size=[400, 0, 330],
                     BallastColor=[0.7, 0.62, 0.5, 1], RoadColor=[0.5, 0.45, 0.4, 1]),
         road_x=-25.0, houses=(0.95, 0.88, 0.7), seed=11),
]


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


def rounded_rect(w, h, r, centre):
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

    # Clockwise seen from above: up the west side, east along the north, down the east side.
    line((x0, z0 + r), (x0, z1 - r))
    arc((x0 + r, z1 - r), math.pi, math.pi / 2)
    line((x0 + r, z1), (x1 - r, z1))
    arc((x1 - r, z1 - r), math.pi / 2, 0.0)
    line((x1, z1 - r), (x1, z0 + r))
    arc((x1 - r, z0 + r), 0.0, -math.pi / 2)
    line((x1 - r, z0), (x0 + r, z0))
    arc((x0 + r, z0 + r), -math.pi / 2, -math.pi)
    return Poly(pts, closed=True)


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


class World:
    def __init__(self, loc):
        self.loc = loc
        self.splines = []      # dict(Name, Points=[(x,z)], s=[arc])
        self.nodes = []        # spline-library nodes
        self.graph_nodes = []  # dict(point, splines:set, marker)
        self.per_spline = {}   # spline index -> list of (arc, graph node index, junction-side flag)
        self.flagged = set()   # (spline, graph node a, graph node b) edges that are junction edges

    # ---- splines -------------------------------------------------------------------------
    def add_spline(self, name, pts):
        poly = Poly(pts)
        self.splines.append(dict(Name=name, pts=pts, poly=poly))
        self.per_spline[len(self.splines) - 1] = []
        return len(self.splines) - 1

    def percent(self, spline, arc):
        return arc / self.splines[spline]["poly"].length

    def point_index(self, spline, arc):
        poly = self.splines[spline]["poly"]
        for i, s in enumerate(poly.s):
            if abs(s - arc) < 1e-4:
                return i
        raise ValueError("no control point at %s on %s" % (arc, self.splines[spline]["Name"]))

    # ---- graph ---------------------------------------------------------------------------
    def graph_node(self, point, marker=""):
        self.graph_nodes.append(dict(point=point, splines=[], marker=marker))
        return len(self.graph_nodes) - 1

    def put(self, spline, arc, node):
        if spline not in self.graph_nodes[node]["splines"]:
            self.graph_nodes[node]["splines"].append(spline)
        self.per_spline[spline].append((arc, node))

    def flag(self, spline, a, b):
        self.flagged.add((spline, a, b))
        self.flagged.add((spline, b, a))


def build(loc):
    random.seed(loc["seed"])
    w = World(loc)
    w_, h_, r_, centre = loc["loop"]
    loop = rounded_rect(w_, h_, r_, centre)
    L = loop.length

    # Cut points of line A: junction places need control points of their own.
    junction_arcs = [loc["entry"]]
    for (_t, s1, s2, _d, _st) in loc["lines"]:
        junction_arcs += [s1, s2]
    cuts = loc["pieces"] + [L]
    for cut in cuts:
        for j in junction_arcs:
            assert abs(cut - j) > HELPER + 1.0, "a piece of line A ends too near a junction (%s, %s)" % (cut, j)
    a_splines = []
    for i in range(len(cuts) - 1):
        a, b = cuts[i], cuts[i + 1]
        arcs = sample_range(a, b, STEP, [j for j in junction_arcs] + list(loop.s))
        pts = [loop.at(s)[0] for s in arcs]
        if i == len(cuts) - 2:
            pts[-1] = loop.at(0.0)[0]
        idx = w.add_spline("A%d" % i, pts)
        a_splines.append((idx, a, b, arcs))

    def on_a(s):
        s %= L
        for idx, a, b, arcs in a_splines:
            if a <= s <= b:
                return idx, s - a
        raise ValueError(s)

    # Joints between the pieces of A.
    for i in range(len(a_splines)):
        cur = a_splines[i]
        nxt = a_splines[(i + 1) % len(a_splines)]
        p = loop.at(cur[2])[0]
        node = w.graph_node(p)
        w.put(cur[0], w.splines[cur[0]]["poly"].length, node)
        w.put(nxt[0], 0.0, node)
        w.nodes.append(dict(Name="Joint_A%d" % i, Position=v3(*p), IsJunction=False,
                            Connections=[dict(Spline=cur[0], Point=len(w.splines[cur[0]]["pts"]) - 1),
                                         dict(Spline=nxt[0], Point=0)]))

    def junction(name, parent, parent_arc, child, child_point, diverge, tangent, child_forward_side):
        """A junction on a through rail `parent` with `child` starting (or ending) there."""
        p = w.splines[parent]["poly"].at(parent_arc)[0]
        node = w.graph_node(p)
        w.put(parent, parent_arc, node)
        child_len = w.splines[child]["poly"].length
        child_arc = 0.0 if child_point == 0 else child_len
        w.put(child, child_arc, node)
        # The ways' side: ahead on the parent for a diverging line, behind it for a joining one.
        side = 1.0 if diverge else -1.0
        hp = w.splines[parent]["poly"].at(parent_arc + side * HELPER)[0]
        helper_parent = w.graph_node(hp)
        w.put(parent, parent_arc + side * HELPER, helper_parent)
        w.flag(parent, node, helper_parent)
        harc = HELPER if child_point == 0 else child_len - HELPER
        hc = w.splines[child]["poly"].at(harc)[0]
        helper_child = w.graph_node(hc)
        w.put(child, harc, helper_child)
        w.flag(child, node, helper_child)
        d = tangent if diverge else (-tangent[0], -tangent[1])
        compass = direction_name(child_forward_side)
        w.nodes.append(dict(Name=name, Position=v3(*p), IsJunction=True, Exit=0,
                            Direction=v3(d[0], d[1]),
                            Bridges=[dict(To=0, PathDirection=direction_name(tangent if diverge else (-tangent[0], -tangent[1]))),
                                     dict(To=1, PathDirection=compass)],
                            Connections=[dict(Spline=parent, Point=w.point_index(parent, parent_arc)),
                                         dict(Spline=child, Point=child_point)]))
        return node

    stations, depots, crossings_todo, stop_lines, syncs, zones, areas = [], [], [], [], [], [], []
    branches = []
    markers_on = []  # (spline, arc) of everything the scenery keeps away from

    def station(sid, spline, arc, default, side):
        poly = w.splines[spline]["poly"]
        p, t = poly.at(arc)
        index = len(stations)
        stations.append(dict(StationID=sid, IsActiveByDefault=default,
                             Place=dict(Spline=spline, Percent=round(w.percent(spline, arc), 6), Position=v3(*p),
                                        Forward=v3(*t), Side=side)))
        node = w.graph_node(p, "Station:%d" % index)
        w.put(spline, arc, node)
        sp, st = poly.at(max(0.0, arc - 14.0))
        stop_lines.append(dict(Spline=spline, Percent=round(w.percent(spline, max(0.0, arc - 14.0)), 6),
                               Position=v3(*sp), Forward=v3(*st), Side=side))
        o = left(t)
        areas.append(dict(Center=v3(p[0] - o[0] * side * 9.0, p[1] - o[1] * side * 9.0), Size=[10.0, 0.2, 18.0]))
        markers_on.append(p)

    # Line A: stations, depot, the way in.
    a_stations = []
    for sid, s, default in loc["stations_a"]:
        idx, arc = on_a(s)
        a_stations.append(sid)
        station(sid, idx, arc, default, -1.0)
    idx, arc = on_a(loc["depot"])
    p, t = w.splines[idx]["poly"].at(arc)
    depots.append(dict(Branch="A", Place=dict(Spline=idx, Percent=round(w.percent(idx, arc), 6), Position=v3(*p),
                                               Forward=v3(*t), Side=-1.0)))
    node = w.graph_node(p, "Depot:0")
    w.put(idx, arc, node)
    markers_on.append(p)

    # The way in joins line A just before the start, so a train driving on is never asked.
    entry_idx, entry_arc = on_a(loc["entry"])
    jp, jt = loop.at(loc["entry"])
    out = left(jt)
    gate = (jp[0] + out[0] * 45 - jt[0] * 30, jp[1] + out[1] * 45 - jt[1] * 30)
    ctrl = (jp[0] - jt[0] * 22, jp[1] - jt[1] * 22)
    spur = bezier(gate, ctrl, jp)
    entry_spline = w.add_spline("Entry", spur)
    junction("Junction_Entry", entry_idx, entry_arc, entry_spline, len(spur) - 1, False, jt,
             (-(jp[0] - spur[-3][0]), -(jp[1] - spur[-3][1])))
    start_node = w.graph_node(gate)
    w.put(entry_spline, 0.0, start_node)
    ep, et = Poly(spur).at(0.0)
    enter = dict(Place=dict(Position=v3(*gate), Forward=v3(*et)), NextLocationIndex=loc["index"] - 1, Decorations=[])
    a_paths = [s[0] for s in a_splines] + [entry_spline]

    branch_a = dict(Type="A", Paths=a_paths, Decorations=[])
    branches.append(branch_a)
    line_polys = {"A": loop}
    exit_gate = None
    for n, (btype, s1, s2, offset, sids) in enumerate(loc["lines"]):
        last = n == len(loc["lines"]) - 1
        length = (s2 - s1) % L
        arcs = sample_range(0.0, length, STEP)
        pts = []
        for u in arcs:
            p, t = loop.at(s1 + u)
            k = smooth(u / RAMP) * smooth((length - u) / RAMP)
            o = left(t)
            pts.append((p[0] + o[0] * offset * k, p[1] + o[1] * offset * k))
        pts[0] = loop.at(s1)[0]
        pts[-1] = loop.at(s2)[0]
        paths = []
        if last:
            # The exit spur leaves the middle of the last line.
            mid = len(pts) // 2
            first, second = pts[:mid + 1], pts[mid:]
            i0 = w.add_spline(btype + "0", first)
            i1 = w.add_spline(btype + "1", second)
            paths = [i0, i1]
            jp = first[-1]
            node = w.graph_node(jp)
            w.put(i0, w.splines[i0]["poly"].length, node)
            w.put(i1, 0.0, node)
            w.nodes.append(dict(Name="Joint_%s" % btype, Position=v3(*jp), IsJunction=False,
                                Connections=[dict(Spline=i0, Point=len(first) - 1), dict(Spline=i1, Point=0)]))
            # Junction a little further along the second piece.
            p1 = Poly(second)
            jarc = p1.s[3]
            jp, jt = p1.at(jarc)
            o = left(jt)
            side = 1.0 if offset > 0 else -1.0
            gate_p = (jp[0] + jt[0] * 30 + o[0] * side * 55, jp[1] + jt[1] * 30 + o[1] * side * 55)
            spur_pts = bezier(jp, (jp[0] + jt[0] * 28, jp[1] + jt[1] * 28), gate_p)
            exit_spline = w.add_spline("Exit", spur_pts)
            paths.append(exit_spline)
            spoly = Poly(spur_pts)
            junction("Junction_Exit", i1, jarc, exit_spline, 0, True, jt, spoly.at(HELPER)[1])
            end = w.graph_node(gate_p)
            w.put(exit_spline, spoly.length, end)
            gp, gt = spoly.at(spoly.length)
            bp, bt = spoly.at(spoly.length - 6.0)
            exit_gate = dict(Place=dict(Position=v3(*gp), Forward=v3(*gt)), NextLocationIndex=loc["index"] + 1,
                             Decorations=[dict(Position=v3(*spoly.at(spoly.length - 2.0)[0]), Forward=v3(*gt))])
            exit_dead_end = dict(Position=v3(*bp), Forward=v3(*bt))
        else:
            paths = [w.add_spline(btype, pts)]
        # Where the line leaves and joins line A.
        first_spline, last_spline = paths[0], paths[1] if last else paths[0]
        pa, ta = on_a(s1)
        pb, tb = on_a(s2)
        t1 = loop.at(s1)[1]
        t2 = loop.at(s2)[1]
        fpoly = w.splines[first_spline]["poly"]
        lpoly = w.splines[last_spline]["poly"]
        junction("Junction_%s_Out" % btype, pa, ta, first_spline, 0, True, t1, fpoly.at(HELPER)[1])
        junction("Junction_%s_In" % btype, pb, tb, last_spline, len(w.splines[last_spline]["pts"]) - 1, False, t2,
                 tuple(-c for c in lpoly.at(lpoly.length - HELPER)[1]))
        # Stations spread over the line.
        whole = Poly(pts)
        for k, sid in enumerate(sids):
            u = whole.length * (0.3 + 0.4 * (k / max(1, len(sids) - 1) if len(sids) > 1 else 0.5))
            # Which piece holds it.
            if last and u > w.splines[paths[0]]["poly"].length:
                sp, arc = paths[1], u - w.splines[paths[0]]["poly"].length
                if arc < 30.0:
                    arc = 30.0
            else:
                sp, arc = paths[0], u
            station(sid, sp, arc, False, -1.0 if offset > 0 else 1.0)
        # Dead ends on line A where the closed line starts and ends.
        views = [dict(Position=v3(*fpoly.at(10.0)[0]), Forward=v3(*fpoly.at(10.0)[1])),
                 dict(Position=v3(*lpoly.at(lpoly.length - 10.0)[0]),
                      Forward=v3(*[-c for c in lpoly.at(lpoly.length - 10.0)[1]]))]
        branch_a["Decorations"].append(dict(ActiveBranch=btype, DeadEnds=views))
        line = dict(Type=btype, Paths=paths, Decorations=[])
        if last:
            line["Decorations"].append(dict(ActiveBranch="Exit", DeadEnds=[exit_dead_end]))
        branches.append(line)
        line_polys[btype] = Poly(sum((w.splines[i]["pts"] for i in paths), []))

    # Zones: the box of each line's rails, with room around them.
    for b in branches:
        xs = [p[0] for i in b["Paths"] for p in w.splines[i]["pts"]]
        zs = [p[1] for i in b["Paths"] for p in w.splines[i]["pts"]]
        b["ZoneCenter"] = v3((min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2)
        b["ZoneExtents"] = [round((max(xs) - min(xs)) / 2 + 15, 3), 10.0, round((max(zs) - min(zs)) / 2 + 15, 3)]

    # Position sync at the middle of every piece of line A.
    for idx, a, b, _arcs in a_splines:
        poly = w.splines[idx]["poly"]
        p, t = poly.at(poly.length / 2)
        syncs.append(dict(Spline=idx, Percent=0.5, Position=v3(*p), Forward=v3(*t), Side=1.0))

    # A road across the map, with a crossing wherever it meets the rails.
    gx, _gy, gz = loc["ground"]["Size"]
    rx = loc["road_x"]
    road = [v3(rx, -gz / 2 + 5), v3(rx, gz / 2 - 5)]
    crossings = []
    for b in branches:
        for i in b["Paths"]:
            pts = w.splines[i]["pts"]
            poly = w.splines[i]["poly"]
            for j in range(len(pts) - 1):
                (x0, z0), (x1, z1) = pts[j], pts[j + 1]
                if (x0 - rx) * (x1 - rx) <= 0 and x0 != x1:
                    u = (rx - x0) / (x1 - x0)
                    arc = poly.s[j] + u * (poly.s[j + 1] - poly.s[j])
                    if arc < 8.0 or arc > poly.length - 8.0:
                        continue
                    p, t = poly.at(arc)
                    crossings.append(dict(Branch=b["Type"], Road=0,
                                          Place=dict(Spline=i, Percent=round(arc / poly.length, 6), Position=v3(*p),
                                                     Forward=v3(*t), Side=1.0)))

    # Quest zones beside the first stations.
    for s in stations[:3]:
        p = s["Place"]["Position"]
        zones.append(dict(Position=[p[0] + 12.0, 0.0, p[2] + 6.0], Forward=[0.0, 0.0, 1.0]))

    # Scenery away from rails, roads and stations.
    rail_pts = [p for sp in w.splines for p in sp["pts"]]

    def free(x, z, margin):
        if abs(x - rx) < 8:
            return False
        for p in rail_pts:
            if (p[0] - x) ** 2 + (p[1] - z) ** 2 < margin * margin:
                return False
        for p in markers_on:
            if (p[0] - x) ** 2 + (p[1] - z) ** 2 < (margin + 10) ** 2:
                return False
        return True

    trees, houses = [], []
    tries = 0
    while len(trees) < 140 and tries < 6000:
        tries += 1
        x, z = random.uniform(-gx / 2 + 4, gx / 2 - 4), random.uniform(-gz / 2 + 4, gz / 2 - 4)
        if free(x, z, 6.0):
            trees.append(dict(Position=v3(x, z), Scale=round(random.uniform(0.8, 1.5), 2)))
    tries = 0
    hr, hg, hb = loc["houses"]
    while len(houses) < 26 and tries < 6000:
        tries += 1
        x, z = random.uniform(-gx / 2 + 10, gx / 2 - 10), random.uniform(-gz / 2 + 10, gz / 2 - 10)
        if free(x, z, 11.0):
            tint = random.uniform(0.9, 1.05)
            houses.append(dict(Position=v3(x, z), Size=[round(random.uniform(5, 9), 1), round(random.uniform(3.5, 6), 1),
                                                        round(random.uniform(5, 9), 1)],
                               Yaw=round(random.choice([0, 90, 15, -20]), 1),
                               Color=[round(min(1, hr * tint), 3), round(min(1, hg * tint), 3), round(min(1, hb * tint), 3), 1]))

    # The stored graph: consecutive nodes along each spline are joined.
    edges = []
    for spline, entries in w.per_spline.items():
        entries = sorted(entries)
        length = w.splines[spline]["poly"].length
        for (a_arc, a), (b_arc, b) in zip(entries, entries[1:]):
            if a == b:
                continue
            edges.append(dict(Start=round(a_arc / length, 6), End=round(b_arc / length, 6), One=a, Two=b,
                              Junction=(spline, a, b) in w.flagged))

    layout = dict(
        LocationID=loc["id"],
        Terrain=dict(Center=[0.0, 0.0, 0.0], **loc["ground"]),
        Splines=[dict(Name=s["Name"], Points=[v3(*p) for p in s["pts"]]) for s in w.splines],
        Nodes=w.nodes,
        Branches=branches,
        Stations=stations,
        UpgradeStations=depots,
        Crossings=crossings,
        StopLines=stop_lines,
        SyncTriggers=syncs,
        QuestZones=zones,
        WalkableAreas=areas,
        Exit=exit_gate,
        Enter=enter,
        Roads=[dict(Points=road, Width=7.0)],
        Trees=trees,
        Houses=houses,
        RailGraph=dict(Nodes=[dict(Point=v3(*n["point"]), Splines=n["splines"], Marker=n["marker"])
                              for n in w.graph_nodes], Edges=edges),
    )
    return layout


def bezier(a, c, b):
    pts = []
    length = math.dist(a, c) + math.dist(c, b)
    n = max(4, int(length / STEP))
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


def main():
    for loc in LOCATIONS:
        layout = build(loc)
        path = os.path.join(HERE, loc["file"] + ".json")
        with open(path, "w") as f:
            json.dump(layout, f, indent=1)
            f.write("\n")
        print("wrote", path)


if __name__ == "__main__":
    main()
