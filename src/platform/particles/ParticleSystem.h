#pragma once
// A CPU particle effect: bursts and continuous emission (over time and over distance moved),
// random start values, size and colour over life, gravity, local or world space. Live systems
// are listed in All() for the renderer, which asks each for its camera-facing quads.
// Random start values come from the engine's seeded source.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/particles/BillboardVertex.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleCurves.h"
#include "platform/render/Texture.h"

#include <memory>

#include <span>
#include <vector>

namespace Engine {

enum class SimulationSpace { Local, World };
enum class EmitShape { Point, Sphere, Cone };  // the cone opens along the object's +Z

struct ParticleBurst {
    float Time = 0.0f;  // seconds into each cycle
    int Count = 10;
};

class ParticleSystem : public Component {
public:
    float Duration = 5.0f;  // one cycle; a looping system starts the next one
    bool Looping = true;
    bool PlayOnAwake = true;  // decided at the first frame, so settings made after creation count
    bool UseUnscaledTime = false;
    FloatRange StartLifetime{5.0f, 5.0f};
    FloatRange StartSpeed{5.0f, 5.0f};
    FloatRange StartSize{1.0f, 1.0f};
    FloatRange StartRotation{0.0f, 0.0f};  // degrees
    FloatRange AngularVelocity{0.0f, 0.0f};  // degrees per second
    glm::vec4 StartColorMin{1.0f}, StartColorMax{1.0f};  // each particle takes a random mix
    float GravityModifier = 0.0f;
    SimulationSpace Space = SimulationSpace::Local;
    int MaxParticles = 1000;

    float RateOverTime = 10.0f;     // particles per second
    float RateOverDistance = 0.0f;  // particles per unit the object moves
    std::vector<ParticleBurst> Bursts;

    EmitShape Shape = EmitShape::Cone;
    float ShapeRadius = 0.0f;
    float ConeAngle = 25.0f;  // degrees from the axis

    FloatCurve SizeOverLifetime;  // multiplies the start size
    Gradient ColorOverLifetime;   // multiplies the start colour

    // How the quads look: a texture (null: a soft round dot), added onto what lies behind
    // (glows, sparks) or blended over it.
    std::shared_ptr<Engine::Texture> Texture;
    bool Additive = false;
    // Off for systems a UI canvas draws (UiParticles): the world pass then leaves them out.
    bool DrawInWorld = true;

    void Play(bool withChildren = true);
    // Emission stops; live particles finish their life unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    std::span<const Particle> Particles() const { return _particles; }
    void SetParticles(std::span<const Particle> particles);
    glm::vec3 WorldPosition(const Particle& p) const;

    // Raised once when a played system has stopped emitting and its last particle is gone.
    Event<> FinishedEvent;

    // Appends four vertices per particle, facing the camera whose right and up vectors are given.
    void FillBillboards(std::vector<BillboardVertex>& out, const glm::vec3& cameraRight,
                        const glm::vec3& cameraUp) const;
    static const std::vector<ParticleSystem*>& All();

    void Simulate(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Spawn();
    void RunCycle(float dt);
    std::vector<ParticleSystem*> Family(bool withChildren);

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    bool _commanded = false;  // Play or Stop was called, so PlayOnAwake has no say
    float _time = 0.0f;
    float _rateCredit = 0.0f;
    float _distanceCredit = 0.0f;
    glm::vec3 _lastPosition{0.0f};
    std::vector<bool> _burstDone;
};

}  // namespace Engine
