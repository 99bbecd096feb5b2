// The train as the start sequence couples it from the wagon table, and the upgrade row around it:
// the locomotive carries the first wagon's seats, a saved game keeps its seats and riders, prices
// follow the discount booster and the owned features, a junction choice fades the row out and in,
// and the bars fill over their underfill and shine when full.
#include "support/GameSceneFixture.h"

#include "economy/boosters/BoosterManager.h"
#include "economy/features/PlayerFeatures.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "shared/texts/SumExtensions.h"
#include "shared/timing/TimeInvoker.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/stats/TrainStatsService.h"
#include "train/upgrades/UpgradeManager.h"
#include "train/wagons/BaseWagonController.h"
#include "hud/windows/progress/ProgressHud.h"
#include "hud/windows/progress/UpgradeStatsButton.h"
#include "hud/windows/progress/UpgradeStatsView.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace SceneTest;
using Game::Runtime::Data::BoosterType;
using Game::Runtime::Data::Providers::TrainStatsDataProvider;
using Game::Runtime::Gameplay::Train::TrainController;
using Game::Runtime::Gameplay::Train::TrainWorldInteractor;
using Game::Runtime::Gameplay::Train::Stats::TrainStatsService;
using Game::Runtime::Gameplay::UpgradeSystem::UpgradeManager;
using Game::Runtime::Services::Economy::BoosterManager;
using Game::Runtime::Services::Economy::PlayerFeatures;
using Game::Runtime::UI::ProgressHud;
using Game::Runtime::UI::UpgradeStatsView;
using Game::Runtime::Util::Extensions::SumExtensions;

