// The paid moments of a timed event quest, played through the real windows: each gem button with
// too few gems opens the gem packs and leaves the offer open, a failed ad changes nothing, paying
// grants what was bought, declining grants nothing, and a start that takes the window over from a
// start-now offer charges nothing for the start-now.
#include "economy/ads/AdsManager.h"
#include "economy/ads/BoosterAdsButtonWorker.h"
#include "economy/boosters/Booster.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/wallet/CurrencyService.h"
#include "flow/gates/EventQuestFlowSystem.h"
#include "platform/sdk/MediationSdk.h"
#include "support/HudSceneFixture.h"
#include "ui/buttons/UIButton.h"
#include "hud/GameplayScreen.h"
#include "economy/ui/ads/AdsButtonHolder.h"
#include "economy/ui/ads/AdsButtonSlot.h"
#include "economy/ui/ads/AdsButtonView.h"
#include "ui/windows/WindowManager.h"
#include "hud/windows/economy/NotEnoughGemsWindow.h"
#include "hud/windows/quests/EventQuestFailWindow.h"
#include "hud/windows/quests/EventQuestStartWindow.h"

#include <cstdio>
#include <optional>

namespace FlowTest {

namespace {

using namespace Game::Runtime::UI;
using Game::Runtime::Data::Configs::EventPlace;
using Game::Runtime::Data::QuestCutsceneType;
using Game::Runtime::Services::Economy::BoosterManager;
using Game::Runtime::Services::Economy::CurrencyService;
using Game::Runtime::Systems::EventQuestFlowSystem;
using BoosterType = Game::Runtime::Data::BoosterType;

// Drives the quest flow the way a player would. A test starts one of the flow's tasks without
// waiting for it, lets frames pass until the window is up, taps a button at its place on the
// screen, and then watches an optional that the task fills when it finishes.
class EventQuestGates : public SceneTest::HudScene {
protected:
    // No rewarded ad ever loads: the ad buttons of these windows find none ready.
    void SetUp() override {
        // The ad settings must be in place before the base SetUp brings up the game, so that no ad
        // can load in between.
        Engine::MediationSdk::Reset();
        Engine::MediationSdk::Configure().NoFill = true;
        SceneTest::HudScene::SetUp();
    }
    // The scene is taken down before the ad settings are reset, so the running game never sees
    // them change.
    void TearDown() override {
        SceneTest::HudScene::TearDown();
        Engine::MediationSdk::Reset();
    }
    // Returns the first opened window that is a T or derives from it, and null when there is none.
    // The pointer is only good while that window lives.
    template <class T>
    T* Open() {
        for (auto* window : Get<WindowManager>().OpenedWindows())
            if (auto* typed = dynamic_cast<T*>(window)) return typed;
        return nullptr;
    }
    // Empties the wallet before adding, so the balance is exactly the given number whatever the
    // game started with.
    void SetGems(int32_t gems) {
        auto& wallet = Get<CurrencyService>();
        wallet.TryRemoveGems(wallet.Gems());
        wallet.AddGems(gems);
    }
    // Taps the button's centre instead of calling its handler, so a hidden button cannot be
    // pressed by mistake. A failed ASSERT here leaves only this helper and not the test that
    // called it.
    void Press(UIButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().ActiveInHierarchy()) << button->gameObject().Name();
        Tap(CentreOf(*button));
    }
    // Waits until the window of T is open and has settled.
    template <class T>
    T* WaitOpen() {
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. If the window
        // never comes the result is null, which is why callers check it.
        EXPECT_TRUE(FramesUntil([&] { return Open<T>() != nullptr; }));
        Frames(10);
        return Open<T>();
    }
    // Expects the packs to be open, closes them without buying, and gives the windows ten frames
    // to settle before the next tap.
    void CloseGemPacks() {
        auto* packs = Open<NotEnoughGemsWindow>();
        ASSERT_NE(packs, nullptr);
        packs->Close(false);
        Frames(10);
    }
    EventPlace place{QuestCutsceneType::Fire, Game::Runtime::Data::StationID::Police};
};

TEST_F(EventQuestGates, EveryGemButtonShortOfGemsOpensThePacksAndKeepsItsOfferOpen) {
    StartGame();
    auto& flow = Get<EventQuestFlowSystem>();
    // Five gems are fewer than the ten that each of these offers costs, so every gem button below
    // comes up short.
    SetGems(5);

    // Start with the speed booster.
    std::optional<bool> started;
    // The lambda captures nothing and takes what it needs as parameters, because a coroutine's
    // captures live in the lambda object and not in its own frame. The place is copied, while the
    // flow and the result are references that must outlive the task.
    auto run = [](EventQuestFlowSystem& f, EventPlace p, std::optional<bool>& done) -> Engine::Task<void> {
        co_await f.RunNewQuest(60, "Put out the fire", false, p);
        done = true;
    };
    // The task now runs on its own. While the optional is empty the quest has not started, so
    // has_value is the test's sign that the flow is still waiting for an answer.
    run(flow, place, started).Forget();
    auto* start = WaitOpen<EventQuestStartWindow>();
    ASSERT_NE(start, nullptr);
    Press(start->SpeedGemsButton());
    ASSERT_NE(WaitOpen<NotEnoughGemsWindow>(), nullptr);
    EXPECT_TRUE(start->IsOpened()) << "the offer stays open behind the gem packs";
    EXPECT_FALSE(started.has_value());
    CloseGemPacks();
    Press(start->SpeedAdsButton());  // no ad is ready: nothing changes
    Frames(10);
    EXPECT_TRUE(start->IsOpened());
    EXPECT_FALSE(started.has_value());
    // The plain start, after two purchases that came to nothing. It shows that the refused gem
    // button and the ad button without an ad left the window usable.
    Press(start->ActionButton());
    ASSERT_TRUE(FramesUntil([&] { return started.has_value(); }));
    EXPECT_FALSE(Get<BoosterManager>().IsHasBooster(BoosterType::SpeedMultiplier)) << "a plain start has no booster";

    // Two more minutes, then a retry of the mini-game: the fail window's gem button.
    for (bool timeOut : {true, false}) {
        // One fresh answer per round: first the offer of more time, then the mini-game retry. Both
        // use the same window type, so the first has to be closed and answered before the second
        // opens.
        std::optional<int32_t> answer;
        auto fail = [](EventQuestFlowSystem& f, EventPlace p, bool time, std::optional<int32_t>& out) -> Engine::Task<void> {
            // Folds two kinds of result into one number. The time offer already gives a number,
            // and the retry's yes or no becomes 1 or 0, so a declined offer reads -1 in the first
            // round and 0 in the second.
            if (time) out = co_await f.ShowFailAppendTime("Put out the fire", p);
            else out = (co_await f.ShowFailMiniGame("Put out the fire", p)) ? 1 : 0;
        };
        fail(flow, place, timeOut, answer).Forget();
        auto* window = WaitOpen<EventQuestFailWindow>();
        ASSERT_NE(window, nullptr);
        Press(window->GemsButton());
        ASSERT_NE(WaitOpen<NotEnoughGemsWindow>(), nullptr);
        EXPECT_TRUE(window->IsOpened()) << timeOut;
        CloseGemPacks();
        // Closing the window is how the player declines. Only now may the waiting task finish.
        window->Close(true);
        ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, timeOut ? -1 : 0) << "a declined offer grants nothing";
    }
    EXPECT_EQ(Get<CurrencyService>().Gems(), 5) << "no gems went anywhere";
}

