/*
 * Builds a hidden timing bar and lays it out from plain numbers. Build creates the background,
 * zone, pointer and label and stores the bar's measures; SetProgress turns a progress value and a
 * success range into positions on it. The view does not advance the pointer itself, so its owner
 * must activate it and call SetProgress for each change.
 */
#include "ui/hud/quests/QuestRouletteView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/look/UiLook.h"

#include <algorithm>

namespace Game::Runtime::UI {

QuestRouletteView& QuestRouletteView::Build(Engine::Ui::RectTransform& parent) {
    constexpr float width = 700.0f;
    auto& rect = UiLook::Rect("QuestRouletteView", parent, {0.5f, 0.5f}, {width, 150.0f});
    auto& view = rect.gameObject().AddComponent<QuestRouletteView>();
    auto& bg = UiLook::Rect("Background", rect, {0.5f, 0.5f}, {width, 64.0f}, {0.0f, -20.0f});
    UiLook::AddPanel(bg, UiLook::PanelDark).RaycastTarget = false;
    view._bg = &bg;
    // The zone is laid out from the bar's left edge.
    auto& zone = UiLook::Rect("SuccessZone", bg, {0.0f, 0.5f}, {0.0f, 0.5f}, {100.0f, 56.0f}, {0.0f, 1.0f});
    UiLook::AddPanel(zone, UiLook::PanelInset, glm::vec4(0.45f, 0.95f, 0.35f, 1.0f)).RaycastTarget = false;
    view._succesZone = &zone;
    // Anchored at the left but pivoted at its centre, so its anchored x is the distance from the
    // bar's left edge to the pointer's middle.
    auto& pointer = UiLook::Rect("Pointer", bg, {0.0f, 0.5f}, {0.5f, 0.5f}, {18.0f, 92.0f}, {0.0f, 0.0f});
    UiLook::AddPanel(pointer, UiLook::PanelInset, glm::vec4(1.0f, 0.85f, 0.2f, 1.0f)).RaycastTarget = false;
    view._pointer = &pointer;
    view._successText = &UiLook::AddLabel(rect, "Success", LocKeys::Tap(), UiLook::TextHudValue, {400.0f, 60.0f}, {0.0f, 45.0f});
    view._successText->gameObject().SetActive(false);
    view._widthBG = width;
    view._minValue = 0.05f * width;
    view._maxValue = 0.95f * width;
    rect.gameObject().SetActive(false);
    return view;
}

// Only value is clamped; the range is used as given. On the 700-unit bar the pointer runs from 35
// to 665, so 0.5 puts it at 350, while a range of 0.4 to 0.6 makes the zone start at 280 and span
// 140.
void QuestRouletteView::SetProgress(float value, float rangeMin, float rangeMax) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    if (_pointer) _pointer->SetAnchoredX(_minValue + v * (_maxValue - _minValue));
    // Both bounds are exclusive: a value exactly on the edge of the range hides the label.
    if (_successText) _successText->gameObject().SetActive(rangeMin < v && v < rangeMax);
    if (_succesZone) {
        _succesZone->SetAnchoredPosition({rangeMin * _widthBG, 1.0f});
        _succesZone->SizeDelta.x = (rangeMax - rangeMin) * _widthBG;
    }
}

float QuestRouletteView::PointerX() const { return _pointer ? _pointer->AnchoredPosition().x : 0.0f; }

bool QuestRouletteView::IsSuccessShown() const { return _successText && _successText->gameObject().ActiveSelf(); }

}  // namespace Game::Runtime::UI
