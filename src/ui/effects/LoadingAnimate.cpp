/*
 * Scrolls the stripe texture sideways by shifting its UV rectangle each frame, in proportion to
 * frame time.
 */
#include "ui/effects/LoadingAnimate.h"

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

void LoadingAnimate::Update() {
    if (!_stripes) return;
    _stripes->UvRect.x += _speed * Engine::Time::DeltaTime();
    // Removing the whole part keeps x from growing without end, for either direction: 1.03 becomes
    // 0.03 and -0.02 becomes 0.98.
    _stripes->UvRect.x -= std::floor(_stripes->UvRect.x);
}

}  // namespace Game::Runtime::UI
