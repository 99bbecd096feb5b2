/*
 * Couples one rainbow wagon to the train while the capacity booster runs, and puts passengers off
 * when the seats shrink. Stats events add and remove the wagon, and a modifier change rechecks the
 * passenger count. Both paths that lower capacity compare the allowed seats with those on board
 * and hand the excess to one shared drop step, with boarding blocked meanwhile. Nothing is coupled
 * until Init has supplied the train.
 */
#include "train/wagons/AddictiveTrainCapacityWorker.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "shared/factories/ItemGenerator.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/stats/TrainStatsService.h"
#include "train/wagons/SpecialWagonController.h"

namespace Game::Runtime::Gameplay::Train {

AddictiveTrainCapacityWorker::AddictiveTrainCapacityWorker(Services::Items::ItemGenerator& itemGenerator,
                                                           Stats::TrainStatsService& trainStats,
                                                           Engine::Di::Container& container,
                                                           Systems::Train::TrainStatsModifierSystem& modifiers)
    : _itemGenerator(itemGenerator), _trainStats(trainStats), _diContainer(container), _modifierSystem(modifiers) {
    // The handlers capture this, so the subscriptions are held in a bag that Dispose clears.
    _subscriptions += _trainStats.OnAddBoostCapacityEvent.Subscribe([this] { AddAddictivePassengerWagon(); });
    _subscriptions += _trainStats.OnRemoveBoostCapacityEvent.Subscribe([this] { RemoveAddictivePassengerWagon(); });
    _subscriptions += _modifierSystem.ModifiersChanged.Subscribe([this] { DropOverflowPassengersIfNeeded(); });
}

void AddictiveTrainCapacityWorker::Dispose() { _subscriptions.Clear(); }

void AddictiveTrainCapacityWorker::Init(TrainController& train) {
    _traiController = &train;
    _trainInteractor = train.GetComponent<TrainWorldInteractor>();
    // The train's own interactor comes first; the container is the fallback. Both may give null,
    // so later uses check the pointer.
    if (!_trainInteractor) _trainInteractor = _diContainer.TryResolve<TrainWorldInteractor>();
    // A booster that was already running when the train came still owes its wagon.
    if (_trainStats.AddictiveBoostCapacity > 0) AddAddictivePassengerWagon();
}

int32_t AddictiveTrainCapacityWorker::GetAllowedCapacityWithoutBooster() const {
    const int32_t base = _trainStats.BaseMaxTrainCapacity();
    // The skin's bonus is worked out from the base: a base of 20 with a bonus of 4 allows 24.
    return base + _modifierSystem.GetSkinCapacityAdditive(base);
}

void AddictiveTrainCapacityWorker::AddAddictivePassengerWagon() {
    // A live handle means the wagon is already coupled, so a repeated boost event adds no second
    // one.
    if (_specialPassengerWagon || !_traiController) return;
    Engine::Transform* world = _itemGenerator.WorldContainer();
    if (!world) return;
    Engine::GameObject* object = _itemGenerator.GetSpecialWagon(Data::SpecialWagonType::RainbowPassengers, *world);
    auto* wagon = object ? object->GetComponent<SpecialWagonController>() : nullptr;
    if (!wagon) {
        Engine::Log::Error("[AddictiveTrainCapacityWorker] The quest wagon template has no special wagon; no booster wagon");
        if (object) Engine::GameObject::Destroy(object);
        return;
    }
    wagon->SetView(Data::SpecialWagonType::RainbowPassengers);
    _specialPassengerWagon = wagon;
    _traiController->AddSpecialWagon(*wagon, true);
}

void AddictiveTrainCapacityWorker::RemoveAddictivePassengerWagon() {
    auto* wagon = _specialPassengerWagon.Get();
    if (!wagon || _isRunningRemoveProcess || !_traiController) return;
    // While this is set, a modifier change or a second remove event returns early and cannot drop
    // passengers twice.
    _isRunningRemoveProcess = true;
    if (_trainInteractor) {
        _trainInteractor->BlockBoarding();
        _trainInteractor->NotifyBeforeCapacityWagonRemoved();
    }
    // Only those who no longer fit get off: the skin's extra seats stay with the train.
    const int32_t allowed = GetAllowedCapacityWithoutBooster();
    // Counted after boarding is blocked and the interactor notified, so the number includes
    // whatever that notice changed. With 24 allowed and 30 on board, 6 get off.
    const int32_t onBoard = _trainStats.GetPassengersCount();
    if (allowed < onBoard) DropOverflow(onBoard - allowed);
    _traiController->RemoveSpecialWagonsByType(Data::SpecialWagonType::RainbowPassengers);
    // An empty handle lets the next boost couple a new wagon.
    _specialPassengerWagon.Reset();
    if (_trainInteractor) _trainInteractor->UnblockBoarding();
    _isRunningRemoveProcess = false;
}

void AddictiveTrainCapacityWorker::DropOverflowPassengersIfNeeded() {
    if (!_traiController || _isRunningRemoveProcess) return;
    // The booster's seats still count here, unlike in the removal: 24 plus a boost of 10 allows
    // 34, so 36 on board means 2 get off.
    const int32_t allowed = GetAllowedCapacityWithoutBooster() + _trainStats.AddictiveBoostCapacity;
    const int32_t onBoard = _trainStats.GetPassengersCount();
    if (onBoard <= allowed) return;
    if (_trainInteractor) _trainInteractor->BlockBoarding();
    DropOverflow(onBoard - allowed);
    if (_trainInteractor) _trainInteractor->UnblockBoarding();
}

void AddictiveTrainCapacityWorker::DropOverflow(int32_t count) {
    Stats::TrainStatsService::CardList dropped;
    TrainWorldInteractor* interactor = _trainInteractor;
    // The callback holds a copy of the interactor pointer, which may be null. The cards put in
    // dropped then drive the interactor's drop process; an empty list starts none.
    _trainStats.TryDropUnitsWithoutQuestUnits(count, dropped, [interactor] {
        if (interactor) interactor->LostQuestPassengersEvent();
    });
    if (interactor && !dropped.empty()) interactor->DropUnitProcess(dropped);
}

}  // namespace Game::Runtime::Gameplay::Train
