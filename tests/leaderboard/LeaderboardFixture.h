/*
 * Builds the leaderboard's objects by hand around one GameStateData and drives them frame by
 * frame. A test adjusts the config or calls Unlock, then StartScene creates the save objects and a
 * Scene and initialises its controller; Frame moves the clocks and ticks the runner. The record
 * and the config belong to the fixture and outlast each Scene, which is how a restarted scene
 * meets the event an earlier one left behind. Scenes hold references into the fixture, so they
 * have to go before the scope and the save objects do.
 */
#pragma once
// One gameplay scene's leaderboard over the data providers of a small location list, on a
// simulated game clock; a scene can be closed and started again over the same saved record.
#include "frame/migrations/MigrationDataManager.h"
#include "frame/providers/ProvidersFixture.h"
#include "frame/save/Repository.h"
#include "frame/save/SaveLoadManager.h"
#include "leaderboard/BotNames.h"
#include "leaderboard/EventScoreSystem.h"
#include "leaderboard/IEventRewardGate.h"
#include "leaderboard/LeaderboardBotRoster.h"
#include "leaderboard/LeaderboardEventAvailabilitySystem.h"
#include "leaderboard/LeaderboardEventController.h"
#include "leaderboard/LeaderboardEventRunner.h"
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/LeaderboardEventTimer.h"
#include "leaderboard/LeaderboardSnapshotProvider.h"
#include "leaderboard/MilestoneProgressResolver.h"
#include "leaderboard/PlayerCountryResolver.h"
#include "leaderboard/PlayerNameSystem.h"
#include "leaderboard/ScoreBoosterSystem.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/sdk/AnalyticsRecorder.h"

#include <memory>

namespace LeaderboardTesting {

using namespace Game::Runtime::Gameplay::Leaderboard;
using namespace Game::Runtime::Data::Configs;
using Game::Runtime::Data::GameStateData;
using Game::Runtime::Data::LeaderboardEventId;

// Leaves the record untouched in both directions, so what a test put into the state is exactly
// what a scene works on.
struct NullLoader final : Game::Runtime::Services::SaveLoad::ISaveLoader {
    void LoadData(GameStateData&) override {}
    void SaveData(GameStateData&) override {}
};

// Stands for whatever may hold back a reward window. It starts idle; a test sets `busy` itself and
// later calls GoIdle to let things continue.
class FakeGate final : public IEventRewardGate {
public:
    bool IsBusy() const override { return busy; }
    Engine::Event<>& OnIdle() override { return idle; }
    void GoIdle() {
        // The flag is cleared before the event fires, so a listener that asks IsBusy from inside
        // its handler already gets false.
        busy = false;
        idle();
    }
    bool busy = false;
    Engine::Event<> idle;
};

// A curve that reaches `share` of the end score at `time` and all of it at the very end.
inline ScoreCurve Steps(std::vector<std::pair<float, float>> points) {
    ScoreCurve curve;
    // Points come as time then share, while a segment stores the share first; the time fills both
    // its start and its end. Points have to be given in rising time, because evaluation stops at
    // the first segment that starts later than the progress.
    for (auto [time, share] : points) curve._segments.push_back({share, time, time});
    return curve;
}

// Two one-hour events; three bots with end scores 30, 20 and 12.
inline LeaderboardEventCycleConfig TestCycle() {
    LeaderboardEventConfig first;
    first.EventId = LeaderboardEventId::FirstToTheStation;
    first.DurationHours = 1;
    first.ScoreEntryThreshold = 10;
    first.Milestones = {{10, GemsReward{5}}, {20, SoftReward{1}}};
    // The bots overtake each other on purpose. Halfway through they stand at 15, 10 and 0; at
    // three quarters the second leads with 20 against 15; at the end they have 30, 20 and 12.
    first.BotsConfig.Bots = {{30, Steps({{0.0f, 0.1f}, {0.5f, 0.5f}, {1.0f, 1.0f}})},
                             {20, Steps({{0.25f, 0.5f}, {0.75f, 1.0f}})},
                             {12, Steps({{0.9f, 1.0f}})}};
    // The copy keeps the milestones and bots, so the two events differ in id, length and threshold
    // alone. With a threshold of 15 the third bot, ending at 12, stays below it.
    LeaderboardEventConfig rush = first;
    rush.EventId = LeaderboardEventId::TicketRush;
    rush.DurationHours = 2;
    rush.ScoreEntryThreshold = 15;
    return LeaderboardEventCycleConfig{{first, rush}};
}

// Members are built in the order they are declared, whatever the initialiser list says, so each
// must be declared after those passed to it; the controller takes the most and comes last. The
// state, config, locations and saves given to the constructor must outlive the scene.
struct Scene {
    Scene(GameStateData& state, const MainConfig& config, Game::Runtime::Data::Providers::LocationDataProvider& locations,
          Game::Runtime::Services::SaveLoad::SaveLoadManager& saves)
        : service(state),
          session(service, config),
          runner(service, timer, session),
          roster(service, countries),
          names(state),
          snapshot(service, session, roster, names),
          milestones(session),
          availability(locations),
          booster(service),
          scores(service, session, saves, booster),
          controller(availability, runner, service, session, snapshot, milestones, gate) {}
    ~Scene() {
        // The controller is disposed first, while the runner and availability it was given still
        // work; those follow, and the members are destroyed only after this body ends.
        controller.Dispose();
        scores.Dispose();
        runner.Dispose();
        availability.Dispose();
    }

