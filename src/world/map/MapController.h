#pragma once
// The root of a location's world: builds it in a fixed order from its template, answers the
// station look-ups of the rest of the game, opens the next rail line (or the exit) with a short
// show when the location levels up, and raises the move to another location.
#include "frame/types/BranchType.h"
#include "frame/types/LocationID.h"
#include "frame/types/QuestWagonAreaViewType.h"
#include "frame/types/StationID.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/di/Container.h"
#include "shared/locations/ILocationLeaver.h"
#include "world/rail/PathManager.h"
#include "world/services/IMapAnalytics.h"
#include "world/services/IMapLocationData.h"
#include "world/services/IMapPresentation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Runtime::Gameplay::Locations {
class LocationExitManager;
}
namespace Game::Runtime::Gameplay::Quests {
class QuestZone;
}
namespace Game::Runtime::Gameplay::Train {
class TrainUpgradeStation;
}

namespace Game::Runtime::Gameplay::World {

class BaseStopLineController;
class JunctionSwitchPath;
class RailwayCrossingController;
class TrafficManager;

class MapController : public Engine::Component, public Game::Assets::App::Scripts::Runtime::Gameplay::Locations::ILocationLeaver {
public:
    Data::LocationID LocationID = Data::LocationID::Green;
    // The look of a quest pickup area placed at a station rather than on a quest zone.
    Data::QuestWagonAreaViewType DefaultQuestZoneView = Data::QuestWagonAreaViewType::Generic;
    Locations::LocationExitManager* _enterManager = nullptr;
    Locations::LocationExitManager* _exitManager = nullptr;

    void Construct(IMapLocationData& locationData, IMapPresentation& presentation, IMapAnalytics& analytics,
                   Engine::Di::Container& scope);
    RAILTRIP_INJECT(Construct)

    // `newLocation`: the player entered this location for the first time.
    void Init(bool newLocation);
    void InitPathManager();

    PathManager& GetPathManager() const;
    std::vector<RailwayBranch>& AllBranches() const { return GetPathManager().Branches(); }
    const std::vector<Quests::QuestZone*>& QuestZones() const { return _questZones; }
    const std::vector<JunctionSwitchPath*>& Junctions() const { return _junctions; }
    const std::vector<BaseStopLineController*>& StopLineControllers() const { return _stopLineControllers; }
    const std::vector<Train::TrainUpgradeStation*>& UpgradeStations() const { return _upgradeStations; }
    const std::vector<RailwayCrossingController*>& RailwayCrossings() const { return _railwayCrossings; }
    World::TrafficManager* TrafficManager() const { return _trafficManager; }
    bool IsShowLocationRunning() const { return _isShowLocationRunning; }

    // Stations, in branch order.
    std::vector<Stations::StationController*> GetAllStations() const;
    Stations::StationController* GetStationByID(Data::StationID id) const;
    bool TryGetStationByID(Data::StationID id, Stations::StationController*& station) const;
    std::vector<Stations::StationController*> GetActiveStationsByIDs(const std::vector<Data::StationID>* ids) const;
    int32_t OpenedStationCount() const;
    float OpenStationProgress() const;
    int32_t CalculateAmountByMapProgress(int32_t min, int32_t max) const;

    void SetActiveOverviewMode(bool active);
    glm::vec3 ClampInsideActiveBranchesBounds(const glm::vec3& position) const;
    void SwapJunctions(bool ignored = false);
    void StopAllProcess();
    void ShowFirstUpgradeStation(bool animated);
    void HideFirstUpgradeStation();
    std::vector<RailwayDeadEnd*> GetExitRailwayDeadEnds() const;
    float GetBlendTime(const glm::vec3& from, const glm::vec3& to) const;
    void ShowMessageOnScreen(const std::string& text);
    void HideMessageOnScreen();

    // Level-ups, line openings and the exit.
    Engine::Task<void> OnPlayerLevelUpAsync(int32_t level, bool withDelay);
    Engine::Task<void> TryOpenNextBranchAsync(int32_t level);
    Engine::Task<void> OpenBranchAsync(RailwayBranch& target);
    Engine::Task<void> OpenNextLocationExit();
    Engine::Task<void> ShowOpenLocationExit();
    void LeaveLocation(int32_t index) override;
    // A change of location has been asked for in this scene.
    bool IsLeavingLocation() const override { return _isLeavingLocation; }
    void OpenBranchB() { TryOpenNextBranchAsync(2).Forget(); }
    void OpenBranchC() { TryOpenNextBranchAsync(3).Forget(); }
    void OpenBranchD() { TryOpenNextBranchAsync(4).Forget(); }
    void OpenBranchE() { TryOpenNextBranchAsync(5).Forget(); }
    void OpenLocationExit() { ShowOpenLocationExit().Forget(); }

    Engine::Event<int32_t> PlayerLeftLocationEvent;
    Engine::Event<Data::StationID> BuyNewStationEvent;
    Engine::Event<Data::StationID> OpenBranchEvent;

    static constexpr float MessageBottomOffset = 700.0f;
    static constexpr float ShowZoomProgress = 0.5f;
    static constexpr float ShowWaitTime = 0.5f;

private:
    void InitStations();
    void SetupRailwayBranches();
    void ForceOpenBranch();
    void InitLocationExitManager();
    // A move through the exit or the way back in.
    void LeaveByGate(int32_t index);
    void OnBuyStation(Stations::StationController* station);
    Engine::Task<void> RunDelayedLevelUp(int32_t level);

    IMapLocationData* _locationData = nullptr;
    IMapPresentation* _presentation = nullptr;
    IMapAnalytics* _analytics = nullptr;
    Engine::Di::Container* _scope = nullptr;
    mutable PathManager* _pathManager = nullptr;

    std::vector<Quests::QuestZone*> _questZones;
    std::vector<JunctionSwitchPath*> _junctions;
    std::vector<BaseStopLineController*> _stopLineControllers;
    std::vector<Train::TrainUpgradeStation*> _upgradeStations;
    std::vector<RailwayCrossingController*> _railwayCrossings;
    World::TrafficManager* _trafficManager = nullptr;
    bool _isShowLocationRunning = false;
    bool _isLeavingLocation = false;

    // Shows run one after the other: each level-up with a show takes a ticket and waits its turn.
    uint32_t _nextShowTicket = 0;
    uint32_t _servingShowTicket = 0;

    Engine::Subscription _levelUpSubscription;
    Engine::SubscriptionBag _worldSubscriptions;
};

}  // namespace Game::Runtime::Gameplay::World
