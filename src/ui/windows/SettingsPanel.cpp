/*
 * Builds the settings window in two steps. BuildTemplate lays out the frame and three switch rows
 * and stores pointers to them in Parts, with every text still empty. OnCreated later uses those
 * pointers to tie each switch to GameSettings and to fill in the localized texts. The panel keeps
 * no copy of any setting: the switches read and write GameSettings through the functions they are
 * given.
 */
#include "ui/windows/SettingsPanel.h"

#include "frame/settings/GameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/elements/ChangeSettingsButton.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"

namespace Game::Runtime::UI {

using Data::GameSettings;

namespace {

// One row: an inset strip with an icon, the setting's name and its switch on the right.
ChangeSettingsButton& AddRow(Engine::Ui::RectTransform& body, const char* name, float y, const char* icon,
                             ChangeSettingsButton::SettingsEnum setting, Engine::Ui::Text*& label) {
    // Anchor and pivot are both top centre, so y is the distance from the body's top edge,
    // negative downwards. Rows are 150 high and placed 170 apart (-20, -190, -360), which leaves
    // gaps of 20 and ends the last row at -510.
    auto& row = UiLook::Rect(name, body, {0.5f, 1.0f}, {0.5f, 1.0f}, {760.0f, 150.0f}, {0.0f, y});
    UiLook::AddPanel(row, UiLook::PanelInset).RaycastTarget = false;
    auto& iconRect = UiLook::Rect("Icon", row, {0.0f, 0.5f}, {80.0f, 80.0f}, {70.0f, 0.0f});
    UiLook::AddIcon(iconRect, icon);
    // The label goes back through the reference parameter, so the caller can store it and
    // OnCreated can set its text.
    label = &UiLook::AddLabel(row, "Label", "", UiLook::TextWindowBody, {380.0f, 100.0f}, {160.0f, 0.0f}, {0.0f, 0.5f});
    label->Settings.AlignX = Engine::TextAlignX::Left;
    label->Settings.Bold = true;
    auto& toggle = UiLook::Rect("Switch", row, {1.0f, 0.5f}, {180.0f, 96.0f}, {-120.0f, 0.0f});
    auto& image = toggle.gameObject().AddComponent<Engine::Ui::Image>();
    image.PreserveAspect = true;
    toggle.gameObject().AddComponent<Engine::Ui::Button>();
    auto& button = toggle.gameObject().AddComponent<ChangeSettingsButton>();
    button.SetParts(setting, image, UiLook::Sprite("ui/toggle_on"), UiLook::Sprite("ui/toggle_off"));
    button.SetEnabled(true);
    return button;
}

}  // namespace

void SettingsPanel::BuildTemplate(Engine::GameObject& root) {
    const WindowFrame frame = WindowLayout::Build(root, "", {880.0f, 760.0f});
    auto& window = root.AddComponent<SettingsPanel>();
    // Must happen before injection, because Init subscribes to the close button only if it is
    // already set.
    window.SetParts(*frame.Container, frame.CloseButton);
    Parts parts;
    parts.TitleText = frame.Title;
    using S = ChangeSettingsButton::SettingsEnum;
    // Each call fills two fields of parts: the switch through the returned reference and the label
    // through the last argument.
    parts.MusicButton = &AddRow(*frame.Body, "MusicRow", -20.0f, "ui/icon_music", S::Music, parts.MusicText);
    parts.SoundButton = &AddRow(*frame.Body, "SoundsRow", -190.0f, "ui/icon_sound", S::Sounds, parts.SoundsText);
    parts.HapticsButton =
        &AddRow(*frame.Body, "VibrationRow", -360.0f, "ui/icon_vibration", S::Haptics, parts.VibrationText);
    // SetPanelParts copies the struct, so it has to come after all the rows have filled it in.
    window.SetPanelParts(parts);
}

void SettingsPanel::OnCreated() {
    // Every part is checked for null, so a panel whose parts were never set is still created, just
    // without working switches or texts.
    if (_parts.MusicButton)
        _parts.MusicButton->Init([] { return GameSettings::Music(); }, [](bool value) { GameSettings::SetMusic(value); });
    if (_parts.SoundButton)
        _parts.SoundButton->Init([] { return GameSettings::Sounds(); }, [](bool value) { GameSettings::SetSounds(value); });
    if (_parts.HapticsButton)
        _parts.HapticsButton->Init([] { return GameSettings::Haptics(); },
                                   [](bool value) { GameSettings::SetHaptics(value); });
    if (_parts.TitleText) _parts.TitleText->SetText(LocKeys::Settings());
    if (_parts.SoundsText) _parts.SoundsText->SetText(LocKeys::Sounds());
    if (_parts.MusicText) _parts.MusicText->SetText(LocKeys::Music());
    if (_parts.VibrationText) _parts.VibrationText->SetText(LocKeys::Vibration());
}

}  // namespace Game::Runtime::UI
