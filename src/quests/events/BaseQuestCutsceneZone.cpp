/*
 * Runs the mini-game shared by the incidents: a pointer sweeps a bar and a tap is tested against a
 * success range. StartInteract picks a range and starts a per-frame loop that moves the pointer
 * and draws both on the quest panel; IsInteractSuccess reads the pointer that loop last stored.
 * SetInteractProgress keeps the progress that sets the width of the next range. A second loop
 * shows passengers' emotions, and both loops run until their own token source or the zone's
 * lifetime ends them.
 */
#include "quests/events/BaseQuestCutsceneZone.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "shared/factories/ItemGenerator.h"
#include "quests/ui/GameQuestPanel.h"
#include "stations/units/IUnitWidgets.h"
#include "world/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Quests {

void BaseQuestCutsceneZone::InjectDependencies(Engine::Di::Container& container) {
    // Any of these may be missing from the container; the methods below check each pointer before
    // using it.
    _questScreen = container.TryResolve<IQuestScreen>();
    _unitWidgets = container.TryResolve<Units::IUnitWidgets>();
    _itemGenerator = container.TryResolve<Services::Items::ItemGenerator>();
    _audio = container.TryResolve<Audio::AudioManager>();
}

Engine::CancellationToken BaseQuestCutsceneZone::Lifetime() const {
    return Engine::Async::LifetimeToken(const_cast<BaseQuestCutsceneZone&>(*this));
}

BaseQuestCutsceneZone::Range BaseQuestCutsceneZone::SuccessRangeFor(float completedProgress, float random01) {
    // With random01 0.5 and progress 0.6 the start is 0.15 + 0.5 * 0.35 = 0.325 and the width 0.15
    // + 0.25 * 0.4 = 0.25, giving 0.325 to 0.575. The largest possible end is 0.5 + 0.4 = 0.9, so
    // the range always fits in the pointer's 0..1.
    const float min = MIN_VALUE_START + std::clamp(random01, 0.0f, 1.0f) * (MIN_VALUE_END - MIN_VALUE_START);
    const float c = 1.0f - std::clamp(completedProgress, 0.0f, 1.0f);
    const float width = MIN_SUCCESS_RANG + (MAX_SUCCESS_RANG - MIN_SUCCESS_RANG) * c;
    return {min, min + width};
}

float BaseQuestCutsceneZone::PointerAt(double time) {
    // The remainder within the two-second cycle is taken in double, before the cast, so a long
    // running time doesn't cost precision. Time 3.25 leaves 1.25, and the pointer is 1 - 0.25 =
    // 0.75 on its way down.
    const float r = std::clamp(static_cast<float>(time - 2.0 * std::floor(time / 2.0)), 0.0f, 2.0f);
    return 1.0f - std::fabs(r - 1.0f);
}

void BaseQuestCutsceneZone::NewSuccessRange() { _succesRange = SuccessRangeFor(_completedProgress, Engine::Random::Value()); }

bool BaseQuestCutsceneZone::IsInteractSuccess() {
    const bool hit = _succesRange.Min < _rouletProgress && _rouletProgress < _succesRange.Max;
    // A miss keeps the range. After a hit the new width follows the progress stored at this
    // moment, so a later SetInteractProgress affects only the range after it.
    if (hit) NewSuccessRange();
    return hit;
}

void BaseQuestCutsceneZone::StartInteract(Train::ISpecialInteractionWagon*, const std::string&) {
    // The range is chosen before the loop starts, so the first drawn frame already shows it. Any
    // earlier loop is stopped, or two would drive the same pointer.
    NewSuccessRange();
    StopRouletteRoutine();
    _pinpongRoutine = std::make_unique<Engine::CancellationTokenSource>();
    PingPong(this, Engine::CancellationTokenSource::CreateLinked({_pinpongRoutine->Token(), Lifetime()}).Token()).Forget();
}

Runtime::UI::GameQuestPanel* BaseQuestCutsceneZone::QuestPanel() const {
    return _questScreen ? _questScreen->QuestPanel() : nullptr;
}

bool BaseQuestCutsceneZone::IsRouletteRunning() const { return _pinpongRoutine != nullptr; }

