#pragma once
// A sprite or a plain colour in the element's rect: simple, nine-slice (the sprite's border stays
// unscaled) or filled (horizontal, vertical or radial 360 by `FillAmount` from `FillOrigin`).
#include "platform/text/SpriteAtlas.h"
#include "platform/ui/Graphic.h"

namespace Engine::Ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
public:
    const Sprite* SpriteRef = nullptr;  // null: the colour alone
    ImageType Type = ImageType::Simple;
    FillMethod Fill = FillMethod::Horizontal;
    float FillAmount = 1.0f;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin = 0;
    bool FillClockwise = true;
    bool PreserveAspect = false;
    float BorderScale = 1.0f;  // canvas units per border pixel of a sliced sprite

    void SetSprite(const Sprite* sprite) { SpriteRef = sprite; }
    void SetSprite(int index, std::string_view sheet = {});  // from the default atlas
    void SetNativeSize();

    void Populate(UiMesh& mesh, const glm::mat4& world, float alpha) override;
    glm::vec2 PreferredSize() const override;

private:
    void PopulateSliced(UiMesh& mesh, glm::vec4 rect, glm::vec4 color) const;
    void PopulateRadial(UiMesh& mesh, glm::vec4 rect, glm::vec4 color) const;
};

}  // namespace Engine::Ui
