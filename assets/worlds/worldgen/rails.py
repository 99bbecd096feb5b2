"""Rails and the stored rail graph of a location.

Line A is a loop of four rails joined by plain nodes. Every further line leaves the loop at one
junction and joins it again at another, running beside it at a distance: lines outside the loop
may round its corners, lines inside keep to its long straight sides. The last line carries the
spur to the location's exit; line A carries the spur from the way in, joining just behind the
start so that a train leaving the start is never asked.

Everything is laid out for a train that drives clockwise round the loop. A location whose train
starts backward gets every rail turned end for end when it is written: the same places, but a
train running backward along the rails drives them in the order laid out here.

The graph has nodes at joints, junctions, stations and the depot, and a node a few metres into
each way of a junction, so the junction edges are short and no walk turns from one way of a
junction straight into another.
"""
import math

from .geometry import Poly, RoundedRect, bezier, direction_name, left, sample_range, segment_distance, smooth, v3

STEP = 4.0          # distance between rail control points
HELPER = 6.0        # distance of the node that ends a junction's way edge
RAMP = 30.0         # length over which a line moves away from (or back to) the loop
START_RAIL = 90.0   # length of rail 0 of line A, the one the train starts on
OUTSIDE = 30.0      # distance of a line outside the loop
INSIDE = -28.0      # and of one inside it
STATION_GAP = 26.0  # least distance between two stations of a line


class Rails:
    def __init__(self):
        self.splines = []      # dict(Name, pts, poly)
        self.nodes = []        # spline-library nodes, connections as (spline, point index)
        self.graph_nodes = []  # dict(point, splines, marker)
        self.per_spline = {}   # spline -> [(arc, graph node)]
        self.flagged = set()   # (spline, a, b): junction edges
        self.markers = {k: [] for k in ("Stations", "UpgradeStations", "StopLines", "SyncTriggers", "Crossings")}
        self.branches = []
        self.areas = []
        self.zones = []
        self.exit = None
        self.enter = None
        self.keep_out = []     # points that scenery keeps away from (stations, depot, gates)
        self.loop = None
        self.line_polys = {}

    # ---- splines and graph ---------------------------------------------------------------
    def add_spline(self, name, pts):
        self.splines.append(dict(Name=name, pts=pts, poly=Poly(pts)))
        self.per_spline[len(self.splines) - 1] = []
        return len(self.splines) - 1

    def poly(self, spline):
        return self.splines[spline]["poly"]

    def point_index(self, spline, arc):
        for i, s in enumerate(self.poly(spline).s):
            if abs(s - arc) < 1e-4:
                return i
        raise ValueError("no control point at %s on %s" % (arc, self.splines[spline]["Name"]))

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

    def place(self, spline, arc, side):
        return dict(spline=spline, arc=arc, side=side)

    # ---- output --------------------------------------------------------------------------
    def emit(self, reverse):
        """The rails part of the layout; with `reverse` every rail runs the other way."""

        def pts_of(i):
            pts = self.splines[i]["pts"]
            return list(reversed(pts)) if reverse else pts

        def point(i, k):
            return len(self.splines[i]["pts"]) - 1 - k if reverse else k

        def percent(i, arc):
            p = arc / self.poly(i).length
            return 1.0 - p if reverse else p

        def on_spline(m):
            p, t = self.poly(m["spline"]).at(m["arc"])
            s = -1.0 if reverse else 1.0
            return dict(Spline=m["spline"], Percent=round(percent(m["spline"], m["arc"]), 6), Position=v3(*p),
                        Forward=v3(t[0] * s, t[1] * s), Side=m["side"] * s)

        out = {}
        out["Splines"] = [dict(Name=s["Name"], Points=[v3(*p) for p in pts_of(i)]) for i, s in enumerate(self.splines)]
        nodes = []
        for n in self.nodes:
            m = dict(n)
            m["Connections"] = [dict(Spline=c[0], Point=point(c[0], c[1])) for c in n["Connections"]]
            nodes.append(m)
        out["Nodes"] = nodes
        out["Branches"] = self.branches
        out["Stations"] = [dict(StationID=s["id"], IsActiveByDefault=s["default"], Place=on_spline(s["place"]))
                           for s in self.markers["Stations"]]
        out["UpgradeStations"] = [dict(Branch=d["branch"], Place=on_spline(d["place"]))
                                  for d in self.markers["UpgradeStations"]]
        out["Crossings"] = [dict(Branch=c["branch"], Place=on_spline(c["place"]), Road=c["road"])
                            for c in self.markers["Crossings"]]
        out["StopLines"] = [on_spline(m) for m in self.markers["StopLines"]]
        out["SyncTriggers"] = [on_spline(m) for m in self.markers["SyncTriggers"]]
        out["QuestZones"] = self.zones
        out["WalkableAreas"] = self.areas
        out["Exit"] = self.exit
        out["Enter"] = self.enter
        edges = []
        for spline, entries in self.per_spline.items():
            entries = sorted((percent(spline, arc), node) for arc, node in entries)
            for (a_p, a), (b_p, b) in zip(entries, entries[1:]):
                if a == b:
                    continue
                edges.append(dict(Start=round(a_p, 6), End=round(b_p, 6), One=a, Two=b,
                                  Junction=(spline, a, b) in self.flagged))
        out["RailGraph"] = dict(Nodes=[dict(Point=v3(*n["point"]), Splines=n["splines"], Marker=n["marker"])
                                       for n in self.graph_nodes], Edges=edges)
        return out

    # ---- what the scenery keeps away from --------------------------------------------------
    def rail_points(self, step=3.0):
        pts = []
        for s in self.splines:
            poly = s["poly"]
            n = max(1, int(poly.length / step))
            pts += [poly.at(poly.length * i / n)[0] for i in range(n + 1)]
        return pts