// Two purchases in a row from 30 gems: the start with a booster leaves 20 and the extra time
// leaves 10. Exact balances catch a second charge as well as a missing one.
TEST_F(EventQuestGates, PayingGrantsWhatWasBoughtOnce) {
    StartGame();
    auto& flow = Get<EventQuestFlowSystem>();
    SetGems(30);
    std::optional<bool> started;
    auto run = [](EventQuestFlowSystem& f, EventPlace p, std::optional<bool>& done) -> Engine::Task<void> {
        co_await f.RunNewQuest(60, "Put out the fire", false, p);
        done = true;
    };
    run(flow, place, started).Forget();
    auto* start = WaitOpen<EventQuestStartWindow>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->ActionText(), "Start");
    Press(start->SpeedGemsButton());
    ASSERT_TRUE(FramesUntil([&] { return started.has_value(); }));
    EXPECT_TRUE(Get<BoosterManager>().IsHasBooster(BoosterType::SpeedMultiplier));
    EXPECT_EQ(Get<CurrencyService>().Gems(), 20);

    std::optional<int32_t> added;
    auto fail = [](EventQuestFlowSystem& f, EventPlace p, std::optional<int32_t>& out) -> Engine::Task<void> {
        out = co_await f.ShowFailAppendTime("Put out the fire", p);
    };
    fail(flow, place, added).Forget();
    auto* window = WaitOpen<EventQuestFailWindow>();
    ASSERT_NE(window, nullptr);
    Press(window->GemsButton());
    ASSERT_TRUE(FramesUntil([&] { return added.has_value(); }));
    EXPECT_EQ(*added, EventQuestFlowSystem::AppendTimeSeconds);
    EXPECT_EQ(Get<CurrencyService>().Gems(), 10);
}

