#include "ui/hud/HudCanvasShape.h"

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace Game::Runtime::UI {

void HudCanvasShape::Bind(Engine::Ui::Canvas& canvas) {
    _canvas = &canvas;
    _blend = canvas.MatchWidthOrHeight;
    Apply();
}

void HudCanvasShape::Apply() {
    if (!_canvas) return;
    const glm::vec2 screen = Engine::Screen::Size();
    const glm::vec2 reference = _canvas->ReferenceResolution;
    // Compared as cross products: a screen of exactly the reference shape is not narrower.
    const bool narrower = screen.x * reference.y < reference.x * screen.y;
    _canvas->MatchWidthOrHeight = narrower ? 0.0f : _blend;
}

}  // namespace Game::Runtime::UI
