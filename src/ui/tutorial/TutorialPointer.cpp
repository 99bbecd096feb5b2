/*
 * Animates the tutorial finger by scaling PointerView, while the component's own transform decides
 * where the pointer stands. Clicks and holds share _sequence, so starting either one kills the
 * other, and the kill handlers put scales and the ring back to rest. The figure of eight is
 * separate: Update moves its hand for as long as it is shown. PlayClick and PlayHold do not switch
 * the finger on, so Show has to be called as well.
 */
#include "ui/tutorial/TutorialPointer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Game::Runtime::UI {

using Engine::TweenShortcuts;

void TutorialPointer::SetParts(const Parts& parts) {
    _parts = parts;
    _rect = gameObject().GetComponent<Engine::Ui::RectTransform>();
    Hide();
}

void TutorialPointer::OnDestroy() { KillSequence(); }

void TutorialPointer::KillSequence() {
    if (!_sequence) return;
    // The member is emptied before Kill, so a kill handler that came back here would find nothing
    // left to kill.
    auto sequence = std::move(_sequence);
    _sequence = nullptr;
    sequence->Kill();
}

void TutorialPointer::Show() {
    if (_parts.PointerView) _parts.PointerView->gameObject().SetActive(true);
}

void TutorialPointer::Hide() {
    // Killing first lets the handlers restore the scales before the views are switched off.
    KillSequence();
    if (_parts.PointerView) _parts.PointerView->gameObject().SetActive(false);
    CircleEnable(false);
    InfinityEnable(false);
    _isHold = false;
}

void TutorialPointer::PlayClick(float duration, glm::vec3 scale, glm::vec3 rotationDegrees) {
    KillSequence();
    auto* finger = _parts.PointerView;
    if (!finger) return;
    _isHold = false;
    _clickScale = scale;
    auto& t = finger->transform();
    t.SetLocalEulerAngles(rotationDegrees);
    t.SetLocalScale(scale);
    Engine::Handle<Engine::Ui::RectTransform> handle(finger);
    _sequence = Engine::Tween::NewSequence();
    // The shares add up to the whole duration: for 1 s the finger presses to 70% of its scale in
    // 0.3 s, rests 0.1 s and comes back in 0.6 s.
    _sequence->Append(TweenShortcuts::Scale(t, scale * 0.7f, 0.3f * duration)->SetEase(Engine::Ease::InSine))
        ->AppendInterval(0.1f * duration)
        ->Append(TweenShortcuts::Scale(t, scale, 0.6f * duration));
    // A click cut short would leave the finger shrunk, so the kill handler restores the scale,
    // provided the view still exists.
    _sequence->SetLink(*this)->OnKill([handle, scale] {
        if (auto* view = handle.Get()) view->transform().SetLocalScale(scale);
    });
}

