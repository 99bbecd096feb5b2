/*
 * Pins the economy and speed arithmetic of the train with literal numbers. Each test builds its
 * own TrainServices, so no level, booster or skin carries over from one to the next. The
 * calculator tests read raw formulas, and the modifier tests read values after boosters and skin
 * bonuses are laid on top. The two groups round differently: the calculator cases settle halves to
 * the even number, the modifier cases settle them upward.
 */
#include "TrainTestFixture.h"

using namespace TrainTest;
using Data::BoosterType;
using Game::Runtime::Data::Configs::SkinBonusType;

TEST(GameStatsCalculator, UpgradePriceCurveAndDiscountBooster) {
    TrainServices s;
    const int expected[] = {10, 16, 39, 82, 147, 234, 344, 480, 640, 827, 1040};
    for (int level = 1; level <= 11; ++level) {
        EXPECT_EQ(s.Calculator.GetNextSpeedCost(level), expected[level - 1]) << level;
        EXPECT_EQ(s.Calculator.GetNextIncomeCost(level), expected[level - 1]) << level;
        EXPECT_EQ(s.Calculator.GetNextWagonCapacityCost(level), expected[level - 1]) << level;
    }
    s.ActivateBooster(BoosterType::AllPriceDiscount, 0.25f);
    // Rounding 20.5 up to 21 would give 61, so this level tells the two rounding rules apart.
    EXPECT_EQ(s.Calculator.GetNextSpeedCost(4), 62);  // 82 - even(20.5)
}

TEST(GameStatsCalculator, TicketIncomeRoundsHalvesToEvenPerIncomeLevel) {
    TrainServices s;
    struct Case { int level; float multiplier; int ticket; int income; };
    // The 0.5 case expects the same 15 as 1.0, so a multiplier below one does not cut the ticket,
    // while 2.0 doubles it to 30.
    for (auto c : std::initializer_list<Case>{{1, 1.0f, 15, 15}, {2, 1.0f, 15, 16}, {4, 1.0f, 15, 20},
                                              {6, 1.0f, 15, 22}, {1, 0.5f, 15, 15}, {1, 2.0f, 15, 30}}) {
        s.Data.SetIncomeLvl(c.level);
        EXPECT_EQ(s.Calculator.CalculateIncomeByTimeMultiplier(c.multiplier, c.ticket), c.income)
            << "level " << c.level << " multiplier " << c.multiplier;
    }
}

TEST(GameStatsCalculator, QuestRewardsAndProfitMultiplier) {
    TrainServices s;
    s.Data.SetCapacityLvl(3);
    s.Data.SetIncomeLvl(7);
    EXPECT_EQ(s.Calculator.CalculateQuestRewardCoinAmount(50), 150);
    EXPECT_EQ(s.Calculator.CalculateSideQuestRewardCoinAmount(50), 1200);
    // Zero here means that no profit booster runs. It cannot be used as a plain factor: the
    // modifier test further down expects an income of 7 to stay 7 in this state.
    EXPECT_EQ(s.Calculator.CalculateProfitMultiplier(), 0.0f);
    s.ActivateBooster(BoosterType::X2Profit, 2.0f);
    s.ActivateBooster(BoosterType::X3Profit, 3.0f);
    // Running profit boosters add up: 2 + 3 gives 5, where multiplying them would give 6.
    EXPECT_EQ(s.Calculator.CalculateProfitMultiplier(), 5.0f);
    EXPECT_FLOAT_EQ(GameStatsCalculator::CalculateStationIncomeTimeMultiplicator(60 + 90, 60, 0.1f, 5.0f), 2.5f);
}

namespace {
// The fields are public so that a test can flip a station's state between two calls and have the
// next query see it.
struct Station final : Gameplay::Train::Stats::IStationInfo {
    int32_t Id;
    bool Active;
    glm::vec3 Where{0.0f};
    bool TrainInside = false;
    Station(int32_t id, bool active, glm::vec3 where = glm::vec3(0.0f)) : Id(id), Active(active), Where(where) {}
    int32_t ID() const override { return Id; }
    bool IsActive() const override { return Active; }
    bool IsTrainExists() const override { return TrainInside; }
    glm::vec3 Position() const override { return Where; }
    float IncomeTimeMultiplier() const override { return 1.0f; }
    int32_t TicketPriceOnStation() const override { return 10; }
};
struct World final : Gameplay::Train::Stats::IStationDirectory {
    // The pointers are not owned, so the stations must outlive every query made through this
    // directory.
    std::vector<Station*> Stations;
    Gameplay::Train::Stats::IStationInfo* TryGetStationByID(int32_t id) const override {
        for (auto* s : Stations)
            if (s->Id == id) return s;
        return nullptr;
    }
    std::vector<Gameplay::Train::Stats::IStationInfo*> GetAllStations() const override {
        // The range constructor turns each Station pointer into a pointer to its interface.
        return {Stations.begin(), Stations.end()};
    }
    std::vector<int32_t> OpenedStations() const override {
        std::vector<int32_t> out;
        for (auto* s : Stations)
            if (s->Active) out.push_back(s->Id);
        return out;
    }
};
}  // namespace

