/*
 * Checks which component a ray cast hands back, using a small scene with two boxes. One box hangs
 * under an owner that carries the component; the other has neither the component nor a parent. The
 * boxes are placed before the physics step and the rays are cast after it. One output pointer
 * passes through the calls, so the checks also show what a failed call leaves in it.
 */
#include "shared/util/extensions/RaycastUtil.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

using Game::Runtime::Util::Extensions::Ray;
using Game::Runtime::Util::Extensions::RaycastUtil;

namespace {
struct Target final : Engine::Component {};
}  // namespace

// The component is taken from the hit collider's object or its nearest ancestor; a miss, a hit
// without one, and a target beyond the distance all answer false with no component.
TEST(RaycastUtil, FindsTheComponentOnTheHitObjectOrAboveIt) {
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Rays"));
    Engine::Physics::Install();
    auto& owner = Engine::GameObject::Create("Owner");
    auto& target = owner.AddComponent<Target>();
    auto& part = Engine::GameObject::Create("Part", &owner.transform());
    part.transform().SetPosition({0.0f, 0.0f, 10.0f});
    part.AddComponent<Engine::BoxCollider>().Size = {2.0f, 2.0f, 2.0f};
    auto& bare = Engine::GameObject::Create("Bare");
    bare.transform().SetPosition({10.0f, 0.0f, 10.0f});
    bare.AddComponent<Engine::BoxCollider>().Size = {2.0f, 2.0f, 2.0f};
    Engine::Physics::Step(0.02f);

    Target* found = nullptr;
    EXPECT_TRUE(RaycastUtil::TryGetComponent(Ray{{0, 0, 0}, {0, 0, 1}}, found, Engine::Physics::AllLayers));
    EXPECT_EQ(found, &target);
    EXPECT_FALSE(RaycastUtil::TryGetComponent(Ray{{10, 0, 0}, {0, 0, 1}}, found, Engine::Physics::AllLayers, true));
    EXPECT_EQ(found, nullptr);
    // Set again by hand, so the null check below proves that the failed call cleared it.
    found = &target;
    // The box at z = 10 is 2 deep, so its near face is at z = 9, beyond the limit of 5.
    EXPECT_FALSE(RaycastUtil::TryGetComponent(Ray{{0, 0, 0}, {0, 0, 1}}, found, 5.0f, false, Engine::Physics::AllLayers));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(RaycastUtil::TryGetComponent(Ray{{0, 0, 0}, {0, 1, 0}}, found, Engine::Physics::AllLayers));
    Engine::Physics::Uninstall();
    Engine::SceneManager::UnloadAll();
}
