/*
 * Lays out a bar with a success zone and a pointer, and places both from plain fractions. Build
 * creates the parts, then runs Awake, which measures the bar and works out the pointer's travel;
 * SetProgress needs those numbers, so it has an effect on the layout only after that. The view
 * keeps no clock and takes no taps: its caller supplies the value and range, and can read back
 * whether the prompt is up.
 */
#include "quests/ui/QuestRouletteView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/look/UiLook.h"

#include <algorithm>

namespace Game::Runtime::UI {

namespace {
constexpr glm::vec2 BarSize{820.0f, 70.0f};
}

QuestRouletteView& QuestRouletteView::Build(Engine::Ui::RectTransform& parent) {
    auto& root = UiLook::Rect("Roulette", parent, {0.5f, 0.5f}, {BarSize.x + 40.0f, BarSize.y + 130.0f});
    UiLook::AddPanel(root, UiLook::PanelDark).RaycastTarget = false;
    auto& bg = UiLook::Rect("Bar", root, {0.5f, 0.0f}, {0.5f, 0.0f}, BarSize, {0.0f, 20.0f});
    UiLook::AddPanel(bg, "panel_rounded", {0.93f, 0.35f, 0.3f, 1.0f}).RaycastTarget = false;
    // The zone is laid out from the bar's left edge.
    auto& zone = UiLook::Rect("SuccessZone", bg, {0.0f, 0.5f}, {0.0f, 0.5f}, {200.0f, BarSize.y - 8.0f}, {0.0f, 0.0f});
    UiLook::AddPanel(zone, "panel_rounded", {0.3f, 0.85f, 0.35f, 1.0f}).RaycastTarget = false;
    auto& pointer = UiLook::Rect("Pointer", bg, {0.0f, 0.5f}, {0.5f, 0.5f}, {22.0f, BarSize.y + 40.0f}, {0.0f, 0.0f});
    UiLook::AddPanel(pointer, "panel_rounded", {1.0f, 1.0f, 1.0f, 1.0f}).RaycastTarget = false;
    auto& tip = UiLook::Rect("Tip", pointer, {0.5f, 1.0f}, {44.0f, 44.0f}, {0.0f, 8.0f});
    UiLook::AddIcon(tip, "circle", {1.0f, 0.85f, 0.2f, 1.0f}).RaycastTarget = false;
    auto& view = root.gameObject().AddComponent<QuestRouletteView>();
    view._bg = &bg;
    view._succesZone = &zone;
    view._pointer = &pointer;
    view._successText = &UiLook::AddLabel(root, "SuccessText", "", UiLook::TextWindowTitle, {400.0f, 80.0f},
                                          {0.0f, -10.0f}, {0.5f, 1.0f});
    view._successText->Color = {0.45f, 1.0f, 0.45f, 1.0f};
    // Called by hand because the part pointers are assigned after AddComponent; a run before that
    // point would have found no bar to measure.
    view.Awake();
    return view;
}

void QuestRouletteView::Awake() {
    // Without a bar there is no width to measure, and the limits stay at 0.
    if (!_bg) return;
    // With the 820-unit bar the pointer's centre travels from 41 to 779, which keeps it off the
    // bar's ends.
    _widthBG = _bg->SizeDelta().x;
    _minValue = 0.05f * _widthBG;
    _maxValue = 0.95f * _widthBG;
    if (_successText) {
        _successText->SetText(LocKeys::Tap());
        _successText->gameObject().SetActive(false);
    }
}

void QuestRouletteView::SetProgress(float value, float rangeMin, float rangeMax) {
    // Values outside 0 to 1 stop at the ends of the travel. On the 820-unit bar 0.5 gives 41 + 0.5
    // * 738 = 410, the middle.
    const float v = std::clamp(value, 0.0f, 1.0f);
    if (_pointer) {
        glm::vec2 at = _pointer->AnchoredPosition();
        at.x = _minValue + v * (_maxValue - _minValue);
        _pointer->SetAnchoredPosition(at);
    }
    // Both comparisons are strict: a value exactly on an edge does not count, and a range of no
    // width never shows the prompt.
    if (_successText) _successText->gameObject().SetActive(rangeMin < v && v < rangeMax);
    if (_succesZone) {
        // The range is scaled by the bar's full width: 0.4 to 0.6 on 820 units puts the zone at x
        // 328 with a width of 164. Its height is kept.
        _succesZone->SetAnchoredPosition({rangeMin * _widthBG, 1.0f});
        _succesZone->SetSizeDelta({(rangeMax - rangeMin) * _widthBG, _succesZone->SizeDelta().y});
    }
}

void QuestRouletteView::Show() { gameObject().SetActive(true); }
void QuestRouletteView::Hide() { gameObject().SetActive(false); }
// Also needs every parent to be active, unlike the prompt's check below, which reads the label's
// own flag as SetProgress last left it.
bool QuestRouletteView::IsShown() const { return gameObject().ActiveInHierarchy(); }
bool QuestRouletteView::IsSuccessShown() const { return _successText && _successText->gameObject().ActiveSelf(); }
float QuestRouletteView::PointerX() const { return _pointer ? _pointer->AnchoredPosition().x : 0.0f; }

}  // namespace Game::Runtime::UI
