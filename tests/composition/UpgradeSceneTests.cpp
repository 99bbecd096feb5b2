// Train upgrades in the gameplay scene, pressed on the upgrade row as the depot shows it: coins
// pay the price, gems fall short without gems, and the seat upgrade that finds the last wagon
// full couples a new wagon to the train.
#include "support/GameSceneFixture.h"

#include "frame/providers/TrainStatsDataProvider.h"
#include "train/TrainController.h"
#include "train/upgrades/UpgradeManager.h"
#include "ui/buttons/UIButton.h"
#include "hud/windows/progress/ProgressHud.h"
#include "hud/windows/progress/UpgradeStatsButton.h"
#include "hud/windows/progress/UpgradeStatsView.h"

#include <gtest/gtest.h>

using namespace SceneTest;
using Game::Runtime::Data::Providers::TrainStatsDataProvider;
using Game::Runtime::Gameplay::Train::TrainController;
using Game::Runtime::Gameplay::UpgradeSystem::UpgradeManager;
using Game::Runtime::UI::ProgressHud;

namespace {
std::vector<int32_t> Seats(TrainStatsDataProvider& stats) {
    std::vector<int32_t> out;
    for (const auto& [index, seats] : stats.Wagons()) out.push_back(seats);
    return out;
}
}  // namespace

TEST_F(GameScene, TheSeatUpgradeThatFindsTheLastWagonFullCouplesANewOne) {
    StartGame();
    auto& stats = Get<TrainStatsDataProvider>();
    auto& train = Get<TrainController>();
    auto& row = Get<ProgressHud>().Upgrades();
    row.TryShowPanel();
    Frames(0.5f);
    auto& seats = row.Button(1);
    stats.AddCurrency(10000);
    const int32_t cars = train.PassengerWagonCount();
    ASSERT_GT(cars, 0);
    ASSERT_EQ(Seats(stats), (std::vector<int32_t>{5}));

    const int32_t coins = stats.MyCurrency();
    const int32_t price = Get<UpgradeManager>().NextBuyWagonCapacityCost();
    seats.PriceButton()->PressButtonEvent();
    EXPECT_EQ(stats.MyCurrency(), coins - price);
    EXPECT_EQ(Seats(stats), (std::vector<int32_t>{15}));
    EXPECT_EQ(seats.Level(), "Level 2");
    seats.PriceButton()->PressButtonEvent();
    EXPECT_EQ(Seats(stats), (std::vector<int32_t>{25}));
    Frames(0.2f);
    EXPECT_EQ(train.PassengerWagonCount(), cars) << "seats added to the car it has";

    seats.PriceButton()->PressButtonEvent();
    EXPECT_EQ(Seats(stats), (std::vector<int32_t>{25, 2})) << "the last wagon was full: a new one";
    Frames(0.5f);
    EXPECT_EQ(train.PassengerWagonCount(), cars + 1);
    EXPECT_EQ(stats.CapacityLvl(), 4);

    // No gems: the gem button buys nothing.
    stats.AddCurrency(-stats.MyCurrency());
    row.OnUpdateManagerState();
    ASSERT_TRUE(seats.GemsButton()->gameObject().ActiveSelf()) << "the gem button shows once the coins fall short";
    seats.GemsButton()->PressButtonEvent();
    EXPECT_EQ(stats.CapacityLvl(), 4);
    seats.PriceButton()->PressButtonEvent();
    EXPECT_EQ(stats.CapacityLvl(), 4) << "too few coins change nothing";
}
