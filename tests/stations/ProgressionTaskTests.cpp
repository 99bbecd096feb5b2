// Timed builds: the rows past a station's table, paying and the countdown on real time, a build
// that resumes (or ends) across a restart, and which missing resource the get-resources offer
// follows.
#include "frame/providers/ProvidersFixture.h"
#include "shared/timing/TimeInvoker.h"
#include "stations/StationUpgradeProvider.h"
#include "stations/progression/IProgressionTaskShortcuts.h"
#include "stations/progression/ProgressionManager.h"

#include <gtest/gtest.h>

using namespace ProvidersTesting;
using Game::Runtime::Gameplay::Stations::ProgressionManager;
using Game::Runtime::Gameplay::Stations::ProgressionTask;
using Game::Runtime::Gameplay::Stations::StationUpgradeProvider;
using Configs::ProgressionConfig;
using Configs::ResourceCost;
using TaskState = ProgressionTask::TaskState;

namespace {
// Moves the clock and the invoker together in steps of 0.25 s, since a build uses both the saved
// start time and the ticking countdown. The clock goes first, so a tick sees the new time. A
// length that is no multiple of 0.25 is rounded up: 0.3 runs two steps. The small margin keeps
// float rounding from adding a step.
void RunSeconds(float seconds) {
    auto& invoker = Utils::Timing::TimeInvoker::instance();
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.25f) {
        Engine::Clock::Advance(0.25);
        invoker.Tick(0.25f, 0.25f);
    }
}

// Builds one row per entry, with ticket cost and passenger count rising by one each, so a value
// tells which row was read: a ticket price of 11 and a capacity of 5 both belong to the second
// row.
Configs::UpgradeStationConfig Table(std::vector<ProgressionConfig> builds) {
    Configs::UpgradeStationConfig table;
    int32_t i = 0;
    for (auto& build : builds) {
        Configs::StationUpgrade row;
        row.TicketCost = 10 + i;
        row.PassangerCount = 4 + i;
        row.Produce = {ResourceType::Wood, 1};
        row.Require = std::move(build);
        table.Upgrades.push_back(row);
        ++i;
    }
    return table;
}
}  // namespace

TEST(StationUpgradeRows, PastTheTableCostsAndTimesGrowAndTheTimeNeverDropsBelowTheLastRow) {
    const ProgressionConfig last{{{ResourceType::Coin, 1000}, {ResourceType::Wood, 20}, {ResourceType::Oil, 0}}, 300};
    struct Case {
        int32_t k;
        int32_t coins, wood, seconds;
    };
    // Here k counts the rows past the table. The expected coins fit 20% growth per row, rounded to
    // the nearest 50: for k = 2, 1000 * 1.44 = 1440 becomes 1450. Wood gains 100 per row, and time
    // gains 60 s per row up to 600: k = 5 reaches 300 + 300 = 600, and k = 9 stays there.
    for (auto c : std::initializer_list<Case>{{1, 1200, 120, 360}, {2, 1450, 220, 420}, {5, 2500, 520, 600}, {9, 5150, 920, 600}}) {
        const auto build = StationUpgradeProvider::CalculateTimeAndResources(last, c.k);
        // Stops the test on a wrong size, because the next lines index both entries.
        ASSERT_EQ(build.Cost.size(), 2u) << "the oil line of 0 leaves, k=" << c.k;
        EXPECT_EQ(build.Cost[0], (ResourceCost{ResourceType::Coin, c.coins})) << c.k;
        EXPECT_EQ(build.Cost[1], (ResourceCost{ResourceType::Wood, c.wood})) << c.k;
        EXPECT_EQ(build.TimeSeconds, c.seconds) << c.k;
    }
    // A last build longer than the ten-minute cap keeps its own time past the table.
    const ProgressionConfig slow{{{ResourceType::Wood, 50}}, 900};
    for (int32_t k : {1, 3, 20}) EXPECT_EQ(StationUpgradeProvider::CalculateTimeAndResources(slow, k).TimeSeconds, 900) << k;
}

