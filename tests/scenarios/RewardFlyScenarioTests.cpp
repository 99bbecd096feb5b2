// Reward flights in the running game: icons burst from where a reward appeared and land in the
// counter of their currency, which grows as they arrive; a flight cut short still hands over its
// whole amount. Also the HUD panels that follow the location: the progress bar, the resource list
// and the station toast.
#include "economy/rewards/RewardSystem.h"
#include "app/SceneServices.h"
#include "economy/wallet/CurrencyService.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/elements/ResourcesUIItem.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "stations/StationController.h"
#include "train/player/LocationStatsViewPanel.h"
#include "train/player/PlayerStatsViewPanel.h"
#include "world/plots/Building.h"
#include "world/plots/BuildingPlotController.h"
#include "hud/GameplayScreen.h"
#include "hud/LocationProgressView.h"
#include "flow/ui/LocationPreviews.h"
#include "hud/ResourcesStatsViewPanel.h"
#include "hud/StationLevelUpPanelNew.h"
#include "hud/StationStatsPanelStar.h"
#include "hud/presenters/RewardPresentation.h"
#include "ui/rewardfly/RewardAnimationProvider.h"
#include "ui/rewardfly/UIRewardTarget.h"

#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

namespace {

using Game::Runtime::Data::CurrencyType;
using Game::Runtime::Data::ResourceType;
using Game::Runtime::UI::GameplayScreen;
using Game::Runtime::UI::RewardAnimationProvider;
using Game::Runtime::Util::Extensions::SumExtensions;

class RewardFlyScenario : public SceneTest::GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        if (HasFatalFailure()) return;
        StartGame();
        // Past the start's fade, so the screen's tweens do not mix with the flights'.
        Frames(1.5f);
    }
    GameplayScreen& Screen() { return Get<GameplayScreen>(); }
    RewardAnimationProvider& Provider() {
        auto* provider = Screen().RewardProvider();
        EXPECT_NE(provider, nullptr);
        return *provider;
    }
    static glm::vec3 Centre() { return {540.0f, 960.0f, 0.0f}; }
};

}  // namespace

TEST(RewardFlySplit, FiveIconsAtMostAndTheRestLast) {
    struct Case { int32_t amount, icons, value, remainder; };
    for (auto [amount, icons, value, remainder] : std::initializer_list<Case>{
             {0, 0, 0, 0}, {-3, 0, 0, 0}, {1, 1, 1, 0}, {5, 5, 1, 0}, {6, 5, 1, 1}, {23, 5, 4, 3}, {100, 5, 20, 0}}) {
        const auto split = RewardAnimationProvider::SplitAmount(amount);
        EXPECT_EQ(split.Icons, icons) << amount;
        EXPECT_EQ(split.Value, value) << amount;
        EXPECT_EQ(split.Remainder, remainder) << amount;
    }
}

// 23 coins: five icons of 4 land one after another, then the 3 left over; the coin counter bounces
// on each arrival, and the whole flight takes 0.07 s per further icon plus one second.
TEST_F(RewardFlyScenario, ACoinFlightCreditsItsTotalAsTheIconsLand) {
    auto& provider = Provider();
    std::vector<int32_t> parts;
    bool completed = false;
    auto task = provider.PlayFlyRewardAsync(23, CurrencyType::Soft, Centre(), [&](int32_t part) { parts.push_back(part); },
                                            [&] { completed = true; });
    Engine::FrameLoop::RunFrame(0.02f);
    EXPECT_GT(provider.FlyingIcons(), 0) << "icons are in the air";
    EXPECT_TRUE(parts.empty()) << "nothing lands before the burst and the flight";
    auto* target = provider.TryGetRewardTarget(CurrencyType::Soft);
    ASSERT_NE(target, nullptr) << "the coin counter is a landing point";
    bool bounced = false;
    for (float t = 0.02f; t < 1.24f; t += 0.02f) {
        Engine::FrameLoop::RunFrame(0.02f);
        bounced = bounced || target->IsBouncing();
    }
    EXPECT_FALSE(task.IsCompleted()) << "the last icon is still on its way at 1.24 s";
    for (int i = 0; i < 10; ++i) Engine::FrameLoop::RunFrame(0.02f);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(completed);
    EXPECT_TRUE(bounced);
    EXPECT_EQ(parts, (std::vector<int32_t>{4, 4, 4, 4, 4, 3}));
    EXPECT_EQ(provider.FlyingIcons(), 0) << "every icon went back to its pool";
}

