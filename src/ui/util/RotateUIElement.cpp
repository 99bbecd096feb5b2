/*
 * Adds a small turn to the local rotation on each update, scaled by the frame's time so that the
 * speed does not depend on the frame rate.
 */
#include "ui/util/RotateUIElement.h"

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

void RotateUIElement::Update() {
    const glm::vec3 degrees = _rotateAxis * _rotateSpeed * Engine::Time::DeltaTime();
    // glm builds the quaternion from Euler angles in radians, hence the conversion from degrees.
    transform().SetLocalRotation(transform().LocalRotation() * glm::quat(glm::radians(degrees)));
}

}  // namespace Game::Runtime::Gameplay::UI::Util
