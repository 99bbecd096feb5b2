#pragma once
// Starts floating texts at the screen point of a world position (raised by a fixed offset) or of
// a viewport position.
#include "platform/core/Component.h"
#include "shared/factories/Factory.h"
#include "shared/pools/UniversalPoolGO.h"
#include "ui/floating/PopupText.h"

#include <functional>
#include <memory>

namespace Game::Runtime::UI {

class PopupManager final : public Engine::Component {
public:
    using Projection = std::function<glm::vec3(const glm::vec3&)>;

    // worldToScreen and viewportToScreen come from the game camera; screen and canvas heights
    // turn the designer's canvas offset into pixels.
    void Construct(Services::Factories::Factory& factory, Projection worldToScreen, Projection viewportToScreen,
                   float screenHeight, float canvasHeight);

    float _popupOffsetY = 100.0f;
    Engine::Transform* _uiPopupRoot = nullptr;

    void ShowPopup(PopupType type, const glm::vec3& position, const std::string& text, const glm::vec4& color,
                   PopupSpredMode mode = PopupSpredMode::Min, float fadeDelay = -1.0f, bool upwards = true);
    PopupText* GetPopup(PopupType type, const glm::vec3& position);

    static Engine::ObjectTemplate PopupTemplate();

private:
    Services::Factories::Factory* _factory = nullptr;
    Projection _worldToScreen;
    Projection _viewportToScreen;
    std::unique_ptr<Services::ObjectPool::UniversalPoolGO<PopupText>> _pool;
};

}  // namespace Game::Runtime::UI