// The economy's coin reward through the presenter: the counter shows the old balance while the
// icons fly and grows to the new one as they land; a gem reward does the same on its counter.
TEST_F(RewardFlyScenario, TheCountersGrowAsTheRewardIconsLand) {
    auto& coins = Get<Game::Runtime::Data::Providers::TrainStatsDataProvider>();
    auto& gems = Get<Game::Runtime::Services::Economy::CurrencyService>();
    auto& rewards = Get<Game::Runtime::Services::Economy::RewardSystem>();
    auto* panel = Screen().PlayerStats();
    ASSERT_NE(panel, nullptr);
    const int32_t coinsBefore = coins.MyCurrency();
    const int32_t gemsBefore = gems.Gems();
    rewards.GiveCurrency(50, Centre()).Forget();
    rewards.GiveGems(12, Centre(), "test", "test").Forget();
    EXPECT_EQ(coins.MyCurrency(), coinsBefore + 50) << "owned from the moment it is granted";
    EXPECT_EQ(panel->_moneyText->GetText(), SumExtensions::GetPriceNoSprite(coinsBefore));
    EXPECT_EQ(panel->_gemsText->GetText(), SumExtensions::GetPriceNoSprite(gemsBefore));
    Frames(1.1f, 0.02f);
    const std::string halfway = panel->_moneyText->GetText();
    EXPECT_NE(halfway, SumExtensions::GetPriceNoSprite(coinsBefore)) << "the first icons have landed";
    Frames(1.0f, 0.02f);
    EXPECT_EQ(panel->_moneyText->GetText(), SumExtensions::GetPriceNoSprite(coinsBefore + 50));
    EXPECT_EQ(panel->_gemsText->GetText(), SumExtensions::GetPriceNoSprite(gemsBefore + 12));
}

// Leaving the location stops every tween before the forced save: the icons still flying hand
// over their parts at once, so the caller has the whole amount before the scene goes.
TEST_F(RewardFlyScenario, AFlightCutShortByALocationChangeStillCreditsItsAmount) {
    auto& provider = Provider();
    int32_t credited = 0;
    auto task = provider.PlayFlyRewardAsync(40, CurrencyType::Hard, Centre(), [&](int32_t part) { credited += part; });
    Frames(0.2f, 0.02f);
    ASSERT_GT(provider.FlyingIcons(), 0);
    ASSERT_EQ(credited, 0);
    auto& gems = Get<Game::Runtime::Services::Economy::CurrencyService>();
    const int32_t gemsBefore = gems.Gems();
    Get<Game::Runtime::Services::Economy::RewardSystem>().GiveGems(30, Centre(), "test", "test").Forget();
    Frames(0.3f, 0.02f);
    ASSERT_TRUE(Game::App::LiveStartup()->TryLeaveLocation(1));
    Engine::FrameLoop::RunFrame(0.02f);
    EXPECT_EQ(credited, 40) << "the parts in the air and those not yet launched";
    // The next location starts with every gem granted.
    ASSERT_TRUE(FramesUntil([] { return Playing() && Game::App::LiveStartup()->IsInitialized(); }, 0.1f, 600));
    Frames(1.0f);
    EXPECT_EQ(Get<Game::Runtime::Services::Economy::CurrencyService>().Gems(), gemsBefore + 30);
    EXPECT_EQ(Get<Game::Runtime::Services::Economy::CurrencyService>().ShownGems(), gemsBefore + 30);
}

// A currency with no counter on the screen lands at once with its whole amount.
TEST_F(RewardFlyScenario, ACurrencyWithoutACounterIsCreditedAtOnce) {
    auto& provider = Provider();
    ASSERT_EQ(provider.TryGetRewardTarget(CurrencyType::Diamond), nullptr);
    int32_t credited = 0;
    bool completed = false;
    auto task = provider.PlayFlyRewardAsync(17, CurrencyType::Diamond, Centre(), [&](int32_t part) { credited += part; },
                                            [&] { completed = true; });
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(credited, 17);
    EXPECT_TRUE(completed);
}

