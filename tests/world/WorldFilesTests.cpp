// Every location's world file: it builds without complaint, matches the location's configuration,
// and its rails and stored graph hold together.
#include "WorldFixture.h"
#include "RailWalker.h"

#include "frame/config/LevelConfig.h"
#include "frame/config/MainConfigLoader.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/resources/Resources.h"
#include "world/build/WorldTemplates.h"
#include "world/exit/LocationExitManager.h"
#include "train/junction/TrainJunctionInteractor.h"
#include "world/depot/TrainUpgradeStation.h"
#include "world/plots/Building.h"
#include "world/plots/BuildingPlotController.h"
#include "stations/StationController.h"
#include "stations/view/StationView.h"
#include "world/rail/JunctionSwitchPath.h"
#include "world/build/WorldNavigation.h"

#include "platform/data/Json.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace WorldTesting {
namespace {

using Game::Runtime::Data::LocationID;
using Game::Runtime::Data::Configs::LevelConfig;
using Game::Runtime::Data::Configs::MainConfigLoader;

struct WorldFile {
    std::string File;
    LocationID Location;
};

std::vector<WorldFile> WorldFiles() {
    std::vector<WorldFile> files;
    for (int32_t i = 0; i < Game::Runtime::Data::LocationCount; ++i) {
        const auto id = static_cast<LocationID>(i);
        const std::string name = WorldTemplates::TemplateName(id);
        if (Engine::Resources::Exists(name + ".json")) files.push_back({name.substr(7), id});
    }
    return files;
}

LevelConfig::MapCollections MapConfig(LocationID id) {
    auto reader = [](std::string_view path) { return Engine::Resources::LoadText(path); };
    auto map = MainConfigLoader::LoadRecord<LevelConfig::MapCollections>(MainConfigLoader::LocationFile(id), reader);
    EXPECT_TRUE(map.has_value());
    return map.value_or(LevelConfig::MapCollections{});
}

double StartDirection(const LevelConfig::MapCollections& config) {
    return config.TrainLocation.StartLocationDirection == Game::Runtime::Data::SplineDirection::Backward ? -1.0 : 1.0;
}

// Where a new train stands, heading the way the location's configuration starts it.
TrainRailPlace StartPlace(PathManager& network, const LevelConfig::MapCollections& config) {
    auto* spline = network.GetPathByIndex(0, 0);
    const double percent = config.TrainLocation.StartSplinePercent;
    const auto sample = spline->Evaluate(percent);
    const glm::vec3 forward = sample.forward * static_cast<float>(StartDirection(config));
    return TrainRailPlace{spline, percent, forward, sample.position - forward * 8.0f};
}

class WorldFilesTest : public WorldTest {};

TEST_F(WorldFilesTest, EveryLocationHasItsWorld) {
    auto files = WorldFiles();
    for (int32_t i = 0; i < Game::Runtime::Data::LocationCount; ++i) {
        const auto id = static_cast<LocationID>(i);
        EXPECT_TRUE(std::any_of(files.begin(), files.end(), [id](auto& f) { return f.Location == id; }))
            << Engine::EnumName(id);
    }
    Engine::TemplateLibrary library;
    EXPECT_EQ(WorldTemplates::Register(library, false), files.size());
    EXPECT_NE(library.Find("worlds/green"), nullptr);
}

TEST_F(WorldFilesTest, EveryWorldBuildsQuietlyAndMatchesItsConfiguration) {
    for (auto& file : WorldFiles()) {
        SCOPED_TRACE(file.File);
        const auto config = MapConfig(file.Location);
        Engine::LogCapture log;
        auto& map = LoadWorld(file.File, true, true);
        for (auto* prefix : {"[WorldLayout]", "[WorldBuilder]", "[PathManager]", "[PathGraphController]", "[MapController]",
                             "[StationController]"})
            EXPECT_EQ(log.CountContaining(prefix), 0u) << prefix;
        EXPECT_EQ(map.LocationID, file.Location);

        // One line per level, lettered in order, and the stations of the balance in line order.
        auto& branches = map.AllBranches();
        ASSERT_EQ(static_cast<int32_t>(branches.size()), config.MaxLevel());
        for (size_t b = 0; b < branches.size(); ++b) EXPECT_EQ(static_cast<size_t>(branches[b].Type), b);
        ASSERT_FALSE(config.Balances.empty());
        std::vector<StationID> ids;
        for (auto* station : map.GetAllStations()) ids.push_back(station->StationID());
        EXPECT_EQ(ids, config.Balances.front().StationsConfig.StationId);

        // Numbered over all lines in line order.
        int32_t expected = 1;
        for (auto* station : map.GetAllStations()) EXPECT_EQ(station->Number(), expected++);

        EXPECT_GE(map.Junctions().size(), 2u);
        ASSERT_FALSE(map.UpgradeStations().empty());
        EXPECT_EQ(map.UpgradeStations().front()->Branch(), BranchType::A);
        EXPECT_NE(map._exitManager, nullptr);
        EXPECT_NE(map._enterManager, nullptr);
        EXPECT_FALSE(map.GetExitRailwayDeadEnds().empty());
        EXPECT_FALSE(map.RailwayCrossings().empty());

        // Drawn in few meshes: one per rail piece, station, depot, dead end, gate, plus ground and scenery.
        // Plot buildings come on top, two meshes each (the building and its site), hidden until bought;
        // a station's landmark adds one per moving part (a wheel and its cabins, a rotor, slices of
        // pizza). The crossings' folding skirts, one mesh each, move apart from their arms.
        auto renderers = map.gameObject().GetComponentsInChildren<Engine::MeshRenderer>(true);
        size_t plotRenderers = 0;
        for (auto* plot : map.gameObject().GetComponentsInChildren<Game::Runtime::Gameplay::World::BuildingPlotController>(true)) {
            plotRenderers += plot->gameObject().GetComponentsInChildren<Engine::MeshRenderer>(true).size();
            for (auto* building : plot->Buildings()) {
                const size_t own = building->gameObject().GetComponentsInChildren<Engine::MeshRenderer>(true).size();
                // Door, model, site and widget point; a landmark has moving parts besides.
                const bool landmark =
                    building->transform().Find("Model")->ChildCount() > 0 || building->transform().ChildCount() > 4;
                EXPECT_LE(own, landmark ? 24u : 2u) << building->gameObject().Name();
            }
        }
        // A station not bought shows its building site in place of its platform, never both.
        size_t siteRenderers = 0;
        for (auto* station : map.GetAllStations())
            if (auto* view = station->View(); view && view->_closedView)
                siteRenderers += view->_closedView->GetComponentsInChildren<Engine::MeshRenderer>(true).size();
        EXPECT_LE(siteRenderers, map.GetAllStations().size());
        const size_t skirts = map.gameObject().GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true).size();
        EXPECT_LT(renderers.size() - plotRenderers - siteRenderers - skirts, 80u);
        for (auto* renderer : renderers) {
            ASSERT_TRUE(renderer->Mesh);
            EXPECT_TRUE(renderer->Mesh->IsValid()) << renderer->gameObject().Name();
            EXPECT_FALSE(renderer->Mesh->Empty()) << renderer->gameObject().Name();
        }
    }
}

