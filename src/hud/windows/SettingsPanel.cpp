/*
 * Builds the settings window as a template and wires a created copy to the game's settings.
 * BuildTemplate lays out the rows and gathers pointers to them in a Parts; OnCreated then gives
 * each switch a getter and a setter, subscribes the consent button and fills in the localized
 * texts. A flipped switch goes through its setter to GameSettings and from there to analytics. The
 * restore button starts hidden and appears, on a taller panel, only when the store service asks
 * for it.
 */
#include "hud/windows/SettingsPanel.h"

#include "economy/store/IAPService.h"
#include "frame/settings/GameSettings.h"
#include "platform/di/Container.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/consent/ConsentService.h"
#include "ui/buttons/ButtonBuilder.h"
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
    // The row hangs from the body's top centre, so y is negative and counts downward. Rows are 150
    // high and placed at -20, -190 and -360, which leaves a gap of 20 between neighbours.
    auto& row = UiLook::Rect(name, body, {0.5f, 1.0f}, {0.5f, 1.0f}, {760.0f, 150.0f}, {0.0f, y});
    UiLook::AddPanel(row, UiLook::PanelInset).RaycastTarget = false;
    auto& iconRect = UiLook::Rect("Icon", row, {0.0f, 0.5f}, {80.0f, 80.0f}, {70.0f, 0.0f});
    UiLook::AddIcon(iconRect, icon);
    // The label starts empty and is handed back through the reference, so that OnCreated can put
    // the localized text in it.
    label = &UiLook::AddLabel(row, "Label", "", UiLook::TextWindowBody, {380.0f, 100.0f}, {160.0f, 0.0f}, {0.0f, 0.5f});
    label->Settings.AlignX = Engine::TextAlignX::Left;
    label->Settings.Bold = true;
    auto& toggle = UiLook::Rect("Switch", row, {1.0f, 0.5f}, {180.0f, 96.0f}, {-120.0f, 0.0f});
    // The image has to exist before the ChangeSettingsButton below gets its parts, because
    // SetParts takes it together with the on and off sprites.
    auto& image = toggle.gameObject().AddComponent<Engine::Ui::Image>();
    image.PreserveAspect = true;
    toggle.gameObject().AddComponent<Engine::Ui::Button>();
    auto& button = toggle.gameObject().AddComponent<ChangeSettingsButton>();
    button.SetParts(setting, image, UiLook::Sprite("ui/toggle_on"), UiLook::Sprite("ui/toggle_off"));
    button.SetEnabled(true);
    return button;
}

}  // namespace

// A wide button row with an icon and a label.
UIButton& AddButtonRow(Engine::Ui::RectTransform& body, const char* name, float y, const char* icon,
                       UIButton::ButtonStyle style, Engine::Ui::Text*& label) {
    // The blank text only holds the place: OnCreated writes the localized caption through the
    // label returned here. The caller's pointer is overwritten with whatever Label() gives, which
    // is why OnCreated checks it for null.
    ButtonSpec spec;
    spec.Style = style;
    spec.Size = {760.0f, 130.0f};
    spec.Anchor = {0.5f, 1.0f};
    spec.Position = {0.0f, y};
    spec.Text = " ";
    spec.Icon = icon;
    spec.IconSize = 76.0f;
    auto& button = ButtonBuilder::Create(body, name, spec);
    label = button.Label();
    return button;
}

// Layout only: no setting is read and no press is subscribed here, that is left to OnCreated.
// SetPanelParts copies the whole Parts, so it must come last, after every pointer has been filled
// in.
void SettingsPanel::BuildTemplate(Engine::GameObject& root) {
    const WindowFrame frame = WindowLayout::Build(root, "", {880.0f, 850.0f});
    auto& window = root.AddComponent<SettingsPanel>();
    window.SetParts(*frame.Container, frame.CloseButton);
    Parts parts;
    parts.TitleText = frame.Title;
    using S = ChangeSettingsButton::SettingsEnum;
    parts.MusicButton = &AddRow(*frame.Body, "MusicRow", -20.0f, "ui/icon_music", S::Music, parts.MusicText);
    parts.SoundButton = &AddRow(*frame.Body, "SoundsRow", -190.0f, "ui/icon_sound", S::Sounds, parts.SoundsText);
    parts.HapticsButton =
        &AddRow(*frame.Body, "VibrationRow", -360.0f, "ui/icon_vibration", S::Haptics, parts.VibrationText);
    parts.ConsentSettings = &AddButtonRow(*frame.Body, "ConsentSettingsButton", -545.0f, "ui/icon_shield",
                                          UIButton::ButtonStyle::Blue, parts.ConsentText);
    parts.RestorePurchasesButton = &AddButtonRow(*frame.Body, "RestorePurchasesButton", -690.0f, "ui/icon_shop",
                                                 UIButton::ButtonStyle::Purple, parts.RestorePurchasesText);
    // Hidden from the start, so the window keeps its short form unless CheckRestorePurchasesButton
    // finds a reason to show the button.
    parts.RestorePurchasesButton->gameObject().SetActive(false);
    // The container is kept because its height has to grow when the restore button appears.
    parts.Bg = frame.Container;
    window.SetPanelParts(parts);
}

