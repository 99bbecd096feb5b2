#pragma once
// The train's own effects, built in code beside its models: the speed trails the locomotive drags
// behind the train (the speed booster's, the autopilot's), the tap-fever sparks every car gives
// off while the screen is held, and the sparkle burst of an upgrade.
#include <glm/vec4.hpp>

namespace Engine {
class GameObject;
class ParticleSystem;
}

namespace Game::Runtime::Gameplay::Train {

class TrainEffectModels {
public:
    // Two ribbons along the rails and a spray of streaks, left switched off; the object carries
    // the streaks' particle system, the ribbons hang under it.
    static Engine::ParticleSystem& AddSpeedTrail(Engine::GameObject& parent, const char* name, const glm::vec4& color);
    static Engine::ParticleSystem& AddTapFeverSparks(Engine::GameObject& parent);
    static Engine::ParticleSystem& AddUpgradeSparkles(Engine::GameObject& parent);

    // The booster's trail burns warm; the autopilot's runs cool.
    static constexpr glm::vec4 SpeedTrailColor{1.0f, 0.72f, 0.22f, 1.0f};
    static constexpr glm::vec4 AutopilotTrailColor{0.35f, 0.85f, 1.0f, 1.0f};
};

}  // namespace Game::Runtime::Gameplay::Train
