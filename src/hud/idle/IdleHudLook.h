#pragma once
// The shared look of the idle-driving HUD: the toggle's face and its lock state, the sparks of
// the fuel gauge, and the icons and colours both toggles and the tap-fever ring use.
#include "ui/buttons/UIButton.h"

#include <glm/vec4.hpp>

#include <string_view>

namespace Engine {
class GameObject;
}
namespace Engine::Ui {
class RectTransform;
}

namespace Game::Runtime::Gameplay::UI::Nitro {

class NitroViewBase;

struct IdleHudLook {
    static constexpr std::string_view NitroIcon = "ui/icon_nitro";
    static constexpr std::string_view NitroEmptyIcon = "ui/icon_nitro_empty";
    static constexpr std::string_view AutoOnIcon = "ui/icon_auto_on";
    static constexpr std::string_view AutoOffIcon = "ui/icon_auto_off";
    static constexpr std::string_view LockIcon = "ui/icon_lock";
    static constexpr std::string_view TapIcon = "ui/icon_tap";
    static constexpr glm::vec4 FuelColor{1.0f, 0.62f, 0.12f, 1.0f};
    static constexpr glm::vec4 OnColor{0.45f, 0.95f, 0.45f, 1.0f};
    static constexpr glm::vec2 ToggleSize{340.0f, 150.0f};

    // The toggle's root: bottom left of the nitro root, clear of the rails in the middle.
    static Engine::Ui::RectTransform& ToggleRoot(Engine::GameObject& root);
    static Runtime::UI::UIButton& ToggleButton(Engine::Ui::RectTransform& root, Runtime::UI::UIButton::ButtonStyle style);
    // A soft fountain of sparks over an element, stopped until asked for.
    static Engine::Ui::RectTransform& Sparks(Engine::Ui::RectTransform& parent);
    // The grey face with the lock and the reason, shown while idle mode is locked.
    static void LockState(Engine::Ui::RectTransform& face, NitroViewBase& view);
};

}  // namespace Game::Runtime::Gameplay::UI::Nitro
