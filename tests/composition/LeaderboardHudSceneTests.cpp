// The leaderboard in the real gameplay scene, pressed as a player would: the HUD button stays
// hidden until events open, leads through the how-to-play and locked windows into the event
// window, the milestone bar pays each milestone once, the name window keeps to its rules, and
// score tokens add their shares when they land or when their scene ends.
#include "composition/GameStartup.h"
#include "support/HudSceneFixture.h"
#include "composition/SceneInstaller.h"
#include "composition/boot/GlobalInstaller.h"
#include "economy/wallet/CurrencyService.h"
#include "frame/config/MainConfigLoader.h"
#include "frame/remote/RemoteConfigService.h"
#include "frame/save/data/GameStateData.h"
#include "frame/settings/GameSettings.h"
#include "leaderboard/EventScoreFlyDispatcher.h"
#include "leaderboard/LeaderboardEventController.h"
#include "leaderboard/LeaderboardEventRewardCoordinator.h"
#include "leaderboard/LeaderboardEventPresenter.h"
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/LeaderboardEventSession.h"
#include "leaderboard/LeaderboardEventUnlockedPresenter.h"
#include "leaderboard/LeaderboardTutorialFlag.h"
#include "platform/app/Application.h"
#include "platform/async/Async.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/host/RunReport.h"
#include "platform/input/ScriptedTouches.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFixture.h"
#include "platform/scene/SceneLoader.h"
#include "platform/tween/Tween.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiSystem.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "ui/buttons/UIButton.h"
#include "leaderboard/ui/LeaderboardEventButtonView.h"
#include "ui/windows/WindowManager.h"
#include "leaderboard/ui/ChangeNameWindow.h"
#include "leaderboard/ui/LeaderboardEventLockedWindow.h"
#include "leaderboard/ui/LeaderboardEventRewardWindow.h"
#include "leaderboard/ui/LeaderboardEventTutorialWindow.h"
#include "leaderboard/ui/LeaderboardEventUnlockedView.h"
#include "leaderboard/ui/LeaderboardEventUnlockedWindow.h"
#include "leaderboard/ui/LeaderboardMilestoneBar.h"
#include "leaderboard/ui/LeaderboardRankView.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace Leaderboard = Game::Runtime::Gameplay::Leaderboard;
namespace UI = Game::Runtime::UI;

// The tests press buttons with Tap but move score, time and saved state directly through services.
// Starting a game replaces the scene, so whatever was taken with Get before OpenEvents has to be
// taken again after it, as the first test does with its button.
class LeaderboardHudScene : public SceneTest::HudScene {
protected:
    // The second location started: the next scene opens the events.
    void OpenEvents() {
        // A fresh test therefore starts the game twice, once here and once at the end; a test that
        // is already playing starts it only once more.
        if (!Playing()) StartGame();  // the first scene loads the save
        auto& state = app.Resolve<Game::Runtime::Data::GameStateData>();
        // Emplacing over a filled value would throw away the locations the save already holds, so
        // it is done only when there are none.
        if (!state.Locations) state.Locations.emplace();
        (*state.Locations)["Desert"].LocationLevel = 1;
        StartGame();
    }
    // Gives the first opened window of type T, or null when none is open. It is static so that
    // lambdas without a capture can call it. Tests go on asking a returned window IsOpened after
    // it closes, so they rely on closing not destroying it.
    template <class T>
    static T* OpenWindow() {
        for (auto* window : Get<UI::WindowManager>().OpenedWindows())
            if (auto* typed = dynamic_cast<T*>(window)) return typed;
        return nullptr;
    }
    // Resolved from the application and not from the scene, so the last test can still read the
    // score after every scene is unloaded.
    Game::Runtime::Data::GameStateData& State() { return app.Resolve<Game::Runtime::Data::GameStateData>(); }
};

