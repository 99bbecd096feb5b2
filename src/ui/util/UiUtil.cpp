/*
 * Implements several small UI components that mostly work on their own. The pulse runs on a tween,
 * while the alpha fade and the spinner recompute their values in Update. ShowableItem and
 * StaticVerticalLayout form a pair: enabling an item raises OnShow, and the column's handler then
 * makes room for it. The tooltips share one sequence slot that Show and Hide take over in turn,
 * and the resource tooltip hooks into the end of hiding to empty its container.
 */
#include "ui/util/UiUtil.h"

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

void AlertAnim::StartAnimation() {
    UIExtensions::KillActive(_tween);
    transform().SetLocalScale(glm::vec3(1.0f));
    // Each leg lasts half of _duration, so growing and shrinking back together take exactly
    // _duration.
    _tween = Engine::TweenShortcuts::Scale(transform(), 1.2f, _duration * 0.5f)
                 ->SetEase(Engine::Ease::InOutSine)
                 ->SetLoops(-1, Engine::LoopType::Yoyo)
                 ->SetLink(gameObject());
    // With _duration 1, a draw of 0.75 starts halfway through the shrinking leg.
    _tween->Goto(Engine::Random::Range(0.0f, _duration));
}

void AlertAnim::OnDisable() { UIExtensions::KillActive(_tween); }

float ImageAlphaPingPong::AlphaAt(double gameTime, float minAlpha, float maxAlpha, float speed) {
    const double t = std::fmod(gameTime * speed, 2.0);
    // The second half of the cycle mirrors the first: t 1.5 gives p 0.5, the same as t 0.5.
    const float p = std::clamp(static_cast<float>(t <= 1.0 ? t : 2.0 - t), 0.0f, 1.0f);
    // The curve is flat at both ends, so the fade turns round without a visible jerk.
    const float smooth = p * p * (3.0f - 2.0f * p);
    return minAlpha + (maxAlpha - minAlpha) * smooth;
}

void ImageAlphaPingPong::Update() {
    if (_canvasRenderer) _canvasRenderer->SetAlpha(AlphaAt(Engine::Time::TimeSinceStart(), _minAlpha, _maxAlpha, _speed));
}

void RotateUIElement::Update() {
    const glm::vec3 degrees = _rotateAxis * _rotateSpeed * Engine::Time::DeltaTime();
    // Multiplying on the right applies the step about the element's own, already rotated axes.
    transform().SetLocalRotation(transform().LocalRotation() * glm::quat(glm::radians(degrees)));
}

bool ShowableItem::IsActive() const { return gameObject().ActiveSelf(); }

void StaticVerticalLayout::SubscribeToChildren() {
    UnsubscribeFromChildren();
    for (Engine::Transform* child : transform().Children()) {
        auto* showable = child->gameObject().GetComponent<ShowableItem>();
        auto* rect = child->gameObject().GetComponent<Engine::Ui::RectTransform>();
        // A child lacking either component is left out of the column altogether and is never
        // moved.
        if (!showable || !rect) continue;
        children.emplace_back(rect, showable);
        // The handler captures this, so the subscription must not outlive the component; OnDisable
        // clears the bag.
        _subscriptions += showable->OnShow.Subscribe([this](IShowable& shown) { UpdateLayout(shown); });
    }
}

void StaticVerticalLayout::UnsubscribeFromChildren() {
    _subscriptions.Clear();
    children.clear();
}

void StaticVerticalLayout::UpdateLayout(IShowable& shown) {
    float n = 0.0f;
    bool found = false;
    for (auto& [rect, showable] : children) {
        // Hidden items and those since moved to another parent take up no room.
        if (!showable->IsActive() || rect->transform().Parent() != &transform()) continue;
        const float h = rect->SizeDelta.y;
        const float y = rect->AnchoredPosition().y;
        if (showable == &shown) {
            // The position is the item's centre, half its height below the free offset: a first
            // item 40 high lands at -20 and, with spacing 10, leaves 50 for the next.
            rect->SetAnchoredY(-(n + h / 2.0f));
            n = n + h + spacing;
            found = true;
        } else if (!found) {
            n = h / 2.0f - y + spacing;
        } else {
            float newY = y;
            // With n at 110, an item 40 high at y -100 has its top at 80, so it moves to -130 and
            // n becomes 160. An item already clear of n keeps its place, and any gap above it
            // stays.
            if (-y - h / 2.0f < n) {
                newY = -(n + h / 2.0f);
                rect->SetAnchoredY(newY);
            }
            n = h / 2.0f - newY + spacing;
        }
    }
}

