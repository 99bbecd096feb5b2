/*
 * Declares a one-button panel that reads its state from the idle autopilot, which it looks up in
 * Init and does not own.
 */
#pragma once
// Cycles the idle-mode variant: A, then B, then none, then A again.
#include "hud/development/DevPanelBase.h"

#include "frame/remote/AutoModeVariant.h"

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::UI {
class UIButton;
}
namespace Game::Runtime::Gameplay::GameMode {
class IdleAutopilot;
}

namespace Game::Runtime::Gameplay::UI::Development {

class NitroDevPanel final : public DevPanelBase {
public:
    static NitroDevPanel& Build(Engine::Ui::RectTransform& parent);
    void Init(Engine::Di::Container& container) override;
    // The variant may have changed elsewhere while the panel was closed, so the label is refreshed
    // on opening.
    void OnOpen() override { ShowVariant(); }
    static Data::AutoModeVariant NextVariant(Data::AutoModeVariant variant);

    Runtime::UI::UIButton* _variantToggle = nullptr;

private:
    void ShowVariant();
    GameMode::IdleAutopilot* _autopilot = nullptr;
};

}  // namespace Game::Runtime::Gameplay::UI::Development
