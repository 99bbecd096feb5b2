/*
 * Keeps two masks in step: the dim layer gathers a hole for each zone shown, while the touch
 * filter holds just the newest one, and Hide empties both. SetParts has to run first, because it
 * records the alphas and the gray colour that later fades return to. The dim layer and the three
 * backgrounds go on and off through SetActiveBG, which cancels a running fade before it starts
 * another. Gray also has a fade-out of its own, whose handle is kept so that showing gray again
 * can stop it and put the colour back.
 */
#include "ui/tutorial/ClickZoneController.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchHoleMask.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace Game::Runtime::UI {

using Engine::Ui::HoleShape;

namespace {

// Scale of the canvas above the component; without a canvas one unit counts as one pixel.
float PixelsPerUnit(const Engine::Component& component) {
    auto* canvas = component.gameObject().GetComponentInParent<Engine::Ui::Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace

void ClickZoneController::SetParts(const Parts& parts) {
    _parts = parts;
    // The alphas have to be read before Hide or a fade touches the graphics, since SetActiveBG
    // sets alpha to 0 on its way in.
    for (Engine::Ui::Graphic* g : std::initializer_list<Engine::Ui::Graphic*>{
             _parts.ClickZoneScreen, _parts.GrayBackground, _parts.ClearBackground, _parts.ClearBackgroundWithSafeArea})
        if (g) _designerAlpha[g] = g->Color.a;
    if (_parts.GrayBackground) _grayColor = _parts.GrayBackground->Color;
    Hide();
}

void ClickZoneController::OnDestroy() {
    if (_grayFade) _grayFade->Kill();
}

// These four accessors dereference the part without a check, so SetParts must have supplied it.
Engine::Transform& ClickZoneController::ClearBackgroundTransform() const { return _parts.ClearBackground->transform(); }
Engine::Transform& ClickZoneController::ClearBackgroundTransformWithSafeArea() const {
    return _parts.ClearBackgroundWithSafeArea->transform();
}
Engine::Transform& ClickZoneController::ClickZoneScreen() const { return _parts.ClickZoneScreen->transform(); }
Engine::Transform& ClickZoneController::GrayBackground() const { return _parts.GrayBackground->transform(); }

Engine::Ui::RectTransform* ClickZoneController::ZoneOf(TypeZone type) const {
    switch (type) {
        case TypeZone::RECT: return _parts.RectZone;
        case TypeZone::ROUNDED_RECT: return _parts.RoundedRectZone;
        case TypeZone::CIRCLE: return _parts.CircleZone;
    }
    // Reached for a value outside the enum; ShowZone treats it like a zone that was not supplied
    // and returns.
    return nullptr;
}

void ClickZoneController::Hide() {
    // All three go off, not just _activeZone, because calls with isHidePrevious false can leave
    // several zones on.
    for (auto* zone : {_parts.CircleZone, _parts.RectZone, _parts.RoundedRectZone})
        if (zone) zone->gameObject().SetActive(false);
    _activeZone = nullptr;
    if (auto* filter = _parts.MaskFilterImage) {
        filter->ClearHole();
        filter->RaycastTarget = false;
        filter->gameObject().SetActive(false);
    }
    if (_parts.ClickZoneScreen) _parts.ClickZoneScreen->ClearHole();
    SetActiveBG(_parts.ClickZoneScreen, false);
    SetActiveBG(_parts.GrayBackground, false);
    SetActiveBG(_parts.ClearBackground, false);
    SetActiveBG(_parts.ClearBackgroundWithSafeArea, false);
}

void ClickZoneController::ShowZone(glm::vec3 position, TypeZone type, glm::vec2 size, bool isHidePrevious) {
    // Hiding comes before the checks below, so a call that then returns early still clears the
    // previous zones.
    if (isHidePrevious) Hide();
    auto* zone = ZoneOf(type);
    if (!zone || !_parts.ClickZoneScreen || !_parts.MaskFilterImage) return;
    zone->gameObject().SetActive(true);
    zone->SetSize(size);
    zone->transform().SetPosition({position.x, position.y, 0.0f});
    const HoleShape shape = type == TypeZone::CIRCLE ? HoleShape::Circle
                            : type == TypeZone::ROUNDED_RECT ? HoleShape::RoundedRect
                                                             : HoleShape::Rect;
    // The corner is given in canvas units and the mask takes pixels: at a canvas scale of 1.5, 48
    // units become 72.
    const float radius = type == TypeZone::ROUNDED_RECT ? RoundedCornerRadius * PixelsPerUnit(*this) : 0.0f;
    // Every zone shown since the last hide is cut out of the dim layer; touches go through the
    // last one only.
    _parts.ClickZoneScreen->AddHole(zone, shape, radius);
    auto* filter = _parts.MaskFilterImage;
    filter->gameObject().SetActive(true);
    filter->ClearHole();
    filter->AddHole(zone, shape, radius);
    filter->RaycastTarget = true;
    _activeZone = zone;
    // This starts the dim layer's fade from zero again, even when an earlier zone had already
    // brought it up.
    SetActiveBG(_parts.ClickZoneScreen, true);
}

void ClickZoneController::SetActiveClearBackground(bool active) { SetActiveBG(_parts.ClearBackground, active); }
void ClickZoneController::SetActiveZoneScreenBackground(bool active) { SetActiveBG(_parts.ClickZoneScreen, active); }
void ClickZoneController::SetActiveClearBackgroundWithSafeArea(bool active) {
    SetActiveBG(_parts.ClearBackgroundWithSafeArea, active);
}
void ClickZoneController::SetActiveGrayBackground(bool active) {
    // A fade-out may have left the colour partly transparent, so it is stopped and the colour from
    // SetParts restored before the fade-in begins.
    if (active && _grayFade) {
        _grayFade->Kill();
        _grayFade = nullptr;
        if (_parts.GrayBackground) _parts.GrayBackground->Color = _grayColor;
    }
    SetActiveBG(_parts.GrayBackground, active);
}

void ClickZoneController::SetActiveBG(Engine::Ui::Graphic* graphic, bool active) {
    if (!graphic) return;
    Engine::Tween::KillTarget(graphic);
    if (!active) {
        graphic->RaycastTarget = false;
        graphic->gameObject().SetActive(false);
        return;
    }
    graphic->gameObject().SetActive(true);
    // The dim layer only draws; touches are caught by MaskFilterImage, which has the hole to let
    // them through.
    graphic->RaycastTarget = graphic != _parts.ClickZoneScreen;
    const auto it = _designerAlpha.find(graphic);
    // The target is taken before alpha is zeroed below; a graphic with no recorded alpha would
    // otherwise fade from 0 to 0.
    const float alpha = it != _designerAlpha.end() ? it->second : graphic->Color.a;
    graphic->Color.a = 0.0f;
    Engine::Ui::UiTweens::Fade(*graphic, 0.0f, 0.001f)->SetUnscaled()->SetLink(*this);
    // The delay equals the length of the first tween, so the two do not write alpha together: a
    // recorded 0.6 is held at 0 for 0.001 s, then reached over 0.2 s.
    auto fadeIn = Engine::Ui::UiTweens::Fade(*graphic, alpha, FadeInDuration);
    fadeIn->SetDelay(0.001f)->SetUnscaled()->SetLink(*this);
}

void ClickZoneController::FadeOutGrayBackground(float duration, std::function<void()> onComplete) {
    auto* gray = _parts.GrayBackground;
    if (!gray) {
        // With nothing to fade the callback still runs, at once, so a caller waiting on it can go
        // on.
        if (onComplete) onComplete();
        return;
    }
    const glm::vec4 color = _grayColor;
    // Touches stop landing on gray as soon as the fade starts, not when it ends.
    gray->RaycastTarget = false;
    Engine::Tween::KillTarget(gray);
    if (_grayFade) _grayFade->Kill();
    // The image may be gone by the time the fade completes; the handle then gives null and only
    // onComplete runs.
    Engine::Handle<Engine::Ui::Image> handle(gray);
    _grayFade = Engine::Ui::UiTweens::Fade(*gray, 0.0f, duration);
    _grayFade->SetLink(*this)->OnComplete([handle, color, onComplete] {
        if (auto* image = handle.Get()) {
            image->gameObject().SetActive(false);
            image->Color = color;
        }
        if (onComplete) onComplete();
    });
}

std::optional<glm::vec4> ClickZoneController::ActiveZoneScreenRect() const {
    // This check also covers MaskFilterImage being null, which the next line relies on.
    if (!IsZoneShown()) return std::nullopt;
    return _parts.MaskFilterImage->HoleScreenRect();
}

bool ClickZoneController::IsZoneShown() const {
    return _activeZone && _parts.MaskFilterImage && _parts.MaskFilterImage->gameObject().ActiveInHierarchy() &&
           _parts.MaskFilterImage->RaycastTarget;
}

bool ClickZoneController::IsBlocking(const Engine::GameObject* hit) const {
    if (!hit) return false;
    // Matches the graphic's own object, not its children; ClickZoneScreen is left out because
    // SetActiveBG does not make it a touch target.
    for (const Engine::Ui::Graphic* g : std::initializer_list<const Engine::Ui::Graphic*>{
             _parts.MaskFilterImage, _parts.GrayBackground, _parts.ClearBackground, _parts.ClearBackgroundWithSafeArea})
        if (g && &g->gameObject() == hit) return true;
    return false;
}

}  // namespace Game::Runtime::UI