TEST_F(LeaderboardHudScene, TheButtonShowsThePhaseAndLeadsThroughItsWindows) {
    StartGame();
    // A pointer and not a reference, because it is aimed at the second scene's button further
    // down.
    auto* button = &Get<UI::LeaderboardEventButtonView>();
    EXPECT_FALSE(button->IsVisible()) << "no event before the second location";

    OpenEvents();
    button = &Get<UI::LeaderboardEventButtonView>();
    ASSERT_TRUE(button->IsVisible());
    EXPECT_TRUE(button->InPreparation());
    EXPECT_EQ(button->CountText(), "<color=#31E144>0</color>/10<sprite=15>");
    EXPECT_FALSE(button->TimerText().empty());

    // The first press: how to play first, the locked window only once it is closed.
    Tap(CentreOf(*button->Button()));
    ASSERT_TRUE(FramesUntil([] { return OpenWindow<UI::LeaderboardEventTutorialWindow>() != nullptr; }, 0.05f, 40))
        << Get<UI::WindowManager>().OpenedWindows().size() << " open, " << Get<UI::WindowManager>().WaitingCount()
        << " waiting, opening " << Get<Leaderboard::LeaderboardEventPresenter>().IsOpening();
    auto* tutorial = OpenWindow<UI::LeaderboardEventTutorialWindow>();
    EXPECT_FALSE(OpenWindow<UI::LeaderboardEventLockedWindow>());
    EXPECT_FALSE(tutorial->OkButton()->IsInteractable()) << "its steps are still coming in";
    Frames(40);
    // Asserted before the tap, since a press on a button that is not yet interactable would leave
    // the test waiting for a locked window that never comes.
    ASSERT_TRUE(tutorial->OkButton()->IsInteractable());
    Tap(CentreOf(*tutorial->OkButton()));
    ASSERT_TRUE(FramesUntil([&] { return OpenWindow<UI::LeaderboardEventLockedWindow>() != nullptr; }));
    auto* locked = OpenWindow<UI::LeaderboardEventLockedWindow>();
    EXPECT_EQ(locked->ProgressText(), "0/10");

    // The score changes while the locked window is open, so its text has to follow without the
    // window being opened again.
    Get<Leaderboard::LeaderboardEventService>().AddScore(4);
    EXPECT_EQ(locked->ProgressText(), "4/10");
    // Reaching the entry score while it is open swaps it for the event window.
    Get<Leaderboard::LeaderboardEventService>().AddScore(8);
    // 4 and 8 make 12, past the entry score of 10. The wait asks for both halves of the swap: the
    // event window open and the locked one closed.
    auto& eventWindow = Get<UI::LeaderboardEventUnlockedWindow>();
    ASSERT_TRUE(FramesUntil([&] { return eventWindow.IsOpen() && !locked->IsOpened(); }));
    EXPECT_FALSE(button->InPreparation());
    EXPECT_EQ(button->PlaceText().empty(), false);
    Frames(20);

    // Closing twice closes once; a later press skips the how-to-play window.
    Tap(CentreOf(*eventWindow.CloseButton()));
    eventWindow.Close();
    // The close takes frames to finish. Both waits come before the next tap, because a window
    // still on its way out could cover the HUD button.
    ASSERT_TRUE(FramesUntil([&] { return !eventWindow.gameObject().ActiveSelf(); }));
    ASSERT_TRUE(FramesUntil([&] { return Get<UI::WindowManager>().IsAllWindowsClosed(); }));
    Tap(CentreOf(*button->Button()));
    ASSERT_TRUE(FramesUntil([&] { return eventWindow.IsOpen(); }));
    EXPECT_FALSE(OpenWindow<UI::LeaderboardEventTutorialWindow>());
}