TEST_F(WorldFilesTest, TheGraphCoversEveryRailAndEveryJunction) {
    for (auto& file : WorldFiles()) {
        SCOPED_TRACE(file.File);
        auto& map = LoadWorld(file.File);
        auto& network = map.GetPathManager();
        auto& data = network._mapViewNodeData;
        for (auto& branch : network.Branches()) {
            for (auto* spline : branch.Paths()) {
                std::vector<std::pair<double, double>> spans;
                for (auto& edge : data.Edges)
                    if (edge.one && edge.one->HasSpline(spline) && edge.two->HasSpline(spline))
                        spans.push_back({edge.start, edge.end});
                std::sort(spans.begin(), spans.end());
                double reached = 0.0;
                for (auto& [start, end] : spans) {
                    EXPECT_LE(start, reached + 1e-6) << spline->gameObject().Name() << " has a gap at " << reached;
                    reached = std::max(reached, end);
                }
                EXPECT_GE(reached, 1.0 - 1e-6) << spline->gameObject().Name();
            }
        }
        for (auto* junction : map.Junctions()) {
            Node* node = nullptr;
            EXPECT_TRUE(network.TryFindNode(junction->transform().Position(), node)) << junction->CrossroadsName();
        }
        // A station node carries that station's own marker.
        for (auto* station : map.GetAllStations()) {
            const auto found = network.GetStationsPathNodes({station->StationID()});
            ASSERT_EQ(found.size(), 1u) << station->Name();
            EXPECT_LT(glm::distance(found.front()->point, station->transform().Position()), 0.01f);
        }
    }
}

