// The shop and the time warps as a player meets them in the running game: fingers on the HUD's
// shop and time-warp buttons and on the rows of the shop where they are drawn, the shop mark that
// follows the free daily gems, coin packs and profit boosts bought for gems, and warps that are
// paid only when their reward is granted, on any close of its window.
#include "support/GameSceneFixture.h"

#include "economy/boosters/BoosterManager.h"
#include "economy/features/PlayerFeatures.h"
#include "economy/shop/DailyGemsSystem.h"
#include "economy/shop/ShopCoinsPacksSystem.h"
#include "economy/timewarp/ITimeWarpContextProvider.h"
#include "economy/timewarp/ITimeWarpRewardCalculator.h"
#include "economy/timewarp/TimeWarpService.h"
#include "economy/timewarp/TimeWarpYieldModel.h"
#include "economy/wallet/CurrencyService.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/save/data/GameStateData.h"
#include "platform/core/Clock.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/time/TimeExtensions.h"
#include "shared/timing/TimeInvoker.h"
#include "stations/StationController.h"
#include "ui/buttons/UIButton.h"
#include "hud/GameplayScreen.h"
#include "hud/HudButtonsController.h"
#include "economy/ui/offers/TimeWarpButtonView.h"
#include "hud/presenters/TimeWarpUsePresentation.h"
#include "ui/windows/WindowManager.h"
#include "economy/ui/shop/DailyGemsView.h"
#include "economy/ui/shop/ShopProfitMultipliersView.h"
#include "economy/ui/shop/ShopTimer.h"
#include "economy/ui/shop/ShopTimeWarpView.h"
#include "economy/ui/shop/ShopView.h"
#include "economy/ui/shop/ShopViewItem.h"
#include "economy/ui/shop/ShopWindow.h"
#include "economy/ui/shop/TimeWarpOfferWindow.h"
#include "economy/ui/shop/TimeWarpRewardWindow.h"
#include "economy/ui/shop/TimeWarpShopItem.h"
#include "world/map/MapController.h"

namespace EconomyTest {
namespace {

using SceneTest::GameScene;
using namespace Game::Runtime;
using Services::Economy::CurrencyService;
using Services::Economy::TimeWarpService;

// The simulated clock starts here, in seconds, so the day-long waits in these tests are exact sums
// and don't depend on when the suite runs.
constexpr double T0 = 1'900'000'000.0;

// Runs the real gameplay scene under a simulated clock and simulated fingers. A test reaches a
// button through the HUD or through InShop, brings its row into view with ScrollTo, and presses it
// with Tap, so a press passes through the same hit testing and layout as a player's. Results are
// then read from the services, not only from the labels. Touches, clock and UI system are shared
// by the whole process, which is why SetUp and TearDown handle each of them explicitly.
class ShopWindowScene : public GameScene {
protected:
    void SetUp() override {
        // The clock and its offset are set before the base fixture and StartGame run, so a
        // timestamp taken while the game is built already counts from T0.
        Engine::Clock::UseSimulated(T0);
        Util::Extensions::TimeExtensions::ResetOffset();
        GameScene::SetUp();
        // The HUD routes fingers to the buttons they come down on, on a phone-sized screen.
        Engine::Screen::SetSize(540, 960);
        // The UI system has to be in place before the scene is built, and TearDown takes it away
        // only after the scene is gone.
        Engine::Ui::UiSystem::Install();
        StartGame();
        // Past the scene's fade-in: the HUD takes presses.
        Frames(1.5f, 0.05f);
    }
    void TearDown() override {
        // Lifts any finger a test left down when an assertion ended it early, so that the next
        // test doesn't begin in the middle of a touch.
        Engine::Input::SetFrame({});
        GameScene::TearDown();
        Engine::Ui::UiSystem::Uninstall();
        Engine::Clock::UseSystem();
    }

