#pragma once
// Starts floating texts at the screen point of a world position (raised by a fixed offset) or of
// a viewport position.
#include "platform/core/Component.h"
#include "platform/di/Hooks.h"
#include "platform/templates/ObjectTemplate.h"
#include "ui/floating/PopupText.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace Game::Runtime::Services::Factories {
class PopupFactory;
}

namespace Game::Runtime::UI {

class PopupManager final : public Engine::Component {
public:
    using Projection = std::function<glm::vec3(const glm::vec3&)>;

    // worldToScreen and viewportToScreen come from the game camera; screen and canvas heights
    // turn the designer's canvas offset into pixels.
    void Construct(Services::Factories::PopupFactory& popupFactory, Projection worldToScreen, Projection viewportToScreen,
                   float screenHeight, float canvasHeight);

    float _popupOffsetY = 100.0f;
    Engine::Transform* _uiPopupRoot = nullptr;

    void ShowPopup(PopupType type, const glm::vec3& position, const std::string& text, const glm::vec4& color,
                   PopupSpredMode mode = PopupSpredMode::Min, float fadeDelay = -1.0f, bool upwards = true);
    PopupText* GetPopup(PopupType type, const glm::vec3& position);
    // A popup at a viewport point (0..1), placed under the manager itself.
    void ShowPopupOnScreen(const glm::vec3& viewportPosition, const std::string& text, const glm::vec4& color,
                           PopupSpredMode mode = PopupSpredMode::Min, float fadeDelay = -1.0f, bool upwards = true);
    void ShowWorldPopup(const glm::vec3& position, const std::string& text, const glm::vec4& color, float fadeDelay,
                        bool upwards) {
        ShowPopup(PopupType::WORLD, position, text, color, PopupSpredMode::Min, fadeDelay, upwards);
    }
    // The game camera, the factory, the HUD's canvas and the top widget layer from the scene's container.
    void InjectDependencies(Engine::Di::Container& container) override;

    static Engine::ObjectTemplate PopupTemplate();

private:
    PopupText* Place(const glm::vec3& screen, Engine::Transform& parent);

    Services::Factories::PopupFactory* _popupFactory = nullptr;
    Projection _worldToScreen;
    Projection _viewportToScreen;
};

}  // namespace Game::Runtime::UI
