#!/usr/bin/env python3
"""Writes the world layout of every location (green.json .. backtoschool.json) next to this script.

The rails and the stored graph come from worldgen/rails.py, the trees and houses from
worldgen/scenery.py, the peaks, water, landmarks and fields from worldgen/props.py. Each
location below gives its stations line by line (as the location list of assets/config orders
them), the size of its loop and its look. The train's start direction and place are read from
the location's configuration, so a location that starts backward is laid out for a train leaving
backward.

Run it again after changing a location below; the game reads only the JSON.
"""
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from worldgen import props as props_mod  # noqa: E402
from worldgen import rails as rails_mod  # noqa: E402
from worldgen import scenery as scenery_mod  # noqa: E402

CONFIG = os.path.join(HERE, "..", "config", "locations")

# Colours are [r, g, b, a] in 0..1.
STYLES = {
    "green": dict(ground=[0.47, 0.72, 0.36, 1], accent=[0.38, 0.63, 0.3, 1], leaves=[0.3, 0.55, 0.25, 1],
                  ballast=[0.62, 0.6, 0.55, 1], road=[0.36, 0.36, 0.4, 1], water=[0.33, 0.58, 0.85, 1],
                  tree_kinds=[("Broadleaf", 1), ("Conifer", 1)], trees=364,
                  house_kinds=[("Pitched", 1)], houses=39, house_colors=[(0.9, 0.85, 0.75), (0.95, 0.9, 0.8)]),
    "desert": dict(ground=[0.93, 0.8, 0.55, 1], accent=[0.86, 0.7, 0.45, 1], leaves=[0.36, 0.58, 0.3, 1],
                   ballast=[0.7, 0.62, 0.5, 1], road=[0.5, 0.45, 0.4, 1], water=[0.25, 0.6, 0.75, 1],
                   path=[0.84, 0.66, 0.42, 1],
                   tree_kinds=[("Cactus", 4), ("Palm", 1)], trees=286,
                   house_kinds=[("Flat", 1)], houses=39, house_colors=[(0.95, 0.88, 0.7), (0.9, 0.8, 0.62)]),
    "mountains": dict(ground=[0.92, 0.95, 0.98, 1], accent=[0.8, 0.86, 0.92, 1], leaves=[0.2, 0.42, 0.3, 1],
                      ballast=[0.55, 0.55, 0.58, 1], road=[0.4, 0.42, 0.46, 1], water=[0.7, 0.85, 0.95, 1],
                      rock=(0.5, 0.5, 0.55, 1),
                      tree_kinds=[("SnowConifer", 5), ("Conifer", 1)], trees=442,
                      house_kinds=[("Chalet", 1)], houses=36, start_houses=4, house_colors=[(0.62, 0.42, 0.28), (0.7, 0.5, 0.33)]),
    "islands": dict(ground=[0.55, 0.78, 0.38, 1], accent=[0.93, 0.86, 0.62, 1], leaves=[0.25, 0.62, 0.28, 1],
                    ballast=[0.75, 0.7, 0.6, 1], road=[0.55, 0.5, 0.42, 1], water=[0.2, 0.62, 0.85, 1],
                    tree_kinds=[("Palm", 4), ("Broadleaf", 1)], trees=338,
                    house_kinds=[("Hut", 3), ("Flat", 1)], houses=42,
                    house_colors=[(0.95, 0.9, 0.78), (0.6, 0.85, 0.9), (0.98, 0.8, 0.6)]),
    "europe": dict(ground=[0.55, 0.68, 0.45, 1], accent=[0.7, 0.68, 0.64, 1], leaves=[0.3, 0.52, 0.26, 1],
                   ballast=[0.6, 0.58, 0.55, 1], road=[0.33, 0.33, 0.36, 1], water=[0.3, 0.5, 0.7, 1],
                   tree_kinds=[("Broadleaf", 3), ("Conifer", 1)], trees=234,
                   house_kinds=[("Townhouse", 3), ("Pitched", 1)], houses=60,
                   house_colors=[(0.92, 0.82, 0.66), (0.85, 0.6, 0.5), (0.96, 0.93, 0.86), (0.7, 0.78, 0.85)],
                   town=dict(spacing=15.0, kinds=[("Townhouse", 4), ("Pitched", 1)], fill=0.85),
                   start_houses=8, start_house_kinds=[("Townhouse", 1)], start_trees=10,
                   roads=[("north", 0.1), ("south", -0.15), ("east", 0.0)]),
    "usa": dict(ground=[0.6, 0.68, 0.42, 1], accent=[0.62, 0.62, 0.62, 1], leaves=[0.3, 0.55, 0.28, 1],
                ballast=[0.6, 0.58, 0.55, 1], road=[0.3, 0.3, 0.33, 1], water=[0.25, 0.5, 0.8, 1],
                tree_kinds=[("Broadleaf", 2), ("Conifer", 1)], trees=234,
                house_kinds=[("Pitched", 2), ("Flat", 1)], houses=45,
                house_colors=[(0.8, 0.85, 0.9), (0.7, 0.75, 0.8), (0.9, 0.85, 0.75), (0.6, 0.68, 0.78)],
                town=dict(spacing=20.0, kinds=[("Skyscraper", 3), ("Flat", 1)], fill=0.8),
                start_houses=6, start_house_kinds=[("Skyscraper", 3), ("Flat", 1)], start_trees=8,
                roads=[("north", 0.1), ("south", -0.15), ("east", 0.0)]),
    "zen": dict(ground=[0.56, 0.74, 0.42, 1], accent=[0.5, 0.68, 0.46, 1], leaves=[0.35, 0.58, 0.3, 1],
                ballast=[0.6, 0.58, 0.55, 1], road=[0.55, 0.5, 0.45, 1], water=[0.35, 0.6, 0.72, 1],
                tree_kinds=[("Sakura", 3), ("Bamboo", 2), ("Conifer", 1)], trees=312,
                house_kinds=[("Pagoda", 1), ("Hut", 2)], houses=33,
                house_colors=[(0.82, 0.25, 0.2), (0.9, 0.86, 0.76)]),
    "minecraft": dict(ground=[0.42, 0.66, 0.28, 1], accent=[0.52, 0.38, 0.24, 1], leaves=[0.25, 0.52, 0.2, 1],
                      ballast=[0.5, 0.5, 0.5, 1], road=[0.45, 0.45, 0.45, 1], water=[0.25, 0.45, 0.85, 1],
                      tree_kinds=[("Block", 1)], trees=312,
                      house_kinds=[("Block", 1)], houses=39,
                      house_colors=[(0.72, 0.55, 0.35), (0.6, 0.6, 0.6), (0.85, 0.78, 0.55)]),
    "dreamland": dict(ground=[0.76, 0.93, 0.72, 1], accent=[0.99, 0.72, 0.86, 1], leaves=[0.95, 0.55, 0.75, 1],
                      ballast=[0.85, 0.78, 0.85, 1], road=[0.7, 0.55, 0.75, 1], water=[0.6, 0.85, 0.98, 1],
                      tree_kinds=[("Candy", 3), ("Broadleaf", 1)], trees=312,
                      house_kinds=[("Pitched", 1), ("Hut", 1)], houses=33,
                      house_colors=[(0.98, 0.82, 0.9), (0.85, 0.85, 0.99), (0.99, 0.95, 0.75), (0.8, 0.95, 0.9)]),
    "southamerica": dict(ground=[0.32, 0.58, 0.26, 1], accent=[0.26, 0.5, 0.22, 1], leaves=[0.18, 0.45, 0.18, 1],
                         ballast=[0.58, 0.55, 0.5, 1], road=[0.5, 0.4, 0.3, 1], water=[0.35, 0.55, 0.45, 1],
                         tree_kinds=[("Jungle", 4), ("Palm", 1)], trees=520, tree_scale=(0.9, 1.6), tree_room=4.0,
                         house_kinds=[("Hut", 3), ("Flat", 1)], houses=30,
                         house_colors=[(0.85, 0.7, 0.5), (0.95, 0.85, 0.6), (0.8, 0.5, 0.35)]),
    "backtoschool": dict(ground=[0.5, 0.75, 0.42, 1], accent=[0.45, 0.68, 0.38, 1], leaves=[0.3, 0.58, 0.28, 1],
                         ballast=[0.6, 0.58, 0.55, 1], road=[0.36, 0.36, 0.4, 1], water=[0.33, 0.58, 0.85, 1],
                         tree_kinds=[("Broadleaf", 3), ("Conifer", 1)], trees=260,
                         house_kinds=[("School", 2), ("Pitched", 1)], houses=24,
                         start_houses=3, start_house_kinds=[("School", 1)], start_trees=10,
                         house_colors=[(0.72, 0.38, 0.3), (0.92, 0.86, 0.72), (0.8, 0.5, 0.35)],
                         roads=[("north", 0.1), ("south", -0.15), ("east", 0.0)]),
}

