/*
 * Turns a WorldLayout into a live tree of game objects under one root: rails and their junctions,
 * stations, depots, crossings, markers, gates, the rail graph and ambient life. WorldBuilder makes
 * a short-lived Builder whose Run calls one step per subject in a fixed order. The steps share
 * lists of what was built, kept in layout order, so that later steps can turn a layout index or a
 * marker text into a pointer. Layout entries naming a rail that does not exist are logged and
 * skipped, and the build goes on. With meshes off, the logic objects are still made but the
 * visible geometry is left out.
 */
#include "world/build/WorldBuilder.h"

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/spline/Node.h"
#include "platform/spline/SplineComputer.h"
#include "world/build/SceneryMeshes.h"
#include "world/build/WorldMeshes.h"
#include "world/map/GroundTag.h"
#include "world/map/MapController.h"
#include "world/placeholders/CrossroadsGenerator.h"
#include "world/exit/LocationExitManager.h"
#include "world/exit/LocationExitView.h"
#include "world/quests/QuestZone.h"
#include "world/animals/AnimalsBuilder.h"
#include "world/decorations/DecorationsBuilder.h"
#include "world/crossings/CrossingBuilder.h"
#include "world/football/FootballBuilder.h"
#include "world/football/FootballController.h"
#include "world/water/WaterLifeBuilder.h"
#include "world/crossings/RailwayCrossingController.h"
#include "world/roads/TrafficBuilder.h"
#include "world/stoplines/BaseStopLineController.h"
#include "world/stoplines/StopLineTrigger.h"
#include "world/placeholders/SplineGraphBuilder.h"
#include "stations/StationController.h"
#include "stations/platform/UnitPlatform.h"
#include "stations/view/StationView.h"
#include "world/triggers/TrainTrigger.h"
#include "world/plots/Building.h"
#include "world/plots/BuildingPlotController.h"
#include "world/plots/PlotBuildingBuilder.h"
#include "world/plots/PlotMeshes.h"
#include "world/plots/views/Stadium.h"
#include "world/depot/TrainUpgradeStation.h"
#include "world/placeholders/WalkableArea.h"
#include "world/rail/JunctionSwitchPath.h"
#include "world/sync/TrainSyncPositionTrigger.h"
#include "world/rail/OnSplinePositioner.h"
#include "world/rail/PathManager.h"
#include "world/rail/RailwayDeadEnd.h"

#include <charconv>
#include <limits>
#include <memory>

namespace Game::Runtime::Gameplay::World {

namespace {

using Engine::GameObject;

// Turns by heading only: the height part is dropped, so an object on a sloping rail still stands
// upright. A direction of (0, 1, 0) flattens to nothing and falls back to +Z.
glm::quat Facing(const glm::vec3& forward) {
    glm::vec3 f(forward.x, 0.0f, forward.z);
    // Normalising a zero vector would give NaNs in the rotation. The limit is on the squared
    // length, so anything shorter than 0.001 counts as no direction.
    if (glm::dot(f, f) < 1e-6f) f = {0, 0, 1};
    return Engine::LookRotation(glm::normalize(f));
}

void AddMesh(GameObject& object, Engine::Mesh mesh) {
    // An empty mesh leaves the object in place without a renderer, so callers may pass a builder's
    // result straight in and still use the object.
    if (mesh.Empty()) return;
    object.AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Mesh>(std::move(mesh)), Engine::Material{});
}

GameObject& Child(GameObject& parent, const std::string& name) { return GameObject::Create(name, &parent.transform()); }

glm::vec4 SignColor(int32_t index) {
    static const glm::vec4 colors[] = {{0.2f, 0.5f, 0.9f, 1.0f}, {0.9f, 0.35f, 0.3f, 1.0f}, {0.3f, 0.75f, 0.4f, 1.0f},
                                       {0.95f, 0.7f, 0.2f, 1.0f}, {0.6f, 0.4f, 0.85f, 1.0f}};
    // The palette repeats after five: index 7 gives entry 2, the green. The cast to an unsigned
    // type keeps even a negative index inside the table.
    return colors[static_cast<size_t>(index) % 5];
}

// Holds the state of one build. The lists at the end are filled by early steps and read by later
// ones, so an instance is meant for a single Run; a second would append to the same lists and add
// the root's components again.
class Builder {
public:
    // Layout and root are kept by reference and must outlive the builder.
    Builder(const WorldLayout& layout, GameObject& root, bool withMeshes)
        : _layout(layout), _root(root), _meshes(withMeshes) {}

