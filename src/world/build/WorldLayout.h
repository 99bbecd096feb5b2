#pragma once
// A location's world as designers lay it out (assets/worlds/<location>.json): rail pieces, the
// nodes that join them, lines, stations and the other markers along the rails, the stored rail
// graph and the scenery. WorldBuilder turns it into the scene hierarchy.
#include "frame/types/BranchType.h"
#include "frame/types/LocationID.h"
#include "frame/types/QuestWagonAreaViewType.h"
#include "frame/types/StationID.h"
#include "frame/types/VectorJson.h"
#include "platform/data/Record.h"
#include "world/rail/JunctionSwitchPath.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Game::Runtime::Gameplay::World {

// The looks of the scenery pieces. `Auto` keeps the old choice by the leaf colour (a dry land
// grows cacti and flat roofs, a green one broadleaf trees, conifers and pitched roofs).
enum class TreeKind : int32_t { Auto, Broadleaf, Conifer, Cactus, Palm, SnowConifer, Sakura, Bamboo, Block, Candy, Jungle };
RAILTRIP_ENUM_NAMES(TreeKind, Auto, Broadleaf, Conifer, Cactus, Palm, SnowConifer, Sakura, Bamboo, Block, Candy, Jungle)
enum class HouseKind : int32_t { Auto, Pitched, Flat, Chalet, Hut, Townhouse, Skyscraper, Pagoda, Block, School };
RAILTRIP_ENUM_NAMES(HouseKind, Auto, Pitched, Flat, Chalet, Hut, Townhouse, Skyscraper, Pagoda, Block, School)
// Large pieces of a location's look. Size is the footprint radius (or half sizes) and height as
// each kind reads it.
enum class PropKind : int32_t {
    Mountain,
    Hill,
    Lake,
    Rock,
    Volcano,
    Pyramid,
    Dune,
    Stadium,
    CableCarStation,
    Lighthouse,
    ClockTower,
    Dome,
    LatticeTower,
    Park,
    Mesa,
    Paddy,
    Torii,
    BlockHill,
    BlockPool,
    CandyHill,
    Castle,
    SportsField,
};
RAILTRIP_ENUM_NAMES(PropKind, Mountain, Hill, Lake, Rock, Volcano, Pyramid, Dune, Stadium, CableCarStation, Lighthouse,
                    ClockTower, Dome, LatticeTower, Park, Mesa, Paddy, Torii, BlockHill, BlockPool, CandyHill, Castle,
                    SportsField)

