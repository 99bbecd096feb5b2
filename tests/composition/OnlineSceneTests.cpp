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
#include "ui/hud/GameplayScreen.h"
#include "ui/hud/HudManager.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/economy/NoAdsPopupWindow.h"
#include "ui/windows/online/NoConnectionOverlay.h"

#include <vector>

namespace {

using Game::Runtime::Services::Connectivity::ConnectivityService;
using Game::Runtime::Services::Connectivity::InternetState;
using Game::Runtime::UI::NoConnectionOverlay;
using TestSupport::LocalHttpServer;

class OnlineScene : public SceneTest::GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        Engine::Ui::UiSystem::Install();
        touches.Install();
        Engine::Json::Value settings;
        settings["Connectivity"]["PingUrl"] = server.Url("/generate_204");
        Engine::ServiceSettings::Override(settings);
    }
    void TearDown() override {
        touches.Uninstall();
        GameScene::TearDown();
        Engine::Ui::UiSystem::Uninstall();
        Engine::ServiceSettings::Reload();
    }
    // The endpoint answers on its own thread: frames get a little real time.
    static bool Until(const std::function<bool()>& done) { return FramesUntil(done, 0.05f, 400); }

    NoConnectionOverlay& Overlay() { return *Get<Game::Runtime::UI::HudManager>().Gameplay()->NoConnectionOverlay(); }
    static glm::vec2 CentreOf(const Engine::Component& element) {
        const glm::vec4 r = element.gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
        return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    }
    void Tap(glm::vec2 at) {
        touches.Tap(at);
        FramesUntil([this] { return touches.Done(); }, 0.05f, 20);
        Engine::FrameLoop::RunFrame(0.05f);
    }

    LocalHttpServer server{[](const LocalHttpServer::Request&) { return LocalHttpServer::Response{204, {}, "", 0}; }};
    Engine::ScriptedTouches touches;
};

}  // namespace

TEST_F(OnlineScene, TheOverlayCoversTheGameWhileTheEndpointIsSilentAndGoesWhenItAnswers) {
    StartGame();
    auto& connectivity = Get<ConnectivityService>();
    std::vector<InternetState> changes;
    auto subscription = connectivity.OnInternetStateChanged.Subscribe([&](InternetState s) { changes.push_back(s); });
    ASSERT_TRUE(Until([] { return ConnectivityService::LastCheckedState() == InternetState::Online; }));
    EXPECT_FALSE(Overlay().IsShown());
    EXPECT_TRUE(changes.empty()) << "online from the start raises nothing";

    server.Stop();
    ASSERT_TRUE(Until([&] { return Overlay().IsShown(); }));
    EXPECT_EQ(connectivity.State(), InternetState::Offline);

    // Try again: the overlay steps aside at once, checks after half a second, and comes back.
    const size_t requests = server.RequestCount();
    Tap(CentreOf(*Overlay().RetryButton()));
    EXPECT_FALSE(Overlay().IsShown());
    ASSERT_TRUE(Until([&] { return Overlay().IsShown(); }));

    server.Start();
    ASSERT_TRUE(Until([&] { return !Overlay().IsShown(); }));
    EXPECT_EQ(connectivity.State(), InternetState::Online);
    EXPECT_GT(server.RequestCount(), requests);
    EXPECT_EQ(changes, (std::vector<InternetState>{InternetState::Offline, InternetState::Online}));
}

TEST_F(OnlineScene, PlayOfflineOffersTheAdFreePurchaseAndAPlayerWhoOwnsItIsNeverBlocked) {
    StartGame();
    server.Stop();
    ASSERT_TRUE(Until([&] { return Overlay().IsShown(); }));

    auto& windows = Get<Game::Runtime::UI::WindowManager>();
    Tap(CentreOf(*Overlay().BuyNoAdsButton()));
    ASSERT_TRUE(Until([&] { return windows.OpenedWindows().size() == 1; }));
    EXPECT_NE(dynamic_cast<Game::Runtime::UI::NoAdsPopupWindow*>(windows.OpenedWindows().front()), nullptr);
    EXPECT_FALSE(Overlay().IsShown()) << "out of the offer's way";
    Engine::FrameLoop::RunFrame(0.5f);  // slid in

    // Closed without buying: the game is blocked again.
    windows.TryCloseWindow<Game::Runtime::UI::NoAdsPopupWindow>();
    ASSERT_TRUE(Until([&] { return Overlay().IsShown(); }));

    // With the ad-free feature owned an Offline report changes nothing.
    Overlay().Hide();
    Get<Game::Runtime::Services::Economy::PlayerFeatures>().Unlock("no_ads");
    Overlay().UpdateState(InternetState::Offline);
    Engine::FrameLoop::RunFrame(0.05f);
    EXPECT_FALSE(Overlay().IsShown());
    Frames(3.0f);
    EXPECT_FALSE(Overlay().IsShown());
    EXPECT_EQ(Get<ConnectivityService>().State(), InternetState::Offline);
}
