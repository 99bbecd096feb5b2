#pragma once
// The depot's preview train: a few wagons of the selected skin that follow the endless track,
// the head bobbing and the others rolling gently, their wheels turning.
#include "customization/showcase/EndlessTrack.h"
#include "frame/types/TrainId.h"
#include "platform/async/Async.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "train/skins/BaseTrainSkin.h"

#include <vector>

namespace Game::Runtime::Services::Items {
class ItemGenerator;
}
namespace Game::Runtime::Gameplay::Units {
class WorldParticleShifter;
}
namespace Game::App::Scripts::Runtime::Util {
class DetachedParts;
}

namespace Game::Runtime::Gameplay::Customization {

class ShowcaseWagon : public Engine::Component {
public:
    static constexpr float RotationSharpness = 50.0f;

    void Initialize(int index, Engine::Transform& animationRoot) {
        _index = index;
        _animationRoot = &animationRoot;
    }
    // The shifter of the skin's world-space particles; none when it has none.
    Units::WorldParticleShifter* SetSkin(Train::BaseTrainSkin& skin, Train::TrainViewType viewType);
    void SetAnimationSpeed(float speed);
    void Apply(const TrackSample& front, const TrackSample& rear, float dt);
    void Animate(float velocity, float angle, float bobHeight);
    float FrontOffset() const { return _frontOffset; }
    float BackOffset() const { return _backOffset; }
    bool IsHead() const { return _index == 0; }
    Train::BaseTrainSkin* Skin() const { return _skin; }

private:
    Engine::Transform* _animationRoot = nullptr;
    Train::BaseTrainSkin* _skin = nullptr;
    // The skin's loose parts, moved under the wagon so they do not bob with the body.
    Engine::Handle<::Game::App::Scripts::Runtime::Util::DetachedParts> _detachedParts;
    int _index = 0;
    float _frontOffset = 2.0f;
    float _backOffset = 2.0f;
};

class ShowcaseTrainPreview : public Engine::Component {
public:
    void Setup(std::vector<ShowcaseWagon*> wagons, Services::Items::ItemGenerator& items, int layer) {
        _wagons = std::move(wagons);
        _itemGenerator = &items;
        _layer = layer;
    }
    void ApplySkins(Data::TrainId id);
    void SetWagonsSpeed(float speed);
    void Follow(const EndlessTrack& track, float gap, float bogieHalfDistance);
    void AnimateWagons(float velocity, float angle, float bobHeight);
    // The world jumped back by `shift`: smoke and sparks jump with it, emitting nothing on the way.
    Engine::Task<void> ShiftAllParticlesAsync(glm::vec3 shift);
    size_t ParticleShifterCount() const { return _particleShifters.size(); }
    ShowcaseWagon* Head() const { return _wagons.empty() ? nullptr : _wagons.front(); }
    const std::vector<ShowcaseWagon*>& Wagons() const { return _wagons; }

    // A new train of `count` wagons on `layer` under `parent`.
    static ShowcaseTrainPreview& Create(Engine::Transform& parent, int count, int layer, Services::Items::ItemGenerator& items);

private:
    std::vector<ShowcaseWagon*> _wagons;
    Services::Items::ItemGenerator* _itemGenerator = nullptr;
    std::vector<Engine::Handle<Units::WorldParticleShifter>> _particleShifters;
    int _layer = 0;
};

}  // namespace Game::Runtime::Gameplay::Customization
