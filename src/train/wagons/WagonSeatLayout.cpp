/*
 * Keeps a pool of seat transforms under the wagon, places them in a centred grid along the line
 * from back to front, and puts passenger figures on them. Rebuild grows the pool, switches seats
 * on or off for the new capacity and then positions the ones in use. ShowSeated creates a figure
 * as a child of its seat the first time it is wanted, and afterwards only toggles it. The rider
 * list runs parallel to the seat list by index, so Rebuild has to create a seat before a rider can
 * be shown on it.
 */
#include "train/wagons/WagonSeatLayout.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace Game::Runtime::Gameplay::Train {

namespace {

constexpr int kRiderLooks = 5;

// Each look is built once and kept in a static cache, so riders with the same look in different
// wagons share one mesh.
std::shared_ptr<Engine::Mesh> RiderMesh(int variant) {
    // A passenger sitting with the legs forward, in one of a few clothes colours.
    static const std::array<glm::vec4, kRiderLooks> clothes{{{0.30f, 0.70f, 0.35f, 1.0f},
                                                   {0.85f, 0.30f, 0.30f, 1.0f},
                                                   {0.30f, 0.45f, 0.90f, 1.0f},
                                                   {0.95f, 0.70f, 0.20f, 1.0f},
                                                   {0.60f, 0.35f, 0.80f, 1.0f}}};
    static std::array<std::shared_ptr<Engine::Mesh>, kRiderLooks> cache;
    const size_t k = static_cast<size_t>(variant) % cache.size();
    if (!cache[k]) {
        using Engine::MeshBuilder;
        const glm::vec4 skin{0.96f, 0.80f, 0.66f, 1.0f};
        const glm::vec4 trousers{0.25f, 0.25f, 0.32f, 1.0f};
        Engine::Mesh mesh;
        MeshBuilder::Append(mesh, MeshBuilder::Capsule(0.18f, 0.62f, 8, 2, clothes[k]),
                            glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.36f, -0.05f)));
        MeshBuilder::Append(mesh, MeshBuilder::Sphere(0.15f, 8, 6, skin),
                            glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.8f, -0.05f)));
        MeshBuilder::Append(mesh, MeshBuilder::Box({0.3f, 0.14f, 0.42f}, trousers),
                            glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.1f, 0.16f)));
        cache[k] = std::make_shared<Engine::Mesh>(std::move(mesh));
    }
    return cache[k];
}

}  // namespace

void WagonSeatLayout::ShowSeated(size_t index, bool shown) {
    if (index >= _seats.size()) return;
    // Rebuild adds seats without touching the rider list, so the list catches up here, with null
    // for seats that have had no rider yet.
    if (_riders.size() < _seats.size()) _riders.resize(_seats.size(), nullptr);
    Engine::GameObject* rider = _riders[index];
    if (!rider) {
        // Hiding a rider that was never made needs no object.
        if (!shown) return;
        rider = &Engine::GameObject::Create("Rider", _seats[index]);
        // Taken modulo the five looks, index * 7 + 3 gives 3, 0, 2, 4, 1 for seats 0 to 4, so
        // neighbours differ and all looks appear before one repeats.
        rider->AddComponent<Engine::MeshRenderer>(RiderMesh(static_cast<int>(index * 7 + 3)), Engine::Material{});
        _riders[index] = rider;
    }
    if (rider->ActiveSelf() != shown) rider->SetActive(shown);
}

// Tells the rider's own active flag, which stays set when Rebuild deactivates the seat above it.
bool WagonSeatLayout::IsSeatedShown(size_t index) const {
    return index < _riders.size() && _riders[index] && _riders[index]->ActiveSelf();
}

void WagonSeatLayout::Rebuild(int32_t capacity, const glm::vec3& front, const glm::vec3& back, float wagonWidth,
                              const SeatLayoutConfig* layout) {
    // The riders' few looks are made with the first wagon's seats, behind the loading screen,
    // not in the frame the first passenger sits down.
    for (int variant = 0; variant < kRiderLooks; ++variant) RiderMesh(variant);
    const int32_t wanted = std::max(capacity, 0);
    while (static_cast<int32_t>(_seats.size()) < wanted) {
        auto& seat = Engine::GameObject::Create("Seat_" + std::to_string(_seats.size()), &transform());
        _seats.push_back(&seat.transform());
    }
    // Surplus seats stay in the list, so their transforms and riders are there again when the
    // capacity grows back.
    for (size_t i = 0; i < _seats.size(); ++i) _seats[i]->gameObject().SetActive(static_cast<int32_t>(i) < wanted);
    // Without a layout the seats still exist and are switched on, but keep the positions they had.
    if (capacity <= 0 || !layout) return;

    const int32_t columns = layout->Columns;
    const int32_t cols = columns < 2 ? 1 : columns;
    // Rounds up so that a part-filled row counts: 10 seats in 4 columns give 13 / 4 = 3 rows.
    const int32_t rows = (capacity + cols - 1) / cols;
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const float length = glm::length(front - back);
    // When the two points coincide there is no direction to normalise, so the wagon's own forward
    // stands in and the division by zero is avoided.
    const glm::vec3 fwd = length > 0.0001f ? (front - back) / length : transform().Forward();
    glm::vec3 right = glm::cross(up, fwd);
    const float rightSqr = glm::dot(right, right);
    // The cross product shrinks to nothing as the wagon's direction nears vertical. A tiny but
    // nonzero result collapses the columns onto the centre line, and a practically zero one falls
    // back to the wagon's right.
    if (rightSqr > 0.0001f)
        right = glm::normalize(right);
    else if (std::sqrt(rightSqr) > 0.00001f)
        right = glm::vec3(0.0f);
    else
        right = transform().Right();

    float columnSpacing = 0.0f;
    if (columns >= 2) {
        // The padding comes off both sides, and a negative value means none. With padding 0.1,
        // width 2 and 3 columns, 1.6 is shared by 2 gaps, giving 0.8 unless the maximum spacing is
        // smaller.
        const float kw = layout->WidthPadding < 0.0f ? 1.0f : 1.0f - 2.0f * std::clamp(layout->WidthPadding, 0.0f, 1.0f);
        columnSpacing = std::min(layout->MaxColumnSpacing, kw * wagonWidth / static_cast<float>(columns - 1));
    }
    float rowSpacing = 0.0f;
    if (rows >= 2) {
        const float kl = layout->LengthPadding < 0.0f ? 1.0f : 1.0f - 2.0f * std::clamp(layout->LengthPadding, 0.0f, 1.0f);
        rowSpacing = std::min(layout->MaxRowSpacing, length * kl / static_cast<float>(rows - 1));
    }
    const glm::vec3 centre = (front + back) * 0.5f;
    for (int32_t i = 0; i < capacity; ++i) {
        const int32_t c = i % cols;
        const int32_t r = i / cols;
        // Offsets are centred on zero: 3 rows give -1, 0 and 1, and the negative end points
        // towards the back, so seats fill from there.
        const float rowOffset = static_cast<float>(r) - static_cast<float>(rows - 1) / 2.0f;
        // Four columns give -1.5, -0.5, 0.5 and 1.5. A part-filled last row keeps these places and
        // is not centred again.
        const float columnOffset = cols == 1 ? 0.0f : static_cast<float>(c) - static_cast<float>(columns - 1) / 2.0f;
        _seats[static_cast<size_t>(i)]->SetPosition(centre + fwd * rowSpacing * rowOffset +
                                                    right * columnSpacing * columnOffset + up * layout->SeatHeight);
    }
}

}  // namespace Game::Runtime::Gameplay::Train
