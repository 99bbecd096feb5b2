#pragma once
// The paid shortcuts of build tasks: the missing resources of a task that waits for its cost, or
// the rest of a running timer, each for gems or a rewarded ad. The task opens the window through
// here; the window reads the gem price and pays through ApplyWithGems or ApplyWithAds. A timer of
// the first builds may be skipped once for free where the free-use rule allows it.
#include "flow/shortcuts/IProgressionTaskPresentation.h"
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"
#include "stations/progression/IProgressionTaskShortcuts.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Game::Runtime::Services::Economy {
class AdsManager;
class AdsService;
class GemsSpendSystem;
}  // namespace Game::Runtime::Services::Economy
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}

namespace Game::Runtime::Systems {

class FreeUsesSystem;

class ProgressionTaskSystem final : public Gameplay::Stations::IProgressionTaskShortcuts {
public:
    using DiInterfaces = Engine::Di::Interfaces<Gameplay::Stations::IProgressionTaskShortcuts>;

    ProgressionTaskSystem(IProgressionTaskPresentation& presentation, Services::Economy::GemsSpendSystem& gemsSpendSystem,
                          Services::Economy::AdsService& ads, FreeUsesSystem& freeUses,
                          Train::TrainStatsModifierSystem& modifierSystem, Services::Economy::AdsManager& adsManager);

    void OpenSkipTimer(Gameplay::Stations::ProgressionTask& task) override;
    void OpenGetResources(Gameplay::Stations::ProgressionTask& task) override;
    bool CanShowInstantUpgradeReward() const override;
    void ShowInstantUpgrade(Gameplay::Stations::ProgressionTask& task) override;
    bool SkipRewardedAds() const override;

    int32_t GetGemsPrice(const Gameplay::Stations::ProgressionTask& task) const;
    bool ApplyWithGems(Gameplay::Stations::ProgressionTask* task, const glm::vec3& from);
    // True once the ad has paid (or the free use was spent); the task may be gone by then.
    Engine::Task<bool> ApplyWithAds(Gameplay::Stations::ProgressionTask* task, glm::vec3 from);
    bool IsFreeSkip(const Gameplay::Stations::ProgressionTask& task) const;

private:
    static void ApplyTask(Gameplay::Stations::ProgressionTask& task, bool withGems, const glm::vec3& from);

    IProgressionTaskPresentation& _presentation;
    Services::Economy::GemsSpendSystem& _gemsSpendSystem;
    Services::Economy::AdsService& _ads;
    FreeUsesSystem& _freeUses;
    Train::TrainStatsModifierSystem& _modifierSystem;
    Services::Economy::AdsManager& _adsManager;
};

}  // namespace Game::Runtime::Systems