    // The order matters. Splines come before whatever looks up a rail; stations before stop lines,
    // the graph and the stadium matches; depots before the graph; branches before gates, because
    // the exit gate takes over the dead ends they collect. The map and network components come
    // first since the gate, branch and graph steps write into them.
    void Run() {
        _map = &_root.AddComponent<MapController>();
        _map->LocationID = _layout.LocationID;
        // Pickup areas at stations take the location's own look: wooden piers on the islands,
        // blocks in the block world.
        _map->DefaultQuestZoneView = _layout.LocationID == Data::LocationID::Islands     ? Data::QuestWagonAreaViewType::Barge
                                     : _layout.LocationID == Data::LocationID::Minecraft ? Data::QuestWagonAreaViewType::Minecraft
                                                                                         : Data::QuestWagonAreaViewType::Generic;
        _network = &_root.AddComponent<PathManager>();
        _root.AddComponent<SplineGraphBuilder>();
        _root.AddComponent<CrossroadsGenerator>();
        BuildGround();
        BuildSplines();
        BuildNodes();
        BuildStations();
        BuildDepots();
        BuildCrossings();
        BuildMarkers();
        BuildBranches();
        BuildGates();
        BuildGraph();
        BuildScenery();
        BuildLife();
    }

private:
    // Turns a layout rail index into the spline built for it. Callers must handle null, and they
    // do so by dropping the one thing that named the rail; `what` appears only in the warning.
    Engine::SplineComputer* SplineAt(int32_t index, const char* what) {
        if (index >= 0 && static_cast<size_t>(index) < _splines.size()) return _splines[static_cast<size_t>(index)];
        Engine::Log::Warning("[WorldBuilder] {} names rail {} that the location does not have", what, index);
        return nullptr;
    }

    // A marker object standing at its place on a rail.
    GameObject* Marker(GameObject& parent, const std::string& name, const WorldLayout::OnSpline& place) {
        // The rail is checked before the child is made, so a bad index leaves no half-built marker
        // behind.
        auto* spline = SplineAt(place.Spline, name.c_str());
        if (!spline) return nullptr;
        auto& object = Child(parent, name);
        // The place comes ready-made from the layout and is not worked out from the percent below,
        // so the two must describe the same spot on the rail.
        object.transform().SetPositionAndRotation(place.Position, Facing(place.Forward));
        auto& marker = object.AddComponent<Util::OnSplinePositioner>();
        marker.spline = spline;
        marker.splinePercent = static_cast<float>(place.Percent);
        return &object;
    }

    // The tag goes on with or without meshes, so the ground object can be found in a world that
    // draws nothing.
    void BuildGround() {
        auto& ground = Child(_root, "Ground");
        ground.AddComponent<GroundTag>();
        if (_meshes) AddMesh(ground, WorldMeshes::Ground(_layout.Terrain));
    }

    void BuildSplines() {
        auto& rails = Child(_root, "Rails");
        for (auto& source : _layout.Splines) {
            auto& object = Child(rails, "Rail_" + source.Name);
            auto& spline = object.AddComponent<Engine::SplineComputer>();
            spline.SetType(Engine::SplineType::Linear);
            spline.SetSpace(Engine::SplineSpace::Local);
            std::vector<Engine::SplinePoint> points;
            for (auto& p : source.Points) points.push_back(Engine::SplinePoint::At(p));
            // The spline stores its points in local space, but the layout gives them in world
            // space. Naming the space here lets the spline convert them; passing them as local
            // would shift the rails whenever the root is not at the origin.
            spline.SetPoints(std::move(points), Engine::SplineSpace::World);
            if (_meshes) AddMesh(Child(object, "View"), WorldMeshes::Rails(spline, _layout.Terrain));
            // One entry per layout spline with none skipped, so a rail's index in the layout is
            // also its index here. SplineAt depends on that.
            _splines.push_back(&spline);
        }
    }

