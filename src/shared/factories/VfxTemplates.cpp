/*
 * Turns an effect type into a table of burst settings, writes these onto a particle system and
 * wraps the result in a named template that the pools can copy. The pooled effects and the
 * level-up sparkles share one routine for the settings, so they differ only in their numbers. An
 * effect's time out is derived from the same table as its particles' lifetime, which keeps the two
 * in step.
 */
#include "shared/factories/VfxTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/pools/VfxItem.h"

namespace Game::Runtime::Services::Factories {
namespace {

// The values in which one burst differs from another. The tables below fill it by position, so a
// field moved or inserted here shifts the numbers of each table.
struct Look {
    int Count;
    Engine::FloatRange Speed, Lifetime, Size;
    glm::vec4 ColorA, ColorB;
    float Gravity;
    Engine::EmitShape Shape;
    float Radius, Cone;
    bool Additive;
};

// A type without a case of its own gets the explosion's look, so a new enum value still shows
// something.
Look LookOf(Data::VFXType type) {
    using Engine::EmitShape;
    switch (type) {
        case Data::VFXType::Explosion:
            return {40, {4, 8}, {0.4f, 0.8f}, {0.4f, 0.9f}, {1.0f, 0.85f, 0.3f, 1}, {1.0f, 0.4f, 0.1f, 1}, 0.6f,
                    EmitShape::Sphere, 0.3f, 0, true};
        case Data::VFXType::Money:
            return {18, {3, 5}, {0.6f, 0.9f}, {0.3f, 0.5f}, {1.0f, 0.86f, 0.25f, 1}, {1.0f, 0.7f, 0.1f, 1}, 1.2f,
                    EmitShape::Cone, 0.2f, 30, false};
        case Data::VFXType::BuyStation:
            return {50, {3, 6}, {0.7f, 1.1f}, {0.3f, 0.6f}, {0.55f, 1.0f, 0.45f, 1}, {1, 1, 1, 1}, 0.5f,
                    EmitShape::Cone, 1.0f, 35, true};
        case Data::VFXType::ConstructionCompleted:
            return {60, {4, 7}, {0.8f, 1.2f}, {0.25f, 0.45f}, {1.0f, 0.9f, 0.4f, 1}, {0.45f, 0.8f, 1.0f, 1}, 0.9f,
                    EmitShape::Cone, 1.2f, 40, false};
        // A billow of building dust that rises over a depot's roof, where a new wagon is coupled, and
        // out round a plot building's walls while it grows.
        case Data::VFXType::ConstructionSpawn:
            // The negative gravity makes the dust drift upwards, where the other looks fall back
            // down.
            return {45, {2.0f, 4.0f}, {1.0f, 1.6f}, {1.4f, 2.4f}, {0.9f, 0.86f, 0.78f, 0.9f}, {0.72f, 0.66f, 0.56f, 0.75f},
                    -0.35f, EmitShape::Sphere, 2.0f, 0, false};
        case Data::VFXType::ConductorUp:
            return {25, {2, 4}, {0.6f, 0.9f}, {0.2f, 0.4f}, {0.6f, 0.85f, 1.0f, 1}, {1, 1, 1, 1}, 0.2f, EmitShape::Cone,
                    0.4f, 20, true};
    }
    return LookOf(Data::VFXType::Explosion);
}

// Sets up a one-shot: the rate is zero, so the single burst at time 0 emits all the particles, and
// nothing plays until it is asked to.
void Apply(Engine::ParticleSystem& s, const Look& look) {
    s.PlayOnAwake = false;
    s.Looping = false;
    s.Duration = 0.5f;
    s.RateOverTime = 0.0f;
    s.Bursts = {{0.0f, look.Count}};
    s.StartSpeed = look.Speed;
    s.StartLifetime = look.Lifetime;
    s.StartSize = look.Size;
    s.StartRotation = {0.0f, 360.0f};
    s.StartColorMin = look.ColorA;
    s.StartColorMax = look.ColorB;
    s.GravityModifier = look.Gravity;
    // In world space, particles already emitted stay on their course when the object moves.
    s.Space = Engine::SimulationSpace::World;
    s.Shape = look.Shape;
    s.ShapeRadius = look.Radius;
    s.ConeAngle = look.Cone;
    // Room for two bursts at once, so a replay can overlap the first: the explosion's 40 particles
    // give a limit of 80.
    s.MaxParticles = look.Count * 2;
    // Size runs from 60% at birth to full at 15% of the life, then down to nothing. A particle
    // with start size 0.5 begins at 0.3.
    s.SizeOverLifetime.Keys = {{0.0f, 0.6f}, {0.15f, 1.0f}, {1.0f, 0.0f}};
    // Colour holds until 60% of the life, then only alpha falls to zero.
    s.ColorOverLifetime.Keys = {{0.0f, glm::vec4(1.0f)}, {0.6f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
    s.Additive = look.Additive;
}

// Pointing the cone up: the cone opens along the object's +Z.
const glm::quat kUp = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));

}  // namespace

void VfxTemplates::Configure(Engine::ParticleSystem& system, Data::VFXType type) { Apply(system, LookOf(type)); }

// The burst fires at time 0, so its last particle is gone after the longest lifetime; 0.6 s is
// added on top. Explosion: 0.8 + 0.6 = 1.4 s.
float VfxTemplates::Lifetime(Data::VFXType type) { return LookOf(type).Lifetime.Max + 0.6f; }

void VfxTemplates::Register(Engine::TemplateLibrary& library, const std::vector<Data::Configs::VFXFactoryItem>& effects) {
    Gameplay::VFX::VfxItem::RegisterTemplateType();
    for (const auto& entry : effects) {
        // An entry without a template name is skipped. When two entries share a name, the first
        // one's type decides the effect, since the library already has the name at the second.
        if (entry.Prefab.empty() || library.Find(entry.Prefab)) continue;
        const Data::VFXType type = entry.Type;
        // The builder runs later, when a copy is made, so it captures the type by value and not
        // the loop's entry.
        library.Add(entry.Prefab, Engine::ObjectTemplate(entry.Prefab, [type](Engine::GameObject& root) {
                        // The particles sit on a child so that the upward turn stays local to it
                        // and the root is free to take the pose given by the caller.
                        auto& burst = Engine::GameObject::Create("Particles", &root.transform());
                        burst.transform().SetLocalRotation(kUp);
                        Configure(burst.AddComponent<Engine::ParticleSystem>(), type);
                        root.AddComponent<Gameplay::VFX::VfxItem>().SetDeactivateTimer(Lifetime(type));
                    }));
    }
}

Engine::ParticleSystem& VfxTemplates::AddLevelUpSparkles(Engine::GameObject& parent) {
    auto& object = Engine::GameObject::Create("LevelUpParticles", &parent.transform());
    object.transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
    object.transform().SetLocalRotation(kUp);
    auto& system = object.AddComponent<Engine::ParticleSystem>();
    Apply(system, {45, {3, 6}, {0.8f, 1.3f}, {0.25f, 0.5f}, {1.0f, 0.92f, 0.45f, 1}, {1.0f, 1.0f, 0.85f, 1}, 0.7f,
                   Engine::EmitShape::Cone, 1.5f, 30, true});
    return system;
}

}  // namespace Game::Runtime::Services::Factories
