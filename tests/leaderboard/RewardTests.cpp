// Rewards merged into one entry per kind and shown in their order; what a resource pack holds;
// each kind paid through the economy.
#include "leaderboard/EventRewardAggregator.h"
#include "leaderboard/EventRewardSorter.h"
#include "leaderboard/IEventRewardEconomy.h"
#include "leaderboard/LeaderboardFixture.h"
#include "leaderboard/LeaderboardEventRewardGranter.h"
#include "leaderboard/ResourcePackResolver.h"
#include "leaderboard/LastOpenedResourcesProvider.h"
#include "leaderboard/LeaderboardConstants.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <set>

using namespace LeaderboardTesting;
using Game::Runtime::Data::BoosterType;
using Game::Runtime::Data::ResourceType;
using Game::Runtime::Data::Configs::ResourceCost;

namespace {
// The second number, 2, is the coefficient for event currency paid when skin 3 is already owned;
// the granter test below shows that payout with skin 7. The entry is listed twice in the merge
// test because skins must survive merging as separate entries.
const EventReward SkinA = TrainSkinReward{3, 2};

// What the fake economy has paid, in call order, next to the owned skins. A test may fill the
// skins beforehand to choose which branch a skin reward takes.
struct Paid {
    std::vector<std::string> lines;
    std::set<int32_t> skins;
};

// Stands in for the real economy by turning each payment into one line of text, so a single
// comparison covers kind, amount, order and origin. Of the position only x is written down, which
// is why the tests vary x alone.
class FakeEconomy final : public IEventRewardEconomy {
public:
    void GiveGems(int32_t amount, glm::vec3 from, std::string_view action, std::string_view name) override {
        Log(fmt::format("gems {} from {} {} {}", amount, from.x, action, name));
    }
    void GiveCurrency(int32_t coins, glm::vec3 from) override { Log(fmt::format("coins {} from {}", coins, from.x)); }
    void GiveResource(ResourceCost cost, glm::vec3 from) override {
        Log(fmt::format("{} {} from {}", Engine::EnumName(cost.Type), cost.Amount, from.x));
    }
    void AddProfitBooster(BoosterType type, int32_t seconds) override {
        Log(fmt::format("{} {}s", Engine::EnumName(type), seconds));
    }
    // Reads the same set that UnlockSkin fills, so a skin unlocked earlier in one grant counts as
    // owned for the rest of it.
    bool IsSkinUnlocked(int32_t id) override { return paid.skins.count(id) > 0; }
    void UnlockSkin(int32_t id) override {
        paid.skins.insert(id);
        Log(fmt::format("skin {}", id));
    }
    // 100 coins per unit of coefficient, cut to a whole number: a coefficient of 2 gives 200.
    int32_t GetEventSoftReward(float coefficient) const override { return static_cast<int32_t>(coefficient * 100); }
    // Adds 1 so that an amount that went through the modifier differs from one that did not.
    ResourceCost GetModifiedResourcesIncome(ResourceCost cost) const override { return {cost.Type, cost.Amount + 1}; }
    void Log(std::string line) { paid.lines.push_back(std::move(line)); }
    Paid paid;
};

}  // namespace

TEST(EventRewards, MergedOnePerKindThenOrderedSkinsFirst) {
    // Entries of one kind are deliberately kept apart, gems at the first and third place and Pack2
    // at the fourth and sixth, so merging cannot rely on neighbours.
    const std::vector<EventReward> rewards{GemsReward{5}, SoftReward{2}, GemsReward{10}, ResourcePackReward{ResourcePackTier::Pack2, 1},
                                           ResourcePackReward{ResourcePackTier::Pack1, 1}, ResourcePackReward{ResourcePackTier::Pack2, 2},
                                           SkinA, SkinA};
    const auto merged = EventRewardAggregator::Aggregate(rewards);
    // Gems add up to 5 + 10 = 15 and Pack2 counts to 1 + 2 = 3. Packs of different tiers stay
    // separate, and the two equal skins are not merged.
    EXPECT_EQ(merged, (std::vector<EventReward>{GemsReward{15}, SoftReward{2}, ResourcePackReward{ResourcePackTier::Pack2, 3},
                                                ResourcePackReward{ResourcePackTier::Pack1, 1}, SkinA, SkinA}));
    // Sorting only moves entries: both skins come to the front and the amounts stay as merged.
    EXPECT_EQ(EventRewardSorter::Sort(merged),
              (std::vector<EventReward>{SkinA, SkinA, GemsReward{15}, SoftReward{2},
                                        ResourcePackReward{ResourcePackTier::Pack2, 3}, ResourcePackReward{ResourcePackTier::Pack1, 1}}));

    // Every kind at once, with empty slots and amounts that merge to nothing.
    const std::vector<EventReward> mixed{MultiplierReward{MultiplierRewardType::X3, 10}, EventReward{}, BoosterReward{5},
                                         MultiplierReward{MultiplierRewardType::X2, 15}, GemsReward{0}, BoosterReward{10},
                                         MultiplierReward{MultiplierRewardType::X3, 20}, SoftReward{-1}, SoftReward{1}};
    // Zero gems, the empty slot and the soft rewards (-1 + 1 = 0) leave no entry. The booster (5 +
    // 10) comes out ahead of the multipliers although a multiplier opens the input, so kinds have
    // a fixed order. Minutes add up per multiplier type: X3 gives 10 + 20 = 30, X2 stays 15.
    const auto all = EventRewardAggregator::Aggregate(mixed);
    EXPECT_EQ(all, (std::vector<EventReward>{BoosterReward{15}, MultiplierReward{MultiplierRewardType::X3, 30},
                                             MultiplierReward{MultiplierRewardType::X2, 15}}));
    // The input is the expected order reversed. Unlike the aggregator, the sorter drops nothing:
    // zero amounts keep their place by kind and an empty slot goes last.
    EXPECT_EQ(EventRewardSorter::Sort({EventReward{}, ResourcePackReward{}, MultiplierReward{}, BoosterReward{1}, SoftReward{},
                                       GemsReward{1}, SkinA}),
              (std::vector<EventReward>{SkinA, GemsReward{1}, SoftReward{}, BoosterReward{1}, MultiplierReward{},
                                        ResourcePackReward{}, EventReward{}}));
    // The first entry still reads 10 although its merged total is 30, so sums must not be written
    // back into the rewards passed in.
    EXPECT_EQ(mixed[0], EventReward(MultiplierReward{MultiplierRewardType::X3, 10})) << "the configuration is not changed";
}

