#pragma once
// The frame every window template shares: a full-screen root that fades (and dims the world a
// little without catching taps, so a tap outside still closes the window), a cream panel that
// slides, a blue title ribbon and a round close button in its corner.
#include <glm/glm.hpp>

#include <string>

namespace Engine {
class GameObject;
}
namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class UIButton;

struct WindowFrame {
    Engine::Ui::RectTransform* Root = nullptr;
    Engine::Ui::RectTransform* Container = nullptr;  // the sliding panel
    Engine::Ui::RectTransform* Body = nullptr;       // inside the panel, below the title
    Engine::Ui::Text* Title = nullptr;
    UIButton* CloseButton = nullptr;
};

class WindowLayout {
public:
    // Builds the frame under `root` (the template's root object); `withClose` adds the close button.
    static WindowFrame Build(Engine::GameObject& root, const std::string& title, glm::vec2 panelSize,
                             bool withClose = true);
};

}  // namespace Game::Runtime::UI