// Resources fly to their row of the list, which appears for a kind the location did not hold;
// coins given as a resource fly to the coin counter instead.
TEST_F(RewardFlyScenario, ResourcesLandInTheirRowAndCoinsInTheCounter) {
    auto& presentation = Get<Game::Runtime::UI::RewardPresentation>();
    auto* list = Screen().ResourcesStatsViewPanel();
    ASSERT_NE(list, nullptr);
    int32_t landed = 0;
    presentation.PlayResourcesFly({ResourceType::Wood, 9}, Centre(), [&](int32_t part) { landed += part; }).Forget();
    ASSERT_NE(list->RowOf(ResourceType::Wood), nullptr) << "the row is there before the icons land";
    Frames(1.5f, 0.02f);
    EXPECT_EQ(landed, 9);

    int32_t coins = 0;
    presentation.PlayResourcesFly({ResourceType::Coin, 3}, Centre(), [&](int32_t part) { coins += part; }).Forget();
    EXPECT_EQ(list->RowOf(ResourceType::Coin), nullptr) << "coins never get a row";
    Frames(1.5f, 0.02f);
    EXPECT_EQ(coins, 3);

    // One icon with the whole amount: the call returns at once, the amount arrives with it.
    int32_t single = 0;
    auto task = presentation.PlayResourceFly({ResourceType::Fish, 6}, Centre(), [&](int32_t part) { single += part; });
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(single, 0);
    Frames(1.3f, 0.02f);
    EXPECT_EQ(single, 6);
}

// The resource list shows three rows closed and up to six and a bit open; a new kind stands
// second from the top.
TEST_F(RewardFlyScenario, TheResourceListFoldsAndPutsNewKindsNearTheTop) {
    auto& stats = Get<Game::Runtime::Data::Providers::TrainStatsDataProvider>();
    auto* list = Screen().ResourcesStatsViewPanel();
    ASSERT_NE(list, nullptr);
    const ResourceType kinds[] = {ResourceType::Mail, ResourceType::Fuel, ResourceType::Energy, ResourceType::Spices,
                                  ResourceType::Oil,  ResourceType::Fabric, ResourceType::Wood};
    for (auto kind : kinds) stats.AddResource({kind, 5});
    ASSERT_EQ(list->RowCount(), 7u);
    EXPECT_EQ(list->RowIndex(ResourceType::Wood), 1) << "the newest kind comes in second";
    EXPECT_FALSE(list->Expanded());
    const float row = list->_rowHeight, gap = list->_layoutGroup->Spacing;
    const float pad = list->_layoutGroup->Pad.Top + list->_layoutGroup->Pad.Bottom;
    EXPECT_FLOAT_EQ(list->ListHeight(), gap * 2 + pad + row * 3);
    ASSERT_NE(list->_toggleHolder, nullptr);
    EXPECT_TRUE(list->_toggleHolder->gameObject().ActiveSelf());
    stats.AddResource({ResourceType::Ice, 5});
    list->ToggleExpand();
    EXPECT_FLOAT_EQ(list->ListHeight(), gap * 5 + pad + row * 6.7f);
    EXPECT_TRUE(list->_scrollRect->Vertical) << "eight rows scroll";
    // The amount shown follows the store, and an unchanged amount is not redrawn.
    stats.AddResource({ResourceType::Mail, 7});
    auto* mail = list->RowOf(ResourceType::Mail);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->gameObject().GetComponentInChildren<Engine::Ui::Text>()->GetText(), "12");
}