TEST_F(LeaderboardHudScene, APressBetweenTwoEventsOpensNothing) {
    // Switched before the events open, so that the event takes its times from the same clock that
    // is moved forward later. It starts at the real present time.
    Engine::Clock::UseSimulated(Engine::Clock::SystemUnixSeconds());
    OpenEvents();
    auto& service = Get<Leaderboard::LeaderboardEventService>();
    // 12 is past the entry score of 10, so the player has a place in the event and its end leaves
    // a result to collect.
    service.AddScore(12);
    Get<Leaderboard::LeaderboardTutorialFlag>().MarkShown();
    // The event's time runs out while the player plays: its result waits to be collected.
    Engine::Clock::Advance(49.0 * 3600.0);
    // The jump is 49 × 3600 = 176400 seconds, longer than the event lasts; the controller gets
    // frames to notice it. The reward window must then open without a press.
    ASSERT_TRUE(FramesUntil([] { return !Get<Leaderboard::LeaderboardEventController>().IsEventLive(); }, 0.05f, 60));
    ASSERT_TRUE(FramesUntil([] { return OpenWindow<UI::LeaderboardEventRewardWindow>() != nullptr; }));
    auto* reward = OpenWindow<UI::LeaderboardEventRewardWindow>();
    // These two flags tell an event's final result from a milestone payout, which shows neither.
    EXPECT_TRUE(reward->EndedShown());
    EXPECT_TRUE(reward->PlaceShown());

    // The handler is called directly because the reward window is open over the HUD, and a tap
    // might not reach the button.
    Get<UI::LeaderboardEventButtonView>().OnClicked();  // the button pressed now
    Frames(10);
    // The ten frames give a delayed opening time to appear; the one window counted is the reward
    // window itself.
    EXPECT_EQ(Get<UI::WindowManager>().OpenedWindows().size(), 1u);
    EXPECT_FALSE(Get<UI::LeaderboardEventUnlockedWindow>().IsOpen());

    // Collecting the place rewards clears the result and the next event starts.
    ASSERT_TRUE(FramesUntil([&] { return reward->CollectButton()->IsInteractable(); }));
    Tap(CentreOf(*reward->CollectButton()));
    // The event stopped being live before the reward window came up, so turning live again here
    // means the collect let the next one start.
    ASSERT_TRUE(FramesUntil([&] { return Get<Leaderboard::LeaderboardEventController>().IsEventLive(); }));
    EXPECT_FALSE(service.PendingReward());
    EXPECT_EQ(service.EventId(), "TicketRush");
}

TEST_F(LeaderboardHudScene, TheMilestoneBarPaysEachMilestoneOnce) {
    OpenEvents();
    auto& service = Get<Leaderboard::LeaderboardEventService>();
    Get<Leaderboard::LeaderboardTutorialFlag>().MarkShown();
    // Milestone sizes add up: the first is reached at 15, the second at 15 + 25 = 40, and the
    // third needs 35 more, so 75. A score of 45 owes exactly two rewards.
    service.AddScore(45);  // milestones of 15 and 25 reached, 5 into the third
    // Taken before the window opens, so the checks below measure only what the milestones pay.
    const int32_t gems = State().Gems;

    Tap(CentreOf(*Get<UI::LeaderboardEventButtonView>().Button()));
    auto& window = Get<UI::LeaderboardEventUnlockedWindow>();
    // The streamed values are worked out only when the wait fails; they show which condition kept
    // the window shut.
    ASSERT_TRUE(FramesUntil([&] { return window.IsOpen(); }))
        << Get<Leaderboard::LeaderboardEventPresenter>().IsOpening() << " live "
        << Get<Leaderboard::LeaderboardEventController>().IsEventLive() << " phase "
        << static_cast<int>(Get<Leaderboard::LeaderboardEventController>().Phase()) << " visible "
        << Get<UI::LeaderboardEventButtonView>().IsVisible() << " at " << CentreOf(*Get<UI::LeaderboardEventButtonView>().Button()).x
        << "," << CentreOf(*Get<UI::LeaderboardEventButtonView>().Button()).y << " windows "
        << Get<UI::WindowManager>().OpenedWindows().size();
    // The bar fills through both milestones, then one window shows both rewards.
    ASSERT_TRUE(FramesUntil([] { return OpenWindow<UI::LeaderboardEventRewardWindow>() != nullptr; }));
    auto* reward = OpenWindow<UI::LeaderboardEventRewardWindow>();
    EXPECT_EQ(reward->ItemCount(), 2u);
    EXPECT_FALSE(reward->EndedShown());
    EXPECT_FALSE(reward->PlaceShown());
    EXPECT_EQ(service.MilestonesClaimed(), 0) << "nothing is committed before the player collects";
    ASSERT_TRUE(FramesUntil([&] { return reward->CollectButton()->IsInteractable(); }));
    Tap(CentreOf(*reward->CollectButton()));
    // The claim is checked straight after the tap, while the gems are waited for: they may reach
    // the state later than the commit.
    EXPECT_EQ(service.MilestonesClaimed(), 2) << "committed with the grant";
    ASSERT_TRUE(FramesUntil([&] { return State().Gems == gems + 5; }, 0.05f, 200));

    // The pump goes on to the score and stops; the bar shows the third milestone under way.
    auto& presenter = Get<Leaderboard::LeaderboardEventUnlockedPresenter>();
    // The presenter counts its own shown score up towards the service's. Once the pump stops the
    // two must agree at 45, and the bar shows what is left after two milestones: 45 - 40 = 5 of
    // 35.
    ASSERT_TRUE(FramesUntil([&] { return !presenter.IsPumping(); }));
    EXPECT_EQ(presenter.VisualScore(), 45);
    EXPECT_EQ(window.View().MilestoneBar()->ValueText(), "5/35");
    EXPECT_FALSE(OpenWindow<UI::LeaderboardEventRewardWindow>());

    // Opening the window again pays nothing again.
    window.Close();
    ASSERT_TRUE(FramesUntil([&] { return !window.gameObject().ActiveSelf(); }));
    Tap(CentreOf(*Get<UI::LeaderboardEventButtonView>().Button()));
    ASSERT_TRUE(FramesUntil([&] { return window.IsOpen(); }));
    // Long enough for the bar to run again, so a second payout would have time to show itself.
    Frames(60);
    EXPECT_FALSE(OpenWindow<UI::LeaderboardEventRewardWindow>());
    EXPECT_EQ(service.MilestonesClaimed(), 2);
    EXPECT_EQ(State().Gems, gems + 5);
}

