#pragma once
// The countdown block of a quest card: a wait before the quest can start ("Starts in") or the
// time left to finish it, each with its own colours.
#include "platform/core/Component.h"

#include <array>
#include <string>

#include <glm/vec4.hpp>

namespace Engine {
class GameObject;
}
namespace Engine::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class ShopTimer;

class MainQuestViewItemPressing final : public Engine::Component {
public:
    static MainQuestViewItemPressing& Build(Engine::Ui::RectTransform& parent);

    void Show(bool startsIn);
    void Hide();
    // Restarts the countdown at `seconds`.
    void StartTimer(int32_t seconds);
    void SetDescription(const std::string& text);
    bool IsShown() const;

    Engine::Ui::Text* _descriptionText = nullptr;
    ShopTimer* _timer = nullptr;
    Engine::Ui::Text* _startInText = nullptr;
    Engine::Ui::Text* _timerText = nullptr;
    Engine::Ui::Image* _timerBg = nullptr;
    // Index 0: a countdown to the start; 1: a running countdown.
    std::array<glm::vec4, 2> _timerTextColors{};
    std::array<glm::vec4, 2> _timerBgColors{};
};

}  // namespace Game::Runtime::UI
