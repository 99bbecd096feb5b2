// The depot in the running game: opening loads the showcase scene beside the game, films the
// preview train and switches the gameplay camera and sun off; closing unloads it and brings
// them back. The window shows owned skins first and the equipped one selected.
#include "support/GameSceneFixture.h"

#include "customization/CustomizationFlow.h"
#include "customization/CustomizationPresenter.h"
#include "customization/SkinEquipSystem.h"
#include "customization/SkinService.h"
#include "customization/showcase/TrainShowcase.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Light.h"
#include "ui/buttons/UIButton.h"
#include "hud/GameplayScreen.h"
#include "customization/ui/CustomizationOpenButton.h"
#include "customization/ui/CustomizationWindow.h"
#include "customization/ui/SkinInteractButton.h"
#include "customization/ui/SkinPreviewPanel.h"
#include "customization/ui/TrainDepotView.h"
#include "customization/ui/TrainSlotView.h"
#include "world/camera/VirtualCameraController.h"

using namespace Game::Runtime;
using namespace Game::Runtime::Gameplay::Customization;
using Data::TrainId;

namespace {

class Depot : public SceneTest::GameScene {
protected:
    CustomizationFlow& Flow() { return Get<CustomizationFlow>(); }
    UI::CustomizationWindow& Window() { return *Get<UI::GameplayScreen>().Customization(); }
    static bool ShowcaseLoaded() { return Engine::SceneManager::GetSceneByName("TrainShowcase") != nullptr; }
    Engine::Light* GameplaySun() { return Engine::SceneManager::GetSceneByName("Game")->FindObjectOfType<Engine::Light>(true); }
    // The player's press on the HUD button.
    bool Open() {
        Get<UI::GameplayScreen>().CustomizationButton()->_button->PressButtonEvent();
        return FramesUntil([&] { return Flow().IsOpen(); }, 0.05f);
    }
};

}  // namespace

TEST_F(Depot, OpeningFilmsThePreviewWithTheGameplayCameraAndSunOffAndClosingBringsThemBack) {
    StartGame();
    auto* sun = GameplaySun();
    ASSERT_NE(sun, nullptr);
    ASSERT_NE(Engine::Camera::Main(), nullptr);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(ShowcaseLoaded());
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_TRUE(Get<CustomizationPresenter>().IsPresenting());
    EXPECT_FALSE(sun->Enabled());
    auto* showcase = Flow().Showcase();
    ASSERT_NE(showcase, nullptr);
    ASSERT_NE(showcase->Train(), nullptr);
    EXPECT_EQ(showcase->Train()->Wagons().size(), 3u);
    EXPECT_EQ(showcase->CurrentTrainId(), TrainId::L1) << "the equipped skin drives";
    ASSERT_NE(Window().Preview->Image->TextureRef, nullptr);
    EXPECT_EQ(Window().Preview->Image->TextureRef, Flow().RenderTexture());
    ASSERT_NE(Get<UI::GameplayScreen>().Customization()->Depot->Selected(), nullptr);
    EXPECT_EQ(Window().Depot->Selected()->Id(), TrainId::L1);
    EXPECT_EQ(Window().Preview->InteractButton->CurrentState(), UI::SkinButtonState::Equipped);
    // A second press while open does nothing.
    Flow().OnOpen();
    Frames(0.5f);
    EXPECT_TRUE(Window().IsOpen());

    // The preview runs on: the head moves along the endless track.
    const float before = showcase->Train()->Head()->transform().Position().z;
    Frames(1.0f);
    EXPECT_NE(showcase->Train()->Head()->transform().Position().z, before);

    // Choosing another skin re-skins the preview in place.
    auto& slots = Window().Depot->Slots();
    ASSERT_EQ(slots.size(), static_cast<size_t>(Get<SkinService>().TotalCount()));
    Get<CustomizationPresenter>().OnSlotClicked(*slots.at(TrainId::Gold));
    EXPECT_EQ(showcase->CurrentTrainId(), TrainId::Gold);
    EXPECT_EQ(Window().Preview->InteractButton->CurrentState(), UI::SkinButtonState::PurchaseGems);

    Window()._closeButton->PressButtonEvent();
    ASSERT_TRUE(FramesUntil([&] { return !ShowcaseLoaded() && !Flow().IsBusy(); }));
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_FALSE(Get<CustomizationPresenter>().IsPresenting());
    EXPECT_TRUE(sun->Enabled());
    EXPECT_NE(Engine::Camera::Main(), nullptr);
    EXPECT_EQ(Window().Preview->Image->TextureRef, nullptr);
    // And it opens again, on the skin chosen last.
    ASSERT_TRUE(Open());
    EXPECT_TRUE(ShowcaseLoaded());
}

TEST_F(Depot, OwnedSkinsComeFirstAndAnUnlockWhileOpenMovesTheSkinAndClearsItsMark) {
    StartGame();
    auto& button = *Get<UI::GameplayScreen>().CustomizationButton();
    auto& skins = Get<SkinService>();
    EXPECT_EQ(button.CounterText(), "1/" + std::to_string(skins.TotalCount()));
    ASSERT_TRUE(Open());
    auto& depot = *Window().Depot;
    auto firstChild = [&] { return depot._slotsRoot->transform().Children().front()->gameObject().GetComponent<UI::TrainSlotView>(); };
    EXPECT_EQ(firstChild()->Id(), TrainId::L1);
    // Select the locked gem skin, then it unlocks while the window is open.
    Get<CustomizationPresenter>().OnSlotClicked(*depot.Slots().at(TrainId::Gold));
    skins.Unlock(TrainId::Gold);
    EXPECT_FALSE(depot.Slots().at(TrainId::Gold)->HasNotificationShown()) << "selected: seen at once";
    EXPECT_EQ(depot._slotsRoot->transform().Children().at(1)->gameObject().GetComponent<UI::TrainSlotView>()->Id(),
              TrainId::Gold);
    EXPECT_EQ(button.CounterText(), "2/" + std::to_string(skins.TotalCount()));
    // Equip it with the action button: the train wears it, the tick moves.
    Get<CustomizationPresenter>().Interact();
    EXPECT_EQ(skins.Equipped(), TrainId::Gold);
    EXPECT_EQ(Window().Preview->InteractButton->CurrentState(), UI::SkinButtonState::Equipped);
}
