/*
 * Builds a row of wagons, gives each a model of the chosen skin and moves them along the endless
 * track. Create comes first, since it passes on the wagons and the generator that ApplySkins
 * needs. Follow then sets the pose of each wagon from track samples, while AnimateWagons moves
 * only the child node that holds the model. ApplySkins also gathers handles to the particle
 * shifters, which ShiftAllParticlesAsync uses when the world jumps.
 */
#include "customization/showcase/ShowcaseTrainPreview.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "shared/factories/ItemGenerator.h"
#include "platform/particles/ParticleSystem.h"
#include "shared/util/DetachedParts.h"
#include "shared/util/LayerUtil.h"
#include "stations/units/views/WorldParticleShifter.h"
#include "train/skins/PawsWiggle.h"
#include "train/skins/TailWiggle.h"
#include "train/skins/TrainSkinAnimator.h"
#include "train/view/TrainWheels.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Customization {

using Train::TrainViewType;

// Swaps the wagon's model and takes ownership of the new one. The old loose parts are cleared
// first: they hang under the wagon, so destroying the old model would not remove them.
Units::WorldParticleShifter* ShowcaseWagon::SetSkin(Train::BaseTrainSkin& skin, TrainViewType viewType) {
    if (auto* parts = _detachedParts.Get()) parts->ClearParts();
    _detachedParts = nullptr;
    if (_skin) Engine::GameObject::DestroyImmediate(&_skin->gameObject());
    _skin = &skin;
    auto& t = skin.transform();
    t.SetParent(_animationRoot ? _animationRoot : &transform(), false);
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    skin.SetViewType(viewType, _index);
    // Distances from the model's origin to its two marks, used by Follow for spacing and by Apply
    // for the pivot. Without both marks the earlier values stay, at first 2 and 2.
    if (skin.Active && skin.Active->Front && skin.Active->Back) {
        _frontOffset = std::abs(skin.Active->Front->LocalPosition().z);
        _backOffset = std::abs(skin.Active->Back->LocalPosition().z);
    }
    Units::WorldParticleShifter* shifter = nullptr;
    std::vector<Engine::ParticleSystem*> worldSystems;
    // Searched before DetachTo below, while the loose parts still belong to the model, so their
    // particle systems are found too.
    for (auto* system : skin.gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
        if (system->Space == Engine::SimulationSpace::World) worldSystems.push_back(system);
    if (!worldSystems.empty()) {
        shifter = &skin.gameObject().AddComponent<Units::WorldParticleShifter>();
        shifter->Init(worldSystems);
    }
    if (skin.Active)
        if (auto* parts = skin.Active->GetComponent<::Game::App::Scripts::Runtime::Util::DetachedParts>()) {
            parts->DetachTo(transform());
            _detachedParts = parts;
        }
    ::Game::App::Scripts::Runtime::Util::LayerUtil::SetLayerRecursively(transform(), gameObject().Layer());
    return shifter;
}

// Reaches only the model worn now, so it has to be called again after each skin change. Models
// without one of these animators just skip it.
void ShowcaseWagon::SetAnimationSpeed(float speed) {
    if (!_skin) return;
    if (auto* animator = _skin->gameObject().GetComponentInChildren<Train::TrainSkinAnimator>(true)) animator->SetSpeed(speed);
    if (auto* tail = _skin->gameObject().GetComponentInChildren<Train::TailWiggle>(true)) tail->SetSpeed(speed);
    if (auto* paws = _skin->gameObject().GetComponentInChildren<Train::PawsWiggle>(true)) paws->SetSpeed(speed * 4.0f);
    if (_skin->Active)
        if (auto* wheels = _skin->Active->GetComponent<Train::TrainWheels>()) wheels->SetSpeed(speed);
}

void ShowcaseWagon::Apply(const TrackSample& front, const TrackSample& rear, float dt) {
    const glm::vec3 f = front.Position();
    const glm::vec3 r = rear.Position();
    const float sum = _frontOffset + _backOffset;
    // Puts the origin between the samples in the ratio of the offsets: 1 in front and 3 behind
    // give 0.25, a quarter of the way from front to rear. Offsets near zero fall back to the
    // middle.
    const float t = std::clamp(sum > 0.0001f ? _frontOffset / sum : 0.5f, 0.0f, 1.0f);
    transform().SetPosition(f + (r - f) * t);
    const glm::vec3 direction = f - r;
    // Samples closer than 0.01 give no usable direction, so the wagon keeps its rotation.
    if (glm::dot(direction, direction) <= 0.0001f) return;
    glm::vec3 up = front.Up() + rear.Up();
    up = glm::length(up) > 0.00001f ? glm::normalize(up) : glm::vec3(0.0f);
    const glm::quat target = Engine::LookRotation(glm::normalize(direction), up);
    // Exponential easing makes the turn independent of frame rate. At 60 frames per second the
    // factor is 1 - exp(-50/60), so about 57% of the remaining turn is made in one frame.
    transform().SetRotation(glm::slerp(transform().Rotation(), target, 1.0f - std::exp(-RotationSharpness * dt)));
}

void ShowcaseWagon::Animate(float velocity, float angle, float bobHeight) {
    if (!_animationRoot) return;
    const float time = static_cast<float>(Engine::Time::TimeSinceStart());
    // Runs between 0 and 1 twice a second, with neighbouring wagons in opposite phase: at 0.125
    // seconds wagon 0 has 1 and wagon 1 has 0.
    const float s = (std::sin(glm::pi<float>() * (4.0f * time + static_cast<float>(_index))) + 1.0f) / 2.0f;
    if (IsHead())
        _animationRoot->SetLocalPosition({0.0f, std::clamp(s * velocity, 0.0f, 1.0f) * bobHeight, 0.0f});
    else
        _animationRoot->SetLocalEulerAngles({0.0f, 0.0f, velocity * angle * s});
}

// Each wagon gets a child node for its model, so the bob and roll set there never overwrite the
// track pose set on the wagon itself.
ShowcaseTrainPreview& ShowcaseTrainPreview::Create(Engine::Transform& parent, int count, int layer,
                                                   Services::Items::ItemGenerator& items) {
    auto& root = Engine::GameObject::Create("ShowcaseTrainPreview", &parent);
    root.SetLayer(layer);
    std::vector<ShowcaseWagon*> wagons;
    for (int i = 0; i < count; ++i) {
        auto& wagon = Engine::GameObject::Create("Wagon_" + std::to_string(i), &root.transform());
        wagon.SetLayer(layer);
        auto& animation = Engine::GameObject::Create("Animation", &wagon.transform());
        animation.SetLayer(layer);
        auto& component = wagon.AddComponent<ShowcaseWagon>();
        component.Initialize(i, animation.transform());
        wagons.push_back(&component);
    }
    auto& preview = root.AddComponent<ShowcaseTrainPreview>();
    preview.Setup(std::move(wagons), items, layer);
    return preview;
}

// Asks for a separate model per wagon, since SetSkin keeps and later destroys it. The handles are
// cleared first because they belong to the models being replaced. A wagon for which no model comes
// keeps the one it has.
void ShowcaseTrainPreview::ApplySkins(Data::TrainId id) {
    _particleShifters.clear();
    const size_t count = _wagons.size();
    for (size_t i = 0; i < count; ++i) {
        Engine::GameObject* model = _itemGenerator ? _itemGenerator->GetTrainSkin(static_cast<int32_t>(id)) : nullptr;
        auto* skin = model ? model->GetComponent<Train::BaseTrainSkin>() : nullptr;
        if (!skin) {
            Engine::Log::Warning("[ShowcaseTrainPreview] No model for skin {}", Engine::EnumName(id));
            if (model) Engine::GameObject::DestroyImmediate(model);
            continue;
        }
        // Four wagons become front cab, simple, simple, back cab; a lone wagon needs a cab at both
        // ends.
        const TrainViewType type = count == 1 ? TrainViewType::DOUBLE_CAB
                                   : i == 0   ? TrainViewType::FRONT_CAB
                                   : i + 1 == count ? TrainViewType::BACK_CAB
                                                    : TrainViewType::SIMPLE;
        if (auto* shifter = _wagons[i]->SetSkin(*skin, type)) _particleShifters.emplace_back(shifter);
    }
}

void ShowcaseTrainPreview::SetWagonsSpeed(float speed) {
    for (auto* wagon : _wagons) wagon->SetAnimationSpeed(speed);
}

// Distance grows from the head towards the tail, so the smaller value is the front sample. With
// all offsets 2 and a gap of 0.5, the wagons sit at 0, 4.5 and 9.
void ShowcaseTrainPreview::Follow(const EndlessTrack& track, float gap, float half) {
    const float dt = Engine::Time::DeltaTime();
    float d = 0.0f;
    for (size_t i = 0; i < _wagons.size(); ++i) {
        if (i > 0) d += _wagons[i - 1]->BackOffset() + gap + _wagons[i]->FrontOffset();
        _wagons[i]->Apply(track.Sample(d - half), track.Sample(d + half), dt);
    }
}

// Ends with the showcase: a shift still waiting when the depot closes moves nothing.
Engine::Task<void> ShowcaseTrainPreview::ShiftAllParticlesAsync(glm::vec3 shift) {
    // A copy, because ApplySkins may clear the member during the wait; handles whose shifter is
    // gone by then are skipped. Emission by distance stays off until the particles are moved, or
    // the jump would count as travel.
    auto shifters = _particleShifters;
    for (auto& handle : shifters)
        if (auto* shifter = handle.Get()) shifter->DisableRateOverDistance();
    co_await Engine::Async::NextFrame(Engine::Async::LifetimeToken(*this));
    for (auto& handle : shifters)
        if (auto* shifter = handle.Get()) {
            shifter->ShiftAlive(shift);
            shifter->EnableRateOverDistance();
        }
}

void ShowcaseTrainPreview::AnimateWagons(float velocity, float angle, float bobHeight) {
    for (auto* wagon : _wagons) wagon->Animate(velocity, angle, bobHeight);
}

}  // namespace Game::Runtime::Gameplay::Customization
