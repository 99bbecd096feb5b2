// What the tutorial's steps point at, through the HUD the game binds for them: each named target
// is the element the player sees, a press of it reaches the step only while the step listens,
// and the overlay the steps draw with is the HUD's tutorial screen.
#include "support/HudSceneFixture.h"

#include "flow/tutorial/ITutorialHud.h"
#include "flow/tutorial/ITutorialOverlay.h"
#include "flow/tutorial/TutorialService.h"
#include "hud/GameplayScreen.h"
#include "hud/HudButtonsController.h"
#include "hud/HudManager.h"
#include "hud/TutorialScreen.h"
#include "hud/idle/TapFeverEnergyIndicatorView.h"
#include "hud/windows/progress/UpgradeStatsButton.h"
#include "hud/windows/progress/UpgradeStatsView.h"
#include "ui/buttons/UIButton.h"

namespace SceneTest {
namespace {

using Game::Runtime::Systems::ITutorialHud;
using Game::Runtime::Systems::ITutorialOverlay;
using Target = ITutorialHud::Target;

class TutorialHudTargets : public HudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        StartGame();
        // The tutorial of a new game would hold the screen: these tests drive the HUD themselves.
        Get<Game::Runtime::Systems::TutorialService>().Dispose();
        Get<Game::Runtime::UI::HudManager>().ShowGameplayScreen();
        Frames(2);
    }
    Game::Runtime::UI::UpgradeStatsButton& Seats() { return Get<Game::Runtime::UI::UpgradeStatsView>().Button(1); }
};

TEST_F(TutorialHudTargets, EachTargetIsTheElementOnTheScreen) {
    auto& hud = Get<ITutorialHud>();
    auto& gameplay = Get<Game::Runtime::UI::GameplayScreen>();
    ASSERT_NE(gameplay.HudButtons(), nullptr);
    struct Case {
        Target target;
        const Engine::Component* element;
    };
    for (auto [target, element] : std::initializer_list<Case>{
             {Target::SelectLocationButton, gameplay.HudButtons()->SelectLocationButton},
             {Target::TapFeverIndicator,
              gameplay.GetChildUIElement<Game::Runtime::Gameplay::UI::TapFever::TapFeverEnergyIndicatorView>()},
             {Target::SeatsUpgradeButton, &Seats()},
             {Target::SeatsUpgradePrice, Seats().PriceButton()},
         }) {
        ASSERT_NE(element, nullptr) << static_cast<int>(target);
        EXPECT_EQ(hud.Find(target), element) << static_cast<int>(target);
    }
}

TEST_F(TutorialHudTargets, APressReachesTheStepOnlyWhileItListens) {
    auto& hud = Get<ITutorialHud>();
    auto* location = hud.Find(Target::SelectLocationButton);
    ASSERT_NE(location, nullptr);
    int locationPresses = 0;
    int seatsPresses = 0;
    {
        auto onLocation = hud.SubscribePressed(Target::SelectLocationButton, [&] { ++locationPresses; });
        auto onSeats = hud.SubscribePressed(Target::SeatsUpgradeButton, [&] { ++seatsPresses; });
        Tap(CentreOf(*location));
        Frames(2);
        EXPECT_EQ(locationPresses, 1) << "the player's tap on the button";
        // The seats row counts a press of the button and one of its gems price alike.
        Seats().OnPressWidgetEvent.Invoke();
        Seats().OnClickBuyByGems.Invoke();
        EXPECT_EQ(seatsPresses, 2);
    }
    Seats().OnPressWidgetEvent.Invoke();
    Seats().OnClickBuyByGems.Invoke();
    EXPECT_EQ(seatsPresses, 2) << "nothing after the subscription went";
    EXPECT_FALSE(static_cast<bool>(hud.SubscribePressed(Target::TapFeverIndicator, [] {})))
        << "a target that is not pressed gives no subscription";
}

TEST_F(TutorialHudTargets, TheOverlayIsTheHudsTutorialScreen) {
    auto& overlay = Get<ITutorialOverlay>();
    auto& hudManager = Get<Game::Runtime::UI::HudManager>();
    auto* screen = hudManager.Tutorial();
    ASSERT_TRUE(overlay.HasScreen());
    ASSERT_NE(screen, nullptr);
    overlay.ShowScreen(false);
    overlay.SetMsg("Hold to move the train", 700.0f);
    Frames(60);
    EXPECT_TRUE(screen->IsActive());
    EXPECT_EQ(screen->Message(), "Hold to move the train");
    EXPECT_FLOAT_EQ(overlay.Height(), screen->Height());
    overlay.ClearMsg();
    overlay.ShowGameplayScreen();
    Frames(2);
    EXPECT_TRUE(hudManager.IsGameplayScreenShown());
    EXPECT_EQ(screen->Message(), "");
}

}  // namespace
}  // namespace SceneTest
