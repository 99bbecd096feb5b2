/*
 * Builds the marking, hold-bar and trigger parts of the two quest area templates out of boxes and
 * cylinders. Each pad or bar function makes its mesh on the first call and keeps it in a
 * function-local static, so later calls hand out the same mesh. PrepareModels makes those first
 * calls ahead of time; without it the first template build would do the same work. The two Build
 * functions then hang the shared meshes under a root, add the trigger, view and area components,
 * and join them by pointer.
 */
#include "quests/world/QuestAreaModels.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "quests/world/QuestWagonAreaView.h"
#include "quests/world/QuestWagonPickupArea.h"
#include "quests/world/QuestWagonReceiveArea.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <map>
#include <memory>

namespace Game::Runtime::Gameplay::Quests {

namespace {

using Engine::MeshBuilder;
using glm::vec3;
using glm::vec4;

// Yellow and Green are also the lookup keys of BarFill, so PrepareModels and the templates must
// pass the same constants to meet on one mesh.
constexpr vec4 Yellow{1.0f, 0.8f, 0.12f, 1.0f};
constexpr vec4 Dark{0.16f, 0.16f, 0.18f, 1.0f};
constexpr vec4 Green{0.3f, 0.85f, 0.4f, 1.0f};

glm::mat4 At(vec3 p) { return glm::translate(glm::mat4(1.0f), p); }

// The mesh is shared with other parts but the material is passed in fresh, so a caller can set one
// part's look through the returned object.
Engine::GameObject& Part(const char* name, Engine::Transform& parent, std::shared_ptr<Engine::Mesh> mesh, vec3 at = vec3(0)) {
    auto& object = Engine::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(at);
    object.AddComponent<Engine::MeshRenderer>(std::move(mesh), Engine::Material{});
    return object;
}

// A frame of hazard stripes around a w x l rectangle on the ground.
void HazardFrame(Engine::Mesh& mesh, float w, float l, float y, vec4 a, vec4 b) {
    // Stripe width. Stripes are moved inward by half of it so their outer side lies on the
    // rectangle: w = 5 puts them at x = ±2.325, reaching ±2.5.
    const float t = 0.35f;
    int i = 0;
    // Tiles are one unit long and centred half a unit past z, so l = 9 gives nine tiles from -4.5
    // to 4.5. The 0.01 margin keeps rounding in the running sum from adding another tile at the
    // end.
    for (float z = -l / 2; z < l / 2 - 0.01f; z += 1.0f, ++i)
        for (float x : {-w / 2 + t / 2, w / 2 - t / 2})
            MeshBuilder::Append(mesh, MeshBuilder::Box({t, 0.05f, 1.0f}, i % 2 ? a : b), At({x, y, z + 0.5f}));
    // Restarting the count makes these edges begin with colour b too; both opposite edges use the
    // same i, so their stripes match.
    i = 0;
    for (float x = -w / 2; x < w / 2 - 0.01f; x += 1.0f, ++i)
        for (float z : {-l / 2 + t / 2, l / 2 - t / 2})
            MeshBuilder::Append(mesh, MeshBuilder::Box({1.0f, 0.05f, t}, i % 2 ? a : b), At({x + 0.5f, y, z}));
}

// A short siding the waiting wagon stands on: sleepers and two rails.
void Siding(Engine::Mesh& mesh, float length) {
    for (float z = -length / 2; z <= length / 2; z += 0.8f)
        MeshBuilder::Append(mesh, MeshBuilder::Box({2.2f, 0.12f, 0.35f}, {0.45f, 0.3f, 0.2f, 1.0f}), At({0, 0.08f, z}));
    // Rails span heights 0.125 to 0.275 and the sleepers end at 0.14, so the rails sink in a
    // little and no gap shows.
    for (float x : {-0.75f, 0.75f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.12f, 0.15f, length}, {0.6f, 0.6f, 0.65f, 1.0f}), At({x, 0.2f, 0}));
    // Buffer stops at both ends.
    for (float z : {-length / 2 - 0.3f, length / 2 + 0.3f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({2.0f, 0.8f, 0.3f}, {0.8f, 0.2f, 0.15f, 1.0f}), At({0, 0.45f, z}));
}

// The frame is centred at 0.06 and spans 0.035 to 0.085, while the slab ends at 0.04; its top
// therefore stays clear of the slab's top and the two don't flicker.
std::shared_ptr<Engine::Mesh> GenericPad() {
    static auto mesh = [] {
        Engine::Mesh m;
        MeshBuilder::Append(m, MeshBuilder::Box({5.0f, 0.04f, 9.0f}, {0.55f, 0.56f, 0.58f, 1.0f}), At({0, 0.02f, 0}));
        HazardFrame(m, 5.0f, 9.0f, 0.06f, Yellow, Dark);
        Siding(m, 6.4f);
        // Chevrons on the ground pointing from the rails to the wagon.
        for (float x : {-3.6f, -4.8f})
            for (float s : {-1.0f, 1.0f})
                MeshBuilder::Append(m, MeshBuilder::Box({0.3f, 0.05f, 1.6f}, Yellow),
                                    At({x, 0.05f, s * 0.5f}) * glm::mat4_cast(Engine::EulerToQuat({0, s * 35.0f, 0})));
        return std::make_shared<Engine::Mesh>(std::move(m));
    }();
    return mesh;
}

std::shared_ptr<Engine::Mesh> BargePad() {
    static auto mesh = [] {
        Engine::Mesh m;
        // Planks 0.7 wide every 0.75 leave gaps of 0.05; their centres run from -4.1 to 4.15 and
        // their tops lie at 0.275, which is why the frame is raised to 0.3.
        for (int i = 0; i < 12; ++i)
            MeshBuilder::Append(m, MeshBuilder::Box({5.2f, 0.25f, 0.7f}, i % 2 ? vec4(0.55f, 0.38f, 0.22f, 1) : vec4(0.62f, 0.43f, 0.26f, 1)),
                                At({0, 0.15f, -4.1f + i * 0.75f}));
        for (float x : {-2.5f, 2.5f})
            for (float z : {-4.0f, 0.0f, 4.0f})
                MeshBuilder::Append(m, MeshBuilder::Cylinder(0.2f, 1.4f, 8, {0.4f, 0.27f, 0.15f, 1}), At({x, 0.5f, z}));
        HazardFrame(m, 5.6f, 9.6f, 0.3f, Yellow, Dark);
        Siding(m, 6.4f);
        return std::make_shared<Engine::Mesh>(std::move(m));
    }();
    return mesh;
}

std::shared_ptr<Engine::Mesh> BlockPad() {
    static auto mesh = [] {
        Engine::Mesh m;
        for (int x = 0; x < 5; ++x)
            for (int z = 0; z < 9; ++z) {
                // Grass is tested first and wins over the brown and grey pattern: x = 1, z = 2
                // sums to 3 and is grass, a sum of 1 is brown and a sum of 2 is grey.
                const bool grass = (x + z) % 3 == 0;
                const vec4 c = grass ? vec4(0.36f, 0.62f, 0.25f, 1) : ((x + z) % 2 ? vec4(0.5f, 0.36f, 0.22f, 1) : vec4(0.56f, 0.56f, 0.56f, 1));
                // The 5 by 9 grid is centred on the origin, with block centres from -2 to 2 and
                // from -4 to 4.
                MeshBuilder::Append(m, MeshBuilder::Box({1.0f, 0.3f, 1.0f}, c), At({-2.0f + x, 0.15f, -4.0f + z}));
            }
        HazardFrame(m, 5.2f, 9.2f, 0.33f, Yellow, Dark);
        Siding(m, 6.4f);
        return std::make_shared<Engine::Mesh>(std::move(m));
    }();
    return mesh;
}

std::shared_ptr<Engine::Mesh> ReceivePad() {
    static auto mesh = [] {
        Engine::Mesh m;
        // No siding here, unlike the pickup pads: only the frame and the arrows are drawn.
        HazardFrame(m, 4.0f, 16.0f, 0.12f, Green, {0.95f, 0.97f, 0.95f, 1.0f});
        // Arrows along the rails toward the middle.
        for (float s : {-1.0f, 1.0f})
            for (float side : {-1.0f, 1.0f})
                MeshBuilder::Append(m, MeshBuilder::Box({0.25f, 0.05f, 1.4f}, Green),
                                    At({side * 0.45f, 0.14f, s * 5.5f}) *
                                        glm::mat4_cast(Engine::EulerToQuat({0, side * s * 35.0f, 0})));
        return std::make_shared<Engine::Mesh>(std::move(m));
    }();
    return mesh;
}

std::shared_ptr<Engine::Mesh> BarPlate() {
    static auto mesh = std::make_shared<Engine::Mesh>(MeshBuilder::Box({3.4f, 0.7f, 0.08f}, vec4(1.0f)));
    return mesh;
}

std::shared_ptr<Engine::Mesh> BarBack() {
    static auto mesh = std::make_shared<Engine::Mesh>(MeshBuilder::Box({3.1f, 0.45f, 0.1f}, Dark));
    return mesh;
}

// One fill body per colour, shared by every area: the bar empties by scaling its pivot.
std::shared_ptr<Engine::Mesh> BarFill(vec4 color) {
    static std::map<std::array<float, 4>, std::shared_ptr<Engine::Mesh>> fills;
    // The lookup compares exact colour components and leaves an empty pointer for a new colour,
    // which the check below fills.
    auto& fill = fills[{color.r, color.g, color.b, color.a}];
    if (!fill) {
        fill = std::make_shared<Engine::Mesh>();
        // The body is shifted by half its length so its left end sits on the pivot. Scaling the
        // pivot to 0.5 in x then leaves it covering 0 to 1.5, with the left end in place.
        MeshBuilder::Append(*fill, MeshBuilder::Box({3.0f, 0.36f, 0.12f}, color), At({1.5f, 0, 0}));
    }
    return fill;
}

// The hold bar: a plate with a fill that empties toward its left end.
void HoldBar(Engine::GameObject& root, QuestWagonAreaView& view, vec3 at, vec4 fillColor) {
    // The three layers step toward -z, with front faces at -0.04, -0.07 and -0.10, so from that
    // side the fill covers the back and the back covers the plate.
    auto plate = BarPlate();
    auto back = BarBack();
    auto fill = BarFill(fillColor);
    auto& bar = Engine::GameObject::Create("ProgressBar", &root.transform());
    bar.transform().SetLocalPosition(at);
    auto& bg = Part("Bg", bar.transform(), plate);
    auto& renderer = *bg.GetComponent<Engine::MeshRenderer>();
    renderer.Material.Unlit = true;
    Part("Back", bar.transform(), back, {0, 0, -0.02f});
    auto& pivot = Engine::GameObject::Create("Fill", &bar.transform());
    // Half the fill's length to the left, so a full bar spans -1.5 to 1.5 around the centre.
    pivot.transform().SetLocalPosition({-1.5f, 0, -0.04f});
    Part("FillBody", pivot.transform(), fill).GetComponent<Engine::MeshRenderer>()->Material.Unlit = true;
    view._root = &bar.transform();
    view._bg = &renderer;
    view._progressFill = &pivot.transform();
}

}  // namespace

void QuestAreaModels::PrepareModels() {
    GenericPad();
    BargePad();
    BlockPad();
    ReceivePad();
    BarPlate();
    BarBack();
    BarFill(Yellow);
    BarFill(Green);
}

void QuestAreaModels::BuildPickupTemplate(Engine::GameObject& root) {
    auto& box = root.AddComponent<Engine::BoxCollider>();
    // With the centre at WagonSideOffset (6) the volume covers x from -4 to 16, y from 0 to 6 and
    // z from -22 to 22. Changing the offset moves the trigger along with the marking, the bar and
    // the spawn point.
    box.Size = {20.0f, 6.0f, 44.0f};
    box.Center = {WagonSideOffset, 3.0f, 0.0f};
    box.IsTrigger = true;
    auto& view = root.AddComponent<QuestWagonAreaView>();
    auto& marking = Engine::GameObject::Create("Marking", &root.transform());
    marking.transform().SetLocalPosition({WagonSideOffset, 0.0f, 0.0f});
    view._model = &marking;
    using Data::QuestWagonAreaViewType;
    // All three looks are created under the marking, so the list must be filled before a view type
    // is set on it.
    view._viewModels = {{QuestWagonAreaViewType::Generic, &Part("Generic", marking.transform(), GenericPad())},
                        {QuestWagonAreaViewType::Barge, &Part("Barge", marking.transform(), BargePad())},
                        {QuestWagonAreaViewType::Minecraft, &Part("Minecraft", marking.transform(), BlockPad())}};
    view.SetViewType(QuestWagonAreaViewType::Generic);
    HoldBar(root, view, {WagonSideOffset, 5.8f, 0.0f}, Yellow);
    auto& area = root.AddComponent<QuestWagonPickupArea>();
    auto& spawn = Engine::GameObject::Create("WagonSpawnPoint", &root.transform());
    // Just above the rail tops of the siding at 0.275.
    spawn.transform().SetLocalPosition({WagonSideOffset, 0.3f, 0.0f});
    area.WagonSpawnPoint = &spawn.transform();
    area._trigger = &box;
    area._view = &view;
}

void QuestAreaModels::BuildReceiveTemplate(Engine::GameObject& root) {
    auto& box = root.AddComponent<Engine::BoxCollider>();
    box.Size = {10.0f, 6.0f, 44.0f};
    box.Center = {0.0f, 3.0f, 0.0f};
    box.IsTrigger = true;
    auto& view = root.AddComponent<QuestWagonAreaView>();
    // One look only, so the marking is the pad itself and the list of view models stays empty.
    view._model = &Part("Marking", root.transform(), ReceivePad());
    HoldBar(root, view, {0.0f, 6.5f, 0.0f}, Green);
    auto& area = root.AddComponent<QuestWagonReceiveArea>();
    area._trigger = &box;
    area._view = &view;
}

}  // namespace Game::Runtime::Gameplay::Quests
