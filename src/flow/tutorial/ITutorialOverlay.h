#pragma once
// What the tutorial's steps draw with: the overlay screen over the gameplay screen (a finger that
// clicks, holds or sweeps; a cut-out zone in the dimmed screen; one HUD element raised over a
// background; a typed message, a hold message and a dash marker) and the switch between the two
// screens. The HUD's tutorial screen answers; the HUD binds it.
#include "ui/tutorial/ClickZoneController.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {
class Transform;
}

namespace Game::Runtime::Systems {

class ITutorialOverlay {
public:
    using TypeZone = UI::ClickZoneController::TypeZone;

    virtual ~ITutorialOverlay() = default;

    // Whether the HUD has the overlay; everything below but the screen switches draws on it.
    virtual bool HasScreen() const = 0;
    // The overlay over the gameplay screen, or alone with the others hidden.
    virtual void ShowScreen(bool isHideOtherScreens) = 0;
    virtual void HideScreen() = 0;
    virtual void ShowGameplayScreen() = 0;

    virtual void ResetAllAnimation() = 0;
    // `target` is a point of the overlay canvas (pixels, y up), or with `isLocalPos` an offset from
    // the overlay's bottom centre in canvas units.
    virtual void ShowClickPointer(glm::vec3 target, bool loop, const std::string& caption, bool isLocalPos,
                                  glm::vec3 scale = glm::vec3(1.0f), glm::vec3 rotation = glm::vec3(0.0f)) = 0;
    virtual void ShowHoldPointer(glm::vec3 target, bool loop, const std::string& caption) = 0;
    virtual void ShowInfinityPointer(glm::vec3 screenPoint) = 0;
    virtual void StopPointerAnimation() = 0;
    virtual void HidePointerOnly() = 0;

    virtual void ShowClickZone(glm::vec3 position, TypeZone type, glm::vec2 size, bool isHidePrevious,
                               bool isConvertToScreenPoint) = 0;
    virtual void HideClickZone() = 0;
    virtual void ShowDimBackground() = 0;
    // The gray background fades after `delay` seconds, unless the overlay is gone by then.
    virtual void FadeGrayBackgroundAfter(float delay) = 0;
    virtual void ShowUIElementOverGrayBackground(Engine::Transform* element) = 0;
    virtual void ShowUIElementOverClearBackground(Engine::Transform* element) = 0;
    // Puts a raised element back under its own parent where it stands now.
    virtual void Reparent(Engine::Transform& element, Engine::Transform& parent, int siblingIndex) = 0;

    // `bottomScreenPixelOffset` in canvas units above the bottom; 0 or less: a quarter of Height.
    virtual void SetMsg(const std::string& text, float bottomScreenPixelOffset) = 0;
    virtual void SetHoldMsg(const std::string& text, float bottomScreenPixelOffset) = 0;
    virtual void SetHoldProgress(float value) = 0;
    virtual void ClearMsg() = 0;
    virtual void ClearHoldMsg() = 0;

    virtual void ShowDash(glm::vec2 screenPoint) = 0;
    virtual void HideDash() = 0;

    virtual float Height() const = 0;
    // How far above the overlay's bottom a point of the overlay canvas is, in canvas units.
    virtual float BottomOffsetOf(glm::vec3 canvasPoint) const = 0;
    // Whether a touch at this screen point is taken by the overlay itself rather than going
    // through to what lies below.
    virtual bool IsTouchBlocked(glm::vec2 screenPoint) const = 0;
};

}  // namespace Game::Runtime::Systems
