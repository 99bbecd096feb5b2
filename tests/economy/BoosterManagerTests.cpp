// Timed boosters: one per type, appended by exact seconds, ended by their countdown on game time,
// followed by the saved list, made permanent by unlimited capacity; the profit boosts sold for
// gems and brought back from the save.
#include "EconomyFixture.h"

namespace EconomyTest {
namespace {

class Boosters : public EconomyTestBase {};

// Writes down what the manager raises, in order. The handlers capture this, so the object must
// stay where it was built. Declare it after the Economy it listens to, so that it is destroyed
// first.
struct Recorded {
    int collection = 0;
    std::vector<std::pair<BoosterType, int32_t>> added;
    std::vector<BoosterType> removed;
    Engine::SubscriptionBag bag;
    explicit Recorded(BoosterManager& m) {
        bag += m.ChangeBoosterCollection.Subscribe([this](BoosterType) { ++collection; });
        bag += m.OnAddBooster.Subscribe([this](BoosterType t, int32_t s) { added.emplace_back(t, s); });
        bag += m.OnRemoveBooster.Subscribe([this](BoosterType t) { removed.push_back(t); });
    }
};

TEST_F(Boosters, ActivateOncePerTypeAppendExactSecondsAndSaveTheEnd) {
    Economy e;
    Recorded r(e.Boosters);
    Booster* booster = nullptr;
    // The row of this type has a cycle of 120 s, which is what the -1 turns into.
    ASSERT_TRUE(e.Boosters.TryActiveBooster(BoosterType::SpeedMultiplier, booster, -1));
    EXPECT_EQ(e.Boosters.GetActiveRemainingTime(BoosterType::SpeedMultiplier), 120) << "below 0 runs one cycle";

    EXPECT_FALSE(e.Boosters.TryActiveBooster(BoosterType::SpeedMultiplier, booster, 30)) << "already running";
    // A refused start leaves null in the out pointer, so callers must look at the result before
    // using it.
    EXPECT_EQ(booster, nullptr);
    // The append is exact, 120 + 45 = 165, and is not rounded up to whole cycles. The bar grows to
    // the same 165, unlike that of a booster built directly with a longer time.
    ASSERT_TRUE(e.Boosters.TryActiveOrAppendBooster(BoosterType::SpeedMultiplier, booster, 45, true));
    EXPECT_EQ(e.Boosters.GetActiveRemainingTime(BoosterType::SpeedMultiplier), 165);
    EXPECT_FLOAT_EQ(booster->MaxTime, 165.0f);
    EXPECT_EQ(r.collection, 1) << "an append is no change of the collection";
    // The add event is raised by an append too, and carries the whole time left, not the seconds
    // added: 165, not 45.
    EXPECT_EQ(r.added, (std::vector<std::pair<BoosterType, int32_t>>{{BoosterType::SpeedMultiplier, 120},
                                                                      {BoosterType::SpeedMultiplier, 165}}));
    ASSERT_EQ(e.Saved.GetData().size(), 1u);
    // The save holds the moment of the end, not a duration. No time has passed in this test, so it
    // is exactly now plus 165.
    EXPECT_EQ(e.Saved.GetData()[0].BoosterEndTime, Now() + 165);

    float value = 0.0f;
    EXPECT_TRUE(e.Boosters.TryGetBoostValue(value, BoosterType::SpeedMultiplier));
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(Boosters, ATypeWithoutARowNeverRuns) {
    Economy e;
    Booster* booster = nullptr;
    EXPECT_FALSE(e.Boosters.TryActiveBooster(BoosterType::InfiniteFuel, booster, 60));
    float value = 0.0f;
    EXPECT_FALSE(e.Boosters.TryGetBoostValue(value, BoosterType::InfiniteFuel));
    // The variable started at 0, so the call wrote the 1 itself. As a multiplier, 1 leaves a value
    // unchanged, and a caller that ignores the false result gets no boost.
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(e.Boosters.GetBoosterActiveTime(BoosterType::InfiniteFuel), 0);
    EXPECT_TRUE(e.Saved.GetData().empty());
}

TEST_F(Boosters, TheCountdownEndsTheBoosterAndDropsItsSavedEntry) {
    Economy e;
    Recorded r(e.Boosters);
    Booster* booster = nullptr;
    ASSERT_TRUE(e.Boosters.TryActiveBooster(BoosterType::PassengerMagnet, booster, 3));
    PassSeconds(2);
    EXPECT_TRUE(e.Boosters.IsHasBooster(BoosterType::PassengerMagnet));
    EXPECT_EQ(e.Boosters.GetActiveRemainingTime(BoosterType::PassengerMagnet), 1);
    // The booster ends exactly on its third second, with no extra tick at zero.
    PassSeconds(1);
    EXPECT_FALSE(e.Boosters.IsHasBooster(BoosterType::PassengerMagnet));
    // One change for the start and one for the end.
    EXPECT_EQ(r.collection, 2);
    EXPECT_EQ(r.removed, std::vector<BoosterType>{BoosterType::PassengerMagnet});
    EXPECT_TRUE(e.Saved.GetData().empty());
    // The type can run again once it has ended.
    EXPECT_TRUE(e.Boosters.TryActiveBooster(BoosterType::PassengerMagnet, booster, 5));
}

TEST_F(Boosters, ThePausedPlayerTimeHoldsTheCountdown) {
    Economy e;
    Booster* booster = nullptr;
    ASSERT_TRUE(e.Boosters.TryActiveBooster(BoosterType::SpeedMultiplier, booster, 10));
    e.PlayerTime.Pause();
    // The clock and the ticks go on during the pause, for twice the length of the booster. Only
    // the paused player time keeps the 10 seconds untouched.
    PassSeconds(20);
    EXPECT_EQ(e.Boosters.GetActiveRemainingTime(BoosterType::SpeedMultiplier), 10);
    e.PlayerTime.Resume();
    // The full 10 seconds are still to run after the pause, and they end the booster.
    PassSeconds(10);
    EXPECT_FALSE(e.Boosters.IsHasBooster(BoosterType::SpeedMultiplier));
}

TEST_F(Boosters, TheBarCoversWholeCycles) {
    struct Case { int32_t seconds; float maxTime; int32_t appends; };
    // The bar is the smallest number of whole cycles that covers the time, and the appends are the
    // cycles after the first. With a cycle of 120, 300 s needs three cycles, so 360 and 2 appends,
    // while 121 s just spills into a second, so 240 and 1.
    for (auto c : std::initializer_list<Case>{{300, 360.0f, 2}, {120, 120.0f, 0}, {121, 240.0f, 1}, {5, 120.0f, 0}}) {
        Services::PlayerTime::PlayerTimeService time;
        Booster booster(BoosterType::SpeedMultiplier, c.seconds, 120, time);
        EXPECT_FLOAT_EQ(booster.MaxTime, c.maxTime) << c.seconds;
        EXPECT_EQ(booster.AppendsCount(), c.appends) << c.seconds;
    }
}

TEST_F(Boosters, UnlimitedCapacityMakesTheCapacityBoosterPermanent) {
    // Both starts must lead to the same permanent booster: one where a timed booster is running
    // and has to be replaced, and one where there is none.
    for (bool running : {true, false}) {
        Economy e;
        Recorded r(e.Boosters);
        Booster* booster = nullptr;
        if (running) {
            ASSERT_TRUE(e.Boosters.TryActiveBooster(BoosterType::AddictiveWagonCapacity, booster, 50));
        }
        e.Boosters.Run();
        EXPECT_EQ(e.Boosters.IsHasBooster(BoosterType::AddictiveWagonCapacity), running) << "nothing without the feature";
        // The unlock comes after Run, and no further call follows: the manager has to react to the
        // feature by itself.
        e.Features.Unlock(Services::Economy::PlayerFeatures::FeatureType::UnlimCapacity);
        EXPECT_TRUE(e.Boosters.IsHasBooster(BoosterType::AddictiveWagonCapacity)) << running;
        // A permanent booster reports 0 seconds left, as an absent one does, so only IsHasBooster
        // tells the two apart.
        EXPECT_EQ(e.Boosters.GetActiveRemainingTime(BoosterType::AddictiveWagonCapacity), 0) << running;
        // The remove event comes in both cases, even when no timed booster was there to be
        // removed.
        EXPECT_EQ(r.removed, std::vector<BoosterType>{BoosterType::AddictiveWagonCapacity}) << running;
        EXPECT_TRUE(e.Saved.GetData().empty()) << "a permanent booster has no end to save";
        PassSeconds(200);
        EXPECT_TRUE(e.Boosters.IsHasBooster(BoosterType::AddictiveWagonCapacity)) << running;
        // With a timed booster the one change came from its start, and the switch to permanent
        // adds none. Without one, the change comes from the permanent booster.
        EXPECT_EQ(r.collection, 1) << running;
    }
}

TEST_F(Boosters, ProfitBoostsAreSoldForGemsAndAppend) {
    Economy e;
    e.State.Gems = 40;
    int changes = 0;
    auto s = e.Profit.OnStateChanged.Subscribe([&] { ++changes; });
    EXPECT_TRUE(e.Profit.TryRunProfitMultiplier(0));
    EXPECT_TRUE(e.Profit.TryRunProfitMultiplier(0));
    EXPECT_EQ(e.Currency.Gems(), 0);
    // Each purchase adds the 600 s of the X2Profit row, and 20 gems are taken each time, which
    // uses up the 40.
    EXPECT_EQ(e.Profit.GetActiveTime(0), 1200) << "two times ten minutes";
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(HardReports(), (std::vector<std::pair<std::string, int64_t>>{{"spent", 20}, {"spent", 20}}));

    // A second set of services with its own save. It also becomes the source of the gem balance
    // for the analytics until it is destroyed.
    Economy poor;
    poor.State.Gems = 49;
    EXPECT_FALSE(poor.Profit.TryRunProfitMultiplier(2));
    EXPECT_EQ(poor.Currency.Gems(), 49);
    EXPECT_FALSE(poor.Boosters.IsHasBooster(BoosterType::X3Profit));
}

TEST_F(Boosters, AProfitBoostWithoutATableRowKeepsTheGems) {
    Economy e;
    // The rows are removed after the services were built, so there is no boost to start although
    // the wallet is full.
    e.Config.Booster.Items.clear();
    e.State.Gems = 100;
    EXPECT_FALSE(e.Profit.TryRunProfitMultiplier(1));
    EXPECT_EQ(e.Currency.Gems(), 100);
}

TEST_F(Boosters, SavedProfitBoostsComeBackWithMoreThanFourSecondsLeft) {
    struct Case { BoosterType type; int32_t left; bool restored; };
    // The limit lies between 4 and 5 seconds. An end 30 s in the past is not restored, and neither
    // is SpeedMultiplier with 100 s left, as this system brings back only the profit types.
    for (auto c : std::initializer_list<Case>{{BoosterType::X3Profit, 4, false},
                                              {BoosterType::X3Profit, 5, true},
                                              {BoosterType::X2Profit, 900, true},
                                              {BoosterType::X2Profit, -30, false},
                                              {BoosterType::SpeedMultiplier, 100, false}}) {
        Economy e;
        // The entry has to be in place before Init, which is the call that reads it.
        e.Saved.SetData(std::vector<Data::BoosterData>{{c.type, Now() + c.left}});
        e.Profit.Init();
        EXPECT_EQ(e.Boosters.IsHasBooster(c.type), c.restored) << Engine::EnumName(c.type) << " " << c.left;
        if (c.restored) {
            // The booster gets the time that was left, not a new cycle: 900 s stays 900 although
            // the row says 600.
            EXPECT_EQ(e.Boosters.GetActiveRemainingTime(c.type), c.left);
        }
    }
}

}  // namespace
}  // namespace EconomyTest
