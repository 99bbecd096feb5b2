// The reward widgets: each kind shows its icon and amount, coins are valued when shown and
// follow the player's progress on a refresh, and a pack lists what it holds.
#include "frame/config/MainConfig.h"
#include "leaderboard/EventRewardItem.h"
#include "leaderboard/EventRewardViewBuilder.h"
#include "leaderboard/IEventRewardEconomy.h"
#include "leaderboard/LastOpenedResourcesProvider.h"
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/ResourcePackResolver.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "support/HudWorld.h"

#include <gtest/gtest.h>

using namespace Game::Runtime::Gameplay::Leaderboard;
using namespace Game::Runtime::Data::Configs;

namespace {
// Answers the questions the widgets ask and ignores every grant, since building a widget must not
// give anything. Tests change the two fields to move the player's progress or the skin owned.
class ValueEconomy final : public IEventRewardEconomy {
public:
    void GiveGems(int32_t, glm::vec3, std::string_view, std::string_view) override {}
    void GiveCurrency(int32_t, glm::vec3) override {}
    void GiveResource(ResourceCost, glm::vec3) override {}
    void AddProfitBooster(Game::Runtime::Data::BoosterType, int32_t) override {}
    bool IsSkinUnlocked(int32_t id) override { return id == ownedSkin; }
    void UnlockSkin(int32_t) override {}
    // Coins are a coefficient times the current value, cut to a whole number: 2 × 150 = 300.
    int32_t GetEventSoftReward(float coefficient) const override { return static_cast<int32_t>(coefficient * coinValue); }
    ResourceCost GetModifiedResourcesIncome(ResourceCost cost) const override { return cost; }
    int32_t coinValue = 150;
    int32_t ownedSkin = 7;
};
}  // namespace

TEST(EventRewardItems, EachKindShowsItsIconAndAmount) {
    RailtripTest::HudWorld hud;
    MainConfig config;
    config.EventRewardIconsConfig._milestoneGold = "leaderboard/milestone_gold";
    config.EventRewardIconsConfig._multiplierX2 = "leaderboard/multiplier_x2";
    config.EventRewardIconsConfig._multiplierX3 = "leaderboard/multiplier_x3";
    config.EventRewardIconsConfig._packs = {{ResourcePackTier::Pack2, "leaderboard/pack_2"}};
    LeaderboardEventConfig event;
    // The booster's icon comes from the event, not from the shared icon config, so the session
    // needs an event in its cycle for that row below.
    event.Ui.BoosterIcon = "leaderboard/score_booster";
    event.Milestones = {{10, {}}};
    config.LeaderboardEventCycleConfig._events = {event};
    Game::Runtime::Data::GameStateData state;
    LeaderboardEventService service(state);
    LeaderboardEventSession session(service, config);
    ValueEconomy economy;
    // An empty container means there is no location to take resources from, so packs resolve to
    // nothing while their widgets can still be built.
    Engine::Di::Container noWorld;
    LastOpenedResourcesProvider resources(noWorld);
    ResourcePackResolver packs(resources, economy);
    EventRewardViewBuilder builder(economy, config, session, packs);
    // The widgets are created under this node of the HUD, so `hud` is declared first and outlives
    // their use.
    auto& parent = *hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>();

    struct Case {
        EventReward reward;
        const char* icon;
        const char* text;
        // True where the text depends on the player's progress and has to be worked out again on a
        // refresh.
        bool dynamic;
    };
    Engine::LogCapture log;
    // Skin 7 is owned, so it turns into coins with the coin icon: 4 × 150 = 600, and it becomes
    // dynamic like other coins. Skin 3 is not owned and sets neither icon nor text. Gems shorten
    // 1500 to 1.5K, and timed rewards show their minutes.
    for (const auto& c : std::vector<Case>{
             {GemsReward{1500}, "resources/Gem", "1.5K", false},
             {SoftReward{2}, "leaderboard/milestone_gold", "300", true},
             {ResourcePackReward{ResourcePackTier::Pack2, 3}, "leaderboard/pack_2", "3", false},
             {BoosterReward{15}, "leaderboard/score_booster", "15 min", false},
             {MultiplierReward{MultiplierRewardType::X3, 30}, "leaderboard/multiplier_x3", "30 min", false},
             {TrainSkinReward{7, 4}, "leaderboard/milestone_gold", "600", true},  // owned: coins instead
             {TrainSkinReward{3, 1}, "", "", false},                               // the widget keeps its look
         }) {
        auto& item = builder.Build(c.reward, parent);
        EXPECT_EQ(item.BoundReward(), c.reward);
        EXPECT_EQ(item.IconName(), c.icon) << c.reward.KindName();
        EXPECT_EQ(item.CountText(), c.text) << c.reward.KindName();
        EXPECT_EQ(builder.IsDynamic(c.reward), c.dynamic) << c.reward.KindName();
        // A pack widget is recognised by its kind of reward, not by its contents: it counts as a
        // pack even here, where it has no lines.
        EXPECT_EQ(item.HasPack(), c.reward.As<ResourcePackReward>() != nullptr);
        EXPECT_EQ(item.PackLines(), 0u) << "no location world: an empty pack";
    }
    // Pack2 is the one tier in the icon table and the one tier used, so no lookup may report a
    // missing icon.
    EXPECT_EQ(log.CountContaining("No pack icon"), 0u);

    // Coins follow the player's progress when the widget refreshes; fixed amounts do not move.
    auto& coins = builder.BuildShort(SoftReward{2}, parent);
    auto& gems = builder.BuildShort(GemsReward{20}, parent);
    // The economy changes after both widgets were built. Their text stays as it was until Refresh
    // values the bound reward again: 2 × 1000 shows as 2K, while the gems keep their fixed 20.
    economy.coinValue = 1000;
    builder.Refresh(coins);
    builder.Refresh(gems);
    EXPECT_EQ(coins.CountText(), "2K");
    EXPECT_EQ(gems.CountText(), "20");
}

