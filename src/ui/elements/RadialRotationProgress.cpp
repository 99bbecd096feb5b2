/*
 * Turns a progress value into a needle angle and applies it directly, while the text is set
 * separately by the owner. Neither call updates the other, so both are needed when the shown value
 * changes.
 */
#include "ui/elements/RadialRotationProgress.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/di/Container.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "shared/util/extensions/UIExtensions.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements {

using Game::Runtime::Util::Extensions::UIExtensions;

void RadialRotationProgress::SetParts(Engine::Transform* rotationElement, Engine::Ui::Text* textValue) {
    _rotationElement = rotationElement;
    _textValue = textValue;
}

void RadialRotationProgress::SetText(const std::string& text) {
    if (_textValue) _textValue->SetText(text);
}

float RadialRotationProgress::RecalculateRelativeProgress(float progress) const {
    // Clamping comes before the scaling, so the result stays between the two angles: with 0 to
    // 180, 0.5 gives 90 and -0.2 gives 0.
    return _minRotationAngle + std::clamp(progress, 0.0f, 1.0f) * (_maxRotationAngle - _minRotationAngle);
}

void RadialRotationProgress::SetProgressSmooth(float progress) {
    // Only the z angle carries the progress; x and y are overwritten with 0, so any tilt on the
    // needle is lost.
    if (_rotationElement) _rotationElement->SetLocalEulerAngles({0.0f, 0.0f, RecalculateRelativeProgress(progress)});
}

}  // namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements
