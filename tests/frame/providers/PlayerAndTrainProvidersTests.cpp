/*
 * Checks the player, train, quest, booster and tutorial providers, together with the balance
 * lookup. The saved location key is resolved first, and the train's coins and place and the quest
 * records are then kept under that key, so a test can move between locations by writing another
 * key to the state and loading a new scope. Refusals are checked along with what they must leave
 * alone: balances, events and stored records.
 */
#include "frame/providers/BoosterDataProvider.h"
#include "frame/providers/ProvidersFixture.h"

#include "platform/core/Log.h"

namespace ProvidersTesting {

using Configs::ResourceCost;

TEST_F(ProvidersTest, SavedKeysChooseTheCurrentInstance) {
    const MainConfig config = MakeConfig(ElevenMaps());
    struct Case { std::optional<std::string> saved; LocationID id; const char* key; int32_t cycle; int32_t abs; bool warns; };
    // A key is a location name with an optional cycle after the underscore. Desert_2 is slot 1 of
    // cycle 2, 2 * 11 + 1 = 23, and zen_1 is slot 6 of cycle 1, 11 + 6 = 17, found in spite of its
    // case. Green_0 loses its suffix, because cycle 0 is written without one. A missing key falls
    // back to Green silently, an unreadable one with a warning.
    for (const auto& c : std::vector<Case>{
             {"Desert_2", LocationID::Desert, "Desert_2", 2, 23, false},
             {"Green_0", LocationID::Green, "Green", 0, 0, false},
             {"zen_1", LocationID::Zen, "Zen_1", 1, 17, false},
             {std::nullopt, LocationID::Green, "Green", 0, 0, false},
             {"Desert_x", LocationID::Green, "Green", 0, 0, true},
             {"Fake", LocationID::Green, "Green", 0, 0, true},
             {"42", LocationID::Green, "Green", 0, 0, true},
         }) {
        Engine::LogCapture log;
        GameStateData state;
        state.CurrentLocation = c.saved;
        auto scope = LoadScope(config, state);
        const auto& stats = scope->playerStats;
        const std::string label = c.saved.value_or("(none)");
        EXPECT_EQ(stats.CurrentLocation, c.id) << label;
        EXPECT_EQ(stats.CurrentLocationName, c.key) << label;
        EXPECT_EQ(stats.CycleIndex, c.cycle) << label;
        EXPECT_EQ(stats.AbsoluteLocationIndex, c.abs) << label;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.warns ? 1u : 0u) << label;
        // The scene can start: the location has its record and its balance.
        EXPECT_TRUE(state.Locations->contains(c.key)) << label;
        EXPECT_TRUE(scope->gameData.HasBalance()) << label;
    }

    // A location that is no longer configured starts on the first one.
    const MainConfig twoMaps = MakeConfig({3, 3});
    GameStateData state;
    state.CurrentLocation = "Mountains_1";
    auto scope = LoadScope(twoMaps, state);
    EXPECT_EQ(scope->playerStats.CurrentLocationName, "Green");
    EXPECT_EQ(scope->playerStats.GetData(), "Green");
}

TEST_F(ProvidersTest, NextLocationKeyWrapsIntoCycles) {
    const MainConfig config = MakeConfig(ElevenMaps());
    struct Case { int32_t abs; const char* key; };
    // An index splits into cycle and slot by the eleven maps: 11 is Green in cycle 1 and 12 is
    // Desert in cycle 1. Minus one wraps to slot 10 of cycle 0 and so has no suffix.
    for (auto [abs, key] : std::initializer_list<Case>{{-1, "BackToSchool"}, {11, "Green_1"}, {12, "Desert_1"}, {3, "Islands"}}) {
        GameStateData state;
        auto scope = LoadScope(config, state);
        EXPECT_EQ(scope->playerStats.GetData(), "Green");
        scope->playerStats.SetNextLocationIndex(abs);
        EXPECT_EQ(scope->playerStats.GetData(), key) << abs;
    }
}

