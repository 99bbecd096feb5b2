/*
 * Keeps each passenger as a travel card filed under its destination station, and declares the
 * queries, commands and events built around that ledger. Shared services come in through the
 * constructor, while the train, the station directory and the rails are handed over later through
 * Init, so the pointers to the first two start as null. Commands take or move cards, and callers
 * and listeners follow the results through return values, output lists and the public events. The
 * full-train test compares the head count with a public capacity field, so the two must be kept in
 * step.
 */
#pragma once
// The train's passenger ledger and coin till: who rides to which station (in the order the
// stations first entered the ledger), the seat capacity from wagons, boosters and skin, ticket
// income, bonuses, accident drops, unloading, the train's place on the rails in the save, and
// the re-destination of passengers toward the stations ahead.
#include "frame/config/MainConfig.h"
#include "frame/providers/ITrainUnitsCounter.h"
#include "frame/types/ResourceType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "train/stats/IStationDirectory.h"
#include "train/stats/UnitTravelCard.h"

#include <glm/vec3.hpp>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace Game::Runtime::Services::Economy {
class BoosterManager;
}

namespace Game::Runtime::Data::Providers {
class TrainStatsDataProvider;
}
namespace Game::Runtime::Services::Calculations {
class GameStatsCalculator;
}
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}
namespace Engine::Di {
class Container;
}

namespace Game::Runtime::Gameplay::Train {
class TrainController;
class IRailPaths;
}  // namespace Game::Runtime::Gameplay::Train

namespace Game::Runtime::Gameplay::Train::Stats {

class TrainStatsService final : public Data::Providers::ITrainUnitsCounter, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Data::Providers::ITrainUnitsCounter, Engine::Di::IDisposable>;
    using CardList = std::vector<UnitTravelCard>;
    // Station id to the cards of those who get off there, in first-insertion order. Entries are
    // never removed, and a list keeps its address while the ledger grows.
    using Ledger = std::deque<std::pair<int32_t, CardList>>;

    // One row of a redistribution plan, pairing a station's card list with the number of cards it
    // should end up holding. The row does not own the list.
    struct PassengerTransfer {
        int32_t StationId = 0;
        // Borrowed pointer to a card list. Growing a deque at its ends leaves references to its
        // elements valid, which a vector would not do, so rows can point into the ledger while
        // stations are added.
        CardList* Units = nullptr;
        int32_t DesiredCount = 0;
        float Weight = 0.0f;
        // Positive when the station needs more cards, negative when it has some to give away. With
        // DesiredCount 5 and 3 cards the result is 2; with DesiredCount 1 and 4 cards it is -3. A
        // null list counts as empty, and the cast keeps the subtraction signed.
        int32_t Delta() const { return DesiredCount - static_cast<int32_t>(Units ? Units->size() : 0); }
    };

    // The services are taken by reference and several are stored that way, so they must outlive
    // this object.
    TrainStatsService(Data::Providers::TrainStatsDataProvider& trainStats, const Data::Configs::MainConfig& config,
                      Services::Calculations::GameStatsCalculator& calculator, ::Game::Runtime::Services::Economy::BoosterManager& boosterManager,
                      Systems::Train::TrainStatsModifierSystem& modifierSystem, Engine::Di::Container& container);
    ~TrainStatsService() override;

    void Init(TrainController& train, IStationDirectory& map, const Data::Configs::TrainConfig& config,
              const IRailPaths& rails);
    // Lowers the running flag and nothing more: the ledger, the subscriptions and the initialised
    // flag stay as they are.
    void StopAllProcess() { _isWorked = false; }
    void Dispose() override;

    // ---- Queries ----
    int32_t UnitsCount() const override;
    int32_t GetPassengersCount() const { return UnitsCount(); }
    int32_t FreeSeats() const;
    // Uses >= so that a train left overfull by a drop in capacity still counts as full: 12
    // passengers with a capacity of 10 gives true. While capacity is still 0, an empty train also
    // reads as full.
    bool IsMaxCount() const { return UnitsCount() >= MaxTrainUnitCapacity; }
    int32_t BaseMaxTrainCapacity() const;
    int32_t WagonCount() const;
    int32_t MyCurrency() const;
    int32_t GetUnitsForStation(int32_t stationId) const;
    bool IsHasSpecialPassenger() const;
    std::vector<UnitTravelCard> GetQuestPassengers() const;
    // Returns a mutable reference, not a copy, so a caller's edits reach the map itself. It is
    // also not const, unlike the queries around it.
    std::map<Data::ResourceType, int32_t>& GetSpecialUnitOnTrainAsResources();
    bool IsStationNearTrain(int32_t stationId) const;
    std::pair<float, bool> GetTrainSpeed(float baseSpeed, float maxSpeed, float progress) const;
    int32_t CalculateTotalIncomePerUnit(const IStationInfo& station) const;
    int32_t CalculateTotalIncomePerUnit(float timeMultiplier, int32_t stationPrice) const;
    // A live view, not a snapshot: later commands show through it. Because entries are never
    // removed, a listed station may have no cards, so test the list and not just the entry.
    const Ledger& Passengers() const { return _passengers; }

