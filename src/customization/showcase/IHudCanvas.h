#pragma once
// The HUD's main canvas, whose scale the depot's preview texture follows (none before the HUD
// has one).
namespace Engine::Ui {
class Canvas;
}

namespace Game::Runtime::Gameplay::Customization {

class IHudCanvas {
public:
    virtual ~IHudCanvas() = default;
    virtual Engine::Ui::Canvas* MainCanvas() const = 0;
};

}  // namespace Game::Runtime::Gameplay::Customization
