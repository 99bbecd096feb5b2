/*
 * Builds a location from its layout, runs it frame by frame and records what the map asks of its
 * services. SetUp starts the scene and the station services; LoadWorld gives those to the
 * stations, then gives Data, Presentation and Analytics to the map and runs its Init; Frames moves
 * time on. The fakes answer from plain public fields that a test sets beforehand, and keep calls
 * in counters and lists it reads afterwards. The tasks they return are already complete, except
 * the camera move, which needs frames to finish.
 */
#pragma once
// A location world in a headless scene with fakes of the services it drives, and helpers to
// walk its rails the way a train would.
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "world/build/WorldBuilder.h"
#include "world/build/WorldLayout.h"
#include "world/map/MapController.h"
#include "stations/StationController.h"
#include "support/RoutineScene.h"
#include "support/StationWorld.h"
#include "world/rail/PathManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace WorldTesting {

using namespace Game::Runtime::Gameplay::World;
using Game::Runtime::Data::BranchType;
using Game::Runtime::Data::StationID;
using Game::Runtime::Gameplay::Stations::StationController;

class FakeLocationData : public IMapLocationData {
public:
    int32_t Level = 1;
    int32_t MaxLevel = 5;
    int32_t PreviousLevels = 0;
    int32_t Maps = 11;
    bool Cycle = false;
    bool NextLocationToOpen = true;
    std::map<StationID, bool> Stations;  // registered stations and whether they are opened
    std::vector<StationID> Registered;
    std::vector<int32_t> Finished, Started;
    // Stays -1 until SetCompletedBuildings is called, so a reported count of 0 can be told from no
    // report.
    int32_t CompletedBuildings = -1;
    // Changing Level does not raise this event; a test that wants the map to react has to raise it
    // as well.
    Engine::Event<int32_t, bool> LevelUp;

    bool IsStationExisted(StationID s) const override { return Stations.count(s) > 0; }
    // A repeated registration overwrites the opened flag, so registering an open station with
    // false closes it. Registered keeps each call in order, duplicates included.
    void TryRegisterStation(StationID s, bool opened) override {
        Stations[s] = opened;
        Registered.push_back(s);
    }
    // The count check comes first because at() throws for a station that was not registered; such
    // a station reads as closed.
    bool IsStationOpened(StationID s) const override { return Stations.count(s) && Stations.at(s); }
    // Indexing inserts a missing station, so opening one makes it exist for IsStationExisted
    // without adding it to Registered.
    void TrySetNewOpenedStation(StationID s) override { Stations[s] = true; }
    void SetCompletedBuildings(int32_t count) override { CompletedBuildings = count; }
    // Branch values of zero or less are open at every level. Above that, branch n opens at level n
    // + 1: branch 3 is closed at level 3 and open at level 4.
    bool IsOpenBranch(BranchType b) const override {
        return static_cast<int32_t>(b) <= 0 || Level >= static_cast<int32_t>(b) + 1;
    }
    // The last level itself does not count as past the end: with MaxLevel 5, level 5 gives false
    // and level 6 gives true.
    bool IsMaxLevel() const override { return Level > MaxLevel; }
    bool HasNextLocationToOpen() const override { return NextLocationToOpen; }
    int32_t DisplayedLocationLevel() const override { return Level + PreviousLevels; }
    int32_t PreviousLocationsLevels() const override { return PreviousLevels; }
    glm::vec4 StopLineColor() const override { return {1.0f, 0.5f, 0.0f, 1.0f}; }
    int32_t MapsCount() const override { return Maps; }
    bool IsFinishedLocation(int32_t i) const override { return std::count(Finished.begin(), Finished.end(), i) > 0; }
    bool IsLocationStarted(int32_t i) const override { return std::count(Started.begin(), Started.end(), i) > 0; }
    bool LocationCycle() const override { return Cycle; }
    // Fixed answers, not worked out from Level or Maps; a test that moves between locations sets
    // them itself.
    int32_t NextAbsolute = 1;
    int32_t PreviousAbsolute = 10;
    int32_t NextLocationAbsoluteIndex() const override { return NextAbsolute; }
    int32_t PreviousLocationAbsoluteIndex() const override { return PreviousAbsolute; }
    Engine::Event<int32_t, bool>& LevelUpEvent() override { return LevelUp; }
};