    void BuildNodes() {
        auto& nodes = Child(_root, "Nodes");
        for (auto& source : _layout.Nodes) {
            auto& object = Child(nodes, source.Name);
            object.transform().SetPosition(source.Position);
            auto& node = object.AddComponent<Engine::Node>();
            for (auto& c : source.Connections)
                if (auto* spline = SplineAt(c.Spline, source.Name.c_str())) node.AddConnection(*spline, c.Point);
            // Plain nodes only join rails; the switch component is added just for junctions.
            if (!source.IsJunction) continue;
            auto& junction = object.AddComponent<JunctionSwitchPath>();
            junction.exit = source.Exit;
            junction.direction = source.Direction;
            // Each bridge carries a pointer back to the junction that owns it.
            for (auto& b : source.Bridges) junction.bridges.push_back({b.PathDirection, b.To, &junction});
        }
    }

    void BuildStations() {
        auto& group = Child(_root, "Stations");
        int32_t index = 0;
        for (auto& source : _layout.Stations) {
            auto* object = Marker(group, "Station_" + Engine::EnumName(source.StationID), source.Place);
            // Pushed even when null, so positions still match the layout's station list. Stop
            // lines and graph markers such as "Station:2" look stations up by that position.
            _stations.push_back(object);
            if (!object) continue;
            auto& station = object->AddComponent<Stations::StationController>();
            station._stationID = source.StationID;
            station.IsActiveByDefault = source.IsActiveByDefault;
            SetUpStationGrounds(*object, station, source.Place.Side);
            SetUpStationPlot(*object, station, source.Place.Side, index);
            SetUpStationView(*object, station, source.Place.Side, index);
            // Counts only the stations that were built, unlike the position in `_stations`. If the
            // second of three fails, the third gets index 1, which picks its sign colour and
            // varies its plot buildings.
            ++index;
        }
    }

    // The station's looks: the platform with its shelter and name board once bought, a fenced
    // building site until then, nothing while its line is closed.
    void SetUpStationView(GameObject& object, Stations::StationController& station, float side, int32_t index) {
        auto& view = object.AddComponent<Stations::StationView>();
        // Both looks exist as objects even without meshes, so the view's pointers are set in
        // either mode.
        auto& model = Child(object, "Platform");
        auto& site = Child(object, "BuildingSite");
        if (_meshes) {
            AddMesh(model, WorldMeshes::StationPlatform(side, SignColor(index)));
            AddMesh(site, WorldMeshes::StationBuildingSite(side));
        }
        view._model = &model;
        view._closedView = &site;
        auto& widgets = Child(object, "WidgetOrigin");
        // `side` is a sign that mirrors the layout across the track: +1 puts the point at x = 3,
        // -1 at x = -3.
        widgets.transform().SetLocalPosition({side * 3.0f, 4.0f, 0.0f});
        view.WidgetOrigin = &widgets.transform();
        auto& buyWidget = Child(object, "BuyWidgetOrigin");
        buyWidget.transform().SetLocalPosition({0.0f, 6.0f, 0.0f});
        view.BuyWidgetOrigin = &buyWidget.transform();
        auto& sign = Child(object, "SignOrigin");
        sign.transform().SetLocalPosition(WorldMeshes::StationSignTop(side));
        view.SignOrigin = &sign.transform();
        station._view = &view;
        // Comes after the platform and the building site are assigned, since these are the objects
        // the view switches between.
        view.SetActive(Stations::StationView::StationViewType::Hidden);
    }