void TutorialPointer::PlayHold(float duration) {
    KillSequence();
    auto* finger = _parts.PointerView;
    auto* circle = _parts.CircleImage;
    if (!finger || !circle) return;
    // Stays true after the sequence has run out, until PlayClick or Hide clears it.
    _isHold = true;
    auto& t = finger->transform();
    auto& c = circle->transform();
    t.SetLocalEulerAngles(glm::vec3(0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    c.SetLocalScale(glm::vec3(1.0f));
    Engine::Handle<Engine::Ui::RectTransform> fingerHandle(finger);
    Engine::Handle<Engine::Ui::Image> circleHandle(circle);
    _sequence = Engine::Tween::NewSequence();
    // For a 2 s hold: press 0.6 s, ring appears and swells 0.2 s, rest 1 s, ring goes, release 0.2
    // s.
    _sequence->Append(TweenShortcuts::Scale(t, 0.7f, 0.3f * duration))
        ->AppendCallback([circleHandle] {
            if (auto* ring = circleHandle.Get()) ring->gameObject().SetActive(true);
        })
        ->Append(TweenShortcuts::Scale(c, 1.2f, 0.1f * duration))
        ->AppendInterval(0.5f * duration)
        ->AppendCallback([circleHandle] {
            if (auto* ring = circleHandle.Get()) {
                ring->transform().SetLocalScale(glm::vec3(1.0f));
                ring->gameObject().SetActive(false);
            }
        })
        ->Append(TweenShortcuts::Scale(t, 1.0f, 0.1f * duration));
    // Killed between the two callbacks, the sequence would leave the ring visible and enlarged;
    // this hides and resets it.
    _sequence->SetLink(*this)->OnKill([fingerHandle, circleHandle] {
        if (auto* view = fingerHandle.Get()) view->transform().SetLocalScale(glm::vec3(1.0f));
        if (auto* ring = circleHandle.Get()) {
            ring->transform().SetLocalScale(glm::vec3(1.0f));
            ring->gameObject().SetActive(false);
        }
    });
}

void TutorialPointer::PlayInfinityAnimation(glm::vec3 screenPosition) {
    PointerSetScreenPosition(screenPosition);
    // Time zero puts the hand at the right end of the figure, so each start looks the same.
    _infinityTime = 0.0f;
    InfinityEnable(true);
}

void TutorialPointer::InfinityEnable(bool enable) {
    if (_parts.InfinityPointer) _parts.InfinityPointer->SetActive(enable);
}

void TutorialPointer::CircleEnable(bool enable) {
    if (_parts.CircleImage) _parts.CircleImage->gameObject().SetActive(enable);
}

void TutorialPointer::PointerSetScreenPosition(glm::vec3 position) {
    transform().SetPosition({position.x, position.y, 0.0f});
}

void TutorialPointer::PointerSetScreenLocalPosition(float x, float y) {
    if (_rect) _rect->SetAnchoredPosition({x, y});
}

void TutorialPointer::MoveBetweenPoints(glm::vec3 a, glm::vec3 b, float duration) {
    PointerSetScreenPosition(a);
    // The move is kept out of _sequence, so a click or hold can play while the pointer travels.
    TweenShortcuts::Move(transform(), {b.x, b.y, 0.0f}, duration)->SetLink(*this);
}

void TutorialPointer::SetMessage(const std::string& text) {
    if (!_parts.PointerMsg) return;
    _parts.PointerMsg->SetText(text);
    _parts.PointerMsg->gameObject().SetActive(!text.empty());
}

const std::string& TutorialPointer::Message() const {
    // The function returns a reference, so a pointer without a caption needs an empty string that
    // outlives the call.
    static const std::string none;
    return _parts.PointerMsg ? _parts.PointerMsg->GetText() : none;
}

void TutorialPointer::ResetInvertPointerSprite() {
    if (_parts.PointerView) _parts.PointerView->transform().SetLocalScale(_parts.PointerView->transform().LocalScale());
}

bool TutorialPointer::IsShown() const {
    return _parts.PointerView && _parts.PointerView->gameObject().ActiveInHierarchy();
}

bool TutorialPointer::IsInfinityShown() const {
    return _parts.InfinityPointer && _parts.InfinityPointer->ActiveInHierarchy();
}

glm::vec2 TutorialPointer::TipScreenPoint() const {
    const glm::vec3 p = transform().Position();
    return Engine::Ui::WorldToScreen({p.x, p.y});
}

// The figure of eight's hand runs its own loop, one sweep every two seconds.
void TutorialPointer::Update() {
    if (!IsInfinityShown() || !_parts.InfinityHand) return;
    _infinityTime += Engine::Time::DeltaTime();
    const float a = _infinityTime * 3.14159265f;
    const float s = std::sin(a), c = std::cos(a);
    // A lemniscate: at 0 s the hand is at (104, 0), at 0.25 s near (49, 21), at 0.5 s in the
    // centre and at 1 s at (-104, 0). The divisor is at least 1, so the division holds for every
    // angle.
    const float d = 1.0f + s * s;
    _parts.InfinityHand->SetAnchoredPosition({104.0f * c / d, 64.0f * s * c / d});
}

}  // namespace Game::Runtime::UI
