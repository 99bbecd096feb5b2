#pragma once
// The capacity booster's wagon: coupled when the booster's extra seats start, uncoupled when they
// end, and the passengers who no longer fit get off the train.
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/di/Hooks.h"

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Services::Items {
class ItemGenerator;
}
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}

namespace Game::Runtime::Gameplay::Train {

class SpecialWagonController;
class TrainController;
class TrainWorldInteractor;
namespace Stats {
class TrainStatsService;
}

class AddictiveTrainCapacityWorker final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;

    AddictiveTrainCapacityWorker(Services::Items::ItemGenerator& itemGenerator, Stats::TrainStatsService& trainStats,
                                 Engine::Di::Container& container, Systems::Train::TrainStatsModifierSystem& modifiers);

    void Init(TrainController& train);
    void Dispose() override;

    // The seats that stay when the booster ends: the wagons' own and the equipped skin's.
    int32_t GetAllowedCapacityWithoutBooster() const;
    SpecialWagonController* SpecialPassengerWagon() const { return _specialPassengerWagon.Get(); }

private:
    void AddAddictivePassengerWagon();
    void RemoveAddictivePassengerWagon();
    void DropOverflowPassengersIfNeeded();
    void DropOverflow(int32_t count);

    Services::Items::ItemGenerator& _itemGenerator;
    Stats::TrainStatsService& _trainStats;
    Engine::Di::Container& _diContainer;
    Systems::Train::TrainStatsModifierSystem& _modifierSystem;
    TrainController* _traiController = nullptr;
    TrainWorldInteractor* _trainInteractor = nullptr;
    Engine::Handle<SpecialWagonController> _specialPassengerWagon;
    bool _isRunningRemoveProcess = false;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Gameplay::Train
