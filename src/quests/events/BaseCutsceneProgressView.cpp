/*
 * Draws a mini-game's progress, a value from 0 to 1, as a shrinking fire, lights, turning
 * handcuffs, filling lines or a sliding strip, and plays a closing animation. SetProgress takes
 * the whole progress so far, not a step, so it can be called again with any value.
 * FinalAnimationAsync has to be awaited before Reclaim, because Reclaim destroys the object it
 * animates. Tweens are linked to the view's object and waits take its lifetime token, which ties
 * both to the life of the view.
 */
#include "quests/events/BaseCutsceneProgressView.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Quests {

Engine::CancellationToken BaseCutsceneProgressView::Lifetime() const {
    // The cast is needed because LifetimeToken takes a non-const reference, while this method is
    // const.
    return Engine::Async::LifetimeToken(const_cast<BaseCutsceneProgressView&>(*this));
}

void BaseCutsceneProgressView::SetTitle(const std::string& text) {
    if (!_titleText || !_printer) return;
    // An earlier title may still be printing; it is stopped first so that two prints don't write
    // into the same text. The new print is not awaited, so the caller goes on at once.
    _printer->Stop();
    _printer->StartPrintAsync(*_titleText, text, PrintDelay).Forget();
}

// Waits a single frame. The fire, electric, thief and crane views await this before their own
// ending.
Engine::Task<void> BaseCutsceneProgressView::FinalAnimationAsync() { co_await Engine::Async::NextFrame(Lifetime()); }

void BaseCutsceneProgressView::Reclaim() {
    // Listeners are told before the object is destroyed, so the pointer they get still refers to a
    // whole view.
    OnReclaimEvent(this);
    Engine::GameObject::Destroy(&gameObject());
}

void BaseCutsceneProgressView::OnDestroy() {
    for (auto& pulse : _pulses)
        if (pulse && pulse->IsActive()) pulse->Kill();
    if (_printer) _printer->Dispose();
}

// Growth takes 0.7 * 0.7 = 0.49 s and the return 0.3 * 0.7 = 0.21 s, together the 0.7 s awaited at
// the end. The wait is on the clock, not on the sequence, so killing the sequence does not shorten
// it.
Engine::Task<void> BaseCutsceneProgressView::Pulse(Engine::Transform& target) {
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::TweenShortcuts::Scale(target, 1.2f, 0.7f * PulseDuration));
    sequence->Append(Engine::TweenShortcuts::Scale(target, 1.0f, 0.3f * PulseDuration));
    sequence->SetLink(gameObject());
    Engine::Transform* pulsed = &target;
    // Weakly: the sequence keeps its own kill callback, which must not keep the sequence.
    std::weak_ptr<Engine::Sequence> weak = sequence;
    sequence->OnKill([pulsed, weak]() {
        auto self = weak.lock();
        // Only a pulse cut short needs the reset; a complete one has already ended at scale 1.
        if (self && !self->IsComplete()) pulsed->SetLocalScale(glm::vec3(1.0f));
    });
    // Kept so that OnDestroy can kill whatever is still running; the electric view can have one
    // pulse per light at once.
    _pulses.push_back(sequence);
    co_await Engine::Async::Delay(PulseDuration, Lifetime());
}

// ---- Fire ----

void CutsceneFireProgressView::SetProgress(float value) {
    // The fill is the fire that is left: progress 0.25 leaves 0.75 of the picture.
    if (_fireImage) _fireImage->FillAmount = 1.0f - value;
}

Engine::Task<void> CutsceneFireProgressView::FinalAnimationAsync() {
    co_await BaseCutsceneProgressView::FinalAnimationAsync();
    if (!_completedIcon) co_return;
    _completedIcon->gameObject().SetActive(true);
    co_await Pulse(_completedIcon->transform());
}

// ---- Electrical ----

void CutsceneElectricProgressView::OnCreated() {
    for (auto& light : _lights) {
        if (light.OnView) light.OnView->SetEnabled(false);
        if (light.OffView) light.OffView->SetEnabled(true);
    }
}

void CutsceneElectricProgressView::SetProgress(float value) {
    for (auto& light : _lights) {
        // Every light goes dark first, so a lower progress than before also turns lights off
        // again.
        if (light.OnView) light.OnView->SetEnabled(false);
        if (light.OffView) light.OffView->SetEnabled(true);
    }
    const int count = static_cast<int>(_lights.size());
    // Rounds to the nearest whole light: 4 lights at 0.6 give 2.4, so 2 are lit. The cap keeps a
    // progress above 1 inside the vector, and a negative one lights nothing because the loop below
    // doesn't run.
    const int lit = std::min(count, static_cast<int>(std::nearbyint(static_cast<float>(count) * value)));
    for (int i = 0; i < lit; ++i) {
        if (_lights[i].OnView) _lights[i].OnView->SetEnabled(true);
        if (_lights[i].OffView) _lights[i].OffView->SetEnabled(false);
    }
}

int CutsceneElectricProgressView::LitCount() const {
    int lit = 0;
    for (auto& light : _lights) lit += light.OnView && light.OnView->Enabled() ? 1 : 0;
    return lit;
}

