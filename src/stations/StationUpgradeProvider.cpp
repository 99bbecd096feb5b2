/*
 * Runs a station's levels as a chain of timed builds: a task is created for the next level, its
 * completion raises the saved level and tells the owner, and then the following task is created.
 * Level 0 is a station not bought yet. Row k describes level k + 1, so the saved level is also the
 * index of the next level's row. Beyond the configured rows the values are extrapolated, so the
 * chain does not end with the table.
 */
#include "stations/StationUpgradeProvider.h"

#include "platform/core/Log.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/data/Record.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "stations/progression/ProgressionManager.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Stations {

using Data::Configs::ProgressionConfig;
using Data::Configs::ResourceCost;
using Data::Configs::StationUpgrade;

StationUpgradeProvider::StationUpgradeProvider(Owner owner, const Data::Configs::UpgradeStationConfig& rows,
                                               ProgressionTask::DataAccess data, ProgressionManager& manager, int32_t number)
    : _owner(std::move(owner)), _rows(rows), _data(std::move(data)), _progressionManager(manager), _number(number) {}

StationUpgradeProvider::~StationUpgradeProvider() {
    // The callbacks capture this object, so they are dropped before the task is removed.
    _taskSubscriptions.Clear();
    _progressionManager.RemoveTask(this);
}

void StationUpgradeProvider::Init(bool boughtByDefault) {
    // Only level 0 is lifted, so saved progress is kept. This grant bypasses UpdateLevel, so no
    // purchase callback or gem follows.
    if (boughtByDefault && _data().Level == 0) {
        _data().Level = 1;
        Services::Analytics::GameAnalyticsService::Instance().UpgradeStation(_owner.ID, 1);
    }
    CreateProgressionTask();
}

StationUpgrade StationUpgradeProvider::GetStationUpgrade(int32_t index) const {
    const auto& rows = _rows.Upgrades;
    if (rows.empty()) return {};
    if (index < static_cast<int32_t>(rows.size())) return rows[static_cast<size_t>(std::max(0, index))];
    const StationUpgrade& last = rows.back();
    // Steps past the last row: with 10 rows, index 10 gives k = 1 and index 12 gives k = 3, which
    // adds 15 to the ticket, 60 to the deliveries, 30 to the capacity and 3 to the produce.
    const int32_t k = index - static_cast<int32_t>(rows.size()) + 1;
    StationUpgrade row = last;
    row.TicketCost = last.TicketCost + 5 * k;
    row.DeliveredPassangerCount = last.DeliveredPassangerCount + 20 * k;
    row.PassangerCount = last.PassangerCount + 10 * k;
    row.Produce = {last.Produce.Type, last.Produce.Amount + k};
    row.Require = CalculateTimeAndResources(last.Require, k);
    return row;
}

ProgressionConfig StationUpgradeProvider::GetProgressionConfig(int32_t level) const {
    const auto& rows = _rows.Upgrades;
    if (rows.empty()) return {};
    const int32_t count = static_cast<int32_t>(rows.size());
    if (level < count) return rows[static_cast<size_t>(std::max(0, level))].Require;
    return CalculateTimeAndResources(rows.back().Require, level - count + 1);
}

ProgressionConfig StationUpgradeProvider::CalculateTimeAndResources(const ProgressionConfig& last, int32_t k) {
    ProgressionConfig config;
    // Each step adds a minute up to the cap: 600 s at k = 3 becomes 780 s. The max below keeps a
    // last row that already exceeds the cap from getting shorter.
    const int32_t grown = std::min(MaxExtrapolatedSeconds, last.TimeSeconds + 60 * k);
    config.TimeSeconds = std::max(last.TimeSeconds, grown);
    for (const auto& line : last.Cost) {
        if (line.Type == Data::ResourceType::Coin) {
            float x = static_cast<float>(line.Amount);
            // Grows by a fifth per step and rounds to a multiple of 50 each time, so the rounding
            // carries into the next step: 1000, 1200, 1450, 1750.
            for (int32_t i = 0; i < k; ++i) x = 50.0f * std::nearbyint(x * 1.2f / 50.0f);
            config.Cost.push_back({line.Type, static_cast<int32_t>(x)});
        } else if (line.Amount != 0) {
            // A resource the last row lists with 0 is left out, not grown to 100 per step.
            config.Cost.push_back({line.Type, line.Amount + 100 * k});
        }
    }
    return config;
}

