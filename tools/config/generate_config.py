#!/usr/bin/env python3
"""Writes the designer data of the configuration tree into assets/config/.

The JSON it writes is what the game reads; this script is only the designer's way of keeping
the numbers of eleven locations consistent. Run it from anywhere:

    python3 tools/config/generate_config.py

Field names are the records' own (misspellings included: they are the data's names).
"""
import csv
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "config")

# name, lines (each a list of stations in branch order), coins multiplier, sun intensity,
# stop-line colour, start direction, produced resources (line A, line B, later lines),
# vehicle families (flags), engine base speed.
URBAN, FIELD, SNOW, ASIAN, MINECRAFT, BACK_TO_SCHOOL = 1, 2, 4, 8, 16, 32
YELLOW = [1.0, 0.92156863, 0.015686275, 1.0]
LOCATIONS = [
    ("Green", [["Airport", "Police", "Hospital"], ["Pizzeria", "Stadium"], ["Observatory", "PowerPlant"],
               ["Gas", "Spaceport"], ["Windmills"]],
     1, 2.0, YELLOW, "Forward", ["Mail", "Fuel", "Energy"], URBAN | FIELD, 15.0),
    ("Desert", [["Mosque", "Pyramids", "Mall"], ["Beach", "Sphinx"], ["Aquapark", "OilDerrick"], ["Market"]],
     2, 2.4, [1.0, 0.8, 0.2, 1.0], "Backward", ["Spices", "Oil", "Fabric"], URBAN, 15.5),
    ("Mountains", [["Chalets", "IceRink", "Forest"], ["SkiResort", "Waterfall", "Lake"],
                   ["Monastery", "Santa", "Radar"], ["Camp", "Rescue"], ["Viewpoint", "SnowFort"]],
     4, 1.8, [1.0, 0.3, 0.25, 1.0], "Forward", ["Wood", "Ice", "Crystals"], SNOW, 16.0),
    ("Islands", [["Hotel", "Fishers", "Bay"], ["Seaport", "Aquarium"], ["Volcano", "Aztecs"],
                 ["Archeology", "Lighthouse"], ["Palace", "ScubaDivers"]],
     6, 2.2, YELLOW, "Backward", ["Fish", "Pearls", "Gold"], URBAN | FIELD, 16.5),
    ("Europe", [["London", "Berlin", "Paris"], ["Amsterdam", "Copenhagen"], ["Warsaw", "Kyiv"], ["Vienna", "Rome"]],
     10, 1.9, [1.0, 1.0, 1.0, 1.0], "Forward", ["Bricks", "Steel", "Coffee"], URBAN, 17.0),
    ("USA", [["NewYork", "Washington", "Chicago"], ["Florida", "NewOrleans", "SouthAtlantic"],
             ["WestSouthCentral", "Mountains"], ["WestNorthCentral", "Southwest"], ["California", "Northwest"]],
     15, 2.1, YELLOW, "Forward", ["Cotton", "Steel", "Gold"], URBAN | FIELD, 17.5),
    ("Zen", [["FoodCourt", "Bamboo", "RiceFields"], ["Lotus", "Dojo", "Buddha"], ["Dragon", "Sakura"],
             ["ImperialPalace", "TeaHouses"]],
     25, 1.9, [0.95, 0.35, 0.45, 1.0], "Backward", ["Rice", "Tea", "Silk"], ASIAN, 18.0),
    ("Minecraft", [["Village", "Outpost", "Mansion"], ["Sawmill", "Mineshaft", "IceCastle"],
                   ["Igloo", "DesertVillage", "Tower"], ["Oasis", "AncientRuins"], ["OceanMonument", "TreeHouses"]],
     40, 2.0, [0.3, 0.9, 0.3, 1.0], "Forward", ["Wood", "Stone", "Ore"], MINECRAFT, 18.5),
    ("Dreamland", [["GnomeCamp", "FairyGrove", "PrincessTower"], ["GreenHills", "CandySquare"],
                   ["Wonderland", "EnchantedCastle", "WitchHut"], ["FrozenVale", "MermaidBay"],
                   ["GoldenDunes", "PuppetIsland"]],
     60, 2.3, [1.0, 0.55, 0.85, 1.0], "Backward", ["Candy", "Stardust", "Crystals"], FIELD | URBAN, 19.0),
    ("SouthAmerica", [["Patagonia", "PampasPlain", "ChileanValley"], ["GranChaco", "BrazilianPlateau"],
                      ["AmazonBasin", "TheGuianas", "MaritimeAndes"], ["Rainforest", "Altiplano"],
                      ["Equator", "Highlands"]],
     100, 2.2, YELLOW, "Forward", ["Cocoa", "Coffee", "Rubber"], FIELD | URBAN, 19.5),
    ("BackToSchool", [["Kindergarten", "School", "University"], ["Physics", "Biology"], ["Chemistry", "Math"],
                      ["Astronomy", "Engineering"]],
     150, 2.0, [0.2, 0.75, 1.0, 1.0], "Backward", ["Books", "Chalk", "Energy"], BACK_TO_SCHOOL | URBAN, 20.0),
]

LINE_NAMES = ["A", "B", "C", "D", "E"]
TEXT = os.path.join(ROOT, "assets", "text")


def read_texts(name):
    texts = {}
    with open(os.path.join(TEXT, name), encoding="utf-8") as f:
        for row in list(csv.reader(f))[1:]:
            if len(row) >= 2:
                texts[row[0]] = row[1]
    return texts


LOC_TEXTS = read_texts("localization.csv")
QUEST_TEXTS = {}  # the "quests" table: quest card texts by key, filled while the lists are written
STATION_LEVELS = 5
OPEN_AT_START = 2  # the first stations of line A need no build
# (cost factor, time factor) of each balance variant; the remote default picks variant 1.
VARIANTS = [(1.0, 1.0), (0.85, 0.8)]


def cost(kind, amount):
    return {"Type": kind, "Amount": int(amount)}


def progression(costs, seconds):
    return {"Cost": [c for c in costs if c["Amount"] > 0], "TimeSeconds": int(seconds)}