TEST_F(ProvidersTest, LoginDaysCountEachUtcDayOnce) {
    const MainConfig config = MakeConfig({3});
    GameStateData state;
    EXPECT_EQ(LoadScope(config, state)->playerStats.LoginDays, 1);
    EXPECT_EQ(LoadScope(config, state)->playerStats.LoginDays, 1);
    // From 22:13:20 to 00:13:20, so the date changes although far less than 24 hours pass. The
    // count goes by calendar days, not by time since the last login.
    Engine::Clock::Advance(2 * 3600);  // past midnight UTC
    auto scope = LoadScope(config, state);
    EXPECT_EQ(scope->playerStats.LoginDays, 2);
    EXPECT_EQ(scope->playerStats.InstallDate, static_cast<int64_t>(Start));

    // A text that is no number is replaced by the present time, Start + 7200, which is also
    // written back, so the next load finds a number.
    Engine::PlayerPrefs::SetString("install_time", "soon");
    Engine::LogCapture log;
    EXPECT_EQ(LoadScope(config, state)->playerStats.InstallDate, static_cast<int64_t>(Start) + 7200);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("install_time"), std::to_string(static_cast<int64_t>(Start) + 7200));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

TEST_F(ProvidersTest, CoinsAndPlacesArePerLocationKey) {
    const MainConfig config = MakeConfig(ElevenMaps());
    GameStateData state;
    {
        auto scope = LoadScope(config, state);
        const auto& record = scope->train.CurrentData();
        // With no saved record the train takes levels of 1, and its place comes from the map:
        // StartSplinePercent 0.4 and a backward direction, held as -1.
        EXPECT_EQ(record.SpeedLevel, 1);
        EXPECT_EQ(record.CapacityLevel, 1);
        EXPECT_EQ(record.FuelLevel, 1);
        EXPECT_FLOAT_EQ(record.FuelAmount, 1.0f);
        EXPECT_FLOAT_EQ(record.LocationSplineProgress, 0.4f);
        EXPECT_EQ(record.LocationTrainDirection, -1);
        scope->train.AddCurrency(120);
        scope->train.SetCurrentTrainPosition(2, 3, 0.75f, 1);
        scope->playerStats.SetNextLocationIndex(12);
        state.CurrentLocation = scope->playerStats.GetData();
    }
    {
        auto scope = LoadScope(config, state);
        EXPECT_EQ(scope->train.MyCurrency(), 0);
        // Still false because Desert_1 has no stored place yet, and the one of Green must not leak
        // into it.
        EXPECT_FALSE(scope->train.GetTrainLocation().IsChangedLocationData);
        scope->train.AddCurrency(7);
        state.CurrentLocation = "Green";
    }
    auto scope = LoadScope(config, state);
    EXPECT_EQ(scope->train.MyCurrency(), 120);
    const auto place = scope->train.GetTrainLocation();
    EXPECT_EQ(place.BranchIndex, 2);
    EXPECT_EQ(place.SplineIndex, 3);
    EXPECT_FLOAT_EQ(place.SplineProgress, 0.75f);
    EXPECT_EQ(place.Direction, 1);
    EXPECT_TRUE(place.IsChangedLocationData);
    EXPECT_EQ(state.TrainStats->at("Desert_1").Currency, 7);
}

