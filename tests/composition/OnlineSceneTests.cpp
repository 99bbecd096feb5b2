// The internet watcher in the real gameplay scene against a local connectivity endpoint, and the
// no-connection overlay a player meets when it stops answering: it covers the game while ads are
// forced, "try again" checks once more, "play offline" offers the ad-free purchase, and the
// endpoint answering again takes it away.
#include "economy/features/PlayerFeatures.h"
#include "platform/input/ScriptedTouches.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "shared/connectivity/ConnectivityService.h"
#include "support/GameSceneFixture.h"
#include "support/LocalHttpServer.h"
#include "ui/buttons/UIButton.h"
#include "hud/GameplayScreen.h"
#include "hud/HudManager.h"
#include "ui/windows/WindowManager.h"
#include "economy/ui/offers/NoAdsPopupWindow.h"
#include "hud/windows/online/NoConnectionOverlay.h"

#include <vector>

namespace {

using Game::Runtime::Services::Connectivity::ConnectivityService;
using Game::Runtime::Services::Connectivity::InternetState;
using Game::Runtime::UI::NoConnectionOverlay;
using TestSupport::LocalHttpServer;

// Runs the gameplay scene with its connectivity ping aimed at an HTTP server inside the test
// process, so stopping and starting that server is how a test takes the game offline and back.
// Input arrives as scripted touches: a test works out where an element sits on the screen, taps
// there, then runs frames until the wanted state shows. The fixture settles the ping address
// before StartGame loads the scene. OnlineWindows further down builds on the same fixture, adding
// clean SDK state, a list of opened web addresses and an analytics recorder for the window tests.
class OnlineScene : public SceneTest::GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        Engine::Ui::UiSystem::Install();
        touches.Install();
        Engine::Json::Value settings;
        // The server is a fixture member, so it already exists here and can give its address. The
        // override must be in place before the test body calls StartGame.
        settings["Connectivity"]["PingUrl"] = server.Url("/generate_204");
        Engine::ServiceSettings::Override(settings);
    }
    // Touches go first, while the scene is still there, and the UI system goes after the scene
    // that uses it. Reload ends the process-wide override, so a later test does not ping this
    // fixture's server.
    void TearDown() override {
        touches.Uninstall();
        GameScene::TearDown();
        Engine::Ui::UiSystem::Uninstall();
        Engine::ServiceSettings::Reload();
    }
    // The endpoint answers on its own thread: frames get a little real time.
    static bool Until(const std::function<bool()>& done) { return FramesUntil(done, 0.05f, 400); }

    // Looked up afresh on every call through the HUD manager and dereferenced unchecked, so it is
    // for use after StartGame.
    NoConnectionOverlay& Overlay() { return *Get<Game::Runtime::UI::HudManager>().Gameplay()->NoConnectionOverlay(); }
    static glm::vec2 CentreOf(const Engine::Component& element) {
        // The rect holds x, y, width and height: {100, 200, 60, 40} gives the centre (130, 220).
        const glm::vec4 r = element.gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
        return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    }
    // Plays the touch for up to 20 frames of 0.05 s, one second at most, then runs one more frame.
    // A caller may therefore check for an immediate reaction straight after it returns.
    void Tap(glm::vec2 at) {
        touches.Tap(at);
        FramesUntil([this] { return touches.Done(); }, 0.05f, 20);
        Engine::FrameLoop::RunFrame(0.05f);
    }

    // Answers any path with 204, the HTTP status for success without a body.
    LocalHttpServer server{[](const LocalHttpServer::Request&) { return LocalHttpServer::Response{204, {}, "", 0}; }};
    Engine::ScriptedTouches touches;
};

}  // namespace