    LeaderboardEventService service;
    LeaderboardEventSession session;
    LeaderboardEventTimer timer;
    LeaderboardEventRunner runner;
    PlayerCountryResolver countries;
    LeaderboardBotRoster roster;
    PlayerNameSystem names;
    LeaderboardSnapshotProvider snapshot;
    MilestoneProgressResolver milestones;
    LeaderboardEventAvailabilitySystem availability;
    ScoreBoosterSystem booster;
    EventScoreSystem scores;
    FakeGate gate;
    LeaderboardEventController controller;
};

class LeaderboardTest : public ProvidersTesting::ProvidersTest {
protected:
    static constexpr int32_t T0 = static_cast<int32_t>(Start);

    void SetUp() override {
        ProvidersTest::SetUp();
        Engine::FrameLoop::ClearHooks();
        Engine::Async::Install();
        config = ProvidersTesting::MakeConfig(ProvidersTesting::ElevenMaps());
        config.LeaderboardEventCycleConfig = TestCycle();
        // Six names for three bots leave enough for each to have its own. The list is shared by
        // the process, which is why TearDown resets it.
        BotNames::SetForTests({"Ada", "Bram", "Cleo", "Dario", "Elin", "Fenna"});
    }
    // A save the scene queued still holds the repository: the scheduler ends it before the
    // repository goes.
    void TearDown() override {
        scene.reset();
        Engine::Async::Uninstall();
        Engine::FrameLoop::ClearHooks();
        scope.reset();
        // The save objects go in the reverse of the order they were made: the manager was built
        // from the migrations and the repository, and the migrations from the repository.
        saves.reset();
        migrations.reset();
        repository.reset();
        BotNames::Reset();
        ProvidersTest::TearDown();
    }

    // The second location started: events are open.
    void Unlock() { (*EnsureLocations())["Desert"].LocationLevel = 1; }
    // Can be called repeatedly: it creates the map only when missing and sets just the first
    // location. StartScene calls it after a test's Unlock, so it must not touch the second
    // location, or events would be closed again.
    Engine::OrderedMap<std::string, Game::Runtime::Data::LocationData>* EnsureLocations() {
        if (!state.Locations) state.Locations.emplace();
        (*state.Locations)["Green"].LocationLevel = 2;
        return &*state.Locations;
    }

    // A gameplay scene over the saved record, with the container's initialise hook run.
    Scene& StartScene() {
        // The old scene refers to the old scope's locations and the old save manager, so it has to
        // go before either is replaced.
        scene.reset();
        EnsureLocations();
        scope = LoadScope(config, state);
        repository = std::make_unique<Game::Runtime::Services::SaveLoad::Repository>(state);
        migrations = std::make_unique<Game::Runtime::Services::SaveLoad::Migration::MigrationDataManager>(*repository, config);
        // The same do-nothing loader fills all seven slots; the manager keeps pointers to it and
        // does not own it.
        saves = std::make_unique<Game::Runtime::Services::SaveLoad::SaveLoadManager>(
            *repository, *migrations, std::vector<Game::Runtime::Services::SaveLoad::ISaveLoader*>(7, &nullLoader),
            [] { return 0; });
        scene = std::make_unique<Scene>(state, config, scope->locations, *saves);
        scene->controller.Initialize();
        return *scene;
    }
    // The app closed: the scene goes, the clock runs on.
    void CloseApp(double seconds) {
        // The state and the save objects stay, but a Scene reference obtained earlier is dead from
        // here on; take the new one from the next StartScene. The clock jumps in one step with no
        // ticks in between, as it does for an app that is not running.
        scene.reset();
        Engine::Clock::Advance(seconds);
    }
    // One frame of `dt` game seconds, the game clock moving with it.
    void Frame(float dt = 1.0f) {
        // Both clocks move before the tick, so the runner already sees the time at the end of this
        // frame.
        Engine::Clock::Advance(dt);
        Engine::Time::BeginFrame(dt, Engine::Time::RealtimeSinceStartup() + dt);
        scene->runner.Tick();
    }
    static int64_t Now() { return Game::Runtime::Util::Extensions::TimeExtensions::Now(); }

    size_t Reports(const Engine::AnalyticsRecorder& recorder, const std::string& status) const {
        // Counts lines of one backend, so a report sent to several is not counted more than once.
        // A line without a status reads as an empty string instead of failing.
        size_t n = 0;
        for (const auto& line : recorder.Named("leaderboard_event"))
            if (line.Backend == "analytics" && line.Params.value("status", std::string()) == status) ++n;
        return n;
    }

    MainConfig config;
    GameStateData state;
    std::unique_ptr<ProvidersTesting::Scope> scope;
    std::unique_ptr<Game::Runtime::Services::SaveLoad::Repository> repository;
    std::unique_ptr<Game::Runtime::Services::SaveLoad::Migration::MigrationDataManager> migrations;
    std::unique_ptr<Game::Runtime::Services::SaveLoad::SaveLoadManager> saves;
    std::unique_ptr<Scene> scene;
    NullLoader nullLoader;
};

}  // namespace LeaderboardTesting