# Stations line by line, in the order of the location list; the loop's width, height and corner.
LOCATIONS = [
    # Green's world stands so that line A runs through the tutorial's seats-upgrade start point
    # (-60, 0, 0) some 18 m past the Airport, a lap before the first depot.
    dict(id="Green", loop=(150.0, 110.0, 22.0), first_gap=22.5, seed=7, shift=(15.0, -30.0),
         lines=dict(A=["Airport", "Police", "Hospital"], B=["Pizzeria", "Stadium"], C=["Observatory", "PowerPlant"],
                    D=["Gas", "Spaceport"], E=["Windmills"])),
    dict(id="Desert", loop=(190.0, 170.0, 26.0), seed=11,
         lines=dict(A=["Mosque", "Pyramids", "Mall"], B=["Beach", "Sphinx"], C=["Aquapark", "OilDerrick"],
                    D=["Market"])),
    dict(id="Mountains", loop=(200.0, 130.0, 26.0), seed=21,
         lines=dict(A=["Chalets", "IceRink", "Forest"], B=["SkiResort", "Waterfall", "Lake"],
                    C=["Monastery", "Santa", "Radar"], D=["Camp", "Rescue"], E=["Viewpoint", "SnowFort"])),
    dict(id="Islands", loop=(190.0, 170.0, 24.0), seed=31,
         lines=dict(A=["Hotel", "Fishers", "Bay"], B=["Seaport", "Aquarium"], C=["Volcano", "Aztecs"],
                    D=["Archeology", "Lighthouse"], E=["Palace", "ScubaDivers"])),
    dict(id="Europe", loop=(180.0, 120.0, 24.0), seed=41,
         lines=dict(A=["London", "Berlin", "Paris"], B=["Amsterdam", "Copenhagen"], C=["Warsaw", "Kyiv"],
                    D=["Vienna", "Rome"])),
    dict(id="USA", loop=(200.0, 130.0, 26.0), seed=51,
         lines=dict(A=["NewYork", "Washington", "Chicago"], B=["Florida", "NewOrleans", "SouthAtlantic"],
                    C=["WestSouthCentral", "Mountains"], D=["WestNorthCentral", "Southwest"],
                    E=["California", "Northwest"])),
    dict(id="Zen", loop=(180.0, 170.0, 24.0), seed=61,
         lines=dict(A=["FoodCourt", "Bamboo", "RiceFields"], B=["Lotus", "Dojo", "Buddha"], C=["Dragon", "Sakura"],
                    D=["ImperialPalace", "TeaHouses"])),
    dict(id="Minecraft", loop=(200.0, 130.0, 26.0), seed=71,
         lines=dict(A=["Village", "Outpost", "Mansion"], B=["Sawmill", "Mineshaft", "IceCastle"],
                    C=["Igloo", "DesertVillage", "Tower"], D=["Oasis", "AncientRuins"],
                    E=["OceanMonument", "TreeHouses"])),
    dict(id="Dreamland", loop=(200.0, 170.0, 26.0), seed=81,
         lines=dict(A=["GnomeCamp", "FairyGrove", "PrincessTower"], B=["GreenHills", "CandySquare"],
                    C=["Wonderland", "EnchantedCastle", "WitchHut"], D=["FrozenVale", "MermaidBay"],
                    E=["GoldenDunes", "PuppetIsland"])),
    dict(id="SouthAmerica", loop=(200.0, 130.0, 26.0), seed=91,
         lines=dict(A=["Patagonia", "PampasPlain", "ChileanValley"], B=["GranChaco", "BrazilianPlateau"],
                    C=["AmazonBasin", "TheGuianas", "MaritimeAndes"], D=["Rainforest", "Altiplano"],
                    E=["Equator", "Highlands"])),
    dict(id="BackToSchool", loop=(180.0, 170.0, 24.0), seed=101,
         lines=dict(A=["Kindergarten", "School", "University"], B=["Physics", "Biology"], C=["Chemistry", "Math"],
                    D=["Astronomy", "Engineering"])),
]


