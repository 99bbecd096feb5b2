/*
 * Shows the coins earned while away and offers two larger payouts, one for gems and one for an ad.
 * BuildTemplate lays out the parts, OnInit resolves the services and sets the fixed texts, and
 * OnPostInit brings the amounts, times and three callbacks of one showing. Presses on both rows
 * meet in ClickOption, and closing goes through ClickClose; each just calls the stored callback,
 * so the paying is left to the caller. The ad row depends on two things: Refresh hides it when ads
 * are skipped, and a cover lies over it while no ad is ready. Service subscriptions last from
 * OnEnable to OnDisable.
 */
#include "hud/windows/flow/OfflineEarningsWindow.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/ads/AdsService.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/LocalizationExtension.h"
#include "shared/texts/SumExtensions.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/elements/UIProgressBarWithPercentage.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"
#include "hud/windows/flow/FlowTexts.h"
#include "economy/ui/shop/ShopViewItem.h"

#include <string>

namespace Game::Runtime::UI {

using Engine::Ui::RectTransform;
using Util::Extensions::LocalizationExtension;
using Util::Extensions::SumExtensions;

namespace {
constexpr glm::vec2 PanelSize{900.0f, 1170.0f};
constexpr glm::vec4 Ink{0.27f, 0.2f, 0.14f, 1.0f};
constexpr glm::vec4 CoinGold{0.85f, 0.55f, 0.05f, 1.0f};

// Anchored to the top centre of the body, so y is negative and counts downwards. The look's own
// size is the upper limit: a long translation shrinks, but a short one never grows beyond its
// style.
Engine::Ui::Text& Caption(RectTransform& body, const char* name, float y, std::string_view look, glm::vec4 color,
                          float height = 60.0f) {
    auto& text = UiLook::AddLabel(body, name, "", look, {780.0f, height}, {0.0f, y}, {0.5f, 1.0f});
    text.Color = color;
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = UiLook::Look(look).Size;
    return text;
}

// One way to collect more: the multiplier on the left, the coins it pays, and its button.
ShopViewItem& BuildOption(RectTransform& body, const char* name, float y, UIButton::ButtonStyle style) {
    auto& row = UiLook::Rect(name, body, {0.5f, 1.0f}, {800.0f, 170.0f}, {0.0f, y});
    UiLook::AddPanel(row, UiLook::PanelInset).RaycastTarget = false;
    auto& item = row.gameObject().AddComponent<ShopViewItem>();
    // The multiplier's tile is kept as the root of the old amount, so the item can treat the tile
    // and its text as one.
    auto& multiplier = UiLook::Rect("OldAmount", row, {0.0f, 0.5f}, {0.0f, 0.5f}, {190.0f, 110.0f}, {24.0f, 0.0f});
    UiLook::AddPanel(multiplier, UiLook::ButtonSpriteName(static_cast<int>(UIButton::ButtonStyle::Yellow))).RaycastTarget = false;
    item._oldAmount = &UiLook::AddLabel(multiplier, "Text", "", UiLook::ButtonTextLookName(static_cast<int>(UIButton::ButtonStyle::Yellow)),
                                        {180.0f, 100.0f}, {0.0f, 4.0f});
    item._oldAmount->Settings.AutoSize = true;
    item._oldAmount->Settings.MaxSize = 46.0f;
    item._oldAmountRoot = &multiplier.gameObject();
    auto& coin = UiLook::Rect("Coin", row, {0.0f, 0.5f}, {64.0f, 64.0f}, {260.0f, 0.0f});
    UiLook::AddIcon(coin, 0).RaycastTarget = false;
    // The coins between their icon (260..324) and the button (516..776).
    auto& amount = UiLook::Rect("Amount", row, {0.0f, 0.5f}, {0.0f, 0.5f}, {180.0f, 90.0f}, {332.0f, 0.0f});
    item._amount = &UiLook::AddLabel(amount, "Text", "", UiLook::TextWindowTitle, {180.0f, 90.0f});
    item._amount->Color = CoinGold;
    item._amount->Settings.AutoSize = true;
    item._amount->Settings.MaxSize = 52.0f;
    ButtonSpec buy;
    buy.Style = style;
    buy.Size = {260.0f, 124.0f};
    buy.Anchor = {1.0f, 0.5f};
    buy.Position = {-24.0f, 0.0f};
    buy.Text = " ";
    item._buyButton = &ButtonBuilder::Create(row, "BuyButton", buy);
    // The button's own label doubles as the price field, so the gem price or the ad text appears
    // on the button itself.
    item._price = item._buyButton->Label();
    return item;
}
}  // namespace

// Texts are left empty here, apart from the coins' "0" and the loading label; OnInit and
// OnPostInit fill the rest.
void OfflineEarningsWindow::BuildTemplate(Engine::GameObject& root) {
    const WindowFrame frame = WindowLayout::Build(root, "", PanelSize);
    auto& window = root.AddComponent<OfflineEarningsWindow>();
    window.SetParts(*frame.Container, frame.CloseButton);
    // The frame's title is used as the window's heading, so the frame is built with an empty one
    // and OnInit writes it.
    window._offlineText = frame.Title;
    auto& body = *frame.Body;

    window._earnedText = &Caption(body, "Earned", -40.0f, UiLook::TextWindowBody, Ink, 70.0f);
    // The coins on a bright tile.
    auto& tile = UiLook::Rect("Coins", body, {0.5f, 1.0f}, {620.0f, 200.0f}, {0.0f, -130.0f});
    UiLook::AddPanel(tile, UiLook::PanelInset, {1.0f, 0.95f, 0.75f, 1.0f}).RaycastTarget = false;
    auto& coin = UiLook::Rect("Coin", tile, {0.0f, 0.5f}, {130.0f, 130.0f}, {110.0f, 0.0f});
    UiLook::AddIcon(coin, 0).RaycastTarget = false;
    auto& coins = UiLook::Rect("Amount", tile, {0.0f, 0.5f}, {0.0f, 0.5f}, {380.0f, 150.0f}, {190.0f, 0.0f});
    window._coinsText = &UiLook::AddLabel(coins, "Text", "0", UiLook::TextHudValue, {380.0f, 150.0f});
    window._coinsText->Settings.AutoSize = true;
    window._coinsText->Settings.MaxSize = 110.0f;

    window._maxOfflineTimeText = &Caption(body, "MaxOfflineTime", -370.0f, UiLook::TextWindowBody, Ink);
    auto& track = UiLook::Rect("TimeProgressBar", body, {0.5f, 1.0f}, {700.0f, 70.0f}, {0.0f, -445.0f});
    UiLook::AddPanel(track, UiLook::PanelDark, {0.1f, 0.12f, 0.18f, 0.9f}).RaycastTarget = false;
    auto& fillRect = UiLook::Fill("Fill", track, 6.0f);
    auto& fill = fillRect.gameObject().AddComponent<Engine::Ui::Image>();
    fill.SetSprite(UiLook::Sprite(UiLook::ButtonSpriteName(static_cast<int>(UIButton::ButtonStyle::Green))));
    fill.RaycastTarget = false;
    auto& time = UiLook::AddLabel(track, "Time", "", UiLook::TextWidget, {680.0f, 64.0f});
    time.Settings.AutoSize = true;
    time.Settings.MaxSize = 38.0f;
    // The bar drives the fill image and the time label made above, so both must exist before
    // SetParts.
    window._timeProgressBar = &track.gameObject().AddComponent<UIProgressBarWithPercentage>();
    window._timeProgressBar->SetParts(fill, &time);

    window._getMoreText = &Caption(body, "GetMore", -560.0f, UiLook::TextWindowTitle, Ink, 70.0f);
    window._multiplyByGemsItem = &BuildOption(body, "MultiplyByGems", -650.0f, UIButton::ButtonStyle::Pink);
    // The rows are 190 apart and 170 high, which leaves a gap of 20 between them.
    window._multiplyByAdsItem = &BuildOption(body, "MultiplyByAds", -840.0f, UIButton::ButtonStyle::Green);

    // Over the ad option while no ad is ready.
    auto* adsRow = window._multiplyByAdsItem->gameObject().GetComponent<RectTransform>();
    // As a child of the ad row, the overlay disappears together with the row when Refresh hides
    // it. It is made after the row's own parts, so it lies over the button.
    auto& overlay = UiLook::Fill("LoadingOverlay", *adsRow);
    UiLook::AddPanel(overlay, UiLook::PanelInset, {0.55f, 0.57f, 0.62f, 0.85f});  // catches the taps
    auto& loading = UiLook::AddLabel(overlay, "Text", LocKeys::Loading(), UiLook::TextWindowTitle, {600.0f, 90.0f});
    loading.RaycastTarget = false;
    window._loadingOverlay = &overlay.gameObject();
}

// Both services are optional and may stay null. Without player features the ad row stays visible,
// and without an ads service it stays covered, since no ad can be reported ready.
void OfflineEarningsWindow::OnInit() {
    _playerFeatures = _diContainer ? _diContainer->TryResolve<Services::Economy::PlayerFeatures>() : nullptr;
    _adsService = _diContainer ? _diContainer->TryResolve<Services::Economy::AdsService>() : nullptr;
    if (_earnedText) _earnedText->SetText(LocKeys::YouEarnedWhileYouWereAway());
    if (_offlineText) _offlineText->SetText(LocKeys::OfflineEarnings());
    if (_maxOfflineTimeText) _maxOfflineTimeText->SetText(LocKeys::MaxOfflineRewardTime());
    if (_getMoreText) _getMoreText->SetText(LocKeys::GetMore());
    // The multipliers on the rows are those of the design, 3 and 2.
    if (_multiplyByGemsItem) _multiplyByGemsItem->SetOldAmount(FlowTexts::Format("OfflineEarningsWindow", LocKeys::GetX0(), 3));
    if (_multiplyByAdsItem) {
        _multiplyByAdsItem->SetOldAmount(FlowTexts::Format("OfflineEarningsWindow", LocKeys::GetX0(), 2));
        _multiplyByAdsItem->SetPrice(LocalizationExtension::AdsButtonText());
    }
    // The indexes 0 for gems and 1 for ads are what ClickOption tells the rows apart by, so they
    // must change together with it.
    if (_multiplyByGemsItem) _multiplyByGemsItem->Init(0, [this](int32_t index, glm::vec3) { ClickOption(index); });
    if (_multiplyByAdsItem) _multiplyByAdsItem->Init(1, [this](int32_t index, glm::vec3) { ClickOption(index); });
    // Bound to the window's close event rather than to the close button, so the close callback
    // runs whenever that event is raised.
    _closeSubscription = OnCloseEvent.Subscribe([this](BaseUIWindow&) { ClickClose(); });
}

// The handlers go into _shown, which OnDisable clears, so a hidden window does not react and a
// reopened one does not subscribe twice.
void OfflineEarningsWindow::OnEnable() {
    if (_playerFeatures) _shown += _playerFeatures->OnStateChanged.Subscribe([this] { Refresh(); });
    if (_adsService) _shown += _adsService->OnRewardedAvailabilityChanged.Subscribe([this](bool available) {
        SetLoadingAds(available);
    });
    // The ad setting may have changed while the window was hidden and not listening, so the row is
    // brought up to date at once.
    Refresh();
    // An ad loaded before the window opened raises no change: the row shows what is true now.
    SetLoadingAds(_adsService && _adsService->IsRewardedAvailable());
}

// The ads start serving some time into play without reporting a change of availability, so
// while the row is covered it looks again each frame.
void OfflineEarningsWindow::Update() {
    // Uncovering the row makes the first test fail, so the polling stops by itself until the row
    // is covered again.
    if (_loadingOverlay && _loadingOverlay->ActiveSelf() && _adsService && _adsService->IsRewardedAvailable())
        SetLoadingAds(true);
}

void OfflineEarningsWindow::OnDisable() {
    _shown.Clear();
    // The next opening starts covered until an ad is reported ready or the row is pressed.
    if (_loadingOverlay) _loadingOverlay->SetActive(true);
}

// Only an explicit SkipAds hides the row. It runs on each state change, so the row goes away even
// if ads become skipped while the window is open.
void OfflineEarningsWindow::Refresh() {
    const bool skipAds = _playerFeatures && _playerFeatures->SkipAds();
    if (_multiplyByAdsItem) _multiplyByAdsItem->gameObject().SetActive(!skipAds);
}

// The argument is the opposite of what the name suggests: true means an ad is ready and removes
// the cover, false puts it on.
void OfflineEarningsWindow::SetLoadingAds(bool available) {
    if (_loadingOverlay) _loadingOverlay->SetActive(!available);
}

// Stores the callbacks of this showing in place of the previous ones. They take no amount, so what
// the window displays does not decide what is paid.
void OfflineEarningsWindow::OnPostInit(int32_t reward, int32_t passedSeconds, int32_t maxSeconds, int32_t gemsMultiplier,
                                       int32_t gemsPrice, int32_t adsMultiplier, std::function<void()> gemsClicked,
                                       std::function<void()> adsClicked, std::function<void()> closeClicked) {
    // The reward is scaled once, and both options multiply this result, so the three sums stay in
    // proportion: 1000 shown gives 3000 at a multiplier of 3 and 2000 at 2. The products are
    // computed in 64 bits, as they can exceed the range of the 32-bit reward.
    const int64_t shown = SumExtensions::Multiply(reward);
    if (_coinsText) _coinsText->SetText(SumExtensions::GetPriceNoSprite(shown));
    if (_timeProgressBar) {
        // Both values become floats first, since whole-number division would give 0 for any time
        // below the maximum; 3600 of 7200 seconds gives 0.5. A maximum of 0 or less shows an empty
        // bar instead of dividing by it.
        _timeProgressBar->SetProgress(maxSeconds > 0 ? static_cast<float>(passedSeconds) / static_cast<float>(maxSeconds) : 0.0f);
        _timeProgressBar->SetText(LocalizationExtension::FormatTimeVerbose(passedSeconds) + "/" +
                                  LocalizationExtension::FormatTimeVerbose(maxSeconds));
    }
    if (_multiplyByGemsItem) {
        _multiplyByGemsItem->SetPrice(SumExtensions::GetGemsPrice(gemsPrice));
        _multiplyByGemsItem->SetAmount(SumExtensions::GetPriceNoSprite(shown * gemsMultiplier));
    }
    if (_multiplyByAdsItem) _multiplyByAdsItem->SetAmount(SumExtensions::GetPriceNoSprite(shown * adsMultiplier));
    _multiplyByGemsClick = std::move(gemsClicked);
    _multiplyByAdsClick = std::move(adsClicked);
    _closeClick = std::move(closeClicked);
}

// An index other than 0 or 1 does nothing, and a callback that was not supplied is skipped.
void OfflineEarningsWindow::ClickOption(int32_t index) {
    if (index == 1) {
        // Availability is read again at the press, so the cover returns if the ad is gone. The
        // callback runs either way, which leaves the handling of a missing ad to the caller.
        SetLoadingAds(_adsService && _adsService->IsRewardedAvailable());
        if (_multiplyByAdsClick) _multiplyByAdsClick();
    } else if (index == 0) {
        if (_multiplyByGemsClick) _multiplyByGemsClick();
    }
}

// The check matters when the window closes before OnPostInit has supplied a callback: calling an
// empty std::function would throw.
void OfflineEarningsWindow::ClickClose() {
    if (_closeClick) _closeClick();
}

}  // namespace Game::Runtime::UI
