#pragma once
// A station's levels: level 0 is not bought, 1 is the bought station, each upgrade adds one. The
// level picks a row of the station's table (waiting passengers, ticket, produce, the plot's
// delivered figure, and the build that reaches it); past the last row every figure grows on
// without end. Buying and upgrading are one timed build task for the next level, paid in
// location resources; its completion raises the level and starts the task for the one after.
#include "frame/config/UpgradeStationConfig.h"
#include "frame/types/StationID.h"
#include "platform/core/Event.h"
#include "stations/progression/ProgressionTask.h"

#include <functional>
#include <string>
#include <utility>

namespace Game::Runtime::Gameplay::Stations {

class ProgressionManager;

class StationUpgradeProvider {
public:
    // What the provider asks of its station.
    struct Owner {
        Data::StationID ID = Data::StationID::Airport;
        std::function<void()> BuyStation;
        std::function<void()> UpgradeStation;
        // The coins a passenger pays at this station for a row's ticket; none: the ticket itself.
        std::function<int32_t(int32_t ticket)> IncomePerPassenger;
        // The produce of a row as the modifiers raise it; none: the row's own.
        std::function<Data::Configs::ResourceCost(Data::Configs::ResourceCost)> ModifiedProduce;
        // Called after a completed build raised the level; the save of the new level belongs here.
        std::function<void()> Saved;
        // Grants gems flying from the station (the remote switch of gems for every build).
        std::function<void(int32_t gems)> GiveGems;
    };

    static constexpr int32_t MaxExtrapolatedSeconds = 600;

    StationUpgradeProvider(Owner owner, const Data::Configs::UpgradeStationConfig& rows, ProgressionTask::DataAccess data,
                           ProgressionManager& manager, int32_t number);
    ~StationUpgradeProvider();

    void Init(bool boughtByDefault);

    // ---- Level figures ----
    int32_t ProgressionLevel() const { return _data().Level; }
    int32_t CurrentStationLevel() const { return std::max(0, _data().Level - 1); }
    int32_t TicketPrice() const { return GetStationUpgrade(CurrentStationLevel()).TicketCost; }
    Data::Configs::ResourceCost ResourcesProduce() const { return GetStationUpgrade(CurrentStationLevel()).Produce; }
    int32_t MaxSpawnPassengersOnStationValue() const { return GetStationUpgrade(CurrentStationLevel()).PassangerCount; }
    int32_t DeliveredPassengerCountToNextLevel() const;
    // Now and after the next build, for the station menu.
    std::pair<int32_t, int32_t> Capacity() const;
    std::pair<int32_t, int32_t> TicketPrices() const;
    std::pair<Data::Configs::ResourceCost, Data::Configs::ResourceCost> Resource() const;
    ProgressionTask* CurrentTask() const { return _currentProgressionTask; }

    // Row `index` of the table, extrapolated past its end; the build that reaches `level`.
    Data::Configs::StationUpgrade GetStationUpgrade(int32_t index) const;
    Data::Configs::ProgressionConfig GetProgressionConfig(int32_t level) const;
    // The build k rows past the last one. Its time grows by a minute a row up to ten minutes, and
    // never falls below the last row's own time (a table whose last build is longer than ten
    // minutes keeps that time rather than getting quicker builds past its end).
    static Data::Configs::ProgressionConfig CalculateTimeAndResources(const Data::Configs::ProgressionConfig& last, int32_t k);
    // "upgrade_" + station + "_" + the next level.
    std::string TaskId() const;

    // Builds completed in this process (the run report).
    static int32_t CompletedBuilds() { return s_completedBuilds; }

    Engine::Event<ProgressionTask*> OnUpdateProgressionTask;

private:
    void CreateProgressionTask();
    void UpdateLevel();
    void StartUpdate();

    Owner _owner;
    const Data::Configs::UpgradeStationConfig& _rows;
    ProgressionTask::DataAccess _data;
    ProgressionManager& _progressionManager;
    int32_t _number = 0;
    ProgressionTask* _currentProgressionTask = nullptr;
    Engine::SubscriptionBag _taskSubscriptions;
    static inline int32_t s_completedBuilds = 0;
};

}  // namespace Game::Runtime::Gameplay::Stations