class FakePresentation : public IMapPresentation {
public:
    bool InputEnabled = true;
    int InputDisables = 0;
    bool TimersPaused = false;
    float EffectsVolume = 1.0f;
    int OpenLevelSounds = 0;
    int LevelPanelShows = 0;
    int BigLocationButtons = 0;
    int FollowCameras = 0;
    std::vector<glm::vec3> CameraPoints;
    std::vector<BranchType> Rewards;
    std::string Message;
    size_t BoundStations = 0;
    size_t BoundDeadEnds = 0;
    // Set while a show holds the input: a second show must not start in between.
    int ShowsHoldingInput = 0;
    // The high-water mark of ShowsHoldingInput. It stays at 1 when shows run one after another and
    // reaches 2 once they overlap.
    int MostShowsAtOnce = 0;

    void BindStations(const std::vector<StationController*>& s) override { BoundStations = s.size(); }
    void BindRailwayDeadEnds(const std::vector<RailwayDeadEnd*>& d) override { BoundDeadEnds = d.size(); }
    void BindUpgradeStation() override {}
    void BindQuestWidget() override {}
    Engine::Task<void> WaitForAllWindowsToClose() override { return Engine::Async::Completed(); }
    // Calls false, true, false, true leave the peak at 1, while false, false raises it to 2. The
    // count relies on each disable being paired with one enable.
    void SetInputEnabled(bool enabled) override {
        InputEnabled = enabled;
        if (!enabled) {
            ++InputDisables;
            MostShowsAtOnce = std::max(MostShowsAtOnce, ++ShowsHoldingInput);
        } else {
            --ShowsHoldingInput;
        }
    }
    void ShowTutorialScreenAlone() override {}
    void SetScreenMessage(const std::string& text, float) override { Message = text; }
    void ShowGameplayScreen() override {}
    void ShowLevelPanel(int32_t) override { ++LevelPanelShows; }
    void HideLevelPanel() override {}
    void ShowLocationButtonBig() override { ++BigLocationButtons; }
    void SetEffectsVolume(float v) override { EffectsVolume = v; }
    void PlayOpenLevelSound() override { ++OpenLevelSounds; }
    void SetPlayerTimersPaused(bool p) override { TimersPaused = p; }
    glm::vec3 Train{0.0f};
    glm::vec3 TrainPosition() const override { return Train; }
    float CameraMaxMoveSpeed() const override { return 100.0f; }
    // The point is stored during the call itself, before the delay, so it is recorded even if the
    // token cancels the wait. The half second passes only while frames run, about five frames of
    // the default step.
    Engine::Task<void> ShowLocationPointAsync(glm::vec3 point, float, float, float, Engine::CancellationToken token) override {
        CameraPoints.push_back(point);
        return Engine::Async::Delay(0.5f, token);
    }
    void ActiveFollowCamera() override { ++FollowCameras; }
    Engine::Task<void> LevelUpReward(BranchType opened, PathManager&) override {
        Rewards.push_back(opened);
        return Engine::Async::Completed();
    }
};

class FakeAnalytics : public IMapAnalytics {
public:
    std::vector<std::pair<StationID, int32_t>> Upgrades;
    std::vector<BranchType> LinesOpened;
    int ExitsOpened = 0;
    std::vector<std::string> Statuses;
    void UpgradeStation(StationID s, int32_t level) override { Upgrades.push_back({s, level}); }
    void OnNextRailwayLineOpened(BranchType b) override { LinesOpened.push_back(b); }
    void OnLocationExitOpened() override { ++ExitsOpened; }
    void LocationStatusChanged(const std::string& status) override { Statuses.push_back(status); }
    std::vector<std::string> Switches;  // "from>to>source"
    void LocationSwitched(const std::string& from, const std::string& to, const std::string& source) override {
        Switches.push_back(from + ">" + to + ">" + source);
    }
};