struct WorldLayout {
    struct Ground {
        glm::vec3 Center{0.0f};
        glm::vec3 Size{300.0f, 0.0f, 300.0f};
        glm::vec4 Color{0.45f, 0.7f, 0.35f, 1.0f};
        glm::vec4 Accent{0.38f, 0.62f, 0.3f, 1.0f};
        glm::vec4 RailColor{0.55f, 0.55f, 0.6f, 1.0f};
        glm::vec4 SleeperColor{0.45f, 0.3f, 0.2f, 1.0f};
        glm::vec4 BallastColor{0.6f, 0.58f, 0.52f, 1.0f};
        glm::vec4 RoadColor{0.35f, 0.35f, 0.38f, 1.0f};
        // Leaves of the trees; none (alpha 0) takes a darker accent colour.
        glm::vec4 LeafColor{0.0f};
        glm::vec4 WaterColor{0.3f, 0.55f, 0.85f, 1.0f};
        glm::vec4 PathColor{0.8f, 0.68f, 0.48f, 1.0f};
        RAILTRIP_FIELDS(Ground, Center, Size, Color, Accent, RailColor, SleeperColor, BallastColor, RoadColor, LeafColor,
                        WaterColor, PathColor)
    };
    struct Spline {
        std::string Name;
        std::vector<glm::vec3> Points;
        RAILTRIP_FIELDS(Spline, Name, Points)
    };
    struct Connection {
        int32_t Spline = 0;
        int32_t Point = 0;
        RAILTRIP_FIELDS(Connection, Spline, Point)
    };
    struct BridgeEntry {
        int32_t To = 0;
        PathDirectionType PathDirection = PathDirectionType::North;
        RAILTRIP_FIELDS(BridgeEntry, To, PathDirection)
    };
    // A spline-library node joining spline points; with a switch it is a junction.
    struct JoinNode {
        std::string Name;
        glm::vec3 Position{0.0f};
        std::vector<Connection> Connections;
        bool IsJunction = false;
        int32_t Exit = 0;
        std::vector<BridgeEntry> Bridges;
        glm::vec3 Direction{0.0f, 0.0f, 1.0f};
        RAILTRIP_FIELDS(JoinNode, Name, Position, Connections, IsJunction, Exit, Bridges, Direction)
    };
    struct Placement {
        glm::vec3 Position{0.0f};
        glm::vec3 Forward{0.0f, 0.0f, 1.0f};
        RAILTRIP_FIELDS(Placement, Position, Forward)
    };
    // A quest pickup spot: its line and the look of an area placed on it.
    struct QuestZonePlace {
        glm::vec3 Position{0.0f};
        glm::vec3 Forward{0.0f, 0.0f, 1.0f};
        Data::BranchType Branch = Data::BranchType::A;
        Data::QuestWagonAreaViewType ViewType = Data::QuestWagonAreaViewType::Generic;
        RAILTRIP_FIELDS(QuestZonePlace, Position, Forward, Branch, ViewType)
    };
    struct DeadEndView {
        Data::BranchType ActiveBranch = Data::BranchType::B;
        std::vector<Placement> DeadEnds;
        RAILTRIP_FIELDS(DeadEndView, ActiveBranch, DeadEnds)
    };
    struct Branch {
        Data::BranchType Type = Data::BranchType::A;
        std::vector<int32_t> Paths;
        glm::vec3 ZoneCenter{0.0f};
        glm::vec3 ZoneExtents{10.0f};
        std::vector<DeadEndView> Decorations;
        RAILTRIP_FIELDS(Branch, Type, Paths, ZoneCenter, ZoneExtents, Decorations)
    };
    // Something standing at a place of a spline, with its side of the track (+1 right, -1 left).
    struct OnSpline {
        int32_t Spline = 0;
        double Percent = 0.0;
        glm::vec3 Position{0.0f};
        glm::vec3 Forward{0.0f, 0.0f, 1.0f};
        float Side = 1.0f;
        RAILTRIP_FIELDS(OnSpline, Spline, Percent, Position, Forward, Side)
    };
    struct Station {
        Data::StationID StationID = Data::StationID::Airport;
        bool IsActiveByDefault = false;
        OnSpline Place;
        RAILTRIP_FIELDS(Station, StationID, IsActiveByDefault, Place)
    };
    struct Depot {
        Data::BranchType Branch = Data::BranchType::A;
        OnSpline Place;
        RAILTRIP_FIELDS(Depot, Branch, Place)
    };
    struct Crossing {
        Data::BranchType Branch = Data::BranchType::A;
        OnSpline Place;
        int32_t Road = -1;
        RAILTRIP_FIELDS(Crossing, Branch, Place, Road)
    };
    // The location's exit or its way back in. Where it leads is not part of the layout: the
    // location chain gives it when the world starts.
    struct Gate {
        Placement Place;
        std::vector<Placement> Decorations;
        RAILTRIP_FIELDS(Gate, Place, Decorations)
    };
    struct Area {
        glm::vec3 Center{0.0f};
        glm::vec3 Size{10.0f, 0.2f, 10.0f};
        RAILTRIP_FIELDS(Area, Center, Size)
    };
    struct Road {
        std::vector<glm::vec3> Points;
        float Width = 6.0f;
        RAILTRIP_FIELDS(Road, Points, Width)
    };
    struct Tree {
        TreeKind Kind = TreeKind::Auto;
        glm::vec3 Position{0.0f};
        float Scale = 1.0f;
        RAILTRIP_FIELDS(Tree, Kind, Position, Scale)
    };
    struct House {
        HouseKind Kind = HouseKind::Auto;
        glm::vec3 Position{0.0f};
        glm::vec3 Size{6.0f, 4.0f, 6.0f};
        float Yaw = 0.0f;
        glm::vec4 Color{0.9f, 0.85f, 0.75f, 1.0f};
        RAILTRIP_FIELDS(House, Kind, Position, Size, Yaw, Color)
    };
    struct Prop {
        PropKind Kind = PropKind::Hill;
        glm::vec3 Position{0.0f};
        glm::vec3 Size{10.0f, 5.0f, 10.0f};
        float Yaw = 0.0f;
        glm::vec4 Color{0.6f, 0.6f, 0.6f, 1.0f};
        RAILTRIP_FIELDS(Prop, Kind, Position, Size, Yaw, Color)
    };
    // A cable car: its cabins circle a cable loop between the wheels of two stations.
    struct CableCar {
        glm::vec3 GearA{0.0f};
        glm::vec3 GearB{0.0f};
        int32_t Cabins = 6;
        RAILTRIP_FIELDS(CableCar, GearA, GearB, Cabins)
    };
    struct GraphNode {
        glm::vec3 Point{0.0f};
        std::vector<int32_t> Splines;
        // "Station:3", "Depot:0", or empty.
        std::string Marker;
        RAILTRIP_FIELDS(GraphNode, Point, Splines, Marker)
    };
    struct GraphEdge {
        double Start = 0.0;
        double End = 0.0;
        int32_t One = 0;
        int32_t Two = 0;
        bool Junction = false;
        RAILTRIP_FIELDS(GraphEdge, Start, End, One, Two, Junction)
    };
    struct Graph {
        std::vector<GraphNode> Nodes;
        std::vector<GraphEdge> Edges;
        RAILTRIP_FIELDS(Graph, Nodes, Edges)
    };

