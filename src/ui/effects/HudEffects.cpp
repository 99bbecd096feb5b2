/*
 * Animates small HUD elements in two ways. Some build an endless tween sequence when enabled and
 * stop it when disabled, resetting the animated values they depend on before a new start. Others
 * advance a little in each Update, from touches or from elapsed time, and do nothing when their
 * image is not set.
 */
#include "ui/effects/HudEffects.h"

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

// Recorded before the first shake, because OnEnable and OnDisable both put the element back here.
void ShakeUIElement::Awake() { _originPosition = transform().LocalPosition(); }

void ShakeUIElement::OnEnable() {
    UIExtensions::KillActive(_sec);
    // The last run may have stopped mid-shake. Starting from the recorded position and scale 1
    // keeps such leftovers from building up over repeated enabling.
    transform().SetLocalPosition(_originPosition);
    transform().SetLocalScale(glm::vec3(1.0f));
    auto sequence = Engine::Tween::NewSequence();
    // The three steps take 0.1, 0.7 and 0.2 of _animationTime, so together they fill it exactly:
    // swell to 1.2, shake sideways, shrink back. _shakeTimeout is added on top as the pause
    // between cycles.
    sequence->Append(Engine::TweenShortcuts::Scale(transform(), 1.2f, 0.1f * _animationTime));
    sequence->Append(Engine::TweenShortcuts::PunchPosition(transform(), {2.0f, 0.0f, 0.0f}, 0.7f * _animationTime, 10, 1.0f));
    sequence->Append(Engine::TweenShortcuts::Scale(transform(), 1.0f, 0.2f * _animationTime));
    sequence->AppendInterval(_shakeTimeout);
    sequence->SetLoops(-1);
    sequence->SetLink(gameObject());
    _sec = sequence;
}

void ShakeUIElement::OnDisable() {
    UIExtensions::KillActive(_sec);
    // Stopping during the punch can leave the element off its place, so the position is restored
    // here. The scale waits for the next OnEnable.
    transform().SetLocalPosition(_originPosition);
}

void ClickPointer::Update() {
    const auto& touches = Engine::Input::Touches();
    if (touches.empty()) return;
    const Engine::Touch& touch = touches.front();
    if (touch.Phase == Engine::TouchPhase::Began || touch.Phase == Engine::TouchPhase::Ended) {
        if (_tween && _tween->IsActive()) _tween->Kill();
        const float to = touch.Phase == Engine::TouchPhase::Began ? 0.85f : 1.0f;
        _tween = Engine::TweenShortcuts::Scale(transform(), to, 0.1f);
    }
    transform().SetPosition(glm::vec3(Engine::Ui::ScreenToWorld(touch.Position), 0.0f));
}

void LoadingAnimate::Update() {
    if (!_stripes) return;
    _stripes->UvRect.x += _speed * Engine::Time::DeltaTime();
    // Subtracting the floor keeps the offset from 0 up to 1 in either direction: 1.03 becomes 0.03
    // and -0.02 becomes 0.98. The stripes repeat once per unit, so the wrap doesn't show, and the
    // value stays small enough to keep float precision.
    _stripes->UvRect.x -= std::floor(_stripes->UvRect.x);
}

void Alert::OnEnable() {
    if (!_content) return;
    UIExtensions::KillActive(_tween);
    auto sequence = Engine::Tween::NewSequence();
    sequence->AppendInterval(1.0f);
    sequence->Append(Engine::TweenShortcuts::Scale(_content->transform(), glm::vec3(0.7f, 1.2f, 1.0f), 0.2f)
                         ->SetEase(Engine::Ease::InSine)
                         ->SetLoops(4, Engine::LoopType::Yoyo));
    sequence->SetLoops(-1);
    // Ties the endless sequence to this object, as well as the explicit stop in OnDisable.
    sequence->SetLink(gameObject());
    _tween = sequence;
}

void Alert::OnDisable() { UIExtensions::KillActive(_tween); }

void Glare::Awake() {
    auto* parent = _glare ? _glare->ParentRect() : nullptr;
    if (_glare && parent) _glareOffsetX = (parent->Size().x + _glare->Size().x) * 0.5f;
}

void Glare::OnEnable() {
    if (!_glare) return;
    if (_glareTween && _glareTween->IsActive()) _glareTween->Kill();
    _glare->SetAnchoredX(_glareOffsetX);
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::Ui::UiTweens::AnchorPosX(*_glare, -_glareOffsetX, _duration)->SetEase(Engine::Ease::Linear));
    // Captures a handle and a copy of the offset, so the callback does nothing if the strip is
    // gone.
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
    // Drops the reference too, so a hidden hand keeps no finished sequence.
    _tween.reset();
}

void UIScroller::UpdateScroll(float deltaTime) {
    _offset += _speed * deltaTime;
    // fmod keeps the sign, so a negative speed gives offsets between -1 and 0: -1.25 becomes
    // -0.25. For a repeating texture that shows the same picture as 0.75.
    _offset.x = std::fmod(_offset.x, 1.0f);
    _offset.y = std::fmod(_offset.y, 1.0f);
}

void UIScroller::Update() {
    if (!_image) return;
    const auto& rect = _image->Rect();
    if (const auto* texture = _image->TextureRef.get()) {
        const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        // A missing or zero-sized texture leaves the previous tile counts in use and avoids
        // dividing by zero. _scale is a divisor as well and must not be zero.
        if (tw > 0.0f && th > 0.0f) {
            // Tile counts follow the current rect size, so a resize changes how many tiles show,
            // not how large they are. An 800-unit width with a 256-pixel texture at scale 0.5
            // gives 800 / 128 = 6.25 tiles.
            _tilesX = rect.Size().x / (_scale * tw);
            _tilesY = rect.Size().y / (_scale * th);
        }
    }
    // Unscaled time keeps the background moving when game time is slowed or paused.
    UpdateScroll(Engine::Time::UnscaledDeltaTime());
    // Taking off half the tile count pins the offset to the middle of the image, so a resize adds
    // or removes tiles evenly on both sides. With 6.25 tiles and offset 0, the range runs from
    // -3.125 to 3.125.
    _image->UvRect = {_offset.x - _tilesX * 0.5f, _offset.y - _tilesY * 0.5f, _tilesX, _tilesY};
}

}  // namespace Game::Runtime::UI
