/*
 * Dresses a wagon in a skin and animates it. SetSkin replaces the skin object, collects its tails
 * and paws, and reapplies the stored view type, from which the front and back points are taken.
 * SetVelocity writes the wobble directly when called, while SetSpeed only stores a value that
 * Update passes to the wheels and to the first active tail and paws. PumpWagon starts a timer that
 * Update runs down as a scale pulse. Changes of the reference points raise a shared revision
 * count, so that code holding on to them can notice.
 */
#include "train/wagons/WagonView.h"

#include "platform/core/GameObject.h"
#include "platform/core/SameBits.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/core/Time.h"
#include "train/skins/PawsWiggle.h"
#include "train/skins/TailWiggle.h"
#include "train/view/TrainModels.h"
#include "train/view/TrainWheels.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Game::Runtime::Gameplay::Train {

void WagonView::SetSkin(TrainId id) {
    if (_skin && _skin->TrainSkinId == id) return;
    if (_skin) {
        Engine::GameObject::DestroyImmediate(&_skin->gameObject());
        _skin = nullptr;
        NoteReferencesChanged();
    }
    // With no wobble transform the skin hangs on the wagon itself, and SetVelocity then moves
    // nothing.
    Engine::Transform* parent = _animTransform ? _animTransform : &transform();
    _skin = TrainModels::CreateSkin(id, *parent);
    FindWiggles();
    // A new skin knows nothing of the wagon's place in the train, so the remembered type and index
    // are applied again, which also fetches its front and back points.
    SetWagonView(_currentViewType, _index);
}

// Has to run after each skin change, because the handles belong to the components of one skin.
// Clearing first leaves both lists empty when there is no skin.
void WagonView::FindWiggles() {
    _tails.clear();
    _paws.clear();
    if (!_skin) return;
    for (auto* tail : _skin->gameObject().GetComponentsInChildren<TailWiggle>(true)) _tails.emplace_back(tail);
    for (auto* paws : _skin->gameObject().GetComponentsInChildren<PawsWiggle>(true)) _paws.emplace_back(paws);
}

namespace {
// Activity is checked at each call, not when the lists are filled, because the active part of the
// skin can change while the skin stays.
template <class T>
T* FirstActive(const std::vector<Engine::Handle<T>>& all) {
    for (const auto& handle : all)
        if (T* wiggle = handle.Get(); wiggle && wiggle->gameObject().ActiveInHierarchy()) return wiggle;
    return nullptr;
}
}  // namespace

void WagonView::SetWagonView(TrainViewType type, int32_t wagonIndex) {
    // Stored even without a skin, so a skin set later starts with the right look.
    _currentViewType = type;
    _index = wagonIndex;
    if (!_skin) return;
    _skin->SetViewType(type, wagonIndex);
    if (_skin->Active) {
        _frontPoint = _skin->Active->Front;
        _backPoint = _skin->Active->Back;
        NoteReferencesChanged();
    }
}

void WagonView::SetVelocity(float velocity, int32_t index) {
    _velocity = velocity;
    if (!_animTransform) return;
    // A standing wagon does not wobble whatever the clock says: its rest pose, once written, is
    // only checked again.
    const bool atRest = std::bit_cast<uint32_t>(velocity) == 0u;
    if (atRest && _restIndex == index && Engine::SameBits(_animTransform->LocalPosition(), _restPosition) &&
        Engine::SameBits(_animTransform->LocalRotation(), _restRotation))
        return;
    const float t = static_cast<float>(Engine::Time::TimeSinceStart());
    // The sine runs two full cycles a second, and each index adds half a cycle, so neighbouring
    // wagons wobble in opposition. The next line maps it from -1..1 to 0..1.
    const float phase = 4.0f * glm::pi<float>() * t + static_cast<float>(index) * glm::pi<float>();
    const float s = (std::sin(phase) + 1.0f) / 2.0f;
    // The first wagon bobs upwards by at most 0.2. The others roll about their z axis: at velocity
    // 1 and s = 0.5 that is 2 * 1 * 0.5 = 1 degree.
    if (index == 0) {
        _animTransform->SetLocalPosition({0.0f, 0.2f * std::clamp(s * velocity, 0.0f, 1.0f), 0.0f});
    } else {
        _animTransform->SetLocalEulerAngles({0.0f, 0.0f, _animationAngle * velocity * s});
    }
    if (atRest) {
        _restIndex = index;
        // Read back from the transform, so the bitwise check on the next call compares with what
        // it really holds.
        _restPosition = _animTransform->LocalPosition();
        _restRotation = _animTransform->LocalRotation();
    }
}

