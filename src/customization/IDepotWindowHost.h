#pragma once
// Where the depot's window lives: the gameplay screen holds it (none on a screen without one).
namespace Game::Runtime::UI {
class CustomizationWindow;
}

namespace Game::Runtime::Gameplay::Customization {

class IDepotWindowHost {
public:
    virtual ~IDepotWindowHost() = default;
    virtual Runtime::UI::CustomizationWindow* Customization() const = 0;
};

}  // namespace Game::Runtime::Gameplay::Customization