def heading_change(poly, u, half=8.0):
    a = poly.at(max(0.0, u - half))[1]
    b = poly.at(min(poly.length, u + half))[1]
    return math.degrees(math.acos(max(-1.0, min(1.0, a[0] * b[0] + a[1] * b[1]))))


def straight_stations(poly, count, lo, hi):
    """Arcs for `count` stations between lo and hi where the track runs straight along a
    platform's length (a train stopping on a bend leaves its doors off the platform), spread over
    the straight stretches and at least STATION_GAP apart."""
    straight = [float(u) for u in range(int(math.ceil(lo)), int(hi) + 1) if heading_change(poly, u) < 8.0]
    if len(straight) < count:
        raise AssertionError("a line of %.0f m has no straight track for %d stations" % (poly.length, count))
    arcs = []
    for k in range(count):
        want = straight[min(len(straight) - 1, int(len(straight) * (k + 0.5) / count))]
        ok = [u for u in straight if not arcs or u >= arcs[-1] + STATION_GAP]
        if not ok:
            raise AssertionError("a line of %.0f m has no room for %d stations on straight track" % (poly.length, count))
        arcs.append(min(ok, key=lambda u: abs(u - want)))
    return arcs


def plan(loc, start_rail):
    """Loop arcs of the start, the stations of line A, the depot, the way in and each line's two
    junctions, from the loop's sides and the number of lines."""
    loop = RoundedRect(*loc["loop"])
    L = loop.length
    backward = loc["direction"] == "Backward"
    p = loc["percent"]
    s0 = (1.0 - p if backward else p) * start_rail
    first = loc.get("first_gap", 32.0 if backward else 28.0)
    west, north, east, south = loop.west, loop.north, loop.east, loop.south
    mid = lambda r: (r[0] + r[1]) / 2
    a_arcs = [s0 + first, mid(north), mid(south)]
    depot = (s0 - 35.0) % L
    entry = s0 - 14.0
    lines = [t for t in "BCDE" if loc["lines"].get(t)]
    # Outside lines round the corners, inside lines keep to the long straights.
    b_start = s0 + first + 24.0
    spans = {}
    last_end = (s0 - 50.0) % L
    if len(lines) == 4:
        spans["B"] = (b_start, mid(east) - 14.0, OUTSIDE)
        spans["D"] = (max(north[0] + 8.0, b_start + 16.0), north[1] + 6.0, INSIDE)
        spans["C"] = (south[0] - 6.0, south[1] - 10.0, INSIDE)
        spans["E"] = (mid(east) + 14.0, last_end, OUTSIDE)
    elif len(lines) == 3:
        spans["B"] = (b_start, mid(east) - 14.0, OUTSIDE)
        spans["C"] = (south[0] - 6.0, south[1] - 10.0, INSIDE)
        spans["D"] = (mid(east) + 14.0, last_end, OUTSIDE)
    elif len(lines) == 2:
        spans["B"] = (b_start, mid(east) - 14.0, OUTSIDE)
        spans["C"] = (mid(east) + 14.0, last_end, OUTSIDE)
    else:
        spans["B"] = (b_start, last_end, OUTSIDE)
    # Some locations move a line's ends (tuning the look, or making room for more stations).
    for t, change in loc.get("spans", {}).items():
        a, b, o = spans[t]
        spans[t] = (a + change[0], b + change[1], o)
    return loop, s0, a_arcs, depot, entry, [(t, spans[t][0], spans[t][1], spans[t][2]) for t in lines]


