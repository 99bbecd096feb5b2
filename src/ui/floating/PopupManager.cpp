/*
 * Turns world or viewport positions into canvas positions and shows floating texts there.
 * InjectDependencies collects the factory, camera and layer, then Construct stores the projections
 * and scales the raise of world popups. The Show methods find the place, take a popup from the
 * factory and call Init on it. Without a factory they show nothing.
 */
#include "ui/floating/PopupManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/di/Container.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/floating/PopupFactory.h"
#include "ui/look/UiLook.h"
#include "ui/widgets/IWorldCamera.h"
#include "ui/widgets/IWorldWidgetRegistry.h"

namespace Game::Runtime::UI {

// The lambda sets up the root it is given: a text label, plus a PopupText that points at that
// label as its content.
Engine::ObjectTemplate PopupManager::PopupTemplate() {
    return Engine::ObjectTemplate("PopupText", [](Engine::GameObject& root) {
        auto& rect = root.AddComponent<Engine::Ui::RectTransform>();
        rect.SetSizeDelta({520.0f, 90.0f});
        auto& label = root.AddComponent<Engine::Ui::Text>();
        UiLook::ApplyText(label, UiLook::TextHudValue);
        // Centred on the popup's point, so "+N" stands over what earned it.
        label.Settings.AlignX = Engine::TextAlignX::Center;
        label.Settings.AlignY = Engine::TextAlignY::Middle;
        label.RaycastTarget = false;
        root.AddComponent<PopupText>()._content = &label;
    });
}

void PopupManager::InjectDependencies(Engine::Di::Container& container) {
    // Both are needed; returning before Construct leaves the factory null, which makes GetPopup
    // and Place return null.
    auto* factory = container.TryResolve<Services::Factories::PopupFactory>();
    auto* holder = container.TryResolve<IWorldCamera>();
    if (!factory || !holder) {
        Engine::Log::Warning("[PopupManager] No factory or camera: floating texts stay off");
        return;
    }
    // The widget layer is optional: without it, GetPopup puts popups under the manager's own
    // transform.
    if (auto* widgets = container.TryResolve<IWorldWidgetRegistry>()) _uiPopupRoot = &widgets->WidgetLayer(2);
    // The projection keeps this pointer, so the camera must stay alive as long as popups are
    // placed through it.
    Engine::Camera* camera = &holder->Camera();
    // Canvas world space is screen pixels with y up, so the raise of a world popup adds upwards.
    auto worldToScreen = [camera](const glm::vec3& world) {
        const glm::vec3 screen = camera->WorldToScreenPoint(world, Engine::Screen::Size());
        // Drops the depth, so popups lie flat at z 0 on the canvas.
        const glm::vec2 canvas = Engine::Ui::ScreenToWorld(glm::vec2(screen));
        return glm::vec3(canvas, 0.0f);
    };
    auto viewportToScreen = [](const glm::vec3& viewport) {
        // The size is read on each call, so placement follows a resized screen. At 1920 by 1080,
        // the viewport point (0.5, 0.5) becomes (960, 540).
        const glm::vec2 size = Engine::Screen::Size();
        return glm::vec3(viewport.x * size.x, viewport.y * size.y, 0.0f);
    };
    float canvasHeight = 0.0f;
    if (auto* canvas = container.TryResolve<Engine::Ui::Canvas>()) canvasHeight = canvas->ReferenceResolution.y;
    Construct(*factory, worldToScreen, viewportToScreen, Engine::Screen::Size().y, canvasHeight);
}

void PopupManager::Construct(Services::Factories::PopupFactory& popupFactory, Projection worldToScreen, Projection viewportToScreen,
                             float screenHeight, float canvasHeight) {
    _popupFactory = &popupFactory;
    _worldToScreen = std::move(worldToScreen);
    _viewportToScreen = std::move(viewportToScreen);
    // Converts the raise from canvas units to screen pixels: a 2160 pixel screen over a canvas
    // height of 1080 doubles it. The field is scaled in place, so another call would scale it
    // again. A canvas height of 0 leaves it as it was.
    if (canvasHeight > 0.0f) _popupOffsetY = _popupOffsetY * screenHeight / canvasHeight;
}

// Returns a placed popup with no text or colour set yet, so the caller has to call Init, as
// ShowPopup does. An unknown type gives null.
PopupText* PopupManager::GetPopup(PopupType type, const glm::vec3& position) {
    if (!_popupFactory) return nullptr;
    glm::vec3 screen;
    switch (type) {
        case PopupType::UI: screen = _viewportToScreen ? _viewportToScreen(position) : position; break;
        case PopupType::WORLD:
            // The raise is added after projection, so it is the same number of pixels however far
            // away the world point is.
            screen = (_worldToScreen ? _worldToScreen(position) : position) + glm::vec3(0.0f, _popupOffsetY, 0.0f);
            break;
        default: return nullptr;
    }
    return Place(screen, _uiPopupRoot ? *_uiPopupRoot : transform());
}

PopupText* PopupManager::Place(const glm::vec3& screen, Engine::Transform& parent) {
    if (!_popupFactory) return nullptr;
    // The quaternion takes w first, so this is the identity: popups stand upright.
    return _popupFactory->Get(screen, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
}

void PopupManager::ShowPopupOnScreen(const glm::vec3& viewportPosition, const std::string& text, const glm::vec4& color,
                                     PopupSpredMode mode, float fadeDelay, bool upwards) {
    const glm::vec3 screen = _viewportToScreen ? _viewportToScreen(viewportPosition) : viewportPosition;
    // Uses the manager's own transform as parent, unlike ShowPopup, which prefers the widget
    // layer.
    if (auto* popup = Place(screen, transform())) popup->Init(text, color, mode, fadeDelay, upwards);
}

void PopupManager::ShowPopup(PopupType type, const glm::vec3& position, const std::string& text, const glm::vec4& color,
                             PopupSpredMode mode, float fadeDelay, bool upwards) {
    if (auto* popup = GetPopup(type, position)) popup->Init(text, color, mode, fadeDelay, upwards);
}

}  // namespace Game::Runtime::UI
