"""Trees and houses of a location, in the kinds and colours of its style, on the ground the rails,
roads and props leave free. Towns gather their houses in blocks; the countryside scatters them."""
import random

from .geometry import v3


def pick(weighted):
    total = sum(w for _k, w in weighted)
    u = random.uniform(0, total)
    for k, w in weighted:
        u -= w
        if u <= 0:
            return k
    return weighted[-1][0]


# Footprint and height ranges of each house kind: (width, height, depth).
HOUSE_SIZES = {
    "Pitched": ((5, 9), (3.5, 6), (5, 9)),
    "Flat": ((5, 9), (3.5, 6), (5, 9)),
    "Chalet": ((6, 9), (3.5, 5), (7, 10)),
    "Hut": ((4, 6), (2.5, 3.5), (4, 6)),
    "Townhouse": ((5, 7), (7, 11), (6, 8)),
    "Skyscraper": ((8, 12), (18, 42), (8, 12)),
    "Pagoda": ((6, 8), (9, 14), (6, 8)),
    "Block": ((5, 8), (4, 7), (5, 8)),
    "School": ((16, 24), (6, 9), (9, 12)),
}


def house(kind, x, z, colors, yaw=None):
    w, h, d = HOUSE_SIZES[kind]
    c = random.choice(colors)
    tint = random.uniform(0.92, 1.05)
    return dict(Kind=kind, Position=v3(x, z),
                Size=[round(random.uniform(*w), 1), round(random.uniform(*h), 1), round(random.uniform(*d), 1)],
                Yaw=round(yaw if yaw is not None else random.choice([0, 90, 15, -20]), 1),
                Color=[round(min(1, c[0] * tint), 3), round(min(1, c[1] * tint), 3), round(min(1, c[2] * tint), 3), 1])


def build_scenery(style, rails, space):
    trees, houses = [], []
    gx, gz = space.gx, space.gz
    # Towns first: blocks of houses in rows inside the loop, streets between them.
    town = style.get("town")
    if town:
        loop = rails.loop
        spacing = town["spacing"]
        xs = int((loop.w - 40) / spacing)
        zs = int((loop.h - 40) / spacing)
        for i in range(xs + 1):
            for j in range(zs + 1):
                x = -spacing * xs / 2 + i * spacing + random.uniform(-1.5, 1.5)
                z = -spacing * zs / 2 + j * spacing + random.uniform(-1.5, 1.5)
                kind = pick(town["kinds"])
                radius = max(HOUSE_SIZES[kind][0][1], HOUSE_SIZES[kind][2][1]) * 0.55
                if space.free(x, z, radius, rail_margin=5.0) and random.random() < town.get("fill", 0.85):
                    space.take(x, z, radius)
                    houses.append(house(kind, x, z, style["house_colors"], yaw=random.choice([0, 0, 90])))
    # A few houses near the start, where the first view falls.
    (sx, sz), t = rails.start
    for _ in range(style.get("start_houses", 3)):
        kind = pick(style.get("start_house_kinds", style["house_kinds"]))
        radius = max(HOUSE_SIZES[kind][0][1], HOUSE_SIZES[kind][2][1]) * 0.6
        spot = space.find_near((sx, sz), t, (4 + radius, 12 + radius), (-15, 45), radius, rail_margin=3.0)
        if spot:
            space.take(spot[0], spot[1], radius)
            houses.append(house(kind, spot[0], spot[1], style["house_colors"]))
    tries = 0
    while len(houses) < style["houses"] and tries < 8000:
        tries += 1
        kind = pick(style["house_kinds"])
        radius = max(HOUSE_SIZES[kind][0][1], HOUSE_SIZES[kind][2][1]) * 0.6
        x, z = random.uniform(-gx / 2 + 10, gx / 2 - 10), random.uniform(-gz / 2 + 10, gz / 2 - 10)
        if space.free(x, z, radius, rail_margin=6.0):
            space.take(x, z, radius)
            houses.append(house(kind, x, z, style["house_colors"]))
    tries = 0
    lo, hi = style.get("tree_scale", (0.8, 1.5))
    # Half the trees line the rails, where the camera looks; a cluster round the start.
    room = style.get("tree_room", 2.0)
    for _ in range(style.get("start_trees", 26)):
        spot = space.find_near((sx, sz), t, (3 + room, 30), (-40, 70), room, rail_margin=3.0, road_margin=1.5)
        if spot:
            space.take(spot[0], spot[1], 1.6)
            trees.append(dict(Kind=pick(style["tree_kinds"]), Position=v3(*spot), Scale=round(random.uniform(lo, hi), 2)))
    belt = style["trees"] // 2
    while len(trees) < style["trees"] and tries < 30000:
        tries += 1
        x, z = random.uniform(-gx / 2 + 3, gx / 2 - 3), random.uniform(-gz / 2 + 3, gz / 2 - 3)
        if len(trees) < belt and space.rail_distance(x, z) > 24.0:
            continue
        if space.free(x, z, room, rail_margin=3.0, road_margin=1.5):
            space.take(x, z, 1.6)
            trees.append(dict(Kind=pick(style["tree_kinds"]), Position=v3(x, z), Scale=round(random.uniform(lo, hi), 2)))
    return trees, houses
