#pragma once
// The scenery of a location in its own kinds: trees (broadleaf, conifers with and without snow,
// cacti, palms, cherry blossom, bamboo, blocks, lollipops, rainforest giants), houses (pitched and
// flat roofs, chalets, huts, townhouses, towers, pagodas, block houses, schools), the large props
// (peaks, hills, lakes, the volcano, landmarks, fields, castles) and water and paths on the
// ground. Each adds to one merged mesh.
#include "platform/render/Mesh.h"
#include "world/build/WorldLayout.h"

#include <vector>

namespace Game::Runtime::Gameplay::World {

class SceneryMeshes {
public:
    // `leaves` colours the trees; the `Auto` kinds choose by it (sand-coloured: a dry land).
    static void AddTree(Engine::Mesh& mesh, const WorldLayout::Tree& tree, const glm::vec4& leaves);
    static void AddHouse(Engine::Mesh& mesh, const WorldLayout::House& house, const glm::vec4& leaves);
    static void AddProp(Engine::Mesh& mesh, const WorldLayout::Prop& prop);
    static Engine::Mesh Props(const std::vector<WorldLayout::Prop>& props);
    // Flat strips along their points, a lighter edge for the shore; paths without one.
    static Engine::Mesh Waters(const std::vector<WorldLayout::Road>& waters, const glm::vec4& color);
    static Engine::Mesh Paths(const std::vector<WorldLayout::Road>& paths, const glm::vec4& color);
};

}  // namespace Game::Runtime::Gameplay::World