    // The waiting platform beside the track (its front towards the rails, wide enough to reach the
    // wagon doors), the spawn and exit points, the walkable ground behind it and the train sensor.
    static void SetUpStationGrounds(GameObject& object, Stations::StationController& station, float side) {
        constexpr float PlatformLength = 16.0f;
        constexpr float PlatformDepth = 4.6f;
        constexpr float PlatformNear = 1.1f;  // from the track's centre line
        // 16 / 2 - 1 = 7, so the sensor stops one unit short of either platform end.
        constexpr float StationTriggerRadius = PlatformLength / 2.0f - 1.0f;
        auto& platformAt = Child(object, "PlatformAt");
        // The centre lies at 1.1 + 2.3 = 3.4 from the track, which makes the platform reach from
        // 1.1 to 5.7.
        platformAt.transform().SetLocalPosition({side * (PlatformNear + PlatformDepth / 2.0f), 0.0f, 0.0f});
        // For side +1 a yaw of -90 turns forward from +Z to -X, back towards the track; the other
        // side needs the opposite turn.
        platformAt.transform().SetLocalEulerAngles({0.0f, side > 0.0f ? -90.0f : 90.0f, 0.0f});
        station.PlatformSpawnPosition = &platformAt.transform();
        // Kept as a template, not a built child, so the station holds the recipe for the platform
        // and its size.
        station.PlatformPrefabs = {Engine::ObjectTemplate("StationPlatform", [](GameObject& root) {
            Stations::UnitPlatform::BuildPlatform(root, {PlatformLength, PlatformDepth});
        })};
        auto& spawn = Child(object, "Spawn");
        spawn.transform().SetLocalPosition({side * 4.5f, 0.0f, 0.0f});
        station._spawnPoint = &spawn.transform();
        auto& exit = Child(object, "Exit");
        exit.transform().SetLocalPosition({side * 9.0f, 0.0f, PlatformLength / 2.0f - 1.0f});
        station._exitPoint = &exit.transform();
        auto& ground = Child(object, "PlatformGround");
        ground.transform().SetLocalPosition({side * 5.8f, 0.0f, 0.0f});
        // Centred at 5.8 and 9.6 wide, it covers 1.0 to 10.6 from the track. Both the spawn point
        // at 4.5 and the exit at 9.0 fall inside; moving either beyond that range needs a larger
        // area.
        ground.AddComponent<WalkableArea>().Size = {9.6f, 0.2f, PlatformLength + 2.0f};
        // Any car within reach of the platform's middle is at the station.
        auto& trigger = Child(object, "TrainTrigger").AddComponent<TrainTrigger>();
        trigger.radius = StationTriggerRadius;
        station._trainTrigger = &trigger;
    }

    // Behind the platform, a row of plot buildings that open as the station's level rises; a
    // slot where the location already has a house stays empty.
    void SetUpStationPlot(GameObject& object, Stations::StationController& station, float side, int32_t index) {
        constexpr float Back = 13.2f;     // from the track's centre line
        // The door stands at 13.2 - 2.9 = 10.3 from the track, just within the platform ground
        // that ends at 10.6. Changing this or `Back` can part the doors from that ground.
        constexpr float DoorGap = 2.9f;   // the door point, towards the track
        constexpr float Spacing = 5.4f;
        auto& plot = Child(object, "Plot");
        plot.transform().SetLocalPosition({side * Back, 0.0f, 0.0f});
        // The plot's forward looks away from the track: buildings behind it lie beyond the far side.
        plot.transform().SetLocalEulerAngles({0.0f, side > 0.0f ? 90.0f : -90.0f, 0.0f});
        const glm::vec4 colors[] = {{0.95f, 0.78f, 0.55f, 1.0f}, {0.7f, 0.82f, 0.95f, 1.0f}, {0.95f, 0.66f, 0.66f, 1.0f},
                                    {0.75f, 0.9f, 0.7f, 1.0f}};
        int32_t made = 0;
        for (int32_t i = 0; i < 4; ++i) {
            // Centres the row of four on the station: -8.1, -2.7, 2.7 and 8.1 along the track.
            const float z = (static_cast<float>(i) - 1.5f) * Spacing;
            const glm::vec3 at = object.transform().TransformPoint({side * Back, 0.0f, z});
            // Compares centre distances on the ground plane, ignoring height. The limit is half
            // the house's longer side plus half the plot footprint plus 1, so with a 6 by 8 house
            // it is 5 plus half the footprint. Only houses block a slot; trees and props are not
            // looked at.
            bool blocked = false;
            for (const auto& house : _layout.Houses)
                if (glm::distance(glm::vec2(house.Position.x, house.Position.z), glm::vec2(at.x, at.z)) <
                    0.5f * (std::max(house.Size.x, house.Size.z) + PlotMeshes::Footprint) + 1.0f)
                    blocked = true;
            if (blocked) continue;
            // Numbered by slots made, not by `i`, so a blocked slot leaves no gap: with the second
            // one blocked, the others become Building_0, Building_1 and Building_2.
            auto& slot = Child(plot, "Building_" + std::to_string(made++));
            slot.transform().SetPosition(at);
            // World position and rotation are set directly, overriding the plot's own quarter
            // turn. The half turn on the negative side makes local -X point at the track on both
            // sides, so the same door offset works for each.
            slot.transform().SetRotation(object.transform().Rotation() *
                                         glm::angleAxis(glm::radians(side > 0.0f ? 0.0f : 180.0f), glm::vec3(0, 1, 0)));
            auto& door = Child(slot, "Door");
            door.transform().SetLocalPosition({-DoorGap, 0.0f, 0.0f});
            // The kind follows the count of slots made, while the variant and colour below follow
            // the place in the row. A blocked slot thus shifts which kinds appear, but not the
            // colours of the remaining places.
            const auto kind = PlotBuildingBuilder::KindFor(station._stationID, made - 1);
            PlotBuildingBuilder::Build(slot, kind, index + i, colors[(index + i) % 4], _meshes);
            // Relies on the builder having put a Building on the slot itself.
            slot.GetComponent<Building>()->UnitPointDestination = &door.transform();
            // Remembered so that BuildLife can later tie a football match to this building.
            if (kind == PlotBuildingKind::Stadium) _stadiums.push_back(slot.GetComponentInChildren<Stadium>(true));
        }
        // With all four slots blocked the station gets no plot controller, and the empty plot
        // object is removed.
        if (made == 0) {
            GameObject::Destroy(&plot);
            return;
        }
        station._buildingPlot = &plot.AddComponent<BuildingPlotController>();
        // Plots start inactive; nothing in this build switches them on.
        plot.SetActive(false);
    }

