/*
 * Moves the object to the first touch each frame and changes its scale when that touch begins or
 * ends. With no touches it stays where it was last put.
 */
#include "ui/effects/ClickPointer.h"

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

void ClickPointer::Update() {
    const auto& touches = Engine::Input::Touches();
    if (touches.empty()) return;
    const Engine::Touch& touch = touches.front();
    // Scaling starts on the two phase changes alone; restarting the 0.1 s tween on each frame of a
    // drag would keep it from running its course.
    if (touch.Phase == Engine::TouchPhase::Began || touch.Phase == Engine::TouchPhase::Ended) {
        if (_tween && _tween->IsActive()) _tween->Kill();
        const float to = touch.Phase == Engine::TouchPhase::Began ? 0.85f : 1.0f;
        _tween = Engine::TweenShortcuts::Scale(transform(), to, 0.1f);
    }
    transform().SetPosition(glm::vec3(Engine::Ui::ScreenToWorld(touch.Position), 0.0f));
}

}  // namespace Game::Runtime::UI
