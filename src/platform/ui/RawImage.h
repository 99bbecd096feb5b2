#pragma once
// Any texture (a render target, say) drawn over the element's rect with a uv rect.
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace Engine::Ui {

class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture> TextureRef;
    glm::vec4 UvRect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height; y from the top row

    void Populate(UiMesh& mesh, const glm::mat4& world, float alpha) override;
};

}  // namespace Engine::Ui