// The speed booster bought with a start counts down on its HUD button; bought again while it
// runs, it gets one more cycle on that button and no second one on top.
TEST_F(EventQuestGates, APaidStartRunsItsSpeedBoosterOnTheHudButtonAndAddsOneCycleOnly) {
    StartGame();
    auto& flow = Get<EventQuestFlowSystem>();
    auto& boosters = Get<BoosterManager>();
    // Enough for two purchases at ten gems each, with ten left over to show that there was no
    // third charge.
    SetGems(30);
    // One complete purchase, from opening the start window to the end of the task. The task writes
    // to a local of this lambda, so the lambda waits for that write before it returns.
    auto buy = [&] {
        std::optional<bool> started;
        auto run = [](EventQuestFlowSystem& f, EventPlace p, std::optional<bool>& done) -> Engine::Task<void> {
            co_await f.RunNewQuest(60, "Put out the fire", false, p);
            done = true;
        };
        run(flow, place, started).Forget();
        auto* start = WaitOpen<EventQuestStartWindow>();
        ASSERT_NE(start, nullptr);
        Press(start->SpeedGemsButton());
        ASSERT_TRUE(FramesUntil([&] { return started.has_value(); }));
    };
    // The speed button on the HUD, and the worker behind it.
    auto speedButton = [&]() -> std::pair<AdsButtonView*, const Game::Runtime::Services::Economy::BoosterAdsButtonWorker*> {
        // Walks the HUD slots and skips an empty slot, a button whose model is not a booster
        // worker, and a worker without a booster or with another type. The pair is null when no
        // slot matches.
        for (auto* slot : Get<GameplayScreen>().AdsButtons()->Slots()) {
            auto* view = slot->CurrentItem();
            auto* worker = view ? dynamic_cast<const Game::Runtime::Services::Economy::BoosterAdsButtonWorker*>(view->Model()) : nullptr;
            if (worker && worker->WorkedBooster() && worker->WorkedBooster()->Type() == BoosterType::SpeedMultiplier)
                return {view, worker};
        }
        return {nullptr, nullptr};
    };

    ASSERT_NE(Get<Game::Runtime::Services::Economy::AdsManager>().GetHudAdsButtonRunner(), nullptr);
    buy();
    const int32_t cycle = boosters.GetBoosterActiveTime(BoosterType::SpeedMultiplier);
    ASSERT_TRUE(boosters.IsHasBooster(BoosterType::SpeedMultiplier));
    // One second of slack, because the booster is already counting down while the windows finish.
    EXPECT_NEAR(boosters.GetActiveRemainingTime(BoosterType::SpeedMultiplier), cycle, 1) << "one cycle";
    Frames(10);
    auto [view, worker] = speedButton();
    ASSERT_NE(view, nullptr) << "the booster has its button on the HUD";
    // The button's worker and the manager must hold the same booster object. Two equal ones could
    // drift apart when time is added.
    EXPECT_EQ(worker->WorkedBooster(), boosters.GetActive(BoosterType::SpeedMultiplier));
    EXPECT_TRUE(view->IsRunningLook());
    // Both numbers have to be read from the text for the check to count. A text of 1:30, for
    // example, gives 1 * 60 + 30 = 90 seconds.
    int minutes = -1, seconds = -1;
    ASSERT_EQ(std::sscanf(view->TimerText().c_str(), "%d:%d", &minutes, &seconds), 2) << view->TimerText();
    EXPECT_NEAR(minutes * 60 + seconds, cycle, 2) << "it counts the booster down";

    // Taken right before the second purchase, since time has passed since the first. With a cycle
    // of 120 and 115 left, the result should be near 235, while a double grant would give 355.
    const int32_t before = boosters.GetActiveRemainingTime(BoosterType::SpeedMultiplier);
    buy();
    EXPECT_NEAR(boosters.GetActiveRemainingTime(BoosterType::SpeedMultiplier), before + cycle, 1)
        << "one more cycle, not two";
    // The same view pointer means that the running button was kept and not replaced by a new one.
    EXPECT_EQ(speedButton().first, view) << "on the same button";
    EXPECT_EQ(Get<CurrencyService>().Gems(), 10);
}