void WagonView::PumpWagon() {
    ResetModelRootTransform();
    // Must follow the reset, which sets the timer to -1, the value for no pulse. Calling this
    // during a pulse restarts it.
    _pumpTime = 0.0f;
}

void WagonView::ShowParticles() {
    if (_upgradeParticles) _upgradeParticles->Play(true);
}

void WagonView::SetActiveTapFeverVfx(bool active) {
    // The flag records the request even when the wagon has no such particles, and
    // IsTapFeverVfxActive reports it.
    _tapFeverActive = active;
    if (!_tapFeverParticles) return;
    if (active)
        _tapFeverParticles->Play(true);
    else
        _tapFeverParticles->Stop(true);
}

void WagonView::ResetModelRootTransform() {
    if (_modelRoot) _modelRoot->SetLocalScale(glm::vec3(1.0f));
    _pumpTime = -1.0f;
}

void WagonView::Update() {
    if (_skin && _skin->Active)
        if (auto* wheels = _skin->Active->GetComponent<TrainWheels>()) wheels->SetSpeed(_speed);
    if (_skin) {
        // The locomotive hands over the running speed, the ramp already in it.
        if (auto* tail = FirstActive(_tails)) tail->SetSpeed(_speed);
        if (auto* paws = FirstActive(_paws)) paws->SetSpeed(_speed);
    }
    if (_pumpTime < 0.0f || !_modelRoot) return;
    // To 1.1 over 0.1 s and back, accelerating both ways.
    _pumpTime += Engine::Time::DeltaTime();
    const float half = 0.1f;
    // A long frame can jump past the end, so the scale is put back to exactly 1 here and not left
    // at the last computed size.
    if (_pumpTime >= 2.0f * half) {
        ResetModelRootTransform();
        return;
    }
    // x climbs from 0 to 1 and mirrors back. At 0.05 s and again at 0.15 s it is 0.5, giving a
    // scale of 1 + 0.1 * 0.125 = 1.0125; at 0.1 s the scale is 1.1.
    const float x = _pumpTime < half ? _pumpTime / half : (2.0f * half - _pumpTime) / half;
    _modelRoot->SetLocalScale(glm::vec3(1.0f + 0.1f * x * x * x));
}

glm::vec3 WagonView::FrontPoint() const { return _frontPoint ? _frontPoint->Position() : transform().Position(); }
glm::vec3 WagonView::BackPoint() const { return _backPoint ? _backPoint->Position() : transform().Position(); }
glm::vec3 WagonView::FrontForward() const { return _frontPoint ? _frontPoint->Forward() : transform().Forward(); }
glm::vec3 WagonView::BackForward() const { return _backPoint ? _backPoint->Forward() : transform().Forward(); }

// Climbs from the point to the wagon, applying each parent's scale, rotation and position, and
// stops before the wagon's own transform. A point at z -1.5 under an unrotated, unscaled parent at
// z -0.5 gives 2, since the sign is dropped. No point gives 0.
float WagonView::LocalZ(const Engine::Transform* point) const {
    if (!point) return 0.0f;
    // Measured in the wagon's own frame so the wobble and pulse do not change the gaps.
    const Engine::Transform& root = transform();
    glm::vec3 local = point->LocalPosition();
    for (const Engine::Transform* t = point->Parent(); t && t != &root; t = t->Parent()) {
        local = t->LocalRotation() * (local * t->LocalScale()) + t->LocalPosition();
        // Drops the height, which is the part the first wagon's bob changes.
        if (t == _animTransform) local = glm::vec3(local.x, 0.0f, local.z);
    }
    return std::abs(local.z);
}

float WagonView::FrontOffset() const { return LocalZ(_frontPoint); }
float WagonView::BackOffset() const { return LocalZ(_backPoint); }

bool WagonView::HasVisibleTail() const {
    // The cast also yields null when there is no skin, so that case answers false.
    return dynamic_cast<TailTrainSkin*>(_skin) != nullptr &&
           (_currentViewType == TrainViewType::DOUBLE_CAB || _currentViewType == TrainViewType::BACK_CAB);
}

}  // namespace Game::Runtime::Gameplay::Train