TEST_F(OnlineScene, TheOverlayCoversTheGameWhileTheEndpointIsSilentAndGoesWhenItAnswers) {
    StartGame();
    auto& connectivity = Get<ConnectivityService>();
    std::vector<InternetState> changes;
    // The handler writes to the list by reference, so the list is declared before the subscription
    // and outlives it.
    auto subscription = connectivity.OnInternetStateChanged.Subscribe([&](InternetState s) { changes.push_back(s); });
    // Waits for a finished check; without it the empty list below would prove nothing, as no check
    // might have run yet.
    ASSERT_TRUE(Until([] { return ConnectivityService::LastCheckedState() == InternetState::Online; }));
    EXPECT_FALSE(Overlay().IsShown());
    EXPECT_TRUE(changes.empty()) << "online from the start raises nothing";

    server.Stop();
    ASSERT_TRUE(Until([&] { return Overlay().IsShown(); }));
    EXPECT_EQ(connectivity.State(), InternetState::Offline);

    // Try again: the overlay steps aside at once, checks after half a second, and comes back.
    const size_t requests = server.RequestCount();
    Tap(CentreOf(*Overlay().RetryButton()));
    // Has to be read right after the tap: more frames would let the delayed check fail and bring
    // the overlay back.
    EXPECT_FALSE(Overlay().IsShown());
    ASSERT_TRUE(Until([&] { return Overlay().IsShown(); }));

    server.Start();
    ASSERT_TRUE(Until([&] { return !Overlay().IsShown(); }));
    EXPECT_EQ(connectivity.State(), InternetState::Online);
    // The count was taken while the server was stopped, so a higher one shows that the recovery
    // came from a request that reached it.
    EXPECT_GT(server.RequestCount(), requests);
    // The list is compared whole: the failed retry found the state unchanged and raised no second
    // Offline.
    EXPECT_EQ(changes, (std::vector<InternetState>{InternetState::Offline, InternetState::Online}));
}

TEST_F(OnlineScene, PlayOfflineOffersTheAdFreePurchaseAndAPlayerWhoOwnsItIsNeverBlocked) {
    StartGame();
    // The server is not started again in this test, so wherever the overlay is hidden below, a
    // returned connection is not the reason.
    server.Stop();
    ASSERT_TRUE(Until([&] { return Overlay().IsShown(); }));

    auto& windows = Get<Game::Runtime::UI::WindowManager>();
    Tap(CentreOf(*Overlay().BuyNoAdsButton()));
    ASSERT_TRUE(Until([&] { return windows.OpenedWindows().size() == 1; }));
    // The count of open windows does not tell which one came up; the cast does.
    EXPECT_NE(dynamic_cast<Game::Runtime::UI::NoAdsPopupWindow*>(windows.OpenedWindows().front()), nullptr);
    EXPECT_FALSE(Overlay().IsShown()) << "out of the offer's way";
    Engine::FrameLoop::RunFrame(0.5f);  // slid in

    // Closed without buying: the game is blocked again.
    windows.TryCloseWindow<Game::Runtime::UI::NoAdsPopupWindow>();
    ASSERT_TRUE(Until([&] { return Overlay().IsShown(); }));

    // With the ad-free feature owned an Offline report changes nothing.
    Overlay().Hide();
    // The overlay was hidden by hand just before, so the checks below can't be reading its earlier
    // showing.
    Get<Game::Runtime::Services::Economy::PlayerFeatures>().Unlock("no_ads");
    // Reports Offline directly instead of waiting for the watcher; the three seconds of frames
    // after it then give the watcher its own chance to raise the overlay.
    Overlay().UpdateState(InternetState::Offline);
    Engine::FrameLoop::RunFrame(0.05f);
    EXPECT_FALSE(Overlay().IsShown());
    Frames(3.0f);
    EXPECT_FALSE(Overlay().IsShown());
    // Still offline, so it is the owned feature that keeps the overlay away.
    EXPECT_EQ(Get<ConnectivityService>().State(), InternetState::Offline);
}

// ---- The settings panel, the consent notice and the rate-us window, through touches.

#include "frame/settings/GameSettings.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/EventAnalyticsSdk.h"
#include "platform/sdk/ReviewSdk.h"
#include "platform/ui/Text.h"
#include "shared/consent/ConsentService.h"
#include "ui/elements/ChangeSettingsButton.h"
#include "hud/windows/SettingsPanel.h"
#include "hud/windows/online/GdprWindow.h"
#include "hud/windows/online/RateUsWindow.h"

