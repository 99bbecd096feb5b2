#include "ui/floating/PopupManager.h"

#include "platform/core/GameObject.h"

namespace Game::Runtime::UI {

Engine::ObjectTemplate PopupManager::PopupTemplate() {
    return Engine::ObjectTemplate("PopupText", [](Engine::GameObject& root) { root.AddComponent<PopupText>(); });
}

void PopupManager::Construct(Services::Factories::Factory& factory, Projection worldToScreen, Projection viewportToScreen,
                             float screenHeight, float canvasHeight) {
    _factory = &factory;
    _worldToScreen = std::move(worldToScreen);
    _viewportToScreen = std::move(viewportToScreen);
    if (canvasHeight > 0.0f) _popupOffsetY = _popupOffsetY * screenHeight / canvasHeight;
}

PopupText* PopupManager::GetPopup(PopupType type, const glm::vec3& position) {
    if (!_factory) return nullptr;
    glm::vec3 screen;
    switch (type) {
        case PopupType::UI: screen = _viewportToScreen ? _viewportToScreen(position) : position; break;
        case PopupType::WORLD:
            screen = (_worldToScreen ? _worldToScreen(position) : position) + glm::vec3(0.0f, _popupOffsetY, 0.0f);
            break;
        default: return nullptr;
    }
    if (!_pool) _pool = std::make_unique<Services::ObjectPool::UniversalPoolGO<PopupText>>(PopupTemplate(), "PopupText_POOL", *_factory);
    PopupText* popup = _pool->Get();
    if (!popup) return nullptr;
    popup->transform().SetParent(_uiPopupRoot ? _uiPopupRoot : &transform(), true);
    popup->transform().SetPositionAndRotation(screen, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    popup->PreInit();
    return popup;
}

void PopupManager::ShowPopup(PopupType type, const glm::vec3& position, const std::string& text, const glm::vec4& color,
                             PopupSpredMode mode, float fadeDelay, bool upwards) {
    if (auto* popup = GetPopup(type, position)) popup->Init(text, color, mode, fadeDelay, upwards);
}

}  // namespace Game::Runtime::UI