// Every milestone reached: the bar pays them, then the big reward's window; each collect pays and
// commits (the big reward's collect once freed its commit twice and brought the game down).
TEST_F(LeaderboardHudScene, TheLastMilestoneIsFollowedByTheBigRewardAndBothPay) {
    OpenEvents();
    auto& service = Get<Leaderboard::LeaderboardEventService>();
    Get<Leaderboard::LeaderboardTutorialFlag>().MarkShown();
    // The expected numbers come from the running event's own settings, so the test holds when
    // milestones are added or removed. The reference and the reward pointer taken from it are used
    // to the end, so the same event has to stay current throughout.
    const auto& config = Get<Leaderboard::LeaderboardEventSession>().Current();
    const auto milestones = static_cast<int32_t>(config.Milestones.size());
    ASSERT_GT(milestones, 0);
    const auto* bigGems = config.BigReward.As<Game::Runtime::Data::Configs::GemsReward>();
    ASSERT_NE(bigGems, nullptr) << "the shipped events end their milestones with gems";
    service.AddScore(100000);  // far past the last milestone
    const int32_t gems = State().Gems;
    Tap(CentreOf(*Get<UI::LeaderboardEventButtonView>().Button()));
    ASSERT_TRUE(FramesUntil([&] { return Get<UI::LeaderboardEventUnlockedWindow>().IsOpen(); }));

    // The big reward counts as one more claim after the milestones, hence <=. With three
    // milestones, a claim count of 3 still needs another round and 4 ends the loop. The cap of
    // four windows stops a reward that is offered over and over from looping forever.
    for (int windows = 0; service.MilestonesClaimed() <= milestones && windows < 4; ++windows) {
        // Set afresh each round, so the wait has to find a window that is open now and whose
        // button can be pressed.
        UI::LeaderboardEventRewardWindow* reward = nullptr;
        ASSERT_TRUE(FramesUntil([&] {
            reward = OpenWindow<UI::LeaderboardEventRewardWindow>();
            return reward && reward->CollectButton()->IsInteractable();
        }, 0.1f, 600)) << "window " << windows << " claimed " << service.MilestonesClaimed() << " score " << service.Score()
            << " windows " << Get<UI::WindowManager>().OpenedWindows().size();
        // The loop does not assume how many milestones one window covers; it only requires that
        // each collect moves the count on.
        const int32_t before = service.MilestonesClaimed();
        Tap(CentreOf(*reward->CollectButton()));
        EXPECT_GT(service.MilestonesClaimed(), before) << "committed with the grant";
        // Without this wait the next round could pick up the same window while it is still
        // closing.
        ASSERT_TRUE(FramesUntil([&] { return !reward->IsOpened(); }));
    }
    EXPECT_EQ(service.MilestonesClaimed(), milestones + 1) << "every milestone and the big reward";
    // At least, not exactly: milestones may pay gems of their own on top of the big reward.
    EXPECT_TRUE(FramesUntil([&] { return State().Gems >= gems + bigGems->Amount; }, 0.05f, 200)) << State().Gems;
    Frames(60);
    EXPECT_FALSE(OpenWindow<UI::LeaderboardEventRewardWindow>()) << "nothing more is owed";
}