// Coins reach the resource list with every boarding and change nothing in it: after any of them
// the rows, the scroll view and the list's end (which the ad buttons follow) stand where a full
// layout of the list puts them, also after a change made while the list was hidden.
TEST_F(RewardFlyScenario, ACoinChangeLeavesTheResourceListWhereAFullLayoutPutsIt) {
    auto& stats = Get<Game::Runtime::Data::Providers::TrainStatsDataProvider>();
    auto* list = Screen().ResourcesStatsViewPanel();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->_endAnchor, nullptr);
    ASSERT_NE(list->_scrollRectTransform, nullptr);
    std::vector<glm::vec3> ends;
    auto endSubscription = list->OnListEndPositionChanged.Subscribe([&](glm::vec3 at) { ends.push_back(at); });
    struct Placed {
        std::vector<glm::vec3> rows;
        glm::vec2 scrollSize;
        glm::vec3 end;
    };
    const ResourceType kinds[] = {ResourceType::Mail, ResourceType::Fuel, ResourceType::Energy, ResourceType::Spices};
    auto placed = [&] {
        Placed p{{}, list->_scrollRectTransform->SizeDelta(), list->_endAnchor->transform().Position()};
        for (auto kind : kinds)
            if (auto* row = list->RowOf(kind)) p.rows.push_back(row->transform().Position());
        return p;
    };
    auto expectSame = [](const Placed& a, const Placed& b, const char* step) {
        ASSERT_EQ(a.rows.size(), b.rows.size()) << step;
        for (size_t i = 0; i < a.rows.size(); ++i) EXPECT_EQ(a.rows[i], b.rows[i]) << step << ", row " << i;
        EXPECT_EQ(a.scrollSize, b.scrollSize) << step;
        EXPECT_EQ(a.end, b.end) << step;
    };
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    auto& panel = list->gameObject();
    const std::vector<Step> steps{
        {"a first kind", [&] { stats.AddResource({ResourceType::Mail, 5}); }},
        {"more kinds", [&] {
             for (auto kind : kinds) stats.AddResource({kind, 3});
         }},
        {"opened", [&] { list->ToggleExpand(); }},
        {"closed", [&] { list->ToggleExpand(); }},
        {"a kind added while hidden", [&] {
             panel.SetActive(false);
             stats.AddResource({ResourceType::Fuel, 4});
             panel.SetActive(true);
         }},
        {"nothing but coins", [] {}},
    };
    for (const auto& step : steps) {
        step.change();
        ends.clear();
        stats.AddCurrency(7);
        ASSERT_EQ(ends.size(), 1u) << step.name << ": the ad buttons hear where the list ends";
        const Placed afterCoins = placed();
        EXPECT_EQ(ends.back(), afterCoins.end) << step.name;
        list->ToggleExpand();  // each fold lays the whole list out
        list->ToggleExpand();
        expectSame(afterCoins, placed(), step.name);
    }
}

// The progress bar's stars stand at the milestones' share of the bar and the fill stops short of
// the next star.
TEST_F(RewardFlyScenario, TheProgressBarPlacesItsStarsAndFillsBetweenThem) {
    auto* view = Screen().LocationProgressView();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->Stars().empty()) << "the location reported its milestones";
    const std::vector<int32_t> points{3, 6, 10};
    EXPECT_NEAR(view->CalculateProgress(3, points, false), 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(view->CalculateProgress(6, points, false), 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(view->CalculateProgress(10, points, false), 1.0f, 1e-5f);
    EXPECT_NEAR(view->CalculateProgress(4, points, true), 0.4611f, 1e-3f);
    EXPECT_NEAR(view->CalculateProgress(0, points, true), 0.0f, 1e-5f);

    auto& locations = Get<Game::Runtime::Data::Providers::LocationDataProvider>();
    auto data = locations.GetLocationProgressData();
    const int32_t first = data.Points.front();
    data.Completed = first;
    locations.SetLocationProgressData(data);
    EXPECT_TRUE(view->Stars().front()->IsCompleted());
    if (view->Stars().size() > 1) {
        EXPECT_FALSE(view->Stars()[1]->IsCompleted());
    }
    EXPECT_NEAR(view->Fill(), view->CalculateProgress(first, data.Points, true), 1e-5f);
    locations.OnEndQuests();
    EXPECT_FALSE(view->gameObject().ActiveSelf()) << "gone once the location's quests are done";
}

// The bar ends in the next location's picture (Green leads to Desert), painted for it and cut
// square, so the wide landscape keeps its proportions in the square place.
TEST_F(RewardFlyScenario, TheBarEndsInASquareCutOfTheNextLocationsPicture) {
    auto* view = Screen().LocationProgressView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->_nextLocationPreview, nullptr);
    const Engine::Sprite* picture = view->_nextLocationPreview->SpriteRef;
    ASSERT_NE(picture, nullptr) << "the next location's picture was never found";
    EXPECT_EQ(picture->Name, "previews/desert#square");
    EXPECT_FLOAT_EQ(picture->Size.x, picture->Size.y);
    // As many of the picture's pixels across as down.
    using Game::Runtime::UI::LocationPreviews;
    const Engine::Sprite* card = LocationPreviews::Get("previews/desert", Game::Runtime::Data::LocationID::Desert);
    ASSERT_NE(card, nullptr);
    const float across = (picture->Uv.z - picture->Uv.x) / (card->Uv.z - card->Uv.x) * card->Size.x;
    const float down = (picture->Uv.w - picture->Uv.y) / (card->Uv.w - card->Uv.y) * card->Size.y;
    EXPECT_NEAR(across, down, 0.01f);
    const glm::vec4 place = view->_nextLocationPreview->gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(place.z, place.w);
}