Engine::Task<void> BaseQuestCutsceneZone::PingPong(BaseQuestCutsceneZone* self, Engine::CancellationToken token) {
    // The loop has no exit of its own; cancelling the token that NextFrame waits on is what ends
    // it.
    while (true) {
        self->_rouletProgress = PointerAt(Engine::Time::TimeSinceStart());
        if (auto* panel = self->QuestPanel())
            panel->ShowRoulet(self->_rouletProgress, self->_succesRange.Min, self->_succesRange.Max);
        co_await Engine::Async::NextFrame(token);
    }
}

void BaseQuestCutsceneZone::StopRouletteRoutine() {
    // Cancelled before it is dropped, since the loop holds only a token. An empty pointer is also
    // what IsRouletteRunning reads as stopped, and a repeated call does nothing.
    if (_pinpongRoutine) _pinpongRoutine->Cancel();
    _pinpongRoutine.reset();
}

void BaseQuestCutsceneZone::SetInteractProgress(float progress) {
    // Stored even without a view, because the success range depends on it. A reclaimed view is
    // skipped, as its object has been given up for destruction.
    _completedProgress = progress;
    if (auto* view = ProgressView(); view && !_progressViewReclaimed) view->SetProgress(progress);
}

void BaseQuestCutsceneZone::PlayPassengersEmotions(std::vector<Units::UnitEmotionType> emotions) {
    StopAllSmiles();
    // An empty list just stops the emotions; the loop would have nothing to pick from.
    if (emotions.empty()) return;
    _smilesRoutine = std::make_unique<Engine::CancellationTokenSource>();
    Smiles(this, std::move(emotions), Engine::CancellationTokenSource::CreateLinked({_smilesRoutine->Token(), Lifetime()}).Token())
        .Forget();
}

Engine::Task<void> BaseQuestCutsceneZone::Smiles(BaseQuestCutsceneZone* self, std::vector<Units::UnitEmotionType> emotions,
                                                 Engine::CancellationToken token) {
    while (true) {
        // The wait comes first in every round, so the continue below can't turn into a loop that
        // never yields.
        co_await Engine::Async::Delay(Engine::Random::Range(1.0f, 5.0f), token);
        if (!self->_unitWidgets || !self->_smileSpawnOrigin) continue;
        const auto type = emotions[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(emotions.size())))];
        Engine::Transform& origin = *self->_smileSpawnOrigin;
        const glm::vec3 offset = origin.Right() * Engine::Random::Range(-5.0f, 5.0f) +
                                 origin.Forward() * Engine::Random::Range(-2.0f, 2.0f);
        self->_unitWidgets->ShowUnitEmotion(type, origin, offset);
    }
}

void BaseQuestCutsceneZone::StopAllSmiles() {
    if (_smilesRoutine) _smilesRoutine->Cancel();
    _smilesRoutine.reset();
}

void BaseQuestCutsceneZone::PlaySuccessVfx() {
    if (_audio) _audio->PlayBuildingCompleteSound();
    if (_succesVfx) _succesVfx->SetActive(true);
}

void BaseQuestCutsceneZone::SetPlatformSide(float side) {
    // Half a turn about the vertical axis takes a part at (9, 0, -2) to (-9, 0, 2). A side of 0
    // counts as right.
    if (_scene) _scene->SetLocalRotation(Engine::EulerToQuat({0.0f, side < 0.0f ? 180.0f : 0.0f, 0.0f}));
}

Engine::Task<void> BaseQuestCutsceneZone::CompleteAsync(bool) {
    co_await Engine::Async::NextFrame(Lifetime());
    // The loop stops before the bar is hidden; one more round would show it again.
    StopRouletteRoutine();
    if (auto* panel = QuestPanel()) panel->HideRoulet();
}

void BaseQuestCutsceneZone::ReclaimProgressView() {
    auto* view = ProgressView();
    if (!view || _progressViewReclaimed) return;
    // Set before the call, so a listener of the view's reclaim event that comes back here finds
    // the work done. CreateProgressView clears it for the next view.
    _progressViewReclaimed = true;
    view->Reclaim();
}

void BaseQuestCutsceneZone::Reclaim() {
    StopRouletteRoutine();
    // Also done here for a zone that is taken away without CompleteAsync.
    if (auto* panel = QuestPanel()) panel->HideRoulet();
    Engine::GameObject::Destroy(&gameObject());
    ReclaimProgressView();
}

void BaseQuestCutsceneZone::OnDestroy() {
    StopRouletteRoutine();
    StopAllSmiles();
}

}  // namespace Game::Runtime::Gameplay::Quests