    void BuildDepots() {
        auto& group = Child(_root, "Depots");
        for (auto& source : _layout.UpgradeStations) {
            auto* object = Marker(group, "Depot_" + Engine::EnumName(source.Branch), source.Place);
            // Null entries are kept here too, so "Depot:1" still means the layout's second depot
            // when the first could not be placed.
            _depots.push_back(object);
            if (!object) continue;
            auto& depot = object->AddComponent<Train::TrainUpgradeStation>();
            depot._branch = source.Branch;
            // The train stands in the shed; the label shows from well before it.
            auto& entity = Child(*object, "EntityTrigger");
            entity.transform().SetLocalPosition({0.0f, 0.0f, -1.0f});
            depot._entityTrigger = &entity.AddComponent<TrainTrigger>();
            // Reaches to one unit short of half the shed's length, measured from a point one unit
            // behind the marker.
            depot._entityTrigger->radius = WorldMeshes::DepotLength * 0.5f - 1.0f;
            depot._textTrigger = &Child(*object, "TextTrigger").AddComponent<TrainTrigger>();
            depot._textTrigger->radius = 30.0f;
            auto& label = Child(*object, "WidgetPoint");
            label.transform().SetLocalPosition({0.0f, WorldMeshes::DepotWall + 3.0f, -1.0f});
            depot.WidgetPoint = &label.transform();
            if (_meshes) AddMesh(Child(*object, "Shed"), WorldMeshes::Depot(source.Place.Side));
        }
    }

    void BuildCrossings() {
        auto& group = Child(_root, "Crossings");
        int32_t index = 0;
        for (auto& source : _layout.Crossings) {
            auto* object = Marker(group, "Crossing_" + Engine::EnumName(source.Branch) + "_" + std::to_string(index++),
                                  source.Place);
            // A null holds the crossing's place until it is built. The traffic builder receives
            // this list along with the layout, so the two must stay in step.
            _crossings.push_back(nullptr);
            if (!object) continue;
            // Crossings, free-standing stop lines and sync triggers set this flag. Stations and
            // depots do not; they are the markers that graph nodes refer to by name.
            object->GetComponent<Util::OnSplinePositioner>()->dontCreateNodeInGraph = true;
            auto& crossing = object->AddComponent<RailwayCrossingController>();
            crossing._branch = source.Branch;
            CrossingBuilder::Build(*object, crossing, _meshes);
            _crossings.back() = &crossing;
        }
        // Runs after the loop because it needs the complete list of crossings.
        TrafficBuilder::Build(_layout, _root, _crossings, _meshes);
    }