// Loads a provider scope and builds a manager that pays from its wallet. The tests share one saved
// record, which stands for the save file when a test plays a restart.
class BuildTaskTest : public ProvidersTest {
protected:
    void SetUp() override {
        ProvidersTest::SetUp();
        _scope = LoadScope(_config, _state);
        _manager = std::make_unique<ProgressionManager>(&_scope->train);
    }
    void TearDown() override {
        // The manager was given a pointer into the scope, so it goes first; the base fixture, set
        // up first, is torn down last.
        _manager.reset();
        _scope.reset();
        ProvidersTest::TearDown();
    }
    // Hands out the fixture's record by reference, so what a task writes shows up in _data, and a
    // later task reads what an earlier one left there.
    ProgressionTask::DataAccess Data() {
        return [this]() -> Game::Runtime::Data::ProgressionData& { return _data; };
    }
    TrainStatsDataProvider& Wallet() { return _scope->train; }

    MainConfig _config = MakeConfig({3});
    GameStateData _state;
    std::unique_ptr<Scope> _scope;
    std::unique_ptr<ProgressionManager> _manager;
    Game::Runtime::Data::ProgressionData _data;
};

TEST_F(BuildTaskTest, PayingSpendsEveryLineAndStartsTheCountdownAShortWalletChangesNothing) {
    const ProgressionConfig build{{{ResourceType::Coin, 100}, {ResourceType::Wood, 10}}, 60};
    auto& task = _manager->Get(this, build, Data(), "upgrade_Airport_2", true);
    task.Run();
    EXPECT_EQ(task.State(), TaskState::Resources);
    Wallet().AddResource({ResourceType::Coin, 150});
    // One wood short of the 10 needed while the coins suffice, so a payment made line by line
    // would show up as missing coins.
    Wallet().AddResource({ResourceType::Wood, 9});
    EXPECT_FALSE(task.CanRun());
    EXPECT_FALSE(task.TrySpendResources()) << "short of wood: no payment, no ad counted as one";
    EXPECT_EQ(task.State(), TaskState::Resources);
    EXPECT_EQ(Wallet().MyCurrency(), 150);
    EXPECT_EQ(_data.StartTime, 0);

    Wallet().AddResource({ResourceType::Wood, 1});
    EXPECT_TRUE(task.CanRun());
    EXPECT_TRUE(task.TrySpendResources());
    EXPECT_EQ(task.State(), TaskState::Progress);
    EXPECT_EQ(Wallet().MyCurrency(), 50);
    EXPECT_EQ(Wallet().Resources.Get(ResourceType::Wood), 0);
    EXPECT_EQ(_data.StartTime, static_cast<int64_t>(Start));
    EXPECT_TRUE(task.CanSkip());
    // 51 of the 60 seconds are gone, which leaves 9 and puts the build inside the stretch without
    // a skip.
    RunSeconds(51.0f);
    EXPECT_FALSE(task.CanSkip()) << "no skip in the last ten seconds";
    int completed = 0;
    auto done = task.OnComplete.Subscribe([&] { ++completed; });
    // Passes the end at 60 s by one second; the further 5 s below show that completion is not
    // raised again.
    RunSeconds(10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(task.State(), TaskState::Completed);
    RunSeconds(5.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(&_manager->Get(this, ProgressionConfig{}, Data(), "other", false), &task)
        << "an owner that has a task gets it back whatever it passes";
}

TEST_F(BuildTaskTest, AResumedBuildCountsFromTheSavedStartAndOneThatEndedWhileClosedRunsItsLastSecond) {
    struct Case {
        double closedFor;
        int32_t secondsLeft;
    };
    // The build takes 60 s. Closed for 30 s it has 60 - 30 = 30 left; closed for 90 s or exactly
    // 60 s nothing is left, and the countdown is raised to 1 s.
    for (auto c : std::initializer_list<Case>{{30.0, 30}, {90.0, 1}, {60.0, 1}}) {
        _data = {1, static_cast<int64_t>(Engine::Clock::UnixSeconds())};
        Engine::Clock::Advance(c.closedFor);
        ProgressionTask task(&Wallet(), nullptr, {{{ResourceType::Coin, 10}}, 60}, Data(), "t", false);
        int completed = 0;
        // Subscribed before Run, so a completion raised too early would be counted as well.
        auto done = task.OnComplete.Subscribe([&] { ++completed; });
        task.Run();
        EXPECT_EQ(task.State(), TaskState::Progress) << c.closedFor;
        EXPECT_EQ(task.Seconds(), c.secondsLeft) << c.closedFor;
        // Stops half a second before the end, then the next run goes half a second past it, which
        // pins the completion to the expected second.
        RunSeconds(static_cast<float>(c.secondsLeft) - 0.5f);
        EXPECT_EQ(completed, 0) << c.closedFor;
        RunSeconds(1.0f);
        EXPECT_EQ(completed, 1) << c.closedFor;
    }
}

TEST_F(BuildTaskTest, TheOfferFollowsOneResourceUntilItIsCoveredAndCoinsOnlyWhenNothingElseIsShort) {
    const ProgressionConfig build{{{ResourceType::Coin, 100}, {ResourceType::Wood, 10}, {ResourceType::Stone, 10}}, 60};
    auto& task = _manager->Get(this, build, Data(), "t", false);
    std::vector<std::pair<bool, ResourceType>> offers;
    auto s = task.OnGetResourcesChanged.Subscribe([&](bool shown, ResourceCost r) { offers.emplace_back(shown, r.Type); });
    // Of the 10 needed, wood is now 5 short and stone 8. Coins are 100 short, the largest gap, yet
    // they are not offered while another resource is missing.
    Wallet().AddResource({ResourceType::Wood, 5});
    Wallet().AddResource({ResourceType::Stone, 2});
    task.Run();
    ASSERT_TRUE(task.HasGetResources());
    EXPECT_EQ(task.GetResource().Type, ResourceType::Stone) << "stone is 8 short, wood 5";
    // A negative amount takes the wood away again, leaving it 10 short against 8 for stone.
    Wallet().AddResource({ResourceType::Wood, -5});
    EXPECT_EQ(task.GetResource().Type, ResourceType::Stone) << "wood now shorter, the offer stays on stone";
    // Brings stone to exactly 10, which counts as covered and frees the offer to move on to wood.
    Wallet().AddResource({ResourceType::Stone, 8});
    EXPECT_EQ(task.GetResource().Type, ResourceType::Wood);
    Wallet().AddResource({ResourceType::Wood, 10});
    EXPECT_TRUE(task.HasGetResources());
    EXPECT_EQ(task.GetResource().Type, ResourceType::Coin) << "only coins are short now";
    Wallet().AddResource({ResourceType::Coin, 100});
    EXPECT_FALSE(task.HasGetResources());
    ASSERT_FALSE(offers.empty());
    EXPECT_FALSE(offers.back().first);
}

TEST_F(BuildTaskTest, AStationBuildThatEndedWhileClosedRaisesTheLevelOnceAndSavesIt) {
    const auto table = Table({{{{ResourceType::Wood, 5}}, 60}, {{{ResourceType::Wood, 8}}, 120}});
    _data = {1, static_cast<int64_t>(Engine::Clock::UnixSeconds()) - 3600};  // paid an hour ago for level 2
    int upgrades = 0, saves = 0, bought = 0;
    // The owner's callbacks only count, so the test can tell an upgrade from a purchase and see
    // how often the level is saved.
    StationUpgradeProvider::Owner owner;
    owner.ID = StationID::Airport;
    owner.BuyStation = [&] { ++bought; };
    owner.UpgradeStation = [&] { ++upgrades; };
    owner.Saved = [&] { ++saves; };
    {
        // The inner block ends this provider's life before the next one is built on the same
        // record, as a restart would.
        StationUpgradeProvider provider(owner, table, Data(), *_manager, 1);
        provider.Init(true);
        ASSERT_NE(provider.CurrentTask(), nullptr);
        EXPECT_EQ(provider.CurrentTask()->ID(), "upgrade_Airport_2");
        EXPECT_EQ(provider.CurrentTask()->Seconds(), 1);
        // Runs past the one second that was left. Completion then raises the level and offers the
        // build for level 3, which waits for payment.
        RunSeconds(2.0f);
        EXPECT_EQ(_data.Level, 2);
        // Zero means that no build is running. A start time left here would make the next provider
        // finish a build once more.
        EXPECT_EQ(_data.StartTime, 0);
        EXPECT_EQ(upgrades, 1);
        EXPECT_EQ(saves, 1) << "the new level is written at once";
        EXPECT_EQ(bought, 0);
        ASSERT_NE(provider.CurrentTask(), nullptr);
        EXPECT_EQ(provider.CurrentTask()->ID(), "upgrade_Airport_3");
        EXPECT_EQ(provider.CurrentTask()->State(), TaskState::Resources);
        EXPECT_EQ(provider.TicketPrice(), 11);
        EXPECT_EQ(provider.Capacity(), (std::pair<int32_t, int32_t>{5, 15})) << "the next row is past the table: 5 + 10";
    }
    // The next start: nothing more completes.
    StationUpgradeProvider again(owner, table, Data(), *_manager, 1);
    again.Init(true);
    RunSeconds(5.0f);
    EXPECT_EQ(_data.Level, 2);
    EXPECT_EQ(upgrades, 1);
}

namespace {
// The payment system as a build task sees it: the instant upgrade is allowed, and its ad is
// counted rather than shown.
class InstantUpgradeShortcuts final : public Game::Runtime::Gameplay::Stations::IProgressionTaskShortcuts {
public:
    void OpenSkipTimer(ProgressionTask&) override {}
    void OpenGetResources(ProgressionTask&) override {}
    bool CanShowInstantUpgradeReward() const override { return true; }
    // Only notes the call and leaves the task alone, so the test itself decides when the ad has
    // paid, by calling InstantUpgradeApply.
    void ShowInstantUpgrade(ProgressionTask& task) override {
        ++adsStarted;
        shown = &task;
    }
    int adsStarted = 0;
    ProgressionTask* shown = nullptr;
};
}  // namespace

TEST_F(BuildTaskTest, AShortWalletWithTheInstantUpgradeTakesThePressAndTheAdCompletesWithoutPaying) {
    InstantUpgradeShortcuts shortcuts;
    ProgressionTask task(&Wallet(), &shortcuts, {{{ResourceType::Coin, 100}, {ResourceType::Wood, 10}}, 60}, Data(),
                         "upgrade_Airport_2", true);
    task.Run();
    // Covers the coins but leaves wood at 0, so the normal payment is impossible and the press has
    // to go to the instant upgrade.
    Wallet().AddResource({ResourceType::Coin, 150});
    ASSERT_FALSE(task.CanRun());
    ASSERT_TRUE(task.CanInstantUpgrade());
    EXPECT_TRUE(task.TrySpendResources()) << "the press started the instant upgrade's ad";
    EXPECT_EQ(shortcuts.adsStarted, 1);
    EXPECT_EQ(shortcuts.shown, &task);
    EXPECT_EQ(task.State(), TaskState::Resources) << "nothing is done until the ad pays";
    EXPECT_EQ(Wallet().MyCurrency(), 150);

    // Goes straight from Resources to Completed with no countdown, so no start time is written to
    // the record.
    task.InstantUpgradeApply();
    EXPECT_EQ(task.State(), TaskState::Completed);
    EXPECT_EQ(Wallet().MyCurrency(), 150) << "an instant upgrade costs nothing";
    EXPECT_EQ(_data.StartTime, 0);

    // Without the instant upgrade a short wallet is a failed press.
    ProgressionTask plain(&Wallet(), &shortcuts, {{{ResourceType::Wood, 10}}, 60}, Data(), "upgrade_Police_1", false);
    plain.Run();
    ASSERT_FALSE(plain.CanInstantUpgrade());
    EXPECT_FALSE(plain.TrySpendResources());
    EXPECT_EQ(shortcuts.adsStarted, 1);
}