// Every part is checked for null, so a panel that lacks some rows still wires the others. The
// switch lambdas capture nothing, as GameSettings and the analytics call are static; only the
// button subscriptions capture this, and they are held in members.
void SettingsPanel::OnCreated() {
    using S = ChangeSettingsButton::SettingsEnum;
    if (_parts.MusicButton)
        _parts.MusicButton->Init([] { return GameSettings::Music(); }, [](bool value) {
            // The value is stored before the event goes out, so analytics reports a setting that
            // has already been applied.
            GameSettings::SetMusic(value);
            SendChangedAnalyticsEvent(static_cast<int>(S::Music), value);
        });
    if (_parts.SoundButton)
        _parts.SoundButton->Init([] { return GameSettings::Sounds(); }, [](bool value) {
            GameSettings::SetSounds(value);
            SendChangedAnalyticsEvent(static_cast<int>(S::Sounds), value);
        });
    if (_parts.HapticsButton)
        _parts.HapticsButton->Init([] { return GameSettings::Haptics(); }, [](bool value) {
            GameSettings::SetHaptics(value);
            SendChangedAnalyticsEvent(static_cast<int>(S::Haptics), value);
        });
    if (_parts.ConsentSettings)
        _consentSubscription = _parts.ConsentSettings->PressButtonEvent.Subscribe([this] { ConsentSettingsClick(); });
    // Must run once per window: each successful call adds RestoreRowHeight to the panel, so a
    // second one would make it 200 taller instead of 100.
    CheckRestorePurchasesButton();
    if (_parts.TitleText) _parts.TitleText->SetText(LocKeys::Settings());
    if (_parts.SoundsText) _parts.SoundsText->SetText(LocKeys::Sounds());
    if (_parts.MusicText) _parts.MusicText->SetText(LocKeys::Music());
    if (_parts.VibrationText) _parts.VibrationText->SetText(LocKeys::Vibration());
    if (_parts.ConsentText) _parts.ConsentText->SetText(LocKeys::ConsentSettings());
    if (_parts.RestorePurchasesText) _parts.RestorePurchasesText->SetText(LocKeys::RestorePurchases());
}

void SettingsPanel::ConsentSettingsClick() { Services::Consent::ConsentService::ShowConsentForm(); }

// The store is looked up again at each press, and nothing happens without it. The restore runs on
// its own after Forget, so the panel neither waits for it nor shows its result.
void SettingsPanel::RestorePurchases() {
    auto* store = _diContainer ? _diContainer->TryResolve<Services::Economy::IAPService>() : nullptr;
    if (store) store->RestorePurchasesAsync().Forget();
}

// The order of the names must follow the numbers of SettingsEnum, since the callers pass the enum
// cast to int. Index 1 gives "Sounds"; -1 or 3 falls outside the table and gives "Unknown". A new
// setting needs both a name and a higher limit here.
void SettingsPanel::SendChangedAnalyticsEvent(int setting, bool value) {
    static constexpr const char* names[] = {"Music", "Sounds", "Haptics"};
    const char* name = setting >= 0 && setting < 3 ? names[setting] : "Unknown";
    Services::Analytics::GameAnalyticsService::Instance().OnGameSettingsChanged(name, value);
}

// Only stores that take restores by hand (Apple's) show the button; the panel grows to hold it.
void SettingsPanel::CheckRestorePurchasesButton() {
    auto* store = _diContainer ? _diContainer->TryResolve<Services::Economy::IAPService>() : nullptr;
    // With any of these missing the method leaves before subscribing, so the button stays hidden
    // and the panel keeps its size.
    if (!store || !store->ShouldShowRestorePurchasesButton() || !_parts.RestorePurchasesButton) return;
    _restoreSubscription = _parts.RestorePurchasesButton->PressButtonEvent.Subscribe([this] { RestorePurchases(); });
    _parts.RestorePurchasesButton->gameObject().SetActive(true);
    // Only the height changes, by the 100 of RestoreRowHeight; the width gets zero added.
    if (_parts.Bg) _parts.Bg->SetSizeDelta(_parts.Bg->SizeDelta() + glm::vec2(0.0f, RestoreRowHeight));
}

}  // namespace Game::Runtime::UI