    static UI::GameplayScreen& Screen() { return Get<UI::GameplayScreen>(); }
    static UI::ShopWindow& Shop() { return *Screen().Shop(); }
    template <class T>
    static T& InShop() {
        auto* view = Shop().gameObject().GetComponentInChildren<T>(true);
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // A finger down and up over an element where it is drawn, one frame each.
    static void Tap(const Engine::Component& element) {
        // ScreenRect is read at the moment of the tap as x, y, width and height, and the finger
        // goes to the middle: a rect of (100, 40, 60, 20) is touched at (130, 50). A row scrolled
        // out of view would be touched outside the visible list, so shop rows need ScrollTo first.
        const glm::vec4 r = element.gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
        const glm::vec2 point{r.x + r.z * 0.5f, r.y + r.w * 0.5f};
        Engine::Input::SetFrame({{3, point, {0.0f, 0.0f}, Engine::TouchPhase::Began}});
        Engine::FrameLoop::RunFrame(0.02f);
        Engine::Input::SetFrame({{3, point, {0.0f, 0.0f}, Engine::TouchPhase::Ended}});
        Engine::FrameLoop::RunFrame(0.02f);
        // The last frame has no touches at all, so the next tap, which uses the same finger id 3,
        // starts as a new touch.
        Engine::Input::SetFrame({});
        Engine::FrameLoop::RunFrame(0.02f);
    }
    // A tap on the world, away from every HUD element: closes an open pop-up window.
    static void TapOutside() {
        // A fixed point on the 540 x 960 screen set in SetUp. It has to stay clear of the HUD and
        // of the pop-ups' own area, so a change of layout or screen size may need another point.
        const glm::vec2 point{20.0f, 700.0f};
        Engine::Input::SetFrame({{3, point, {0.0f, 0.0f}, Engine::TouchPhase::Began}});
        Engine::FrameLoop::RunFrame(0.02f);
        Engine::Input::SetFrame({{3, point, {0.0f, 0.0f}, Engine::TouchPhase::Ended}});
        Engine::FrameLoop::RunFrame(0.02f);
        Engine::Input::SetFrame({});
        Engine::FrameLoop::RunFrame(0.02f);
    }
    void OpenShopFromHud() {
        ASSERT_NE(Screen().ShopButton(), nullptr);
        Tap(*Screen().ShopButton());
        ASSERT_TRUE(Shop().IsOpen());
        Frames(0.6f, 0.05f);
    }
    // Gives the last entry of the manager's list, or null when the list is empty. The shop doesn't
    // count here: the shop warp test expects null while the shop is still open.
    static UI::BaseUIWindow* OpenWindow() {
        const auto& open = Get<UI::WindowManager>().OpenedWindows();
        return open.empty() ? nullptr : open.back();
    }
    // Brings a section of the shop into view, as a finger scrolling there would.
    void ScrollTo(const char* section) {
        auto* target = Shop()._content->transform().Find(section);
        ASSERT_NE(target, nullptr) << section;
        // The scroll takes 0.1 s and 0.4 s of frames follow, so the list is at rest before a tap
        // reads where a row is drawn.
        Shop().ScrollToTopWithOffset(*target->gameObject().GetComponent<Engine::Ui::RectTransform>(), 50.0f, 0.1f).Forget();
        Frames(0.4f, 0.05f);
    }
    // Looks the mark up by its child name on each call. Null means that the button has no such
    // child, which the test asserts against before it reads the active state.
    static Engine::GameObject* ShopMark() {
        auto* mark = Screen().ShopButton()->gameObject().transform().Find("Notification");
        return mark ? &mark->gameObject() : nullptr;
    }
};

TEST_F(ShopWindowScene, TheHudButtonOpensTheShopAndItsMarkFollowsTheFreeGems) {
    ASSERT_NE(ShopMark(), nullptr);
    EXPECT_TRUE(ShopMark()->ActiveSelf()) << "a new game has its free gems waiting";
    OpenShopFromHud();

    auto& daily = InShop<UI::DailyGemsView>();
    // The balance is taken before the claim and the amount is asked of the system, so the check
    // holds for whatever free amount is configured.
    const int32_t gems = Get<CurrencyService>().Gems();
    Tap(*daily._button);
    EXPECT_EQ(Get<CurrencyService>().Gems(), gems + Get<Services::Economy::DailyGemsSystem>().FreeAmount());
    EXPECT_FALSE(ShopMark()->ActiveSelf()) << "nothing is free any more";
    EXPECT_FALSE(daily._notification->ActiveSelf());
    // Finding the sprite at position 0 means that the label starts with it, whatever count
    // follows.
    EXPECT_EQ(daily._button->Label()->GetText().find("<sprite=5>"), 0u) << "next, the ad claims";

    // A day of the game clock passes while the game runs: the mark comes back by itself.
    Engine::Clock::Advance(86399.0);
    Frames(1.0f, 0.05f);
    EXPECT_FALSE(ShopMark()->ActiveSelf());
    Engine::Clock::Advance(2.0);
    // The clock has now been advanced by 86399 + 2 = 86401 s, just over a day. Advancing it
    // doesn't tick the timers, so TimeInvoker is ticked by hand with day-long steps in place of a
    // day of frames.
    for (int i = 0; i < 3; ++i) Utils::Timing::TimeInvoker::instance().Tick(86400.0f, 86400.0f);
    Frames(0.5f, 0.05f);
    EXPECT_TRUE(ShopMark()->ActiveSelf());

    Tap(*Shop()._closeButton);
    EXPECT_FALSE(Shop().IsOpen());
}

TEST_F(ShopWindowScene, ACoinPackAndAProfitBoostAreBoughtForGemsFromTheirRows) {
    OpenShopFromHud();
    auto& coinsView = InShop<UI::ShopView>();
    auto& coins = Get<Data::Providers::TrainStatsDataProvider>();
    auto& gems = Get<CurrencyService>();

    // Too few gems: nothing changes and the shop goes to its gem packs.
    ScrollTo("CoinsSection");
    // Read after the scroll has settled, as the starting point for the comparison below. The
    // normalized position falls from 1 at the top to 0 at the bottom, so a smaller value means
    // further down.
    const float atCoins = Shop()._scrollRect->VerticalNormalizedPosition();
    const int32_t coinsBefore = coins.MyCurrency();
    Tap(*coinsView._coinsItems[0]->BuyButton());
    Frames(1.0f, 0.05f);
    EXPECT_EQ(coins.MyCurrency(), coinsBefore);
    EXPECT_LT(Shop()._scrollRect->VerticalNormalizedPosition(), atCoins) << "scrolled down to the gems";

    // The refused purchase moved the list to the gem packs, so the coin row has to be brought back
    // before it can be tapped again.
    ScrollTo("CoinsSection");
    gems.AddGems(100);
    Tap(*coinsView._coinsItems[0]->BuyButton());
    // The exact balances rely on a new game starting with no gems: 100 - 20 for the coin pack
    // leaves 80, and 20 more for the boost leaves 60.
    EXPECT_EQ(gems.Gems(), 80);
    const int32_t pack = Get<Services::Economy::ShopCoinsPacksSystem>().GetShopItem(0).Amount();
    EXPECT_GT(pack, 0);
    // The comparison goes back to the coins held before both taps, so it also shows that the
    // refused tap paid nothing.
    EXPECT_EQ(coins.MyCurrency(), coinsBefore + pack);

    auto& boosts = InShop<UI::ShopProfitMultipliersView>();
    ScrollTo("ProfitBoostsSection");
    Tap(*boosts._profitMultiplierItems[0]->BuyButton());
    EXPECT_EQ(gems.Gems(), 60);
    EXPECT_TRUE(Get<Services::Economy::BoosterManager>().IsHasBooster(Data::BoosterType::X2Profit));
    EXPECT_EQ(boosts._profitMultiplierItems[0]->_amount->GetText(), "<sprite=2> +10:00") << "a running boost reads +";
    EXPECT_TRUE(boosts._profitMultiplierItems[0]->_timer->IsShown());
}

TEST_F(ShopWindowScene, AWarpPaysWhatTheOpenStationsEarnInItsMinutes) {
    auto& provider = Get<Services::Economy::ITimeWarpContextProvider>();
    const auto context = provider.BuildForCurrentLocation();
    size_t open = 0;
    // The open stations and, further down, the seats are counted here straight from the map and
    // the wagons, so the provider's snapshot is checked against a second source and not against
    // itself.
    for (auto* station : Get<Gameplay::World::MapController>().GetAllStations()) open += station->IsActive() ? 1 : 0;
    ASSERT_GT(open, 0u);
    EXPECT_EQ(context.Stations.size(), open) << "only open stations count";
    EXPECT_GT(context.TrackLength, 0.0f);
    int32_t seats = 0;
    for (const auto& [wagon, capacity] : Get<Data::Providers::TrainStatsDataProvider>().Wagons()) seats += capacity;
    EXPECT_EQ(context.Train.Capacity, seats) << "the seats of the wagons now, no boosters";
    const auto reward = Get<Services::Economy::ITimeWarpRewardCalculator>().CalculateFor({3});
    // The calculator is given minutes and the model seconds: 3 minutes are 180 s. Equal results
    // show that the calculator adds nothing of its own to the model's yield.
    EXPECT_EQ(reward, Services::Economy::TimeWarpYieldModel().Calculate(context, 180.0f));
    // Guards the front() below, which needs at least one entry.
    ASSERT_FALSE(reward.empty());
    EXPECT_GT(reward.front().Amount, 0) << "three minutes of the first station's tickets";
}

// Follows one HUD button through both of its roles. With nothing stored a press opens the offer,
// and with warps stored it opens the reward window. Opening that window changes neither the stock
// nor the coins; closing it does both.
TEST_F(ShopWindowScene, TheHudPackIsStoredAndEachPressUsesOneWarpPaidWhenItsWindowCloses) {
    auto& stock = Get<TimeWarpService>();
    auto* view = Screen().HudButtons()->TimeWarpButton;
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->gameObject().ActiveInHierarchy());
    Tap(*view->_pressButton);
    Frames(0.5f, 0.05f);
    // The cast gives null both when no window is open and when another kind is, so the one
    // assertion covers both.
    auto* offer = dynamic_cast<UI::TimeWarpOfferWindow*>(OpenWindow());
    ASSERT_NE(offer, nullptr) << "no warp stored: the offer opens";
    EXPECT_TRUE(offer->IsAdsOptionShown());

