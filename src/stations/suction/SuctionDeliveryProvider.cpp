/*
 * Sends waiting passengers from the platform into train seats, at most one launch per interval.
 * OnUpdate clears stale flights, reserves a seat, picks a passenger and passes both to
 * AssignAndLaunch, whose landing callback normally ends in OnPassengerLandedFrom. An entry in
 * _inFlight stands for a seat promised to a passenger, so code that ends a flight has to settle
 * the seat as well as drop the entry. OnUpdateDrain does the clearing without new launches, and
 * SettleActiveFlights ends the flights still open.
 */
#include "stations/suction/SuctionDeliveryProvider.h"

#include "platform/core/Time.h"
#include "stations/StationController.h"
#include "stations/ballistic/IBallisticFlightUnit.h"
#include "stations/ballistic/PassengerBallisticDispatcher.h"
#include "stations/units/IUnit.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/wagons/BaseWagonController.h"
#include "train/wagons/TrainSeatRegistry.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Game::Runtime::Gameplay::Stations {

namespace {
IPassengerBallisticUnit* AsJumper(Units::IUnit* unit) { return dynamic_cast<IPassengerBallisticUnit*>(unit); }
}  // namespace

bool SuctionDeliveryProvider::ByPriority(const Candidate& a, const Candidate& b) {
    // A quest passenger 30 away goes before an ordinary one 2 away; distance decides only within
    // the same group.
    if (a.Quest != b.Quest) return a.Quest;
    return a.Distance < b.Distance;
}

SuctionDeliveryProvider::SuctionDeliveryProvider(const std::vector<Units::IUnit*>& unitsOnStation,
                                                 StationController& station, PassengerBallisticDispatcher& dispatcher,
                                                 Train::TrainSeatRegistry& seats)
    : _unitsOnStation(unitsOnStation), _stationController(station), _ballisticDispatcher(dispatcher), _seats(seats) {}

bool SuctionDeliveryProvider::IsInFlight(const Units::IUnit* unit) const {
    return std::any_of(_inFlight.begin(), _inFlight.end(), [unit](const Flight& f) { return f.Unit == unit; });
}

void SuctionDeliveryProvider::DropFlight(const Units::IUnit* unit) {
    _inFlight.erase(std::remove_if(_inFlight.begin(), _inFlight.end(), [unit](const Flight& f) { return f.Unit == unit; }),
                    _inFlight.end());
}

void SuctionDeliveryProvider::RefreshStationUnits() {
    _stationUnits.clear();
    _stationUnits.insert(_unitsOnStation.begin(), _unitsOnStation.end());
}

void SuctionDeliveryProvider::ReleaseStaleAssignments() {
    _scratch.clear();
    for (const auto& f : _inFlight) {
        // The object handle is tested before the raw Unit pointer is followed, since the unit may
        // have been destroyed in flight.
        const bool alive = f.UnitObject && f.Unit->IsAlive();
        if (alive && _ballisticDispatcher.IsFlying(*f.Unit)) continue;
        // Collected first and handled in a second loop, because DropFlight erases from the list
        // being walked here.
        _scratch.push_back(f);
    }
    for (const auto& f : _scratch) {
        _seats.Release(f.SeatObject ? f.Seat : nullptr);
        DropFlight(f.Unit);
        // The cast can't give null here: AssignAndLaunch records only units that passed it. The
        // entry is already dropped, so anything the cancel triggers no longer finds this flight.
        if (f.UnitObject && f.Unit->IsAlive()) _ballisticDispatcher.RequestCancel(AsJumper(f.Unit));
    }
    _scratch.clear();
}

// A quick test that avoids reserving a seat for nobody. It does not look at the ballistic state,
// so CollectCandidates may still come back empty.
bool SuctionDeliveryProvider::HasAnyFreeCandidate() const {
    return std::any_of(_unitsOnStation.begin(), _unitsOnStation.end(),
                       [this](Units::IUnit* u) { return u && u->IsAlive() && !IsInFlight(u); });
}

