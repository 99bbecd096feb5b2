/*
 * Feeds the HUD's coin, gem and level texts from the economy and train services and opens the shop
 * from the buy buttons. InjectDependencies resolves the services and passes them to Construct,
 * which subscribes to the coin sources; Init must come after that, since it returns at once while
 * _isInit is false. Init then fills the counters, follows level and gems, and wires the buttons if
 * it is given a shop. Coin updates come from the reward wallet when there is one, otherwise from
 * the train's stats.
 */
#include "train/player/PlayerStatsViewPanel.h"

#include "economy/wallet/CurrencyService.h"
#include "economy/wallet/LocationResourcesService.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "economy/ui/shop/ShopWindow.h"
#include "platform/di/Container.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "train/stats/TrainStatsService.h"

#include <string>

namespace Game::Runtime::Gameplay::Player::View {

using Util::Extensions::SumExtensions;

void PlayerStatsViewPanel::Construct(Train::Stats::TrainStatsService& trainStatsInfo,
                                     Data::Providers::LocationDataProvider& locations,
                                     Services::Economy::CurrencyService& currencyService,
                                     Data::Providers::TrainStatsDataProvider* trainStatsData) {
    _trainStatsInfo = &trainStatsInfo;
    _locationDataProvider = &locations;
    _currencyService = &currencyService;
    _trainStatsData = trainStatsData;
    if (_lvlText) _lvlText->SetText(::LocKeys::Lvl());
    // This report and the coin event below both end in OnChangeTrainState, which reads the balance
    // again instead of using the event's value, so the choice between reward wallet and train
    // stats is made in one place.
    _trainStateSubscription = _trainStatsInfo->OnAllChangeTrainStateEvent.Subscribe([this] { OnChangeTrainState(); });
    // Coins also change outside the train's state report (spending, welcome bonus, rewards): the
    // counter shows every new balance in the frame it is set.
    if (_trainStatsData)
        _currencySubscription = _trainStatsData->ChangeCurrencyEvent.Subscribe([this](int32_t) { OnChangeTrainState(); });
    _isInit = true;
}

void PlayerStatsViewPanel::InjectDependencies(Engine::Di::Container& container) {
    auto* stats = container.TryResolve<Train::Stats::TrainStatsService>();
    auto* locations = container.TryResolve<Data::Providers::LocationDataProvider>();
    auto* currency = container.TryResolve<Services::Economy::CurrencyService>();
    // These three are required: without one of them Construct is not called, _isInit stays false
    // and Init does nothing. The stats data provider and the reward wallet may be null.
    if (!stats || !locations || !currency) {
        Engine::Log::Warning("[PlayerStatsViewPanel] Missing services: the counters stay as they are");
        return;
    }
    Construct(*stats, *locations, *currency, container.TryResolve<Data::Providers::TrainStatsDataProvider>());
    SetRewardWallet(container.TryResolve<Services::Economy::LocationResourcesService>());
}

void PlayerStatsViewPanel::SetRewardWallet(Services::Economy::LocationResourcesService* wallet) {
    _rewardWallet = wallet;
    // The old wallet's subscription goes first, so passing null leaves none behind and the next
    // update reads the train's stats again.
    _rewardSubscription = {};
    if (_rewardWallet) _rewardSubscription = _rewardWallet->OnChanged.Subscribe([this](int32_t shown) { OnChangeCurrency(shown); });
}

void PlayerStatsViewPanel::Init(Runtime::UI::ShopWindow* shop) {
    if (!_isInit) return;
    _levelSubscription =
        _locationDataProvider->LevelUpdateEvent.Subscribe([this](int32_t level, bool delayed) { UpdateProgressionBar(level, delayed); });
    OnChangeTrainState();
    UpdateProgressionBar();
    OnGemsChanged(_currencyService->ShownGems());
    _gemsSubscription = _currencyService->OnGemsChanged.Subscribe([this](int32_t gems) { OnGemsChanged(gems); });
    _shop = shop;
    // Without a shop the buttons keep their current state and wiring.
    if (!_shop) return;
    // Dropping earlier presses keeps a repeated Init from opening the shop twice for one click.
    _buyPresses.Clear();
    if (_moneyBuyButton) {
        _buyPresses += _moneyBuyButton->OnClick.Subscribe([this] { OpenCoinsShop(); });
        _moneyBuyButton->gameObject().SetActive(true);
    }
    if (_gemsBuyButton) {
        _buyPresses += _gemsBuyButton->OnClick.Subscribe([this] { OpenGemsShop(); });
        _gemsBuyButton->gameObject().SetActive(true);
    }
}

namespace {
// The handle and the string are taken by value because the caller forgets the task and returns
// while Show may still be running. Exceptions end here for the same reason: nobody awaits the
// result. Cancellation is a normal end and is not logged.
Engine::Task<void> OpenShopAt(Engine::Handle<Runtime::UI::ShopWindow> shop, std::string context, Runtime::UI::ShopWindow::ShopSection section) {
    try {
        if (!shop) co_return;
        co_await shop->Show(std::move(context));
        // The window may have been destroyed during the wait, so the handle is tested again before
        // scrolling.
        if (shop) shop->ScrollToSection(section);
    } catch (const Engine::OperationCanceled&) {
    } catch (const std::exception& e) {
        Engine::Log::Error("[PlayerStatsViewPanel] The shop did not open: {}", e.what());
    }
}
}  // namespace

void PlayerStatsViewPanel::OpenCoinsShop() {
    if (_shop) OpenShopAt(Engine::Handle<Runtime::UI::ShopWindow>(_shop), std::string(Runtime::UI::ShopWindow::Coins), Runtime::UI::ShopWindow::ShopSection::Coins).Forget();
}

void PlayerStatsViewPanel::OpenGemsShop() {
    if (_shop) OpenShopAt(Engine::Handle<Runtime::UI::ShopWindow>(_shop), std::string(Runtime::UI::ShopWindow::Gems), Runtime::UI::ShopWindow::ShopSection::Gems).Forget();
}

// Drops the subscriptions made by Construct and SetRewardWallet. A later Init does not bring them
// back.
void PlayerStatsViewPanel::Clear() {
    if (!_isInit) return;
    _trainStateSubscription = {};
    _currencySubscription = {};
    _rewardSubscription = {};
}

void PlayerStatsViewPanel::OnChangeTrainState() {
    if (_rewardWallet)
        OnChangeCurrency(_rewardWallet->ShownCurrency());
    else if (_trainStatsInfo)
        OnChangeCurrency(_trainStatsInfo->MyCurrency());
}

void PlayerStatsViewPanel::OnChangeCurrency(int64_t value) {
    // Coins pass through Multiply before they are formatted; gems are formatted as they are.
    if (_moneyText) _moneyText->SetText(SumExtensions::GetPriceNoSprite(SumExtensions::Multiply(value)));
}

void PlayerStatsViewPanel::OnGemsChanged(int32_t gems) {
    if (_gemsText) _gemsText->SetText(SumExtensions::GetPriceNoSprite(gems));
}

// Both arguments are ignored and the level is read from the provider, so Init can call this
// without an event.
void PlayerStatsViewPanel::UpdateProgressionBar(int32_t, bool) {
    if (_progressionLevel && _locationDataProvider)
        _progressionLevel->SetText(std::to_string(_locationDataProvider->GeneralLevel()));
}

}  // namespace Game::Runtime::Gameplay::Player::View
