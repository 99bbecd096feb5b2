#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

// A shape moves the vertices by its offsets times its weight, and the drawn mesh follows; a shape
// that does not fit the mesh is left out, and a weight asked of a shape that is not there reads 0.
TEST(SkinnedMeshRenderer, ShapesMoveTheDrawnVerticesByTheirWeight) {
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Shapes"));
    auto& object = Engine::GameObject::Create("Arm");
    auto& skinned = object.AddComponent<Engine::SkinnedMeshRenderer>();
    Engine::Mesh box = Engine::MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    Engine::SkinnedMeshRenderer::BlendShape up{"Up", std::vector<glm::vec3>(box.Positions.size(), {0.0f, 2.0f, 0.0f})};
    Engine::SkinnedMeshRenderer::BlendShape broken{"Broken", {glm::vec3(1.0f)}};
    skinned.SetMesh(box, {up, broken});
    EXPECT_EQ(skinned.BlendShapeCount(), 1);

    auto* renderer = object.GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const uint64_t version = renderer->Mesh->Version();
    skinned.SetBlendShapeWeight(0, 0.5f);
    EXPECT_NEAR(renderer->Mesh->Positions[0].y, box.Positions[0].y + 1.0f, 1e-5f);
    EXPECT_GT(renderer->Mesh->Version(), version) << "the renderer is told to upload again";
    skinned.SetBlendShapeWeight(0, 0.0f);
    EXPECT_NEAR(renderer->Mesh->Positions[0].y, box.Positions[0].y, 1e-5f);
    skinned.SetBlendShapeWeight(3, 1.0f);
    EXPECT_EQ(skinned.GetBlendShapeWeight(3), 0.0f);
    Engine::SceneManager::UnloadAll();
}