namespace {

using Game::Runtime::Gameplay::UI::GdprWindow;
using Game::Runtime::UI::RateUsWindow;
using Game::Runtime::UI::SettingsPanel;

// Adds what the window tests need on top of the offline scene: SDK state cleared around each test
// and a record of what the game sends out or tries to open.
class OnlineWindows : public OnlineScene {
protected:
    void SetUp() override {
        OnlineScene::SetUp();
        Engine::ConsentSdk::Reset();
        Engine::ReviewSdk::Reset();
        Engine::AttributionSdk::Reset();
        Engine::EventAnalyticsSdk::Reset();
        // The analytics service is one shared instance that outlives a test, so the game start is
        // announced to it again for each one.
        Game::Runtime::Services::Analytics::GameAnalyticsService::Instance().OnGameStart(false);
        Game::Runtime::Data::GameSettings::Init();
        // Collects addresses instead of opening a browser, and returns true as an opener that
        // succeeded would.
        Engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The opener captured this fixture, so it must be gone before the fixture is.
        Engine::Application::SetUrlOpener(nullptr);
        // The settings test switches haptics off and the choice is persisted; this puts it back
        // for later tests.
        Game::Runtime::Data::GameSettings::SetHaptics(true);
        OnlineScene::TearDown();
        Engine::ConsentSdk::Reset();
        Engine::ReviewSdk::Reset();
    }
    // Opens a window and gives it half a second to settle. Returns null if the wait runs out or
    // the front window is of another type. No window may be open beforehand: the wait for a count
    // of one would end at once, on the old window.
    template <class T>
    T* Open() {
        auto& windows = Get<Game::Runtime::UI::WindowManager>();
        windows.OpenWindowAsync<T>(false).Forget();
        if (!Until([&] { return windows.OpenedWindows().size() == 1; })) return nullptr;
        Frames(0.5f);  // slid in
        return dynamic_cast<T*>(windows.OpenedWindows().front());
    }
    // A screen point over the link `id` of a text.
    static std::optional<glm::vec2> PointOnLink(Engine::Ui::Text& text, const std::string& id) {
        const glm::vec4 r = text.gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
        // Tries points on a 4-pixel grid starting 2 pixels inside the rect; a text 10 wide and 6
        // high is tried at x 2 and 6 on the single row y 2. A link thinner than the step can fall
        // between points, and then the result is empty.
        for (float y = r.y + 2.0f; y < r.y + r.w; y += 4.0f)
            for (float x = r.x + 2.0f; x < r.x + r.z; x += 4.0f)
                if (text.FindLink({x, y}) == id) return glm::vec2(x, y);
        return std::nullopt;
    }

    std::vector<std::string> opened;
    // Built with the fixture, before SetUp and StartGame, so it also holds the events sent during
    // the load.
    Engine::AnalyticsRecorder recorder;
};

}  // namespace

TEST_F(OnlineWindows, SettingsSwitchesActAtOnceAndPersistAndTheConsentButtonShowsTheNotice) {
    StartGame();
    Tap(CentreOf(*Get<Game::Runtime::UI::HudManager>().Gameplay()->SettingsButton()));
    auto& windows = Get<Game::Runtime::UI::WindowManager>();
    ASSERT_TRUE(Until([&] { return windows.OpenedWindows().size() == 1; }));
    auto* panel = dynamic_cast<SettingsPanel*>(windows.OpenedWindows().front());
    ASSERT_NE(panel, nullptr);
    Frames(0.5f);

    const auto& parts = panel->PanelParts();
    Tap(CentreOf(*parts.HapticsButton));
    EXPECT_FALSE(Game::Runtime::Data::GameSettings::Haptics());
    EXPECT_FALSE(parts.HapticsButton->ShowsEnabled());
    // The default passed is 1, so a 0 can only come from a stored value.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Game::Runtime::Data::GameSettings::HapticsKey, 1), 0);
    const auto changed = recorder.Named("game_settings_changed");
    // Asserted, not expected, because the next lines index the first entry.
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].Params["type"], "vibration");
    EXPECT_EQ(changed[0].Params["result"], "disable");
    EXPECT_EQ(changed[0].Params["location"], "Green") << "after the load every event knows where it happened";

    // The store here takes no manual restores: the button stays hidden, the panel its height.
    EXPECT_FALSE(parts.RestorePurchasesButton->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(parts.Bg->SizeDelta().y, 850.0f);

    // Outside the consent region (the boot asked) the consent button shows the game's notice;
    // confirm hides it.
    Game::Runtime::Services::Consent::ConsentService::ResetForTests();
    // Asks again after the reset, and the frames that follow let the answer arrive before the
    // button is tapped.
    Game::Runtime::Services::Consent::ConsentService::RequestConsentAsync().Forget();
    Frames(0.1f);
    Tap(CentreOf(*parts.ConsentSettings));
    auto* notice = GdprWindow::Instance();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShown());
    const auto privacy = PointOnLink(*notice->LinksText(), GdprWindow::PrivacyLinkId);
    const auto terms = PointOnLink(*notice->LinksText(), GdprWindow::TermsLinkId);
    // Both points are dereferenced below, so a link that was not found must end the test here.
    ASSERT_TRUE(privacy && terms);
    Tap(*privacy);
    Tap(*terms);
    EXPECT_EQ(opened, (std::vector<std::string>{GdprWindow::PrivacyLink(), GdprWindow::TermsLink()}));
    Tap(CentreOf(*notice->ConfirmButton()));
    EXPECT_FALSE(notice->IsShown());
}

