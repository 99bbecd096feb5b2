/*
 * Sets up what the provider tests run on: a generated map list, the connected providers, and
 * process-wide services put into a known state. A test passes a configuration from MakeConfig and
 * its own GameStateData to LoadScope, which builds a Scope and loads the providers in their
 * required order. The providers write location, train and quest records back into that
 * GameStateData, which is how one scope hands over to the next. SetUp and TearDown bracket this by
 * replacing and then restoring the clock, preferences, remote values and analytics.
 */
#pragma once
// A gameplay scope's data providers over a small location list, with a temporary preference
// store, a simulated clock and a captured analytics stream.
#include "frame/config/MainConfig.h"
#include "frame/config/UnlockBranchMainQuestConfig.h"
#include "frame/providers/GameDataProvider.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/PlayerStatsDataProvider.h"
#include "frame/providers/QuestDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/providers/TutorialDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "frame/save/data/GameStateData.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/AnalyticsSink.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/locations/ProgressionChainBuilder.h"
#include "shared/time/TimeExtensions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ProvidersTesting {

using namespace Game::Runtime::Data;
using namespace Game::Runtime::Data::Providers;
using Configs::MainConfig;
using Game::Runtime::Gameplay::Locations::LocationSlotResolver;
using Game::Runtime::Gameplay::Locations::ProgressionChainBuilder;

// A main quest of another kind than the branch opening.
struct VisitQuest : Configs::MainQuestKind<VisitQuest> {
    MainQuestType Type() const override { return MainQuestType::VisitStation; }
    RAILTRIP_FIELDS(VisitQuest, id)
};

inline Configs::MainQuestConfigPtr Quest(const std::string& id, bool unlockBranch) {
    Configs::MainQuestConfigPtr quest;
    if (unlockBranch)
        quest = std::make_shared<Configs::UnlockBranchMainQuestConfig>();
    else
        quest = std::make_shared<VisitQuest>();
    quest->id = id;
    return quest;
}

// Locations in LocationID order with the given maximum levels; one balance variant each with
// two stations and the quest list v, u, v, u (u opens a branch).
inline MainConfig MakeConfig(const std::vector<int32_t>& maxLevels) {
    MainConfig config;
    for (size_t i = 0; i < maxLevels.size(); ++i) {
        Configs::LevelConfig::MapCollections map;
        map.LocationID = static_cast<LocationID>(i);
        // The maximum level of a location is the length of this list, so a 5 gives five entries;
        // their values stay 0.
        map.OpenBuildingRequirements.assign(static_cast<size_t>(maxLevels[i]), 0);
        map.Preview = "preview_" + std::to_string(i);
        map.CoinsMultiplier = static_cast<int32_t>(i) + 1;
        map.TrainLocation.StartSplinePercent = 0.4f;
        map.TrainLocation.StartLocationDirection = SplineDirection::Backward;
        Configs::BalanceConfig balance;
        // Ids follow the map index: location 0 gets stations 0 and 1, location 3 gets 30 and 31,
        // so no two maps share one.
        balance.StationsConfig.StationId = {static_cast<StationID>(i * 10), static_cast<StationID>(i * 10 + 1)};
        balance.Stations.resize(2);
        // Only the second station has upgrades, which lets a test tell which entry a lookup
        // returned.
        balance.Stations[1].Upgrades.resize(3);
        // The null entry in the middle still takes a place, so q3 is fourth and q4 fifth.
        balance.Quest.Main.QuestConfigs = {Quest("q1", false), Quest("q2", true), nullptr, Quest("q3", false),
                                           Quest("q4", true)};
        map.Balances.push_back(balance);
        config.Level.Maps.push_back(map);
    }
    config.Level.FakeMapData.Preview = "coming_soon";
    return config;
}

inline std::vector<int32_t> ElevenMaps() { return {5, 4, 5, 5, 4, 5, 5, 5, 5, 5, 4}; }

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "railtrip-providers-XXXXXX").string();
        // mkdtemp writes the unique name over the six X characters, so it needs the string's own
        // buffer.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempFolder() {
        // The error_code form reports a failure without throwing, which a destructor must not do;
        // a folder that can't be removed is left behind.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// One gameplay scope's providers, wired as the container wires them.
struct Scope {
    explicit Scope(const MainConfig& config)
        : resolver(config),
          builder(resolver),
          playerStats(config, resolver),
          quests(container),
          locations(playerStats, quests, container, config, builder, resolver),
          train(container, config),
          gameData(locations, tutorial, playerStats, train, config) {
        // quests, locations and train got the container while it was still empty, so they can look
        // gameData up only after this point, not in their constructors.
        container.BindInstance(gameData);
        container.Build();
    }

    // The loaders' order: player stats, tutorial, locations, train stats, quests.
    void Load(GameStateData& state) {
        // The current location comes first because locations, train and quests keep their records
        // under its key.
        playerStats.SetData(state.CurrentLocation);
        // value_or passes a temporary, so steps completed in the scope do not reach the state.
        tutorial.SetData(state.CompletedTutorials.value_or(std::vector<std::string>{}));
        locations.SetData(state.Locations);
        train.SetData(state.TrainStats);
        quests.SetData(state.LocationQuests);
    }

    // Members are constructed in the order declared here, so each stands after those its
    // constructor takes; gameData needs four of the other providers and comes last.
    LocationSlotResolver resolver;
    ProgressionChainBuilder builder;
    Engine::Di::Container container;
    PlayerStatsDataProvider playerStats;
    QuestDataProvider quests;
    LocationDataProvider locations;
    TrainStatsDataProvider train;
    TutorialDataProvider tutorial;
    GameDataProvider gameData;
};

class ProvidersTest : public testing::Test {
protected:
    static constexpr double Start = 1'700'000'000.0;  // 22:13:20 UTC

    void SetUp() override {
        Engine::Clock::UseSimulated(Start);
        Engine::Time::Reset();
        Engine::AnalyticsSink::SetFileEnabled(false);
        Engine::PlayerPrefs::Open(_folder.Path());
        Game::Runtime::Util::Extensions::TimeExtensions::ResetOffset();
        Game::Runtime::Services::RemoteConfig::RemoteConfigService::RestoreDefaults();
        Game::Runtime::Services::Analytics::GameAnalyticsService::Reset();
        Game::Runtime::Services::Analytics::GameAnalyticsService::Instance().OnGameStart(false);
    }
    void TearDown() override {
        Game::Runtime::Services::Analytics::GameAnalyticsService::Reset();
        Game::Runtime::Services::RemoteConfig::RemoteConfigService::RestoreDefaults();
        // _folder is destroyed after TearDown, so the store is closed while its directory still
        // exists.
        Engine::PlayerPrefs::Close();
        Engine::AnalyticsSink::SetFileEnabled(true);
        Engine::Clock::UseSystem();
        Engine::Time::Reset();
    }

    // A scope over `config` loaded from `state` (the state outlives the scope).
    std::unique_ptr<Scope> LoadScope(const MainConfig& config, GameStateData& state) {
        // The providers are handed one another at construction, so the scope lives on the heap and
        // keeps one address while its ownership passes to the test.
        auto scope = std::make_unique<Scope>(config);
        scope->Load(state);
        return scope;
    }

    TempFolder _folder;
};

}  // namespace ProvidersTesting