Engine::Task<void> CutsceneElectricProgressView::FinalAnimationAsync() {
    co_await BaseCutsceneProgressView::FinalAnimationAsync();
    // A pulse is made for each light before the first is awaited; awaiting inside the first loop
    // would make the next light wait for the one before it.
    std::vector<Engine::Task<void>> pulses;
    for (auto& light : _lights)
        if (light.OnView) pulses.push_back(Pulse(light.OnView->transform()));
    for (auto& pulse : pulses) co_await std::move(pulse);
}

// ---- Thief ----

float CutsceneThiefProgressView::LeftAngle(float value) { return -45.0f + 45.0f * std::clamp(2.0f * value, 0.0f, 1.0f); }
// Stays at -45 degrees until half the progress, then opens up to 0: 0.75 gives -45 + 45 * 0.5 =
// -22.5. LeftAngle makes the same turn between 0 and 0.5.
float CutsceneThiefProgressView::RightAngle(float value) {
    return -45.0f + 45.0f * std::clamp(2.0f * (value - 0.5f), 0.0f, 1.0f);
}

void CutsceneThiefProgressView::OnCreated() { SetProgress(0.0f); }

void CutsceneThiefProgressView::SetProgress(float value) {
    if (_leftHandcuffPart.View) _leftHandcuffPart.View->transform().SetLocalRotation(Engine::EulerToQuat({0, 0, LeftAngle(value)}));
    // The sign is flipped so that the right half turns as a mirror image of the left.
    if (_rightHandcuffPart.View)
        _rightHandcuffPart.View->transform().SetLocalRotation(Engine::EulerToQuat({0, 0, -RightAngle(value)}));
}

Engine::Task<void> CutsceneThiefProgressView::FinalAnimationAsync() {
    co_await BaseCutsceneProgressView::FinalAnimationAsync();
    if (_handcuffRoot) co_await Pulse(*_handcuffRoot);
}

// ---- Passenger injury ----

void CutsceneStationInjuryProgressView::OnCreated() {
    const size_t n = _bandageLines.size();
    _viewLines.clear();
    float min = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        // Each line owns an equal share of the progress, starting where the last one ended: with 4
        // lines the second covers 0.25 to 0.5.
        const float max = min + 1.0f / static_cast<float>(n);
        _bandageLines[i]->FillAmount = 0.0f;
        _viewLines.push_back({_bandageLines[i], min, max});
        min = max;
    }
}

float CutsceneStationInjuryProgressView::LineFill(const BandageLine& line, float value) {
    // An empty share would divide by zero. Otherwise a line covering 0.25 to 0.5 is half full at
    // progress 0.375, empty below its share and full above it.
    if (line.Max == line.Min) return 0.0f;
    return std::clamp((value - line.Min) / (line.Max - line.Min), 0.0f, 1.0f);
}

void CutsceneStationInjuryProgressView::SetProgress(float value) {
    // Old fills are killed before new ones start, or two tweens would write the same FillAmount.
    // The new ones begin at the fill reached so far, so the picture doesn't jump.
    for (auto& fill : _fills)
        if (fill && fill->IsActive()) fill->Kill();
    _fills.clear();
    for (auto& line : _viewLines) {
        if (!line.View) continue;
        Engine::Ui::Image* image = line.View;
        auto tween = Engine::TweenShortcuts::Float(image->FillAmount, LineFill(line, value), 0.5f,
                                                   [image](float v) { image->FillAmount = v; });
        tween->SetLink(gameObject());
        _fills.push_back(tween);
    }
}

Engine::Task<void> CutsceneStationInjuryProgressView::FinalAnimationAsync() {
    // No pulse here: the 0.7 s wait outlasts the 0.5 s fills that the last SetProgress started.
    co_await Engine::Async::Delay(PulseDuration, Lifetime());
}

// ---- Crane ----

float CutsceneCraneProgressView::SlideX(float value) { return 400.0f * std::clamp(value, 0.0f, 1.0f) - 200.0f; }

void CutsceneCraneProgressView::SetProgress(float value) {
    if (_tween && _tween->IsActive()) _tween->Kill();
    if (!_bg) return;
    Engine::Ui::RectTransform* bg = _bg;
    // Moves from the present position to SlideX, which maps 0 to -200, 0.5 to 0 and 1 to 200.
    // Progress outside 0..1 stops at the ends.
    _tween = Engine::TweenShortcuts::Float(bg->AnchoredPosition().x, SlideX(value), 0.2f, [bg](float x) { bg->SetAnchoredX(x); });
    _tween->SetLink(gameObject());
}

Engine::Task<void> CutsceneCraneProgressView::FinalAnimationAsync() {
    co_await BaseCutsceneProgressView::FinalAnimationAsync();
    // A copy is held so that the wait stays on this slide even if SetProgress puts another into
    // the field.
    auto slide = _tween;
    if (slide && slide->IsActive()) {
        std::function<bool()> sliding = [slide] { return slide->IsActive(); };
        // The strip finishes sliding before it pulses, so the last hit is seen to arrive.
        co_await Engine::Async::WaitWhile(sliding, Lifetime());
    }
    if (_bg) co_await Pulse(_bg->transform());
}

}  // namespace Game::Runtime::Gameplay::Quests
