/*
 * Drives the location provider through whole gameplay scopes and checks how saved records turn
 * into levels, next locations, progress points, station counts and play time. A test loads a scope
 * over a configuration and a GameStateData, acts on the provider, then reads its answers, its
 * events or the state. The provider works on the records inside that state, so a direct edit of
 * the state shows in its next answer, and a second scope over the same state goes on from the
 * first. Absolute indices run on across cycles: with eleven maps, slot 1 of the second cycle is
 * 12.
 */
#include "frame/providers/ProvidersFixture.h"

#include "platform/core/Log.h"

namespace ProvidersTesting {

TEST_F(ProvidersTest, FirstStartReachesLevelOneOnGreen) {
    const MainConfig config = MakeConfig(ElevenMaps());
    GameStateData state;
    Engine::AnalyticsRecorder recorder;
    auto scope = LoadScope(config, state);
    std::vector<std::pair<int32_t, bool>> levelUps;
    auto sub = scope->locations.LevelUpdateEvent.Subscribe([&](int32_t level, bool delay) { levelUps.emplace_back(level, delay); });

    ASSERT_TRUE(state.Locations.has_value());
    ASSERT_TRUE(state.Locations->contains("Green"));
    EXPECT_EQ(state.Locations->at("Green").LocationLevel, 0);

    // True means a first start: level 0 is raised to 1, the event carries no delay, and the start
    // is recorded without a finish, because no level was completed.
    EXPECT_TRUE(scope->locations.InitLocationData());
    EXPECT_EQ(scope->locations.LocationLevel(), 1);
    EXPECT_EQ(levelUps, (std::vector<std::pair<int32_t, bool>>{{1, false}}));
    EXPECT_EQ(recorder.Count("analytics", "level_finish"), 0u);
    EXPECT_EQ(recorder.Count("analytics", "level_start"), 1u);
    // The next start of the same location is not new.
    EXPECT_FALSE(LoadScope(config, state)->locations.InitLocationData());
}

TEST_F(ProvidersTest, LevelUpsFinishTheLocationOnce) {
    const MainConfig config = MakeConfig({3, 4});
    GameStateData state;
    Engine::AnalyticsRecorder recorder;
    auto scope = LoadScope(config, state);
    auto& locations = scope->locations;
    int events = 0;
    // The first event comes from InitLocationData and is the one allowed without delay; a later
    // event with delay false fails here.
    auto sub = locations.LevelUpdateEvent.Subscribe([&](int32_t, bool withDelay) { ++events; EXPECT_TRUE(withDelay || events == 1); });
    locations.InitLocationData();

    struct Branch { int32_t branch; int32_t level; bool open; };
    // Branch 0 and the negative branch are open from level 0, while a higher branch waits for the
    // level after its own number: branch 2 is shut at level 2 and open at level 3.
    for (auto [branch, level, open] : std::initializer_list<Branch>{
             {0, 0, true}, {2, 2, false}, {2, 3, true}, {-1, 0, true}, {-1, 4, true}, {1, 1, false}, {1, 2, true}}) {
        locations.SetLocationLevel(level);
        EXPECT_EQ(locations.IsOpenBranch(branch), open) << "branch " << branch << " at level " << level;
    }

    locations.SetLocationLevel(3);
    // Drops the level_start that InitLocationData recorded, so the zero count below speaks for
    // TryLevelUp alone.
    recorder.Clear();
    EXPECT_FALSE(locations.IsMaxLevel());
    // Green has a maximum of 3, and finishing it is stored as one level above that, 4. IsMaxLevel
    // is still false at 3 and turns true at 4, and this last step records a finish but no new
    // start.
    EXPECT_TRUE(locations.TryLevelUp(true));
    EXPECT_EQ(locations.LocationLevel(), 4);
    EXPECT_TRUE(locations.IsMaxLevel());
    EXPECT_EQ(recorder.Count("analytics", "level_finish"), 1u);
    EXPECT_EQ(recorder.Count("analytics", "level_start"), 0u);

    const int before = events;
    EXPECT_FALSE(locations.TryLevelUp(true));
    EXPECT_EQ(locations.LocationLevel(), 4);
    EXPECT_EQ(events, before);
}

TEST_F(ProvidersTest, GeneralLevelsFollowSaveOrder) {
    const MainConfig config = MakeConfig({5, 6, 7});
    struct Case { std::vector<std::pair<std::string, int32_t>> records; int32_t general; };
    // Records before the last kept one count up to their maximum, Green's 6 as 5. In the third
    // case Atlantis and Zen have no map among the three and Desert is at 0, so Green becomes the
    // last kept record and counts its full 6.
    for (const auto& c : std::vector<Case>{
             {{{"Green", 6}, {"Desert", 2}}, 5 + 2},
             {{{"Desert", 2}, {"Green", 6}}, 2 + 6},  // the last kept record counts uncapped
             {{{"Green", 6}, {"Atlantis", 3}, {"Desert", 0}, {"Zen", 4}}, 6},
         }) {
        GameStateData state;
        // Desert has a record in each case, so loading does not append one and the order stays
        // that of the save.
        state.CurrentLocation = "Desert";
        state.Locations.emplace();
        for (const auto& [key, level] : c.records) (*state.Locations)[key].LocationLevel = level;
        auto scope = LoadScope(config, state);
        EXPECT_EQ(scope->locations.GeneralLevel(), c.general) << c.records.front().first;
    }

    // The facade sums the maximum levels of the locations before the current one.
    GameStateData state;
    state.CurrentLocation = "Mountains";
    auto scope = LoadScope(config, state);
    scope->locations.SetLocationLevel(2);
    // No progress is saved for Green and Desert here, so their configured maxima are what counts:
    // 5 + 6, plus level 2 of Mountains, gives 13.
    EXPECT_EQ(scope->gameData.GetGeneralLevel(), 13);
    EXPECT_EQ(scope->gameData.GetMaxLevelOnLocation(1), 6);
}

TEST_F(ProvidersTest, PreviousLevelsAndAbsoluteInstances) {
    const MainConfig config = MakeConfig(ElevenMaps());
    GameStateData state;
    state.CurrentLocation = "Desert_1";
    state.Locations.emplace();
    (*state.Locations)["Green"].LocationLevel = 6;
    (*state.Locations)["Desert"].LocationLevel = 5;
    (*state.Locations)["Green_1"].LocationLevel = 2;
    (*state.Locations)["Islands"].LocationLevel = 0;
    auto scope = LoadScope(config, state);
    auto& locations = scope->locations;

    // Green is saved at 6 and Desert at 5, but they add their maxima 5 and 4, and Green_1 adds its
    // maximum 5 although it stands at 2. Islands at level 0 adds nothing, so the current location
    // starts at 14.
    EXPECT_EQ(locations.PreviousLocationsLevels, 5 + 4 + 5);
    EXPECT_EQ(locations.GetLocationProgressData().StartLevel, 14);
    EXPECT_EQ(locations.AbsoluteLocationIndex(), 12);
    // Minus one wraps to the last of the eleven slots, 10, yet stays in cycle 0.
    EXPECT_EQ(locations.GetMapSlot(-1), 10);
    EXPECT_EQ(locations.GetCycleOf(-1), 0);
    EXPECT_EQ(locations.GetLocationKeyByAbsolute(12), "Desert_1");
    EXPECT_EQ(locations.GetLocationKeyByAbsolute(23), "Desert_2");
    EXPECT_TRUE(locations.IsStartedByAbsolute(11));
    EXPECT_TRUE(locations.IsFinishedByAbsolute(1));
    EXPECT_FALSE(locations.IsFinishedByAbsolute(11));
    EXPECT_TRUE(locations.IsCurrentByAbsolute(12));
    EXPECT_EQ(locations.GetPreviewByAbsolute(13), "preview_2");
    EXPECT_EQ(locations.GetCoinsMultiplierByAbsolute(12), 2);
    EXPECT_EQ(locations.GetPlayedKeys(), (std::vector<std::string>{"Green", "Desert", "Green_1"}));
    EXPECT_TRUE(locations.IsCurrentOnFront());
    EXPECT_TRUE(locations.IsFinishedLocation(0));
    EXPECT_FALSE(locations.IsFinishedLocation(3));
    EXPECT_FALSE(locations.IsLocationStarted(7));  // no record at all
    EXPECT_EQ(locations.GetLocationNameByIndex(11), "");
}

TEST_F(ProvidersTest, NextLocationWithAndWithoutCycling) {
    const MainConfig config = MakeConfig({2, 2, 2});
    GameStateData state;
    state.CurrentLocation = "Desert";
    state.Locations.emplace();
    (*state.Locations)["Green"].LocationLevel = 3;
    (*state.Locations)["Desert"].LocationLevel = 3;
    auto scope = LoadScope(config, state);
    auto& locations = scope->locations;

    EXPECT_EQ(locations.GetNextLocationId(), 2);
    EXPECT_EQ(locations.GetNextLocationAbsoluteIndex(), 2);
    EXPECT_EQ(locations.GetNextLocationSprite(), "preview_2");
    EXPECT_TRUE(locations.HasNextLocationToOpen());
    (*state.Locations)["Mountains"].LocationLevel = 1;
    EXPECT_FALSE(locations.HasNextLocationToOpen());  // the player is no longer on the front
    EXPECT_EQ(locations.GetNextLocationAbsoluteIndex(), 3);  // every slot played: Green_1

    // This switch is static and outlives the scope; the fixture's TearDown restores the default
    // for the next test.
    Game::Runtime::Services::RemoteConfig::RemoteConfigService::LocationCycle = false;
    EXPECT_EQ(locations.GetNextLocationAbsoluteIndex(), -1);
    (*state.Locations)["Mountains"].LocationLevel = 0;
    EXPECT_EQ(locations.GetNextLocationAbsoluteIndex(), 2);
    EXPECT_EQ(locations.GetNextLocationId(), 2);
}

TEST_F(ProvidersTest, LevelTimeReadsTheOlderPreferenceOnlyInTheFirstCycle) {
    const MainConfig config = MakeConfig({3, 3});
    Engine::PlayerPrefs::SetFloat("cur_level_time_0", 40.0f);
    struct Case { const char* key; float expected; };
    // Green_1 sits in slot 0 like Green, so the older number-based key would match both. Green_1
    // must start from zero instead of taking the 40 left by the first cycle.
    for (auto [key, expected] : std::initializer_list<Case>{{"Green_1", 0.0f}, {"Green", 40.0f}}) {
        GameStateData state;
        state.CurrentLocation = key;
        auto scope = LoadScope(config, state);
        EXPECT_FLOAT_EQ(scope->locations.LevelTime(), expected) << key;
    }

    // A save stores the time under the current key, and the next scene goes on from it.
    GameStateData state;
    state.CurrentLocation = "Green_1";
    auto scope = LoadScope(config, state);
    Engine::PlayerPrefs::SetFloat("cur_level_time_Green_1", 12.5f);
    EXPECT_FLOAT_EQ(LoadScope(config, state)->locations.LevelTime(), 12.5f);
}

TEST_F(ProvidersTest, SaveRestampsOfflineTimeOnlyWhenAllowed) {
    const MainConfig config = MakeConfig({3});
    GameStateData state;
    auto scope = LoadScope(config, state);
    // GetData also writes into the record: with CanChangeOfflineTime off it leaves LastTime at 0,
    // with it on it stamps the simulated clock, which still stands at Start.
    scope->locations.GetData();
    EXPECT_EQ(state.Locations->at("Green").LastTime, 0);
    scope->locations.CanChangeOfflineTime = true;
    scope->locations.GetData();
    EXPECT_EQ(state.Locations->at("Green").LastTime, static_cast<int32_t>(Start));
}

TEST_F(ProvidersTest, StationsKeepInsertionOrder) {
    const MainConfig config = MakeConfig({3});
    GameStateData state;
    auto scope = LoadScope(config, state);
    auto& locations = scope->locations;
    int delivered = 0;
    auto sub = locations.OnPassengersDelivered.Subscribe([&] { ++delivered; });

    locations.TryRegisterStation(StationID::Hospital, false);
    // The event is raised even though no station can take the five passengers, and they are not
    // kept for later.
    locations.AddDeliveredPassengersRandomStation(5);  // nothing is open yet
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(locations.GetDeliveredPassengers(StationID::Hospital), 0);

    locations.TryRegisterStation(StationID::Police, true);
    locations.TryRegisterStation(StationID::Airport, true);
    locations.TrySetNewOpenedStation(StationID::Hospital);
    locations.TryRegisterStation(StationID::Hospital, false);  // an existing record takes the flag too
    // Hospital is shut again by the registration above, so Police and Airport are open and the
    // three passengers are expected on Police, the first registered of the two.
    locations.AddDeliveredPassengersRandomStation(3);
    locations.AddDeliveredPassengersOnStation(StationID::Airport, 4);
    EXPECT_EQ(delivered, 3);
    EXPECT_EQ(locations.GetDeliveredPassengers(StationID::Police), 3);
    EXPECT_EQ(locations.GetDeliveredPassengers(StationID::Airport), 4);
    EXPECT_FALSE(locations.IsStationOpened(StationID::Hospital));
    // The list holds the records in order of registration and does not look at the open flag, so
    // Hospital leads it.
    EXPECT_EQ(locations.OpenedStations(),
              (std::vector<StationID>{StationID::Hospital, StationID::Police, StationID::Airport}));
    EXPECT_EQ(LocationDataProvider::StationNameToID("aIrPoRt"), StationID::Airport);
    EXPECT_FALSE(LocationDataProvider::StationNameToID("Atlantis").has_value());

    (*state.Locations)["Desert"].Stations.emplace()["Mosque"].DeliveredPassengers = 10;
    (*state.Locations)["Islands"];  // a record without stations
    // The total covers all locations, not just the current one: 3 + 4 + 0 here, 10 from Desert and
    // nothing from Islands.
    EXPECT_EQ(locations.GetTotalDeliveredPassengers(), 17);
}

TEST_F(ProvidersTest, ProgressPointsEndAtTheLastBranchOpening) {
    const MainConfig config = MakeConfig({3});
    GameStateData state;
    auto scope = LoadScope(config, state);
    QuestData record;
    scope->quests.GetQuestDataForCurrentLocation("q1", record);
    scope->quests.OnStartQuest(record);
    scope->quests.OnCompleteQuest("q1");
    scope->quests.OnCompleteQuest("q2");
    scope->quests.OnCompleteQuest("q3");

    int ends = 0, changes = 0;
    auto endSub = scope->locations.OnEndQuests.Subscribe([&] { ++ends; });
    auto changeSub = scope->locations.OnChangeLocationProgressEvent.Subscribe([&](const auto&) { ++changes; });
    scope->locations.InitLocationData();
    const auto& progress = scope->locations.GetLocationProgressData();
    // Points are places counted from one in the quest list, and the null entry takes a place too:
    // q2 is second and q4, after the null and q3, is fifth.
    EXPECT_EQ(progress.Points, (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(progress.Completed, 3);
    EXPECT_EQ(progress.NextLocationIcon, "preview_0");  // one map only: the chain comes back to it
    EXPECT_EQ(ends, 0);
    scope->locations.AddCompletedQuest();
    EXPECT_EQ(ends, 0);
    // Completed goes from 3 to 4 and then 5. This second step reaches the last point, 5, and that
    // raises OnEndQuests.
    scope->locations.AddCompletedQuest();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(changes, 3);
}

}  // namespace ProvidersTesting