def read_config(loc):
    with open(os.path.join(CONFIG, loc["id"] + ".json")) as f:
        config = json.load(f)
    start = config["TrainLocation"]
    loc["direction"] = start["StartLocationDirection"]
    loc["percent"] = start["StartSplinePercent"]
    order = [s for t in "ABCDE" for s in loc["lines"].get(t, [])]
    configured = config["Balances"][0]["StationsConfig"]["StationId"]
    assert order == configured, "%s: stations %s differ from the location list's %s" % (loc["id"], order, configured)
    assert len([t for t in "ABCDE" if loc["lines"].get(t)]) == len(config["OpenBuildingRequirements"]), \
        "%s: one line per level" % loc["id"]


def shifted(node, dx, dz):
    """The layout moved by (dx, dz) on the ground: every position, point and centre; directions,
    sizes and indices stay."""
    def move(v):
        return [round(v[0] + dx, 3), v[1], round(v[2] + dz, 3)]

    def is_vec(v):
        return isinstance(v, list) and len(v) == 3 and all(isinstance(c, (int, float)) for c in v)

    if isinstance(node, list):
        return [shifted(n, dx, dz) for n in node]
    if not isinstance(node, dict):
        return node
    out = {}
    for k, v in node.items():
        if k in ("Position", "Point", "Center", "ZoneCenter", "GearA", "GearB") and is_vec(v):
            out[k] = move(v)
        elif k == "Points" and isinstance(v, list) and all(is_vec(p) for p in v):
            out[k] = [move(p) for p in v]
        else:
            out[k] = shifted(v, dx, dz)
    return out


