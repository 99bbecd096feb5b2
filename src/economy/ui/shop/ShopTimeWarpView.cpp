/*
 * Offers time warps in rows that either sell a warp for gems or use up a stored one. Row i stands
 * for entry i of TimeWarpConfig::Shop::Offers, and Refresh chooses its state by the stored count.
 * Both Buy and Use hand the warp's length in minutes to the use presentation, which runs the warp.
 * Stock changes are followed only while the view is enabled, remote config changes from injection
 * until destruction.
 */
#include "economy/ui/shop/ShopTimeWarpView.h"

#include "economy/timewarp/ITimeWarpUsePresentation.h"
#include "economy/timewarp/TimeWarpConfig.h"
#include "economy/timewarp/TimeWarpService.h"
#include "economy/wallet/CurrencyService.h"
#include "frame/constants/GameConstants.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Text.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/LocalizationExtension.h"
#include "shared/texts/SumExtensions.h"
#include "economy/ui/shop/ShopWindow.h"
#include "economy/ui/shop/TimeWarpShopItem.h"
#include "world/audio/AudioManager.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

using Services::Economy::TimeWarpConfig;
using Services::RemoteConfig::RemoteConfigService;

void ShopTimeWarpView::InjectDependencies(Engine::Di::Container& container) {
    _service = container.TryResolve<Services::Economy::TimeWarpService>();
    _currencyService = container.TryResolve<Services::Economy::CurrencyService>();
    _usePresentation = container.TryResolve<Services::Economy::ITimeWarpUsePresentation>();
    // Unlike _stock, this subscription is kept through OnDisable, so the offers root can be
    // switched back on while this view is disabled.
    _remote = RemoteConfigService::OnRemoteStateChanged.Subscribe([this] { UpdateVisibility(); });
    UpdateVisibility();
}

void ShopTimeWarpView::Awake() {
    // The loop stops at the shorter of the two arrays, so a row without an offer gets no handlers
    // and an offer without a row is not shown.
    for (size_t i = 0; i < _items.size() && i < TimeWarpConfig::Shop::Offers.size(); ++i) {
        auto* item = _items[i];
        if (!item) continue;
        item->Init(static_cast<int32_t>(i), [this](int32_t index) { Buy(index); }, [this](int32_t index) { Use(index); });
        const auto& offer = TimeWarpConfig::Shop::Offers[i];
        // The formatter takes seconds, so a 10-minute warp is passed as 600.
        item->SetTime("<sprite=2> " + Util::Extensions::LocalizationExtension::FormatTimeDigital(offer.Warp.Minutes * 60));
    }
    if (_title) _title->SetText(LocKeys::TimeWarps());
}

void ShopTimeWarpView::OnEnable() {
    if (_service) _stock = _service->OnChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void ShopTimeWarpView::OnDisable() { _stock.Reset(); }

void ShopTimeWarpView::OnDestroy() { _remote.Reset(); }

void ShopTimeWarpView::UpdateVisibility() {
    if (_offersRoot) _offersRoot->SetActive(RemoteConfigService::TimeWarp);
}

void ShopTimeWarpView::Refresh() {
    for (size_t i = 0; i < _items.size() && i < TimeWarpConfig::Shop::Offers.size(); ++i) {
        auto* item = _items[i];
        if (!item) continue;
        const auto& offer = TimeWarpConfig::Shop::Offers[i];
        // Stock is looked up by the warp's length, not by the row's index. Without the service the
        // count is 0 and each row offers to buy.
        const int32_t count = _service ? _service->GetCount(offer.Warp.Minutes) : 0;
        if (count > 0)
            item->SetUseState(count);
        else
            item->SetBuyState(Util::Extensions::SumExtensions::GetGemsPrice(offer.GemsPrice));
    }
}

void ShopTimeWarpView::Buy(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= TimeWarpConfig::Shop::Offers.size()) return;
    const auto& offer = TimeWarpConfig::Shop::Offers[static_cast<size_t>(index)];
    if (!_currencyService || !_usePresentation) return;
    // The gems are taken when the warp's reward is granted, not before: a warp whose window is
    // never collected costs nothing.
    if (_currencyService->Gems() < offer.GemsPrice) {
        if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->PlayFailUpgradeSound();
        if (_shopWindow) _shopWindow->ScrollToSection(ShopWindow::ShopSection::Gems);
        return;
    }
    // The callback runs when the reward is granted, so it holds copies of the numbers and the
    // currency service's pointer instead of this view. The service must live until then.
    auto* currency = _currencyService;
    const int32_t minutes = offer.Warp.Minutes;
    const int32_t price = offer.GemsPrice;
    _usePresentation->UseImmediate(minutes, [currency, minutes, price] {
        // The balance may have dropped since the check above, so the removal can still fail. It
        // then answers false, and no spending is reported.
        if (!currency->TryRemoveGems(price)) return false;
        Services::Analytics::GameAnalyticsService::Instance().HardSpent(
            Data::GameConstants::HardGems::Action::TimeWarp, fmt::format("time_warp_{0}", minutes), price);
        return true;
    });
}

void ShopTimeWarpView::Use(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= TimeWarpConfig::Shop::Offers.size() || !_usePresentation) return;
    // A stored warp costs no gems, so there is no balance check and no payment callback.
    _usePresentation->TryUseStored(TimeWarpConfig::Shop::Offers[static_cast<size_t>(index)].Warp.Minutes);
}

}  // namespace Game::Runtime::UI
