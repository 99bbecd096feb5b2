/*
 * Computes the alpha from the running clock alone, with no state kept between frames, so graphics
 * with equal settings stay in phase.
 */
#include "ui/util/ImageAlphaPingPong.h"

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

float ImageAlphaPingPong::AlphaAt(double gameTime, float minAlpha, float maxAlpha, float speed) {
    // Folding in double before narrowing to float keeps precision when the clock has run for long.
    const double t = std::fmod(gameTime * speed, 2.0);
    const float p = std::clamp(static_cast<float>(t <= 1.0 ? t : 2.0 - t), 0.0f, 1.0f);
    // Smoothstep eases both ends: at time 1.75 and speed 1, p is 0.25, smooth is 0.15625 and the
    // default range gives about 0.294.
    const float smooth = p * p * (3.0f - 2.0f * p);
    return minAlpha + (maxAlpha - minAlpha) * smooth;
}

void ImageAlphaPingPong::Update() {
    if (_canvasRenderer) _canvasRenderer->SetAlpha(AlphaAt(Engine::Time::TimeSinceStart(), _minAlpha, _maxAlpha, _speed));
}

}  // namespace Game::Runtime::Gameplay::UI::Util