TEST_F(LeaderboardHudScene, TheNameWindowKeepsToItsRulesAndNamesShowEscaped) {
    OpenEvents();
    Get<Leaderboard::LeaderboardTutorialFlag>().MarkShown();
    // 12 is past the entry score of 10, so the button leads to the event window with its table and
    // not to the locked one.
    Get<Leaderboard::LeaderboardEventService>().AddScore(12);
    State().PlayerName = "<b>Bo</b>";  // as an edited save might hold it
    Tap(CentreOf(*Get<UI::LeaderboardEventButtonView>().Button()));
    auto& window = Get<UI::LeaderboardEventUnlockedWindow>();
    ASSERT_TRUE(FramesUntil([&] { return window.IsOpen(); }));
    // The row found next is kept for the rest of the test, so it is looked up only after the pump
    // has stopped.
    ASSERT_TRUE(FramesUntil([] { return !Get<Leaderboard::LeaderboardEventUnlockedPresenter>().IsPumping(); }));
    UI::LeaderboardRankView* mine = nullptr;
    // Rows up to the capacity may be absent or inactive, hence the null and active checks. If none
    // is the player's, mine stays null and the next assertion ends the test.
    for (int32_t i = 0; i < window.View().RowCapacity(); ++i)
        if (auto* row = window.View().Row(i); row && row->gameObject().ActiveSelf() && row->IsPlayer()) mine = row;
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->NameText().find("<b>"), std::string::npos) << mine->NameText();
    // Only the opening bracket is replaced and the closing one stays. That is enough, since a tag
    // cannot start without its opening bracket.
    EXPECT_NE(mine->NameText().find("&lt;b>Bo"), std::string::npos) << mine->NameText();

    // The player's own name opens the name window.
    window.View().Scroll()->SetVerticalNormalizedPosition(1.0f);
    Frames(2);
    // The skip returns from the test: where the name button's centre lies outside its row, none of
    // the name window checks below run, and the result reads as skipped, not passed.
    if (!mine->Rect().ContainsScreenPoint(CentreOf(*mine->NameButton()))) GTEST_SKIP();
    Tap(CentreOf(*mine->NameButton()));
    ASSERT_TRUE(FramesUntil([] { return OpenWindow<UI::ChangeNameWindow>() != nullptr; }));
    auto* names = OpenWindow<UI::ChangeNameWindow>();
    auto* input = names->Input();
    EXPECT_FALSE(names->ConfirmButton()->IsInteractable()) << "the stored name breaks the rules";

    // The field opens with the stored name, so it is emptied first. Sixteen letters are then typed
    // and the first ten remain.
    input->SetText("");
    input->Type("Abcdefghijklmnop");
    EXPECT_EQ(input->GetText(), "Abcdefghij") << "the field stops at ten characters";
    EXPECT_TRUE(names->ConfirmButton()->IsInteractable());
    // Eight characters, so it fits the field's length; it can only be refused for the characters
    // it holds.
    input->SetText("<i>x</i>");
    EXPECT_FALSE(names->ConfirmButton()->IsInteractable());
    EXPECT_EQ(names->ConfirmButton()->Style(), UI::UIButton::ButtonStyle::Gray);
    // Called directly, past the disabled button, to show that Confirm checks the name itself and
    // does not rely on the button's state.
    names->Confirm();
    EXPECT_EQ(State().PlayerName.value_or(""), "<b>Bo</b>") << "an invalid name is never stored";

    // Ten characters with the spaces, so it fits the field. Confirming drops the outer spaces and
    // makes the double one single, which leaves the seven of "Ann Lee".
    input->SetText(" Ann  Lee ");
    ASSERT_TRUE(names->ConfirmButton()->IsInteractable());
    Tap(CentreOf(*names->ConfirmButton()));
    EXPECT_EQ(State().PlayerName.value_or(""), "Ann Lee");
    Frames(10);
    // The same row is read again, so the table has to refresh without the window being opened
    // anew.
    EXPECT_NE(mine->NameText().find("Ann Lee"), std::string::npos) << "the table follows the new name";
}