    // ---- Commands ----
    void AddUit(const IUnit& unit, const glm::vec3& boardingPosition, const IStationInfo& station);
    int32_t AddMoney(int32_t value, bool withPopup, const glm::vec3& position);
    // The cards removed are reported through dropped, separately from the success flag.
    bool TryDropUnits(float percentage, const glm::vec3& trainPosition, CardList& dropped, bool chargePenalty);
    bool TryDropUnitsWithoutQuestUnits(int32_t count, CardList& dropped, const std::function<void()>& onLostQuestUnits);
    CardList GetUnitsByStationID(int32_t stationId);
    bool TryUploadOneUnit(int32_t stationId, UnitTravelCard& card);
    void SetDeliveryUnits(int32_t count);
    int32_t ApplyStopLineMoneyBonus(const glm::vec3& position);
    int32_t ApplyRailwayCrossingMoneyBonus(const glm::vec3& position);
    void ApplyWelcomeBonus();
    void EnableQuestMode() { _isActiveQuestMode = true; }
    void DisableQuestMode();
    void RemoveAllQuestPassengers();
    void SetDestinationStationForQuestPassengers(int32_t stationId);

    // ---- Train place ----
    void SyncPosition();
    void RestoreTrainLocation(const IRailPaths& rails);

    // ---- Re-destination ----
    void TryRecalculatePassengerDestinationForNextStation(const IStationInfo* nextStation);
    void CheckTrainExistsAndRecalculatePassengersDestinationIfNeeded(int32_t stationId);
    void TryRecalculatePassengersDestination(int32_t stationId);
    bool TryRecalculatePassengerDestinationOnCrossing(const std::vector<int32_t>& stations);
    void TryRecalculatePassengerToNewDestination(const IUnit& unit, int32_t newDestination);
    void SetPassengersCountForStation(int32_t stationId, int32_t desired);
    void RedistributePassengersInPlace(const std::vector<int32_t>& allowed, float min, float max);

    void UpdatePassengersInfo();

    // Read directly by IsMaxCount, and writable from outside the class.
    int32_t MaxTrainUnitCapacity = 0;
    int32_t AddictiveBoostCapacity = 0;
    bool IsMph = false;

    Engine::Event<> OnAllChangeTrainStateEvent;
    Engine::Event<> OnTrainFullUnitsEvent;
    Engine::Event<int32_t, bool> LevelUpEvent;
    Engine::Event<int32_t> PassengersDeliveredEvent;
    Engine::Event<float, int32_t> ChangeSpeedValueEvent;
    // Passes the service itself, so a handler can query the counts it needs.
    Engine::Event<TrainStatsService&> ChangePassengerCountEvent;
    Engine::Event<int32_t> OnAddMoneyEvent;
    Engine::Event<> OnAddBoostCapacityEvent;
    Engine::Event<> OnRemoveBoostCapacityEvent;
    // The unit is passed by reference, so a handler that needs its data later should copy the
    // card.
    Engine::Event<const IUnit&> OnAddUnitEvent;

private:
    // A pointer result can tell a station with no entry (null) from one whose list is merely
    // empty.
    CardList* FindList(int32_t stationId);
    const CardList* FindList(int32_t stationId) const;
    // Returns a reference, so the caller has a list to fill without a null test.
    CardList& GetOrAddList(int32_t stationId);
    int32_t ApplyBonus(int32_t baseBonus, const char* textKey, const glm::vec3& position);
    void TrySpendMoneyWhenDroppingUnits(const glm::vec3& position, int32_t dropped);
    void RestorePassengers();
    bool IsInAllowed(int32_t stationId, const std::vector<int32_t>& allowed) const;

    Data::Providers::TrainStatsDataProvider& _trainStats;
    const Data::Configs::BaseTrainStatsConfig& _baseTrainStatsConfig;
    Services::Calculations::GameStatsCalculator& _calculator;
    ::Game::Runtime::Services::Economy::BoosterManager& _boosterManager;
    Systems::Train::TrainStatsModifierSystem& _modifierSystem;
    Engine::Di::Container& _container;
    // Held by value, so later edits to the source config do not show here.
    Data::Configs::TrainConfig::BonusConfig _bonusConfig;
    // Neither this pointer nor the train pointer below owns its object.
    IStationDirectory* _mapController = nullptr;
    TrainController* _train = nullptr;
    bool _isInit = false;
    bool _isWorked = false;
    bool _isActiveQuestMode = false;
    Ledger _passengers;
    // Starts with three default rows. Their Units are null and their DesiredCount is 0, so Delta
    // is 0 until a row is filled.
    std::vector<PassengerTransfer> _move = std::vector<PassengerTransfer>(3);
    std::map<Data::ResourceType, int32_t> _specialUnits;
    Engine::SubscriptionBag _subscriptions;
    // Separate from the bag above, so one group of subscriptions can be dropped without the other.
    Engine::SubscriptionBag _initSubscriptions;
};

}  // namespace Game::Runtime::Gameplay::Train::Stats
