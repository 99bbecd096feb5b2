#pragma once
// The train's visible seats for suction delivery: every seat anchor of every passenger wagon with
// its state, kept in step with the wagon chain and with the number of passengers the ledger says
// are aboard. It hands out free seats to jumping passengers and picks the seat a leaving
// passenger jumps from. It saves nothing: the ledger counts the passengers, the registry only
// decides which anchors show them.
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <vector>

namespace Game::Runtime::Gameplay::Train {

class BaseWagonController;
class TrainWorldInteractor;

class TrainSeatRegistry final {
public:
    enum class SeatState { Free = 0, Reserved = 1, Occupied = 2 };

    struct Entry {
        int32_t WagonIndex = 0;
        int32_t SeatIndex = 0;
        Engine::Transform* Seat = nullptr;
        Engine::Handle<Engine::GameObject> SeatObject;
        BaseWagonController* Wagon = nullptr;
        SeatState State = SeatState::Free;
        int32_t Destination = 0;
        bool HasCard = false;
        bool IsOverflow = false;
        // What the seat's figure was last told, and by which wagon: told again only on a change.
        mutable const BaseWagonController* ShownBy = nullptr;
        mutable int32_t ShownSeatIndex = -1;
        mutable bool Shown = false;

        bool HasSeat() const { return Seat && SeatObject; }
    };

    void Sync(TrainWorldInteractor* train);
    bool TryReserveSeat(Engine::Transform*& seat, BaseWagonController*& wagon);
    void Occupy(Engine::Transform* seat, int32_t destination);
    void Release(Engine::Transform* seat);
    Engine::Transform* TakeSeatFor(int32_t destination);
    bool IsOverflowSeat(Engine::Transform* seat) const;
    void Clear();
    int32_t IndexOf(Engine::Transform* seat) const;
    // Seats not free, reserved ones included; the booster wagon's are not counted.
    int32_t CountOccupied() const;
    static bool IsOverflowWagon(const BaseWagonController* wagon);

    // Every listed seat shows a seated figure exactly while it is occupied. A seat's figure is
    // set again only when its state, wagon or seat index changed since it was last set (nothing
    // but this registry shows or hides the figures); with no entry changed, nothing is looked at.
    void ApplySeatViews() const;

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    // A wagon the entries were last laid out from. A wagon's seat layout only ever adds seats and
    // its seats go with the wagon, so a wagon still alive with as many seats has the same seats.
    struct KeptWagon {
        BaseWagonController* Pointer = nullptr;
        Engine::Handle<BaseWagonController> Alive;  // tells it apart from a wagon made later in its place
        size_t SeatCount = 0;
        bool Overflow = false;
    };

    void RebuildOrder(TrainWorldInteractor& train);
    // True, with the overflow marks refreshed, when the wagons are those the entries were laid
    // out from, in order, alive and with as many seats: their seats are then the entries' in order.
    bool KeepOrder(const std::vector<BaseWagonController*>& wagons);
    void KeepWagons();
    Entry TakePrevious(int32_t wagonIndex, int32_t seatIndex, Engine::Transform* seat, BaseWagonController* wagon);
    void MatchPassengerCount(int32_t passengers);
    int32_t CountSeated() const;
    Entry* Find(Engine::Transform* seat);

    std::vector<Entry> _entries;
    std::vector<Entry> _previous;
    std::vector<BaseWagonController*> _wagons;  // scratch of every sync
    std::vector<KeptWagon> _keptWagons;         // what `_entries` were laid out from
    std::vector<int32_t> _fillOrder;
    size_t _previousCursor = 0;
    int32_t _lastSyncedPassengers = -1;
    int32_t _lastSyncedSeatCount = -1;
    // Some entry changed its state, wagon or seat since the figures were last set.
    mutable bool _viewsStale = true;
};

}  // namespace Game::Runtime::Gameplay::Train
