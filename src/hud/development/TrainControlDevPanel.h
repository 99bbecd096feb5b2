/*
 * Declares the panel's sliders and value labels, and the range both sliders share. The engine
 * settings themselves are not stored here, only the container through which they are found.
 */
#pragma once
// Live tuning of the engine ramp: acceleration and braking of the running locomotive.
#include "hud/development/DevPanelBase.h"

namespace Engine::Ui {
class RectTransform;
class Slider;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Train {
class TrainController;
}

namespace Game::Runtime::Gameplay::UI::Development {

class TrainControlDevPanel final : public DevPanelBase {
public:
    // The lower end stays above zero, so the sliders cannot ask for a ramp of exactly nothing.
    static constexpr float MinValue = 0.01f;
    static constexpr float MaxValue = 10.0f;
    static TrainControlDevPanel& Build(Engine::Ui::RectTransform& parent);
    void Init(Engine::Di::Container& container) override;
    void OnOpen() override;

    Engine::Ui::Slider* _accelSlider = nullptr;
    Engine::Ui::Slider* _breakingSlider = nullptr;
    Engine::Ui::Text* _accelValue = nullptr;
    Engine::Ui::Text* _breakingValue = nullptr;

private:
    // Copies the engine's values to the controls; called from Init and at each opening.
    void Read();
    Engine::Di::Container* _container = nullptr;
};

}  // namespace Game::Runtime::Gameplay::UI::Development
