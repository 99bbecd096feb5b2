// The player's three views through the HUD's own buttons: the overview button lifts the camera
// over the location and a drag pans it (gliding on after the lift, pulled back inside the open
// lines), its close button brings the driving view back; the locations button swaps the gameplay
// screen for the locations map with the first cycle of the location chain, and its close button
// returns to driving.
#include "flow/locations/LocationMapController.h"
#include "support/DrivingSceneFixture.h"
#include "train/input/PlayerController.h"
#include "hud/GameplayScreen.h"
#include "hud/HudButtonsController.h"
#include "hud/HudManager.h"
#include "hud/LocationMapItemView.h"
#include "hud/LocationMapItemWidget.h"
#include "hud/LocationMapScreen.h"
#include "ui/buttons/UIButton.h"
#include "platform/ui/Text.h"
#include "world/map/MapController.h"

namespace {

using Game::Runtime::Gameplay::Player::PlayerController;
using Game::Runtime::Gameplay::Player::FSM::State::LocationMapState;
using Game::Runtime::Gameplay::Player::FSM::State::MapOverviewState;
using Game::Runtime::Gameplay::Player::FSM::State::TrainControlState;

class PlayerViewScenario : public SceneTest::DrivingScene {};

TEST_F(PlayerViewScenario, TheOverviewPansWithADragAndItsCloseButtonDrivesAgain) {
    StartAtLevelThree();
    auto& player = Get<PlayerController>();
    auto& buttons = *Get<Game::Runtime::UI::GameplayScreen>().HudButtons();
    ASSERT_TRUE(player.IsIn<TrainControlState>());
    ASSERT_TRUE(buttons.OpenOverviewModeButton->IsActive());
    Tap(*buttons.OpenOverviewModeButton);
    ASSERT_TRUE(player.IsIn<MapOverviewState>());
    auto* overview = player.OverviewState();
    const glm::vec3 start = overview->CameraTarget()->Position();

    Drag({500.0f, 700.0f}, {380.0f, 700.0f});
    const glm::vec3 dragged = overview->CameraTarget()->Position();
    EXPECT_GT(glm::length(dragged - start), 1.0f) << "the view follows the finger";
    EXPECT_GT(glm::length(overview->Velocity()), 0.0f) << "a released drag glides on";
    Frames(1.0f, kDt);
    EXPECT_GT(glm::length(overview->CameraTarget()->Position() - start), glm::length(dragged - start) * 0.99f);
    EXPECT_LT(glm::length(overview->Velocity()), 0.5f) << "and slows down";

    // Far outside the open lines the view is pulled back inside them.
    auto& map = Get<Game::Runtime::Gameplay::World::MapController>();
    overview->ResetTargetPosition({900.0f, 0.0f, 900.0f});
    Frames(3.0f, kDt);
    const glm::vec3 at = overview->CameraTarget()->Position();
    EXPECT_LT(glm::length(map.ClampInsideActiveBranchesBounds(at) - at), 1.0f);

    ASSERT_TRUE(buttons.CloseOverviewModeButton->IsActive());
    Tap(*buttons.CloseOverviewModeButton);
    EXPECT_TRUE(player.IsIn<TrainControlState>());
    auto& train = Get<Game::Runtime::Gameplay::Train::TrainController>();
    Hold();
    EXPECT_TRUE(RunUntil([&] { return train.IsMoving(); }, 3.0f)) << "holding drives again";
}

TEST_F(PlayerViewScenario, TheLocationsMapReplacesTheGameplayScreenUntilItIsClosed) {
    StartAtLevelThree();
    auto& player = Get<PlayerController>();
    auto& gameplay = Get<Game::Runtime::UI::GameplayScreen>();
    auto& hud = Get<Game::Runtime::UI::HudManager>();
    auto* screen = hud.LocationMap();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsActive());
    Tap(*gameplay.HudButtons()->SelectLocationButton);
    ASSERT_TRUE(player.IsIn<LocationMapState>());
    EXPECT_FALSE(gameplay.IsActive());
    EXPECT_TRUE(screen->IsActive());
    size_t shown = 0;
    for (auto* item : screen->Items())
        if (item->gameObject().ActiveSelf()) ++shown;
    ASSERT_EQ(shown, Get<Game::Runtime::Data::Configs::MainConfig>().Level.Maps.size())
        << "every configured location of the first cycle";
    EXPECT_TRUE(screen->Items()[0]->Widget()._currentLabel->ActiveSelf());
    EXPECT_FALSE(screen->Items()[0]->Widget()._name->GetText().empty());

    Frames(0.5f, kDt);
    Tap(*screen->_closeButton);
    EXPECT_TRUE(player.IsIn<TrainControlState>());
    EXPECT_TRUE(gameplay.IsActive());
    EXPECT_FALSE(screen->IsActive());
}

}  // namespace