def check_plan(loc, L, cuts, junction_arcs, a_arcs, depot):
    def gap(a, b):
        d = abs(a - b) % L
        return min(d, L - d)

    for i, a in enumerate(junction_arcs):
        for b in junction_arcs[i + 1:]:
            assert gap(a, b) >= 15.0, "%s: junctions at %.1f and %.1f are too close" % (loc["id"], a, b)
        for c in cuts:
            assert gap(a, c) > HELPER + 2.0, "%s: a rail of line A ends too near a junction (%.1f, %.1f)" % (loc["id"], c, a)
        for s in a_arcs + [depot]:
            assert gap(a, s) >= 14.0, "%s: junction at %.1f too near a station or the depot at %.1f" % (loc["id"], a, s)
    for s in a_arcs + [depot]:
        for c in cuts:
            assert gap(s, c) >= 4.0, "%s: station or depot at %.1f on a rail joint %.1f" % (loc["id"], s, c)


def cut_plan(loc, start_rail):
    loop, s0, a_arcs, depot_arc, entry_arc_loop, lines = plan(loc, start_rail)
    L = loop.length
    junction_arcs = [entry_arc_loop % L]
    for (_t, s1, s2, _o) in lines:
        junction_arcs += [s1 % L, s2 % L]
    # Rails of line A: the start rail, then three more cut where nothing else stands.
    cuts = [0.0, start_rail]
    busy = junction_arcs + [a % L for a in a_arcs] + [depot_arc]
    for t in (0.45 * L, 0.72 * L):
        c = t
        for _ in range(200):
            if all(min(abs(c - b), L - abs(c - b)) >= 16.0 for b in busy):
                break
            c += 3.0
        cuts.append(c)
    check_plan(loc, L, cuts, junction_arcs, [a % L for a in a_arcs], depot_arc)
    for a in a_arcs:
        assert heading_change(loop.poly, a % L) < 3.0, "%s: a station of line A at %.1f stands on a bend" % (loc["id"], a)
    return loop, s0, a_arcs, depot_arc, entry_arc_loop, lines, junction_arcs, cuts + [L]


