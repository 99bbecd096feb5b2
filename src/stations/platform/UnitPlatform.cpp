#include "stations/platform/UnitPlatform.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SharedMeshes.h"
#include "shared/factories/VfxTemplates.h"
#include "stations/platform/PlatformPlane.h"

#include <fmt/format.h>

#include <memory>

namespace Game::Runtime::Gameplay::Stations {

namespace {
// Every platform of a size draws one slab: a level-up rebuilds the platform in the frame the
// upgrade finishes, and making the box again each time cost that frame.
std::shared_ptr<Engine::Mesh> SlabMesh(glm::vec2 size) {
    static Engine::SharedMeshes slabs;
    return slabs.Get(fmt::format("slab {}x{}", size.x, size.y),
                     [size] { return Engine::MeshBuilder::Box({size.x, 0.2f, size.y}); });
}
}  // namespace

void UnitPlatform::BuildPlatform(Engine::GameObject& root, glm::vec2 size) {
    auto& plane = root.AddComponent<PlatformPlane>();
    plane.size = size;
    auto& slab = Engine::GameObject::Create("Slab", &root.transform());
    slab.transform().SetLocalPosition({0.0f, -0.1f, 0.0f});
    slab.AddComponent<Engine::MeshRenderer>(SlabMesh(size), Engine::Material{{0.78f, 0.76f, 0.72f, 1.0f}, nullptr, false, false});
    root.AddComponent<UnitPlatform>();
}

// The sparkles are made on the first level-up, so platforms that never level up carry none.
void UnitPlatform::PlayParticles() {
    auto* sparkles = gameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
    if (!sparkles) sparkles = &Game::Runtime::Services::Factories::VfxTemplates::AddLevelUpSparkles(gameObject());
    sparkles->Stop(true, true);
    sparkles->Play(true);
}

PlatformPlane* UnitPlatform::Plane() const { return gameObject().GetComponentInChildren<PlatformPlane>(true); }

glm::vec3 UnitPlatform::Forward() const { return transform().Forward(); }

bool UnitPlatform::ContainsPoint(const glm::vec3& worldPoint) const {
    auto* plane = Plane();
    return plane && plane->Contains(worldPoint);
}

}  // namespace Game::Runtime::Gameplay::Stations
