#pragma once
// The tap-fever energy ring of the gameplay screen: pops in while tap fever is available, fills
// with the meter, punches its energy icon when the meter fills or runs dry and sparkles while
// the player's hold drains it. Animates in unscaled time.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "train/tapfever/ITapFeverEnergyIndicator.h"

#include <glm/vec4.hpp>

class RoundedRadialProgress;

namespace Engine {
class ParticleSystem;
class Transform;
namespace Ui {
class RectTransform;
}
}  // namespace Engine
namespace Game::App::Scripts::Runtime::Util {
class EnergySuctionFx;
}

namespace Game::Runtime::Gameplay::UI::TapFever {

class TapFeverEnergyIndicatorView : public Engine::Component, public GameMode::TapFever::ITapFeverEnergyIndicator {
public:
    // The ring at the bottom right of the screen, above the nitro toggle's row.
    static TapFeverEnergyIndicatorView& Build(Engine::Ui::RectTransform& parent);

    // Set by the HUD's layout.
    Engine::Transform* Root = nullptr;
    Game::App::Scripts::Runtime::Util::EnergySuctionFx* SuctionFx = nullptr;
    Engine::Transform* _energy = nullptr;
    RoundedRadialProgress* _ring = nullptr;

    void SetVisible(bool visible) override;
    bool IsVisible() const { return _isVisible; }
    void PlayFullPunch() override { PlayEnergyPunch(1.3f); }
    void PlayEmptyPunch() override { PlayEnergyPunch(0.7f); }
    void PlayEnergyPunch(float scale);
    void SetPulsating(bool on);
    void SetFill(float value) override;
    void SetColor(glm::vec4 color) override;
    void PlaySuction() override;
    void StopSuction() override;

protected:
    void Start() override;

private:
    Engine::TweenPtr _tween;
    Engine::TweenPtr _pulseTween;
    Engine::TweenPtr _energyPunchTween;
    bool _isVisible = false;
    bool _started = false;
};

}  // namespace Game::Runtime::Gameplay::UI::TapFever