TEST_F(OnlineWindows, RateUsYesRunsTheReviewFlowThenClosesNoClosesAtOnce) {
    StartGame();
    auto* window = Open<RateUsWindow>();
    ASSERT_NE(window, nullptr);

    // A review request that fails leaves the window up.
    Engine::ReviewSdk::FailNextRequest("no review service");
    Tap(CentreOf(*window->PositiveButton()));
    Frames(0.5f);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(Engine::ReviewSdk::Launches(), 0);

    // The failure was set for one request, so this second tap gets through to the review flow.
    Tap(CentreOf(*window->PositiveButton()));
    ASSERT_TRUE(Until([&] { return !window->IsOpened(); }));
    EXPECT_EQ(Engine::ReviewSdk::Launches(), 1);
    ASSERT_EQ(recorder.Named("rate_us_show").size(), 2u);
    EXPECT_EQ(recorder.Named("rate_us_show")[1].Params["rate"], "like");

    // Open waits for exactly one window, so the closing one must have left the list first.
    Until([&] { return Get<Game::Runtime::UI::WindowManager>().IsAllWindowsClosed(); });
    window = Open<RateUsWindow>();
    ASSERT_NE(window, nullptr);
    Tap(CentreOf(*window->NegativeButton()));
    // No waiting here, unlike after the yes: the tap itself must have closed it.
    EXPECT_FALSE(window->IsOpened());
    EXPECT_EQ(recorder.Named("rate_us_show").back().Params["rate"], "dislike");
    EXPECT_EQ(Engine::ReviewSdk::Launches(), 1);
}

TEST_F(OnlineWindows, TheLoadedGameLeadsEveryLaterEventAndSendsTheQuestNumberOnce) {
    StartGame();
    EXPECT_EQ(recorder.Count("attribution", "quest_number"), 1u);
    Get<Game::Runtime::UI::HudManager>().Gameplay()->OpenSettings();
    Frames(0.5f);
    // Turns true at the first event with a location. The sequence null, null, Green, Green passes;
    // a null after a Green fails.
    bool sawLoaded = false;
    for (const auto& line : recorder.Lines()) {
        // Looks for the key first, so events that carry no location at all are left out of the
        // check.
        if (line.Backend != "analytics" || !line.Params.contains("location")) continue;
        if (line.Params["location"].is_null()) {
            EXPECT_FALSE(sawLoaded) << line.Name << " came after the load without its location";
            continue;
        }
        sawLoaded = true;
        EXPECT_EQ(line.Params["location"], "Green") << line.Name;
        EXPECT_GE(line.Params["level"].get<int>(), 0) << line.Name;
    }
    // Without this the loop would pass even if no event had a location.
    EXPECT_TRUE(sawLoaded);
    EXPECT_EQ(Engine::AttributionSdk::GlobalCallbackParameters().TryGet("g_location") != nullptr, true);
}
