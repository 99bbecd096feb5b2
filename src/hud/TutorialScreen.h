#pragma once
// The HUD's tutorial overlay: what a tutorial step draws with. A finger that clicks, holds or
// sweeps a figure of eight; a cut-out zone in a dimmed screen that lets touches through only
// inside it; gray and clear backgrounds over which one HUD element can be raised; a message above
// the bottom of the screen that types itself in; a hold message wiped from gray to colour; and a
// dash marker. Shown by HudManager alone or over the gameplay screen.
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "ui/windows/BaseHudScreen.h"
#include "ui/tutorial/ClickZoneController.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine
namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class TutorialMessageWipe;
class TutorialPointer;
class SelectPathTutorArrow;

class TutorialScreen final : public BaseHudScreen {
public:
    using TypeZone = ClickZoneController::TypeZone;

    static constexpr float ClickDuration = 0.5f;
    static constexpr float ClickRepeat = 0.7f;
    static constexpr float HoldDuration = 1.7f;
    static constexpr float HoldLead = 0.5f;
    static constexpr float HoldRepeat = 2.5f;
    static constexpr float GrayFadeDuration = 1.0f;
    static constexpr float TypingCharactersPerSecond = 45.0f;

    // Builds the overlay and its parts under the HUD root.
    static TutorialScreen& Build(Engine::Ui::RectTransform& hudRoot);

    struct Parts {
        Engine::Ui::RectTransform* Content = nullptr;
        Engine::Ui::Text* MsgText = nullptr;
        TutorialPointer* Pointer = nullptr;
        ClickZoneController* ClickZone = nullptr;
        Engine::GameObject* Dash = nullptr;
        TutorialMessageWipe* MessageWipe = nullptr;
        SelectPathTutorArrow* SelectPathArrow = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    // The camera that world points are seen through; the scene's main camera unless set.
    void SetMainCamera(Engine::Camera* camera) { _mainCamera = camera; }

    void Init() override;
    void ResetAllAnimation();
    void TryClearOverUIElement();

    // `target` is a point of the overlay canvas (pixels, y up), or with `isLocalPos` an offset from
    // the overlay's bottom centre in canvas units.
    void ShowClickPointer(glm::vec3 target, bool loop, const std::string& caption, bool isLocalPos,
                          glm::vec3 scale = glm::vec3(1.0f), glm::vec3 rotation = glm::vec3(0.0f));
    void ShowHoldPointer(glm::vec3 target, bool loop, const std::string& caption);
    void ShowInfinityPointer(glm::vec3 screenPoint);
    void StopPointerAnimation();
    void HidePointerOnly();

    void ShowClickZone(glm::vec3 position, TypeZone type, glm::vec2 size, bool isHidePrevious,
                       bool isConvertToScreenPoint);
    void HideClickZone();
    void ShowDimBackground();
    void FadeGrayBackground();
    void ShowUIElementOverGrayBackground(Engine::Transform* element);
    void ShowUIElementOverClickZoneScreen(Engine::Transform* element);
    void ShowUIElementOverClearBackground(Engine::Transform* element);
    void ShowUIElementOverClearBackgroundWithSafeArea(Engine::Transform& element);

    // `bottomScreenPixelOffset` in canvas units above the bottom; 0 or less: a quarter of Height.
    void SetMsg(const std::string& text, float bottomScreenPixelOffset);
    void SetHoldMsg(const std::string& text, float bottomScreenPixelOffset);
    void SetHoldProgress(float value);
    void ClearMsg();
    void ClearHoldMsg();

    void ShowDash(glm::vec2 screenPoint);
    void HideDash();

    float Height() const;
    // Moves a HUD element under another parent where it stands now (its anchors follow).
    static void Reparent(Engine::Transform& element, Engine::Transform& parent, int siblingIndex = -1);
    // How far above the overlay's bottom a point of the overlay canvas is, in canvas units.
    float BottomOffsetOf(glm::vec3 canvasPoint) const;
    // A world point as a point of the overlay canvas.
    glm::vec3 WorldToOverlay(glm::vec3 world) const;

    // What the screen shows, for steps, tests and the scripted player.
    const std::string& Message() const;
    const std::string& HoldMessage() const;
    bool IsPointerLooping() const { return _animationRoutine.has_value() && !_isAnimationsStop; }
    bool IsClickZoneShown() const;
    std::optional<glm::vec4> ClickZoneScreenRect() const;
    Engine::Transform* RaisedElement() const;
    bool IsDashShown() const;
    // Whether a touch at this screen point is taken by the overlay itself (outside the zone, on a
    // background) rather than going through to what lies below.
    bool IsTouchBlocked(glm::vec2 screenPoint) const;
    TutorialPointer* Pointer() const { return _parts.Pointer; }
    ClickZoneController* ClickZone() const { return _parts.ClickZone; }
    TutorialMessageWipe* MessageWipe() const { return _parts.MessageWipe; }
    SelectPathTutorArrow* SelectPathArrow() const { return _parts.SelectPathArrow; }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct PointerArgs {
        glm::vec3 Target{0.0f};
        bool Loop = false;
        bool IsLocal = false;
        glm::vec3 Scale{1.0f};
        glm::vec3 Rotation{0.0f};
    };
    void StartRoutine(bool hold, PointerArgs args);
    void StopRoutine();
    void PlaceMessage(Engine::Ui::RectTransform& rect, float bottomOffset);
    void PlacePointer(const PointerArgs& args);
    void RaiseOver(Engine::Transform& background, Engine::Transform* element, bool remember);
    static Engine::Task<void> ClickPointerProcess(TutorialScreen* self, PointerArgs args, Engine::CancellationToken token);
    static Engine::Task<void> HoldPointerProcess(TutorialScreen* self, PointerArgs args, Engine::CancellationToken token);

    Parts _parts;
    bool _isAnimationsStop = true;
    std::optional<Engine::CancellationTokenSource> _animationRoutine;
    Engine::Camera* _mainCamera = nullptr;
    Engine::Transform* _movedElement = nullptr;
    Engine::Transform* _movedElementParent = nullptr;
    int _movedElementSibling = 0;
    float _typed = 0.0f;
};

}  // namespace Game::Runtime::UI