TEST_F(WorldFilesTest, EveryStationIsReachableFromTheStartOnceAllLinesAreOpen) {
    for (auto& file : WorldFiles()) {
        SCOPED_TRACE(file.File);
        const auto config = MapConfig(file.Location);
        Data.Level = config.MaxLevel() + 1;
        Data.MaxLevel = config.MaxLevel();
        auto& map = LoadWorld(file.File);
        auto& network = map.GetPathManager();
        const auto start = StartPlace(network, config);
        for (auto* station : map.GetAllStations()) {
            EXPECT_NE(network.FindPath(start, *station), nullptr) << station->Name();
        }
        EXPECT_TRUE(map._exitManager->IsActive());
        map.gameObject().SetActive(false);
        Engine::GameObject::DestroyImmediate(&map.gameObject());
    }
}

TEST_F(WorldFilesTest, AtLevelOneATrainDrivingOnPassesLineAStationsAgainAndAgain) {
    for (auto& file : WorldFiles()) {
        SCOPED_TRACE(file.File);
        const auto config = MapConfig(file.Location);
        auto& map = LoadWorld(file.File);
        auto& network = map.GetPathManager();
        auto& trainObject = Engine::GameObject::Create("Train");
        RailWalker walker;
        walker.Interactor = &trainObject.AddComponent<Game::Runtime::Gameplay::Train::TrainJunctionInteractor>();
        walker.Spline = network.GetPathByIndex(0, 0);
        walker.Percent = config.TrainLocation.StartSplinePercent;
        walker.Direction = StartDirection(config);
        walker.Stations = map.GetAllStations();
        for (int step = 0; step < 400 && walker.Passed.size() < 9; ++step)
            if (!walker.Step()) break;
        EXPECT_FALSE(walker.HitEnd);
        EXPECT_EQ(walker.Interactor->SelectCount(), 0) << "a train driving on line A is never asked";
        const auto lineA = config.Balances.front().StationsConfig.StationId;
        ASSERT_EQ(walker.Passed.size(), 9u);
        for (size_t i = 0; i < walker.Passed.size(); ++i) EXPECT_EQ(walker.Passed[i], lineA[i % 3]) << i;
        Engine::GameObject::DestroyImmediate(&map.gameObject());
    }
}

// A new train leaving the start in its configured direction soon reaches a station that is open
// from the start, the first of its line, with nothing to choose before it.
TEST_F(WorldFilesTest, TheFirstOpenStationLiesJustAheadOfTheStart) {
    for (auto& file : WorldFiles()) {
        SCOPED_TRACE(file.File);
        const auto config = MapConfig(file.Location);
        auto& map = LoadWorld(file.File);
        auto& network = map.GetPathManager();
        const auto start = StartPlace(network, config);
        auto* next = network.FindNextStation(start);
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->IsActiveByDefault) << next->Name();
        EXPECT_EQ(next, network.GetStationsByBranch(BranchType::A).front());
        const glm::vec3 from = start.Spline->Evaluate(start.Percent).position;
        EXPECT_LT(glm::distance(from, next->transform().Position()), 60.0f);
        // Ahead, not behind: the station lies in the direction the train faces.
        EXPECT_GT(glm::dot(next->transform().Position() - from, start.Forward), 0.0f);
        // The depot is close behind the start, where the tutorial sends the train.
        EXPECT_LT(glm::distance(map.UpgradeStations().front()->transform().Position(), from), 80.0f);
        Engine::GameObject::DestroyImmediate(&map.gameObject());
    }
}

// A train stopping at a station on a bend leaves its doors off the straight platform and nobody
// boards: every station stands where its rail runs straight along the platform.
TEST_F(WorldFilesTest, EveryStationStandsOnStraightTrack) {
    for (auto& file : WorldFiles()) {
        SCOPED_TRACE(file.File);
        auto& map = LoadWorld(file.File);
        for (auto* station : map.GetAllStations()) {
            auto* marker = station->GetComponent<Game::Runtime::Util::OnSplinePositioner>();
            ASSERT_NE(marker, nullptr);
            auto* spline = marker->Spline();
            const double length = spline->Length();
            const double p = marker->Percent();
            const double half = 8.0 / length;
            const auto a = spline->Evaluate(std::max(0.0, p - half)).forward;
            const auto b = spline->Evaluate(std::min(1.0, p + half)).forward;
            const float turn = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
            EXPECT_LT(turn, 12.0f) << station->Name();
        }
        Engine::GameObject::DestroyImmediate(&map.gameObject());
    }
}