    void BuildMarkers() {
        auto& stopLines = Child(_root, "StopLines");
        // Each station's stop line stands at the station, its right axis along the rails: the
        // line moves out ahead by the train's wagons, to where the front is when the train stands
        // centred. Free-standing lines stand at their markers. Inactive until the station is bought.
        for (size_t i = 0; i < _layout.StopLines.size(); ++i) {
            auto* station = i < _stations.size() && _stations[i] ? _stations[i]->GetComponent<Stations::StationController>() : nullptr;
            GameObject* parent = station ? _stations[i] : Marker(stopLines, "StopLine", _layout.StopLines[i]);
            if (!parent) continue;
            if (!station) parent->GetComponent<Util::OnSplinePositioner>()->dontCreateNodeInGraph = true;
            auto& view = Child(*parent, "StopLine");
            // A yaw of -90 turns the right axis from +X to +Z, which is the marker's forward and
            // so runs along the rails.
            view.transform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
            BaseStopLineController* stopLine = nullptr;
            if (station) {
                stopLine = &view.AddComponent<StationStopLineController>();
                station->_stopLine = stopLine;
                // The station object's name serves as the line's ID, so renaming the station
                // objects changes these IDs.
                stopLine->_stopLineID = parent->Name();
                view.SetActive(false);
            } else {
                auto& simple = view.AddComponent<SimpleStopLineController>();
                simple._stopLineType = StopLineType::FuelStation;
                stopLine = &simple;
            }
            StopLineTrigger::Build(view, _meshes);
        }
        auto& syncs = Child(_root, "PositionSync");
        for (auto& source : _layout.SyncTriggers)
            if (auto* object = Marker(syncs, "PositionSync", source)) {
                object->GetComponent<Util::OnSplinePositioner>()->dontCreateNodeInGraph = true;
                object->AddComponent<Train::SyncPosition::TrainSyncPositionTrigger>();
            }
        auto& zones = Child(_root, "QuestZones");
        for (auto& source : _layout.QuestZones) {
            auto& object = Child(zones, "QuestZone");
            // Quest zones stand at free world positions; unlike the sync triggers they have no
            // rail to sit on and cannot be dropped for a bad index.
            object.transform().SetPositionAndRotation(source.Position, Facing(source.Forward));
            object.AddComponent<Quests::QuestZone>().Place(source.Branch, source.ViewType);
        }
        auto& walkable = Child(_root, "Walkable");
        for (auto& source : _layout.WalkableAreas) {
            auto& object = Child(walkable, "Area");
            object.transform().SetPosition(source.Center);
            object.AddComponent<WalkableArea>().Size = source.Size;
        }
    }

    // Builds the buffer and its widget point only; the caller adds the result to its branch and,
    // where needed, to the exit gate's list.
    RailwayDeadEnd& DeadEnd(GameObject& parent, const WorldLayout::Placement& place, const std::string& name) {
        auto& object = Child(parent, name);
        object.transform().SetPositionAndRotation(place.Position, Facing(place.Forward));
        auto& widget = Child(object, "Widget");
        widget.transform().SetLocalPosition({0.0f, 4.0f, 0.0f});
        auto& deadEnd = object.AddComponent<RailwayDeadEnd>();
        deadEnd._widgetPosition = &widget.transform();
        if (_meshes) AddMesh(Child(object, "Buffer"), WorldMeshes::DeadEnd());
        return deadEnd;
    }

    void BuildBranches() {
        auto& deadEnds = Child(_root, "DeadEnds");
        for (auto& source : _layout.Branches) {
            RailwayBranch branch;
            branch.Type = source.Type;
            branch.ZoneRect.Bounds = {source.ZoneCenter, source.ZoneExtents};
            // A rail that does not exist is left out, so a branch can end up with fewer paths than
            // the layout lists.
            for (auto index : source.Paths)
                if (auto* spline = SplineAt(index, "A line")) branch.paths.push_back(spline);
            for (auto& view : source.Decorations) {
                RailwayBranch::RailroadDedEndView built;
                built.ActiveBranch = view.ActiveBranch;
                for (auto& place : view.DeadEnds) {
                    auto& deadEnd = DeadEnd(deadEnds, place,
                                            "DeadEnd_" + Engine::EnumName(source.Type) + "_" + Engine::EnumName(view.ActiveBranch));
                    built.CloseBranchDecorations.push_back(&deadEnd);
                    // Dead ends shown for the Exit branch are also gathered across all branches,
                    // because the exit gate treats them as part of its closed look.
                    if (view.ActiveBranch == Data::BranchType::Exit) _exitDeadEnds.push_back(&deadEnd.gameObject());
                }
                branch._decorations.push_back(std::move(built));
            }
            // Moved in only once complete; later changes to the local `branch` would not reach the
            // network.
            _network->_branches.push_back(std::move(branch));
        }
    }

