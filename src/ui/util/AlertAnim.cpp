/*
 * Keeps one looping scale tween alive between enabling and disabling, with _tween as the only
 * handle to it.
 */
#include "ui/util/AlertAnim.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shared/util/extensions/UIExtensions.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Game::Runtime::Gameplay::UI::Util {

using Game::Runtime::Util::Extensions::UIExtensions;

void AlertAnim::StartAnimation() {
    UIExtensions::KillActive(_tween);
    // A killed tween can leave the scale anywhere in its swing, so it is put back to 1 before the
    // new one starts from it.
    transform().SetLocalScale(glm::vec3(1.0f));
    _tween = Engine::TweenShortcuts::Scale(transform(), 1.2f, _duration * 0.5f)
                 ->SetEase(Engine::Ease::InOutSine)
                 ->SetLoops(-1, Engine::LoopType::Yoyo)
                 ->SetLink(gameObject());
    // A random start within one full up-and-down cycle keeps alerts enabled together from pulsing
    // in step.
    _tween->Goto(Engine::Random::Range(0.0f, _duration));
}

void AlertAnim::OnDisable() { UIExtensions::KillActive(_tween); }

}  // namespace Game::Runtime::Gameplay::UI::Util
