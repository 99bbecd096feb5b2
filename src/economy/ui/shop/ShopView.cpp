/*
 * Fills the coin and gem rows and starts their purchases. Awake binds each row to its array index,
 * which then selects the pack both for display and for buying. OnEnable prepares the coin packs
 * and draws both sections. After that, feature and price changes redraw the gem rows alone, until
 * OnDisable drops the subscriptions. A coin purchase is awaited here so that a refusal can lead to
 * the gem section, while a gem purchase is left to its system.
 */
#include "economy/ui/shop/ShopView.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/shop/ShopCoinsPacksSystem.h"
#include "economy/shop/ShopGemsSystem.h"
#include "economy/store/IapPriceService.h"
#include "economy/store/IapPurchase.h"
#include "platform/async/Async.h"
#include "platform/di/Container.h"
#include "platform/text/RichText.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "economy/ui/shop/ShopViewItem.h"
#include "economy/ui/shop/ShopWindow.h"
#include "world/audio/AudioManager.h"

namespace Game::Runtime::UI {

using Util::Extensions::SumExtensions;

void ShopView::InjectDependencies(Engine::Di::Container& container) {
    _coinsPacks = container.TryResolve<Services::Economy::ShopCoinsPacksSystem>();
    _gemsPacks = container.TryResolve<Services::Economy::ShopGemsSystem>();
    _features = container.TryResolve<Services::Economy::PlayerFeatures>();
    _prices = container.TryResolve<Services::Economy::IapPriceService>();
}

void ShopView::Awake() {
    for (size_t i = 0; i < _coinsItems.size(); ++i)
        if (auto* row = _coinsItems[i])
            row->Init(static_cast<int32_t>(i), [this](int32_t index, glm::vec3 from) { BuyCoins(index, from).Forget(); });
    for (size_t i = 0; i < _gemsItems.size(); ++i)
        if (auto* row = _gemsItems[i])
            row->Init(static_cast<int32_t>(i), [this](int32_t index, glm::vec3 from) { BuyGems(index, from); });
    if (_coinsTitle) _coinsTitle->SetText(LocKeys::Coins());
    if (_gemsTitle) _gemsTitle->SetText(LocKeys::Gems());
    if (_topSalesText) _topSalesText->SetText(LocKeys::TopSales());
    if (_bestValueText) _bestValueText->SetText(LocKeys::BestValue());
}

void ShopView::OnEnable() {
    // Only the gem rows depend on these two sources: the no-ads mark on the player's features, the
    // price text on the store.
    if (_features) _shown += _features->OnStateChanged.Subscribe([this] { RefreshGems(); });
    if (_prices) _shown += _prices->OnPriceChanged.Subscribe([this] { RefreshGems(); });
    // The packs are sized by this call, so it has to come before RefreshCoins, or the rows would
    // show the sizes of the last opening.
    if (_coinsPacks) _coinsPacks->OpenShop();
    RefreshCoins();
    RefreshGems();
}

void ShopView::OnDisable() { _shown.Clear(); }

void ShopView::RefreshCoins() {
    if (!_coinsPacks) return;
    for (size_t i = 0; i < _coinsItems.size(); ++i) {
        auto* row = _coinsItems[i];
        if (!row) continue;
        const auto& pack = _coinsPacks->GetShopItem(static_cast<int32_t>(i));
        row->SetPrice(SumExtensions::GetGemsPrice(pack.GemsPrice));
        row->SetAmount(SumExtensions::GetPriceNoSprite(SumExtensions::Multiply(pack.Amount())));
    }
}

void ShopView::RefreshGems() {
    if (!_gemsPacks) return;
    // Without the features service the player counts as not owning no-ads, so the mark stays on
    // the packs that give it.
    const bool ownsNoAds = _features && _features->NoAds();
    for (size_t i = 0; i < _gemsItems.size(); ++i) {
        auto* row = _gemsItems[i];
        if (!row) continue;
        const auto& pack = _gemsPacks->GetShopItem(static_cast<int32_t>(i));
        row->SetAmount(std::to_string(pack.Gems));
        // The old amount appears only when it is strictly smaller: 400 before 500 is shown crossed
        // out, while 500 before 500 is hidden. Hiding is explicit because an earlier refresh may
        // have shown it.
        if (pack.OldGems < pack.Gems)
            row->SetOldAmount(std::to_string(pack.OldGems));
        else
            row->HideOldAmount();
        // Store prices are outside text.
        if (pack.Iap) row->SetPrice(Engine::RichText::Escape(pack.Iap->Price));
        // The mark goes away once no-ads is owned, even though the pack is still on sale.
        row->SetNoAdsVisibility(pack.GivesNoAds && !ownsNoAds);
    }
}

void ShopView::BuyGems(int32_t index, glm::vec3 from) {
    // Nothing waits for the result, so a gem purchase that fails brings no sound or scroll from
    // this view.
    if (_gemsPacks) _gemsPacks->BuyGemsPack(index, from, "shop").Forget();
}

Engine::Task<void> ShopView::BuyCoins(int32_t index, glm::vec3 from) {
    if (!_coinsPacks) co_return;
    // The view can be destroyed during the wait. The handle tells so afterwards, and it must be
    // checked before any member is used after the co_await.
    Engine::Handle<ShopView> self(this);
    auto* window = _shopWindow;
    // The answer comes at once when the gems are short; a bought pack waits for its icons.
    const bool bought = co_await _coinsPacks->BuyPack(index, from);
    if (bought || !self) co_return;
    if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->PlayFailUpgradeSound();
    if (window) window->ScrollToSection(ShopWindow::ShopSection::Gems);
}

}  // namespace Game::Runtime::UI