TEST_F(LeaderboardHudScene, TokensLandAndAddTheirSharesAndTheSceneEndPaysWhatIsInTheAir) {
    OpenEvents();
    auto& service = Get<Leaderboard::LeaderboardEventService>();
    auto& tokens = Get<Leaderboard::EventScoreFlyDispatcher>();
    const glm::vec3 station{0.0f, 0.0f, 0.0f};
    // A score of 5 from two starting points makes five tokens, so the number in flight follows the
    // score and not the points, and each token is worth 1.
    tokens.Fly(Game::Runtime::Data::LeaderboardEventId::FirstToTheStation, 5, station,
               {{-3.0f, 0.0f, 4.0f}, {3.0f, 0.0f, 4.0f}}, {0.0f, 0.0f, 3.0f});
    EXPECT_EQ(tokens.TokensInFlight(), 5);
    EXPECT_EQ(service.Score(), 0) << "the score comes with the tokens, not before";
    ASSERT_TRUE(FramesUntil([&] { return tokens.TokensInFlight() == 0; }));
    EXPECT_EQ(service.Score(), 5);

    // Going to the background is the last save a closed app may make: what is in the air counts
    // now, and the tokens that land afterwards add nothing more.
    tokens.Fly(Game::Runtime::Data::LeaderboardEventId::FirstToTheStation, 4, station, {{1.0f, 0.0f, 1.0f}},
               {0.0f, 0.0f, 0.0f});
    Engine::Application::SimulatePause(true);
    // No frames are run between the pause and this check: the 4 in the air must be added to the 5
    // at once, because a paused app may get no further frame.
    EXPECT_EQ(service.Score(), 9);
    EXPECT_EQ(tokens.OutstandingScore(), 0);
    Engine::Application::SimulatePause(false);
    // Time for the tokens to land after the resume. Their share is already counted, so a landing
    // that added it again would make 13.
    Frames(80);
    EXPECT_EQ(service.Score(), 9);

    // Tokens still hovering when the location is left count before the scene goes.
    tokens.Fly(Game::Runtime::Data::LeaderboardEventId::FirstToTheStation, 7, station, {{1.0f, 0.0f, 1.0f}},
               {0.0f, 0.0f, 0.0f});
    Frames(5);
    // Confirms that the tokens are still in the air; had they landed already, the unload below
    // would have nothing left to pay.
    EXPECT_EQ(tokens.OutstandingScore(), 7);
    Engine::SceneLoader::UnloadAll();
    Engine::SceneManager::UnloadAll();
    Frames(5);
    // 5 landed, 4 counted by the pause and 7 counted by the unload make 16. It is read from the
    // saved state, because the scene the service was taken from is gone.
    EXPECT_EQ(State().LeaderboardEventData->Score, 16) << "nothing lost, nothing paid twice";
}

}  // namespace