def station_rows(j, line, produce, resources, scale, cost_factor, time_factor):
    """Levels of the j-th station of a location (j counts in branch order)."""
    rows = []
    for r in range(STATION_LEVELS):
        if r == 0:
            if j < OPEN_AT_START:
                require = progression([], 0)
            else:
                coins = round(20 * 1.5 ** j * scale * cost_factor)
                extra = cost(resources[max(0, min(line - 1, 2))], 3 * j) if line > 0 else cost("Coin", 0)
                require = progression([cost("Coin", coins), extra], round((10 + 10 * j) * time_factor))
        else:
            coins = round(30 * (j + 1) * 1.8 ** r * scale * cost_factor)
            own = cost(produce, 5 * r * (1 + j // 3))
            seconds = min(600, 20 + 25 * r + 5 * j)
            require = progression([cost("Coin", coins), own], round(seconds * time_factor))
        rows.append({
            "DeliveredPassangerCount": round((10 + 6 * j) * (1 + r)),
            "PassangerCount": 6 + 2 * r + min(j, 6),
            "TicketCost": max(2, round(2 * (1 + 0.4 * j) * (1 + 0.5 * r) * scale)),
            "Require": require,
            "Produce": cost(produce, 1 + r // 2),
        })
    return {"Upgrades": rows}


def line_prices(line_count, resources, scale, cost_factor, time_factor):
    """Prices of opening lines B.. in order, then the exit (the last entry)."""
    prices = []
    for k in range(1, line_count):
        coins = round(150 * 2.2 ** (k - 1) * scale * cost_factor)
        prices.append(progression([cost("Coin", coins), cost(resources[min(k - 1, 2)], 10 * k)],
                                  round(60 * k * time_factor)))
    coins = round(225 * 2.2 ** (line_count - 1) * scale * cost_factor)
    prices.append(progression([cost("Coin", coins), cost(resources[2], 10 * line_count)], round(300 * time_factor)))
    return prices


def station_name(station):
    """The English name the game shows for a station (the localization table's, else the id in words)."""
    text = LOC_TEXTS.get(station.lower())
    if text:
        return text
    return "".join(" " + c if c.isupper() and i > 0 and not station[i - 1].isupper() else c
                   for i, c in enumerate(station))


STAT_WORDS = {"Speed": "speed", "Income": "income", "Capacity": "seats", "Fuel": "fuel"}


class QuestList:
    """The main quests of one location in the order they run. Each quest gets the next number in
    its id ("5_..." is the fifth), a description key of the "quests" table and a coin reward that
    grows along the list. Other kinds of quest are added with add()."""

    def __init__(self, scale):
        self.scale = scale
        self.quests = []

    def add(self, kind, name, key, text, icon, **fields):
        n = len(self.quests) + 1
        QUEST_TEXTS[key] = text
        self.quests.append({"$type": kind, "id": f"{n}_{name}", "Icon": icon,
                            "CoinRewardAmount": round((30 + 15 * n) * self.scale), "Description": key, **fields})

    def visit(self, station):
        self.add("VisitStationMainQuestConfig", f"VisitStation_{station}", f"quest_visit_{station.lower()}",
                 f"Visit {station_name(station)}", "quest_icons/visit_station", TargetStation=station)

    def upgrade(self, station, level):
        if level == 1:
            key, text = f"quest_build_{station.lower()}", f"Build {station_name(station)}"
        else:
            key, text = f"quest_upgrade_{station.lower()}_{level}", f"Upgrade {station_name(station)} to level {level}"
        self.add("UpgradeStationMainQuestConfig", f"UpgradeStation_{station}_{level}", key, text,
                 "quest_icons/upgrade_station", TargetStation=station, TargetValue=level)

    def stat(self, stat, level):
        self.add("UpgradeTrainStatsMainQuestConfig", f"UpgradeTrainStats_{stat}_{level}",
                 f"quest_train_{stat.lower()}_{level}", f"Upgrade train {STAT_WORDS[stat]} to level {level}",
                 f"quest_icons/train_{stat.lower()}", TargetStats=stat, TargetValue=level)

    def unlock(self, line, price):
        if line == "Exit":
            key, text, icon = "quest_unlock_exit", "Open the way to the next location", "quest_icons/unlock_exit"
        else:
            key, text, icon = f"quest_unlock_branch_{line.lower()}", f"Open line {line}", "quest_icons/unlock_branch"
        self.add("UnlockBranchMainQuestConfig", f"UnlockBranch_{line}", key, text, icon, BranchType=line,
                 Require=price)

    def deliver_passengers(self, origin, target, kind, count):
        self.add("DeliveryPassengersMainQuestConfig", f"DeliveryPassengers_{target}",
                 f"quest_deliver_{kind.lower()}_{target.lower()}",
                 f"Bring {count} {PASSENGER_WORDS.get(kind, 'passengers')} to {station_name(target)}",
                 "quest_icons/delivery_passengers", TargetStation=target,
                 Passengers={"Stations": [{"Station": origin, "Passengers": [{"Count": count, "PassengerType": kind}]}]})

    def deliver_wagon(self, point, target, wagon, item):
        """A quest wagon waiting at a station, or on a quest zone (an int: its place in the world's list)."""
        where = {"Point": "QuestZone", "QuestZone": f"Zone{point + 1}"} if isinstance(point, int) else \
                {"Point": "Station", "StationID": point}
        self.add("DeliveryWagonMainQuestConfig", f"DeliveryWagon_{item}_{target}",
                 f"quest_deliver_{item.lower()}_{target.lower()}",
                 f"Deliver the {ITEM_WORDS.get(item, item.lower())} to {station_name(target)}",
                 "quest_icons/delivery_wagon", TargetStation=target, AllowPartialDelivery=False,
                 Wagons={"Points": [{**where, "WagonType": wagon, "Item": item}]})

    def event(self, kind, place, wagon_at, wagon, item, passenger_at, passenger):
        """An incident at a station: the wagon it needs and a helper to collect first."""
        key = f"quest_event_{kind.lower()}_{place.lower()}"
        self.add("EventMainQuestConfig", f"Event_{kind}_{place}", key,
                 f"{EVENT_WORDS[kind]} at {station_name(place)}", "quest_icons/event",
                 Passengers={"Stations": [{"Station": passenger_at, "Passengers": [{"Count": 1, "PassengerType": passenger}]}]},
                 Wagons={"Points": [{"Point": "Station", "StationID": wagon_at, "WagonType": wagon, "Item": item}]},
                 Places=[{"Type": kind, "StationID": place}], LockBoardingExplanation="quest_event_station_closed",
                 FinalResource="Star", HasTargetStation=False, CompleteTime=120)
        QUEST_TEXTS["quest_event_station_closed"] = "The station is closed until the trouble is over"


# Words of the delivery and event quest texts.
PASSENGER_WORDS = {"Doctor": "doctors", "PoliceOfficer": "police officers", "Cook": "cooks", "Worker_Orange": "workers",
                   "AstronautMale": "astronauts", "Mayor": "mayors", "Firefighter": "firefighters"}
ITEM_WORDS = {"Telescope": "telescope", "OilDerrick": "oil derrick", "GasolineTank_Green": "fuel tanks",
              "PalletBricksRed": "bricks", "Potions": "potions", "Moai": "statue", "MineWood": "timber",
              "Carnival": "carousel", "Computer": "computer", "Generator": "generator", "EmptyCage": "cage",
              "FirstAidKit": "first aid kit", "Suitcases": "suitcases", "Coffee": "coffee", "Book": "books"}
EVENT_WORDS = {"Fire": "Put out the fire", "Electrical": "Bring the lights back", "Thief": "Catch the thief",
               "PassengerInjury": "Help the injured passenger", "Crane": "Finish the building"}
# Per location: the quest passengers' kind and the cargo of its wagon quests.
DELIVERIES = {"Green": ("Doctor", "Telescope", "Generator"), "Desert": ("PoliceOfficer", "OilDerrick", "Suitcases"),
              "Mountains": ("Cook", "MineWood", "FirstAidKit"), "Islands": ("Worker_Orange", "Moai", "Coffee"),
              "Europe": ("Mayor", "PalletBricksRed", "Book"), "USA": ("AstronautMale", "Computer", "Suitcases"),
              "Zen": ("Cook", "Potions", "Coffee"), "Minecraft": ("Worker_Orange", "MineWood", "Generator"),
              "Dreamland": ("Mayor", "Carnival", "Potions"), "SouthAmerica": ("Worker_Orange", "Coffee", "Book"),
              "BackToSchool": ("Doctor", "Book", "Computer")}


def main_quests(lines, prices, scale, location=None):
    """Line A first: visit, build its third station, upgrades of stations and train, then the
    opening of line B as soon as the player can pay it, with the purchase of B's stations; then
    the carrying work on line A; then for every further line its opening, the purchase of its
    stations and an upgrade; the exit last. The first station quests of Green take Airport to
    level 3 and Police and Hospital to level 2."""
    q = QuestList(scale)
    a = lines[0]
    q.visit(a[1])
    q.upgrade(a[2], 1)
    q.stat("Speed", 2)
    q.upgrade(a[0], 2)
    q.upgrade(a[1], 2)
    q.stat("Capacity", 2)
    q.upgrade(a[2], 2)
    q.stat("Income", 2)

    def open_line(k):
        q.unlock(LINE_NAMES[k], prices[k - 1])
        for station in lines[k]:
            q.upgrade(station, 1)

    def grow_line(k):
        q.stat("Speed", 2 + k)
        q.upgrade(lines[k][0], 2)
        q.stat("Capacity", 2 + k)

    if len(lines) > 1:
        open_line(1)
    # Carrying work on line A: passengers and a wagon from the first station to the second, and in
    # Green and Desert an incident at the second station.
    kind, cargo, cargo2 = DELIVERIES.get(location, ("Doctor", "Suitcases", "Coffee"))
    q.deliver_passengers(a[0], a[1], kind, 3)
    q.deliver_wagon(a[0], a[1], "Platform", cargo)
    if location == "Green":
        q.event("Fire", a[1], a[0], "Fire", "Asteroid", a[0], "Firefighter")
    elif location == "Desert":
        q.event("Thief", a[1], a[0], "Platform", "EmptyCage", a[0], "PoliceOfficer")
    q.upgrade(a[0], 3)
    # A wagon waiting on the quest zone beside the first station, for the third one.
    q.deliver_wagon(0, a[2], "Crane", cargo2)
    for k in range(1, len(lines)):
        if k > 1:
            open_line(k)
        grow_line(k)
    q.unlock("Exit", prices[-1])
    return q.quests


# Orders offered now and then beside the main quests, per location: (passenger types, cargo).
SIDE_QUEST_THEMES = {
    "Green": (["Footballer_Red", "Footballer_Blue"], ["Balls", "Turbine"]),
    "Desert": (["Man_Blue", "Girl_Pink"], ["Carpets", "AladdinLamp"]),
    "Mountains": (["Worker_Orange", "Man_Red"], ["CableCar", "Telescope"]),
    "Islands": (["Cook", "Man_Green"], ["Suitcases", "Moai"]),
    "Europe": (["Mayor", "Man_Blue"], ["Coffee", "PalletBricksRed"]),
    "USA": (["AstronautMale", "AstronautFemale"], ["Car", "ReactionEngine"]),
    "Zen": (["Cook", "Girl_Pink"], ["Cup", "Yarn"]),
    "Minecraft": (["Worker_White", "Man_Green"], ["MineWood", "MineIce"]),
    "Dreamland": (["Pootler", "Girl_Pink"], ["GingerbreadMan", "Potions"]),
    "SouthAmerica": (["GasStationMan", "Man_Red"], ["Alpaca", "Coffee"]),
    "BackToSchool": (["Doctor", "Worker_Orange"], ["Book", "Computer"]),
}


def side_quests(name, lines, scale):
    """Passenger and wagon orders between the location's first stations and its quest zones."""
    people, cargo = SIDE_QUEST_THEMES[name]
    a, b = lines[0], lines[1]
    reward = lambda base: round(base * scale)
    return [
        {"$type": "DeliveryPassengers", "id": f"side_{name.lower()}_group", "Title": "Group trip",
         "Description": f"A group is waiting at {a[1]}. Bring them all to {a[0]} before the time runs out!",
         "Character": "Conductor", "CoinRewardAmount": reward(100),
         "DeliverySupportingMsg": "Bring the passengers to {0}", "PickupSupportingMsg": "Pick up passengers from {0}",
         "TimeSeconds": 150, "FromStationDistanceThreshold": 40.0, "IsRandomFromStation": False,
         "FromStation": a[1], "ToStation": a[0],
         "Passengers": [{"Count": 2, "PassengerType": people[0]}, {"Count": 1, "PassengerType": people[1]}]},
        {"$type": "DeliveryPassengers", "id": f"side_{name.lower()}_transfer", "Title": "Urgent transfer",
         "Description": f"Two passengers must reach {a[1]} in a hurry. Pick them up where they wait!",
         "Character": "Courier", "CoinRewardAmount": reward(120),
         "DeliverySupportingMsg": "Hurry to {0}", "PickupSupportingMsg": "Pick up passengers from {0}",
         "TimeSeconds": 120, "FromStationDistanceThreshold": 40.0, "IsRandomFromStation": True,
         "FromStation": a[0], "ToStation": a[1],
         "Passengers": [{"Count": 2, "PassengerType": people[1]}]},
        {"$type": "DeliveryPassengers", "id": f"side_{name.lower()}_new_line", "Title": "First visitors",
         "Description": f"The first visitors want to see {b[0]}. Take them there from {a[0]}!",
         "Character": "Builder", "CoinRewardAmount": reward(160),
         "DeliverySupportingMsg": "Bring the visitors to {0}", "PickupSupportingMsg": "Pick up the visitors at {0}",
         "TimeSeconds": 180, "FromStationDistanceThreshold": 40.0, "IsRandomFromStation": False,
         "FromStation": a[0], "ToStation": b[0],
         "Passengers": [{"Count": 3, "PassengerType": people[0]}]},
        {"$type": "DeliveryWagons", "id": f"side_{name.lower()}_cargo", "Title": "Lost cargo",
         "Description": f"A car of cargo stands by the line. Fetch it and bring it to {a[0]}!",
         "Character": "Engineer", "CoinRewardAmount": reward(120),
         "PickupMsg": "Stop at the car to couple it", "IsRandomFromStation": True,
         "MinDistToRandomQuestPoint": 40.0, "MinDistanceFromTrainToStation": 30.0,
         "FromStation": a[1], "ToStation": a[0], "PickupWagonTime": 2.0, "WagonType": "Platform", "Item": cargo[0]},
        {"$type": "DeliveryWagons", "id": f"side_{name.lower()}_delivery", "Title": "Special delivery",
         "Description": f"{a[1]} has a car for {a[0]}. Couple it and hand it over!",
         "Character": "Courier", "CoinRewardAmount": reward(140),
         "PickupMsg": f"Pick up the car at {a[1]}", "IsRandomFromStation": False,
         "MinDistToRandomQuestPoint": 40.0, "MinDistanceFromTrainToStation": 30.0,
         "FromStation": a[1], "ToStation": a[0], "PickupWagonTime": 2.0, "WagonType": "Platform", "Item": cargo[1]},
        {"$type": "DeliveryWagons", "id": f"side_{name.lower()}_ambulance", "Title": "Emergency",
         "Description": f"The hospital car is needed at {a[1]}. Fetch it quickly!",
         "Character": "Doctor", "CoinRewardAmount": reward(150),
         "PickupMsg": "Stop at the ambulance car", "IsRandomFromStation": True,
         "MinDistToRandomQuestPoint": 40.0, "MinDistanceFromTrainToStation": 30.0,
         "FromStation": a[0], "ToStation": a[1], "PickupWagonTime": 2.0, "WagonType": "Ambulance", "Item": "Asteroid"},
    ] + event_orders(name, lines, scale)


# The second incident of each location's event orders (the first is always a fire): the kind, the
# wagon it needs and what that wagon carries (cargo of a platform, load of a crane).
SIDE_EVENT_INCIDENTS = {
    "Green": ("Electrical", "Platform", "Generator"), "Desert": ("Thief", "Platform", "EmptyCage"),
    "Mountains": ("PassengerInjury", "Ambulance", "Asteroid"), "Islands": ("Crane", "Crane", "PalletBricksRed"),
    "Europe": ("Thief", "Platform", "EmptyCage"), "USA": ("Electrical", "Platform", "Generator"),
    "Zen": ("PassengerInjury", "Ambulance", "Asteroid"), "Minecraft": ("Crane", "Crane", "PalletBricksRed"),
    "Dreamland": ("Electrical", "Platform", "Generator"), "SouthAmerica": ("Thief", "Platform", "EmptyCage"),
    "BackToSchool": ("PassengerInjury", "Ambulance", "Asteroid"),
}
SIDE_EVENT_TEXTS = {
    "Electrical": ("Power cut", "Electrician", "The lights went out at {0}. Bring the generator from {1}!",
                   "Fetch the generator", "Tap when the pointer is in the green to turn the lights on!"),
    "Thief": ("Stop, thief!", "Policeman", "A thief is loose at {0}. Bring the cage from {1} and catch him!",
              "Fetch the cage", "Tap when the pointer is in the green to lock the handcuffs!"),
    "PassengerInjury": ("First aid", "Doctor", "A passenger is hurt at {0}. Bring the ambulance car from {1}!",
                        "Fetch the ambulance car", "Tap when the pointer is in the green to treat the leg!"),
    "Crane": ("Building site", "Builder", "The builders at {0} wait for their bricks. Bring the crane from {1}!",
              "Fetch the crane car", "Tap when the pointer is in the green to unload the bricks!"),
}


def event_orders(name, lines, scale):
    """Incidents at line A's stations: a fire whose fire car waits on a quest zone, and the
    location's own incident whose car waits at the first station."""
    a = lines[0]
    kind, wagon, load = SIDE_EVENT_INCIDENTS[name]
    title, character, description, pickup, action = SIDE_EVENT_TEXTS[kind]
    reward = lambda base: round(base * scale)
    return [
        {"$type": "EventQuest", "id": f"side_{name.lower()}_fire", "Title": "Fire!",
         "Description": f"A fire broke out at {a[1]}. Fetch the fire car and put it out!",
         "Character": "Firefighter", "CoinRewardAmount": reward(180),
         "PickupMsg": "Fetch the fire car", "FinalActionMsg": "Tap when the pointer is in the green to put out the fire!",
         "IsRandomFromStation": True, "MinDistToRandomQuestPoint": 40.0, "MinDistanceFromTrainToStation": 30.0,
         "FromStation": a[0], "ToStation": a[1], "PickupWagonTime": 2.0, "WagonType": "Fire",
         "TransportedItem": "Asteroid", "CraneItem": "Asteroid", "CutsceneType": "Fire", "TapComplitionCount": 3},
        {"$type": "EventQuest", "id": f"side_{name.lower()}_{kind.lower()}", "Title": title,
         "Description": description.format(a[2], a[0]), "Character": character, "CoinRewardAmount": reward(200),
         "PickupMsg": f"{pickup} at {a[0]}", "FinalActionMsg": action,
         "IsRandomFromStation": False, "MinDistToRandomQuestPoint": 40.0, "MinDistanceFromTrainToStation": 30.0,
         "FromStation": a[0], "ToStation": a[2], "PickupWagonTime": 2.0, "WagonType": wagon,
         "TransportedItem": load if wagon == "Platform" else "Asteroid",
         "CraneItem": load if wagon == "Crane" else "Asteroid", "CutsceneType": kind, "TapComplitionCount": 3},
    ]


def location(index, spec):
    name, lines, multiplier, sun, stop_color, direction, resources, vehicles, base_speed = spec
    scale = 1 + 0.25 * index  # stored amounts grow a little; the multiplier does the rest on screen
    stations = [(s, k) for k, line in enumerate(lines) for s in line]
    balances = []
    for cost_factor, time_factor in VARIANTS:
        rows = []
        for j, (_, k) in enumerate(stations):
            produce = resources[min(k, 2)]
            rows.append(station_rows(j, k, produce, resources, scale, cost_factor, time_factor))
        prices = line_prices(len(lines), resources, scale, cost_factor, time_factor)
        balances.append({
            "StationsConfig": {"StationId": [s for s, _ in stations]},
            "Stations": rows,
            "Quest": {"StarQuestSystemDelay": 1.0,
                      "Main": {"RunNextMainQuestTimeout": 60.0, "QuestConfigs": main_quests(lines, prices, scale, name)},
                      "Side": {"StartNextSideQuestTime": 120, "SkipQuestTimer": 300,
                               "Questes": side_quests(name, lines, scale)}},
            "LineRequire": prices,
        })
    lower = name.lower()
    wagons = 5 + index // 4
    return {
        "LocationID": name,
        "PassengerUnitPrefab": f"units/passenger_{lower}",
        "OpenBuildingRequirements": [len(line) for line in lines],
        "Preview": f"previews/{lower}",
        "Prefab": f"worlds/{lower}",
        "TrainLocation": {"StartLocationDirection": direction, "StartSplinePercent": 0.25, "DefaultTrainID": 0},
        "Train": {
            "Engine": {"BaseSpeed": base_speed, "MaxSpeedThreshold": base_speed * 2, "IncreaseAcceleration": 2.0,
                       "DecreaseAcceleration": 2.5, "AddictiveSpeedTime": 30.0, "WagonsOffset": 0.2},
            "View": {"MaxFollowPointOffsetZ": 35.0},
            "Interactor": {"MinDropUnitPercentage": 0.1, "MaxDropUnitPercentage": 0.2, "DropUnitHeight": 10.0,
                           "WagonHorSize": 5.0,
                           "Contact": {"MinScale": 0.3, "Delay": 0.2, "RestoreTimeScaleValue": 0.1},
                           "SeatLayout": {"Columns": 3, "WidthPadding": 0.15, "LengthPadding": 0.12,
                                          "MaxColumnSpacing": 0.7, "MaxRowSpacing": 0.8, "SeatHeight": 0.4}},
            "Navigation": {"ArrowsCount": 10, "ArrowsStep": 5.0, "LastArrowMoveMinDelta": 1.0,
                           "ArrowsSpawnTimeInterval": 0.1, "ArrowsShowInterval": 1.0, "ArrowsShowFailInterval": 2.0},
            "Energy": {"StartValue": 1.0, "CriticalChargeLevel": 0.1, "IdleTimeEnergyConsumptionMinuts": 10.0,
                       "MoveTimeEnergyConsumptionMinuts": 2.0, "ChargeSeconds": 10.0},
            "Bonus": {"StopLineBonus": round(5 * scale), "RailwayCrossingBonus": round(5 * scale),
                      "RailwayCrossingBonusApplyDelay": 1.5, "DropPassengerPenalty": round(5 * scale)},
            "MaxWagonCount": wagons,
        },
        "Progression": {"LevelUps": [{"StarsThreshold": t} for t in [0, 100, 250, 500, 1000][:len(lines)]]},
        "Upgrade": {
            "Income": {"IncreaseCostStep": 50, "CostMultiplier": 1.2, "AddIncomeValue": 1.5, "AdditiveConstantSum": 4},
            "Wagon": {"IncreaseCapacityCostStep": 100, "CostCapacityMultiplier": 1.1, "IncreaseWagonCostStep": 100,
                      "CostWagonMultiplier": 1.1, "AddWagonCapacityValue": 10, "MaxCapacitySimpleWagon": 30,
                      "MaxCapacityHeadWagon": 20},
            "Speed": {"CostMultiplier": 1.1},
            "Energy": {"IncreaseCostStep": 30, "CostMultiplier": 1.1, "EnergyCapacityPercentMultiplier": 0.1},
        },
        "Traffic": {"Types": [{"Size": "Small", "Percentage": 0.7}, {"Size": "Big", "Percentage": 0.3}],
                    "VehiclesMask": vehicles, "VehiclesOnMapCount": {"Min": 15 + 2 * index, "Max": 45 + 5 * index},
                    "SpawnDelay": {"Min": 2.0, "Max": 5.0}, "SafeDistance": 5.0, "StopDistance": 3.0},
        "Quest": {"StarQuestSystemDelay": 3.0 if index == 0 else 1.0},
        "StopLineColor": stop_color,
        "BoardingTime": 0.0,
        "SunIntensity": sun,
        "Balances": balances,
        "CoinsMultiplier": multiplier,
        "TrainIcon": f"train_icons/{lower}",
    }


def sound(clip, volume=1.0, pitch=1.0):
    return {"Clip": clip, "Volume": volume, "Pitch": pitch}


def ads_button(placement, title, description, icon, cumulative=False):
    return {"Cumulative": cumulative, "Icon": icon, "IsActive": True, "Title": title, "Description": description,
            "Explanation": f"{placement}_explanation", "Placement": placement}


MAIN = {
    "TrainControllerPrefab": "train/TrainController",
    "RenderPipelineAsset": "render/default_pipeline",
    "LocationMap": {"Prefab": "ui/LocationMap"},
    "LoadingScreen": {"LoadingScreenPrefab": "ui/LoadingScreen"},
    "MapOverview": {"ZoomMapSpeed": 0.01, "IsUseMapZoom": True, "MaxInertionMagnitude": 0.6, "InertiaDamping": 10.0,
                    "ClampZoneSpeed": 4.0, "moveSpeed": 0.03, "inertiaDamp": 5.0, "elasticStrength": 10.0},
    "SaveDataScheduler": {"SaveDelay": 5.0},
    "ShowcaseTrainConfig": {"Speed": 3.0, "WagonGap": 0.095, "BogieHalfDistance": 2.5, "WagonCount": 3,
                            "ReverseDirection": True, "SpawnSlot": 1, "SpawnPercent": 0.5, "ShiftSlot": 2,
                            "ShiftPercent": 0.5,
                            "Animation": {"Velocity": 1.0, "Angle": 1.5, "HeadBobHeight": 0.03},
                            "ShowcaseLayer": 1 << 8, "ShowCaseShadowDistance": 50.0},
    "Debug": {"IsCheatMoney": False, "IsSkipTutor": False, "IsShowGameAnalyticsInConsole": False,
              "StartMoneyAmount": 1000},
}

TRAIN = {
    "BaseStats": {"StartCapacity": 5, "NextWagonAddCapacity": 2, "SaveTrainStateDelay": 1.0,
                  "MinDistanceToNearStation": 20.0,
                  "PassengerRecalculateDestinationPrm": {
                      "NextStationPercentRange": {"Min": 0.5, "Max": 0.8},
                      "TwoStationCrossingPercentRange": {"Min": 0.55, "Max": 0.6},
                      "ThreeStationCrossingPercentValue": {"Min": 0.55, "Max": 0.6}}},
    "AutopilotConfig": {"NitroPrefab": "ui/NitroView", "InfinitivePrefab": "ui/InfinitiveNitroView",
                        "NitroConfig": {"ConsumeAmount": 0.1, "ConsumeInterval": 3.0, "ManualReward": 0.2,
                                        "ManualRefillCap": 10.0, "RefillGemCost": 10, "RefillAmount": 10.0,
                                        "DepletedShowPopupCooldown": 180.0,
                                        "PopupTextColor": [0.2, 0.85, 1.0, 1.0]}},
    "TapFeverConfig": {"SpeedBonus": 0.2, "BoardingBonus": 0.2, "EnergyMax": 30.0, "DrainDuration": 30.0,
                       "RegenDuration": 30.0,
                       "Gradient": {"Keys": [{"Time": 0.0, "Color": [0.9, 0.2, 0.2, 1.0]},
                                             {"Time": 0.5, "Color": [1.0, 0.8, 0.1, 1.0]},
                                             {"Time": 1.0, "Color": [0.3, 0.9, 0.3, 1.0]}]}},
    "Booster": None,  # booster_table()
}

BOOSTERS = ["SpeedMultiplier", "AddictiveWagonCapacity", "PassengerIncomeMultiplier", "InfiniteFuel",
            "PassengerBoardingTimeMultiplier", "AllPriceDiscount", "AllIncomeMultiplier", "X2Profit", "X3Profit",
            "PassengerMagnet"]

FACTORY = {"Factory": {
    "Unit": {"PushUnitPrefab": "units/PushUnit", "ConductorUnitPrefab": "units/ConductorUnit",
             "QuestPassengerPrefab": "units/QuestPassenger", "MovingActorPrefab": "units/MovingActor"},
    "Wagons": {"SimpleWagonPrefab": "train/SimpleWagon", "QuestWagonPrefab": "train/QuestWagon",
               "SkinEntries": [{"TrainId": i, "SkinPrefab": f"train/skins/{i}"} for i in range(34)]},
    "PopupPrefab": "ui/PopupText",
    "VehicleBigPrefab": "traffic/VehicleBig",
    "VehicleSmallPrefab": "traffic/VehicleSmall",
    "VfxCollection": [{"Type": t, "Prefab": f"vfx/{t}"} for t in
                      ["Explosion", "Money", "BuyStation", "ConstructionCompleted", "ConstructionSpawn", "ConductorUp"]],
    "UIItems": {
        "StationMenuWidgetPrefab": "ui/StationMenuWidget", "ProgressionWidgetPrefab": "ui/ProgressionWidget",
        "SelectPathButtonPrefab": "ui/SelectPathButton", "RailwayDeadEndWidgetPrefab": "ui/RailwayDeadEndWidget",
        "TrainNavigationDistanceWidgetPrefab": "ui/TrainNavigationDistanceWidget",
        "ActorWidgetPrefab": "ui/ActorInfoWidget", "QuestZoneWidgetPrefab": "ui/QuestZoneWidget",
        "UnitSmileWidgetPrefab": "ui/UnitSmileWidget",
        "CurrencyItems": [{"Type": t, "Prefab": f"ui/CurrencyItem_{t}"} for t in
                          ["Soft", "Hard", "Diamond", "Stars", "Resource"]],
        "Windows": [{"WindowPrefab": "ui/windows/SettingsPanel"}, {"WindowPrefab": "ui/windows/RateUsWindow"}],
        "Characters": [{"Type": t, "Icon": f"characters/{t.lower()}"} for t in
                       ["Builder", "Conductor", "Courier", "Doctor", "Electrician", "Engineer", "Firefighter",
                        "Policeman", "Scientist"]],
        "Ads": {"RewardAdsButtonPrefab": "ui/RewardAdsButton", "FeatureNoAdsButtonPrefab": "ui/FeatureNoAdsButton",
                "BosterAdsButtons": [{"Type": t, "Prefab": f"ui/BoosterAdsButton_{t}"} for t in BOOSTERS],
                "NitroAdsButtonPrefab": "ui/NitroAdsButton"},
        "LocationMapItemWidgetPrefab": "ui/LocationMapItemWidget", "UIResourceItemPrefab": "ui/UIResourceItem",
        "UIResourceItemShortPrefab": "ui/UIResourceItemShort", "TrainSlotViewPrefab": "ui/TrainSlotView",
        "PreviewBonusViewPrefab": "ui/PreviewBonusView", "SkinBonusViewPrefab": "ui/SkinBonusView",
        "EventRewardItemPrefab": "ui/EventRewardItem", "EventRewardItemShortPrefab": "ui/EventRewardItemShort"},
    "Quests": {
        "SideQuestIteractorPrefabs": ["quests/DeliveryPassengersInteractor", "quests/DeliveryWagonInteractor",
                                      "quests/EventQuestInteractor"],
        "UniversalQuestItemPrefab": "quests/QuestItem", "WagonPickupAreaPrefab": "quests/WagonPickupArea",
        "WagonReceiveAreaPrefab": "quests/WagonReceiveArea", "QuestPointZonePrefab": "quests/QuestPointZone",
        "CutscenePrefabs": [f"quests/Cutscene_{c}" for c in ["Fire", "Electrical", "Thief", "PassengerInjury", "Crane"]],
        "CutsceneProgressViewPrefabs": [f"quests/Cutscene{c}ProgressView" for c in ["Fire", "Electric", "Thief", "StationInjury", "Crane"]],
        "CentralMainQuestViewPrefab": "ui/MainQuestViewItem", "ArrowIndicatorPrefab": "world/ArrowIndicator",
        "NavigationArrowPrefab": "world/NavigationArrow"},
    "Animals": ["animals/Camel"],
    "EventScoreFlyConfig": {"Entries": [{"Id": "FirstToTheStation", "Prefab": "ui/EventScoreFly_FirstToTheStation"},
                                        {"Id": "TicketRush", "Prefab": "ui/EventScoreFly_TicketRush"}]},
}}


def preset(min_offset, max_offset, fov, shadow):
    return {"MinOffset": min_offset, "MaxOffset": max_offset, "Damping": [1.0, 1.0, 1.0], "TargetFOV": fov,
            "ShadowDistance": shadow}


CAMERA = {"Camera": {
    "FollowCamera": preset([0.0, 40.0, -30.0], [0.0, 70.0, -50.0], 50.0, 80.0),
    "OverviewCamera": preset([0.0, 80.0, -60.0], [0.0, 150.0, -100.0], 60.0, 160.0),
    "TutorialCamera": preset([0.0, 35.0, -25.0], [0.0, 60.0, -45.0], 50.0, 80.0),
    "QuestCamera": preset([0.0, 45.0, -35.0], [0.0, 80.0, -60.0], 55.0, 100.0),
    "QuestActionCamera": {"Follow": [-18.0, 16.0, -18.0], "Aim": [-3.2, -0.82, 0.0], "Damping": [0.05, 0.01, 0.0]},
    "OverviewCameraStartOffsetProgress": 0.5,
    "FollowCameraTargetRotationEuler": [55.0, 45.0, 0.0],
    "FollowCamSmoothTime": 1.0,
    "ShowLocationPointDelay": 2.0,
    "ShowLocationPointBlendTimeRange": {"Min": 1.0, "Max": 3.0},
    "MaxMoveCameraSpeed": 20.0,
    "ChangeShadowDistTime": 1.0,
    "IsChangePrmInRuntime": False,
    "FollowCameraRotationSpeed": 2.0,
}}

AUDIO = {"Audio": {
    "OpenWindowSound": sound("window_open"),
    "CloseWindowSound": sound("window_close"),
    "SuccessUpgradeSound": sound("success"),
    "FailUpgradeSound": sound("fail"),
    "EnterPassangerSound": sound("passenger_enter", 0.6),
    "BuyStationSound": sound("station_buy"),
    "BuildingCompleteSound": sound("building_complete"),
    "DirectionButtonSound": sound("direction_button"),
    "FuelStationSound": sound("fuel_station"),
    "CarHitSound": sound("car_hit"),
    "TrainHornSound": [sound("horn_1"), sound("horn_2"), sound("horn_3")],
    "BarierSound": sound("barrier_bell", 0.5),
    "TrainStopSound": [sound("train_stop_1", 0.8), sound("train_stop_2", 0.8)],
    "CharacterAddingSound": sound("character_add"),
    "LuckyBonusSound": sound("lucky_bonus"),
    "AddingMoneySound": sound("coins_add", 0.8),
    "AddResourceSound": sound("resource_add", 0.8),
    "AddingTrainSound": sound("wagon_add"),
    "OpenLevelSound": sound("line_open"),
    "LocationMusic": [sound(f"music_{spec[0].lower()}", 0.5) for spec in LOCATIONS],
    "MusicFadeTime": 3.0,
    "MissionCompleteSound": sound("mission_complete"),
    "MissionFailSound": sound("mission_fail"),
    "UpgradePlatformSound": sound("platform_upgrade"),
    "StationLevelUpSound": sound("station_level_up"),
    "ReverseToggle": sound("reverse_toggle"),
    "ButtonClick": sound("button_click", 0.7),
    "Gems": sound("gems_add"),
    "TimeWarp": sound("time_warp"),
}}

MONETIZATION = {"Monetization": {
    "IsADEnable": True,
    "DelayAfterTutorialCompletionSeconds": 30,
    "UpgradeStats": {"NextShowDelaySeconds": {"Min": 300, "Max": 360}, "MinStatsCostPercent": 0.5},
    "BuyStation": {"NextShowDelaySeconds": {"Min": 300, "Max": 360}, "MinStatsCostPercent": 0.5},
    "Conductor": {"NextShowDelaySeconds": {"Min": 300, "Max": 360}, "MinStatsCostPercent": 0.5},
    "Button": None,  # ad_button_rotation()
    "InterstitialRepeatTime": 120.0,
    "FirstInterstitialTime": 180.0,
}}

LEVEL = {"Level": {"FakeMapData": {"LocationID": "Green", "Preview": "previews/coming_soon", "CoinsMultiplier": 1,
                                   "TrainIcon": "train_icons/coming_soon"}}}

def customization():
    """The train skin catalogue (in depot order) and the depot's icons."""
    def item(train, category, condition, bonuses=()):
        return {"TrainId": train, "Icon": f"skins/{train}", "Category": category, "UnlockCondition": condition,
                "Bonuses": [{"Type": t, "Percent": p} for t, p in bonuses]}

    def location(name):
        return {"LocationUnlockCondition": {"LocationID": name}}

    location_bonuses = [(), [("IncomeCoins", 5)], [("TrainSpeed", 5)], [("TrainCapacity", 10)],
                        [("IncomeCoins", 5), ("TrainSpeed", 5)], [("UpgradeDiscount", 5)],
                        [("IncomeResources", 10)], [("IncomeCoins", 10)], [("TrainSpeed", 10)],
                        [("TrainCapacity", 15), ("IncomeCoins", 5)], [("IncomeCoins", 10), ("UpgradeDiscount", 5)]]
    items = [item(f"L{i + 1}", "Basic", location(spec[0]), location_bonuses[i]) for i, spec in enumerate(LOCATIONS)]
    items += [
        item("Steampunk", "Premium", {"HardCurrencyCondition": {"GemsPrice": 75}}, [("TrainSpeed", 10)]),
        item("Gold", "Luxury", {"HardCurrencyCondition": {"GemsPrice": 150}}, [("IncomeCoins", 10), ("TrainSpeed", 5)]),
        item("IceBreaker", "Luxury", {"HardCurrencyCondition": {"GemsPrice": 300}},
             [("TrainCapacity", 20), ("UpgradeDiscount", 10)]),
        item("Ocean", "Premium", {"RewardedAdsCondition": {"AdsCount": 3}}, [("TrainCapacity", 10)]),
        item("Candy", "Premium", {"RewardedAdsCondition": {"AdsCount": 5}}, [("IncomeResources", 15)]),
        item("HiTech", "Luxury", {"IapCondition": {"_iap": "TrainSkin1"}}, [("IncomeCoins", 15), ("TrainSpeed", 10)]),
        item("Dragon", "Luxury", {"IapCondition": {"_iap": "TrainSkin2"}}, [("IncomeCoins", 20), ("TrainCapacity", 20)]),
        item("Rocket", "Luxury", {"IapCondition": {"_iap": "TrainSkin3"}}, [("TrainSpeed", 20), ("UpgradeDiscount", 15)]),
        item("Royal", "Luxury", {"NoAdsPassCondition": {}}, [("IncomeCoins", 15), ("UpgradeDiscount", 10)]),
        item("Knitted", "Premium", {"LoginDaysCondition": {"Days": 7}}, [("IncomeResources", 10)]),
        item("Capybara", "Premium", {"PassengersTransportedCondition": {"Count": 10000}}, [("TrainCapacity", 15)]),
        item("Crystal", "Premium", {"LocationsUnlockedCondition": {"Count": 5}},
             [("IncomeCoins", 10), ("IncomeResources", 10)]),
        item("Cat", "Luxury", {"LeaderboardCondition": {"SmallIcon": "skins/small_Cat", "EventId": "FirstToTheStation"}},
             [("TrainSpeed", 10), ("IncomeCoins", 10)]),
        item("RaceCar", "Luxury", {"LeaderboardCondition": {"SmallIcon": "skins/small_RaceCar", "EventId": "TicketRush"}},
             [("TrainSpeed", 15)]),
    ]
    bonus_icons = [{"Type": t, "Icon": f"skins/bonus_{t}"} for t in
                   ["IncomeCoins", "TrainSpeed", "TrainCapacity", "UpgradeDiscount", "IncomeResources"]]
    kind_icons = [{"Kind": k, "Icon": f"skins/kind_{k}"} for k in
                  ["HardCurrency", "Iap", "NoAdsPass", "RewardedAds", "Achievement", "Leaderboard"]]
    plates = [{"Category": c, "Bg": f"skins/plate_{c}"} for c in ["Basic", "Premium", "Luxury"]]
    return {"TrainItemsCollectionConfig": {"_items": items, "_defaultSkin": "L1"},
            "SkinUiConfig": {"_bonusIcons": bonus_icons, "_unlockKindIcons": kind_icons, "_categoryColors": plates}}


# The leaderboard skins of the catalogue: first place of each event wins its skin.
LEADERBOARD_SKINS = {"FirstToTheStation": 27, "TicketRush": 30}  # TrainId Cat, RaceCar

CUSTOMIZATION = customization()

# Records held by scene templates rather than by the root.
SCENE = {
    "station.json": {"SpawnDelay": 5.0, "StartRandomCount": {"Min": 2, "Max": 6}, "MinDistanceToWagon": 10.0,
                     "Navigation": {"PlatformLayerMask": 1 << 9},
                     "TimeIncome": {"WaitTrainSecondsThreshold": 60, "TimeStep": 0.1, "MaxMultiplicatorValue": 5.0}},
    "station_platforms.json": {"PlatformPrefabs": [f"stations/Platform_{i}" for i in range(1, 4)]},
    "vehicle.json": {"Engine": {"Speed": 5.0, "RotateSpeed": 120.0},
                     "View": {"Materials": ["vehicles/paint_red", "vehicles/paint_blue", "vehicles/paint_white",
                                            "vehicles/paint_yellow"]},
                     "Damage": {"Force": 5.0, "ReclaimDelay": 5.0}},
    "stop_line.json": {"BeforeLineOffset": 1.5, "BehindLineOffset": 0.1},
    "unit.json": {"Engine": {"Speed": {"Min": 3.0, "Max": 4.0}, "StopDistance": 0.6, "Acceleration": 60.0,
                             "Rotation": 360.0, "Radius": 0.3},
                  "View": {"RotationDegreesDelta": 60.0},
                  "Ballistic": {"Duration": 0.6, "MinDuration": 0.12, "DurationJitter": 0.1, "ArcHeight": 4.0,
                                "ArcHeightJitter": 1.0, "RotationTimeFraction": 0.35}},
    "animal.json": {"WaitTimeRange": {"Min": 5.0, "Max": 10.0}, "MoveTimeRange": {"Min": 20.0, "Max": 30.0},
                    "Speed": 0.8},
    "ui_element.json": {"Button": {"StartTimout": 1.0, "AutoClickTimeout": 0.5},
                        **{style: {"Bg": f"buttons/{style.lower()}", "FontPreset": f"fonts/button_{style.lower()}"}
                           for style in ["Green", "Red", "Blue", "Gray", "Pink", "Purple", "Yellow"]}},
    "popup_text.json": {"StartVelocity": 5.0, "VelocityDecayRate": 10.0, "TimeBeforeFadeStart": 0.6, "FadeSpeed": 3.0,
                        "MinSpread": [80.0, 80.0, 1.0], "MiddleSpread": [120.0, 120.0, 1.0],
                        "BigSpread": [200.0, 200.0, 1.0]},
}


def parse_score_curve(pattern):
    """Segments of a bot's step curve from the designer's notation: blank-separated entries of a
    share in percent, "@", and a time in percent or a from-to range ("25@10 60%@40-55 100@95")."""
    segments = []
    for entry in pattern.split():
        share, _, when = entry.partition("@")
        start, _, end = when.partition("-")
        start = float(start.rstrip("%")) / 100.0
        end = float(end.rstrip("%")) / 100.0 if end else start
        segments.append({"Share": float(share.rstrip("%")) / 100.0, "TimeFrom": start, "TimeTo": end})
    return sorted(segments, key=lambda s: s["TimeFrom"])


COUNTRIES = ["AE", "AR", "AT", "AU", "BD", "BR", "CA", "CH", "CL", "CN", "CO", "CZ", "DE", "DK", "DO", "EC", "EE",
             "ES", "FI", "FR", "GB", "GR", "GT", "HK", "HN", "HR", "HU", "ID", "IE", "IL", "IN", "IS", "IT", "JP",
             "KR", "KZ", "LA", "LK", "LT", "LU", "LV", "MM", "MN", "MX", "MY", "NL", "NO", "NP", "NZ", "PA", "PE",
             "PH", "PK", "PL", "PT", "RO", "RS", "SE", "SG", "SI", "SK", "TH", "TR", "TW", "UA", "US", "UY", "UZ",
             "VE", "VN"]


def leaderboard():
    """The leaderboard events: a cycle of two races, their milestones, place rewards and bots."""
    import random

    def gems(n):
        return {"GemsReward": {"Amount": n}}

    def soft(k):
        return {"SoftReward": {"Coefficient": k}}

    def pack(tier, count=1):
        return {"ResourcePackReward": {"Tier": tier, "Count": count}}

    def booster(minutes):
        return {"BoosterReward": {"DurationMinutes": minutes}}

    def multiplier(kind, minutes):
        return {"MultiplierReward": {"Type": kind, "DurationMinutes": minutes}}

    def bots(seed, count, top, bottom):
        # End scores spread from the best bot down; each climbs in steps, some late, some early.
        rng = random.Random(seed)
        out = []
        for i in range(count):
            end = int(round(top - (top - bottom) * (i / (count - 1)) ** 0.8 + rng.uniform(-4, 4)))
            steps = rng.randint(4, 7)
            times = sorted(rng.sample(range(2, 96), steps))
            shares = sorted(rng.sample(range(8, 96), steps - 1)) + [100]
            pattern = " ".join(f"{share}@{t}" if k % 2 == 0 else f"{share}%@{t}-{min(t + 3, 99)}"
                               for k, (share, t) in enumerate(zip(shares, times)))
            out.append({"EndScore": max(end, 12), "Curve": {"_pattern": pattern, "_segments": parse_score_curve(pattern)}})
        return out

    def places(first, second, third, skin=None):
        top = [{"TrainSkinReward": {"Id": skin, "SoftCoefficientIfUnlocked": 3}}] if skin is not None else []
        rows = [top + [gems(first), pack("Pack3"), multiplier("X3", 30)],
                [gems(second), pack("Pack2"), multiplier("X2", 30)],
                [gems(third), pack("Pack2"), booster(15)]]
        rows += [[gems(25), soft(2)] for _ in range(2)]
        rows += [[gems(15), soft(1)] for _ in range(5)]
        rows += [[soft(1)] for _ in range(10)]
        return [{"Rewards": r} for r in rows]

    def ui(key):
        return {"ButtonIcon": f"leaderboard/{key}_button", "Banner": f"leaderboard/{key}_banner",
                "Title": f"leaderboard/{key}_title", "ScoreIcon": f"leaderboard/{key}_score",
                "BoosterIcon": "leaderboard/score_booster", "RewardIcon": f"leaderboard/{key}_reward",
                "TutorialSteps": [{"Icon": f"leaderboard/{key}_howto_{i}"} for i in range(1, 4)]}

    first = {
        "EventId": "FirstToTheStation", "DurationHours": 48, "ScoreEntryThreshold": 10,
        "BaseScorePerStation": 1, "EveryNthStation": 3, "NthStationScore": 2, "BonusScoreChance": 0.5, "BonusScore": 1,
        "Milestones": [{"ScoreRequired": 15, "Reward": gems(5)}, {"ScoreRequired": 25, "Reward": soft(1)},
                       {"ScoreRequired": 35, "Reward": pack("Pack1")}, {"ScoreRequired": 50, "Reward": booster(10)},
                       {"ScoreRequired": 70, "Reward": gems(15)}, {"ScoreRequired": 100, "Reward": multiplier("X2", 15)}],
        "BigReward": gems(40), "PlaceRewards": places(80, 50, 35, LEADERBOARD_SKINS["FirstToTheStation"]),
        "BotsConfig": {"Bots": bots(11, 19, 330, 18)}, "Ui": ui("first_to_the_station"),
    }
    rush = {
        "EventId": "TicketRush", "DurationHours": 48, "ScoreEntryThreshold": 15,
        "BaseScorePerStation": 1, "EveryNthStation": 4, "NthStationScore": 3, "BonusScoreChance": 0.4, "BonusScore": 2,
        "Milestones": [{"ScoreRequired": 20, "Reward": soft(1)}, {"ScoreRequired": 30, "Reward": gems(8)},
                       {"ScoreRequired": 45, "Reward": pack("Pack2")}, {"ScoreRequired": 60, "Reward": booster(15)},
                       {"ScoreRequired": 90, "Reward": multiplier("X3", 10)}, {"ScoreRequired": 120, "Reward": gems(20)}],
        "BigReward": pack("Pack3", 2), "PlaceRewards": places(100, 60, 40, LEADERBOARD_SKINS["TicketRush"]),
        "BotsConfig": {"Bots": bots(23, 19, 420, 22)}, "Ui": ui("ticket_rush"),
    }
    return {
        "LeaderboardEventCycleConfig": {"_events": [first, rush]},
        "EventRewardIconsConfig": {"_packs": [{"Tier": f"Pack{i}", "Icon": f"leaderboard/pack_{i}"} for i in range(1, 4)],
                                   "_multiplierX2": "leaderboard/multiplier_x2",
                                   "_multiplierX3": "leaderboard/multiplier_x3",
                                   "_milestoneGold": "leaderboard/milestone_gold"},
        "FlagAtlasConfig": {"_flags": [f"flags/{code.lower()}" for code in COUNTRIES], "_defaultFlag": "flags/unknown"},
    }


def booster_table():
    """The timed boosters: one cycle's seconds and the strength the train's formulas read.
    Speed and capacity add their share, the income boosts multiply, the discount takes its share
    off every price, boarding runs that many times faster, infinite fuel burns nothing."""
    rows = [
        ("SpeedMultiplier", 120, 0.5),
        ("AddictiveWagonCapacity", 180, 0.5),
        ("PassengerIncomeMultiplier", 120, 2.0),
        ("InfiniteFuel", 300, 0.0),
        ("PassengerBoardingTimeMultiplier", 120, 2.0),
        ("AllPriceDiscount", 120, 0.2),
        ("AllIncomeMultiplier", 120, 2.0),
        ("X2Profit", 600, 2.0),
        ("X3Profit", 1200, 3.0),
        ("PassengerMagnet", 60, 1.0),
    ]
    assert [r[0] for r in rows] == BOOSTERS
    return {"Items": [{"Type": t, "ActiveTimeSecond": seconds, "BoostValue": value} for t, seconds, value in rows]}


def booster_button(placement, booster, description, icon):
    return {**ads_button(placement, f"ads_{placement}", description, icon, True), "RewardType": "Booster",
            "Type": booster}


def ad_button_rotation():
    """The HUD ad buttons: a coin bonus every third spawn, the boosters in this priority order
    between them, the always-shown all-income button, nitro and the passenger magnet."""
    return {
        "ButtonLifeTimeSeconds": 30,
        "ButtonSpawnTimeoutSeconds": 30,
        "MoneyBonus": {**ads_button("money_bonus", "ads_money_bonus", "x2", "ads_icons/money_bonus"),
                       "RewardType": "SoftCurrency"},
        "ItemsPriority": [
            booster_button("booster_speed", "SpeedMultiplier", "+50%", "ads_icons/speed"),
            booster_button("booster_capacity", "AddictiveWagonCapacity", "+50%", "ads_icons/capacity"),
            booster_button("booster_income", "PassengerIncomeMultiplier", "x2", "ads_icons/income"),
            booster_button("booster_boarding", "PassengerBoardingTimeMultiplier", "x2", "ads_icons/boarding"),
            booster_button("booster_discount", "AllPriceDiscount", "-20%", "ads_icons/discount"),
        ],
        "AllIncome": booster_button("booster_all_income", "AllIncomeMultiplier", "x2", "ads_icons/all_income"),
        "Nitro": {**ads_button("nitro_refill", "ads_nitro_refill", "+10", "ads_icons/nitro"), "RewardType": "Nitro"},
        "PassengersMagnet": booster_button("booster_magnet", "PassengerMagnet", "x2", "ads_icons/magnet"),
    }


def economy_windows():
    """The economy's pop-up windows, made from their code-built templates."""
    return [{"WindowPrefab": f"ui/windows/{name}"} for name in
            ["NoAdsPopupWindow", "NotEnoughGemsWindow", "TextInfoWindow", "TimeWarpOfferWindow",
             "TimeWarpRewardWindow"]]


def leaderboard_windows():
    """The leaderboard's pop-up windows, made from their code-built templates."""
    return [{"WindowPrefab": f"ui/windows/{name}"} for name in
            ["ChangeNameWindow", "LeaderboardEventLockedWindow", "LeaderboardEventTutorialWindow",
             "LeaderboardEventRewardWindow"]]


def ads_windows():
    """The offer window behind the HUD's ad buttons, made from its code-built template."""
    return [{"WindowPrefab": "ui/windows/AdsButtonWindow"}]


def progress_windows():
    """The build-task shortcuts window, made from its code-built template."""
    return [{"WindowPrefab": "ui/windows/ProgressionTaskWindow"}]


def event_quest_windows():
    """The event-quest start and fail windows, made from their code-built templates."""
    return [{"WindowPrefab": "ui/windows/EventQuestStartWindow"}, {"WindowPrefab": "ui/windows/EventQuestFailWindow"}]
def flow_windows():
    """The level-up, offline-earnings and welcome windows, made from their code-built templates."""
    return [{"WindowPrefab": f"ui/windows/{name}"} for name in
            ["LevelUpWindow", "OfflineEarningsWindow", "WelcomeWindow"]]


def side_quest_windows():
    """The result window of an order, made from its code-built template."""
    return [{"WindowPrefab": "ui/windows/QuestResultWindow"}]


def write(relative, data):
    path = os.path.join(OUT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def main():
    TRAIN["Booster"] = booster_table()
    MONETIZATION["Monetization"]["Button"] = ad_button_rotation()
    FACTORY["Factory"]["UIItems"]["Windows"] += economy_windows()
    FACTORY["Factory"]["UIItems"]["Windows"] += leaderboard_windows()
    FACTORY["Factory"]["UIItems"]["Windows"] += progress_windows()
    FACTORY["Factory"]["UIItems"]["Windows"] += event_quest_windows()
    FACTORY["Factory"]["UIItems"]["Windows"] += flow_windows()
    FACTORY["Factory"]["UIItems"]["Windows"] += ads_windows()
    FACTORY["Factory"]["UIItems"]["Windows"] += side_quest_windows()
    write("main.json", MAIN)
    write("train.json", TRAIN)
    write("factory.json", FACTORY)
    write("camera.json", CAMERA)
    write("audio.json", AUDIO)
    write("monetization.json", MONETIZATION)
    write("level.json", LEVEL)
    write("customization.json", CUSTOMIZATION)
    write("leaderboard.json", leaderboard())
    for index, spec in enumerate(LOCATIONS):
        write(f"locations/{spec[0]}.json", location(index, spec))
    for name, data in SCENE.items():
        write(f"scene/{name}", data)
    assert sum(len(line) for spec in LOCATIONS for line in spec[1]) == 119
    with open(os.path.join(TEXT, "quests.csv"), "w", encoding="utf-8", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(["Key", "en"])
        for key in sorted(QUEST_TEXTS):
            out.writerow([key, QUEST_TEXTS[key]])


if __name__ == "__main__":
    main()
