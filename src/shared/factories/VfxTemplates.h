#pragma once
// The code-built particle effects: one template per configured effect type for the pooled
// effects of the effect factory, and the sparkle burst a station plays when its platform levels
// up. Each effect is a short burst, shrinking and fading out within its item's time out.
#include "frame/config/FactoryConfig.h"
#include "frame/types/VFXType.h"

#include <vector>

namespace Engine {
class GameObject;
class ParticleSystem;
class TemplateLibrary;
}  // namespace Engine

namespace Game::Runtime::Services::Factories {

class VfxTemplates final {
public:
    // Adds a template under each entry's template name unless the library has one already.
    static void Register(Engine::TemplateLibrary& library, const std::vector<Data::Configs::VFXFactoryItem>& effects);
    // Sets a particle system up as the burst of an effect type.
    static void Configure(Engine::ParticleSystem& system, Data::VFXType type);
    // A child of `parent` with the level-up sparkles, stopped until played.
    static Engine::ParticleSystem& AddLevelUpSparkles(Engine::GameObject& parent);
    // Seconds an effect of the type stays out before it returns to its pool.
    static float Lifetime(Data::VFXType type);
};

}  // namespace Game::Runtime::Services::Factories
