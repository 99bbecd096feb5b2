/*
 * Builds the location card in code and refills it for the location it is given. Build makes the
 * tree once, keeps pointers to the parts that change later and leaves the root inactive. OnInit
 * wires the background to Close and the travel button to ChangeLocation, while PostInit copies the
 * location data and derives the texts, marks, picture tint and button state from it.
 * ChangeLocation reads the id from that copy, so PostInit must run before a press can name the
 * right location. The button's pulse loops without end, so both a refill and the destruction of
 * the window stop it.
 */
#include "hud/windows/flow/LocationMapItemWindow.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"
#include "hud/windows/flow/FlowTexts.h"
#include "flow/ui/LocationPreviews.h"

namespace Game::Runtime::UI {

using Engine::Ui::RectTransform;

namespace {
constexpr glm::vec2 PanelSize{860.0f, 1120.0f};
constexpr glm::vec4 Ink{0.27f, 0.2f, 0.14f, 1.0f};
}  // namespace

LocationMapItemWindow& LocationMapItemWindow::Build(RectTransform& parent) {
    UiLook::Install();
    auto& rootRect = UiLook::Fill("LocationMapItemWindow", parent);
    auto& root = rootRect.gameObject();
    const WindowFrame frame = WindowLayout::Build(root, "", PanelSize, /*withClose=*/false);
    auto& window = root.AddComponent<LocationMapItemWindow>();
    // The frame has no close button to hand over; the background button made below takes that
    // role.
    window.SetParts(*frame.Container, nullptr);
    window._title = frame.Title;

    // The dimmed background takes the taps beside the card and closes it.
    auto& background = UiLook::Fill("Background", rootRect);
    // Index 0 puts the background before the frame among the root's children, so it lies under the
    // card and does not take the taps meant for the card's own button.
    background.transform().SetSiblingIndex(0);
    auto& backgroundImage = background.gameObject().AddComponent<Engine::Ui::Image>();
    // At an alpha of 0.01 the image is all but invisible; it serves as the surface that the taps
    // hit.
    backgroundImage.Color = {0.0f, 0.0f, 0.0f, 0.01f};
    window._bgButton = &background.gameObject().AddComponent<Engine::Ui::Button>();

    auto& body = *frame.Body;
    auto& picture = UiLook::Rect("Preview", body, {0.5f, 1.0f}, {720.0f, 405.0f}, {0.0f, -20.0f});
    window._preview = &picture.gameObject().AddComponent<Engine::Ui::Image>();
    window._preview->RaycastTarget = false;
    auto& comingSoon = UiLook::Rect("ComingSoon", picture, {0.5f, 0.5f}, {440.0f, 100.0f}, {0.0f, 0.0f});
    UiLook::AddPanel(comingSoon, UiLook::PanelDark).RaycastTarget = false;
    window._comingSoonText = &UiLook::AddLabel(comingSoon, "Text", "", UiLook::TextWindowTitle, {420.0f, 90.0f});
    window._comingSoonLabel = &comingSoon.gameObject();

    // What the location asks for, with the mark of whether it is done.
    auto& conditions = UiLook::Rect("Conditions", body, {0.5f, 1.0f}, {760.0f, 130.0f}, {0.0f, -450.0f});
    UiLook::AddPanel(conditions, UiLook::PanelInset).RaycastTarget = false;
    // Both marks are centred on the same spot and would overlap if shown together; SetCompleted
    // keeps exactly one of them active.
    auto& marks = UiLook::Rect("Marks", conditions, {0.0f, 0.5f}, {90.0f, 90.0f}, {70.0f, 0.0f});
    auto& notCompleted = UiLook::Rect("NotCompleted", marks, {0.5f, 0.5f}, {80.0f, 80.0f});
    UiLook::AddIcon(notCompleted, 6).RaycastTarget = false;
    window._notCompletedIcon = &notCompleted.gameObject();
    auto& completed = UiLook::Rect("Completed", marks, {0.5f, 0.5f}, {84.0f, 84.0f});
    UiLook::AddIcon(completed, 7).RaycastTarget = false;
    window._completedIcon = &completed.gameObject();
    window._locationMoveConditionsText = &UiLook::AddLabel(conditions, "Text", "", UiLook::TextWindowBody,
                                                           {590.0f, 110.0f}, {145.0f, 0.0f}, {0.0f, 0.5f});
    window._locationMoveConditionsText->Color = Ink;
    // The sentence differs in length by location state and language, so it shrinks to fit its box,
    // with 40 as the largest size.
    window._locationMoveConditionsText->Settings.AutoSize = true;
    window._locationMoveConditionsText->Settings.MaxSize = 40.0f;
    window._locationMoveConditionsText->Settings.AlignX = Engine::TextAlignX::Left;

    // The level it takes on a star, and the income of the location.
    auto& star = UiLook::Rect("UnlockLevel", body, {0.5f, 1.0f}, {150.0f, 150.0f}, {-170.0f, -575.0f});
    UiLook::AddIcon(star, 3).RaycastTarget = false;
    window._targetUnlockLevelText = &UiLook::AddLabel(star, "Level", "", UiLook::TextHudValue, {120.0f, 70.0f}, {0.0f, -6.0f});
    window._targetUnlockLevelText->Settings.AutoSize = true;
    window._targetUnlockLevelText->Settings.MaxSize = 60.0f;
    auto& income = UiLook::Rect("Income", body, {0.5f, 1.0f}, {300.0f, 100.0f}, {120.0f, -600.0f});
    UiLook::AddPanel(income, UiLook::PanelDark, {0.98f, 0.62f, 0.1f, 1.0f}).RaycastTarget = false;
    window._coinsMultiplier = &UiLook::AddLabel(income, "Text", "", UiLook::TextWindowTitle, {280.0f, 90.0f});
    window._coinsMultiplier->Settings.AutoSize = true;
    window._coinsMultiplier->Settings.MaxSize = 46.0f;

    ButtonSpec move;
    move.Style = UIButton::ButtonStyle::Blue;
    move.Size = {480.0f, 150.0f};
    move.Anchor = {0.5f, 0.0f};
    move.Position = {0.0f, 40.0f};
    move.Text = " ";
    window._moveButton = &ButtonBuilder::Create(body, "MoveButton", move);
    // The glare is a child of the button, so it grows and shrinks with the pulse. It ignores
    // raycasts, otherwise it would cover most of the button and take its presses.
    auto& glare = UiLook::Rect("Glare", *window._moveButton->gameObject().GetComponent<RectTransform>(), {0.5f, 0.5f},
                               {440.0f, 120.0f}, {0.0f, 6.0f});
    auto& glareImage = UiLook::AddPanel(glare, "ui/glare", {1.0f, 1.0f, 1.0f, 0.45f});
    glareImage.RaycastTarget = false;
    window._glareMoveButton = &glare.gameObject();

    root.SetActive(false);
    return window;
}

// The handlers live in _presses for as long as the window does, not for one showing. The coming
// soon text is the same for any location, so it is set here and PostInit only switches its label
// on or off.
void LocationMapItemWindow::OnInit() {
    if (_bgButton) _presses += _bgButton->OnClick.Subscribe([this] { Close(true); });
    if (_moveButton) _presses += _moveButton->PressButtonEvent.Subscribe([this] { ChangeLocation(); });
    if (_comingSoonText) _comingSoonText->SetText(LocKeys::ComingSoon());
}

// An endless tween never finishes by itself, and this one works on the button's transform, so it
// has to stop before the button goes.
void LocationMapItemWindow::OnDestroyed() {
    if (_moveButtonTween && _moveButtonTween->IsActive()) _moveButtonTween->Kill();
}

// Can be called again for another location: each state is written in both directions, on and off,
// so nothing of the previous location's button, tint or marks carries over.
void LocationMapItemWindow::PostInit(const LocationViewData& current, int32_t maxRequiredLevel, bool isNextComingLocation,
                                     int32_t coinsMultiplier) {
    _locationData = current;
    if (_title) _title->SetText(current.LocationName);
    if (_preview) {
        if (const auto* sprite = LocationPreviews::Find(current.Preview)) _preview->SetSprite(sprite);
        // The colour multiplies the sprite: white leaves the picture as it is, and 0.5 darkens
        // that of a locked location to half.
        _preview->Color = current.IsUnlocked ? glm::vec4(1.0f) : glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
    }
    if (_comingSoonLabel) _comingSoonLabel->SetActive(current.IsComingSoon);

    // The location the player is in passes this test too, which is how its "continue" button stays
    // usable. An unlocked location that is still coming soon does not pass.
    const bool canMove = current.IsUnlocked && !current.IsComingSoon;
    if (_glareMoveButton) _glareMoveButton->SetActive(canMove);
    if (_moveButton) {
        _moveButton->SetInteractable(canMove);
        _moveButton->SetStyle(canMove ? UIButton::ButtonStyle::Blue : UIButton::ButtonStyle::Gray);
        _moveButton->SetText(current.IsCurrentLocation ? LocKeys::Continue() : LocKeys::Travel());
    }
    if (_coinsMultiplier) _coinsMultiplier->SetText("X" + std::to_string(coinsMultiplier) + " " + LocKeys::Income());

    // The old pulse is killed before a new one starts, otherwise two tweens would drive the same
    // scale. The pointer is also cleared, because a location that can't be entered gets no new
    // tween.
    if (_moveButtonTween && _moveButtonTween->IsActive()) _moveButtonTween->Kill();
    _moveButtonTween.reset();
    if (_moveButton) {
        auto& button = _moveButton->transform();
        // A killed tween leaves the scale where it was, anywhere from 1 to 1.1, so it is put back
        // to 1 before the next pulse takes it as its start.
        button.SetLocalScale(glm::vec3(1.0f));
        // Each leg takes 0.4 seconds and Yoyo plays it back, so one full beat from 1 to 1.1 and
        // back lasts 0.8 seconds; -1 repeats it without limit.
        if (canMove)
            _moveButtonTween = Engine::TweenShortcuts::Scale(button, 1.1f, 0.4f)
                                   ->SetEase(Engine::Ease::InOutSine)
                                   ->SetLoops(-1, Engine::LoopType::Yoyo);
    }

    // The first matching case wins. The next coming location comes first and forces the completed
    // mark, even when its own data says it is locked or unfinished; in the other cases the mark
    // follows IsCompleted.
    bool completed = current.IsCompleted;
    std::string conditions;
    if (isNextComingLocation) {
        conditions = LocKeys::BeginYourNextAdventure();
        completed = true;
    } else if (!current.IsUnlocked) {
        conditions = LocKeys::ConstructBuildingsToUnlock();
    } else if (current.IsCompleted) {
        conditions = LocKeys::LocationCompleted();
    } else {
        conditions = LocKeys::FinishThisLocationToUnlock();
    }
    if (_locationMoveConditionsText) _locationMoveConditionsText->SetText(conditions);
    SetCompleted(completed);
    if (_targetUnlockLevelText) _targetUnlockLevelText->SetText(FlowTexts::Format("LocationMapItemWindow", "{0}", maxRequiredLevel));
}

// Touches the icons alone, so a caller that changes the mark after PostInit keeps the text already
// shown.
void LocationMapItemWindow::SetCompleted(bool isCompleted) {
    if (_notCompletedIcon) _notCompletedIcon->SetActive(!isCompleted);
    if (_completedIcon) _completedIcon->SetActive(isCompleted);
}

// Reads the icon's own active flag, so the answer does not depend on whether the card itself is on
// screen.
bool LocationMapItemWindow::IsCompletedShown() const { return _completedIcon && _completedIcon->ActiveSelf(); }

// Replaces the text PostInit chose until the next PostInit; the completed mark stays as it was.
void LocationMapItemWindow::SetMapItemWindowDescriptionText(const std::string& text) {
    if (_locationMoveConditionsText) _locationMoveConditionsText->SetText(text);
}

// Does not test again whether the location is open: PostInit makes the button non-interactable for
// a closed one, and a direct caller has to keep to the same rule.
void LocationMapItemWindow::ChangeLocation() {
    // One press travels: the button stays shown through the fade-out but takes no second press.
    if (_moveButton && !_locationData.IsCurrentLocation) _moveButton->SetInteractable(false);
    // Raised last, so listeners find the button already disabled. The next PostInit sets its state
    // anew.
    MoveToNextLocationEvent.Invoke(_locationData.Id);
}

}  // namespace Game::Runtime::UI
