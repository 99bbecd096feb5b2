#pragma once
// Lays out the HUD under the scene's canvas: the HUD root with its screens, overlays and fade, the
// gameplay screen with its widget layers, safe-area content, settings button, button bar and
// windows root. Every part the HUD classes expect is set here.
namespace Engine {
class GameObject;
}
namespace Engine::Ui {
class Canvas;
}

namespace Game::Runtime::UI {

class GameplayScreen;
class HudManager;

struct HudObjects {
    HudManager* Hud = nullptr;
    GameplayScreen* Gameplay = nullptr;
};

class HudBuilder {
public:
    static HudObjects Build(Engine::Ui::Canvas& canvas);
};

}  // namespace Game::Runtime::UI
