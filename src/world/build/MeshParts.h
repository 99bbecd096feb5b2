#pragma once
// Small pieces the world's meshes are made of: placing and tinting parts, flat faces, gables and
// pitched roofs, and a cheap hash that varies scenery without a random source.
#include "platform/render/Mesh.h"

#include <glm/glm.hpp>
#include <initializer_list>

namespace Game::Runtime::Gameplay::World::MeshParts {

glm::mat4 At(const glm::vec3& position, float yawDegrees = 0.0f);
// Tilted about the local Z axis (roof slopes running along Z).
glm::mat4 Tilted(const glm::vec3& position, float rollDegrees);
glm::mat4 Scaled(const glm::mat4& at, const glm::vec3& scale);
glm::vec4 Shade(const glm::vec4& color, float k);
glm::vec4 Tint(const glm::vec4& color, const glm::vec3& k);
// A flat polygon (three or four corners in order) whose front looks along `outward`.
void Face(Engine::Mesh& mesh, std::initializer_list<glm::vec3> corners, const glm::vec3& outward, const glm::vec4& color);
// The triangular gable block under a pitched roof: ridge along Z at `rise` above its base, no bottom.
Engine::Mesh Gable(float width, float rise, float length, const glm::vec4& color);
// A pitched roof of two thin slabs over a gable, overhanging it by `overhang` all round.
void PitchedRoof(Engine::Mesh& mesh, const glm::mat4& at, float width, float rise, float length, float overhang,
                 const glm::vec4& wallColor, const glm::vec4& roofColor);
float Hash(int x, int z);
float HashAt(const glm::vec3& p, int salt = 0);

}  // namespace Game::Runtime::Gameplay::World::MeshParts
