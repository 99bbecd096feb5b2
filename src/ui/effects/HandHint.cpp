/*
 * Builds a hand picture and plays an endless tap on it. Build nests the hand in a small holder
 * that carries the offset, so the animation can use fixed local positions. Show and Hide just
 * toggle the hand's object; the enable and disable hooks start and stop the loop.
 */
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
#include "ui/look/UiLook.h"

#include <cmath>

namespace Game::Runtime::UI {

using Util::Extensions::UIExtensions;

HandHint& HandHint::Build(Engine::Ui::RectTransform& parent, glm::vec2 offset) {
    auto& holder = UiLook::Rect("HandHint", parent, {0.5f, 0.5f}, {10.0f, 10.0f}, offset);
    // The fingertip is the point that taps: it sits near the top of the picture.
    auto& hand = UiLook::Rect("Hand", holder, {0.5f, 0.5f}, {0.4f, 0.85f}, {150.0f, 150.0f}, {0.0f, -50.0f});
    auto& image = UiLook::AddIcon(hand, "ui/hand_open");
    // The hand is drawn over the control it points at, so it must let touches through.
    image.RaycastTarget = false;
    auto& hint = hand.gameObject().AddComponent<HandHint>();
    hint._cursorImage = &image;
    hint._cursorSprites = {UiLook::Sprite("ui/hand_open"), UiLook::Sprite("ui/hand_press")};
    // Hidden last, after the image and sprites are set, so the first Show finds what OnEnable
    // needs.
    hand.gameObject().SetActive(false);
    return hint;
}

void HandHint::Show() { gameObject().SetActive(true); }

void HandHint::Hide() { gameObject().SetActive(false); }

bool HandHint::IsShown() const { return gameObject().ActiveSelf(); }

void HandHint::OnEnable() {
    auto* rect = gameObject().GetComponent<Engine::Ui::RectTransform>();
    // Without an image there is nothing to animate. This also covers an enable that comes before
    // Build has filled the field.
    if (!rect || !_cursorImage) return;
    rect->SetAnchoredPosition({0.0f, -50.0f});
    _cursorImage->SetSprite(_cursorSprites[0]);
    Engine::Handle<Engine::Ui::Image> image(_cursorImage);
    // The callbacks keep their own copy of the sprite pair and a handle to the image, so they
    // don't reach back into this component.
    const auto sprites = _cursorSprites;
    auto sequence = Engine::Tween::NewSequence();
    // Rises 50 units in 0.3 s, holds the pressed picture for 0.2 s and drops back in 0.3 s. The
    // 0.8 s cycle ends at the position and sprite it began with, so it repeats without a jump.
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
