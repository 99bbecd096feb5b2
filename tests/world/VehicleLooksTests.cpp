// Vehicle looks: every vehicle of one template draws the same meshes, built once, and a vehicle's
// paint stays its own.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Templates.h"
#include "world/vehicles/VehicleFactory.h"
#include "world/vehicles/VehicleModels.h"
#include "world/vehicles/VehicleView.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Game::Runtime::Gameplay::World;

namespace {
std::vector<Engine::MeshRenderer*> Renderers(Engine::GameObject& vehicle) {
    return vehicle.GetComponentsInChildren<Engine::MeshRenderer>(true);
}
}  // namespace

TEST(VehicleLooks, VehiclesOfATemplateShareItsMeshesAndKeepTheirOwnPaint) {
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("VehicleLooks"));
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big" : "small");
        const Engine::ObjectTemplate source = big ? VehicleFactory::BigTemplate() : VehicleFactory::SmallTemplate();
        auto& first = Engine::Templates::Instantiate(source);
        auto& second = Engine::Templates::Instantiate(source);
        const auto a = Renderers(first);
        const auto b = Renderers(second);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_FALSE(a.empty());
        for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]->Mesh, b[i]->Mesh) << "renderer " << i;

        // The shared meshes are the looks as built for one vehicle alone.
        const auto look = big ? VehicleModels::Big(Game::Runtime::Data::VehiclesType::URBAN)
                              : VehicleModels::Small(Game::Runtime::Data::VehiclesType::URBAN);
        EXPECT_EQ(a[0]->Mesh->Positions, look.Body.Positions);
        EXPECT_EQ(a[0]->Mesh->Colors, look.Body.Colors);
        EXPECT_EQ(a[1]->Mesh->Positions, look.Details.Positions);

        // Paint goes on the renderer, never into the mesh both vehicles draw.
        auto* firstView = first.GetComponent<VehicleView>();
        auto* secondView = second.GetComponent<VehicleView>();
        ASSERT_TRUE(firstView && secondView);
        Engine::MeshRenderer& firstPaint = *firstView->_models.front().Renderer;
        Engine::MeshRenderer& secondPaint = *secondView->_models.front().Renderer;
        const auto colorsBefore = secondPaint.Mesh->Colors;
        const glm::vec4 secondColor = secondPaint.Material.Color;
        firstPaint.Material.Color = VehicleModels::Paint("vehicles/paint_red");
        EXPECT_EQ(secondPaint.Material.Color, secondColor);
        EXPECT_EQ(secondPaint.Mesh->Colors, colorsBefore);

        // A template made anew builds its own meshes.
        auto& third = Engine::Templates::Instantiate(big ? VehicleFactory::BigTemplate() : VehicleFactory::SmallTemplate());
        EXPECT_NE(Renderers(third)[0]->Mesh, a[0]->Mesh);
    }
    Engine::SceneManager::UnloadAll();
}
