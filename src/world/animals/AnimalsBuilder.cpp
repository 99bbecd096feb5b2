/*
 * Turns each path of a layout into a closed spline and puts camels on it, spread around the loop.
 * Build makes one group object that holds the controller, the splines and the camels, so they
 * share one parent. The camels come from the same template that is registered for creation on
 * request, with a speed of zero until their own update starts a walk. The tuning is loaded once
 * per Build and copied into each camel.
 */
#include "world/animals/AnimalsBuilder.h"

#include "frame/config/MainConfigLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/templates/Templates.h"
#include "world/animals/AnimalController.h"
#include "world/animals/Camel.h"
#include "world/build/MeshParts.h"

#include <memory>

namespace Game::Runtime::Gameplay::World::Animals {

namespace {

using Engine::GameObject;
using Engine::Mesh;
using Engine::MeshBuilder;
using MeshParts::At;

// A camel of about 2.6 m, facing +Z: legs, a body with one hump, a curved neck and a head.
Mesh CamelMesh() {
    // Heights are stacked from the ground up: the legs span 0 to 1.2, the body starts at 1.45 -
    // 0.325 = 1.125 so that it overlaps them, and the head ends at 2.45 + 0.15 = 2.6.
    Mesh mesh;
    const glm::vec4 coat{0.82f, 0.62f, 0.38f, 1.0f};
    const glm::vec4 dark{0.62f, 0.44f, 0.26f, 1.0f};
    for (float x : {-0.3f, 0.3f})
        for (float z : {-0.75f, 0.7f}) MeshBuilder::Append(mesh, MeshBuilder::Box({0.18f, 1.2f, 0.18f}, coat), At({x, 0.6f, z}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.8f, 0.65f, 1.9f}, coat), At({0.0f, 1.45f, 0.0f}));
    MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.45f, 10, 6, dark), At({0.0f, 1.85f, -0.1f}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.28f, 0.95f, 0.3f}, coat), MeshParts::Tilted({0.0f, 1.95f, 1.05f}, 0.0f));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.3f, 0.3f, 0.6f}, coat), At({0.0f, 2.45f, 1.3f}));
    // A red slab on the hump: the hump's top is at 1.85 + 0.45 = 2.30 and the slab's underside at
    // 2.33 - 0.04 = 2.29, so no gap shows.
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.9f, 0.08f, 0.9f}, {0.75f, 0.2f, 0.18f, 1.0f}), At({0.0f, 2.33f, -0.1f}));
    return mesh;
}

// A missing or unreadable record is not fatal: it is logged and a default-constructed config is
// used.
Data::Configs::AnimalConfig LoadConfig() {
    std::string error;
    auto record = Data::Configs::MainConfigLoader::LoadRecord<Data::Configs::AnimalConfig>(
        "config/scene/animal.json", [](std::string_view path) { return Engine::Resources::LoadText(path); }, &error);
    if (record) return *record;
    Engine::Log::Warning("[AnimalsBuilder] No animal tuning ({}); the animals walk with the defaults", error);
    return {};
}

// Returns twice as many points as it gets: the path shifted to one side, then the reversed path
// shifted to the other. With points (0,0,0) and (0,0,10) and offset 1 the side is +X, giving
// (1,0,0), (1,0,10), (-1,0,10), (-1,0,0). The caller has to close the loop.
std::vector<glm::vec3> LoopAlong(const std::vector<glm::vec3>& points, float offset) {
    std::vector<glm::vec3> loop;
    auto side = [&](size_t i) {
        // The direction at a point runs from its previous to its next neighbour, which averages
        // out corners; at the ends the index is clamped, so a single segment decides.
        const glm::vec3 a = points[i > 0 ? i - 1 : 0], b = points[std::min(i + 1, points.size() - 1)];
        glm::vec3 d = b - a;
        d.y = 0.0f;
        // Neighbours that coincide or lie straight above each other leave no horizontal direction,
        // and normalizing zero would give NaN, so +Z stands in.
        if (glm::dot(d, d) < 1e-6f) d = {0, 0, 1};
        return glm::normalize(glm::cross(glm::vec3(0, 1, 0), glm::normalize(d)));
    };
    for (size_t i = 0; i < points.size(); ++i) loop.push_back(points[i] + side(i) * offset);
    // The test comes before the decrement, so the unsigned index visits 0 and then stops.
    for (size_t i = points.size(); i-- > 0;) loop.push_back(points[i] - side(i) * offset);
    return loop;
}

}  // namespace

Engine::ObjectTemplate AnimalsBuilder::CamelTemplate(bool withMeshes) {
    return Engine::ObjectTemplate("Camel", [withMeshes](GameObject& root) {
        // BaseAnimal::Awake looks for the follower on its own object, so it is added before the
        // camel.
        auto& follower = root.AddComponent<Engine::SplineFollower>();
        follower.SetFollowSpeed(0.0f);
        auto& camel = root.AddComponent<Camel>();
        auto& model = GameObject::Create("Model", &root.transform());
        camel._model = &model.transform();
        if (withMeshes)
            model.AddComponent<Engine::MeshRenderer>(std::make_shared<Mesh>(CamelMesh()), Engine::Material{});
    });
}

void AnimalsBuilder::Build(const WorldLayout& layout, GameObject& root, bool withMeshes) {
    if (layout.Paths.empty()) return;
    auto& group = GameObject::Create("Animals", &root.transform());
    auto& controller = group.AddComponent<AnimalController>();
    const auto config = LoadConfig();
    const auto camel = CamelTemplate(withMeshes);
    for (size_t p = 0; p < layout.Paths.size(); ++p) {
        const auto& path = layout.Paths[p];
        // A single point has no direction to walk in.
        if (path.Points.size() < 2) continue;
        auto& object = GameObject::Create("CamelPath_" + std::to_string(p), &group.transform());
        auto& spline = object.AddComponent<Engine::SplineComputer>();
        spline.SetType(Engine::SplineType::Linear);
        std::vector<Engine::SplinePoint> points;
        // A quarter of the width to each side: a path 4 wide gives two lanes 1 off the centre
        // line, 2 apart.
        for (auto& point : LoopAlong(path.Points, path.Width * 0.25f)) points.push_back(Engine::SplinePoint::At(point));
        spline.SetPoints(std::move(points), Engine::SplineSpace::World);
        spline.SetClosed(true);
        for (int i = 0; i < CamelsPerPath; ++i) {
            auto& animal = Engine::Templates::Instantiate(camel, &group.transform());
            auto* c = animal.GetComponent<Camel>();
            // Set before the first tick, because Camel::OnUpdate draws its waiting and walking
            // times from it.
            c->_config = config;
            c->Init(spline);
            // Camels on one path start half a loop apart, and the path index shifts them so that
            // paths are not in step: path 0 gets 0 and 0.5, path 1 gets 0.15 and 0.65.
            if (auto* follower = animal.GetComponent<Engine::SplineFollower>())
                follower->SetPercent((static_cast<double>(i) + 0.3 * static_cast<double>(p)) / CamelsPerPath);
            controller._animals.push_back(c);
        }
    }
}

}  // namespace Game::Runtime::Gameplay::World::Animals
