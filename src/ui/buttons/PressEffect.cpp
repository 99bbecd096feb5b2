/*
 * Plays a scale pulse either from its own click subscription or from a direct OnPress call, with
 * one tween pointer shared by both routes.
 */
#include "ui/buttons/PressEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"

namespace Game::Runtime::UI {

void PressEffect::Awake() {
    _button = gameObject().GetComponent<Engine::Ui::Button>();
    if (_button) _click = _button->OnClick.Subscribe([this] { PressHandler(); });
}

void PressEffect::PressHandler() {
    // The flag is read at each click, so it can be set after Awake has subscribed.
    if (!IsIgnorePressButton) OnPress();
}

void PressEffect::OnPress() {
    if (tween && tween->IsActive()) tween->Kill();
    // A second press may arrive mid-pulse. Without this reset the new tween would start from a
    // swollen scale, and its yoyo would return there instead of to 1.
    transform().SetLocalScale(glm::vec3(1.0f));
    tween = Engine::TweenShortcuts::Scale(transform(), PulseScale, PulseHalf)
                ->SetEase(Engine::Ease::OutSine)
                ->SetLoops(2, Engine::LoopType::Yoyo);
}

void PressEffect::OnDestroy() {
    if (tween && tween->IsActive()) tween->Kill();
    // The click handler captures this, so the subscription must end with the component.
    _click.Reset();
}

}  // namespace Game::Runtime::UI
