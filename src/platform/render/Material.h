#pragma once
// How a mesh looks: a colour multiplied with its vertex colours and optional texture, lit by the
// sun and ambient light unless unlit, and optionally shown in grey (locked items).
#include "platform/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {

struct Material {
    glm::vec4 Color{1.0f};
    std::shared_ptr<Texture> MainTexture;
    bool Grayscale = false;
    bool Unlit = false;
};

}  // namespace Engine
