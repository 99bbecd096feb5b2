/*
 * Runs an endless swell, sideways punch, settle and pause for as long as the component is enabled.
 * Awake stores the resting position, and both enabling and disabling put the element back there,
 * so an interrupted punch can't shift it for good. The running sequence is held in _sec, which
 * IsShaking reads.
 */
#include "ui/effects/ShakeUIElement.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "shared/util/extensions/UIExtensions.h"

#include <cmath>

namespace Game::Runtime::UI {

using Util::Extensions::UIExtensions;

void ShakeUIElement::Awake() { _originPosition = transform().LocalPosition(); }

void ShakeUIElement::OnEnable() {
    UIExtensions::KillActive(_sec);
    transform().SetLocalPosition(_originPosition);
    // Disabling can catch the element mid-swell and doesn't reset its scale, so that happens here.
    transform().SetLocalScale(glm::vec3(1.0f));
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::TweenShortcuts::Scale(transform(), 1.2f, 0.1f * _animationTime));
    sequence->Append(Engine::TweenShortcuts::PunchPosition(transform(), {2.0f, 0.0f, 0.0f}, 0.7f * _animationTime, 10, 1.0f));
    sequence->Append(Engine::TweenShortcuts::Scale(transform(), 1.0f, 0.2f * _animationTime));
    // The three steps take 0.1, 0.7 and 0.2 of _animationTime, so the pause is extra: 1.5 + 2.0
    // gives a 3.5 s cycle.
    sequence->AppendInterval(_shakeTimeout);
    sequence->SetLoops(-1);
    sequence->SetLink(gameObject());
    _sec = sequence;
}

void ShakeUIElement::OnDisable() {
    UIExtensions::KillActive(_sec);
    transform().SetLocalPosition(_originPosition);
}

}  // namespace Game::Runtime::UI