void SuctionDeliveryProvider::CollectCandidates(const glm::vec3& seatPosition) {
    _candidates.clear();
    for (Units::IUnit* unit : _unitsOnStation) {
        if (!unit || !unit->IsAlive() || IsInFlight(unit) || unit->IsInBallisticState()) continue;
        _candidates.push_back({unit, glm::length(unit->MyTransform().Position() - seatPosition),
                               unit->MyCard().IsQuestPassenger});
    }
}

void SuctionDeliveryProvider::OnUpdate(Train::TrainWorldInteractor* train) {
    if (!train) return;
    RefreshStationUnits();
    ReleaseStaleAssignments();
    _releaseTimer -= Engine::Time::DeltaTime();
    if (_releaseTimer > 0.0f) return;
    // Seats promised to flying passengers are taken off: 3 free with 3 in the air leaves none.
    if (train->FreeSeats() - static_cast<int32_t>(_inFlight.size()) <= 0) return;
    if (!HasAnyFreeCandidate()) return;
    Engine::Transform* seat = nullptr;
    Train::BaseWagonController* wagon = nullptr;
    // The seat comes before the passenger because candidates are ranked by their distance to this
    // seat. From here on, each way out has to use the reservation or give it back.
    if (!_seats.TryReserveSeat(seat, wagon)) return;
    CollectCandidates(seat->Position());
    if (_candidates.empty()) {
        _seats.Release(seat);
        return;
    }
    std::sort(_candidates.begin(), _candidates.end(), ByPriority);
    const Candidate chosen = _candidates.front();
    // The distance becomes a factor from 0 to 1: half of FLIGHT_DISTANCE_REF gives 0.5, and twice
    // that is capped at 1.
    AssignAndLaunch(*chosen.Unit, *seat, wagon, train->FrontForward(),
                    std::clamp(chosen.Distance / FLIGHT_DISTANCE_REF, 0.0f, 1.0f));
    // Set, not added to, so a long frame can't cause a burst of launches. The early returns above
    // leave the timer expired, and the next update tries again.
    _releaseTimer = WAVE_INTERVAL;
}

void SuctionDeliveryProvider::AssignAndLaunch(Units::IUnit& passenger, Engine::Transform& seat,
                                              Train::BaseWagonController* wagon, const glm::vec3& faceDirection,
                                              float distanceFactor) {
    auto* jumper = AsJumper(&passenger);
    if (!jumper) {
        _seats.Release(&seat);
        return;
    }
    Flight flight;
    flight.Unit = &passenger;
    flight.UnitObject = &passenger.MyTransform().gameObject();
    flight.Seat = &seat;
    flight.SeatObject = &seat.gameObject();
    // Recorded before the jump is requested, so a landing or a stale check finds the entry however
    // soon it comes.
    _inFlight.push_back(flight);

    // The landing may come after the station, the seat or the wagon are gone.
    Engine::Handle<StationController> station(&_stationController);
    Engine::Handle<Engine::GameObject> unitObject = flight.UnitObject;
    Engine::Handle<Engine::GameObject> seatObject = flight.SeatObject;
    Engine::Handle<Train::BaseWagonController> wagonHandle(wagon);
    // Taken before the jump moves the passenger; this is where a refused boarding sends them back.
    const glm::vec3 takeOff = passenger.MyTransform().Position();
    Engine::Transform* seatPtr = &seat;
    _ballisticDispatcher.RequestJump(
        *jumper, seat, faceDirection,
        [station, unitObject, seatObject, wagonHandle, takeOff, seatPtr](Units::IUnit& landed) {
            // The provider is reached through the station's handle instead of a captured this,
            // which could dangle by the time of landing.
            auto* stationNow = station.Get();
            if (!unitObject) {
                // The passenger went with its scene; only the promised seat is left to give back.
                if (stationNow) stationNow->SuctionDelivery().ForgetLostFlight(&landed, seatObject ? seatPtr : nullptr);
                return;
            }
            // With no station left to board through, the passenger is settled where they are and
            // reclaimed.
            if (!stationNow) {
                landed.SetCompleteMovePosition(landed.MyTransform().Position());
                landed.Reclaim();
                return;
            }
            stationNow->SuctionDelivery().OnPassengerLandedFrom(seatObject ? seatPtr : nullptr, wagonHandle.Get(),
                                                                 landed, takeOff);
        },
        /*followTarget=*/true, distanceFactor);
}