    // Builds either gate. Barriers go into the view's closed set and the festive dress into its
    // open set, and the exit gate's closed set also takes the dead ends from BuildBranches. An
    // enter gate never touches those.
    Locations::LocationExitManager* Gate(const WorldLayout::Gate& source, const std::string& name, bool exit) {
        auto& object = Child(_root, name);
        object.transform().SetPositionAndRotation(source.Place.Position, Facing(source.Place.Forward));
        auto& manager = object.AddComponent<Locations::LocationExitManager>();
        auto& view = object.AddComponent<Locations::LocationExitView>();
        if (_meshes) AddMesh(Child(object, "Arch"), WorldMeshes::Gate(exit));
        for (auto& place : source.Decorations) {
            // Barriers hang from the root, not from the gate object, so moving or hiding the gate
            // object leaves them alone.
            auto& barrier = Child(_root, name + "_Barrier");
            barrier.transform().SetPositionAndRotation(place.Position, Facing(place.Forward));
            if (_meshes) AddMesh(barrier, WorldMeshes::Barrier());
            view.NotActiveDecorations.push_back(&barrier);
        }
        if (exit)
            for (auto* deadEnd : _exitDeadEnds) view.NotActiveDecorations.push_back(deadEnd);
        // The open gate's festive dress, one piece: a flag mast on either side and bunting strung
        // between them.
        auto& dress = Child(object, "OpenDress");
        if (_meshes) AddMesh(dress, WorldMeshes::GateDress(exit));
        view.ActiveDecorations.push_back(&dress);
        // Must stay last: the view can only show and hide the pieces already in its two lists.
        view.ShowClosed();
        return &manager;
    }

    void BuildGates() {
        // Each gate is optional; without one the map's manager pointer is left as it was.
        if (_layout.Exit) _map->_exitManager = Gate(*_layout.Exit, "LocationExit", true);
        if (_layout.Enter) _map->_enterManager = Gate(*_layout.Enter, "LocationEnter", false);
    }

    // Resolves text such as "Station:2": the part before the colon picks the list, the number
    // after it the entry. Empty text means a node without a marker and gives null with no warning.
    Util::OnSplinePositioner* MarkerByName(const std::string& text) {
        if (text.empty()) return nullptr;
        const auto colon = text.find(':');
        // Stays -1 when there is no colon, no number or one too large, since from_chars leaves the
        // value alone on failure. The range test below then rejects it.
        int32_t index = -1;
        if (colon != std::string::npos)
            std::from_chars(text.data() + colon + 1, text.data() + text.size(), index);
        const std::string kind = text.substr(0, colon);
        const std::vector<GameObject*>* list = kind == "Station" ? &_stations : kind == "Depot" ? &_depots : nullptr;
        // The last test catches a valid index whose station or depot was skipped earlier.
        if (!list || index < 0 || static_cast<size_t>(index) >= list->size() || !(*list)[static_cast<size_t>(index)]) {
            Engine::Log::Warning("[WorldBuilder] Graph marker '{}' names nothing", text);
            return nullptr;
        }
        return (*list)[static_cast<size_t>(index)]->GetComponent<Util::OnSplinePositioner>();
    }

    void BuildGraph() {
        auto& data = _network->_mapViewNodeData;
        // Each layout node is added even if its rails or marker are missing, so the order of nodes
        // matches the layout's.
        for (auto& source : _layout.RailGraph.Nodes) {
            // This is the rail graph's own Node, not the Engine::Node component that joins splines
            // in BuildNodes.
            Node node;
            node.point = source.Point;
            for (auto index : source.Splines)
                if (auto* spline = SplineAt(index, "A graph node")) node._computer.emplace_back(spline);
            node.obj = MarkerByName(source.Marker);
            // Has to follow the filling of `_computer`, as the set is rebuilt from those splines.
            node.RebuildSplineSet();
            data.Nodes.push_back(std::move(node));
        }
        for (auto& source : _layout.RailGraph.Edges) {
            Edge edge(source.Start, source.End, source.One, source.Two);
            edge.junction = source.Junction;
            data.Edges.push_back(edge);
        }
    }