// The places the ambient life needs are in the layouts: the football match's stadium beside the
// stadium station, a ledge on a peak for the cable car, rivers for the fish and the boats, camel
// paths through the sand.
TEST_F(WorldFilesTest, TheAmbientLifeFindsItsPlaces) {
    using Game::Runtime::Gameplay::World::PropKind;
    auto has = [](const WorldLayout& layout, PropKind kind) {
        return std::any_of(layout.Props.begin(), layout.Props.end(), [kind](auto& p) { return p.Kind == kind; });
    };
    auto green = WorldLayout::Load("worlds/green.json");
    ASSERT_TRUE(green.has_value());
    ASSERT_TRUE(has(*green, PropKind::Stadium));
    const auto stadium = std::find_if(green->Props.begin(), green->Props.end(), [](auto& p) { return p.Kind == PropKind::Stadium; });
    const auto station = std::find_if(green->Stations.begin(), green->Stations.end(),
                                      [](auto& s) { return s.StationID == StationID::Stadium; });
    ASSERT_NE(station, green->Stations.end());
    EXPECT_LT(glm::distance(stadium->Position, station->Place.Position), 80.0f);

    auto mountains = WorldLayout::Load("worlds/mountains.json");
    ASSERT_TRUE(mountains.has_value());
    EXPECT_TRUE(has(*mountains, PropKind::CableCarStation));
    EXPECT_TRUE(has(*mountains, PropKind::Mountain));
    auto southAmerica = WorldLayout::Load("worlds/southamerica.json");
    ASSERT_TRUE(southAmerica.has_value());
    EXPECT_GE(southAmerica->Waters.size(), 1u);
    auto desert = WorldLayout::Load("worlds/desert.json");
    ASSERT_TRUE(desert.has_value());
    EXPECT_GE(desert->Paths.size(), 1u);

    // Water and paths keep off the rails: nothing runs through the track.
    for (auto* layout : {&*southAmerica, &*desert}) {
        for (auto* strips : {&layout->Waters, &layout->Paths})
            for (auto& strip : *strips)
                for (auto& p : strip.Points)
                    for (auto& rail : layout->Splines)
                        for (auto& q : rail.Points)
                            EXPECT_GT(glm::distance(glm::vec2(p.x, p.z), glm::vec2(q.x, q.z)), strip.Width * 0.5f) << rail.Name;
    }
}

TEST_F(WorldFilesTest, GreenSuitsTheTutorial) {
    const auto config = MapConfig(LocationID::Green);
    auto& map = LoadWorld("green");
    auto& network = map.GetPathManager();
    StationController* airport = nullptr;
    ASSERT_TRUE(map.TryGetStationByID(StationID::Airport, airport));
    ASSERT_NE(map.GetStationByID(StationID::Stadium), nullptr);
    EXPECT_LT(glm::distance(airport->transform().Position(), glm::vec3(-60, 0, 0)), 20.0f);
    // The seats-upgrade step waits for the train within 5 of that point, on the start rail past
    // the airport.
    const auto* startRail = network.GetPathByIndex(0, 0);
    ASSERT_NE(startRail, nullptr);
    const auto atPoint = startRail->Project(glm::vec3(-60, 0, 0));
    EXPECT_LT(glm::distance(atPoint.position, glm::vec3(-60, 0, 0)), 1.0f);
    EXPECT_GT(atPoint.percent, startRail->Project(airport->transform().Position()).percent);
    // The first station ahead of the start is the airport, and the hospital comes later on line A.
    EXPECT_EQ(network.FindNextStation(StartPlace(network, config)), airport);
    auto lineA = network.GetStationsByBranch(BranchType::A);
    ASSERT_EQ(lineA.size(), 3u);
    EXPECT_EQ(lineA.front(), airport);
    EXPECT_EQ(lineA.back()->StationID(), StationID::Hospital);
    const glm::vec3 start = StartPlace(network, config).BackPoint;
    EXPECT_LT(glm::distance(map.UpgradeStations().front()->transform().Position(), start), 80.0f);
}

