/*
 * Builds and animates the switch between driving forward and in reverse. A press only raises
 * OnToggle; the handle and arrows move when ToggleDirection is called with the new direction, so
 * whoever listens decides whether the turn happens. ToggleDirection also makes the button
 * subscription and hides the tap hint. The handle slide and the hint pulse are separate tweens,
 * each stopped before it is replaced and both stopped on destruction.
 */
#include "hud/direction/DirectionControl.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "shared/util/extensions/UIExtensions.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "hud/path/SelectPathButton.h"

namespace Game::Runtime::UI {

using Engine::Ui::RectTransform;
using Util::Extensions::UIExtensions;

DirectionControl& DirectionControl::Build(RectTransform& parent) {
    UiLook::Install();
    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Gray;
    // Over the idle toggle and under the time warp.
    spec.Size = {150.0f, 280.0f};
    spec.Anchor = {0.0f, 0.0f};
    spec.Position = {110.0f, 584.0f};
    auto& toggle = ButtonBuilder::Create(parent, "DirectionControl", spec);
    auto& rect = *toggle.gameObject().GetComponent<RectTransform>();

    auto& track = UiLook::Rect("Track", rect, {0.5f, 0.5f}, {92.0f, 236.0f}, {0.0f, 4.0f});
    // The decorations over the button ignore raycasts, so that taps reach the button itself.
    UiLook::AddPanel(track, UiLook::PanelDark).RaycastTarget = false;
    // The handle starts at the forward stop, 65 units above the track's centre, which matches
    // _toggleHandleOffset. Half its height is 42, so it reaches 107 of the 118 units from the
    // centre to the track's end.
    auto& handle = UiLook::Rect("Handle", track, {0.5f, 0.5f}, {84.0f, 84.0f}, {0.0f, 65.0f});
    UiLook::AddIcon(handle, "circle", {1.0f, 1.0f, 1.0f, 0.95f}).RaycastTarget = false;

    // The arrows sit beside the handle's two stops: up for forward, down for reverse.
    auto& drive = UiLook::Rect("Drive", track, {0.5f, 0.5f}, {62.0f, 62.0f}, {0.0f, 65.0f});
    auto& driveImage = UiLook::AddIcon(drive, SelectPathButton::ArrowSprite(Gameplay::World::PathDirectionType::North));
    driveImage.RaycastTarget = false;
    auto& reverse = UiLook::Rect("Reverse", track, {0.5f, 0.5f}, {62.0f, 62.0f}, {0.0f, -65.0f});
    auto& reverseImage = UiLook::AddIcon(reverse, SelectPathButton::ArrowSprite(Gameplay::World::PathDirectionType::South));
    reverseImage.RaycastTarget = false;

    auto& hint = UiLook::Rect("HandClick", rect, {0.5f, 0.5f}, {120.0f, 120.0f});
    // Both rings get their own canvas group, because ShowClickAnimation fades them at different
    // speeds.
    auto ring = [&hint](const char* name) -> Engine::Ui::CanvasGroup& {
        auto& r = UiLook::Rect(name, hint, {0.5f, 0.5f}, {120.0f, 120.0f});
        UiLook::AddIcon(r, "circle", {1.0f, 0.95f, 0.6f, 0.7f}).RaycastTarget = false;
        return r.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    };
    auto& first = ring("FirstClick");
    auto& second = ring("SecondClick");

    auto& control = toggle.gameObject().AddComponent<DirectionControl>();
    control._toggle = &toggle;
    control._drive = &driveImage;
    control._reverse = &reverseImage;
    control._toggleHandle = &handle;
    control._handClick = &hint.gameObject();
    control._firstClick = &first;
    control._secondClick = &second;
    hint.gameObject().SetActive(false);
    // Comes after the pointers are set, since it uses them to bind the button, colour the arrows
    // and place the handle for forward driving.
    control.ToggleDirection(false);
    return control;
}

void DirectionControl::Awake() {
    if (!_toggle) _toggle = GetComponent<UIButton>();
}

void DirectionControl::OnDestroy() {
    _click = {};
    UIExtensions::KillActive(_tween);
    UIExtensions::KillActive(_handClickTween);
}

void DirectionControl::ToggleDirection(bool reversed) {
    // This can be called before Awake has found the button, so the lookup is repeated here.
    if (!_toggle) _toggle = GetComponent<UIButton>();
    // Subscribes once only; later calls find _click set, and one press keeps raising OnToggle a
    // single time.
    if (_toggle && !_click) _click = _toggle->PressButtonEvent.Subscribe([this] { OnToggle(); });
    _reversedShown = reversed;
    // Index 1 is the active colour. Driving forward gives the drive arrow _colors[1] and the
    // reverse arrow _colors[0]; reversing swaps them.
    if (_drive) _drive->Color = _colors[reversed ? 0 : 1];
    if (_reverse) _reverse->Color = _colors[reversed ? 1 : 0];
    // A slide still under way is stopped first, or two tweens would pull the handle to opposite
    // stops.
    UIExtensions::KillActive(_tween);
    if (_toggleHandle)
        _tween = Engine::Ui::UiTweens::AnchorPosY(*_toggleHandle, reversed ? -_toggleHandleOffset : _toggleHandleOffset, 0.2f);
    HideClickAnimation();
}

void DirectionControl::ShowClickAnimation() {
    if (!_handClick || !_firstClick || !_secondClick) return;
    _handClick->SetActive(true);
    // Calling this while the hint is already pulsing restarts it from the beginning, with alpha
    // and scale reset below.
    UIExtensions::KillActive(_handClickTween);
    _firstClick->Alpha = 1.0f;
    _secondClick->Alpha = 0.8f;
    _firstClick->transform().SetLocalScale(glm::vec3(0.5f));
    _secondClick->transform().SetLocalScale(glm::vec3(0.5f));
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::Ui::UiTweens::Fade(*_firstClick, 0.0f, 0.8f)->SetEase(Engine::Ease::InSine));
    sequence->Join(Engine::TweenShortcuts::Scale(_firstClick->transform(), 3.0f, 0.8f)->SetEase(Engine::Ease::InOutQuad));
    // Joined tweens start together with the first fade. The second ring ends after 0.7 seconds and
    // the first after 0.8; with the 0.5 second pause one round lasts 1.3 seconds.
    sequence->Join(Engine::Ui::UiTweens::Fade(*_secondClick, 0.0f, 0.7f));
    sequence->Join(Engine::TweenShortcuts::Scale(_secondClick->transform(), 3.0f, 0.7f));
    sequence->AppendInterval(0.5f);
    // Repeats without end, so HideClickAnimation or OnDestroy has to stop it.
    sequence->SetLoops(-1);
    sequence->SetLink(gameObject());
    _handClickTween = sequence;
}

void DirectionControl::HideClickAnimation() {
    // ToggleDirection calls this on every change, so a hint that is not showing is left alone.
    if (!_handClick || !_handClick->ActiveSelf()) return;
    UIExtensions::KillActive(_handClickTween);
    _handClick->SetActive(false);
}

}  // namespace Game::Runtime::UI
