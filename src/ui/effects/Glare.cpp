/*
 * Sweeps a strip from right to left across its parent in an endless loop that lives between enable
 * and disable. Awake measures the travel once, and OnEnable relies on that distance.
 */
#include "ui/effects/Glare.h"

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

void Glare::Awake() {
    auto* parent = _glare ? _glare->ParentRect() : nullptr;
    // Half of both widths puts a centred strip just outside its parent. For widths 400 and 100 the
    // offset is 250, so the strip spans 200 to 300, starting at the parent's right edge.
    if (_glare && parent) _glareOffsetX = (parent->Size().x + _glare->Size().x) * 0.5f;
}

void Glare::OnEnable() {
    if (!_glare) return;
    if (_glareTween && _glareTween->IsActive()) _glareTween->Kill();
    _glare->SetAnchoredX(_glareOffsetX);
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::Ui::UiTweens::AnchorPosX(*_glare, -_glareOffsetX, _duration)->SetEase(Engine::Ease::Linear));
    // Jumps back to the right while out of view, then waits there. With the default values one
    // cycle takes 0.7 + 1.5 = 2.2 s.
    sequence->AppendCallback([glare = Engine::Handle<Engine::Ui::RectTransform>(_glare), offset = _glareOffsetX] {
        if (auto* g = glare.Get()) g->SetAnchoredX(offset);
    });
    sequence->AppendInterval(_interval);
    sequence->SetLoops(-1);
    sequence->SetLink(gameObject());
    _glareTween = sequence;
}

void Glare::OnDisable() {
    if (_glareTween && _glareTween->IsActive()) _glareTween->Kill();
}

}  // namespace Game::Runtime::UI
