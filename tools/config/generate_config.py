#!/usr/bin/env python3
"""Writes the designer data of the configuration tree into assets/config/.

The JSON it writes is what the game reads; this script is only the designer's way of keeping
the numbers of eleven locations consistent. Run it from anywhere:

    python3 tools/config/generate_config.py

Field names are the records' own (misspellings included: they are the data's names).
"""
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


def unlock_quests(prices, line_count, scale):
    quests = []
    for k in range(1, line_count):
        quests.append({"$type": "UnlockBranchMainQuestConfig", "id": f"unlock_branch_{LINE_NAMES[k]}",
                       "Icon": "quest_icons/unlock_branch", "CoinRewardAmount": round(100 * k * scale),
                       "Description": "quest_unlock_branch", "BranchType": LINE_NAMES[k], "Require": prices[k - 1]})
    quests.append({"$type": "UnlockBranchMainQuestConfig", "id": "unlock_exit", "Icon": "quest_icons/unlock_exit",
                   "CoinRewardAmount": round(100 * line_count * scale), "Description": "quest_unlock_exit",
                   "BranchType": "Exit", "Require": prices[-1]})
    return quests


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
                      "Main": {"RunNextMainQuestTimeout": 60.0, "QuestConfigs": unlock_quests(prices, len(lines), scale)},
                      "Side": {"StartNextSideQuestTime": 120, "SkipQuestTimer": 300, "Questes": []}},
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
    "Wagons": {"SimpleWagonPrefab": "train/SimpleWagon", "QuestWagonPrefab": "train/QuestWagon", "SkinEntries": []},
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

CUSTOMIZATION = {"TrainItemsCollectionConfig": {}, "SkinUiConfig": {}}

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

    def places(first, second, third):
        rows = [[gems(first), pack("Pack3"), multiplier("X3", 30)],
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
        "BigReward": gems(40), "PlaceRewards": places(80, 50, 35),
        "BotsConfig": {"Bots": bots(11, 19, 330, 18)}, "Ui": ui("first_to_the_station"),
    }
    rush = {
        "EventId": "TicketRush", "DurationHours": 48, "ScoreEntryThreshold": 15,
        "BaseScorePerStation": 1, "EveryNthStation": 4, "NthStationScore": 3, "BonusScoreChance": 0.4, "BonusScore": 2,
        "Milestones": [{"ScoreRequired": 20, "Reward": soft(1)}, {"ScoreRequired": 30, "Reward": gems(8)},
                       {"ScoreRequired": 45, "Reward": pack("Pack2")}, {"ScoreRequired": 60, "Reward": booster(15)},
                       {"ScoreRequired": 90, "Reward": multiplier("X3", 10)}, {"ScoreRequired": 120, "Reward": gems(20)}],
        "BigReward": pack("Pack3", 2), "PlaceRewards": places(100, 60, 40),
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


if __name__ == "__main__":
    main()
