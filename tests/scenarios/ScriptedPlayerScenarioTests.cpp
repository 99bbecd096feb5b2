// The scripted player in the real gameplay scene: a station menu left open over the screen while
// it drives (tapped open in the frame before a level-up took the screen) is answered, so the
// finger can come down on the world again and the train drives on.
#include "support/GameSceneFixture.h"
#include "app/ScriptedPlayer.h"
#include "hud/HudManager.h"
#include "platform/core/Screen.h"
#include "platform/ui/UiSystem.h"
#include "stations/IStationMenu.h"
#include "stations/StationController.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Runtime;

class ScriptedPlayerInScene : public SceneTest::GameScene {
protected:
    // The player's taps reach the HUD's buttons.
    void SetUp() override {
        GameScene::SetUp();
        Engine::Ui::UiSystem::Install();
    }
    void TearDown() override {
        Engine::Ui::UiSystem::Uninstall();
        GameScene::TearDown();
    }
    // True when the train moved in any of the frames.
    bool Tick(float seconds) {
        constexpr float dt = 1.0f / 30.0f;
        bool moved = false;
        for (float t = 0.0f; t < seconds; t += dt) {
            player.Tick(dt);
            Engine::FrameLoop::RunFrame(dt);
            moved |= Get<Game::Runtime::Gameplay::Train::TrainController>().CurrentSpeed() > 0.0f;
        }
        return moved;
    }
    Game::App::ScriptedPlayer player;
};

TEST_F(ScriptedPlayerInScene, AStationMenuLeftOpenOverTheScreenIsAnsweredAndTheTrainDrivesOn) {
    StartGame();
    player.Install(Get<Gameplay::Train::TrainWorldInteractor>(), {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.6f});
    ASSERT_TRUE(Tick(3.0f)) << "the player holds and the train drives";

    Gameplay::Stations::StationController* bought = nullptr;
    for (auto* station : Engine::SceneManager::FindObjectsOfType<Gameplay::Stations::StationController>())
        if (station->IsActive()) bought = station;
    ASSERT_NE(bought, nullptr);
    // Opened while another screen has the HUD, it shows again when the gameplay screen comes back.
    auto* hud = Engine::SceneManager::FindObjectOfType<UI::HudManager>();
    ASSERT_NE(hud, nullptr);
    auto& menu = Get<Gameplay::Stations::IStationMenu>();
    hud->HideAllScreens();
    menu.Show(*bought, false);
    Tick(0.5f);
    hud->ShowGameplayScreen();
    ASSERT_TRUE(menu.IsOpen());

    Tick(5.0f);
    EXPECT_FALSE(menu.IsOpen()) << "the player paid or closed the menu in its way";
    EXPECT_TRUE(Tick(4.0f)) << "and drives on";
    player.Uninstall();
}

}  // namespace
