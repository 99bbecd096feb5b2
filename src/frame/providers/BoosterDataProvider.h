#pragma once
// The saved list of running timed boosters with their end times on the game clock, kept in
// step with the booster manager from creation to disposal.
#include "frame/providers/BoosterEvents.h"
#include "frame/save/data/BoosterData.h"
#include "platform/di/Hooks.h"

#include <optional>
#include <vector>

namespace Game::Runtime::Data::Providers {

class BoosterDataProvider final : public Engine::Di::IDisposable {
public:
    explicit BoosterDataProvider(BoosterEvents& manager);

    void OnAddBooster(BoosterType type, int32_t seconds);
    void OnRemoveBooster(BoosterType type);

    // A missing saved list leaves the empty one in place.
    void SetData(const std::optional<std::vector<BoosterData>>& boosters) {
        if (boosters) _boosterData = *boosters;
    }
    const std::vector<BoosterData>& GetData() const { return _boosterData; }
    // The saved list itself: the HUD drops the boosters that are about to end before it restores them.
    std::vector<BoosterData>& MutableData() { return _boosterData; }

    void Dispose() override;

private:
    std::vector<BoosterData> _boosterData;
    BoosterEvents& _manager;
    Engine::Subscription _addSubscription;
    Engine::Subscription _removeSubscription;
};

}  // namespace Game::Runtime::Data::Providers