TEST_F(ProvidersTest, SpendingRefusesWithoutChangingAnything) {
    const MainConfig config = MakeConfig({3});
    GameStateData state;
    auto scope = LoadScope(config, state);
    auto& train = scope->train;
    std::vector<int32_t> balances;
    auto sub = train.ChangeCurrencyEvent.Subscribe([&](int32_t b) { balances.push_back(b); });

    struct Case { int32_t balance; int32_t spend; bool ok; int32_t after; };
    // Amounts of zero or less are refused, so a negative price cannot add coins. Spending the
    // exact balance is allowed and leaves 0; 51 out of 50 is not.
    for (auto [balance, spend, ok, after] : std::initializer_list<Case>{
             {0, 1, false, 0}, {0, 0, false, 0}, {50, 0, false, 50}, {50, -5, false, 50}, {50, 51, false, 50}, {50, 50, true, 0}}) {
        train.CurrentData().Currency = balance;
        balances.clear();
        EXPECT_EQ(train.TrySpendCurrency(spend), ok) << balance << " - " << spend;
        EXPECT_EQ(train.MyCurrency(), after);
        EXPECT_EQ(balances.size(), ok ? 1u : 0u);
    }

    // A balance stops at the edge of its range instead of wrapping into a debt.
    train.CurrentData().Currency = 2'147'483'000;
    train.AddCurrency(1'000'000);
    EXPECT_EQ(train.MyCurrency(), 2'147'483'647);
}

TEST_F(ProvidersTest, ResourceEventsComeInOrder) {
    const MainConfig config = MakeConfig({3});
    GameStateData state;
    auto scope = LoadScope(config, state);
    auto& train = scope->train;
    std::vector<std::string> events;
    std::vector<ResourceCost> lastList;
    auto s1 = train.ChangeCurrencyEvent.Subscribe([&](int32_t) { events.push_back("currency"); });
    auto s2 = train.ChangeResourcesAmountEvent.Subscribe([&](const std::vector<ResourceCost>& list) {
        events.push_back("list");
        lastList = list;
    });
    auto s3 = train.OnUpdateResourceEvent.Subscribe([&](ResourceType) { events.push_back("resource"); });

    train.UpdateResources();
    EXPECT_EQ(lastList, (std::vector<ResourceCost>{{ResourceType::Coin, 0}}));

    events.clear();
    train.AddResource({ResourceType::Coin, 30});
    // Coins send their own event before the list, while Oil below sends the list first and its own
    // event last.
    EXPECT_EQ(events, (std::vector<std::string>{"currency", "list"}));

    events.clear();
    train.AddResource({ResourceType::Oil, 4});
    EXPECT_EQ(events, (std::vector<std::string>{"list", "resource"}));
    EXPECT_EQ(lastList, (std::vector<ResourceCost>{{ResourceType::Coin, 30}, {ResourceType::Oil, 4}}));

    events.clear();
    // The coins would suffice, but 5 oil is more than the 4 held. The whole cost is checked before
    // anything is taken, so the ten coins stay and nobody is notified.
    EXPECT_FALSE(train.TrySpendResources({{ResourceType::Coin, 10}, {ResourceType::Oil, 5}}));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(train.TrySpendResources({{ResourceType::Coin, 10}, {ResourceType::Oil, 4}}));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "currency");
    EXPECT_EQ(events.back(), "list");
    EXPECT_EQ(train.MyCurrency(), 20);
    EXPECT_EQ(train.Resources.Get(ResourceType::Oil), 0);
    EXPECT_EQ(train.Resources.Get(ResourceType::Wood), 0);
    EXPECT_TRUE(train.CanAffordResources({}));

    train.AddAllResources(3);
    EXPECT_EQ(train.Resources.Get(ResourceType::Oil), 3);
    EXPECT_EQ(train.MyCurrency(), 20);
}