TEST(EventRewardItems, PackTooltipListsItsResourcesWithTheirPlaces) {
    RailtripTest::HudWorld hud;
    auto& parent = *hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>();
    auto& item = EventRewardItem::Create(parent, /*shortForm=*/false);
    item.FillPack({{Game::Runtime::Data::ResourceType::Oil, 50}, {Game::Runtime::Data::ResourceType::Mail, 70}}, 301.0f);
    // The tooltip is found by its object name, so renaming it in the widget breaks this lookup.
    // The check after it stops the test before a null pointer is used.
    auto* tooltip = item.transform().Find("PackTooltip");
    ASSERT_NE(tooltip, nullptr);
    EXPECT_FALSE(tooltip->gameObject().ActiveInHierarchy()) << "hidden until the window shows it";
    item.ShowPackTooltip();
    // Half a minute's worth of frames is not needed; thirty are enough for a tooltip that hides
    // itself again soon after opening to be caught.
    hud.Frames(30);
    EXPECT_TRUE(tooltip->gameObject().ActiveInHierarchy()) << "the pack's tooltip shows and stays";
    EXPECT_TRUE(item.HasPack());
    EXPECT_EQ(item.PackLines(), 2u);
    std::vector<glm::vec3> points;
    item.CollectResourceIconPositions(points);
    // The size is checked with a stop because the next line indexes both points.
    ASSERT_EQ(points.size(), 2u);
    // Larger y is higher on the screen, so the rows keep the order in which the resources were
    // passed to FillPack.
    EXPECT_GT(points[0].y, points[1].y) << "the first resource stands on top";

    // The refill happens on a widget that already has two rows and an open tooltip; a list that
    // was only added to would give three lines.
    item.FillPack({{Game::Runtime::Data::ResourceType::Fuel, 30}}, 189.0f);
    EXPECT_EQ(item.PackLines(), 1u) << "a refill replaces the old list";
}