// Build pairs the opened resources, latest first, with the tier's amounts, smallest first, and
// multiplies by the number of packs. Whichever list is shorter limits the result.
TEST(EventRewards, PackHoldsTheLatestOpenResourcesFirstWithTheSmallestAmount) {
    const ResourcePackResolver::Modifier plain;
    struct Case {
        ResourcePackTier tier;
        int32_t count;
        std::vector<ResourceType> lastOpened;
        std::vector<ResourceCost> costs;
    };
    // Pack2 three times gives Fuel 3 x 40 = 120 and Mail 3 x 60 = 180, while the third resource,
    // Oil, gets nothing. Pack1 twice gives 2 x 30 = 60 of one resource. With nothing opened, or
    // with a tier outside the enum such as 9, the result is empty rather than an error.
    for (const auto& c : std::vector<Case>{
             {ResourcePackTier::Pack3, 1, {ResourceType::Oil, ResourceType::Mail},
              {{ResourceType::Oil, 50}, {ResourceType::Mail, 70}}},
             {ResourcePackTier::Pack2, 3, {ResourceType::Fuel, ResourceType::Mail, ResourceType::Oil},
              {{ResourceType::Fuel, 120}, {ResourceType::Mail, 180}}},
             {ResourcePackTier::Pack1, 2, {ResourceType::Fuel}, {{ResourceType::Fuel, 60}}},
             {ResourcePackTier::Pack3, 1, {}, {}},  // no location world: an empty pack
             {static_cast<ResourcePackTier>(9), 1, {ResourceType::Fuel}, {}},
         }) {
        EXPECT_EQ(ResourcePackResolver::Build(c.tier, c.count, c.lastOpened, plain), c.costs) << static_cast<int>(c.tier);
    }
    // The heights for 0, 2 and 5 lie 112 apart, so height is not proportional to the count: going
    // from 2 to 5 adds no more than going from 0 to 2.
    EXPECT_EQ(LeaderboardConstants::Packs::HeightFor(0), 189.0f);
    EXPECT_EQ(LeaderboardConstants::Packs::HeightFor(2), 301.0f);
    EXPECT_EQ(LeaderboardConstants::Packs::HeightFor(5), 413.0f);
}

// One grant with every reward kind, including an owned skin, an empty pack and an empty slot. Each
// is checked where its payment ends up: the economy's lines, the score booster or the log.
TEST_F(LeaderboardTest, GranterPaysEachKindItsOwnWay) {
    Unlock();
    auto& s = StartScene();
    FakeEconomy economy;
    Engine::Di::Container empty;  // no location world: packs are empty
    LastOpenedResourcesProvider resources(empty);
    ResourcePackResolver packs(resources, economy);
    LeaderboardEventRewardGranter granter(economy, s.booster, packs);
    // Skin 7 is owned before the grant, so its reward has to turn into coins, while skin 3 is
    // still locked.
    economy.paid.skins.insert(7);

    // Has to exist before Grant runs, since the message about the empty slot is logged during that
    // call.
    Engine::LogCapture log;
    // The x positions 1 to 4 differ, so each recorded line can be traced back to the entry it came
    // from.
    granter.Grant({{GemsReward{15}, {1, 0, 0}, {}}, {SoftReward{2}, {2, 0, 0}, {}},
                   {MultiplierReward{MultiplierRewardType::X3, 30}, {}, {}}, {MultiplierReward{MultiplierRewardType::X2, 5}, {}, {}},
                   {BoosterReward{10}, {}, {}}, {TrainSkinReward{3, 1}, {3, 0, 0}, {}}, {TrainSkinReward{7, 4}, {4, 0, 0}, {}},
                   {ResourcePackReward{ResourcePackTier::Pack3, 1}, {}, {}}, {EventReward{}, {}, {}}},
                  "milestones_2");
    // Nine entries leave six lines: the booster goes to the score booster, the pack is empty and
    // the empty slot is only logged. Minutes become seconds, 30 x 60 = 1800 and 5 x 60 = 300. Soft
    // 2 pays 2 x 100 coins, and owned skin 7 pays 4 x 100 from its own position.
    EXPECT_EQ(economy.paid.lines, (std::vector<std::string>{"gems 15 from 1 leaderboard_event milestones_2", "coins 200 from 2",
                                                           "X3Profit 1800s", "X2Profit 300s", "skin 3", "coins 400 from 4"}));
    EXPECT_EQ(s.booster.ActiveRemaining(), 600) << "the score booster runs for the reward's minutes";
    // An empty slot is reported once and does not stop the grant.
    EXPECT_EQ(log.CountContaining("Unknown reward type: None"), 1u);
}
