#pragma once
// Builds a game button in code the way every HUD view and window lays one out: a styled face, the
// engine button, the press pulse, an optional icon on the left and a label.
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/buttons/UIButton.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace Game::Runtime::UI {

struct ButtonSpec {
    UIButton::ButtonStyle Style = UIButton::ButtonStyle::Green;
    glm::vec2 Size{360.0f, 130.0f};
    glm::vec2 Anchor{0.5f};
    glm::vec2 Position{0.0f};
    std::string Text;        // empty: no label
    std::string Icon;        // sprite name; empty: none
    float IconSize = 0.0f;   // 0: fits the button's height
};

class ButtonBuilder {
public:
    template <class T = UIButton>
    static T& Create(Engine::Ui::RectTransform& parent, std::string name, const ButtonSpec& spec) {
        auto& rect = Face(parent, std::move(name), spec);
        auto& button = rect.gameObject().template AddComponent<T>();
        Finish(rect, button, spec);
        return button;
    }

private:
    static Engine::Ui::RectTransform& Face(Engine::Ui::RectTransform& parent, std::string name, const ButtonSpec& spec);
    static void Finish(Engine::Ui::RectTransform& rect, UIButton& button, const ButtonSpec& spec);
};

}  // namespace Game::Runtime::UI
