#pragma once
// The HUD counters of the player's standing: the current location's coins, the gems and the
// general level, with the two buttons that open the shop at its coin or gem section.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <cstdint>

namespace Engine::Ui {
class Button;
class Text;
}  // namespace Engine::Ui
namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
class TrainStatsDataProvider;
}  // namespace Game::Runtime::Data::Providers
namespace Game::Runtime::Services::Economy {
class CurrencyService;
class LocationResourcesService;
}
namespace Game::Runtime::Gameplay::Train::Stats {
class TrainStatsService;
}

namespace Game::Runtime::Gameplay::Player::View {

class IStatsPanelShop;

class PlayerStatsViewPanel final : public Engine::Component {
public:
    // Scene references, set when the HUD is laid out.
    Engine::Ui::Text* _moneyText = nullptr;
    Engine::Ui::Button* _moneyBuyButton = nullptr;
    Engine::Ui::Text* _gemsText = nullptr;
    Engine::Ui::Button* _gemsBuyButton = nullptr;
    Engine::Ui::Text* _progressionLevel = nullptr;
    Engine::Ui::Text* _progressionValue = nullptr;
    Engine::Ui::Text* _lvlText = nullptr;

    void Construct(Train::Stats::TrainStatsService& trainStatsInfo, Data::Providers::LocationDataProvider& locations,
                   Services::Economy::CurrencyService& currencyService,
                   Data::Providers::TrainStatsDataProvider* trainStatsData = nullptr);
    void InjectDependencies(Engine::Di::Container& container) override;

    // Fills the counters, follows the level and the gems, and wires the buy buttons to the shop.
    void Init(IStatsPanelShop* shop = nullptr);
    void OpenCoinsShop();
    void OpenGemsShop();
    // The coin counter stops following the train's till; gems and level keep following.
    void Clear();

    void OnChangeTrainState();
    void OnChangeCurrency(int64_t value);
    void OnGemsChanged(int32_t gems);
    void UpdateProgressionBar(int32_t level = 0, bool delayed = false);

    bool IsInit() const { return _isInit; }
    // Coins still flying in from a reward show once they land.
    void SetRewardWallet(Services::Economy::LocationResourcesService* wallet);

    // The two buy buttons (hidden, unwired): the shop shows them and opens at its coin or gem
    // section when they are pressed.
    Engine::Ui::Button* MoneyBuyButton() const { return _moneyBuyButton; }
    Engine::Ui::Button* GemsBuyButton() const { return _gemsBuyButton; }

private:
    Train::Stats::TrainStatsService* _trainStatsInfo = nullptr;
    Data::Providers::LocationDataProvider* _locationDataProvider = nullptr;
    Services::Economy::CurrencyService* _currencyService = nullptr;
    Data::Providers::TrainStatsDataProvider* _trainStatsData = nullptr;
    Services::Economy::LocationResourcesService* _rewardWallet = nullptr;
    Engine::Subscription _rewardSubscription;
    bool _isInit = false;
    Engine::Subscription _trainStateSubscription;
    Engine::Subscription _currencySubscription;
    Engine::Subscription _levelSubscription;
    Engine::Subscription _gemsSubscription;
    IStatsPanelShop* _shop = nullptr;
    Engine::SubscriptionBag _buyPresses;
};

}  // namespace Game::Runtime::Gameplay::Player::View