TEST(GameStatsCalculator, NewStationShareOfPassengers) {
    TrainServices s;
    Station a(1, true), b(2, true), c(3, false);
    World world;
    world.Stations = {&a, &b, &c};
    EXPECT_EQ(s.Calculator.GetRecalculatePassengersDestinationCount(7), 0) << "no world yet";
    s.Calculator.SetLocationWorld(&world);
    struct Case { int passengers; int share; };
    // The shares fit an even split over the two active stations: 7 / 2 = 3.5 goes to 4 and 5 / 2 =
    // 2.5 goes to 2, halves to even. A single passenger would round to 0 but still yields 1, and
    // only an empty train yields 0.
    for (auto k : std::initializer_list<Case>{{7, 4}, {1, 1}, {0, 0}, {5, 2}})
        EXPECT_EQ(s.Calculator.GetRecalculatePassengersDestinationCount(k.passengers), k.share) << k.passengers;
    a.Active = b.Active = false;
    EXPECT_EQ(s.Calculator.GetRecalculatePassengersDestinationCount(7), 1) << "no active station";
}

TEST(TrainStatsModifierSystem, IncomeGoesThroughProfitBoostersThenSkinHalfUp) {
    TrainServices s;
    EXPECT_EQ(s.Modifiers.GetModifiedAllIncome(7), 7);
    s.ActivateBooster(BoosterType::X2Profit, 2.0f);
    EXPECT_EQ(s.Modifiers.GetModifiedAllIncome(7), 14);
    s.ActivateBooster(BoosterType::X3Profit, 3.0f);
    EXPECT_EQ(s.Modifiers.GetModifiedAllIncome(7), 35);
    // Both boosters end first so that the skin bonus is measured alone.
    s.EndBooster(BoosterType::X2Profit);
    s.EndBooster(BoosterType::X3Profit);
    s.EquipSkinWith({{SkinBonusType::IncomeCoins, 10.0f}, {SkinBonusType::IncomeCoins, 5.0f}});
    // Equal bonuses of one skin are summed to 15 percent; applied one after the other they would
    // give 115.5.
    EXPECT_EQ(s.Modifiers.GetModifiedAllIncome(100), 115);
}

TEST(TrainStatsModifierSystem, ResourceBonusDiscountAndRewardSums) {
    TrainServices s;
    EXPECT_EQ(s.Modifiers.GetModifiedRewardedAdsSoftCurrencySum(), 100);
    EXPECT_EQ(s.Modifiers.GetModifiedNewLocationBonus(), 195);
    s.Data.SetIncomeLvl(5);
    s.Data.SetSpeedLvl(5);
    s.Data.SetCapacityLvl(5);
    EXPECT_EQ(s.Modifiers.GetModifiedRewardedAdsSoftCurrencySum(), 400);

    s.EquipSkinWith({{SkinBonusType::IncomeResources, 50.0f}, {SkinBonusType::UpgradeDiscount, 20.0f}});
    const auto produce = s.Modifiers.GetModifiedResourcesIncome(Data::Configs::ResourceCost(Data::ResourceType::Mail, 3));
    EXPECT_EQ(produce.Amount, 5);  // 4.5 half up
    const auto coins = s.Modifiers.GetModifiedResourcesIncome(Data::Configs::ResourceCost(Data::ResourceType::Coin, 3));
    // Coins keep their amount, since the IncomeResources bonus leaves this resource type alone.
    EXPECT_EQ(coins.Amount, 3);
    EXPECT_EQ(s.Modifiers.GetModifiedNextSpeedCost(1), 8);
    s.EquipSkinWith({{SkinBonusType::UpgradeDiscount, 100.0f}});
    // A full discount takes the price of 39 down to zero, with no minimum price left over.
    EXPECT_EQ(s.Modifiers.GetModifiedNextSpeedCost(3), 0);
}

TEST(TrainStatsModifierSystem, SpeedProgressPullsTowardThresholdThenBoostsApply) {
    TrainServices s;
    // Speed level 1 gives the base speed itself.
    auto [speed, boosted] = s.Modifiers.GetTrainModifiedSpeed(15.0f, 30.0f, 1.5f, 1, 1);
    // The pull stops at the threshold: carrying 1.5 through as a plain factor on the 15 between
    // base and threshold would give 37.5.
    EXPECT_FLOAT_EQ(speed, 30.0f);
    EXPECT_FALSE(boosted);
    // A level speed above the threshold is pulled down to it.
    EXPECT_FLOAT_EQ(s.Modifiers.GetTrainModifiedSpeed(32.0f, 30.0f, 1.0f, 1, 1).first, 30.0f);
    s.ActivateBooster(BoosterType::SpeedMultiplier, 0.5f);
    s.EquipSkinWith({{SkinBonusType::TrainSpeed, 10.0f}});
    s.TapFever.Controller.SetActive(true);
    auto [fast, fastBoosted] = s.Modifiers.GetTrainModifiedSpeed(15.0f, 30.0f, 0.0f, 1, 1);
    // The boosts multiply in turn: 0.5 from the booster gives 1.5, the skin's 10 percent gives 1.1
    // and the active tap fever gives 1.2, so 15 becomes 29.7.
    EXPECT_NEAR(fast, 15.0f * 1.5f * 1.1f * 1.2f, 1e-4f);
    EXPECT_TRUE(fastBoosted);
}
