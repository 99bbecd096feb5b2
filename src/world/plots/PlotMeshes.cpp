/*
 * Assembles each building and the construction site from coloured primitives appended to one mesh.
 * Parts are placed by their centres, so a box of height h is raised by h / 2 to stand on y = 0.
 * Building picks one of three shapes and then adds a door common to them; ConstructionSite takes
 * no input and gives the same mesh each time.
 */
#include "world/plots/PlotMeshes.h"

#include "platform/render/MeshBuilder.h"
#include "world/build/MeshParts.h"

namespace Game::Runtime::Gameplay::World {

using Engine::Mesh;
using Engine::MeshBuilder;
using MeshParts::At;
using MeshParts::Shade;

// The building's front looks along -X of its own space; the plot turns it to the track.
Mesh PlotMeshes::Building(int kind, const glm::vec4& color) {
    Mesh mesh;
    const float w = Footprint;
    const glm::vec4 window{0.55f, 0.78f, 0.92f, 1.0f};
    const glm::vec4 door{0.45f, 0.28f, 0.16f, 1.0f};
    const glm::vec4 roof = Shade(color, 0.55f);
    // Adding 3 after the first remainder keeps negative kinds in range, since -1 % 3 is -1 in C++:
    // kind -1 becomes 2, the tower, and kind 4 becomes 1, the house.
    switch (((kind % 3) + 3) % 3) {
        case 0: {  // a shop with a striped awning
            const float h = 3.0f;
            MeshBuilder::Append(mesh, MeshBuilder::Box({w, h, w}, color), At({0.0f, h * 0.5f, 0.0f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({w + 0.3f, 0.3f, w + 0.3f}, roof), At({0.0f, h + 0.15f, 0.0f}));
            MeshBuilder::Append(mesh, MeshBuilder::Box({0.06f, 1.2f, w * 0.6f}, window), At({-w * 0.5f - 0.03f, 1.5f, 0.0f}));
            // Four stripes of w / 4 = 1.05 have their centres at z -1.575, -0.525, 0.525 and
            // 1.575, so together they span the front. Each reaches 0.05 into the wall, which
            // leaves no gap.
            for (int i = 0; i < 4; ++i) {
                const glm::vec4 stripe = i % 2 == 0 ? glm::vec4(0.95f, 0.95f, 0.92f, 1.0f) : glm::vec4(0.86f, 0.24f, 0.22f, 1.0f);
                MeshBuilder::Append(mesh, MeshBuilder::Box({1.1f, 0.12f, w * 0.25f}, stripe),
                                    At({-w * 0.5f - 0.5f, 2.45f, -w * 0.375f + w * 0.25f * static_cast<float>(i)}));
            }
            break;
        }
        case 1: {  // a two-storey house with a pitched roof
            const float h = 4.6f;
            MeshBuilder::Append(mesh, MeshBuilder::Box({w, h, w}, color), At({0.0f, h * 0.5f, 0.0f}));
            MeshParts::PitchedRoof(mesh, At({0.0f, h, 0.0f}), w, 1.6f, w, 0.3f, color, roof);
            for (float y : {1.3f, 3.3f})
                for (float z : {-1.0f, 1.0f})
                    MeshBuilder::Append(mesh, MeshBuilder::Box({0.06f, 0.8f, 0.8f}, window), At({-w * 0.5f - 0.03f, y, z}));
            break;
        }
        default: {  // a tower with a water tank on its roof
            const float h = 6.5f;
            MeshBuilder::Append(mesh, MeshBuilder::Box({w * 0.8f, h, w * 0.8f}, color), At({0.0f, h * 0.5f, 0.0f}));
            for (float y : {1.5f, 3.2f, 4.9f})
                MeshBuilder::Append(mesh, MeshBuilder::Box({0.06f, 0.7f, w * 0.55f}, window), At({-w * 0.4f - 0.03f, y, 0.0f}));
            // The offset 0.65 is half the tank's height of 1.3, and the cone's 1.6 is that 1.3
            // plus half of its own 0.6, so the two stack on the roof.
            MeshBuilder::Append(mesh, MeshBuilder::Cylinder(0.9f, 1.3f, 12, Shade(color, 0.7f)), At({0.4f, h + 0.65f, 0.3f}));
            MeshBuilder::Append(mesh, MeshBuilder::Cone(1.0f, 0.6f, 12, roof), At({0.4f, h + 1.6f, 0.3f}));
            break;
        }
    }
    // The side follows the parity of kind itself, not the reduced shape: kinds 0 and 3 are both
    // shops, with doors at opposite ends. On the shop and the house the door stands 0.02 further
    // out than the panes, so it covers them where they overlap.
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.08f, 1.6f, 0.9f}, door), At({-w * 0.5f - 0.04f, 0.8f, kind % 2 ? 1.2f : -1.2f}));
    return mesh;
}

// A low fence round the plot's ground, a heap of bricks and a yellow board on two posts.
Mesh PlotMeshes::ConstructionSite() {
    Mesh mesh;
    const float half = Footprint * 0.5f;
    const glm::vec4 earth{0.55f, 0.42f, 0.3f, 1.0f};
    const glm::vec4 fence{0.95f, 0.6f, 0.12f, 1.0f};
    const glm::vec4 white{0.95f, 0.95f, 0.92f, 1.0f};
    MeshBuilder::Append(mesh, MeshBuilder::Box({Footprint, 0.08f, Footprint}, earth), At({0.0f, 0.04f, 0.0f}));
    for (float s : {-1.0f, 1.0f}) {
        MeshBuilder::Append(mesh, MeshBuilder::Box({Footprint, 0.18f, 0.08f}, fence), At({0.0f, 0.75f, s * half}));
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.08f, 0.18f, Footprint}, fence), At({s * half, 0.75f, 0.0f}));
        MeshBuilder::Append(mesh, MeshBuilder::Box({Footprint, 0.18f, 0.08f}, white), At({0.0f, 0.45f, s * half}));
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.08f, 0.18f, Footprint}, white), At({s * half, 0.45f, 0.0f}));
        for (float t : {-1.0f, 1.0f}) MeshBuilder::Append(mesh, MeshBuilder::Box({0.12f, 1.0f, 0.12f}, fence), At({s * half, 0.5f, t * half}));
    }
    MeshBuilder::Append(mesh, MeshBuilder::Box({1.2f, 0.5f, 0.8f}, {0.78f, 0.36f, 0.26f, 1.0f}), At({0.6f, 0.33f, 0.7f}));
    // Rests on the first heap: that one's top is at 0.33 + 0.25 = 0.58, and this one's bottom at
    // 0.78 - 0.2 = 0.58.
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.8f, 0.4f, 0.6f}, {0.72f, 0.32f, 0.22f, 1.0f}), At({0.4f, 0.78f, 0.6f}));
    for (float z : {-1.0f, 0.2f})
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.1f, 1.9f, 0.1f}, {0.35f, 0.3f, 0.26f, 1.0f}), At({-half + 0.3f, 0.95f, z}));
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.1f, 0.9f, 1.5f}, {0.98f, 0.8f, 0.12f, 1.0f}), At({-half + 0.25f, 1.7f, -0.4f}));
    // The stripe stands 0.035 out of the board towards -X, while its back stays inside the board,
    // so it shows on the front only.
    MeshBuilder::Append(mesh, MeshBuilder::Box({0.11f, 0.12f, 1.2f}, {0.15f, 0.15f, 0.15f, 1.0f}), At({-half + 0.22f, 1.75f, -0.4f}));
    return mesh;
}

}  // namespace Game::Runtime::Gameplay::World
