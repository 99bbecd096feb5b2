#pragma once
// The highlight zone of the tutorial overlay: a dimmed layer with cut-outs (a rectangle, a rounded
// rectangle and a circle, several at once) that takes every touch except those inside the zone
// shown last, plus three backgrounds a HUD element can be raised above: gray (dimming), clear
// (blocks touches, draws nothing) and clear inside the safe area.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <optional>

namespace Engine::Ui {
class Graphic;
class Image;
class RectTransform;
class TouchHoleMask;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class ClickZoneController final : public Engine::Component {
public:
    enum class TypeZone { RECT = 0, ROUNDED_RECT = 1, CIRCLE = 2 };

    static constexpr float RoundedCornerRadius = 48.0f;  // canvas units
    static constexpr float FadeInDuration = 0.2f;

    struct Parts {
        Engine::Ui::RectTransform* CircleZone = nullptr;
        Engine::Ui::RectTransform* RectZone = nullptr;
        Engine::Ui::RectTransform* RoundedRectZone = nullptr;
        Engine::Ui::TouchHoleMask* ClickZoneScreen = nullptr;  // draws the dim layer around the cut-outs
        Engine::Ui::Image* GrayBackground = nullptr;
        Engine::Ui::Image* ClearBackground = nullptr;
        Engine::Ui::Image* ClearBackgroundWithSafeArea = nullptr;
        Engine::Ui::TouchHoleMask* MaskFilterImage = nullptr;  // lets touches through the last cut-out only
    };
    void SetParts(const Parts& parts);

    Engine::Transform& ClearBackgroundTransform() const;
    Engine::Transform& ClearBackgroundTransformWithSafeArea() const;
    Engine::Transform& ClickZoneScreen() const;
    Engine::Transform& GrayBackground() const;

    void Hide();
    // `position` is a point of the overlay canvas (pixels, y up), `size` in canvas units.
    void ShowZone(glm::vec3 position, TypeZone type, glm::vec2 size, bool isHidePrevious);

    void SetActiveClearBackground(bool active);
    void SetActiveZoneScreenBackground(bool active);
    void SetActiveClearBackgroundWithSafeArea(bool active);
    void SetActiveGrayBackground(bool active);
    void FadeOutGrayBackground(float duration, std::function<void()> onComplete);

    // What the zone shown last lets through, in screen pixels (x, y, width, height; y down).
    std::optional<glm::vec4> ActiveZoneScreenRect() const;
    bool IsZoneShown() const;
    bool IsBlocking(const Engine::GameObject* hit) const;

protected:
    void OnDestroy() override;

private:
    Engine::Ui::RectTransform* ZoneOf(TypeZone type) const;
    void SetActiveBG(Engine::Ui::Graphic* graphic, bool active);

    Parts _parts;
    Engine::Ui::RectTransform* _activeZone = nullptr;
    // Each background fades in from nothing to the alpha its look gives it.
    std::map<const Engine::Ui::Graphic*, float> _designerAlpha;
    glm::vec4 _grayColor{0.0f};
    Engine::TweenPtr _grayFade;
};

}  // namespace Game::Runtime::UI
