#pragma once
// The look of one wagon: its skin, the cab look for its place in the train, the front and back
// reference points the chain measures gaps with, the wobble while running and the upgrade pulse.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "train/skins/BaseTrainSkin.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Game::Runtime::Gameplay::Train {

class PawsWiggle;
class TailWiggle;

class WagonView : public Engine::Component {
public:
    static constexpr float _animationAngle = 2.0f;
    static constexpr float _scaleByY = 1.1f;
    static constexpr float _scaleByX = 0.9f;

    Engine::Transform* _modelRoot = nullptr;
    Engine::Transform* _animTransform = nullptr;
    Engine::ParticleSystem* _upgradeParticles = nullptr;
    Engine::ParticleSystem* _tapFeverParticles = nullptr;

    void SetSkin(TrainId id);
    void SetWagonView(TrainViewType type, int32_t wagonIndex);
    void SetVelocity(float velocity, int32_t index);
    void SetSpeed(float speed) { _speed = speed; }
    void PumpWagon();
    void ShowParticles();
    void SetActiveTapFeverVfx(bool active);
    bool IsTapFeverVfxActive() const { return _tapFeverActive; }
    void ResetModelRootTransform();
    // For a wagon that wears no train skin: its own front and back points.
    void SetReferencePoints(Engine::Transform* front, Engine::Transform* back) {
        _frontPoint = front;
        _backPoint = back;
        NoteReferencesChanged();
    }
    // Counts the changes of which transforms stand for the wagons' front and back points (a view
    // given other points, a wagon set up anew). A reader that keeps the points, and hears of
    // their moves, compares the count to know it still watches the right transforms.
    static uint64_t ReferencesRevision() { return _referencesRevision; }
    static void NoteReferencesChanged() { ++_referencesRevision; }

    glm::vec3 FrontPoint() const;
    glm::vec3 BackPoint() const;
    const Engine::Transform& FrontReference() const { return _frontPoint ? *_frontPoint : transform(); }
    const Engine::Transform& BackReference() const { return _backPoint ? *_backPoint : transform(); }
    Engine::Transform& FrontReference() { return _frontPoint ? *_frontPoint : transform(); }
    Engine::Transform& BackReference() { return _backPoint ? *_backPoint : transform(); }
    glm::vec3 FrontForward() const;
    glm::vec3 BackForward() const;
    float FrontOffset() const;
    float BackOffset() const;
    bool HasVisibleTail() const;
    BaseTrainSkin* Skin() const { return _skin; }
    TrainViewType CurrentViewType() const { return _currentViewType; }
    int32_t Index() const { return _index; }
    float Speed() const { return _speed; }

protected:
    void Update() override;

private:
    float LocalZ(const Engine::Transform* point) const;
    void FindWiggles();

    static inline uint64_t _referencesRevision = 0;
    Engine::Transform* _frontPoint = nullptr;
    Engine::Transform* _backPoint = nullptr;
    BaseTrainSkin* _skin = nullptr;
    // Every tail and paws of the skin, active or not, in hierarchy order: the first active one
    // runs with the wagon. Found once per skin instead of searched for every frame.
    std::vector<Engine::Handle<TailWiggle>> _tails;
    std::vector<Engine::Handle<PawsWiggle>> _paws;
    float _velocity = 0.0f;
    float _speed = 0.0f;
    int32_t _index = 0;
    TrainViewType _currentViewType = TrainViewType::DOUBLE_CAB;
    bool _tapFeverActive = false;
    float _pumpTime = -1.0f;
    // The rest pose last written to the wobble, and for which place in the train (-1: none yet).
    int32_t _restIndex = -1;
    glm::vec3 _restPosition{0.0f};
    glm::quat _restRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Game::Runtime::Gameplay::Train
