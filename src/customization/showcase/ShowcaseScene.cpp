/*
 * Builds the showcase's objects in code under one root: a sun, the endless track and the filming
 * camera, wired into TrainShowcase. Everything is put on one layer taken from the config, and the
 * camera draws only that layer. Tiles are not made here: the track gets a factory that builds them
 * when EndlessTrack::Initialize runs.
 */
#include "customization/showcase/ShowcaseScene.h"

#include "customization/showcase/EndlessTrack.h"
#include "customization/showcase/ShowcaseCamera.h"
#include "customization/showcase/TrainShowcase.h"
#include "frame/config/MainConfig.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>
#include <memory>

namespace Game::Runtime::Gameplay::Customization {

namespace {

using Engine::MeshBuilder;

// Builds the mesh once for each length and shares it between tiles. The pieces run along z from 0
// to length, the same span that TrackTile::Evaluate covers.
std::shared_ptr<Engine::Mesh> TileMesh(float length) {
    static std::map<float, std::shared_ptr<Engine::Mesh>> cache;
    auto& mesh = cache[length];
    if (mesh) return mesh;
    Engine::Mesh m;
    auto at = [](glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); };
    // Grass, a gravel bed, sleepers and two rails; a few bushes and flowers beside the line.
    MeshBuilder::Append(m, MeshBuilder::Box({60.0f, 0.2f, length}, {0.42f, 0.72f, 0.33f, 1.0f}), at({0, -0.1f, length / 2}));
    // Its top lies at 0.15, above the grass at 0, so the two surfaces do not coincide.
    MeshBuilder::Append(m, MeshBuilder::Box({3.2f, 0.2f, length}, {0.62f, 0.58f, 0.52f, 1.0f}), at({0, 0.05f, length / 2}));
    // For a length of 70 the last sleeper lies at about 69.7 and the next tile's first at 70.4, so
    // the rhythm nearly holds across the seam.
    for (float z = 0.4f; z < length; z += 0.9f)
        MeshBuilder::Append(m, MeshBuilder::Box({2.6f, 0.14f, 0.34f}, {0.45f, 0.3f, 0.18f, 1.0f}), at({0, 0.2f, z}));
    for (float x : {-0.75f, 0.75f})
        MeshBuilder::Append(m, MeshBuilder::Box({0.12f, 0.16f, length}, {0.55f, 0.57f, 0.62f, 1.0f}), at({x, 0.33f, length / 2}));
    // Scatters by index and not at random, so every tile looks alike. For i = 3 and length 70 the
    // bush stands at x = 8.5, z = 24.5 and the flower across the line at x = -3.5, z = 26.5.
    for (int i = 0; i < 10; ++i) {
        const float z = length * (static_cast<float>(i) + 0.5f) / 10.0f;
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float x = side * (6.0f + static_cast<float>((i * 7) % 5) * 2.5f);
        MeshBuilder::Append(m, MeshBuilder::Sphere(1.1f + 0.2f * static_cast<float>(i % 3), 10, 6, {0.27f, 0.55f, 0.25f, 1.0f}),
                            at({x, 0.8f, z}));
        MeshBuilder::Append(m, MeshBuilder::Cylinder(0.25f, 0.5f, 6, {0.98f, 0.85f, 0.3f, 1.0f}), at({-side * 3.5f, 0.1f, z + 2.0f}));
    }
    mesh = std::make_shared<Engine::Mesh>(std::move(m));
    return mesh;
}

// Walks the whole subtree below the object.
void OnLayer(Engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (auto* child : object.transform().Children()) OnLayer(child->gameObject(), layer);
}

}  // namespace

void ShowcaseScene::Build(Engine::SceneContext& context) {
    const auto& config = context.container.Resolve<Data::Configs::MainConfig>().ShowcaseTrainConfig;
    int layer = 0;
    // The config holds a mask, while SetLayer takes an index, so this finds the highest set bit: 8
    // halves to 4, 2, 1 and gives 3. A mask of 0 or 1 gives 0.
    for (int mask = config.ShowcaseLayer; mask > 1; mask /= 2) ++layer;

    auto& root = Engine::GameObject::Create("TrainShowcase");
    auto& showcase = root.AddComponent<TrainShowcase>();

    auto& sun = Engine::GameObject::Create("ShowcaseSun", &root.transform());
    sun.transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    auto& light = sun.AddComponent<Engine::Light>();
    light.Intensity = 2.1f;

    auto& trackObject = Engine::GameObject::Create("EndlessTrack", &root.transform());
    auto& track = trackObject.AddComponent<EndlessTrack>();
    // The layer is captured by copy because the factory can run after Build has returned.
    track._tileFactory = [layer](Engine::Transform& parent, int index) -> TrackTile& {
        auto& tile = Engine::GameObject::Create("Tile_" + std::to_string(index), &parent);
        auto& component = tile.AddComponent<TrackTile>();
        // Initialize sets _length only after the factory returns, so the mesh uses the component's
        // default of 70. The track's _tileSize must match it, or tiles would gap or overlap.
        tile.AddComponent<Engine::MeshRenderer>(TileMesh(component._length), Engine::Material{});
        // The pass at the end of Build reaches only objects that exist by then, so each tile sets
        // its own layer.
        OnLayer(tile, layer);
        return component;
    };
    showcase._track = &track;

    auto& cameraObject = Engine::GameObject::Create("ShowcaseCamera", &root.transform());
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.FieldOfView = 40.0f;
    camera.CullingMask = 1u << layer;
    camera.BackgroundColor = {0.62f, 0.82f, 0.98f, 1.0f};
    camera.Depth = 10;
    auto& filming = cameraObject.AddComponent<ShowcaseCamera>();
    filming._camera = &camera;
    // Beside and a little ahead of the head wagon, looking back along the train.
    filming._positionOffset = {7.0f, 3.5f, 6.0f};
    // The yaw belongs to the offset above: from x 7, z 6 back to the target is about -130.6
    // degrees. Change them together.
    filming._rotationOffset = {14.0f, -130.0f, 0.0f};
    showcase._camera = &filming;
    // Must stay last, after all the children are attached to the root.
    OnLayer(root, layer);
}

}  // namespace Game::Runtime::Gameplay::Customization