    Get<CurrencyService>().AddGems(60);
    Tap(*offer->GemsButton());
    Frames(0.5f, 0.05f);
    // The pack costs the 60 gems just added and stores ten warps of 3 minutes, filed under their
    // length.
    EXPECT_EQ(stock.GetCount(3), 10);
    EXPECT_EQ(Get<CurrencyService>().Gems(), 0);
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_EQ(view->_stateText->GetText(), "Use (10)");

    auto& coins = Get<Data::Providers::TrainStatsDataProvider>();
    const int32_t before = coins.MyCurrency();
    Tap(*view->_pressButton);
    Frames(0.5f, 0.05f);
    auto* reward = dynamic_cast<UI::TimeWarpRewardWindow*>(OpenWindow());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(stock.GetCount(3), 10) << "nothing is spent while the reward waits";
    EXPECT_EQ(coins.MyCurrency(), before);
    // Calculated while the reward is still unpaid. Its first entry holds the coins, which the
    // balance is compared with after the close.
    const auto expected = Get<Services::Economy::ITimeWarpRewardCalculator>().CalculateFor({3});

    // A tap outside closes the window: the warp is spent and its reward granted all the same.
    Frames(1.5f, 0.05f);
    TapOutside();
    Frames(0.5f, 0.05f);
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_EQ(stock.GetCount(3), 9);
    EXPECT_EQ(coins.MyCurrency(), before + expected.front().Amount);
    // The count shows that the close granted the reward once, which the coin balance alone would
    // show less directly.
    EXPECT_EQ(Get<UI::TimeWarpUsePresentation>().Granted(), 1);
}

TEST_F(ShopWindowScene, AShopWarpTakesItsGemsOnlyWhenCollected) {
    OpenShopFromHud();
    auto& warps = InShop<UI::ShopTimeWarpView>();
    auto& gems = Get<CurrencyService>();
    auto& coins = Get<Data::Providers::TrainStatsDataProvider>();
    ASSERT_EQ(warps._items[0]->_timeText->GetText(), "<sprite=2> 05:00");

    ScrollTo("TimeWarpsSection");
    Tap(*warps._items[0]->_buyButton);
    Frames(0.5f, 0.05f);
    EXPECT_EQ(OpenWindow(), nullptr) << "too few gems: no warp";
    // The refused purchase may have moved the list, so the section is brought into view again
    // before the second tap.
    ScrollTo("TimeWarpsSection");

    gems.AddGems(20);
    const int32_t before = coins.MyCurrency();
    Tap(*warps._items[0]->_buyButton);
    Frames(0.5f, 0.05f);
    auto* reward = dynamic_cast<UI::TimeWarpRewardWindow*>(OpenWindow());
    ASSERT_NE(reward, nullptr) << "the reward window opens over the shop";
    EXPECT_EQ(gems.Gems(), 20) << "not paid yet";
    // Only 0.5 s have passed since the tap. Even a window without items needs 0.4 + 0.5 + 0.35 =
    // 1.25 s before Collect can be pressed, and each item adds 0.1 s.
    EXPECT_FALSE(reward->IsCollectPressable()) << "Collect comes in after the items";
    Frames(2.0f, 0.05f);
    ASSERT_TRUE(reward->IsCollectPressable());
    auto* collect = reward->gameObject().transform().Find("Container/Body/CollectButton");
    ASSERT_NE(collect, nullptr);
    Tap(*collect->gameObject().GetComponent<UI::UIButton>());
    Frames(2.0f, 0.05f);
    // The warp costs 15 gems: 20 were still held while the window was open, and 5 are left once
    // the reward is collected.
    EXPECT_EQ(gems.Gems(), 5);
    const auto expected = Get<Services::Economy::ITimeWarpRewardCalculator>().CalculateFor({5});
    EXPECT_EQ(coins.MyCurrency(), before + expected.front().Amount);
    EXPECT_EQ(Get<TimeWarpService>().GetCount(5), 0) << "a bought shop warp is used, never stored";
}

// Checks that an unfinished warp isn't lost when its scene goes away. The result is read from
// GameStateData, which outlives the scene, and not from the scene's providers.
TEST_F(ShopWindowScene, AWarpWhoseWindowIsOpenWhenTheSceneEndsIsGranted) {
    auto& stock = Get<TimeWarpService>();
    stock.Add(3, 1);
    auto& state = Get<Data::GameStateData>();
    auto& coins = Get<Data::Providers::TrainStatsDataProvider>();
    const int32_t before = coins.MyCurrency();
    // The expected reward and the coins are taken while the scene is alive, since the stations and
    // the train they come from go with it.
    const auto expected = Get<Services::Economy::ITimeWarpRewardCalculator>().CalculateFor({3});
    Tap(*Screen().HudButtons()->TimeWarpButton->_pressButton);
    // Too short for Collect to become pressable, so the grant can only come from the scene ending.
    Frames(0.3f, 0.05f);
    ASSERT_NE(dynamic_cast<UI::TimeWarpRewardWindow*>(OpenWindow()), nullptr);
    // Coins are saved per location, so the key is fixed before the unload. With no location set
    // yet, "Green" is used.
    const std::string key = state.CurrentLocation ? *state.CurrentLocation : std::string("Green");
    Engine::SceneLoader::UnloadAll();
    Engine::SceneManager::UnloadAll();
    ASSERT_TRUE(state.TimeWarp && state.TimeWarp->Warps);
    // One warp was stored and one was spent. A length that reaches zero is removed from the map,
    // so the key is gone and no zero is left behind.
    EXPECT_FALSE(state.TimeWarp->Warps->contains(3)) << "spent with the grant";
    ASSERT_TRUE(state.TrainStats && state.TrainStats->contains(key));
    EXPECT_EQ(state.TrainStats->at(key).Currency, before + expected.front().Amount);
}

TEST_F(ShopWindowScene, TheHudOfferHidesItsAdOptionTheMomentSkipAdsIsOwned) {
    auto* view = Screen().HudButtons()->TimeWarpButton;
    EXPECT_EQ(view->_stateText->GetText(), LocKeys::Free()) << "nothing stored: the press offers a warp";
    Tap(*view->_pressButton);
    Frames(0.5f, 0.05f);
    auto* offer = dynamic_cast<UI::TimeWarpOfferWindow*>(OpenWindow());
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->IsAdsOptionShown());
    // The no-ads pass bought while the offer is open.
    Get<Services::Economy::PlayerFeatures>().Unlock(Services::Economy::PlayerFeatures::FeatureType::SkipAds);
    // No frame runs between the unlock and this check, so the open window has to react to the
    // unlock itself and not on its next update.
    EXPECT_FALSE(offer->IsAdsOptionShown()) << "only the gem pack is left";
    offer->Close(false);
    Frames(0.2f, 0.05f);
    Tap(*view->_pressButton);
    Frames(0.5f, 0.05f);
    // Fetched again because the earlier pointer belongs to the window that was closed. This covers
    // an offer opened after the unlock, where the first half covered one already open.
    offer = dynamic_cast<UI::TimeWarpOfferWindow*>(OpenWindow());
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->IsAdsOptionShown()) << "an owner of skip-ads is offered the gem pack alone";
}