// Two tasks compete for one window. The start-now offer is still unanswered when the real start
// arrives, and it must end with false instead of waiting forever or counting as accepted.
TEST_F(EventQuestGates, AStartAfterTheCooldownTakesTheWindowOverAndTheStartNowIsNeitherGrantedNorCharged) {
    StartGame();
    auto& flow = Get<EventQuestFlowSystem>();
    SetGems(30);
    std::optional<bool> runNow;
    auto ask = [](EventQuestFlowSystem& f, EventPlace p, std::optional<bool>& out) -> Engine::Task<void> {
        out = co_await f.ShowRunNow(125, "Put out the fire", p);
    };
    ask(flow, place, runNow).Forget();
    auto* window = WaitOpen<EventQuestStartWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsCountingDown());
    EXPECT_TRUE(window->StartNowGemsButton()->gameObject().ActiveInHierarchy());
    // The text is compared with itself three seconds later, so the test does not depend on how the
    // countdown is written.
    const std::string before = window->ActionText();
    Frames(60);  // three seconds
    EXPECT_NE(window->ActionText(), before) << "the grey button counts down";

    std::optional<bool> started;
    auto run = [](EventQuestFlowSystem& f, EventPlace p, std::optional<bool>& done) -> Engine::Task<void> {
        co_await f.RunNewQuest(60, "Put out the fire", true, p);
        done = true;
    };
    // Started while the first task still waits. No button has been pressed, so the false that
    // follows can only come from the takeover.
    run(flow, place, started).Forget();
    ASSERT_TRUE(FramesUntil([&] { return runNow.has_value(); }));
    EXPECT_FALSE(*runNow);
    EXPECT_EQ(Get<CurrencyService>().Gems(), 30);
    Frames(10);
    ASSERT_NE(Open<EventQuestStartWindow>(), nullptr) << "the start window is up instead";
    EXPECT_EQ(Open<EventQuestStartWindow>()->ActionText(), "Start");
    // The window is looked up again instead of using the earlier pointer, which belonged to the
    // start-now offer.
    Press(Open<EventQuestStartWindow>()->ActionButton());
    ASSERT_TRUE(FramesUntil([&] { return started.has_value(); }));
    EXPECT_EQ(Get<CurrencyService>().Gems(), 30);
}

}  // namespace
}  // namespace FlowTest
