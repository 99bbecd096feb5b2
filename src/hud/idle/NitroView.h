#pragma once
// The idle toggle of the nitro variant: a fuel gauge with the litres left, an icon that turns
// grey when the tank is dry, sparks while the train drives itself, a flash on refill and a
// blinking warning when the last portion is used.
#include "platform/tween/Tween.h"
#include "hud/idle/NitroViewBase.h"
#include "train/nitro/INitroFuelGauge.h"

#include <array>
#include <string>

#include <glm/vec4.hpp>

namespace Engine::Ui {
class Image;
class RawImage;
}  // namespace Engine::Ui

namespace Game::Runtime::Gameplay::UI::Nitro {

class NitroParticles;

class NitroView final : public NitroViewBase, public GameMode::Nitro::INitroFuelGauge {
public:
    static constexpr const char* TemplateName = "ui/NitroView";
    static void BuildTemplate(Engine::GameObject& root);

    // Set by the template; index 0 is the look with fuel, 1 the empty look.
    Engine::Ui::Image* _fill = nullptr;
    Engine::Ui::Text* _amountText = nullptr;
    std::array<std::string, 2> _iconState;
    std::array<glm::vec4, 2> _fontPreset{};  // the outline of the amount
    std::array<glm::vec4, 2> _fontColor{};
    Engine::Ui::Image* _icon = nullptr;
    NitroParticles* _nitroParticles = nullptr;
    Engine::Ui::Image* _refillEffect = nullptr;
    Engine::Ui::Image* _emptyView = nullptr;

    void SetActiveState(bool on) override;
    void SetValue(float current, float max) override;
    void PlayRefillVfx() override;
    void PlayEmptyVfx() override;
    void SetActiveParticles(bool active);
    int LastState() const { return _lastState; }

private:
    int _lastState = -1;
    Engine::TweenPtr _tween;
    Engine::TweenPtr _emptyTween;
};

}  // namespace Game::Runtime::Gameplay::UI::Nitro