    void BuildScenery() {
        if (!_meshes) return;
        auto& scenery = Child(_root, "Scenery");
        const auto& terrain = _layout.Terrain;
        AddMesh(Child(scenery, "Waters"), SceneryMeshes::Waters(_layout.Waters, terrain.WaterColor));
        AddMesh(Child(scenery, "Paths"), SceneryMeshes::Paths(_layout.Paths, terrain.PathColor));
        AddMesh(Child(scenery, "Roads"), WorldMeshes::Roads(_layout.Roads, terrain.RoadColor));
        // An alpha of zero marks the leaf colour as not given, and a darkened accent stands in:
        // (0.5, 0.8, 0.5) becomes (0.4, 0.68, 0.4) with its alpha unchanged.
        const glm::vec4 leaves =
            terrain.LeafColor.a > 0.0f ? terrain.LeafColor : terrain.Accent * glm::vec4(0.8f, 0.85f, 0.8f, 1.0f);
        AddMesh(Child(scenery, "TreesAndHouses"), WorldMeshes::Scenery(_layout.Trees, _layout.Houses, leaves));
        AddMesh(Child(scenery, "Props"), SceneryMeshes::Props(_layout.Props));
    }

    // The ambient life of the world: the match on each stadium, camels on the paths, fish and boats
    // on the rivers, the cable cars.
    void BuildLife() {
        // Props are visited in layout order, which decides which match gets first choice of a
        // stadium building.
        for (auto& prop : _layout.Props)
            if (prop.Kind == PropKind::Stadium) TieToStadium(Football::FootballBuilder::Build(_root, prop, _meshes), prop);
        Animals::AnimalsBuilder::Build(_layout, _root, _meshes);
        WaterLifeBuilder::Build(_layout, _root, _meshes);
        DecorationsBuilder::Build(_layout, _root, _meshes);
    }

    // A match waits, hidden, for the nearest stadium plot building to stand; with no stadium
    // building in the world it plays from the start.
    void TieToStadium(Football::FootballController& match, const WorldLayout::Prop& prop) {
        Stadium* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (auto* stadium : _stadiums) {
            // A building takes one match at most. With two buildings and three matches, the third
            // finds none free and stays visible from the start.
            if (!stadium || stadium->_football) continue;
            const glm::vec3 d = stadium->transform().Position() - prop.Position;
            // Squared ground distance is enough for a comparison: offsets of 3 and 4 give 25.
            // Height is ignored.
            const float d2 = d.x * d.x + d.z * d.z;
            if (d2 < best) best = d2, nearest = stadium;
        }
        if (!nearest) return;
        auto* holder = match.transform().Parent();
        if (!holder) return;
        // The match's parent object is what gets handed over and hidden, so everything under it
        // disappears together with the match.
        nearest->_football = &holder->gameObject();
        holder->gameObject().SetActive(false);
    }

    const WorldLayout& _layout;
    GameObject& _root;
    // When false, the renderers made here are left out, and the flag is passed on to the other
    // builders.
    bool _meshes;
    MapController* _map = nullptr;
    PathManager* _network = nullptr;
    std::vector<Engine::SplineComputer*> _splines;
    // May hold nulls, as may `_depots` and `_crossings`; test an entry before using it.
    std::vector<GameObject*> _stations;
    std::vector<GameObject*> _depots;
    std::vector<GameObject*> _exitDeadEnds;
    std::vector<RailwayCrossingController*> _crossings;
    std::vector<Stadium*> _stadiums;
};

}  // namespace

// Adds to whatever the root already holds and clears nothing, so each world needs a fresh root.
// The builder's lists vanish on return; what lasts are the objects and the pointers stored in
// their components.
void WorldBuilder::Build(const WorldLayout& layout, GameObject& root, bool withMeshes) {
    Builder(layout, root, withMeshes).Run();
}

// Makes that fresh root, named after the location, and fills it before handing it back.
GameObject& WorldBuilder::Create(const WorldLayout& layout, Engine::Transform* parent, bool withMeshes) {
    auto& root = GameObject::Create("World_" + Engine::EnumName(layout.LocationID), parent);
    Build(layout, root, withMeshes);
    return root;
}

}  // namespace Game::Runtime::Gameplay::World
