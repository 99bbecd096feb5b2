#pragma once
// A mesh with blend shapes: each shape moves the vertices of the base mesh by its own offsets,
// scaled by the shape's weight (0 leaves the base, 1 the full shape). It draws through a
// MeshRenderer on the same object, whose mesh it rewrites whenever a weight changes.
#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class MeshRenderer;

class SkinnedMeshRenderer final : public Component {
public:
    struct BlendShape {
        std::string Name;
        std::vector<glm::vec3> Offsets;  // one per vertex of the base mesh
    };

    // The base mesh and its shapes; a shape whose offsets do not match the base's vertices is
    // left out with one warning. Adds the MeshRenderer it draws through when there is none.
    void SetMesh(Mesh base, std::vector<BlendShape> shapes);

    int BlendShapeCount() const { return static_cast<int>(_shapes.size()); }
    // An index outside the shapes is ignored (set) or reads 0 (get).
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;
    const Mesh* Shaped() const { return _shaped.get(); }

private:
    void Rebuild();

    Mesh _base;
    std::vector<BlendShape> _shapes;
    std::vector<float> _weights;
    std::shared_ptr<Mesh> _shaped;
    MeshRenderer* _renderer = nullptr;
};

}  // namespace Engine