// A station that opens reads "<name> is ready!", one upgraded "<name> upgraded!"; the toast slides
// in, holds and is gone after 2.3 s.
TEST_F(RewardFlyScenario, TheStationToastShowsTheReadyAndUpgradedTexts) {
    auto* toast = Screen().StationLevelUpPanel();
    ASSERT_NE(toast, nullptr);
    auto* station = Screen().gameObject().scene().FindObjectOfType<Game::Runtime::Gameplay::Stations::StationController>();
    ASSERT_NE(station, nullptr);
    const std::string name = station->Name();
    for (auto [level, key] : {std::pair{0, LocKeys::StationIsReady()}, std::pair{1, LocKeys::StationUpgraded()}}) {
        toast->PostInit(*station, level);
        toast->Show();
        ASSERT_NE(toast->_stationNameText, nullptr);
        const std::string text = toast->_stationNameText->GetText();
        EXPECT_NE(text.find(name), std::string::npos) << level;
        EXPECT_EQ(text, key.substr(0, key.find("{0}")) + name + key.substr(key.find("{0}") + 3)) << level;
        EXPECT_TRUE(toast->gameObject().ActiveSelf());
    }
    // The station's own purchase raises the toast with the ready text.
    station->BuyStationEvent(station);
    EXPECT_EQ(toast->_stationNameText->GetText(), Game::Runtime::UI::StationLevelUpPanelNew::TextFor(name, 0));
    Frames(2.2f, 0.02f);
    EXPECT_TRUE(toast->gameObject().ActiveSelf());
    Frames(0.2f, 0.02f);
    EXPECT_FALSE(toast->gameObject().ActiveSelf());
    EXPECT_FALSE(toast->IsShowing());
    // The next upgrade, long after the last toast went, slides in and goes again the same way.
    Frames(1.0f, 0.02f);
    station->OnLevelChanged();
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_TRUE(toast->gameObject().ActiveSelf());
    EXPECT_EQ(toast->_stationNameText->GetText(), Game::Runtime::UI::StationLevelUpPanelNew::TextFor(name, station->Level()));
    Frames(2.2f, 0.02f);
    EXPECT_TRUE(toast->IsShowing());
    Frames(0.2f, 0.02f);
    EXPECT_FALSE(toast->IsShowing());
    EXPECT_FALSE(toast->gameObject().ActiveSelf());
}

// The location's growth panel finds the world once it stands and shows the residents the stations
// delivered and the finished buildings over all buildings, with their captions.
TEST_F(RewardFlyScenario, TheLocationPanelCountsResidentsAndFinishedBuildings) {
    auto* panel = Screen().gameObject().GetComponentInChildren<Game::Runtime::Gameplay::Player::View::LocationStatsViewPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsBound()) << "the world stood before play began";
    EXPECT_EQ(panel->_totalResidentsText->GetText(), LocKeys::TotalResidents());
    EXPECT_EQ(panel->_buildingsText->GetText(), LocKeys::Buildings());
    auto stations = Screen().gameObject().scene().FindObjectsOfType<Game::Runtime::Gameplay::Stations::StationController>();
    int32_t people = 0, buildings = 0, finished = 0;
    for (auto* station : stations) {
        people += station->DeliveryPassengers();
        if (auto* plot = station->BuildingPlot())
            for (auto* building : plot->Buildings()) {
                ++buildings;
                if (building->Stage() == Game::Runtime::Gameplay::World::ConstructionStage::Completed) ++finished;
            }
    }
    EXPECT_EQ(panel->_peopleStatusText->GetText(), std::to_string(people));
    EXPECT_EQ(panel->_buildingsStatusText->GetText(), std::to_string(finished) + "/" + std::to_string(buildings));
    // A delivery to a plot counts at once.
    panel->_peopleStatusText->SetText("?");
    ASSERT_FALSE(stations.empty());
    stations.front()->AddUnitToBuildingPlotEvent(stations.front());
    EXPECT_EQ(panel->_peopleStatusText->GetText(), std::to_string(people));
}
