/*
 * Creates effect objects under a given parent and sets up their emitters in code. None of the
 * particle systems plays on awake, so the caller keeps the returned reference and starts it. The
 * speed trail is also switched off as an object and must be activated before it can show.
 * Particles are simulated in world space, so those already thrown stay behind when the train moves
 * on.
 */
#include "train/view/TrainEffectModels.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"

#include <glm/gtc/quaternion.hpp>

namespace Game::Runtime::Gameplay::Train {
namespace {

// The cone opens along the object's +Z: these point it up.
const glm::quat kUp = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));

// A ribbon lasts 0.6 seconds, so at 10 units per second it is about 6 units long. It narrows and
// fades towards its old end. The alpha of the given colour is ignored in favour of 0.9 and 0.
void AddRibbon(Engine::GameObject& parent, const char* name, float side, const glm::vec4& color) {
    auto& object = Engine::GameObject::Create(name, &parent.transform());
    object.transform().SetLocalPosition({side, 0.0f, 0.0f});
    auto& trail = object.AddComponent<Engine::TrailRenderer>();
    trail.Time = 0.6f;
    trail.StartWidth = 0.8f;
    trail.EndWidth = 0.05f;
    trail.StartColor = glm::vec4(glm::vec3(color), 0.9f);
    trail.EndColor = glm::vec4(glm::vec3(color), 0.0f);
    trail.MinVertexDistance = 0.25f;
    trail.Additive = true;
}

}  // namespace

Engine::ParticleSystem& TrainEffectModels::AddSpeedTrail(Engine::GameObject& parent, const char* name,
                                                         const glm::vec4& color) {
    auto& object = Engine::GameObject::Create(name, &parent.transform());
    auto& streaks = object.AddComponent<Engine::ParticleSystem>();
    streaks.PlayOnAwake = false;
    streaks.Looping = true;
    streaks.Duration = 1.0f;
    streaks.RateOverTime = 0.0f;
    // Only a running train throws streaks: they come with the metres it covers.
    streaks.RateOverDistance = 1.6f;
    streaks.StartLifetime = {0.35f, 0.6f};
    streaks.StartSpeed = {0.5f, 1.5f};
    streaks.StartSize = {0.25f, 0.5f};
    streaks.StartColorMin = color;
    streaks.StartColorMax = glm::vec4(1.0f, 1.0f, 1.0f, 0.9f);
    streaks.Space = Engine::SimulationSpace::World;
    streaks.Shape = Engine::EmitShape::Sphere;
    streaks.ShapeRadius = 0.7f;
    // At 1.6 streaks per unit and at most 0.6 seconds of life, 120 live streaks would take a speed
    // of 125 units per second.
    streaks.MaxParticles = 120;
    streaks.SizeOverLifetime.Keys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    streaks.ColorOverLifetime.Keys = {{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
    streaks.Additive = true;
    // Low along both rails, where the wheels run.
    object.transform().SetLocalPosition({0.0f, 0.45f, 0.0f});
    // The ribbons are children of the streaks' object, so activating or deactivating that one
    // object covers all three. They inherit its height of 0.45.
    AddRibbon(object, "RibbonLeft", -0.6f, color);
    AddRibbon(object, "RibbonRight", 0.6f, color);
    object.SetActive(false);
    return streaks;
}

// A steady fountain above the roof: the object is turned so its cone opens upwards, and weak
// gravity bends the sparks back. At 26 per second and at most 0.8 seconds of life about 21 are
// alive at once, well under the limit of 80.
Engine::ParticleSystem& TrainEffectModels::AddTapFeverSparks(Engine::GameObject& parent) {
    auto& object = Engine::GameObject::Create("TapFeverParticles", &parent.transform());
    object.transform().SetLocalPosition({0.0f, 2.2f, 0.0f});
    object.transform().SetLocalRotation(kUp);
    auto& sparks = object.AddComponent<Engine::ParticleSystem>();
    sparks.PlayOnAwake = false;
    sparks.Looping = true;
    sparks.Duration = 1.0f;
    sparks.RateOverTime = 26.0f;
    sparks.StartLifetime = {0.4f, 0.8f};
    sparks.StartSpeed = {2.0f, 4.0f};
    sparks.StartSize = {0.2f, 0.45f};
    sparks.StartColorMin = {1.0f, 0.45f, 0.1f, 1.0f};
    sparks.StartColorMax = {1.0f, 0.9f, 0.3f, 1.0f};
    sparks.GravityModifier = 0.3f;
    sparks.Space = Engine::SimulationSpace::World;
    sparks.Shape = Engine::EmitShape::Cone;
    sparks.ShapeRadius = 0.8f;
    sparks.ConeAngle = 25.0f;
    sparks.MaxParticles = 80;
    sparks.SizeOverLifetime.Keys = {{0.0f, 0.5f}, {0.2f, 1.0f}, {1.0f, 0.0f}};
    sparks.ColorOverLifetime.Keys = {{0.0f, glm::vec4(1.0f)}, {0.7f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
    sparks.Additive = true;
    return sparks;
}

// A single shot: the rate is zero and the one burst throws 36 sparkles at time 0, so each upgrade
// needs a new play. The limit of 72 leaves room for two bursts that overlap, as sparkles live up
// to 1.1 seconds.
Engine::ParticleSystem& TrainEffectModels::AddUpgradeSparkles(Engine::GameObject& parent) {
    auto& object = Engine::GameObject::Create("UpgradeParticles", &parent.transform());
    object.transform().SetLocalPosition({0.0f, 1.2f, 0.0f});
    object.transform().SetLocalRotation(kUp);
    auto& sparkles = object.AddComponent<Engine::ParticleSystem>();
    sparkles.PlayOnAwake = false;
    sparkles.Looping = false;
    sparkles.Duration = 0.5f;
    sparkles.RateOverTime = 0.0f;
    sparkles.Bursts = {{0.0f, 36}};
    sparkles.StartLifetime = {0.7f, 1.1f};
    sparkles.StartSpeed = {3.0f, 6.0f};
    sparkles.StartSize = {0.25f, 0.5f};
    sparkles.StartRotation = {0.0f, 360.0f};
    sparkles.StartColorMin = {1.0f, 0.9f, 0.4f, 1.0f};
    sparkles.StartColorMax = {0.6f, 1.0f, 0.55f, 1.0f};
    sparkles.GravityModifier = 0.8f;
    sparkles.Space = Engine::SimulationSpace::World;
    sparkles.Shape = Engine::EmitShape::Cone;
    sparkles.ShapeRadius = 1.2f;
    sparkles.ConeAngle = 35.0f;
    sparkles.MaxParticles = 72;
    sparkles.SizeOverLifetime.Keys = {{0.0f, 0.6f}, {0.15f, 1.0f}, {1.0f, 0.0f}};
    sparkles.ColorOverLifetime.Keys = {{0.0f, glm::vec4(1.0f)}, {0.6f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
    sparkles.Additive = true;
    return sparkles;
}

}  // namespace Game::Runtime::Gameplay::Train