void SuctionDeliveryProvider::ForgetLostFlight(Units::IUnit* unit, Engine::Transform* seat) {
    // The unit may already be destroyed, so its pointer serves only as a key to compare and must
    // not be followed.
    DropFlight(unit);
    _seats.Release(seat);
}

void SuctionDeliveryProvider::OnPassengerLanded(Engine::Transform* seat, Train::BaseWagonController* wagon,
                                                Units::IUnit& passenger) {
    OnPassengerLandedFrom(seat, wagon, passenger, passenger.MyTransform().Position());
}

void SuctionDeliveryProvider::OnPassengerLandedFrom(Engine::Transform* seat, Train::BaseWagonController* wagon,
                                                    Units::IUnit& passenger, const glm::vec3& takeOff) {
    // Dropped before anything else, so a later stale check can't release a seat that has been
    // settled here.
    DropFlight(&passenger);
    auto* jumper = AsJumper(&passenger);
    if (!seat || !wagon) {
        // The seat left with its wagon: back to the platform, still waiting.
        _seats.Release(seat);
        if (jumper) jumper->OnBallisticCancelled(takeOff);
        return;
    }
    // An overflow seat is released at once and not marked occupied, which is why the refusal
    // branch below releases only ordinary seats.
    const bool overflow = _seats.IsOverflowSeat(seat);
    if (overflow)
        _seats.Release(seat);
    else
        _seats.Occupy(seat, passenger.MyCard().DestinationStationId);
    if (!_stationController.OnUnitBoardedAtSeat(passenger, wagon, *seat)) {
        // The train would not take it after all: the seat is free again and the passenger waits.
        if (!overflow) _seats.Release(seat);
        if (jumper) jumper->OnBallisticCancelled(takeOff);
        return;
    }
    // The seat shows the passenger from now on; the figure that flew goes back to its pool.
    passenger.DespawnSeated();
}

void SuctionDeliveryProvider::SettleActiveFlights() {
    // Works on a copy because completing a jump can run the landing code, which erases from
    // _inFlight. The buffer is shared with ReleaseStaleAssignments, so the two loops must not
    // nest.
    _scratch = _inFlight;
    for (const auto& f : _scratch) {
        // The entry stays in _inFlight, and the next ReleaseStaleAssignments gives its seat back.
        if (!f.UnitObject) continue;
        auto* jumper = AsJumper(f.Unit);
        if (!jumper) continue;
        // A passenger already in the air is landed now through the normal callback. One who has
        // not taken off loses the seat and has the jump cancelled.
        if (_ballisticDispatcher.IsAirborne(*f.Unit)) {
            _ballisticDispatcher.RequestComplete(jumper);
        } else {
            _seats.Release(f.SeatObject ? f.Seat : nullptr);
            DropFlight(f.Unit);
            _ballisticDispatcher.RequestCancel(jumper);
        }
    }
    _scratch.clear();
}

void SuctionDeliveryProvider::OnUpdateDrain() {
    RefreshStationUnits();
    ReleaseStaleAssignments();
}

void SuctionDeliveryProvider::Reset() {
    // Only forgets the entries: seats and jumps are left as they are, so flights that still matter
    // need SettleActiveFlights first. The zero timer lets the next update launch without waiting.
    _inFlight.clear();
    _releaseTimer = 0.0f;
}

}  // namespace Game::Runtime::Gameplay::Stations
