#pragma once
// A timed build (a station's purchase or next level, a branch unlock, a quest's resource display).
// It waits until the player pays its cost in location resources; paying stamps the start time into
// the owner's saved record and starts a countdown on real time; when it ends the task completes
// and the owner applies the result. A paid countdown survives restarts through the saved start
// time: a build whose time passed while the game was closed still runs one second after loading.
//
//   auto& task = manager.Get(this, config, data, "upgrade_Airport_2", true);
//   _complete = task.OnComplete.Subscribe([this] { UpdateLevel(); });
//   task.Run();
#include "frame/config/ProgressionConfig.h"
#include "frame/save/data/ProgressionData.h"
#include "platform/core/Event.h"
#include "stations/progression/ResourcesAmounts.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Utils::Timing {
class SyncedTimer;
}
namespace Game::Runtime::Data::Providers {
class TrainStatsDataProvider;
}

namespace Game::Runtime::Gameplay::Stations {

class IProgressionTaskShortcuts;

class ProgressionTask {
public:
    enum class TaskState { Pending = 0, Resources = 1, Progress = 2, Completed = 3 };

    // A skip is offered only while more than this is left.
    static constexpr float MinSkipSeconds = 10.0f;

    // The owner's saved record, read afresh at every use (saved maps may move their records).
    using DataAccess = std::function<Data::ProgressionData&()>;

    // `wallet` and `shortcuts` are null for display-only tasks.
    ProgressionTask(Data::Providers::TrainStatsDataProvider* wallet, IProgressionTaskShortcuts* shortcuts,
                    Data::Configs::ProgressionConfig config, DataAccess data, std::string id, bool canInstantUpgrade);
    ~ProgressionTask();
    ProgressionTask(const ProgressionTask&) = delete;
    ProgressionTask& operator=(const ProgressionTask&) = delete;

    // A display-only task over the given lines, waiting for a payment that never comes.
    static std::unique_ptr<ProgressionTask> TrackResourcesList(std::vector<ResourcesAmounts> resources, std::string id);
    // A display-only task's lines as its owner counts them now (UpdateResources shows them).
    void SetTrackedResources(std::vector<ResourcesAmounts> resources) { _resourcesAmounts = std::move(resources); }

    void Run();
    // The run button: true when the cost was paid and the countdown started, or when the instant
    // upgrade's rewarded ad was started instead.
    bool TrySpendResources();
    void InstantUpgradeApply();
    void SkipTimer();
    void TrySkipTimer();
    void GetResources(const glm::vec3& startPoint);
    // Called by the payment system when the player paid for the missing resources: with `full`
    // (gems) every missing line, otherwise (an ad) the tracked resource's whole required amount.
    void ApplyGetResources(bool full, const glm::vec3& startPoint);
    void CalculateFullGetResources();
    void UpdateResources();
    bool TryForceComplete();
    void TimeEnded();
    void SetAnalyticsParameters(bool isStation, int32_t number, int32_t level);
    // Stops the countdown without completing (scene teardown); the saved start time stays.
    void Dispose();

    TaskState State() const { return _state; }
    const std::vector<ResourcesAmounts>& Resources() const { return _resourcesAmounts; }
    int32_t Seconds() const;
    float Progress() const;
    bool HasCountdown() const;
    bool CanRun() const;
    bool CanSkip() const;
    bool HasGetResources() const { return _hasGetResources; }
    Data::Configs::ResourceCost GetResource() const { return _lastGetResources.Required; }
    const std::vector<Data::Configs::ResourceCost>& FullGetResources() const { return _lastFullGetResources; }
    // The player owns the no-ads pass.
    bool SkipRewardedAds() const;
    bool CanInstantUpgrade();
    const std::string& ID() const { return _id; }
    const Data::Configs::ProgressionConfig& Config() const { return _config; }
    // Expires with the task: an ad that pays after the task is gone finds nothing to apply.
    std::weak_ptr<int> Life() const { return _life; }
    int32_t TotalSeconds() const { return _config.TimeSeconds; }

    Engine::Event<> OnStart;
    Engine::Event<int32_t, float> OnTimeStart;  // seconds left, total seconds
    Engine::Event<int32_t, float> OnTimeTick;   // seconds left, progress 0..1
    Engine::Event<> OnComplete;
    Engine::Event<const std::vector<ResourcesAmounts>&> OnResourcesChanged;
    Engine::Event<bool> OnCanRunChanged;
    Engine::Event<bool, Data::Configs::ResourceCost> OnGetResourcesChanged;

private:
    void StartTimer(float seconds);
    void OnTimerValue(float secondsLeft);
    void CompleteByTimer();
    void Complete();
    void ReportCanRun();
    void CheckIfCanShowGetResources();
    void RaiseGetResources(bool shown);

    Data::Providers::TrainStatsDataProvider* _wallet = nullptr;
    IProgressionTaskShortcuts* _shortcuts = nullptr;
    Data::Configs::ProgressionConfig _config;
    DataAccess _data;
    std::string _id;
    TaskState _state = TaskState::Pending;
    std::unique_ptr<Utils::Timing::SyncedTimer> _timer;
    Engine::SubscriptionBag _timerSubscriptions;
    Engine::Subscription _resourcesSubscription;
    std::vector<ResourcesAmounts> _resourcesAmounts;
    bool _lastCanRun = false;
    ResourcesAmounts _lastGetResources;
    bool _hasGetResources = false;
    bool _canInstantUpgrade = false;
    bool _lastInstantUpgrade = false;
    std::vector<Data::Configs::ResourceCost> _lastFullGetResources;
    bool _isStation = false;
    int32_t _lastNumber = 0;
    int32_t _lastLevel = 0;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace Game::Runtime::Gameplay::Stations