int32_t StationUpgradeProvider::DeliveredPassengerCountToNextLevel() const {
    return _data().Level == 0 ? 0 : GetStationUpgrade(CurrentStationLevel()).DeliveredPassangerCount;
}

// Pairs the current value with the next level's: level 3 reads rows 2 and 3. The clamps make level
// 0 read rows 0 and 1, the same pair as level 1.
std::pair<int32_t, int32_t> StationUpgradeProvider::Capacity() const {
    const int32_t level = _data().Level;
    return {GetStationUpgrade(std::max(0, level - 1)).PassangerCount, GetStationUpgrade(std::max(1, level)).PassangerCount};
}

std::pair<int32_t, int32_t> StationUpgradeProvider::TicketPrices() const {
    const int32_t level = _data().Level;
    // Without the owner's hook the plain ticket price from the row is shown.
    const auto income = [this](int32_t ticket) { return _owner.IncomePerPassenger ? _owner.IncomePerPassenger(ticket) : ticket; };
    return {income(GetStationUpgrade(std::max(0, level - 1)).TicketCost), income(GetStationUpgrade(std::max(1, level)).TicketCost)};
}

std::pair<ResourceCost, ResourceCost> StationUpgradeProvider::Resource() const {
    const int32_t level = _data().Level;
    const auto raise = [this](ResourceCost c) { return _owner.ModifiedProduce ? _owner.ModifiedProduce(c) : c; };
    return {raise(GetStationUpgrade(std::max(0, level - 1)).Produce), raise(GetStationUpgrade(std::max(1, level)).Produce)};
}

std::string StationUpgradeProvider::TaskId() const {
    // Named after the level being built: a station at level 2 gets an id ending in _3.
    return "upgrade_" + Engine::EnumName(_owner.ID) + "_" + std::to_string(_data().Level + 1);
}

void StationUpgradeProvider::CreateProgressionTask() {
    const ProgressionConfig config = GetProgressionConfig(_data().Level);
    auto& task = _progressionManager.Get(this, config, _data, TaskId(), /*canInstantUpgrade*/ true);
    _currentProgressionTask = &task;
    _taskSubscriptions.Clear();
    // Subscribed before Run, which may complete the task synchronously. UpdateLevel then runs
    // inside this call and replaces the current task, which the pointer check after Run detects.
    _taskSubscriptions += task.OnComplete.Subscribe([this] { UpdateLevel(); });
    _taskSubscriptions += task.OnTimeStart.Subscribe([this](int32_t, float) { StartUpdate(); });
    task.Run();
    // Run may have completed it at once (a build that ended while the game was closed).
    if (_currentProgressionTask != &task) return;
    task.SetAnalyticsParameters(true, _number, _data().Level + 1);
    OnUpdateProgressionTask(&task);
}

void StationUpgradeProvider::UpdateLevel() {
    _progressionManager.RemoveTask(this);
    _taskSubscriptions.Clear();
    _currentProgressionTask = nullptr;
    const int32_t oldLevel = _data().Level;
    // The start time is cleared and the level raised before the owner is called, so its callbacks
    // already see the new level and no running build.
    _data().StartTime = 0;
    _data().Level = oldLevel + 1;
    ++s_completedBuilds;
    Engine::Log::Info("[StationUpgradeProvider] {} reached level {}", Engine::EnumName(_owner.ID), oldLevel + 1);
    // Going from 0 to 1 is the purchase; every later step is an upgrade.
    if (oldLevel == 0) {
        if (_owner.BuyStation) _owner.BuyStation();
    } else if (_owner.UpgradeStation) {
        _owner.UpgradeStation();
    }
    if (Services::RemoteConfig::RemoteConfigService::GemsForStations && _owner.GiveGems) _owner.GiveGems(1);
    // The new level is what the player earned: it is written now, not at the next periodic save.
    if (_owner.Saved) _owner.Saved();
    // The reports below use the local oldLevel, so they still name this level if the new task
    // completes at once and raises the saved one again.
    CreateProgressionTask();
    auto& analytics = Services::Analytics::GameAnalyticsService::Instance();
    analytics.OnStationUpgraded(_owner.ID, oldLevel + 1);
    analytics.UpgradeStation(_owner.ID, oldLevel + 1);
}

void StationUpgradeProvider::StartUpdate() {
    // The saved level rises only on completion, so the level being built is one above it.
    Services::Analytics::GameAnalyticsService::Instance().OnStationUpgrade(_owner.ID, _data().Level + 1);
}

}  // namespace Game::Runtime::Gameplay::Stations
