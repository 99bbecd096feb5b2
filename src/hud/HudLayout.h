#pragma once
// Where each element of a HUD screen stands: one table per screen, in canvas units of the
// reference resolution. The HUD builder asks the table by the element's path under the piece it
// builds ("PlayerStatsViewPanel/Coins/Text"), so moving an element is an edit of one row here and
// never of the code that puts the element together.
#include "ui/buttons/ButtonBuilder.h"

#include <glm/vec2.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

struct HudPlacement {
    std::string Path;
    glm::vec2 Anchor{0.5f};
    glm::vec2 Pivot{0.5f};
    glm::vec2 Size{0.0f};
    glm::vec2 Position{0.0f};
};

class HudLayout final {
public:
    // The gameplay screen: the driving HUD, its world widgets' looks and the rows it instances.
    static const HudLayout& GameplayScreen();
    // What stands on the HUD's root over every screen: the level-up banner and the loading pill.
    static const HudLayout& HudRoot();

    // The row of that path; a path the table lacks is logged and stands at its parent's middle.
    const HudPlacement& At(std::string_view path) const;
    // An element named after the path's last part, placed as its row says.
    Engine::Ui::RectTransform& Rect(std::string_view path, Engine::Ui::RectTransform& parent) const;
    // A label of the look, anchored and pivoted at its row's anchor.
    Engine::Ui::Text& Label(std::string_view path, Engine::Ui::RectTransform& parent, std::string text,
                            std::string_view look) const;
    // The button's size, anchor and position from its row; the rest of the spec stays.
    ButtonSpec Button(std::string_view path, ButtonSpec spec) const;

    std::string_view Name() const { return _name; }
    std::span<const HudPlacement> Entries() const { return _entries; }

    HudLayout(std::string name, std::vector<HudPlacement> entries);

private:
    std::string _name;
    std::vector<HudPlacement> _entries;
};

}  // namespace Game::Runtime::UI
