#include "quests/world/QuestWagonAreaView.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Quests {

float QuestWagonAreaView::PulseAlpha(float time) {
    const float r = std::clamp(time - std::floor(time), 0.0f, 1.0f);
    return 0.5f - std::fabs(r - 0.5f);
}

void QuestWagonAreaView::Show() {
    if (_model) _model->SetActive(true);
}

// The marking stays: areas are visible from creation until they are destroyed.
void QuestWagonAreaView::Hide() {
    if (_model) _model->SetActive(true);
}

void QuestWagonAreaView::SetProgress(float progress) {
    const float target = std::clamp(progress, 0.0f, 1.0f);
    if (_fillTween && _fillTween->IsActive()) _fillTween->Kill();
    _fillTween = Engine::TweenShortcuts::Float(_shownProgress, target, 0.25f, [this](float v) { ApplyFill(v); });
    _fillTween->SetLink(gameObject());
}

void QuestWagonAreaView::ApplyFill(float value) {
    _shownProgress = value;
    if (!_progressFill) return;
    // The fill's pivot is its left end: scaling x empties it toward the left.
    _progressFill->SetLocalScale({std::max(value, 0.001f), 1.0f, 1.0f});
}

Engine::Task<void> QuestWagonAreaView::HideProgressBarAsync(float delay) {
    if (!_root) co_return;
    if (delay <= 0.0f) {
        _root->gameObject().SetActive(false);
        co_return;
    }
    auto token = Engine::Async::LifetimeToken(*this);
    Engine::Transform& root = *_root;
    if (_popSequence && _popSequence->IsActive()) _popSequence->Kill();
    _popSequence = Engine::Tween::NewSequence();
    _popSequence->Append(Engine::TweenShortcuts::Scale(root, 1.05f, 0.6f * delay)->SetEase(Engine::Ease::OutBack));
    _popSequence->Append(Engine::TweenShortcuts::Scale(root, 1.0f, 0.4f * delay));
    _popSequence->SetLink(gameObject());
    auto sequence = _popSequence;
    std::function<bool()> running = [sequence] { return sequence->IsActive(); };
    co_await Engine::Async::WaitWhile(running, token);
    root.gameObject().SetActive(false);
}

void QuestWagonAreaView::EnableProgressBar(bool isActive) {
    if (_root) _root->gameObject().SetActive(isActive);
}

void QuestWagonAreaView::SetViewType(Data::QuestWagonAreaViewType type) {
    for (auto& entry : _viewModels)
        if (entry.Model) entry.Model->SetActive(entry.Type == type);
}

void QuestWagonAreaView::LateUpdate() {
    if (_bg) {
        // World meshes draw opaque, so the pulse also lifts the plate toward white.
        const float alpha = PulseAlpha(static_cast<float>(std::fmod(Engine::Time::TimeSinceStart(), 1.0)));
        _bg->Material.Color = glm::vec4(glm::vec3(0.6f + 0.8f * alpha), alpha);
    }
    // The bar turns to the camera so it reads from wherever the player looks.
    if (_root && _root->gameObject().ActiveInHierarchy())
        if (auto* camera = Engine::Camera::Main()) {
            glm::vec3 away = _root->Position() - camera->transform().Position();
            away.y = 0.0f;
            if (glm::dot(away, away) > 1e-4f) _root->SetRotation(Engine::LookRotation(glm::normalize(away)));
        }
}

void QuestWagonAreaView::OnDestroy() {
    if (_fillTween && _fillTween->IsActive()) _fillTween->Kill();
    if (_popSequence && _popSequence->IsActive()) _popSequence->Kill();
}

}  // namespace Game::Runtime::Gameplay::Quests
