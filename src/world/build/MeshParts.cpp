#include "world/build/MeshParts.h"

#include "platform/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Game::Runtime::Gameplay::World::MeshParts {

using Engine::Mesh;
using Engine::MeshBuilder;

glm::mat4 At(const glm::vec3& position, float yawDegrees) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(yawDegrees), glm::vec3(0, 1, 0));
}

// Tilted about the local Z axis (roof slopes running along Z).
glm::mat4 Tilted(const glm::vec3& position, float rollDegrees) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(rollDegrees), glm::vec3(0, 0, 1));
}

glm::vec4 Shade(const glm::vec4& color, float k) {
    return {std::min(color.r * k, 1.0f), std::min(color.g * k, 1.0f), std::min(color.b * k, 1.0f), color.a};
}

glm::vec4 Tint(const glm::vec4& color, const glm::vec3& k) {
    return {std::min(color.r * k.r, 1.0f), std::min(color.g * k.g, 1.0f), std::min(color.b * k.b, 1.0f), color.a};
}

// A flat polygon (three or four corners in order) whose front looks along `outward`.
void Face(Engine::Mesh& mesh, std::initializer_list<glm::vec3> corners, const glm::vec3& outward, const glm::vec4& color) {
    std::vector<glm::vec3> p(corners);
    glm::vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    if (glm::dot(n, outward) < 0.0f) {
        std::reverse(p.begin(), p.end());
        n = -n;
    }
    const float length = glm::length(n);
    if (length < 1e-12f) return;
    n /= length;
    const auto base = static_cast<uint32_t>(mesh.Positions.size());
    for (auto& q : p) {
        mesh.Positions.push_back(q);
        mesh.Normals.push_back(n);
        mesh.Uvs.emplace_back(0.0f);
        mesh.Colors.push_back(color);
    }
    for (uint32_t i = 1; i + 1 < p.size(); ++i) mesh.Indices.insert(mesh.Indices.end(), {base, base + i, base + i + 1});
}

// The triangular gable block under a pitched roof: ridge along Z at `rise` above its base, no bottom.
Engine::Mesh Gable(float width, float rise, float length, const glm::vec4& color) {
    Mesh mesh;
    const float w = width * 0.5f, l = length * 0.5f;
    const glm::vec3 ridgeBack{0, rise, -l}, ridgeFront{0, rise, l};
    Face(mesh, {{-w, 0, -l}, {-w, 0, l}, ridgeFront, ridgeBack}, {-rise, w, 0}, color);
    Face(mesh, {{w, 0, -l}, ridgeBack, ridgeFront, {w, 0, l}}, {rise, w, 0}, color);
    Face(mesh, {{-w, 0, l}, {w, 0, l}, ridgeFront}, {0, 0, 1}, color);
    Face(mesh, {{-w, 0, -l}, ridgeBack, {w, 0, -l}}, {0, 0, -1}, color);
    return mesh;
}

// A pitched roof of two thin slabs over a gable, overhanging it by `overhang` all round.
void PitchedRoof(Engine::Mesh& mesh, const glm::mat4& at, float width, float rise, float length, float overhang,
                 const glm::vec4& wallColor, const glm::vec4& roofColor) {
    MeshBuilder::Append(mesh, Gable(width, rise, length, wallColor), at);
    const float half = width * 0.5f;
    const float slope = std::sqrt(half * half + rise * rise) + overhang;
    const float angle = glm::degrees(std::atan2(rise, half));
    const Mesh slab = MeshBuilder::Box({slope, 0.18f, length + 2.0f * overhang}, roofColor);
    for (float s : {-1.0f, 1.0f}) {
        // The slab's inner edge meets the ridge; its outer edge hangs past the wall.
        const float cx = s * (slope * 0.5f - 0.05f) * std::cos(glm::radians(angle));
        const float cy = rise - (slope * 0.5f - 0.05f) * std::sin(glm::radians(angle)) + 0.09f;
        MeshBuilder::Append(mesh, slab, at * Tilted({cx, cy, 0.0f}, -s * angle));
    }
}

// A cheap hash so patches of ground and scenery differ without a random source.
float Hash(int x, int z) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

float HashAt(const glm::vec3& p, int salt) {
    return Hash(static_cast<int>(std::floor(p.x * 3.0f)) + salt * 7919, static_cast<int>(std::floor(p.z * 3.0f)));
}

glm::mat4 Scaled(const glm::mat4& at, const glm::vec3& scale) { return glm::scale(at, scale); }

}  // namespace Game::Runtime::Gameplay::World::MeshParts
