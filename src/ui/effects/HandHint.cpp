#include "ui/effects/HandHint.h"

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

void HandHint::OnEnable() {
    auto* rect = gameObject().GetComponent<Engine::Ui::RectTransform>();
    if (!rect || !_cursorImage) return;
    rect->SetAnchoredPosition({0.0f, -50.0f});
    _cursorImage->SetSprite(_cursorSprites[0]);
    Engine::Handle<Engine::Ui::Image> image(_cursorImage);
    const auto sprites = _cursorSprites;
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::Ui::UiTweens::AnchorPosY(*rect, 0.0f, 0.3f));
    sequence->AppendCallback([image, sprites] {
        if (auto* i = image.Get()) i->SetSprite(sprites[1]);
    });
    sequence->AppendInterval(0.2f);
    sequence->AppendCallback([image, sprites] {
        if (auto* i = image.Get()) i->SetSprite(sprites[0]);
    });
    sequence->Append(Engine::Ui::UiTweens::AnchorPosY(*rect, -50.0f, 0.3f));
    sequence->SetLoops(-1);
    sequence->SetLink(gameObject());
    _tween = sequence;
}

void HandHint::OnDisable() {
    if (_tween && _tween->IsActive()) _tween->Kill();
    _tween.reset();
}

}  // namespace Game::Runtime::UI
