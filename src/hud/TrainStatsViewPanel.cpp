/*
 * Passes the train's passenger figures on to the counter widget. Init subscribes to the ledger's
 * events, and from then on each count change rereads the ledger in full, while a full train is
 * forwarded as its own signal.
 */
#include "hud/TrainStatsViewPanel.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "train/stats/TrainStatsService.h"
#include "hud/UnitsCounter.h"

namespace Game::Runtime::Gameplay::Train::View {

void TrainStatsViewPanel::InjectDependencies(Engine::Di::Container& container) {
    if (auto* stats = container.TryResolve<Stats::TrainStatsService>())
        Init(*stats);
    else
        Engine::Log::Warning("[TrainStatsViewPanel] No train ledger: the passenger counter stays empty");
}

void TrainStatsViewPanel::Init(Stats::TrainStatsService& trainStatsInfo) {
    _trainStatsInfo = &trainStatsInfo;
    _countSubscription = _trainStatsInfo->ChangePassengerCountEvent.Subscribe([this](Stats::TrainStatsService&) { OnChangeTrainState(); });
    _fullSubscription = _trainStatsInfo->OnTrainFullUnitsEvent.Subscribe([this] {
        if (_unitsCounter) _unitsCounter->OnFullUnits();
    });
    // The events report only later changes, so the counter is filled once here with the current
    // numbers.
    OnChangeTrainState();
    _isInit = true;
}

void TrainStatsViewPanel::OnChangeTrainState() {
    if (_unitsCounter && _trainStatsInfo)
    {
        _unitsCounter->UpdatePassengerCounts(_trainStatsInfo->UnitsCount(), _trainStatsInfo->MaxTrainUnitCapacity);
        _unitsCounter->UpdateSpecialPassengerCounts(_trainStatsInfo->GetSpecialUnitOnTrainAsResources());
    }
}

void TrainStatsViewPanel::Clear() {
    if (!_isInit) return;
    // Replacing the held subscriptions with empty ones lets go of the handlers, which capture this
    // panel.
    _countSubscription = {};
    _fullSubscription = {};
}

}  // namespace Game::Runtime::Gameplay::Train::View
