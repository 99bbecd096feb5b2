#pragma once
// Feeds the passenger counter over the train from the train's ledger: on board over the seats
// after every boarding, unloading and capacity change.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::UI {
class UnitsCounter;
}
namespace Game::Runtime::Gameplay::Train::Stats {
class TrainStatsService;
}

namespace Game::Runtime::Gameplay::Train::View {

class TrainStatsViewPanel final : public Engine::Component {
public:
    ::Game::Runtime::UI::UnitsCounter* _unitsCounter = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Init(Stats::TrainStatsService& trainStatsInfo);
    void OnChangeTrainState();
    void Clear();
    ::Game::Runtime::UI::UnitsCounter* UnitsCounter() const { return _unitsCounter; }

private:
    Stats::TrainStatsService* _trainStatsInfo = nullptr;
    bool _isInit = false;
    Engine::Subscription _countSubscription;
    Engine::Subscription _fullSubscription;
};

}  // namespace Game::Runtime::Gameplay::Train::View