def build(loc):
    read_config(loc)
    random.seed(loc["seed"])
    style = dict(STYLES[loc["id"].lower()], name=loc["id"].lower())
    loc.setdefault("roads", style.get("roads", [("north", 0.1), ("south", -0.15)]))
    rails = rails_mod.lay(loc)
    rails_mod.check_crossings(rails, loc)
    w, h, _r = loc["loop"]
    size = (w + 210.0, h + 210.0)
    space = props_mod.Space(rails, [], size)
    waters, paths = props_mod.build_waters(style, space)
    roads = rails_mod.roads_and_crossings(rails, loc, size, waters)
    space.roads = roads + paths
    placed = props_mod.build_props(style, rails, space)
    cable_cars = props_mod.cable_cars(space, placed)
    trees, houses = scenery_mod.build_scenery(style, rails, space)
    out = rails.emit(loc["direction"] == "Backward")
    layout = dict(
        LocationID=loc["id"],
        Terrain=dict(Center=[0.0, 0.0, 0.0], Size=[size[0], 0, size[1]], Color=style["ground"], Accent=style["accent"],
                     LeafColor=style["leaves"], WaterColor=style["water"], PathColor=style.get("path", style["accent"]),
                     BallastColor=style["ballast"], RoadColor=style["road"]),
        Splines=out["Splines"], Nodes=out["Nodes"], Branches=out["Branches"], Stations=out["Stations"],
        UpgradeStations=out["UpgradeStations"], Crossings=out["Crossings"], StopLines=out["StopLines"],
        SyncTriggers=out["SyncTriggers"], QuestZones=out["QuestZones"], WalkableAreas=out["WalkableAreas"],
        Exit=out["Exit"], Enter=out["Enter"], Roads=roads, Waters=waters, Paths=paths, Trees=trees, Houses=houses,
        Props=placed, CableCars=cable_cars, RailGraph=out["RailGraph"])
    if loc.get("shift"):
        layout = shifted(layout, *loc["shift"])
    return layout


def main():
    names = set(a.lower() for a in sys.argv[1:])
    for loc in LOCATIONS:
        if names and loc["id"].lower() not in names:
            continue
        layout = build(loc)
        path = os.path.join(HERE, loc["id"].lower() + ".json")
        with open(path, "w") as f:
            json.dump(layout, f, indent=1)
            f.write("\n")
        print("wrote", path)


if __name__ == "__main__":
    main()
