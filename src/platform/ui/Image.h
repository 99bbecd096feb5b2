#pragma once
// A sprite or a plain colour in the element's rect: simple, nine-slice (the sprite's border stays
// unscaled), filled (horizontal, vertical or radial 360 by `FillAmount` from `FillOrigin`) or
// tiled (the sprite repeated at its size times `TileScale`, shifted by `TileOffset` tiles: a
// repeating picture scrolls as one quad, an atlas sprite is laid as a grid of quads).
#include "platform/text/SpriteAtlas.h"
#include "platform/ui/Graphic.h"

namespace Engine::Ui {

enum class ImageType { Simple, Sliced, Filled, Tiled };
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
    float TileScale = 1.0f;    // canvas units per sprite pixel of a tiled image
    glm::vec2 TileOffset{0.0f};  // tiles, x right and y down (moving stripes animate it)

    void SetSprite(const Sprite* sprite) { SpriteRef = sprite; }
    void SetSprite(int index, std::string_view sheet = {});  // from the default atlas
    // By name: a sprite of the default atlas ("circle"), a picture asset ("ui/panel.png") or one
    // of its frames ("ui/icons.png#coin"). False with one warning, keeping the current sprite.
    bool SetSprite(std::string_view name);
    void SetNativeSize();

    void Populate(UiMesh& mesh, const glm::mat4& world, float alpha) override;
    glm::vec2 PreferredSize() const override;

private:
    void PopulateSliced(UiMesh& mesh, glm::vec4 rect, glm::vec4 color) const;
    void PopulateRadial(UiMesh& mesh, glm::vec4 rect, glm::vec4 color) const;
    void PopulateTiled(UiMesh& mesh, glm::vec4 rect, glm::vec4 color) const;
};

}  // namespace Engine::Ui