namespace {

// One row of the table. The level and savedRiders are written into the save, while table, cars and
// riders are what the started game must show. The two rider numbers are kept apart because they
// can differ: the last row saves 200 and expects 133.
struct CarsCase {
    int32_t capacityLevel;
    int32_t savedRiders;
    std::vector<int32_t> table;
    int32_t cars;
    int32_t riders;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CarsCase. Without it a failing case would be named by its raw bytes.
void PrintTo(const CarsCase& c, std::ostream* os) { *os << "capacity level " << c.capacityLevel; }

class TrainCars : public GameScene, public testing::WithParamInterface<CarsCase> {};

// Adds up the anchors that are switched on across the passenger cars, so an anchor that exists but
// is off does not count as a seat.
int32_t ActiveSeats(const TrainController& train) {
    int32_t seats = 0;
    for (auto* wagon : train.PassengerWagons())
        for (auto* anchor : wagon->SeatAnchors()) seats += anchor->gameObject().ActiveSelf() ? 1 : 0;
    return seats;
}

}  // namespace

TEST_P(TrainCars, TheLocomotiveCarriesTheFirstWagonAndASaveKeepsItsSeatsAndRiders) {
    const CarsCase& c = GetParam();
    // The save has to be in the preferences before StartGame, because the level, the wagon table
    // and the riders checked below come from it.
    Engine::PlayerPrefs::SetString(Repository::GAME_STATE_KEY,
                                   R"({"GameStateData":{"Version":6,"CurrentLocation":"Green","TrainStats":{"Green":{)"
                                   R"("SpeedLevel":1,"IncomeLevel":1,"FuelLevel":1,"CapacityLevel":)" + std::to_string(c.capacityLevel) +
                                       R"(,"CurrentPassengersCount":)" + std::to_string(c.savedRiders) + "}}}}");
    StartGame();
    auto& stats = Get<TrainStatsDataProvider>();
    auto& train = Get<TrainController>();
    auto& ledger = Get<TrainStatsService>();
    std::vector<int32_t> table;
    // Only the seat numbers are kept, in the provider's own order, so the comparison below also
    // checks the order of the wagons.
    for (const auto& [index, seats] : stats.Wagons()) table.push_back(seats);
    ASSERT_EQ(table, c.table);
    // The seat total is the yardstick for the anchors and for the capacity: level 7 gives 25 + 22
    // + 2 = 49.
    const int32_t seats = std::accumulate(table.begin(), table.end(), 0);

    EXPECT_EQ(train.PassengerWagonCount(), c.cars) << "one car per table entry, the locomotive the first";
    EXPECT_EQ(train.WagonsForStopLineCount(), c.cars);
    // Five cars count as full size, so one car reads 0.2 and the longest train exactly 1.
    EXPECT_FLOAT_EQ(train.CurrentSizeProgress(), static_cast<float>(c.cars) / 5.0f);
    EXPECT_LE(train.CurrentSizeProgress(), 1.0f);
    EXPECT_EQ(ActiveSeats(train), seats) << "every seat of the table, none twice";
    EXPECT_EQ(ledger.MaxTrainUnitCapacity, seats);
    // Riders are held to the seats there are: 40 saved riders fit into 49 seats and stay 40, but
    // 200 are cut to 25 + 22 + 32 + 32 + 22 = 133.
    EXPECT_EQ(ledger.UnitsCount(), c.riders) << "the saved riders come back";
    EXPECT_EQ(stats.CapacityLvl(), c.capacityLevel);
}

// The rows up to level 7 save no more riders than they have seats (0 of 5, 20 of 25, 26 of 27, 40
// of 49). The last one alone saves too many, which makes it the test of the cap.
INSTANTIATE_TEST_SUITE_P(WagonTables, TrainCars,
                         testing::Values(CarsCase{1, 0, {5}, 1, 0},            // a new game: the locomotive alone
                                         CarsCase{3, 20, {25}, 1, 20},         // an over-full first wagon
                                         CarsCase{4, 26, {25, 2}, 2, 26},      // the first coupled car
                                         CarsCase{7, 40, {25, 22, 2}, 3, 40},  // three cars
                                         CarsCase{17, 200, {25, 22, 32, 32, 22}, 5, 133}));  // the longest train

// One counter runs through the whole test and is not reset, so each expected number is a running
// total: 1 when the discount starts, 2 when it ends, 3 at the feature unlocked with the row
// showing.
TEST_F(GameScene, PricesFollowTheDiscountBoosterAndTheFeaturesWhileTheRowShows) {
    StartGame();
    auto& manager = Get<UpgradeManager>();
    auto& row = Get<ProgressHud>().Upgrades();
    auto& speed = row.Button(0);
    int32_t updates = 0;
    auto counting = manager.UpdateStateEvent.Subscribe([&](UpgradeManager&) { ++updates; });
    // Kept as a copy, since the button's text changes under the discount and the old text is
    // needed again at the end.
    const std::string fullPrice = speed.Price();
    ASSERT_EQ(fullPrice, SumExtensions::GetPriceCoins(manager.NextBuySpeedCost()));

    Game::Runtime::Services::Economy::Booster* booster = nullptr;
    ASSERT_TRUE(Get<BoosterManager>().TryActiveBooster(BoosterType::AllPriceDiscount, booster, 30));
    // No frame has run since the booster started, so the event must come from within the call.
    EXPECT_EQ(updates, 1);
    // This line alone would also pass if the discount did nothing, as both sides would keep the
    // full price. The next one rules that out.
    EXPECT_EQ(speed.Price(), SumExtensions::GetPriceCoins(manager.NextBuySpeedCost()));
    EXPECT_NE(speed.Price(), fullPrice) << "the row shows the discounted price at once";

    auto& boosters = Get<BoosterManager>();
    // The timer is ticked by hand, one second a step. The limit of 100 steps turns a booster that
    // does not end into a failed assertion below instead of an endless loop.
    for (int i = 0; i < 100 && boosters.IsHasBooster(BoosterType::AllPriceDiscount); ++i)
        ::Utils::Timing::TimeInvoker::instance().Tick(1.0f, 1.0f);
    ASSERT_FALSE(boosters.IsHasBooster(BoosterType::AllPriceDiscount));
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(speed.Price(), fullPrice) << "and the full price again once it ends";

    // Another booster changes no price and raises nothing.
    ASSERT_TRUE(boosters.TryActiveBooster(BoosterType::SpeedMultiplier, booster, 30));
    EXPECT_EQ(updates, 2);

    auto& features = Get<PlayerFeatures>();
    // The order matters: this unlock comes before TryShowPanel and must stay silent, the next one
    // comes after it and must be counted. They use different features, so the second is a fresh
    // unlock too.
    features.Unlock(PlayerFeatures::FeatureType::NoAds);
    EXPECT_EQ(updates, 2) << "a row off the screen has nothing to redraw";
    row.TryShowPanel();
    Frames(0.5f);
    features.Unlock(PlayerFeatures::FeatureType::SkipAds);
    EXPECT_EQ(updates, 3);
}

TEST_F(GameScene, AJunctionChoiceFadesTheRowOutAndBackButNotInIdlePlacement) {
    StartGame();
    auto& row = Get<ProgressHud>().Upgrades();
    // The junction events are raised directly on the train's interactor, so the test need not
    // drive the train to a junction.
    auto* interactor = Get<TrainController>().GetComponent<TrainWorldInteractor>();
    ASSERT_NE(interactor, nullptr);
    row.TryShowPanel();
    Frames(0.5f);
    const auto* group = row.ContentGroup();
    ASSERT_NE(group, nullptr);

    // The checks follow without a frame between, so the row must vanish inside the event and not
    // through a fade.
    interactor->TrainStartSelectPathEvent();
    EXPECT_FLOAT_EQ(group->Alpha, 0.0f) << "gone at once";
    EXPECT_FALSE(group->Interactable);
    EXPECT_FALSE(group->BlocksRaycasts) << "no tap reaches a hidden row";
    EXPECT_EQ(row.Button(0).transform().LocalScale(), glm::vec3(1.0f)) << "faded, not shrunk";

    // Taps are accepted again from the start of the fade, before the row is fully visible.
    interactor->TrainSelectPathCompletedEvent(nullptr);
    EXPECT_TRUE(group->Interactable);
    EXPECT_TRUE(group->BlocksRaycasts);
    // The two waits bracket the fade: it is still under way after 0.05 seconds and done after 0.25
    // in all.
    Frames(0.05f);
    EXPECT_GT(group->Alpha, 0.0f);
    EXPECT_LT(group->Alpha, 1.0f) << "it fades back in";
    Frames(0.2f);
    EXPECT_FLOAT_EQ(group->Alpha, 1.0f);

    // The same event as before is raised again; only the way the row was shown differs, and that
    // alone must keep it visible.
    row.ShowForIdle();
    Frames(0.5f);
    interactor->TrainStartSelectPathEvent();
    EXPECT_FLOAT_EQ(group->Alpha, 1.0f) << "the idle row stays through a junction";
    EXPECT_TRUE(group->Interactable);
}

TEST_F(GameScene, TheUpgradeBarRunsOverItsUnderfillTurnsFullAndShines) {
    StartGame();
    auto& bar = Get<ProgressHud>().Upgrades().Button(0);
    Get<ProgressHud>().Upgrades().TryShowPanel();
    // Gives the bar time to settle after the row opens: at half a bar a second even a whole bar
    // needs only 2 seconds.
    Frames(3.0f);
    using Progress = Game::Runtime::Gameplay::UpgradeSystem::UpgradeProgress;

    bar.SetUpgradeProgress(Progress{"a", 0.2f});
    Frames(1.0f);
    bar.SetUpgradeProgress(Progress{"b", 0.6f});
    EXPECT_FLOAT_EQ(bar.ProgressUnderfill(), 0.6f) << "the underfill shows the new value at once";
    // No frame has run since the new value was set, so the fill still stands near the old 0.2.
    EXPECT_LT(bar.ProgressFill(), 0.25f);
    Frames(0.4f);
    // 0.2 + 0.4 s x 0.5 = 0.4. The tolerance of 0.03 leaves room for 0.06 seconds of frame
    // stepping.
    EXPECT_NEAR(bar.ProgressFill(), 0.4f, 0.03f) << "the fill runs half a bar a second";
    // The missing 0.2 takes 0.4 seconds. The extra tenth shows that the fill stops at its target
    // and does not overshoot.
    Frames(0.5f);
    EXPECT_FLOAT_EQ(bar.ProgressFill(), 0.6f);
    const glm::vec4 partColor = bar.ProgressColor();
    EXPECT_FALSE(bar.IsProgressShineRunning());

    // Progress above 1 is cut to a full bar. From 0.6 the fill needs 0.8 seconds, so one second is
    // enough.
    bar.SetUpgradeProgress(Progress{"c", 1.33f});
    Frames(1.0f);
    EXPECT_FLOAT_EQ(bar.ProgressFill(), 1.0f);
    EXPECT_NE(bar.ProgressColor(), partColor) << "a full bar takes its own colour";
    EXPECT_TRUE(bar.IsProgressShineRunning()) << "and shines";

    // Falling is not animated: the value and the end of the shine are checked before another frame
    // runs.
    bar.SetUpgradeProgress(Progress{"d", 0.05f});
    EXPECT_FLOAT_EQ(bar.ProgressFill(), 0.05f) << "a drop jumps down";
    EXPECT_FALSE(bar.IsProgressShineRunning());
}
