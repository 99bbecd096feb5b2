/*
 * Declares the bridge between the tutorial flow, which knows only the overlay interface, and the
 * HUD that owns the real screen. It holds no state besides the manager reference, so each call
 * acts on whatever tutorial screen the manager has at that moment.
 */
#pragma once
// The tutorial's overlay as the HUD has it: the HUD manager's tutorial screen, shown over the
// gameplay screen or alone.
#include "flow/tutorial/ITutorialOverlay.h"

namespace Game::Runtime::UI {

class HudManager;
class TutorialScreen;

class TutorialOverlayAdapter final : public Systems::ITutorialOverlay {
public:
    // Keeps only the reference: the manager must outlive the adapter, and its tutorial screen is
    // not asked for until a call needs it.
    explicit TutorialOverlayAdapter(HudManager& hud) : _hud(hud) {}

    // Ask this first where the screen may be absent; calls that go through Screen() throw without
    // one.
    bool HasScreen() const override;
    void ShowScreen(bool isHideOtherScreens) override;
    void HideScreen() override;
    void ShowGameplayScreen() override;

    void ResetAllAnimation() override;
    void ShowClickPointer(glm::vec3 target, bool loop, const std::string& caption, bool isLocalPos, glm::vec3 scale,
                          glm::vec3 rotation) override;
    void ShowHoldPointer(glm::vec3 target, bool loop, const std::string& caption) override;
    void ShowInfinityPointer(glm::vec3 screenPoint) override;
    void StopPointerAnimation() override;
    void HidePointerOnly() override;

    void ShowClickZone(glm::vec3 position, TypeZone type, glm::vec2 size, bool isHidePrevious,
                       bool isConvertToScreenPoint) override;
    void HideClickZone() override;
    void ShowDimBackground() override;
    // Returns at once; the fade starts after the delay, counted in seconds, unless the screen goes
    // first.
    void FadeGrayBackgroundAfter(float delay) override;
    void ShowUIElementOverGrayBackground(Engine::Transform* element) override;
    void ShowUIElementOverClearBackground(Engine::Transform* element) override;
    // A negative sibling index puts the element last among the parent's children.
    void Reparent(Engine::Transform& element, Engine::Transform& parent, int siblingIndex) override;

    void SetMsg(const std::string& text, float bottomScreenPixelOffset) override;
    void SetHoldMsg(const std::string& text, float bottomScreenPixelOffset) override;
    void SetHoldProgress(float value) override;
    void ClearMsg() override;
    void ClearHoldMsg() override;

    void ShowDash(glm::vec2 screenPoint) override;
    void HideDash() override;

    float Height() const override;
    float BottomOffsetOf(glm::vec3 canvasPoint) const override;
    bool IsTouchBlocked(glm::vec2 screenPoint) const override;

private:
    // The HUD's tutorial screen; a HUD without one is a fault of the HUD's building.
    TutorialScreen& Screen() const;

    HudManager& _hud;
};

}  // namespace Game::Runtime::UI