void UITooltip::Awake() {
    _rect = gameObject().GetComponent<Engine::Ui::RectTransform>();
    _canvasGroup = gameObject().GetComponent<Engine::Ui::CanvasGroup>();
    // Fading needs a canvas group, so one is added when the object has none.
    if (!_canvasGroup) _canvasGroup = &gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    _canvasGroup->Alpha = 0.0f;
    _canvasGroup->BlocksRaycasts = false;
    gameObject().SetActive(false);
}

void UITooltip::OnDestroy() {
    if (_sequence && _sequence->IsActive()) _sequence->Kill();
}

void UITooltip::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void UITooltip::Show(const std::string& text, float lifetime) {
    SetText(text);
    Show(lifetime);
}

void UITooltip::Show(float lifetime) {
    if (_sequence && _sequence->IsActive()) _sequence->Kill();
    _isShown = true;
    gameObject().SetActive(true);
    if (!_rect || !_canvasGroup) return;
    const glm::vec2 end = _rect->AnchoredPosition();
    _canvasGroup->Alpha = 0.0f;
    _rect->SetAnchoredPosition({end.x, end.y - _moveOffset});
    // Only negative values are replaced; zero passes through and skips the timed Hide below.
    if (lifetime < 0.0f) lifetime = _defaultLifetime;
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::Ui::UiTweens::Fade(*_canvasGroup, 1.0f, FadeDuration));
    sequence->Join(Engine::Ui::UiTweens::AnchorPos(*_rect, end, FadeDuration)->SetEase(Engine::Ease::OutCubic));
    if (lifetime > 0.0f) {
        // With the default times, Hide runs about 1.7 seconds after Show: 0.2 for the fade and 1.5
        // of waiting.
        sequence->AppendInterval(lifetime);
        Engine::Handle<UITooltip> self(this);
        sequence->AppendCallback([self] {
            if (auto* tooltip = self.Get()) tooltip->Hide(false);
        });
    }
    sequence->SetUnscaled(true);
    sequence->SetLink(gameObject());
    _sequence = sequence;
}

void UITooltip::Hide(bool instant) {
    // A tooltip that is not shown ignores the call, so OnHidden is not run again for it.
    if (!_isShown) return;
    _isShown = false;
    if (_sequence && _sequence->IsActive()) _sequence->Kill();
    // Without a canvas group there is nothing to fade, so hiding then happens at once even when
    // not asked to be instant.
    if (instant || !_canvasGroup) {
        if (_canvasGroup) _canvasGroup->Alpha = 0.0f;
        gameObject().SetActive(false);
        OnHidden();
        return;
    }
    Engine::Handle<UITooltip> self(this);
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::Ui::UiTweens::Fade(*_canvasGroup, 0.0f, FadeDuration));
    // Deactivation waits for the end of the fade, since an inactive object would vanish at once.
    // OnHidden comes last, so contents are removed only when out of sight.
    sequence->AppendCallback([self] {
        if (auto* tooltip = self.Get()) {
            tooltip->gameObject().SetActive(false);
            tooltip->OnHidden();
        }
    });
    sequence->SetUnscaled(true);
    sequence->SetLink(gameObject());
    _sequence = sequence;
}

void UIResourcesTooltip::SetHeight(float height) {
    if (auto* rect = gameObject().GetComponent<Engine::Ui::RectTransform>()) rect->SizeDelta.y = height;
}

void UIResourcesTooltip::ClearContainer() {
    if (!_container) return;
    const auto children = _container->transform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) Engine::GameObject::Destroy(&(*it)->gameObject());
}

}  // namespace Game::Runtime::Gameplay::UI::Util