TEST_F(ShopWindowScene, TheRewardWindowShowsItsItemsFirstAndCollectAfterThem) {
    // Collect comes in at 0.4 + 0.1 x n + 0.5 s and is pressable once its 0.35 s fade ends.
    struct Case {
        std::vector<Data::Configs::ResourceCost> rewards;
        size_t items;
    };
    // An entry with an amount of 0 gets no item and so must not delay Collect: the last case lists
    // three rewards but counts two items.
    const std::vector<Case> cases{
        {{{Data::ResourceType::Coin, 0}}, 0},
        {{{Data::ResourceType::Coin, 48}}, 1},
        {{{Data::ResourceType::Coin, 48}, {Data::ResourceType::Mail, 0}, {Data::ResourceType::Fuel, 7}}, 2},
    };
    for (const auto& c : cases) {
        UI::TimeWarpRewardWindow* window = nullptr;
        // The lambda captures nothing and is handed what it needs. Captures would live in the
        // lambda object, while parameters are kept in the coroutine's own frame across the wait.
        // The reference to `window` stays good because the loop waits for it to be filled.
        auto open = [](UI::WindowManager& windows, UI::TimeWarpRewardWindow*& out) -> Engine::Task<void> {
            const Engine::CancellationToken none;
            out = co_await windows.OpenWindowAsync<UI::TimeWarpRewardWindow>(false, none);
        };
        open(Get<UI::WindowManager>(), window).Forget();
        ASSERT_TRUE(FramesUntil([&] { return window != nullptr; }, 0.02f));
        window->PostInit(c.rewards);
        EXPECT_EQ(window->ItemCount(), c.items) << "items of an amount above 0";
        // With two items Collect starts at 0.4 + 0.2 + 0.5 = 1.1 s and is ready at 1.45 s. The
        // checks fall at about 1.35 s and 1.5 s, on either side of it, and the 0.02 s frames are
        // fine enough for that margin.
        const float ready = UI::TimeWarpRewardWindow::CollectButtonStart(c.items) + UI::TimeWarpRewardWindow::FadeDuration;
        Frames(ready - 0.1f, 0.02f);
        EXPECT_FALSE(window->IsCollectPressable()) << c.items;
        Frames(0.15f, 0.02f);
        EXPECT_TRUE(window->IsCollectPressable()) << c.items;
        // Closed before the next case, so that each case times a newly opened window.
        window->Close(false);
        Frames(0.1f, 0.02f);
    }
}

