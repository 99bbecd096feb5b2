#pragma once
// The controls of the development panels, all in one plain look: a titled section per panel and
// rows of small buttons, text fields, drop-downs, switches and sliders.
#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Engine::Ui {
class Dropdown;
class InputField;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {
class UIButton;
}

namespace Game::Runtime::Gameplay::UI::Development {

class DevPanelLook {
public:
    static constexpr float Width = 1000.0f;
    static constexpr float RowHeight = 96.0f;

    // A panel's block under the container: a title bar and `rows` rows below it.
    static Engine::Ui::RectTransform& Section(Engine::Ui::RectTransform& parent, const std::string& name,
                                              const std::string& title, int rows);
    // A control's place in a row of a section, left to right; widths in canvas units.
    static Engine::Ui::RectTransform& Cell(Engine::Ui::RectTransform& section, const std::string& name, int row,
                                           float x, float width);

    static Runtime::UI::UIButton& Button(Engine::Ui::RectTransform& section, const std::string& name, const std::string& text,
                                         int row, float x, float width = 300.0f);
    static Engine::Ui::InputField& Field(Engine::Ui::RectTransform& section, const std::string& name,
                                         const std::string& placeholder, int row, float x, float width = 220.0f);
    static Engine::Ui::Dropdown& Choice(Engine::Ui::RectTransform& section, const std::string& name,
                                        std::vector<std::string> options, int row, float x, float width = 300.0f);
    static Engine::Ui::Toggle& Switch(Engine::Ui::RectTransform& section, const std::string& name, int row, float x);
    static Engine::Ui::Slider& Slide(Engine::Ui::RectTransform& section, const std::string& name, int row, float x,
                                     float width, float min, float max);
    static Engine::Ui::Text& Label(Engine::Ui::RectTransform& section, const std::string& name, const std::string& text,
                                   int row, float x, float width = 200.0f);
};

}  // namespace Game::Runtime::Gameplay::UI::Development