TEST_F(ProvidersTest, WagonTableReplaysCapacityLevels) {
    MainConfig config = MakeConfig({3});
    config.BaseStats.StartCapacity = 5;
    config.BaseStats.NextWagonAddCapacity = 2;
    auto& wagon = config.Level.Maps[0].Upgrade.Wagon;
    wagon.AddWagonCapacityValue = 5;
    wagon.MaxCapacityHeadWagon = 10;
    wagon.MaxCapacitySimpleWagon = 15;
    config.Level.Maps[0].Train.MaxWagonCount = 3;

    struct Case { int32_t capacityLevel; std::vector<int32_t> seats; int32_t nextWagonLevel; };
    // Each level above 1 adds 5 seats to the last wagon while they fit; otherwise it opens a new
    // wagon with 2. The head goes from 5 to 10 and is full, so level 3 opens a second wagon with
    // 2, which grows to 7 and 12. Another 5 would make 17, over the limit of 15, so level 6 opens
    // the third.
    for (const auto& c : std::vector<Case>{
             {1, {5}, 2},
             {2, {10}, 2},
             {3, {10, 2}, 3},
             {4, {10, 7}, 3},
             {6, {10, 12, 2}, 5},
         }) {
        GameStateData state;
        auto scope = LoadScope(config, state);
        scope->train.SetCapacityLvl(c.capacityLevel);
        std::vector<int32_t> seats;
        for (const auto& [index, count] : scope->train.Wagons()) seats.push_back(count);
        EXPECT_EQ(seats, c.seats) << "capacity level " << c.capacityLevel;
        EXPECT_EQ(scope->train.CalculateNextWagonCapacityRequiredLevel(), c.nextWagonLevel) << c.capacityLevel;
    }

    GameStateData state;
    auto scope = LoadScope(config, state);
    EXPECT_EQ(scope->train.GetMaxTrainCapacity(), 15 + 2 * 10);
    struct Stored { int32_t saved; int32_t kept; };
    // A new train has one wagon with 5 seats, so a saved 9 is cut to 5, and a negative count reads
    // as 0.
    for (auto [saved, kept] : std::initializer_list<Stored>{{3, 3}, {9, 5}, {-2, 0}}) {
        scope->train.CurrentData().CurrentPassengersCount = saved;
        EXPECT_EQ(scope->train.GetStoredPassengers(), kept) << saved;
    }
}

TEST_F(ProvidersTest, QuestRecordsAreStoredOnlyWhenStarted) {
    const MainConfig config = MakeConfig({3});
    GameStateData state;
    auto scope = LoadScope(config, state);
    auto& quests = scope->quests;
    ASSERT_TRUE(state.LocationQuests->contains("Green"));

    QuestData record;
    // True means the quest is new: the record is filled with its id but not stored, which is why
    // asking again gives true again.
    EXPECT_TRUE(quests.GetQuestDataForCurrentLocation("q1", record));
    EXPECT_EQ(record.id, "q1");
    EXPECT_TRUE(quests.GetQuestDataForCurrentLocation("q1", record));  // not stored yet

    record.CurrentValue = 4;
    // Starting is what stores the record, progress of 4 included; from here the answer is false
    // and the stored values come back.
    quests.OnStartQuest(record);
    QuestData running;
    EXPECT_FALSE(quests.GetQuestDataForCurrentLocation("q1", running));
    EXPECT_EQ(running.CurrentValue, 4);

    quests.OnCompleteQuest("q1");
    QuestData done;
    // A leftover value that must be wiped: a completed quest answers false and resets the record
    // to an empty one, so the caller can tell it from a running quest.
    done.CurrentValue = 99;
    EXPECT_FALSE(quests.GetQuestDataForCurrentLocation("q1", done));
    EXPECT_EQ(done, QuestData{});
    EXPECT_EQ(quests.GetCurrentLocationCompletedQuestsCount(), 1);
}

// A list that moved its quests gives them new numbers; what was saved under the old number of the
// same quest is kept, and a quest of another name is not mistaken for it.
TEST_F(ProvidersTest, QuestRecordsSavedUnderAnOldNumberAreKept) {
    const MainConfig config = MakeConfig({3});
    GameStateData state;
    auto scope = LoadScope(config, state);
    auto& quests = scope->quests;
    // Taken after the load, which creates the entry for Green. It refers into the state, so what
    // is put in here is what the provider finds.
    auto& group = (*state.LocationQuests)["Green"][0];
    group.CompletedQuests->insert("6_DeliveryPassengers_Police");
    QuestData running;
    running.id = "13_DeliveryWagon_Generator_Hospital";
    running.StartValue = 1;
    running.CurrentValue = 2;
    group.CurrentQuests->TryAdd("13_DeliveryWagon_Generator_Hospital", running);

    QuestData record;
    // The number before the first underscore is ignored when names are compared: 6_ and 12_ carry
    // the same name, so the completed mark moves to the new key and the old one goes.
    EXPECT_FALSE(quests.GetQuestDataForCurrentLocation("12_DeliveryPassengers_Police", record));
    EXPECT_EQ(record, QuestData{}) << "completed under its old number";
    EXPECT_FALSE(group.CompletedQuests->contains("6_DeliveryPassengers_Police"));

    EXPECT_FALSE(quests.GetQuestDataForCurrentLocation("16_DeliveryWagon_Generator_Hospital", record));
    EXPECT_EQ(record.id, "16_DeliveryWagon_Generator_Hospital");
    EXPECT_EQ(record.StartValue, 1);
    EXPECT_EQ(record.CurrentValue, 2) << "the running quest goes on from its saved progress";
    EXPECT_FALSE(group.CurrentQuests->contains("13_DeliveryWagon_Generator_Hospital"));

    // The first shares number 13 but not the name, the second has the name without a number, and
    // the third was never saved. None may take over a saved record.
    for (const char* other : {"13_DeliveryWagon_Generator_Police", "DeliveryPassengers_Police", "9_UnlockBranch_B"}) {
        EXPECT_TRUE(quests.GetQuestDataForCurrentLocation(other, record)) << other << " is a new quest";
        EXPECT_EQ(record.CurrentValue, 0) << other;
    }
    EXPECT_EQ(quests.GetCurrentLocationCompletedQuestsCount(), 1);
}