class WorldTest : public testing::Test {
protected:
    // Order matters: the scene must exist before objects are created, and each service is built
    // from the ones before it. A derived fixture that overrides this has to call it first.
    void SetUp() override {
        TestSupport::StartRoutineScene("Game");
        Factory = std::make_unique<Game::Runtime::Services::Factories::Factory>(FactoryScope);
        Passengers = std::make_unique<Game::Runtime::Gameplay::Units::CharacterFactory>(Updates, *Factory);
        Items = std::make_unique<TestSupport::ItemGeneratorKit>(*Factory, Updates, *Passengers);
        auto& trainObject = Engine::GameObject::Create("TrainBody");
        Body.Root = &trainObject;
        // The wagon is a child of the train body, so moving the train carries it along.
        Body.Wagon = &Engine::GameObject::Create("Wagon", &trainObject.transform());
        Interactor = &trainObject.AddComponent<Game::Runtime::Gameplay::Train::TrainWorldInteractor>();
        Interactor->Init(Body, Game::Runtime::Data::Configs::TrainConfig::InteractorConfig{}, Ledger);
    }
    // Station processes are stopped while the stations and the passenger factory are still there;
    // the scene ends last.
    void TearDown() override {
        for (auto* scene : Engine::SceneManager::LoadedScenes())
            for (auto* station : scene->FindObjectsOfType<StationController>(true)) station->StopAllProcess();
        Passengers->Dispose();
        TestSupport::EndRoutineScene();
    }
    static void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::RunFrame(dt);
    }

    // Builds a location from its world file and sets it up as the start sequence does.
    MapController& LoadWorld(const std::string& file, bool newLocation = true, bool withMeshes = false) {
        auto layout = WorldLayout::Load("worlds/" + file + ".json");
        EXPECT_TRUE(layout.has_value()) << file;
        auto& root = WorldBuilder::Create(*layout, nullptr, withMeshes);
        auto& map = *root.GetComponent<MapController>();
        // Stations receive their services before the map's Init runs, so they are ready when it
        // starts to use them.
        for (auto* station : root.GetComponentsInChildren<StationController>(true)) {
            // Made afresh for each station because Construct takes it by move. The pointers inside
            // lead to the same fixture members, so the stations share one update service, item
            // generator and train.
            StationController::Dependencies services;
            services.UpdateService = &Updates;
            services.ItemGenerator = &Items->Items;
            services.TrainInteractor = Interactor;
            station->Construct(std::move(services));
        }
        map.Construct(Data, Presentation, Analytics, Scope);
        map.Init(newLocation);
        return map;
    }

    // What every station is given by the scene.
    Game::Runtime::Services::Entities::UpdateEntityService Updates;
    // Members are destroyed in reverse order, so Items goes before Passengers, Passengers before
    // Factory, and Factory before the scope it was built from. Keep this order when adding a
    // service.
    Engine::Di::Container FactoryScope;
    std::unique_ptr<Game::Runtime::Services::Factories::Factory> Factory;
    std::unique_ptr<Game::Runtime::Gameplay::Units::CharacterFactory> Passengers;
    std::unique_ptr<TestSupport::ItemGeneratorKit> Items;
    RailtripTest::FakeLedger Ledger;
    RailtripTest::FakeTrainBody Body;
    // Not owned here: it points at the component on the TrainBody object and is null until SetUp
    // has run.
    Game::Runtime::Gameplay::Train::TrainWorldInteractor* Interactor = nullptr;

    // LoadWorld runs Init before it returns, so values that Init should see must be set before
    // that call.
    FakeLocationData Data;
    FakePresentation Presentation;
    FakeAnalytics Analytics;
    Engine::Di::Container Scope{nullptr, "Game"};
};

}  // namespace WorldTesting
