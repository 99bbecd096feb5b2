/*
 * Runs a single upgrade menu that is built once, hidden, and then pointed at one station after
 * another. Show stores the station, fills the rows through UpdateView, listens for a change of
 * build task and plays the opening tween. Hide undoes this in turn and switches the object off
 * when the closing tween ends. _station doubles as the open flag: UpdateView and Hide do nothing
 * while it is null, so it has to be set before the view is filled.
 */
#include "hud/windows/progress/StationMenuPopup.h"

#include "frame/remote/RemoteConfigService.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "shared/util/extensions/UIExtensions.h"
#include "stations/StationController.h"
#include "stations/StationUpgradeProvider.h"
#include "stations/view/SafeFormat.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "stations/ui/ProgressionView.h"
#include "world/audio/AudioManager.h"

#include <algorithm>

namespace Game::Runtime::UI {

using Gameplay::Stations::SafeFormat;
using Util::Extensions::SumExtensions;
using Util::Extensions::UIExtensions;

namespace {
constexpr glm::vec2 PanelSize{900.0f, 1000.0f};
constexpr glm::vec4 NextGreen{0.18f, 0.6f, 0.16f, 1.0f};
constexpr glm::vec4 Ink{0.24f, 0.2f, 0.16f, 1.0f};

// Builds one inset strip with a label, the present figure, an arrow and the next figure. The two
// figures start empty and are filled by UpdateView; the label is set once in Build.
StationMenuPopup::Row BuildRow(Engine::Ui::RectTransform& panel, const char* name, float y) {
    auto& rect = UiLook::Rect(name, panel, {0.5f, 1.0f}, {PanelSize.x - 80.0f, 120.0f}, {0.0f, y});
    UiLook::AddPanel(rect, UiLook::PanelInset).RaycastTarget = false;
    StationMenuPopup::Row row;
    row.Root = &rect.gameObject();
    row.Label = &UiLook::AddLabel(rect, "Label", "", UiLook::TextWindowBody, {300.0f, 100.0f}, {-250.0f, 0.0f});
    row.Label->Settings.Bold = true;
    row.Label->Settings.AutoSize = true;
    row.Label->Settings.MaxSize = 42.0f;
    row.Label->Color = Ink;
    row.Current = &UiLook::AddLabel(rect, "Current", "", UiLook::TextWindowTitle, {200.0f, 100.0f}, {50.0f, 0.0f});
    row.Current->Settings.AutoSize = true;
    row.Current->Settings.MaxSize = 50.0f;
    UiLook::AddLabel(rect, "Arrow", ">", UiLook::TextWindowTitle, {50.0f, 100.0f}, {170.0f, 0.0f});
    row.Next = &UiLook::AddLabel(rect, "Next", "", UiLook::TextWindowTitle, {200.0f, 100.0f}, {300.0f, 0.0f});
    row.Next->Settings.AutoSize = true;
    row.Next->Settings.MaxSize = 50.0f;
    row.Next->Color = NextGreen;
    return row;
}
}  // namespace

StationMenuPopup& StationMenuPopup::Build(Engine::Ui::RectTransform& parent) {
    auto& root = UiLook::Fill("StationMenuPopup", parent);
    auto& popup = root.gameObject().AddComponent<StationMenuPopup>();
    // A tap on the dimmed world closes the menu.
    ButtonSpec background;
    // Made before the panel so that the panel, a later sibling, lies over it. Its size reaches far
    // beyond the panel, so taps around the panel land here.
    background.Style = UIButton::ButtonStyle::Simple;
    background.Size = {4000.0f, 6000.0f};
    popup._closeBgButton = &ButtonBuilder::Create(root, "CloseBackground", background);
    if (auto* image = popup._closeBgButton->gameObject().GetComponent<Engine::Ui::Image>()) image->Color = {0.03f, 0.05f, 0.1f, 0.35f};

    auto& panel = UiLook::Rect("Panel", root, {0.5f, 0.5f}, PanelSize, {0.0f, -120.0f});
    UiLook::AddPanel(panel, UiLook::PanelWindow);
    popup._panelBackground = &panel;
    auto& ribbon = UiLook::Rect("TitleRibbon", panel, {0.5f, 1.0f}, {0.5f, 0.5f}, {PanelSize.x * 0.8f, 120.0f}, {0.0f, -6.0f});
    UiLook::AddPanel(ribbon, UiLook::ButtonSpriteName(3)).RaycastTarget = false;
    popup._title = &UiLook::AddLabel(ribbon, "Title", "", UiLook::TextWindowTitle, {PanelSize.x * 0.8f - 60.0f, 96.0f}, {0.0f, 4.0f});
    popup._title->Settings.AutoSize = true;
    popup._title->Settings.MaxSize = UiLook::Look(UiLook::TextWindowTitle).Size;

    // The order is fixed: UpdateView and the header's accessors address capacity, coins and
    // resource as 0, 1 and 2. Rows are 120 high and set 140 apart, which leaves gaps of 20.
    popup._rows[0] = BuildRow(panel, "Capacity", -150.0f);
    popup._rows[1] = BuildRow(panel, "IncomeCoins", -290.0f);
    popup._rows[2] = BuildRow(panel, "IncomeResource", -430.0f);
    popup._rows[0].Label->SetText(LocKeys::Capacity());
    popup._rows[1].Label->SetText(LocKeys::Income());
    popup._rows[2].Label->SetText(SafeFormat(LocKeys::Per0(), std::string("<sprite=1>")));

    popup._progressionView = &ProgressionView::Build(panel, "ProgressionView", PanelSize.x - 80.0f, {0.0f, -300.0f}, true);
    popup._progressionView->SetButtonText(LocKeys::Upgrade());

    ButtonSpec close;
    close.Style = UIButton::ButtonStyle::Red;
    close.Size = {96.0f, 96.0f};
    close.Anchor = {1.0f, 1.0f};
    close.Position = {-10.0f, -10.0f};
    close.Icon = "ui/icon_close";
    popup._closeButton = &ButtonBuilder::Create(panel, "CloseButton", close);
    // Both buttons lead to Hide, and the popup holds the subscriptions itself, so the captured
    // reference is used no longer than the popup keeps them.
    popup._presses += popup._closeButton->PressButtonEvent.Subscribe([&popup] { popup.Hide(); });
    popup._presses += popup._closeBgButton->PressButtonEvent.Subscribe([&popup] { popup.Hide(); });
    root.gameObject().SetActive(false);
    return popup;
}

// May be called while the menu is already open for another station; the new station then replaces
// the old one without a Hide in between.
void StationMenuPopup::Show(Gameplay::Stations::StationController& station, bool showHint) {
    _station = &station;
    gameObject().SetActive(true);
    UpdateView();
    if (showHint) ShowHint();
    // Dropped first so that a station shown earlier can no longer refresh the menu, even if the
    // new one has no provider.
    _providerSubscription = {};
    if (auto* provider = station.UpgradeViewModel())
        _providerSubscription = provider->OnUpdateProgressionTask.Subscribe([this](Gameplay::Stations::ProgressionTask*) {
            // UpdateView rebinds only when there is a current task, so without this the view would
            // stay bound to the old task once the provider has none.
            if (_progressionView) _progressionView->Unbind();
            UpdateView();
        });
    // A closing tween still under way would switch the object off at its end, so reopening within
    // those 0.2 seconds has to stop it first.
    UIExtensions::KillActive(_tween);
    if (_panelBackground) {
        _panelBackground->transform().SetLocalScale(glm::vec3(0.3f));
        // OutBack carries the panel a little past full size before it settles at 1.
        _tween = Engine::TweenShortcuts::Scale(_panelBackground->transform(), 1.0f, 0.2f)->SetEase(Engine::Ease::OutBack);
    }
    if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->PlayOpenWindowSound();
    Services::Analytics::GameAnalyticsService::Instance().OnStationUpgradeButtonClicked(station.StationID());
}

void StationMenuPopup::UpdateView() {
    if (!_station) return;
    auto* provider = _station->UpgradeViewModel();
    // The title names the level the upgrade leads to, and never less than 2: levels 0 and 1 both
    // give 2, level 4 gives 5.
    const int32_t next = std::max(2, _station->Level() + 1);
    if (_title) _title->SetText(SafeFormat(LocKeys::UpgradeTo0Level1(), std::string("<color=green>"), next));
    if (provider) {
        // The provider returns each figure as a pair, the present value first and the value after
        // the upgrade second.
        const auto [capacityNow, capacityNext] = provider->Capacity();
        _rows[0].Current->SetText(SumExtensions::GetPriceNoSprite(capacityNow) + "<sprite=1>");
        _rows[0].Next->SetText(SumExtensions::GetPriceNoSprite(capacityNext) + "<sprite=1>");
        const auto [coinsNow, coinsNext] = provider->TicketPrices();
        _rows[1].Current->SetText(SumExtensions::GetPriceCoins(coinsNow));
        _rows[1].Next->SetText(SumExtensions::GetPriceCoins(coinsNext));
        const auto [produceNow, produceNext] = provider->Resource();
        _rows[2].Current->SetText(SumExtensions::GetPriceResource(produceNow));
        _rows[2].Next->SetText(SumExtensions::GetPriceResource(produceNext));
        if (auto* task = provider->CurrentTask(); task && _progressionView) {
            // UpdateView can run again for the same task, so the old binding is released before a
            // new one is made.
            _progressionView->Unbind();
            _progressionView->Bind(*task);
        }
    }
    // The flag is read at every update, and a hidden row still has its texts filled, so it is up
    // to date when it appears.
    if (_rows[2].Root) _rows[2].Root->SetActive(Services::RemoteConfig::RemoteConfigService::ShowResources());
}

void StationMenuPopup::ShowHint() {
    if (_progressionView) _progressionView->ShowHint();
}

void StationMenuPopup::HideHint() {
    if (_progressionView) _progressionView->HideHint();
}

void StationMenuPopup::Hide() {
    // A second tap during the closing tween ends here, so neither the tween nor the sound starts
    // again.
    if (!_station) return;
    if (_progressionView) _progressionView->Unbind();
    HideHint();
    _providerSubscription = {};
    // From here IsOpen reports false, although the panel is still visible and shrinking for 0.2
    // seconds.
    _station = nullptr;
    UIExtensions::KillActive(_tween);
    // The tween's callback holds a handle instead of this, since the object may be gone by the
    // time the tween completes.
    Engine::Handle<Engine::GameObject> self(gameObject());
    if (_panelBackground)
        _tween = Engine::TweenShortcuts::Scale(_panelBackground->transform(), 0.3f, 0.2f)
                     ->SetEase(Engine::Ease::InBack)
                     ->OnComplete([self] {
                         if (auto* o = self.Get()) o->SetActive(false);
                     });
    else
        gameObject().SetActive(false);
    if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->PlayCloseWindowSound();
}

// Stopping the tween keeps it from scaling a panel that is being destroyed along with the popup.
void StationMenuPopup::OnDestroy() {
    _providerSubscription = {};
    _presses.Clear();
    if (_tween) _tween->Kill();
}

}  // namespace Game::Runtime::UI