    Data::LocationID LocationID = Data::LocationID::Green;
    Ground Terrain;
    std::vector<Spline> Splines;
    std::vector<JoinNode> Nodes;
    std::vector<Branch> Branches;
    std::vector<Station> Stations;
    std::vector<Depot> UpgradeStations;
    std::vector<Crossing> Crossings;
    std::vector<OnSpline> StopLines;
    std::vector<OnSpline> SyncTriggers;
    std::vector<QuestZonePlace> QuestZones;
    std::vector<Area> WalkableAreas;
    std::optional<Gate> Exit;
    std::optional<Gate> Enter;
    std::vector<Road> Roads;
    // Rivers and sea (water strips), and the unpaved paths animals walk.
    std::vector<Road> Waters;
    std::vector<Road> Paths;
    std::vector<Tree> Trees;
    std::vector<House> Houses;
    std::vector<Prop> Props;
    std::vector<CableCar> CableCars;
    Graph RailGraph;

    RAILTRIP_FIELDS(WorldLayout, LocationID, Terrain, Splines, Nodes, Branches, Stations, UpgradeStations, Crossings,
                    StopLines, SyncTriggers, QuestZones, WalkableAreas, Exit, Enter, Roads, Waters, Paths, Trees, Houses,
                    Props, CableCars, RailGraph)

    // The layout of a world file below the assets folder ("worlds/green.json"); none, with one
    // error line, when it is missing or does not read.
    static std::optional<WorldLayout> Load(const std::string& assetPath);
    static std::optional<WorldLayout> Parse(const std::string& text, const std::string& source);
    // The same from a parsed text.
    // With warnings given, what it would warn about is kept there in order instead of logged (a
    // read on a worker thread); a value that is no object is still logged at once.
    static std::optional<WorldLayout> FromJson(const Engine::Json::Value& json, const std::string& source,
                                               std::vector<std::string>* warnings = nullptr);
};

}  // namespace Game::Runtime::Gameplay::World
