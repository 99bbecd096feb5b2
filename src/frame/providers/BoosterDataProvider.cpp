/*
 * Keeps at most one entry for each booster type it is told about, driven by the manager's two
 * events from construction until Dispose.
 */
#include "frame/providers/BoosterDataProvider.h"

#include "shared/time/TimeExtensions.h"

#include <algorithm>

namespace Game::Runtime::Data::Providers {

BoosterDataProvider::BoosterDataProvider(BoosterEvents& manager) : _manager(manager) {
    _addSubscription = _manager.OnAddBooster.Subscribe([this](BoosterType type, int32_t seconds) { OnAddBooster(type, seconds); });
    _removeSubscription = _manager.OnRemoveBooster.Subscribe([this](BoosterType type) { OnRemoveBooster(type); });
}

void BoosterDataProvider::OnAddBooster(BoosterType type, int32_t seconds) {
    // The seconds count from now, so an extension replaces the old end and is not added to it: 30
    // seconds at time 1000 store 1030.
    const int64_t end = Util::Extensions::TimeExtensions::Now() + seconds;
    auto it = std::find_if(_boosterData.begin(), _boosterData.end(), [&](const BoosterData& b) { return b.BoosterType == type; });
    if (it != _boosterData.end())
        it->BoosterEndTime = end;
    else
        _boosterData.push_back(BoosterData{type, end});
}

void BoosterDataProvider::OnRemoveBooster(BoosterType type) {
    auto it = std::find_if(_boosterData.begin(), _boosterData.end(), [&](const BoosterData& b) { return b.BoosterType == type; });
    if (it != _boosterData.end()) _boosterData.erase(it);
}

// Both handlers capture `this`, so they must be detached before the provider goes away.
void BoosterDataProvider::Dispose() {
    _addSubscription.Reset();
    _removeSubscription.Reset();
}

}  // namespace Game::Runtime::Data::Providers