TEST_F(ShopWindowScene, TheDailyGemsButtonSaysWhatCanBeClaimedNow) {
    OpenShopFromHud();
    auto& daily = InShop<UI::DailyGemsView>();
    auto& data = *Get<Data::GameStateData>().DailyGems;
    auto& features = Get<Services::Economy::PlayerFeatures>();
    // Taken once for all cases. No frame runs in the loop, so each claim's age stays what its row
    // says.
    const int64_t now = Util::Extensions::TimeExtensions::Now();
    struct Case {
        const char* name;
        int32_t claimedAgo;
        int32_t adsClaimed;
        bool skipAds;
        UI::UIButton::ButtonStyle style;
        std::string text;
        bool pressable;
    };
    // A claim 90000 s old is more than a day (86400 s) back, so the free gems are due again. At
    // 100 s only the two ad claims remain, and after both of them the button is disabled.
    const std::vector<Case> cases{
        {"free", 90000, 0, false, UI::UIButton::ButtonStyle::Blue, "Claim", true},
        {"one ad watched", 100, 1, false, UI::UIButton::ButtonStyle::Green, "<sprite=5>1/2", true},
        {"skip-ads", 100, 0, true, UI::UIButton::ButtonStyle::Purple, LocKeys::Free() + " 0/2", true},
        {"all claimed", 100, 2, false, UI::UIButton::ButtonStyle::Gray, "Claim", false},
    };
    for (const auto& c : cases) {
        data.FreeClaimTime = now - c.claimedAgo;
        data.AdsClaimed = c.adsClaimed;
        // The feature is revoked in the other cases too, so skip-ads from one row can't change the
        // button of the next.
        if (c.skipAds)
            features.Unlock(Services::Economy::PlayerFeatures::FeatureType::SkipAds);
        else
            features.Revoke(Services::Economy::PlayerFeatures::FeatureType::SkipAds);
        // The saved data was written directly, without going through a claim, so the view is told
        // to read it again.
        daily.Refresh();
        EXPECT_EQ(daily._button->Style(), c.style) << c.name;
        EXPECT_EQ(daily._button->Label()->GetText(), c.text) << c.name;
        EXPECT_EQ(daily._button->IsInteractable(), c.pressable) << c.name;
        EXPECT_EQ(daily._timer->IsShown(), c.claimedAgo < 86400) << c.name << ": the time to the next free claim";
    }
}

}  // namespace
}  // namespace EconomyTest
