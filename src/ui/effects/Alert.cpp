/*
 * Runs an endless squeeze of the content while the component is enabled, and stops it on disable.
 */
#include "ui/effects/Alert.h"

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

void Alert::OnEnable() {
    if (!_content) return;
    // A loop left running would scale the same content as the new one, so it is stopped first.
    UIExtensions::KillActive(_tween);
    auto sequence = Engine::Tween::NewSequence();
    sequence->AppendInterval(1.0f);
    // Four passes of 0.2 s make two squeezes in 0.8 s, or 1.8 s per cycle with the wait. The even
    // number of passes ends back at the starting scale.
    sequence->Append(Engine::TweenShortcuts::Scale(_content->transform(), glm::vec3(0.7f, 1.2f, 1.0f), 0.2f)
                         ->SetEase(Engine::Ease::InSine)
                         ->SetLoops(4, Engine::LoopType::Yoyo));
    sequence->SetLoops(-1);
    sequence->SetLink(gameObject());
    _tween = sequence;
}

void Alert::OnDisable() { UIExtensions::KillActive(_tween); }

}  // namespace Game::Runtime::UI