TEST_F(ProvidersTest, BalanceVariantFallsBackToTheFirst) {
    const MainConfig config = MakeConfig({3});
    GameStateData state;
    auto scope = LoadScope(config, state);  // BalanceConfigIndex is 1; the location has one variant
    EXPECT_EQ(scope->gameData.LastBalanceVariant(), 0);
    EXPECT_EQ(scope->gameData.GetStationConfig(StationID::Police).Upgrades.size(), 3u);
    EXPECT_THROW(scope->gameData.GetStationConfig(StationID::Mosque), std::out_of_range);
    EXPECT_EQ(scope->gameData.CurrentQuestConfig().QuestConfigs.size(), 5u);

    MainConfig twice = MakeConfig({3});
    twice.Level.Maps[0].Balances[0].StationsConfig.StationId = {StationID::Airport, StationID::Airport};
    GameStateData other;
    Engine::LogCapture log;
    auto second = LoadScope(twice, other);
    // The repeated station is reported once, while loading, and the first entry wins: it has no
    // upgrades, while the second has three.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(second->gameData.GetStationConfig(StationID::Airport).Upgrades.empty());
}

TEST_F(ProvidersTest, BoostersAndTutorialStepsAreKeptOnce) {
    BoosterEvents manager;
    BoosterDataProvider boosters(manager);
    manager.OnAddBooster.Invoke(BoosterType::X2Profit, 60);
    Engine::Clock::Advance(10);
    manager.OnAddBooster.Invoke(BoosterType::X2Profit, 60);
    manager.OnAddBooster.Invoke(BoosterType::SpeedMultiplier, 5);
    ASSERT_EQ(boosters.GetData().size(), 2u);
    // Adding a running booster restarts it from the present time: 10 + 60 = 70 after Start, not
    // 120, and there is still one record of that type.
    EXPECT_EQ(boosters.GetData()[0].BoosterEndTime, static_cast<int32_t>(Start) + 70);
    manager.OnRemoveBooster.Invoke(BoosterType::X2Profit);
    EXPECT_EQ(boosters.GetData(), (std::vector<BoosterData>{{BoosterType::SpeedMultiplier, static_cast<int32_t>(Start) + 15}}));
    // Dispose ends the subscription, so the removal below goes unheard and the record stays.
    boosters.Dispose();
    manager.OnRemoveBooster.Invoke(BoosterType::SpeedMultiplier);
    EXPECT_EQ(boosters.GetData().size(), 1u);

    TutorialDataProvider tutorial;
    tutorial.CompletedTutorStep("ShowControlTrainStep");
    // Repeating a step adds nothing, and the lookup is case-sensitive.
    tutorial.CompletedTutorStep("ShowControlTrainStep");
    EXPECT_EQ(tutorial.CompletedTutorials(), (std::vector<std::string>{"ShowControlTrainStep"}));
    EXPECT_FALSE(tutorial.IsStepCompleted("showcontroltrainstep"));
}

}  // namespace ProvidersTesting
