/*
 * Lays out the switch and keeps its look in step with the mode. BuildTemplate adds the caption,
 * two state pills and an icon to the frame from NitroViewBase and stores pointers to them in the
 * view. Construct in the base later calls OnInit, which puts in the localized words, and
 * SetActiveState then picks the pill and the sprite that show.
 */
#include "hud/idle/InfinitiveNitroView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/UIButton.h"
#include "hud/idle/IdleHudLook.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::Gameplay::UI::Nitro {

using Engine::Ui::RectTransform;
using Runtime::UI::UiLook;

void InfinitiveNitroView::BuildTemplate(Engine::GameObject& root) {
    auto& view = root.AddComponent<InfinitiveNitroView>();
    const Frame frame = BuildFrame(view, root, Runtime::UI::UIButton::ButtonStyle::Blue);
    auto& face = *frame.Face;
    auto& enabled = *frame.Enabled;
    auto& iconRect = *frame.Icon;
    view._iconState = {std::string(IdleHudLook::AutoOnIcon), std::string(IdleHudLook::AutoOffIcon)};
    // The icon starts with the off sprite and keeps it until the first SetActiveState call.
    view._icon = &UiLook::AddIcon(iconRect, IdleHudLook::AutoOffIcon);
    view._autoText = &UiLook::AddLabel(enabled, "Auto", "", UiLook::TextHudValue, {190.0f, 56.0f}, {218.0f, 30.0f},
                                       {0.0f, 0.5f});

    // The state pill under the caption: green ON, dark OFF.
    auto& on = UiLook::Rect("ActiveState", enabled, {0.0f, 0.5f}, {0.0f, 0.5f}, {150.0f, 48.0f}, {144.0f, -26.0f});
    UiLook::AddPanel(on, UiLook::PanelInset, IdleHudLook::OnColor).RaycastTarget = false;
    view._onText = &UiLook::AddLabel(on, "On", "", UiLook::TextHudLabel, {140.0f, 44.0f});
    view._activeState = &on.gameObject();
    // Same anchors, size and offset as the ON pill, so the two lie exactly on top of each other
    // and SetActiveState must leave just one of them active.
    auto& off = UiLook::Rect("DisableState", enabled, {0.0f, 0.5f}, {0.0f, 0.5f}, {150.0f, 48.0f}, {144.0f, -26.0f});
    UiLook::AddPanel(off, UiLook::PanelDark).RaycastTarget = false;
    view._offText = &UiLook::AddLabel(off, "Off", "", UiLook::TextHudLabel, {140.0f, 44.0f});
    view._disableState = &off.gameObject();

    IdleHudLook::LockState(face, view);
}

// The template builds these labels with empty text. The words are looked up here, when Construct
// runs on the view, not when the template is built.
void InfinitiveNitroView::OnInit() {
    if (_autoText) _autoText->SetText(LocKeys::Auto());
    if (_onText) _onText->SetText(LocKeys::On());
    if (_offText) _offText->SetText(LocKeys::Off());
}

void InfinitiveNitroView::SetActiveState(bool on) {
    // The pills and the icon sit inside the enabled state, so while idle mode is locked they stay
    // hidden whatever `on` says.
    Refresh();
    if (_activeState) _activeState->SetActive(on);
    if (_disableState) _disableState->SetActive(!on);
    if (_icon) _icon->SetSprite(UiLook::Sprite(_iconState[on ? 0 : 1]));
}

}  // namespace Game::Runtime::Gameplay::UI::Nitro
