#pragma once
// Draws a mesh at its object's transform with a material. Layers pick the cameras that see it.
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace Engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Engine::Mesh> mesh, Engine::Material material)
        : Mesh(std::move(mesh)), Material(std::move(material)) {}

    std::shared_ptr<Engine::Mesh> Mesh;
    Engine::Material Material;
    bool CastShadows = true;
    bool ReceiveShadows = true;
};

}  // namespace Engine
