#pragma once
// Paints the HUD's own pictures (button faces, panels, badges, icons) into RGBA images with
// anti-aliased signed-distance shapes. Pixel coordinates, y down; colours straight alpha.
#include "platform/render/Texture.h"

#include <glm/glm.hpp>

#include <functional>

namespace Game::Runtime::UI {

class UiPainter {
public:
    using Shape = std::function<float(glm::vec2 pixel)>;  // negative inside, in pixels

    UiPainter(int width, int height);

    // Fills the shape with a colour, or with a vertical gradient from `top` to `bottom` over the
    // rows y0..y1.
    void Fill(const Shape& shape, glm::vec4 color);
    void FillGradient(const Shape& shape, glm::vec4 top, glm::vec4 bottom, float y0, float y1);
    // A ring of `width` pixels along the shape's edge, inside it.
    void Stroke(const Shape& shape, float width, glm::vec4 color);

    Engine::Image Finish() const;

    // Shapes.
    static float RoundedBox(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius);
    static float Circle(glm::vec2 p, glm::vec2 centre, float radius);
    static float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
    static float Polygon(glm::vec2 p, const std::vector<glm::vec2>& points);

private:
    template <typename ColorOfRow>
    void Cover(const Shape& shape, ColorOfRow colorOfRow);
    void Blend(int x, int y, glm::vec4 color, float cover);

    int _w, _h;
    bool _measuring;
    std::vector<glm::vec4> _px;  // premultiplied while painting
};

}  // namespace Game::Runtime::UI
