#pragma once
// Suction boarding: one waiting passenger at a time is chosen (quest passengers first, then the
// nearest), given a reserved seat and launched into it; on landing it boards the train.
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <glm/vec3.hpp>

#include <unordered_set>
#include <vector>

namespace Game::Runtime::Gameplay::Units {
class IUnit;
}
namespace Game::Runtime::Gameplay::Train {
class BaseWagonController;
class TrainSeatRegistry;
class TrainWorldInteractor;
}  // namespace Game::Runtime::Gameplay::Train

namespace Game::Runtime::Gameplay::Stations {

class PassengerBallisticDispatcher;
class StationController;

class SuctionDeliveryProvider final {
public:
    static constexpr float FLIGHT_DISTANCE_REF = 12.0f;
    static constexpr float WAVE_INTERVAL = 0.05f;

    struct Candidate {
        Units::IUnit* Unit = nullptr;
        float Distance = 0.0f;
        bool Quest = false;
    };
    static bool ByPriority(const Candidate& a, const Candidate& b);

    SuctionDeliveryProvider(const std::vector<Units::IUnit*>& unitsOnStation, StationController& station,
                            PassengerBallisticDispatcher& dispatcher, Train::TrainSeatRegistry& seats);

    void OnUpdate(Train::TrainWorldInteractor* train);
    bool HasActiveFlights() const { return !_inFlight.empty(); }
    size_t ActiveFlights() const { return _inFlight.size(); }
    void OnUpdateDrain();
    void RefreshStationUnits();
    void ReleaseStaleAssignments();
    bool HasAnyFreeCandidate() const;
    void CollectCandidates(const glm::vec3& seatPosition);
    void AssignAndLaunch(Units::IUnit& passenger, Engine::Transform& seat, Train::BaseWagonController* wagon,
                         const glm::vec3& faceDirection, float distanceFactor);
    void OnPassengerLanded(Engine::Transform* seat, Train::BaseWagonController* wagon, Units::IUnit& passenger);
    // As above; a passenger that cannot board goes back to where it took off.
    void OnPassengerLandedFrom(Engine::Transform* seat, Train::BaseWagonController* wagon, Units::IUnit& passenger,
                               const glm::vec3& takeOff);
    // A flight whose passenger was destroyed in the air.
    void ForgetLostFlight(Units::IUnit* unit, Engine::Transform* seat);
    // The capacity wagon is about to go: the airborne land now, the ones still queued stay behind.
    void SettleActiveFlights();
    void Reset();

private:
    struct Flight {
        Units::IUnit* Unit = nullptr;
        Engine::Handle<Engine::GameObject> UnitObject;
        Engine::Transform* Seat = nullptr;
        Engine::Handle<Engine::GameObject> SeatObject;
    };

    bool IsInFlight(const Units::IUnit* unit) const;
    void DropFlight(const Units::IUnit* unit);

    const std::vector<Units::IUnit*>& _unitsOnStation;
    StationController& _stationController;
    PassengerBallisticDispatcher& _ballisticDispatcher;
    Train::TrainSeatRegistry& _seats;
    std::vector<Flight> _inFlight;
    std::unordered_set<Units::IUnit*> _stationUnits;
    std::vector<Flight> _scratch;
    std::vector<Candidate> _candidates;
    float _releaseTimer = 0.0f;
};

}  // namespace Game::Runtime::Gameplay::Stations
