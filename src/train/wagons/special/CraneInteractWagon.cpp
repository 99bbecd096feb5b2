/*
 * Turns the crane arm with the quest's progress and lets go of the pallet part of the way through.
 * PrepareCrane picks the side and resets the progress, then SetProgress tweens towards a value and
 * Apply moves the arm at each step.
 */
#include "train/wagons/special/CraneInteractWagon.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Train {

void CraneInteractWagon::Awake() {
    auto& target = Engine::GameObject::Create("CameraTarget", &transform());
    _cameraTarget = &target.transform();
}

void CraneInteractWagon::PrepareCrane(bool uploadToRight) {
    _side = uploadToRight ? 1.0f : -1.0f;
    _currentProgress = 0.0f;
    // 36 / 60 = 0.6, so the pallet is let go when the arm stands at 54 degrees.
    _targetProgressToResetPallet = static_cast<float>(_targetFrameToResetPallet) / static_cast<float>(_maxFrameUploadAnimation);
}

void CraneInteractWagon::SetProgress(float progress) {
    // The tween can outlive the wagon, so its callback goes through a handle.
    Engine::Handle<CraneInteractWagon> self(this);
    Engine::TweenShortcuts::Float(_currentProgress, progress, 1.0f, [self](float value) {
        if (auto* crane = self.Get()) crane->Apply(value);
    });
}

void CraneInteractWagon::Apply(float value) {
    // Taking the maximum stops a lower or overlapping tween from turning the arm back.
    _currentProgress = std::clamp(std::max(value, _currentProgress), 0.0f, 1.0f);
    if (_arm) _arm->SetLocalEulerAngles({0.0f, _side * 90.0f * _currentProgress, 0.0f});
    if (_currentProgress < _targetProgressToResetPallet || !_itemRoot || _itemRoot->Children().empty()) return;
    Engine::Transform* pallet = _itemRoot->Children().front();
    pallet->SetParent(nullptr, true);
    _pallet = &pallet->gameObject();
}

void CraneInteractWagon::OnDestroy() {
    // Once detached, the pallet no longer goes with the wagon's hierarchy, so it is destroyed
    // here.
    if (auto* pallet = _pallet.Get()) Engine::GameObject::Destroy(pallet);
}

}  // namespace Game::Runtime::Gameplay::Train
