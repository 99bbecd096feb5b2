#pragma once
// Keeps the HUD canvas wide enough for its rows. The HUD is laid out for the reference width;
// the canvas's width/height blend scales a screen narrower than the reference shape (a tall
// phone) for its height as well, which leaves fewer canvas units across than the top bar's row
// needs. On such screens the canvas matches the width; on the reference shape and wider ones it
// keeps the blend it was given.
#include "platform/core/Component.h"

namespace Engine::Ui {
class Canvas;
}

namespace Game::Runtime::UI {

class HudCanvasShape final : public Engine::Component {
public:
    // Takes the canvas's own blend as the one for screens of the reference shape or wider.
    void Bind(Engine::Ui::Canvas& canvas);
    void Apply();

protected:
    void Update() override { Apply(); }

private:
    Engine::Ui::Canvas* _canvas = nullptr;
    float _blend = 0.5f;
};

}  // namespace Game::Runtime::UI