// Every world ships the navigation mesh of its walkable areas baked, and the bake is the very mesh
// a build of them makes today: a world edited without baking again, or a build that no longer
// makes the same mesh, fails here (a run would still walk right, on a mesh built at load).
// RAILTRIP_BAKE_NAVMESH=1 writes the bakes into the source tree's assets instead, and drops the
// ones no world uses any more.
TEST_F(WorldFilesTest, EveryWorldShipsTheMeshItsWalkableAreasBuild) {
    namespace fs = std::filesystem;
    const bool write = std::getenv("RAILTRIP_BAKE_NAVMESH") != nullptr;
    const fs::path folder = fs::path(RAILTRIP_ASSETS_DIR) / "navmesh";
    std::vector<std::string> used;
    for (auto& file : WorldFiles()) {
        SCOPED_TRACE(file.File);
        auto& map = LoadWorld(file.File, true, false);
        const auto areas = WorldNavigation::Areas(map.gameObject());
        const auto fresh = areas.Bake();
        ASSERT_TRUE(fresh.has_value());
        const std::string name = areas.BakedName();
        used.push_back(fs::path(name).filename().string());
        if (write) {
            fs::create_directories(folder);
            std::ofstream(fs::path(RAILTRIP_ASSETS_DIR) / name, std::ios::binary | std::ios::trunc) << *fresh;
        }
        const auto shipped = Engine::Resources::Exists(name) ? Engine::Resources::LoadText(name) : std::nullopt;
        ASSERT_TRUE(shipped.has_value()) << name << " is missing: bake again with RAILTRIP_BAKE_NAVMESH=1";
        EXPECT_TRUE(*shipped == *fresh) << name << " is not what the build makes now";
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(used.begin(), used.end(), name) != used.end()) continue;
        if (write) fs::remove(entry.path());
        else ADD_FAILURE() << "navmesh/" << name << " belongs to no world";
    }
}

}  // namespace
}  // namespace WorldTesting

namespace WorldTesting {
// The world files are parsed side by side on worker threads; what is registered, and the one line
// each bad file earns, come out as reading them one after another gives, in location order.
TEST_F(WorldFilesTest, BadWorldFilesAreLeftOutWithOneLineEachInLocationOrder) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::temp_directory_path() / ("railtrip-worlds-" + std::to_string(::getpid()));
    fs::remove_all(assets);
    fs::create_directories(assets / "worlds");
    for (const auto& entry : fs::directory_iterator(fs::path(RAILTRIP_ASSETS_DIR) / "worlds"))
        if (entry.path().extension() == ".json") fs::copy_file(entry.path(), assets / "worlds" / entry.path().filename());
    struct Bad {
        const char* file;
        std::string text;
        const char* says;
    };
    auto farPoint = Engine::Json::Value::parse(std::ifstream(assets / "worlds" / "mountains.json"));
    farPoint["Splines"][0]["Points"][1][0] = 1e39;
    const std::vector<Bad> bad{
        {"desert", "{ \"Splines\": [", "desert.json does not parse"},
        {"mountains", Engine::Json::Dump(farPoint), "mountains.json: Splines[0].Points[1]"},
        {"europe", "[1, 2, 3]", "europe.json is not a world layout"},
    };
    for (const auto& b : bad) std::ofstream(assets / "worlds" / (std::string(b.file) + ".json"), std::ios::trunc) << b.text;
    // A world with a field it does not know is built and says so once, in its turn (before the
    // bad ones, which come later in location order).
    auto unknownField = Engine::Json::Value::parse(std::ifstream(assets / "worlds" / "green.json"));
    unknownField["Bogus"] = 1;
    std::ofstream(assets / "worlds" / "green.json", std::ios::trunc) << Engine::Json::Dump(unknownField);
    struct RestoreAssets {
        std::string root = Engine::Resources::AssetsRoot();
        ~RestoreAssets() { Engine::Resources::SetAssetsRoot(root); }
    } restore;
    Engine::Resources::SetAssetsRoot(assets.string());

    Engine::LogCapture log;
    Engine::TemplateLibrary library;
    EXPECT_EQ(WorldTemplates::Register(library, false), WorldFiles().size() - bad.size());
    std::vector<size_t> lines;
    const auto entries = log.Entries();
    for (const auto& b : bad) {
        EXPECT_EQ(library.Find(std::string("worlds/") + b.file), nullptr) << b.file;
        EXPECT_EQ(log.CountContaining(b.says), 1u) << b.file;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].Text.find(b.says) != std::string::npos) lines.push_back(i);
    }
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    EXPECT_EQ(log.CountContaining("green.json: unknown field 'Bogus'"), 1u);
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Text.find("unknown field 'Bogus'") != std::string::npos) {
            ASSERT_FALSE(lines.empty());
            EXPECT_LT(i, lines.front());
        }
    EXPECT_NE(library.Find("worlds/green"), nullptr);
    EXPECT_NE(library.Find("worlds/zen"), nullptr);
    fs::remove_all(assets);
}
}  // namespace WorldTesting