def lay(loc):
    r = Rails()
    failure = None
    # The start rail is about START_RAIL long, a little shorter or longer where a junction would
    # stand on its end.
    for d in [0, -4, 4, -8, 8, -12, 12, -16, 16, -20, 20]:
        try:
            loop, s0, a_arcs, depot_arc, entry_arc_loop, lines, junction_arcs, cuts = cut_plan(loc, START_RAIL + d)
            break
        except AssertionError as e:
            failure = failure or e
    else:
        raise failure
    r.loop = loop
    L = loop.length
    # Where the train stands at the start, heading the way it leaves.
    r.start = loop.at(s0)
    a_splines = []
    for i in range(len(cuts) - 1):
        a, b = cuts[i], cuts[i + 1]
        arcs = sample_range(a, b, STEP, list(junction_arcs) + list(loop.poly.s))
        pts = [loop.at(s)[0] for s in arcs]
        if i == len(cuts) - 2:
            pts[-1] = loop.at(0.0)[0]
        a_splines.append((r.add_spline("A%d" % i, pts), a, b))

    def on_a(s):
        s %= L
        for idx, a, b in a_splines:
            if a <= s <= b:
                return idx, s - a
        raise ValueError(s)

    for i in range(len(a_splines)):
        cur, nxt = a_splines[i], a_splines[(i + 1) % len(a_splines)]
        p = loop.at(cur[2])[0]
        node = r.graph_node(p)
        r.put(cur[0], r.poly(cur[0]).length, node)
        r.put(nxt[0], 0.0, node)
        r.nodes.append(dict(Name="Joint_A%d" % i, Position=v3(*p), IsJunction=False,
                            Connections=[(cur[0], len(r.splines[cur[0]]["pts"]) - 1), (nxt[0], 0)]))

    def junction(name, parent, parent_arc, child, child_point, diverge, tangent, child_forward_side):
        """A junction on a through rail `parent` with `child` starting (or ending) there."""
        p = r.poly(parent).at(parent_arc)[0]
        node = r.graph_node(p)
        r.put(parent, parent_arc, node)
        child_len = r.poly(child).length
        r.put(child, 0.0 if child_point == 0 else child_len, node)
        # The ways' side: ahead on the parent for a diverging line, behind it for a joining one.
        side = 1.0 if diverge else -1.0
        helper_parent = r.graph_node(r.poly(parent).at(parent_arc + side * HELPER)[0])
        r.put(parent, parent_arc + side * HELPER, helper_parent)
        r.flag(parent, node, helper_parent)
        harc = HELPER if child_point == 0 else child_len - HELPER
        helper_child = r.graph_node(r.poly(child).at(harc)[0])
        r.put(child, harc, helper_child)
        r.flag(child, node, helper_child)
        d = tangent if diverge else (-tangent[0], -tangent[1])
        r.nodes.append(dict(Name=name, Position=v3(*p), IsJunction=True, Exit=0, Direction=v3(d[0], d[1]),
                            Bridges=[dict(To=0, PathDirection=direction_name(d)),
                                     dict(To=1, PathDirection=direction_name(child_forward_side))],
                            Connections=[(parent, r.point_index(parent, parent_arc)), (child, child_point)]))

    def station(sid, spline, arc, default, side):
        poly = r.poly(spline)
        p, t = poly.at(arc)
        index = len(r.markers["Stations"])
        r.markers["Stations"].append(dict(id=sid, default=default, place=r.place(spline, arc, side)))
        r.put(spline, arc, r.graph_node(p, "Station:%d" % index))
        r.markers["StopLines"].append(r.place(spline, max(0.0, arc - 14.0), side))
        o = left(t)
        r.areas.append(dict(Center=v3(p[0] - o[0] * side * 9.0, p[1] - o[1] * side * 9.0), Size=[10.0, 0.2, 18.0]))
        r.keep_out.append((p, 14.0))

    # Line A: stations (the first two open from the start), the depot, the way in.
    for k, (sid, s) in enumerate(zip(loc["lines"]["A"], a_arcs)):
        idx, arc = on_a(s)
        station(sid, idx, arc, k < 2, -1.0)
    idx, arc = on_a(depot_arc)
    r.markers["UpgradeStations"].append(dict(branch="A", place=r.place(idx, arc, -1.0)))
    p = r.poly(idx).at(arc)[0]
    r.put(idx, arc, r.graph_node(p, "Depot:0"))
    r.keep_out.append((p, 12.0))

    entry_idx, entry_arc = on_a(entry_arc_loop)
    jp, jt = loop.at(entry_arc_loop)
    out = left(jt)
    gate = (jp[0] + out[0] * 45 - jt[0] * 30, jp[1] + out[1] * 45 - jt[1] * 30)
    ctrl = (jp[0] - jt[0] * 22, jp[1] - jt[1] * 22)
    spur = bezier(gate, ctrl, jp, STEP)
    entry_spline = r.add_spline("Entry", spur)
    junction("Junction_Entry", entry_idx, entry_arc, entry_spline, len(spur) - 1, False, jt,
             (-(jp[0] - spur[-3][0]), -(jp[1] - spur[-3][1])))
    r.put(entry_spline, 0.0, r.graph_node(gate))
    epoly = Poly(spur)
    et = epoly.at(0.0)[1]
    # The way in is open when there is a location to go back to; a barrier closes it otherwise.
    r.enter = dict(Place=dict(Position=v3(*gate), Forward=v3(*et)),
                   Decorations=[dict(Position=v3(*epoly.at(2.0)[0]), Forward=v3(*et))])
    r.keep_out.append((gate, 12.0))

    branch_a = dict(Type="A", Paths=[s[0] for s in a_splines] + [entry_spline], Decorations=[])
    r.branches.append(branch_a)
    r.line_polys["A"] = loop.poly
    for n, (btype, s1, s2, offset) in enumerate(lines):
        sids = loc["lines"][btype]
        last = n == len(lines) - 1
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
        whole = Poly(pts)
        lo, hi = 24.0, whole.length - 24.0
        if last:
            # The exit spur leaves near the end of the last line; its stations stand before it.
            split = max(1, min(len(pts) - 5, int(round(len(pts) * 0.78))))
            first_pts, second = pts[:split + 1], pts[split:]
            i0 = r.add_spline(btype + "0", first_pts)
            i1 = r.add_spline(btype + "1", second)
            paths = [i0, i1]
            jp = first_pts[-1]
            node = r.graph_node(jp)
            r.put(i0, r.poly(i0).length, node)
            r.put(i1, 0.0, node)
            r.nodes.append(dict(Name="Joint_%s" % btype, Position=v3(*jp), IsJunction=False,
                                Connections=[(i0, len(first_pts) - 1), (i1, 0)]))
            p1 = Poly(second)
            jarc = p1.s[3]
            jp, jt = p1.at(jarc)
            o = left(jt)
            side = 1.0 if offset > 0 else -1.0
            gate_p = (jp[0] + jt[0] * 30 + o[0] * side * 55, jp[1] + jt[1] * 30 + o[1] * side * 55)
            spur_pts = bezier(jp, (jp[0] + jt[0] * 28, jp[1] + jt[1] * 28), gate_p, STEP)
            exit_spline = r.add_spline("Exit", spur_pts)
            paths.append(exit_spline)
            spoly = Poly(spur_pts)
            junction("Junction_Exit", i1, jarc, exit_spline, 0, True, jt, spoly.at(HELPER)[1])
            r.put(exit_spline, spoly.length, r.graph_node(gate_p))
            gp, gt = spoly.at(spoly.length)
            bp, bt = spoly.at(spoly.length - 6.0)
            r.exit = dict(Place=dict(Position=v3(*gp), Forward=v3(*gt)),
                          Decorations=[dict(Position=v3(*spoly.at(spoly.length - 2.0)[0]), Forward=v3(*gt))])
            exit_dead_end = dict(Position=v3(*bp), Forward=v3(*bt))
            r.keep_out.append((gate_p, 12.0))
            hi = min(hi, r.poly(i0).length - 16.0)
        else:
            paths = [r.add_spline(btype, pts)]
        first_spline, last_spline = paths[0], paths[1] if last else paths[0]
        pa, ta = on_a(s1)
        pb, tb = on_a(s2)
        fpoly, lpoly = r.poly(first_spline), r.poly(last_spline)
        junction("Junction_%s_Out" % btype, pa, ta, first_spline, 0, True, loop.at(s1)[1], fpoly.at(HELPER)[1])
        junction("Junction_%s_In" % btype, pb, tb, last_spline, len(r.splines[last_spline]["pts"]) - 1, False,
                 loop.at(s2)[1], tuple(-c for c in lpoly.at(lpoly.length - HELPER)[1]))
        # Stations spread evenly over the open stretch of the line.
        count = len(sids)
        assert (hi - lo) / count >= STATION_GAP, "%s: line %s is too short for %d stations (%.0f m)" % (
            loc["id"], btype, count, hi - lo)
        try:
            arcs_at = straight_stations(whole, count, lo, hi)
        except AssertionError as e:
            raise AssertionError("%s: line %s: %s" % (loc["id"], btype, e))
        for sid, u in zip(sids, arcs_at):
            station(sid, paths[0], u, False, -1.0 if offset > 0 else 1.0)
        views = [dict(Position=v3(*fpoly.at(10.0)[0]), Forward=v3(*fpoly.at(10.0)[1])),
                 dict(Position=v3(*lpoly.at(lpoly.length - 10.0)[0]),
                      Forward=v3(*[-c for c in lpoly.at(lpoly.length - 10.0)[1]]))]
        branch_a["Decorations"].append(dict(ActiveBranch=btype, DeadEnds=views))
        line = dict(Type=btype, Paths=paths, Decorations=[])
        if last:
            line["Decorations"].append(dict(ActiveBranch="Exit", DeadEnds=[exit_dead_end]))
        r.branches.append(line)
        r.line_polys[btype] = Poly(sum((r.splines[i]["pts"] for i in paths), []))

    for b in r.branches:
        xs = [p[0] for i in b["Paths"] for p in r.splines[i]["pts"]]
        zs = [p[1] for i in b["Paths"] for p in r.splines[i]["pts"]]
        b["ZoneCenter"] = v3((min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2)
        b["ZoneExtents"] = [round((max(xs) - min(xs)) / 2 + 15, 3), 10.0, round((max(zs) - min(zs)) / 2 + 15, 3)]

    # The train's place is saved as it passes the middle of every rail of line A.
    for idx, _a, _b in a_splines:
        r.markers["SyncTriggers"].append(r.place(idx, r.poly(idx).length / 2, 1.0))

    # Quest pick-up zones beside the first stations, on the side away from the platform.
    for s in r.markers["Stations"][:3]:
        m = s["place"]
        p, t = r.poly(m["spline"]).at(m["arc"])
        o = left(t)
        r.zones.append(dict(Position=v3(p[0] + o[0] * 12.0, p[1] + o[1] * 12.0), Forward=v3(*t)))
    return r


def clip_to_water(axis, c, lo, hi, waters):
    """The stretch lo..hi of a road at `axis` = c that stays on dry land around the centre."""
    for w in waters:
        for q in w["Points"]:
            across, along = (q[0], q[2]) if axis == 0 else (q[2], q[0])
            if abs(across - c) > w["Width"] / 2 + 12:
                continue
            if along > 0:
                hi = min(hi, along - w["Width"] / 2 - 3)
            else:
                lo = max(lo, along + w["Width"] / 2 + 3)
    return lo, hi


def roads_and_crossings(r, loc, ground_size, waters=()):
    """Roads that come in from an edge of the ground to the middle of the loop, crossing the rails
    on that side well away from stations, the depot, junctions and the ends of rails, with a
    level crossing at each meeting."""
    gx, gz = ground_size
    junctions = [tuple(n["Position"][0::2]) for n in r.nodes if n["IsJunction"]]
    stations = [p for p, _m in r.keep_out]
    sides = {"north": (0, 1.0), "south": (0, -1.0), "east": (1, 1.0), "west": (1, -1.0)}

    def crossings_of(axis, c, sign):
        found = []
        for b in r.branches:
            for i in b["Paths"]:
                pts, poly = r.splines[i]["pts"], r.poly(i)
                for j in range(len(pts) - 1):
                    a0, a1 = pts[j][axis], pts[j + 1][axis]
                    if (a0 - c) * (a1 - c) <= 0 and a0 != a1:
                        u = (c - a0) / (a1 - a0)
                        arc = poly.s[j] + u * (poly.s[j + 1] - poly.s[j])
                        p = poly.at(arc)[0]
                        if p[1 - axis] * sign > 0:
                            found.append((b["Type"], i, arc, p))
        return found

    def good(found, axis):
        if not found:
            return False
        for (_t, i, arc, p) in found:
            poly = r.poly(i)
            if arc < 12.0 or arc > poly.length - 12.0:
                return False
            if any(math.dist(p, q) < 16.0 for q in junctions) or any(math.dist(p, q) < 13.0 for q in stations):
                return False
            t = poly.at(arc)[1]
            # Cross the rails at a good angle, not along them.
            if abs(t[1 - axis]) > 0.5:
                return False
        return True

    roads = []
    for side, where in loc.get("roads", [("north", 0.1), ("south", -0.15)]):
        axis, sign = sides[side]
        extent = gx if axis == 0 else gz
        best = None
        # Across the loop's sides, not along them.
        span = (r.loop.w if axis == 0 else r.loop.h) / 2 - 24.0
        for k in range(0, 120):
            for sgn in (1, -1):
                c = where * extent + sgn * k * 2.0
                if abs(c) > span:
                    continue
                found = crossings_of(axis, c, sign)
                if good(found, axis):
                    best = (c, found)
                    break
            if best:
                break
        if not best:
            continue
        c, found = best
        # From the middle of the loop out to the edge, or to the water's edge.
        if axis == 0:
            lo, hi = clip_to_water(0, c, -gz / 2 + 5, gz / 2 - 5, waters)
            pts = [v3(c, 0.0), v3(c, hi if sign > 0 else lo)]
        else:
            lo, hi = clip_to_water(1, c, -gx / 2 + 5, gx / 2 - 5, waters)
            pts = [v3(0.0, c), v3(hi if sign > 0 else lo, c)]
        index = len(roads)
        roads.append(dict(Points=pts, Width=7.0))
        for (btype, i, arc, _p) in found:
            r.markers["Crossings"].append(dict(branch=btype, road=index, place=r.place(i, arc, 1.0)))
    return roads


def near_road(roads, p, margin):
    for road in roads:
        pts = [(q[0], q[2]) for q in road["Points"]]
        for a, b in zip(pts, pts[1:]):
            if segment_distance(p, a, b) < road["Width"] / 2 + margin:
                return True
    return False


def check_crossings(r, loc):
    """Rails of the location meet only at their nodes: two rails that cross anywhere else would
    run through each other."""
    joints = [tuple(n["Position"][0::2]) for n in r.nodes]

    def segs(i):
        pts = r.splines[i]["pts"]
        return list(zip(pts, pts[1:]))

    def cross(a, b, c, d):
        def orient(p, q, s):
            return (q[0] - p[0]) * (s[1] - p[1]) - (q[1] - p[1]) * (s[0] - p[0])
        d1, d2 = orient(c, d, a), orient(c, d, b)
        d3, d4 = orient(a, b, c), orient(a, b, d)
        return (d1 > 0) != (d2 > 0) and (d3 > 0) != (d4 > 0)

    for i in range(len(r.splines)):
        for j in range(i + 1, len(r.splines)):
            for a, b in segs(i):
                for c, d in segs(j):
                    if max(a[0], b[0]) < min(c[0], d[0]) or max(c[0], d[0]) < min(a[0], b[0]):
                        continue
                    if max(a[1], b[1]) < min(c[1], d[1]) or max(c[1], d[1]) < min(a[1], b[1]):
                        continue
                    if cross(a, b, c, d) and all(math.dist(a, q) > 8.0 for q in joints):
                        raise AssertionError("%s: rails %s and %s cross near (%.0f, %.0f)" % (
                            loc["id"], r.splines[i]["Name"], r.splines[j]["Name"], a[0], a[1]))
